#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Triangles in the object's space, set from code, with a picture or in plain colours.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  /// Texture coordinates are fractions of the picture from its bottom left; it doesn't repeat beyond them.
  /// Throws `std::out_of_range` if an index names no vertex.
  void SetMesh(Mesh mesh);
  const Mesh& GetMesh() const { return _mesh; }
  void SetPicture(Ref<Picture> picture) { _picture = picture; }
  void SetColor(Color color) { _color = color; }

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override { return _bounds; }

 private:
  Ref<Picture> _picture;
  Color _color;
  Mesh _mesh;
  Rect _bounds;
};

}  // namespace Engine
