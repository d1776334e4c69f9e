/*
 * Takes a screenshot and measures it against a stored picture, pixel by pixel. An update ends
 * early, before anything is loaded or compared. Otherwise the checks run from coarse to fine: the
 * reference must load, then the sizes must match, then the share of differing pixels must be small
 * enough.
 */
#include "looks.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "playthrough.h"

namespace Drive {

using namespace Engine;

namespace {

/// More than antialiasing and blending change between two software drawers.
constexpr int ChannelSlack = 32;

}  // namespace

void CheckLooks(const std::filesystem::path& reference, double tolerance, bool update) {
  const Bitmap frame = Service<Graphics>().Screenshot();
  if (update) {
    frame.SavePng(reference);
    fmt::print("wrote {}\n", reference.string());
    return;
  }
  const std::optional<Bitmap> wanted = Bitmap::Load(reference);
  // Only the stem is kept, so a failure with "shots/menu.png" writes "menu.png" to the current
  // folder and leaves the reference alone.
  const std::string name = reference.stem().string();
  if (!wanted) {
    frame.SavePng(name + ".png");
    throw Failure(fmt::format("can't read {}; the frame is in {}.png, and --update-looks makes it the reference",
                              reference.string(), name));
  }
  // The loop below reads both pictures at the same offsets, so it needs equal sizes.
  if (wanted->width != frame.width || wanted->height != frame.height) {
    frame.SavePng(name + ".png");
    throw Failure(fmt::format("the frame is {}x{}, {} is {}x{}", frame.width, frame.height, reference.string(),
                              wanted->width, wanted->height));
  }
  Bitmap difference(frame.width, frame.height);
  std::size_t differing = 0;
  for (std::size_t at = 0; at < frame.bytes.size(); at += 4) {
    int most = 0;
    for (std::size_t channel = 0; channel < 4; ++channel) {
      most = std::max(most, std::abs(int{frame.bytes[at + channel]} - int{wanted->bytes[at + channel]}));
    }
    const bool differs = most > ChannelSlack;
    differing += differs;
    // Half the average, lifted by 128: black becomes 128 and white 765 / 6 + 128 = 255. The result
    // fits a byte and stays pale, so that red stands out.
    const auto grey =
        static_cast<std::uint8_t>((int{frame.bytes[at]} + frame.bytes[at + 1] + frame.bytes[at + 2]) / 6 + 128);
    const std::uint8_t pixel[] = {differs ? std::uint8_t{255} : grey, differs ? std::uint8_t{0} : grey,
                                  differs ? std::uint8_t{0} : grey, 255};
    std::ranges::copy(pixel, difference.bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Four bytes make a pixel. At 1280x720, 9216 differing pixels of 921600 are 1%, which a
  // tolerance of 1 still passes.
  const double share = 100.0 * static_cast<double>(differing) / (static_cast<double>(frame.bytes.size()) / 4);
  if (share <= tolerance) return;
  frame.SavePng(name + ".png");
  difference.SavePng(name + ".difference.png");
  throw Failure(fmt::format("{:.2f}% of the frame differs from {}, more than {}%; see {}.png and {}.difference.png",
                            share, reference.string(), tolerance, name, name));
}

}  // namespace Drive
