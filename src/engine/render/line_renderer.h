#pragma once

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A smooth-edged line through points: strings, threads and ropes.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  const std::vector<Vec3>& Points() const { return _points; }
  void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
  int PointCount() const { return static_cast<int>(_points.size()); }
  /// New points are at the origin.
  void SetPointCount(int count) { _points.resize(std::max(count, 0)); }
  /// Throws `std::out_of_range`.
  void SetPoint(int index, Vec3 point) { _points.at(index) = point; }

  /// Whether the points are in the world rather than in the object's space.
  bool UsesWorldSpace() const { return _worldSpace; }
  void SetUsesWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
  /// In world units, whatever the object's scale.
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  /// From the first point to the last.
  void SetColors(Gradient colors) { _colors = std::move(colors); }

  void Draw(Painter& painter) override;

 private:
  std::vector<Vec3> _points;
  bool _worldSpace = true;
  float _width = 0.05f;
  Gradient _colors;
};

}  // namespace Engine
