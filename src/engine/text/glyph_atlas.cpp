/*
 * Packs rasterised glyphs into rows on a shared page. Find rasterises only on a miss and hands the
 * bitmap to Add, which returns where it lies. Beginning a page forgets the known entries, but
 * those already handed out share ownership of theirs.
 */
#include "engine/text/glyph_atlas.h"

namespace Engine {

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, int size, float outline) {
  // Outlines are rounded up to half pixels so that close widths share an entry: 1.2 becomes 3
  // halves and is rasterised as 1.5.
  const int halfPixels = CeilToInt(Clamp(outline, 0, size) * 2);
  const std::array<int, 4> key{glyph.font, glyph.index, size, halfPixels};
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  const Entry entry = Add(Service<Fonts>().Rasterize(glyph, size, halfPixels / 2.0f));
  _entries.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  // A clear pixel all round lets the edges filter smoothly.
  const Vec2Int cell = bitmap.size + 2;
  if (bitmap.coverage.empty() || cell.x > PageSize || cell.y > PageSize) return {};
  if (_cursor.x + cell.x > PageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (!_page || _cursor.y + cell.y > PageSize) {
    // Find stores the new entry after this, so it survives the clearing.
    _entries.clear();
    _page = Texture::CreateCoverage(PageSize, PageSize);
    _cursor = {};
    _rowHeight = 0;
  }
  const Vec2Int at = _cursor;
  _page->WriteCoverage(at.x + 1, at.y + 1, bitmap.size.x, bitmap.size.y, bitmap.coverage);
  _cursor.x += cell.x;
  _rowHeight = std::max(_rowHeight, cell.y);

  const Vec2 bottomLeft = bitmap.topLeft + Vec2Int(-1, 1 - cell.y);
  const Vec2 texel(1.0f / PageSize);
  return {_page, Rect::FromMinMax(bottomLeft, bottomLeft + Vec2(cell)),
          Rect::FromMinMax(Vec2(at.x, at.y + cell.y) * texel, Vec2(at.x + cell.x, at.y) * texel)};
}

}  // namespace Engine
