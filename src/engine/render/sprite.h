#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A picture in the world, with its pivot at the object's position.
class Sprite : public Renderer {
 public:
  enum class Mode { Simple, Sliced, Tiled };

  static void Describe(TypeBuilder<Sprite>& type);

  Ref<Picture> GetPicture() const { return _picture; }
  void SetPicture(Ref<Picture> picture) { _picture = picture; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode) { _mode = mode; }

  /// Of a sliced or tiled sprite; the picture's own until it is set. The pivot keeps its place in proportion.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }

  void Draw(Painter& painter) override;
  /// Flips included; empty without a picture.
  std::optional<Rect> LocalBounds() const override;

 private:
  Rect Area(const Picture& picture) const;

  Ref<Picture> _picture;
  Color _color;
  bool _flipX = false;
  bool _flipY = false;
  Mode _mode = Mode::Simple;
  Blend _blend = Blend::Normal;
  std::optional<Vec2> _size;
};

}  // namespace Engine
