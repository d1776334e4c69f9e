#pragma once

#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A picture, or without one a plain colour, in a rectangle.
class Image : public Graphic {
 public:
  /// `Fit` slices a picture that has borders, and keeps the proportions of any other.
  enum class Mode { Fit, Stretch, Tile };
  /// Which way the picture appears as `FillAmount` grows. The turning ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  static void Describe(TypeBuilder<Image>& type);

  Ref<Picture> GetPicture() const { return _picture; }
  void SetPicture(Ref<Picture> picture) { SetForLayout(_picture, picture); }
  void SetMode(Mode mode) { _mode = mode; }
  void SetFill(Fill fill) { _fill = fill; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  /// Gives the rectangle the size that the picture was drawn at.
  void SetNativeSize();

  void Paint(Painter& painter, const Mat4& toWorld, Color color) override;
  std::optional<Vec2> NaturalSize() const override;
  LayoutSize GetLayoutSize(Axis axis) const override;

 private:
  struct Shape {
    Ref<Picture> picture;
    Rect area;
    Mode mode;
    Fill fill;
    float fillAmount;

    bool operator==(const Shape&) const = default;
  };

  void Build(const Shape& shape);

  Ref<Picture> _picture;
  Mode _mode = Mode::Fit;
  Fill _fill = Fill::Right;
  float _fillAmount = 1;
  float _borderScale = 1;

  std::optional<Shape> _built;
  Mesh _mesh;
  /// What the mesh fills with opaque pixels, if it is all opaque.
  std::optional<Rect> _opaqueArea;
};

}  // namespace Engine
