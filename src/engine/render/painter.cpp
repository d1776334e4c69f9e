/*
 * Turns triangles and pictures into points, indices and batches at the end of a shared draw list,
 * all in one pass. Both ways of drawing ask `Reserve` for a batch and a texture slot and then
 * append their indices at once, because a batch is one unbroken run of the index list. Masks are
 * shapes drawn with a stencil output, and their batches are kept so that queuing them again takes
 * the mask away. A change of state ends the open batch.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/picture.h"

namespace Engine {
namespace {

constexpr uint8_t SpriteMaskBit = DrawList::SpriteMaskBit;
constexpr uint8_t NestingBits = SpriteMaskBit - 1;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// A software rasteriser samples every texture of a batch for each of its pixels. A batch ends rather than waste
/// more than this many views of samples, which gives large backgrounds calls of their own.
constexpr float SpareSamples = 1;

// Rounds to the nearest step, so 0.5 gives 128. NaN fails the comparison and gives 0, as negative
// values do.
uint8_t Byte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

/// With premultiplied alpha, light that hides nothing is added, so both blends share a batch.
std::array<uint8_t, 4> Premultiplied(const Color& color, Blend blend) {
  // Capped before it multiplies the colour, or an alpha of 2 would double the light.
  const float alpha = std::min(color.a, 1.0f);
  return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha),
          blend == Blend::Additive ? uint8_t{0} : Byte(alpha)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Rect Bounding(const Mat4& matrix, const Rect& area) {
  const Bounds bounds = TransformedBounds(matrix, area);
  return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

}  // namespace

Painter::Painter(DrawList& list, DrawList::Pass pass, Vec2 pixels)
    : _list(list),
      _pass(list.passes.size()),
      _pixels(pixels),
      _view(Bounding(glm::inverse(pass.worldToClip), {-1, -1, 2, 2})) {
  // `_pass` took the count before this push, so it is the new pass's index.
  list.passes.push_back(std::move(pass));
}

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                        const Mat4& toWorld, Color tint, Blend blend) {
  if (indices.empty()) return;
  const auto first = static_cast<uint32_t>(_list.points.size());
  Vec2 low(Infinity), high(-Infinity);
  for (const auto& [local, uv, color] : vertices) {
    const Vec3 position = toWorld * Vec4(local, 1);
    low = glm::min(low, Vec2(position));
    high = glm::max(high, Vec2(position));
    _list.points.push_back({position, uv, Premultiplied(color * tint, blend)});
  }
  // The slot depends on the area covered, which is known only now, so the points go in first and
  // get their slot afterwards. The indices must wait for this call, since a new batch starts at
  // the list's present end.
  const uint32_t slot = Reserve(texture, low, high, indices.size());
  for (DrawList::Point& point : std::span(_list.points).subspan(first)) point.slot = slot;
  for (uint32_t index : indices) _list.indices.push_back(first + index);
}

void Painter::Draw(const Picture& picture, const Mat4& toWorld, Color tint, Blend blend) {
  const Rect &box = picture.Box(), &uv = picture.Uv();
  const Vec3 across = Vec3(toWorld[0]) * box.width, up = Vec3(toWorld[1]) * box.height;
  const Vec3 corner = Vec3(toWorld[3]) + Vec3(toWorld[0]) * box.x + Vec3(toWorld[1]) * box.y;
  const Vec2 centre = corner + (across + up) * 0.5f, reach = (glm::abs(Vec2(across)) + glm::abs(Vec2(up))) * 0.5f;
  const uint32_t slot = Reserve(picture.GetTexture(), centre - reach, centre + reach, 6);
  const auto color = Premultiplied(tint, blend);
  const auto first = static_cast<uint32_t>(_list.points.size());
  _list.points.insert(_list.points.end(), {{corner, {uv.x, uv.y}, color, slot},
                                           {corner + across, {uv.x + uv.width, uv.y}, color, slot},
                                           {corner + across + up, {uv.x + uv.width, uv.y + uv.height}, color, slot},
                                           {corner + up, {uv.x, uv.y + uv.height}, color, slot}});
  _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Opaque(const Rect& area, const Mat4& toWorld) {
  // Under a mask, a clip or a sprite mask test some pixels may stay unfilled, so nothing can be
  // dropped.
  if (_state != DrawList::State{}) return;
  std::array<Vec2, 4> corners;
  std::ranges::transform(
      std::array{area.Min(), Vec2(area.Max().x, area.Min().y), area.Max(), Vec2(area.Min().x, area.Max().y)},
      corners.begin(), [&](Vec2 corner) { return Vec2(toWorld * Vec4(corner, 0, 1)); });
  // The view is inside when each of its corners is on the inner side of every edge, whichever way round they go. A
  // pixel is filled when its centre is covered, so an edge may fall a little short of the view's.
  const float twice = Cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (!(std::abs(twice) > 0)) return;
  const float turn = Sign(twice);
  // A quarter of a pixel in world units: 0.0025 for a view 10 high on 1000 pixels. The cross
  // product below is a distance times the edge's length, hence the factor there.
  const float slack = 0.25f * _view.height / _pixels.y;
  for (const Vec2& point :
       {_view.Min(), Vec2(_view.Max().x, _view.Min().y), _view.Max(), Vec2(_view.Min().x, _view.Max().y)}) {
    for (size_t edge = 0; edge < 4; ++edge) {
      const Vec2 along = corners[(edge + 1) % 4] - corners[edge];
      if (!(turn * Cross(along, point - corners[edge]) >= -slack * glm::length(along))) return;
    }
  }
  // Masks that later renderers test against are kept.
  std::erase_if(Batches(), [](const DrawList::Batch& batch) { return batch.state.output == Output::Color; });
  // The open batch may be among those erased, so the next draw must begin another.
  _batchOpen = false;
  _list.passes[_pass].hidesEarlier = true;
}

/// Counts the coming indices into a batch that has the texture, and returns the texture's slot in it.
uint32_t Painter::Reserve(Texture* texture, Vec2 low, Vec2 high, size_t indexCount) {
  const Vec2 viewLow(_view.x, _view.y), viewSize(_view.width, _view.height);
  // The share of the view that the box covers, per axis: from 5 to 20 in a view from 0 to 10 is
  // 0.5. A box out of view counts 0.
  const Vec2 shown = glm::max(glm::min(high, viewLow + viewSize) - glm::max(low, viewLow), Vec2(0)) / viewSize;
  const float area = shown.x * shown.y;

  auto& batches = Batches();
  size_t slot = 0;
  if (_batchOpen) {
    const auto& textures = batches.back().textures;
    while (slot < textures.size() && textures[slot].get() != texture) ++slot;
    // The textures the batch would have; a null one adds none. With two textures over 0.75 of the
    // view, a third over 0.25 gives 1 * 2, more than the spare 1, so a new batch starts.
    const size_t count = textures.size() + (texture && slot == textures.size());
    _batchOpen =
        count <= 1 || (count <= DrawList::TexturesPerBatch && (_batchArea + area) * (count - 1) <= SpareSamples);
  }
  if (!_batchOpen) {
    batches.push_back({_state, {}, _list.indices.size()});
    _batchOpen = true;
    _batchArea = 0;
    slot = 0;
  }
  DrawList::Batch& batch = batches.back();
  batch.indexCount += indexCount;
  _batchArea += area;
  if (!texture) return DrawList::Untextured;
  if (slot == batch.textures.size()) batch.textures.push_back(texture->shared_from_this());
  return static_cast<uint32_t>(slot);
}

void Painter::SetState(const DrawList::State& state) {
  _state = state;
  _batchOpen = _batchOpen && Batches().back().state == state;
}

Painter::Stamp Painter::Imprint(const Shape& shape, const DrawList::State& state) {
  const DrawList::State before = _state;
  const size_t first = Batches().size();
  _state = state;
  // The shape gets batches of its own, or the stamp would take in earlier triangles.
  _batchOpen = false;
  shape(*this);
  SetState(before);
  return {Batches().begin() + first, Batches().end()};
}

void Painter::Erase(const Stamp& stamp, Output output, uint8_t stencil) {
  for (DrawList::Batch batch : stamp) {
    batch.state.output = output;
    batch.state.stencil = stencil;
    Batches().push_back(std::move(batch));
    // The copy's indices lie earlier in the list, so nothing may be added to it.
    _batchOpen = false;
  }
}

// The first mask is drawn with stencil 0 and what it holds with 1, a nested one with 1 and then 2,
// so a nested shape counts only inside the outer.
void Painter::PushMask(const Shape& shape, float alphaCutoff) {
  _masks.push_back(
      Imprint(shape, {Output::PushMask, static_cast<uint8_t>(_masks.size()), NestingBits, alphaCutoff, _state.clip}));
  DrawList::State inside = _state;
  ++inside.stencil;
  inside.testedBits |= NestingBits;
  SetState(inside);
}

void Painter::PopMask() {
  // Uses the depth with this mask still counted, which is the value inside it, so it must come
  // before the pop.
  Erase(_masks.back(), Output::PopMask, static_cast<uint8_t>(_masks.size()));
  _masks.pop_back();
  DrawList::State outside = _state;
  --outside.stencil;
  if (_masks.empty()) outside.testedBits &= SpriteMaskBit;
  SetState(outside);
}

void Painter::PushClip(const Rect& area) {
  const Rect shown = Bounding(_list.passes[_pass].worldToClip,
                              {area.x, area.y, std::max(area.width, 0.0f), std::max(area.height, 0.0f)});
  const auto outer = _state.clip.value_or(std::array{0, 0, static_cast<int>(_pixels.x), static_cast<int>(_pixels.y)});
  // Clip space runs from -1 to 1, so 0.5 on 800 pixels is 600. Edges are held inside the outer
  // clip, and an area wholly outside it shrinks to nothing.
  const auto pixel = [&](float coordinate, int axis) {
    const float exact = (coordinate + 1) / 2 * _pixels[axis];
    return static_cast<int>(std::lround(std::fmin(std::fmax(exact, outer[axis]), outer[axis + 2])));
  };
  _outerClips.push_back(_state.clip);
  DrawList::State clipped = _state;
  clipped.clip = {pixel(shown.x, 0), pixel(shown.y, 1), pixel(shown.x + shown.width, 0),
                  pixel(shown.y + shown.height, 1)};
  SetState(clipped);
}

void Painter::PopClip() {
  DrawList::State outer = _state;
  outer.clip = _outerClips.back();
  _outerClips.pop_back();
  SetState(outer);
}

void Painter::AddSpriteMask(const Picture& picture, const Mat4& toWorld, float alphaCutoff) {
  const auto shape = [&](Painter& painter) { painter.Draw(picture, toWorld); };
  std::ranges::move(Imprint(shape, {Output::SetSpriteMask, SpriteMaskBit, 0, alphaCutoff}),
                    std::back_inserter(_spriteMasks));
}

void Painter::ClearSpriteMasks() { Erase(std::exchange(_spriteMasks, {}), Output::ClearSpriteMask, 0); }

// Masks are popped one by one because they must be taken out of the stencil, while clips are mere
// state and go with it.
void Painter::Reset(MaskInteraction interaction) {
  while (!_masks.empty()) PopMask();
  _outerClips.clear();
  SetState({.stencil = interaction == MaskInteraction::VisibleInsideMask ? SpriteMaskBit : uint8_t{0},
            .testedBits = interaction == MaskInteraction::None ? uint8_t{0} : SpriteMaskBit});
}

}  // namespace Engine
