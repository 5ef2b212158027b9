#include "display/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>

#include "runtime/owned.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

constexpr int kPlainDifference = 24;

int toPixels(float units) { return static_cast<int>(units * 1280 / kStageWidth); }

void destroy(XImage* image) { XDestroyImage(image); }

bool plainlyDiffer(std::uint32_t one, std::uint32_t other) {
  for (const int shift : {0, 8, 16}) {
    const int gap = static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff);
    if (std::abs(gap) > kPlainDifference) return true;
  }
  return false;
}

}  // namespace

double difference(const Shot& one, const Shot& other) {
  double count = 0;
  for (std::size_t i = 0; i < one.size(); ++i) count += plainlyDiffer(one[i], other[i]) ? 1 : 0;
  return count / one.size();
}

VirtualDisplay::VirtualDisplay()
    : server_(
          {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}) {
  // The server picks a free number, and says it once it is ready.
  eventually([this] { return !server_.lines().empty() || !server_.isRunning(); });
  if (server_.lines().empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + server_.lines().front();
}

void VirtualDisplay::click(Point point) const {
  drive({"mousemove", std::to_string(toPixels(point.x)), std::to_string(toPixels(point.y)), "click", "1"});
}

void VirtualDisplay::drive(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  if (Process(arguments, {"DISPLAY=" + name_}).awaitExit() != 0) throw std::runtime_error("xdotool failed");
}

Shot VirtualDisplay::shot(const Rect& area) const {
  const Owned<Display, XCloseDisplay> display(XOpenDisplay(name_.c_str()));
  if (!display) throw std::runtime_error("Xvfb has gone");
  const Owned<XImage, destroy> image(XGetImage(display.get(), DefaultRootWindow(display.get()),
                                               toPixels(area.x), toPixels(area.y), toPixels(area.width),
                                               toPixels(area.height), AllPlanes, ZPixmap));
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
  Shot shot(pixels, pixels + image->width * image->height);
  for (std::uint32_t& pixel : shot) pixel &= 0xffffff;
  return shot;
}

}  // namespace beltsim
