#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {

enum class Blend { Normal, Additive };
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Takes triangles, back to front, and batches them into one pass of a draw list.
/// Positions are in world units, or in screen pixels in the overlay.
class Painter {
 public:
  /// Draws the shape of a mask with the painter that it is given.
  using Shape = std::function<void(Painter&)>;

  /// Starts a pass onto a target of `pixels` in size.
  Painter(DrawList& list, DrawList::Pass pass, Vec2 pixels);

  /// The part of the world that the pass shows.
  const Rect& View() const { return _view; }
  float PixelsPerUnit() const { return _pixels.y / _view.height; }

  /// A null texture is plain white.
  void Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                 const Mat4& toWorld = Mat4(1), Color tint = {1, 1, 1, 1}, Blend blend = Blend::Normal);
  void Draw(Texture* texture, const Mesh& mesh, const Mat4& toWorld = Mat4(1), Color tint = {1, 1, 1, 1},
            Blend blend = Blend::Normal) {
    Triangles(texture, mesh.vertices, mesh.indices, toWorld, tint, blend);
  }
  /// The picture at its own size, with its pivot at the origin of `toWorld`.
  void Draw(const Picture& picture, const Mat4& toWorld, Color tint = {1, 1, 1, 1}, Blend blend = Blend::Normal);

  /// Says that what comes next fills `area`, in the space of `toWorld`, with opaque pixels. If that covers the whole
  /// view, without a mask or a clip, what was drawn before it can't show, and is left out.
  void Opaque(const Rect& area, const Mat4& toWorld);

  /// Until the matching pop, draws only where the shape is more opaque than `alphaCutoff`. Masks nest.
  /// The shape itself does not show.
  void PushMask(const Shape& shape, float alphaCutoff = 0.5f);
  void PopMask();

  /// Until the matching pop, draws only inside `area`. Clips nest.
  void PushClip(const Rect& area);
  void PopClip();

  // For the stage, between renderers.
  void AddSpriteMask(const Picture& picture, const Mat4& toWorld, float alphaCutoff);
  void ClearSpriteMasks();
  /// Pops what the last renderer left pushed, and says how sprite masks bear on the next.
  void Reset(MaskInteraction interaction);

 private:
  using Output = DrawList::State::Output;

  /// What a mask put into the stencil, kept so that it can be taken out again.
  using Stamp = std::vector<DrawList::Batch>;

  uint32_t Reserve(Texture* texture, Vec2 low, Vec2 high, size_t indexCount);
  Stamp Imprint(const Shape& shape, const DrawList::State& state);
  void Erase(const Stamp& stamp, Output output, uint8_t stencil);
  void SetState(const DrawList::State& state);
  std::vector<DrawList::Batch>& Batches() { return _list.passes[_pass].batches; }

  DrawList& _list;
  size_t _pass;
  Vec2 _pixels;
  Rect _view;
  DrawList::State _state;
  bool _batchOpen = false;
  float _batchArea = 0;  ///< In views.
  std::vector<Stamp> _masks;
  Stamp _spriteMasks;
  std::vector<std::optional<std::array<int, 4>>> _outerClips;
};

}  // namespace Engine
