#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct GlyphId {
  std::uint16_t font = 0;
  std::uint16_t index = 0;

  bool IsMissing() const { return index == 0; }
};

/// Lengths are in ems, y up.
struct ShapedGlyph {
  GlyphId id;
  std::uint32_t character = 0;  ///< Index of the first character it stands for.
  float advance = 0;
  glm::vec2 offset{0};
};

/// Coverage, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 topLeft{0};  ///< From the pen, y up.
  std::vector<std::uint8_t> coverage;
};

/// The rounded main font and the system fonts behind it. A font file is opened when a character first needs it.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// Finds the installed fonts and opens the main one on a thread of its own, so that the first text, often that of a
  /// popup, doesn't wait for them. Without it that happens at the first text.
  void Prepare();

  /// A tag such as "ja" or "zh-Hant": these languages draw some shared characters differently.
  void SetLanguage(std::string tag) { _language = std::move(tag); }
  const std::string& Language() const { return _language; }

  /// The glyphs of one line that is already in display order.
  std::vector<ShapedGlyph> Shape(std::u32string_view line);
  /// The glyph at `size` pixels to the em, grown by `outline` pixels all round.
  GlyphBitmap Rasterize(GlyphId glyph, int size, float outline);

  std::size_t ShapedLineCount() const { return _shapedLines; }
  std::size_t OpenFontCount() const;

 private:
  class Library;
  Library& GetLibrary();

  std::unique_ptr<Library> _library;
  std::future<std::unique_ptr<Library>> _prepared;
  std::string _language;
  std::size_t _shapedLines = 0;
};

}  // namespace Engine
