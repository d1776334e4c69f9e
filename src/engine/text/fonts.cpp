/*
 * Turns lines of text into positioned glyphs, and glyphs into coverage bitmaps. Fontconfig ranks
 * the installed fonts once, each line is cut into runs of one font and script, HarfBuzz shapes the
 * runs and FreeType draws the glyphs. Shape and Rasterize share the faces held by the Library,
 * which is made in the background by Prepare or else at first use. The font number in a GlyphId is
 * a place in that ranking, so it has no meaning outside the Fonts object it came from.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

/// Best first. Any other installed font comes after these.
constexpr const char* Families[] = {"Quicksand", "Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew",
                                    "Noto Sans CJK SC"};

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct Face {
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

/// A stretch of a line in one font and one script.
struct Run {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::uint16_t font = 0;
  // Stays common until a character with a script of its own settles it.
  hb_script_t script = HB_SCRIPT_COMMON;
};

bool IsMark(char32_t character) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
         HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

}  // namespace

class Fonts::Library {
 public:
  Library() : _config(FcInitLoadConfigAndFonts()) {
    FT_Library freetype = nullptr;
    if (!_config || FT_Init_FreeType(&freetype)) throw std::runtime_error("Could not start the font libraries");
    _freetype.reset(freetype);

    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    for (const char* family : Families) {
      FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcResult result;
    // FcFalse turns trimming off, so fonts that add no new characters stay in the ranking as well.
    _ranked.reset(FcFontSort(_config.get(), wanted.get(), FcFalse, nullptr, &result));
    if (!_ranked || _ranked->nfont == 0) throw std::runtime_error("No font is installed");
    // Sized once, so the references that Open returns stay valid.
    _faces.resize(_ranked->nfont);
  }

  std::vector<Run> SplitIntoRuns(std::u32string_view line) const {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // A mark keeps the font of its base where it can, even if a better ranked font has it too:
      // the shaper can only place it on a base in the same run.
      const bool staysWithBase = !runs.empty() && IsMark(line[i]) && Covers(runs.back().font, line[i]);
      const std::uint16_t font = staysWithBase ? runs.back().font : FontFor(line[i]);
      hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), line[i]);
      if (script == HB_SCRIPT_INHERITED) script = HB_SCRIPT_COMMON;

      // With one font throughout, "(a, " is a single run that turns Latin at the "a", and a Hebrew
      // letter after it starts a new one.
      const bool continues =
          !runs.empty() && runs.back().font == font &&
          (script == HB_SCRIPT_COMMON || runs.back().script == HB_SCRIPT_COMMON || runs.back().script == script);
      if (!continues) runs.push_back({.begin = i, .font = font});
      runs.back().end = i + 1;
      if (script != HB_SCRIPT_COMMON) runs.back().script = script;
    }
    return runs;
  }

  Face& Open(std::uint16_t font) {
    Face& face = _faces[font];
    if (face.outlines) return face;

    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(_ranked->fonts[font], FC_FILE, 0, &file);
    FcPatternGetInteger(_ranked->fonts[font], FC_INDEX, 0, &index);
    const char* path = file ? reinterpret_cast<const char*>(file) : "";
    FT_Face outlines = nullptr;
    if (FT_New_Face(_freetype.get(), path, index, &outlines)) {
      throw std::runtime_error(std::string("Could not open the font ") + path);
    }
    face.outlines.reset(outlines);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // handles may go at the end of this method.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
    // The upper 16 bits of the index can name an instance of a variable font; the lower ones
    // number the face within the file.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xFFFF));
    face.shaper.reset(hb_font_create(tables.get()));
    return face;
  }

  std::size_t OpenCount() const {
    return std::count_if(_faces.begin(), _faces.end(), [](const Face& face) { return face.outlines != nullptr; });
  }

  /// Replaces the glyph by its outer border, `radius` pixels further out.
  void Grow(FT_Glyph& glyph, float radius) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(_freetype.get(), &created)) return;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
    // The stroker takes 26.6 fixed point, so a radius of 1.5 pixels is passed as 96.
    FT_Stroker_Set(created, std::lround(radius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success the old glyph is freed and `glyph` points to the new one; on failure it stays as
    // it was.
    FT_Glyph_StrokeBorder(&glyph, created, false, true);
  }

 private:
  bool Covers(int font, char32_t character) const {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(_ranked->fonts[font], FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
  }

  std::uint16_t FontFor(char32_t character) const {
    for (int font = 0; font < _ranked->nfont; ++font) {
      if (Covers(font, character)) return static_cast<std::uint16_t>(font);
    }
    return 0;
  }

  Owned<FcConfig, FcConfigDestroy> _config;
  Owned<FcFontSet, FcFontSetDestroy> _ranked;
  // Declared before `_faces` and so destroyed after them: FT_Done_FreeType also frees the faces
  // still open, and releasing those again would be an error.
  Owned<FT_LibraryRec_, FT_Done_FreeType> _freetype;
  std::vector<Face> _faces;  ///< Parallel to `_ranked`.
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

void Fonts::Prepare() {
  if (_library || _prepared.valid()) return;
  // The library is handed over whole when the future is taken, so no call on it ever overlaps.
  _prepared = std::async(std::launch::async, [] {
    auto library = std::make_unique<Library>();
    library->Open(0);
    return library;
  });
}

// Waits for the background thread if Prepare was called, and passes on what it threw. The future
// is spent by then, so a call after such a failure builds the library itself.
Fonts::Library& Fonts::GetLibrary() {
  if (!_library) _library = _prepared.valid() ? _prepared.get() : std::make_unique<Library>();
  return *_library;
}

std::size_t Fonts::OpenFontCount() const { return _library ? _library->OpenCount() : 0; }

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line) {
  std::vector<ShapedGlyph> glyphs;
  if (line.empty()) return glyphs;
  ++_shapedLines;

  const std::vector<hb_codepoint_t> characters(line.begin(), line.end());
  for (const Run& run : GetLibrary().SplitIntoRuns(line)) {
    const Face& face = GetLibrary().Open(run.font);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole line is passed with the run's range, so the shaper sees the neighbouring
    // characters and `cluster` counts from the start of the line, not of the run.
    hb_buffer_add_codepoints(buffer.get(), characters.data(), static_cast<int>(characters.size()), run.begin,
                             static_cast<int>(run.end - run.begin));
    // Left to right even for Arabic and Hebrew, which arrive in display order.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), run.script);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(_language.c_str(), -1));
    hb_shape(face.shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale was left at its default, the font's own units, so an advance of 600 at
    // 1000 units per em becomes 0.6.
    const float em = face.outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
      glyphs.push_back({.id = {run.font, static_cast<std::uint16_t>(infos[i].codepoint)},
                        .character = infos[i].cluster,
                        .advance = positions[i].x_advance / em,
                        .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
  }
  return glyphs;
}

GlyphBitmap Fonts::Rasterize(GlyphId id, int size, float outline) {
  FT_Face face = GetLibrary().Open(id.font).outlines.get();
  FT_Glyph glyph = nullptr;
  // Embedded bitmaps are refused because Grow needs an outline to work on.
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) GetLibrary().Grow(glyph, outline);
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Takes ownership only after the conversion, which replaces the pointer if it succeeds. Either
  // way the glyph that is left is freed once.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
  if (!drawn) return {};

  const auto& image = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  GlyphBitmap bitmap{.size = {image.bitmap.width, image.bitmap.rows}, .topLeft = {image.left, image.top}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows may be padded: with width 5 and pitch 8, row 2 starts at byte 16. Copying row by row
    // leaves `coverage` without gaps.
    const std::span row(image.bitmap.buffer + y * image.bitmap.pitch, image.bitmap.width);
    bitmap.coverage.insert(bitmap.coverage.end(), row.begin(), row.end());
  }
  return bitmap;
}

}  // namespace Engine
