#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace Engine {

/// Glyphs rasterised at the sizes they are drawn at: `Service<GlyphAtlas>()`. When the page is full a new one is begun;
/// the old one lives for as long as a text still shows it.
class GlyphAtlas {
 public:
  static constexpr int LargestSize = 200;

  struct Entry {
    /// Null for a glyph without ink.
    std::shared_ptr<Texture> page;
    /// In pixels from the pen.
    Rect box;
    Rect uv;
  };

  /// `size` and `outline` are in pixels.
  Entry Find(GlyphId glyph, int size, float outline);

 private:
  static constexpr int PageSize = 1024;

  Entry Add(const GlyphBitmap& bitmap);

  /// By font, glyph, size and outline.
  std::map<std::array<int, 4>, Entry> _entries;
  std::shared_ptr<Texture> _page;
  Vec2Int _cursor;
  int _rowHeight = 0;
};

}  // namespace Engine
