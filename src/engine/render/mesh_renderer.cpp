/*
 * Draws a mesh supplied by code, with its texture coordinates fitted into a picture's part of the
 * texture.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

REGISTER_TYPE(MeshRenderer, "MeshRenderer");

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("picture", &MeshRenderer::_picture).Field("color", &MeshRenderer::_color);
}

void MeshRenderer::SetMesh(Mesh mesh) {
  // The check comes before anything is changed, so a refused mesh leaves the old one in place.
  if (!mesh.indices.empty() && std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
    throw std::out_of_range("a triangle names a vertex that the mesh doesn't have");
  }
  _mesh = std::move(mesh);
  // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies
  // elsewhere.
  Bounds bounds{_mesh.vertices.empty() ? Vec3() : _mesh.vertices.front().position};
  for (const Vertex& vertex : _mesh.vertices) bounds.Encapsulate(vertex.position);
  _bounds = Rect::FromMinMax(bounds.Min(), bounds.Max());
}

void MeshRenderer::Draw(Painter& painter) {
  // The coordinates are changed in a copy, so the mesh keeps its own and another picture can be
  // set later. Clamping keeps them from reaching beyond the picture's rectangle.
  std::vector<Vertex> vertices = _mesh.vertices;
  if (_picture) {
    for (Vertex& vertex : vertices)
      vertex.uv = _picture->Uv().Min() + glm::clamp(vertex.uv, 0.0f, 1.0f) * _picture->Uv().Size();
  }
  painter.Triangles(_picture ? _picture->GetTexture() : nullptr, vertices, _mesh.indices, GetTransform().Matrix(),
                    _color);
}

}  // namespace Engine
