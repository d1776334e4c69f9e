#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// RGBA bytes with premultiplied alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  Bitmap() = default;
  /// Transparent.
  Bitmap(int width, int height) : width(width), height(height), bytes(size_t{4} * width * height) {}

  /// Reads a PNG or JPEG file; nothing if it is missing or cannot be decoded.
  static std::optional<Bitmap> Load(const std::filesystem::path& path);
  /// Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  std::span<const uint8_t, 4> At(int x, int y) const {
    return std::span(bytes).subspan((static_cast<size_t>(y) * width + x) * 4).first<4>();
  }
};

/// Pixels to draw from, or for a camera to draw into. Always held by `shared_ptr`; it reaches the GPU when first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Transparent.
  static std::shared_ptr<Texture> Create(int width, int height);
  static std::shared_ptr<Texture> Create(Bitmap pixels);
  /// A page of an atlas; the file is not read until the page is drawn.
  static std::shared_ptr<Texture> CreatePage(int width, int height, std::filesystem::path file);
  /// Transparent, and only ever written with `WriteCoverage`: a quarter of the memory of one in colour (glyphs).
  static std::shared_ptr<Texture> CreateCoverage(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Replaces a rectangle whose top left is (x, y). Throws for a coverage texture.
  void Write(int x, int y, const Bitmap& pixels);
  /// The same with white, from one byte of opacity a pixel: glyphs.
  void WriteCoverage(int x, int y, int width, int height, std::span<const uint8_t> coverage);

 private:
  friend class Gpu;

  Texture(int width, int height) : _width(width), _height(height) {}

  /// Pixels of as many bytes as the texture has channels.
  struct Patch {
    Vec2Int at;  ///< The top left corner.
    Vec2Int size;
    std::vector<uint8_t> bytes;
  };

  void Write(Patch patch);

  int _width;
  int _height;
  bool _coverage = false;
  std::filesystem::path _pageFile;
  /// Until the GPU has a colour texture: what was written, or nothing. The GPU's copy is the only one after that.
  Bitmap _pixels;
  bool _uploaded = false;
  /// Written since the GPU last saw it; a coverage texture keeps all its writes here until then.
  std::vector<Patch> _writes;
};

}  // namespace Engine
