/*
 * Runs an Xvfb server as a child process, clicks on it through xdotool and reads its pixels and
 * windows through Xlib. Callers speak in units of the stage, which are scaled to the area of the
 * screen that the stage is taken to fill. Each query opens its own connection and closes it again,
 * so the object holds nothing but the server process, its display name and that area.
 */
#include "display/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <span>
#include <stdexcept>

#include "runtime/owned.h"
#include "support/eventually.h"

namespace beltsim {
namespace {

constexpr int kPlainDifference = 24;

// XDestroyImage is a macro, so it needs a function around it to serve as a deleter.
void destroy(XImage* image) { XDestroyImage(image); }

// Compares the three colour channels one by one: 0x30 against 0x48 is a gap of 24 and still counts
// as equal, while 0x30 against 0x49 is 25 and differs.
bool plainlyDiffer(std::uint32_t one, std::uint32_t other) {
  for (const int shift : {0, 8, 16}) {
    const int gap = static_cast<int>(one >> shift & 0xff) - static_cast<int>(other >> shift & 0xff);
    if (std::abs(gap) > kPlainDifference) return true;
  }
  return false;
}

}  // namespace

// Both shots must have the same size and at least one pixel. If 3 of 12 pixels differ, the result
// is 0.25.
double difference(const Shot& one, const Shot& other) {
  double count = 0;
  for (std::size_t i = 0; i < one.size(); ++i) count += plainlyDiffer(one[i], other[i]) ? 1 : 0;
  return count / one.size();
}

VirtualDisplay::VirtualDisplay(ScreenSize screen)
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 1 -screen 0 " + std::to_string(screen.width) + "x" +
                   std::to_string(screen.height) + "x24 -nolisten tcp -noreset 2>/dev/null"}),
      stage_{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)} {
  // The server picks a free number, and says it once it is ready.
  eventually([this] { return !server_.lines().empty() || !server_.isRunning(); });
  if (server_.lines().empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + server_.lines().front();
}

void VirtualDisplay::click(Point point) const {
  const auto whole = [](float pixels) { return std::to_string(static_cast<int>(pixels)); };
  drive({"mousemove", whole(toPixelsAcross(point.x)), whole(toPixelsDown(point.y)), "click", "1"});
}

void VirtualDisplay::drive(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  // An empty result, from a killed or hanging xdotool, also differs from 0 and throws. DISPLAY is
  // changed for the child alone.
  if (Process(arguments, {"DISPLAY=" + name_}).awaitExit() != 0) throw std::runtime_error("xdotool failed");
}

Shot VirtualDisplay::shot(const Rect& area) const {
  const Owned<Display, XCloseDisplay> display(XOpenDisplay(name_.c_str()));
  if (!display) throw std::runtime_error("Xvfb has gone");
  const auto whole = [](float pixels) { return static_cast<int>(pixels); };
  const int left = whole(toPixelsAcross(area.x));
  const int top = whole(toPixelsDown(area.y));
  // Width and height come from the truncated edges, so neighbouring areas meet without gap or
  // overlap: edges at 10.6 and 20.4 give column 10 and a width of 10. The area must lie on the
  // screen, or the X server rejects the request.
  const Owned<XImage, destroy> image(XGetImage(display.get(), DefaultRootWindow(display.get()), left, top,
                                               whole(toPixelsAcross(area.right())) - left,
                                               whole(toPixelsDown(area.bottom())) - top, AllPlanes, ZPixmap));
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
  // Relies on 32 bits per pixel and rows without padding. The top byte carries no colour and is
  // cleared, so that pixels compare equal.
  Shot shot(pixels, pixels + image->width * image->height);
  for (std::uint32_t& pixel : shot) pixel &= 0xffffff;
  return shot;
}

std::optional<Rect> VirtualDisplay::windowArea(const std::string& title) const {
  const Owned<Display, XCloseDisplay> display(XOpenDisplay(name_.c_str()));
  if (!display) throw std::runtime_error("Xvfb has gone");
  const Window root = DefaultRootWindow(display.get());
  Window same = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display.get(), root, &same, &parent, &children, &count) == 0) return std::nullopt;
  const Owned<Window, XFree> owned(children);
  // Only direct children of the root are searched, so their x and y are already screen positions.
  // Windows without a name, with another title or not viewable are passed over, and the first
  // match wins.
  for (const Window window : std::span(children, count)) {
    char* name = nullptr;
    if (XFetchName(display.get(), window, &name) == 0) continue;
    const bool isIt = title == name;
    XFree(name);
    XWindowAttributes attributes{};
    if (!isIt || XGetWindowAttributes(display.get(), window, &attributes) == 0) continue;
    if (attributes.map_state != IsViewable) continue;
    return Rect{static_cast<float>(attributes.x), static_cast<float>(attributes.y),
                static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
  }
  return std::nullopt;
}

// With a stage area that starts at x = 100 and is 800 wide, half of kStageWidth lands on 500.
float VirtualDisplay::toPixelsAcross(float units) const {
  return stage_.x + units * stage_.width / kStageWidth;
}

float VirtualDisplay::toPixelsDown(float units) const {
  return stage_.y + units * stage_.height / kStageHeight;
}

}  // namespace beltsim
