#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Something that a canvas draws.
class Graphic : public Widget {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Whether a touch inside the rectangle ends here, however transparent this is.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

  /// Draws in the object's own space. `color` is `GetColor()` with the fades from above.
  virtual void Paint(Painter& painter, const Mat4& toWorld, Color color) = 0;

 protected:
  explicit Graphic(bool blocksTouches = true, Color color = {}) : _color(color), _blocksTouches(blocksTouches) {}

 private:
  void Draw(Painter& painter, const Appearance& appearance) final;
  bool CatchesTouches() const final { return _blocksTouches; }

  Color _color;
  bool _blocksTouches;
};

/// Draws the object's graphic again behind itself, shifted in eight directions.
class Outline final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Outline>& type);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }

 private:
  Color _color = Color::Black();
  float _width = 3;
};

/// Shows descendants only where the object's graphic is opaque.
class Mask final : public Widget {
 public:
  static void Describe(TypeBuilder<Mask>& type);

  bool ShowsGraphic() const { return _showGraphic; }
  void Check(Findings& findings) const override;

 private:
  void BeginChildren(Painter& painter, const Appearance& appearance) override;
  void EndChildren(Painter& painter) override;
  bool ClipsTouches() const override { return true; }

  bool _showGraphic = true;
};

/// Shows descendants only inside the upright box around the rectangle. Cheaper than a `Mask`.
class RectMask final : public Widget {
 private:
  void BeginChildren(Painter& painter, const Appearance& appearance) override;
  void EndChildren(Painter& painter) override;
  bool ClipsTouches() const override { return true; }
};

}  // namespace Engine
