#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture with a size and a pivot. Content names one by its path in content/art.
class Picture : public Asset {
 public:
  static constexpr float DefaultPixelsPerUnit = 100;

  static void Describe(TypeBuilder<Picture>& type);

  /// The whole of a texture, with the pivot given in fractions of it. `Destroy` the picture when done.
  static Ref<Picture> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = DefaultPixelsPerUnit,
                             Vec2 pivot = {0.5f, 0.5f});
  /// The same from a PNG or JPEG file. Null, and logged, if it is missing or cannot be decoded.
  static Ref<Picture> FromFile(const std::filesystem::path& path);

  Texture* GetTexture() const { return _texture.get(); }
  /// In world units from the pivot.
  const Rect& Box() const { return _box; }
  Vec2 Size() const { return _box.Size(); }
  /// In fractions of the size from the bottom left.
  Vec2 Pivot() const { return -_box.Min() / _box.Size(); }
  /// The corners of the box, counter-clockwise from the bottom left.
  std::array<Vec2, 4> Vertices() const;
  /// The texture coordinates of the bottom left corner, and what to add to reach the top right one.
  const Rect& Uv() const { return _uv; }
  /// The left, bottom, right and top borders that slicing doesn't stretch, in world units.
  const Vec4& Slice() const { return _slice; }
  /// Whether every pixel of it is opaque, as the baker found; pictures made at run time are not known to be.
  bool IsOpaque() const { return _opaque; }

 private:
  static std::unique_ptr<Asset> Load(const std::string& name);
  void OnDestroy() override { _texture.reset(); }

  std::shared_ptr<Texture> _texture;
  Rect _box{-0.5f, -0.5f, 1, 1};
  Rect _uv{0, 1, 1, -1};
  Vec4 _slice;
  bool _opaque = false;
};

}  // namespace Engine
