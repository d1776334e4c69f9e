/*
 * Paints a text through three cached stages: shaped glyphs, their layout in a box, and meshes per
 * atlas page. PaintText asks LayoutIn, which asks Shaped, so each stage is brought up to date
 * before the next uses it. New text or another language drops the whole cache, while a new format
 * or box redoes the layout and sets the cached pixel size to 0, which makes PaintText build the
 * layers again.
 */
#include "engine/text/text_block.h"

#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float DefaultShrink = 0.3f;

Color Unpack(std::uint32_t rgba) {
  const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

/// Never less than the interface has at rest, so that a text growing from nothing isn't rasterised at each step.
float PixelsPerTextUnit(const Painter& painter, const Mat4& toWorld) {
  // A view of 1920 by 1080 pixels gives 1.5 on both axes; the smaller counts when they differ.
  const Vec2 atRest = painter.View().Size() * painter.PixelsPerUnit() / Vec2(1280, 720);
  return std::max(std::min(atRest.x, atRest.y), painter.PixelsPerUnit() * glm::length(Vec2(toWorld[1])));
}

/// Rounded up to a few sizes that texts can share.
int RasterSize(float pixels) {
  // The steps widen with size: 33 pixels become 36, and 70 become 72. The smallest result is 4.
  const int step = pixels < 32 ? 2 : pixels < 64 ? 4 : 8;
  return std::max(CeilToInt(pixels / step), 2) * step;
}

}  // namespace

void TextBlock::Describe(TypeBuilder<TextBlock>& type) {
  type.Field("text", &TextBlock::_text)
      .Field("fontSize", &TextBlock::_fontSize)
      .Field("minFontSize", &TextBlock::_minFontSize)
      .Field("lineSpacing", &TextBlock::_lineSpacing)
      .Field("align", &TextBlock::_align)
      .Field("wrap", &TextBlock::_wrap)
      .Field("fit", &TextBlock::_fit)
      .Field("rich", &TextBlock::_rich)
      .Field("outline", &TextBlock::_outline)
      .Field("outlineColor", &TextBlock::_outlineColor)
      .Method(
          "set_text", +[](TextBlock& block, std::string text) { block.SetText(text); });
}

void TextBlock::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  OnTextChanged();
}

void TextBlock::SetFontSize(float size) {
  if (std::exchange(_fontSize, size) != size) OnTextChanged();
}

void TextBlock::SetLineSpacing(float spacing) {
  if (std::exchange(_lineSpacing, spacing) != spacing) OnTextChanged();
}

void TextBlock::SetOutline(float width, Color color) {
  // Only the width changes the glyph bitmaps. The colour is a tint given at drawing, so it needs
  // no new layers.
  if (std::exchange(_outline, width) != width) _cache.pixelSize = 0;
  _outlineColor = color;
}

void TextBlock::SetRich(bool rich) {
  if (std::exchange(_rich, rich) == rich) return;
  // Shaped compares the text and language but not this flag, so the old shaping has to be dropped
  // here.
  _cache.shaped.reset();
  OnTextChanged();
}

TextFormat TextBlock::Format() const {
  // When the smallest size equals the size, Arrange doesn't shrink the text.
  return {.size = _fontSize,
          .smallestSize = _fit ? _minFontSize.value_or(_fontSize * DefaultShrink) : _fontSize,
          .lineSpacing = _lineSpacing,
          .alignment = _align.point,
          .wrap = _wrap};
}

const ShapedText& TextBlock::Shaped() const {
  Fonts& fonts = Service<Fonts>();
  if (!_cache.shaped || _cache.text != _text || _cache.language != fonts.Language()) {
    // The members not listed return to their defaults, so the layout and layers of the old text go
    // too.
    _cache = {ShapedText(fonts, _rich ? ParseMarkup(_text) : WithoutMarkup(_text)), _text, fonts.Language()};
  }
  return *_cache.shaped;
}

Vec2 TextBlock::PreferredSize(float width) const { return Shaped().Measure(Format(), width); }

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
  const ShapedText& shaped = Shaped();
  TextFormat format = Format();
  // Fitted to no room at all, the text would break at each character and shrink to its smallest
  // size.
  if (box == Vec2()) {
    format.wrap = false;
    format.smallestSize = format.size;
  }
  if (_cache.arrangedFor != std::pair(format, box)) {
    _cache.arrangedFor = {format, box};
    _cache.layout = shaped.Arrange(format, box);
    _cache.pixelSize = 0;
  }
  return _cache.layout;
}

void TextBlock::PaintText(Painter& painter, const Mat4& toWorld, const Rect& box, Color color) {
  const TextLayout& layout = LayoutIn(box.Size());
  if (layout.glyphs.empty()) return;

  const float pixels = Clamp(layout.size * PixelsPerTextUnit(painter, toWorld), 4, GlyphAtlas::LargestSize);
  // The slack keeps a pulsing text on one size.
  if (_cache.pixelSize < pixels * 0.85f || _cache.pixelSize > pixels * 1.6f) BuildLayers(layout, RasterSize(pixels));

  const Mat4 fromCorner = glm::translate(toWorld, ToVec3(box.Min()));
  // Tagged glyphs have their colour in the mesh, so their tint is white. Plain ones get theirs
  // from the tint, so a new colour needs no new mesh.
  for (const Layer& layer : _cache.layers) {
    const Color tint = layer.kind == Layer::Kind::Plain     ? color
                       : layer.kind == Layer::Kind::Outline ? _outlineColor.WithAlpha(_outlineColor.a * color.a)
                                                            : Color::White().WithAlpha(color.a);
    painter.Draw(layer.page.get(), layer.mesh, fromCorner, tint);
  }
}

void TextBlock::BuildLayers(const TextLayout& layout, int pixelSize) {
  _cache.pixelSize = pixelSize;
  _cache.layers.clear();
  const float unitsPerPixel = layout.size / pixelSize;
  // All outlines come before the first fill, so that no outline covers a neighbouring letter. A
  // width of 2 at font size 40 is 1 pixel at a raster size of 20.
  if (_outline > 0) {
    // It shrinks with the text.
    const float outline = _outline / _fontSize * pixelSize;
    for (const PlacedGlyph& glyph : layout.glyphs) AddGlyph(Layer::Kind::Outline, glyph, outline, unitsPerPixel);
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    AddGlyph(glyph.color ? Layer::Kind::Tagged : Layer::Kind::Plain, glyph, 0, unitsPerPixel);
  }
}

void TextBlock::AddGlyph(Layer::Kind kind, const PlacedGlyph& glyph, float outline, float unitsPerPixel) {
  const GlyphAtlas::Entry entry = Service<GlyphAtlas>().Find(glyph.id, _cache.pixelSize, outline);
  if (!entry.page) return;
  std::vector<Layer>& layers = _cache.layers;
  // Only the last layer is considered, which keeps the glyphs in drawing order. A page that fills
  // up midway simply starts another layer.
  if (layers.empty() || layers.back().kind != kind || layers.back().page != entry.page) {
    layers.push_back({kind, entry.page});
  }
  const Rect area =
      Rect::FromMinMax(glyph.pen + entry.box.Min() * unitsPerPixel, glyph.pen + entry.box.Max() * unitsPerPixel);
  layers.back().mesh.AddRect(area, entry.uv, kind == Layer::Kind::Tagged ? Unpack(*glyph.color) : Color::White());
}

}  // namespace Engine
