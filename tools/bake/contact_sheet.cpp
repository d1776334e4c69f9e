/*
 * Draws baked pictures into PNG files with cairo, together on one sheet or each on its own. For
 * the sheet, a first pass places the pictures in rows and notes each position in its entry, which
 * also gives the sheet's size; a second pass then draws them there. The rasters are taken by
 * value, so the caller's entries keep their own positions.
 */
#include "contact_sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {
namespace {

// Where a row wraps. The sheet itself is only as wide as its widest row, or wider if a single
// picture is.
constexpr int SheetWidth = 1800;
constexpr int Gap = 12;
constexpr int LineHeight = 13;
// An estimate for the font size below, used to keep captions from running into the next picture.
constexpr int LetterWidth = 6;

// Turns pets/cat/head into cat/head. Without a slash, npos + 1 is 0 and the whole name stays.
std::string Caption(const Raster& raster) { return raster.entry.name.substr(raster.entry.name.find('/') + 1); }

void Show(cairo_t* context, Raster& raster) {
  const auto& entry = raster.entry;
  // The surface uses the raster's own memory, so the pixels must outlive it.
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          entry.width, entry.height, entry.width * 4);
  cairo_set_source_surface(context, image, entry.x, entry.y);
  cairo_paint(context);
  cairo_surface_destroy(image);

  const auto [left, bottom, width, height] = entry.box;
  // The box is measured from the pivot, with y going up, while the sheet's y goes down. A box of
  // left -1, bottom 0, width 2, height 4 on a picture of 100 x 200 pixels puts the cross 50 from
  // the left and 200 down, at the middle of the lower edge.
  const double x = entry.x - left / width * entry.width, y = entry.y + (bottom + height) / height * entry.height;
  cairo_set_source_rgba(context, 0.9, 0, 0.3, 0.8);
  cairo_rectangle(context, x - 4, y - 0.5, 8, 1);
  cairo_rectangle(context, x - 0.5, y - 4, 1, 8);
  cairo_fill(context);

  cairo_set_source_rgb(context, 0.15, 0.15, 0.2);
  int baseline = entry.y + entry.height;
  for (const std::string& line : {Caption(raster), fmt::format("{:.2f} x {:.2f}", width, height)}) {
    cairo_move_to(context, entry.x, baseline += LineHeight);
    cairo_show_text(context, line.c_str());
  }
}

}  // namespace

void WriteContactSheet(std::vector<Raster> rasters, const std::filesystem::path& png) {
  int x = Gap, y = Gap, right = Gap, bottom = Gap;
  for (Raster& raster : rasters) {
    // At least 11 letters wide, enough for a size such as 1.25 x 2.50.
    const int width =
        std::max(raster.entry.width, LetterWidth * std::max(11, static_cast<int>(Caption(raster).size())));
    // The new row starts below the lowest caption so far, so rows of uneven height don't overlap.
    if (x + width > SheetWidth) x = Gap, y = bottom;
    raster.entry.x = x;
    raster.entry.y = y;
    x += width + Gap;
    right = std::max(right, x);
    // Leaves room for the two caption lines under the picture.
    bottom = std::max(bottom, y + raster.entry.height + 2 * LineHeight + Gap);
  }

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, right, bottom);
  cairo_t* context = cairo_create(sheet);
  cairo_set_source_rgb(context, 0.84, 0.87, 0.88);
  cairo_paint(context);
  cairo_set_font_size(context, 11);
  for (Raster& raster : rasters) Show(context, raster);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, png.c_str());
  cairo_destroy(context);
  cairo_surface_destroy(sheet);
  // Thrown only after cairo's objects are released; the status outlives them.
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(png.string() + ": " + cairo_status_to_string(status));
}

void WritePictures(std::vector<Raster> rasters, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (Raster& raster : rasters) {
    const auto& entry = raster.entry;
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            entry.width, entry.height, entry.width * 4);
    // The picture pets/cat/head becomes head.png.
    const std::filesystem::path png = folder / (entry.name.substr(entry.name.rfind('/') + 1) + ".png");
    const cairo_status_t status = cairo_surface_write_to_png(image, png.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(png.string() + ": " + cairo_status_to_string(status));
  }
}

}  // namespace Bake
