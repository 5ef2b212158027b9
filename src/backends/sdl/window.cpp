#include "backends/sdl/window.h"

#include <SDL_opengl.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/compositor.h"

namespace beltsim {
namespace {

constexpr const char* kTitle = "Belt Simulator";
constexpr SDL_Point kOpeningSize{1280, 720};
constexpr SDL_Point kSmallestSize{320, 180};
constexpr std::string_view kNoDisplay = "No display to open a window on";

// SDL falls back on these without a word, and nobody would see the program run.
constexpr std::array<std::string_view, 3> kInvisibleDrivers{"offscreen", "dummy", "evdev"};

Subsystem startVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Frames are presented without waiting for the display; the desktop's compositor keeps them from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, kNoDisplay};
}

// On the first display, where SDL would centre a window too.
SDL_Rect openingBoundsHere() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kOpeningSize.x, kOpeningSize.y};
  }
  return openingBounds(usable);
}

SDL_Window* openWindow(Uint32 flags) {
  const SDL_Rect bounds = openingBoundsHere();
  return SDL_CreateWindow(kTitle, bounds.x, bounds.y, bounds.w, bounds.h,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
}

// Whether the present GL context has no graphics card behind it.
bool isGlEmulated() {
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const std::string_view name = reinterpret_cast<const char*>(getString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// Our own compositor is several times faster than an emulated GL, and needs only the plainest renderer. A
// choice made through SDL's hint stands.
SDL_Renderer* openRenderer(SDL_Window& window) {
  SDL_Renderer* best = SDL_CreateRenderer(&window, -1, 0);
  const bool isChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (best == nullptr || isChosen || !isGlEmulated() || !canCompositeFast()) return best;
  SDL_DestroyRenderer(best);
  // On X11 the finished frame need not pass through GL either.
  const bool isX11 = SDL_GetCurrentVideoDriver() == std::string_view("x11");
  if (isX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

// The GL driver keeps a few bytes that only its own data point to. Unloaded as the window closes, it would
// leave them behind as a leak of no known module, which a leak check cannot tell from ours; kept loaded to
// the end, they are still its own when the check looks.
void keepGlDriversLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* module, std::size_t /*size*/, void* found) {
        const std::string_view path = module->dlpi_name;
        if (path.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

SDL_Rect openingBounds(const SDL_Rect& usable) {
  const double fit = std::min(
      {1.0, static_cast<double>(usable.w) / kOpeningSize.x, static_cast<double>(usable.h) / kOpeningSize.y});
  // Never below the smallest size, which the window could not be made anyway.
  const int width = std::max(static_cast<int>(std::floor(kOpeningSize.x * fit)), kSmallestSize.x);
  const int height = std::max(static_cast<int>(std::floor(kOpeningSize.y * fit)), kSmallestSize.y);
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

Window::Window() : video_(startVideo()) {
  if (std::ranges::count(kInvisibleDrivers, SDL_GetCurrentVideoDriver()) > 0) {
    throw std::runtime_error(std::string(kNoDisplay) + " (check DISPLAY or WAYLAND_DISPLAY)");
  }

  // A software GL skips whatever an opaque picture covers, but only when there is no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Asking for GL now saves the renderer from closing the window and opening another.
  window_.reset(openWindow(SDL_WINDOW_OPENGL));
  if (!window_) window_.reset(openWindow(0));
  if (!window_) throwSdlError(kNoDisplay);
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);

  renderer_.reset(openRenderer(*window_));
  if (!renderer_) throwSdlError("No way to draw in the window");
  keepGlDriversLoaded();

  // Nothing follows a moving pointer, so it need not wake the program.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  // Left on, text input brings up an on-screen keyboard.
  SDL_StopTextInput();
}

Viewport Window::viewport() const {
  SDL_Point pixels{};
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
  return {pixels.x, pixels.y};
}

SDL_Point Window::size() const {
  SDL_Point points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return points;
}

bool Window::isShowing() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace beltsim
