#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Engine {

class Camera;
class GlContext;
class Gpu;

/// Turns the stage into pixels: `Service<Graphics>()`. It draws with the window's context or, in a headless run, with
/// one of its own, and throws on first use if it cannot have that.
class Graphics : public Tracked {
 public:
  Graphics();
  ~Graphics() override;

  void DrawToWindow();
  /// The frame as the window would show it now.
  Bitmap Screenshot();
  /// Into the camera's target texture, which it must have.
  void Render(const Camera& camera);
  Bitmap Read(Texture& texture);

  std::size_t TextureBytes() const;
  /// How many bytes of atlas pages may stay once out of sight for a moment; see `Gpu`.
  void SetPageBudget(std::size_t bytes);

 private:
  std::unique_ptr<GlContext> _offscreen;
  std::unique_ptr<Gpu> _gpu;
};

}  // namespace Engine
