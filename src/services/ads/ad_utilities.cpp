/*
 * Converts sizes to pixels, freezes the game for the life of an object and computes MD5 digests.
 * `Md5Sum` pads the text to whole 64-byte blocks, folds each into the digest through `MixBlock`
 * and prints the four words low byte first.
 */
#include "services/ads/ad_utilities.h"

#include <bit>

#include "engine/core/frame_freeze.h"
#include "engine/platform/device.h"

namespace Ads::Core {
namespace {

using Digest = std::array<std::uint32_t, 4>;

/// One 64-byte block, as RFC 1321 has it.
void MixBlock(Digest& digest, std::string_view block) {
  constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  std::uint32_t words[16] = {};
  // Little-endian: byte 5 lands in word 1, shifted by 8 bits.
  for (std::size_t i = 0; i < 64; ++i) words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << i % 4 * 8;

  auto [a, b, c, d] = digest;
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    const std::uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const int word[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const auto sine = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 4294967296.0);
    const std::uint32_t next = b + std::rotl(a + mixed[round] + sine + words[word[round] % 16], shifts[round][i % 4]);
    // Read from the inside out: `b` takes `next`, `c` the old `b`, `d` the old `c` and `a` the old
    // `d`.
    a = std::exchange(d, std::exchange(c, std::exchange(b, next)));
  }
  digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d};
}

}  // namespace

float AdSystemUtils::GetDPI() { return Engine::Service<Engine::Device>().Dpi(); }

// At 320 dpi, a size of 50 gives 320 * 50 / 160 = 100 pixels.
int AdSystemUtils::GetPixelsHeight(int size) { return Engine::RoundToInt(GetDPI() * static_cast<float>(size) / 160); }

// The earlier values are saved, so nested pausers work if they end in reverse order.
GamePauser::GamePauser()
    : _wasFrozen(std::exchange(Engine::Service<Engine::FrameFreeze>().frozen, true)),
      _timeScale(Engine::Time::Scale()) {
  Engine::Time::SetScale(0);
}

GamePauser::~GamePauser() {
  Engine::Service<Engine::FrameFreeze>().frozen = _wasFrozen;
  Engine::Time::SetScale(_timeScale);
}

const std::string& Helper::AdsHelper::SystemDeviceUniqueIdentifier() {
  return Engine::Service<Engine::Device>().UniqueIdentifier();
}

std::string Helper::AdsHelper::Md5Sum(std::string_view text) {
  // Three bytes of text take the marker and 52 zeros to reach 56, and the 8 length bytes complete
  // one block; 56 bytes of text need a second.
  std::string padded = std::string(text) + '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  const std::uint64_t bits = text.size() * 8;
  for (int shift = 0; shift < 64; shift += 8) padded += static_cast<char>(bits >> shift);

  Digest digest{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (std::size_t at = 0; at < padded.size(); at += 64) MixBlock(digest, std::string_view(padded).substr(at, 64));

  std::string hex;
  for (const std::uint32_t word : digest) {
    for (int shift = 0; shift < 32; shift += 8) hex += fmt::format("{:02x}", word >> shift & 0xff);
  }
  return hex;
}

}  // namespace Ads::Core
