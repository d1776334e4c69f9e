#pragma once

#include "engine/render/mesh.h"
#include "engine/text/alignment.h"
#include "engine/text/text_layout.h"

namespace Engine {

class Painter;
class Texture;

/// A text and its look: what the texts of a canvas and of the world share. Sizes are in the units of the interface,
/// a hundred to a world unit. It is shaped, laid out and meshed again only when what each depends on changes.
class TextBlock {
 public:
  static constexpr Color Ink{0x5b / 255.0f, 0x3a / 255.0f, 0x4e / 255.0f, 1};

  static void Describe(TypeBuilder<TextBlock>& type);

  /// UTF-8, with `<color>` tags; Arabic and Hebrew in display order.
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  void SetAlignment(Vec2 alignment) { _align.point = alignment; }
  void SetOutline(float width, Color color);
  /// Whether `<color>` tags count.
  void SetRich(bool rich);

  /// The room it takes at full size when wrapped to `width`.
  Vec2 PreferredSize(float width = ShapedText::Unbounded) const;
  /// A box without a size is a point to align the text at.
  const TextLayout& LayoutIn(Vec2 box) const;

 protected:
  ~TextBlock() = default;

  /// Lets content give just the text in place of the fields.
  template <class T>
  static void Parse(T& component, const Node& node, ContentReader& reader) {
    node.IsScalar() ? void(component._text = node.Text()) : reader.ReadFields(node, component);
  }

  /// Outlines and tags take only the opacity of `color`.
  void PaintText(Painter& painter, const Mat4& toWorld, const Rect& box, Color color);
  virtual void OnTextChanged() {}

 private:
  /// The glyphs of one atlas page, as outlines, in the text's own colour, or in those of tags.
  struct Layer {
    enum class Kind { Outline, Plain, Tagged };
    Kind kind;
    std::shared_ptr<Texture> page;
    Mesh mesh;
  };

  TextFormat Format() const;
  const ShapedText& Shaped() const;
  void BuildLayers(const TextLayout& layout, int pixelSize);
  void AddGlyph(Layer::Kind kind, const PlacedGlyph& glyph, float outline, float unitsPerPixel);

  std::string _text;
  float _fontSize = 36;
  std::optional<float> _minFontSize;
  float _lineSpacing = 1;
  Alignment _align;
  bool _wrap = true;
  bool _fit = true;
  bool _rich = true;
  float _outline = 0;
  Color _outlineColor = Ink;

  struct Cache {
    std::optional<ShapedText> shaped;
    std::string text, language;
    std::optional<std::pair<TextFormat, Vec2>> arrangedFor;
    TextLayout layout;
    /// Of the layers; 0 when they are out of date.
    int pixelSize = 0;
    std::vector<Layer> layers;
  };
  mutable Cache _cache;
};

}  // namespace Engine
