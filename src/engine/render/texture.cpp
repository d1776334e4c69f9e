/*
 * Turns image files and bytes in memory into premultiplied bitmaps, saves them back as PNG, and
 * gathers a texture's pixels on the CPU side. The creation functions all pass through the one that
 * checks the size, then add their pixels, page path or coverage flag. Both public ways of writing
 * end in the private `Write`, which either copies into `_pixels` or queues a patch, depending on
 * `_uploaded` and `_coverage`.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/bitmap_decoder.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> FromSurface(const Surface& decoded) {
  // SDL frees its per-thread error text only for threads that it started.
  if (!IsMainThread()) SDL_TLSCleanup();
  // A failed decode arrives here as a null surface, so both loaders report it as an empty
  // optional.
  if (!decoded) return std::nullopt;
  // This format puts the bytes in the order R, G, B, A on any machine, so alpha is `in[3]` below.
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  uint8_t* out = bitmap.bytes.data();
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so each one starts at a multiple of the pitch, while the bitmap is
    // packed.
    const uint8_t* in = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, in += 4) {
      // Adding 127 rounds to nearest: 200 at alpha 130 gives 26127 / 255 = 102, where plain
      // division would give 101.
      for (int channel = 0; channel < 3; ++channel) *out++ = (in[channel] * in[3] + 127) / 255;
      *out++ = in[3];
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& path) {
  return FromSurface({IMG_Load(path.c_str()), SDL_FreeSurface});
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
  // The final 1 hands the stream to SDL_image to close; `bytes` is only borrowed for the call.
  return FromSurface(
      {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface});
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  std::vector<uint8_t> straight = bytes;
  for (size_t pixel = 0; pixel < straight.size(); pixel += 4) {
    const int alpha = straight[pixel + 3];
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (alpha == 0 || alpha == 255) continue;
    // PNG holds straight alpha. Both ways round, so 100 at alpha 128 is stored as 50 and comes
    // back as 99.
    for (size_t i = pixel; i < pixel + 3; ++i) straight[i] = std::min(255, straight[i] * 255 / alpha);
  }
  // The surface uses the memory of `straight` without copying it, so the vector must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), IMG_GetError()));
  }
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument(fmt::format("A texture cannot be {}x{}", width, height));
  return std::shared_ptr<Texture>(new Texture(width, height));
}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
  auto texture = Create(pixels.width, pixels.height);
  texture->_pixels = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::CreatePage(int width, int height, std::filesystem::path file) {
  auto texture = Create(width, height);
  texture->_pageFile = std::move(file);
  return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
  auto texture = Create(width, height);
  texture->_coverage = true;
  return texture;
}

void Texture::Write(int x, int y, const Bitmap& pixels) {
  if (_coverage) throw std::logic_error("A coverage texture takes only coverage");
  Write({{x, y}, {pixels.width, pixels.height}, pixels.bytes});
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const uint8_t> coverage) {
  if (_coverage) return Write({{x, y}, {width, height}, {coverage.begin(), coverage.end()}});
  Bitmap pixels(width, height);
  // Premultiplied white has its opacity in all four channels: bytes 4 to 7 all come from
  // `coverage[1]`.
  for (size_t i = 0; i < pixels.bytes.size(); ++i) pixels.bytes[i] = coverage[i / 4];
  Write(x, y, pixels);
}

void Texture::Write(Patch patch) {
  const int x = patch.at.x, y = patch.at.y;
  if (x < 0 || y < 0 || x + patch.size.x > _width || y + patch.size.y > _height) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
  // A colour texture that isn't uploaded yet skips the queue, since `_pixels` still holds its
  // whole content.
  if (_uploaded || _coverage) {
    _writes.push_back(std::move(patch));
    return;
  }
  if (_pixels.bytes.empty()) _pixels = Bitmap(_width, _height);
  const size_t rowBytes = size_t{4} * patch.size.x;
  for (int row = 0; row < patch.size.y; ++row) {
    // At width 64, row 1 of a patch at (3, 2) lands at byte (3 * 64 + 3) * 4 = 780.
    std::copy_n(patch.bytes.data() + row * rowBytes, rowBytes,
                _pixels.bytes.data() + (static_cast<size_t>(y + row) * _width + x) * 4);
  }
}

}  // namespace Engine
