#pragma once

#include <memory>

struct SDL_Window;

namespace Engine {

/// An OpenGL ES 3 context, current on the thread that made it, and the window it belongs to.
/// Creating one throws, with a message for the player, where there is no display or no OpenGL ES 3.
class GlContext {
 public:
  static std::unique_ptr<GlContext> CreateWindowed(const char* title, int width, int height);
  /// Needs no display, and can draw only into textures.
  static std::unique_ptr<GlContext> CreateOffscreen();

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* Window() const { return _window; }

 private:
  GlContext();
  void Open(const char* title, int width, int height, unsigned flags);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace Engine
