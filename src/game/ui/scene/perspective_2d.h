#pragma once

#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace Game {

/// A picture on a quad that recedes, like a floor. The object's position is the quad's bottom left corner.
class Perspective2D : public Engine::Renderer {
 public:
  struct Corner {
    Engine::Vec2 position;
    /// In world units.
    Engine::Vec2 uv;
    /// What `uv` is divided by once both are interpolated.
    Engine::Vec2 uv2;
  };

  static void Describe(Engine::TypeBuilder<Perspective2D>& type);

  /// Bottom left, top left, top right, bottom right.
  const std::array<Corner, 4>& Corners() const { return _corners; }

  void Draw(Engine::Painter& painter) override;
  std::optional<Engine::Rect> LocalBounds() const override { return Engine::Rect{0, 0, _size.x, _size.y}; }

 private:
  void OnEnable() override;
  Engine::Vertex VertexAt(Engine::Vec2 share) const;

  Engine::Ref<Engine::Picture> _picture;
  Engine::Vec2 _size{10, 3};
  /// Whether the top edge narrows, or only the picture does.
  bool _affectShape = false;
  float _perspective = 0, _depth = 0.5f, _offset = 0;

  std::array<Corner, 4> _corners;
  Engine::Mesh _mesh;
};

}  // namespace Game
