#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Engine {

class Renderer;

/// One frame, culled, sorted and batched: all that the GPU is told, and all that a test needs without one.
struct DrawList {
  static constexpr size_t TexturesPerBatch = 8;
  static constexpr uint32_t Untextured = 255;
  /// The stencil's top bit is for sprite masks; the others count the nested masks that cover a pixel.
  static constexpr uint8_t SpriteMaskBit = 0x80;

  struct Point {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;  ///< Premultiplied.
    uint32_t slot;                 ///< Among the batch's textures.
  };

  struct State {
    enum class Output : uint8_t { Color, PushMask, PopMask, SetSpriteMask, ClearSpriteMask };

    Output output = Output::Color;
    /// A pixel is drawn where the stencil's `testedBits` equal those of `stencil`.
    uint8_t stencil = 0;
    uint8_t testedBits = 0;
    float alphaCutoff = 0;
    /// Left, bottom, right and top in pixels.
    std::optional<std::array<int, 4>> clip;

    bool operator==(const State&) const = default;
  };

  /// One draw call.
  struct Batch {
    State state;
    std::vector<std::shared_ptr<Texture>> textures;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  /// What one camera, or the overlay, draws.
  struct Pass {
    std::shared_ptr<Texture> target;  ///< Null for the screen.
    Mat4 worldToClip{1};
    std::optional<Color> clear;
    std::vector<Batch> batches;
    /// Whether something in it covers the whole target with opaque pixels, so that no earlier pass shows.
    bool hidesEarlier = false;
  };

  std::vector<Point> points;
  std::vector<uint32_t> indices;
  std::vector<Pass> passes;
  /// In drawing order; valid until the next frame.
  std::vector<const Renderer*> renderers;

  size_t DrawCalls() const {
    size_t calls = 0;
    for (const Pass& pass : passes) calls += pass.batches.size();
    return calls;
  }

  void Clear() {
    points.clear();
    indices.clear();
    passes.clear();
    renderers.clear();
  }
};

}  // namespace Engine
