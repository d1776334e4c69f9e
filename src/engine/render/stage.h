#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"

namespace Engine {

/// Everything that is enabled and has a part in drawing: `Service<Stage>()`. It makes draw lists and needs no GPU.
class Stage : public Tracked {
 public:
  Stage();

  /// Every enabled camera, those with a texture first, and then the overlay. Valid until the next list is made.
  const DrawList& BuildFrame();
  /// One camera, enabled or not.
  const DrawList& BuildView(const Camera& camera);

  /// In the order they were enabled.
  std::span<Camera* const> Cameras() const { return _cameras; }
  bool IsSeen(const Renderer& renderer) const;

  // Components enter and leave by themselves.
  std::uint64_t NextAge() { return _ages++; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(SortingGroup& group) { _groups.emplace(&group.GetTransform(), &group); }
  void Remove(SortingGroup& group);
  void Add(SpriteMask& mask) { _masks.push_back(&mask); }
  void Remove(SpriteMask& mask) { std::erase(_masks, &mask); }
  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }

 private:
  class View;
  class Sorter;

  void Paint(const View& view, DrawList::Pass pass, Vec2 pixels);
  void Paint(const Camera& camera);
  std::vector<const SpriteMask*> MasksOver(const Renderer& renderer, const View& view) const;
  /// The nearest enabled group on `transform` or above it.
  SortingGroup* GroupAt(const Transform* transform) const;
  void NotifyVisibility();

  std::vector<Renderer*> _renderers;  ///< Oldest first.
  std::unordered_map<const Transform*, SortingGroup*> _groups;
  std::vector<SpriteMask*> _masks;
  std::vector<Camera*> _cameras;
  std::uint64_t _ages = 0;
  DrawList _list;
};

}  // namespace Engine
