#include "engine/platform/gl_context.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>

/// SDL leaves a buffer of the desktop bus behind where there is no bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view need, std::string_view reason = SDL_GetError()) {
  throw std::runtime_error(fmt::format("Vostrel needs {} ({}).", need, reason));
}

/// What a graphics driver keeps in its globals would look leaked once it is unloaded.
void KeepDriversForLeakCheck() {
#if __has_feature(address_sanitizer)
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

GlContext::GlContext() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("a display");
}

std::unique_ptr<GlContext> GlContext::CreateWindowed(const char* title, int width, int height) {
  // The window makes the mouse a finger itself, and a finger must not come back as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::unique_ptr<GlContext> context(new GlContext);
  // Without a display SDL falls back to a window that nobody can see.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    Fail("a display", "none was found");
  }
  context->Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return context;
}

std::unique_ptr<GlContext> GlContext::CreateOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GlContext> context(new GlContext);
  context->Open("", 1, 1, SDL_WINDOW_HIDDEN);
  return context;
}

void GlContext::Open(const char* title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL | flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("a graphics driver with OpenGL ES 3");
}

GlContext::~GlContext() {
  KeepDriversForLeakCheck();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Engine
