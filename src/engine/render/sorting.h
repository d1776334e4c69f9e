#pragma once

#include "engine/engine.h"

namespace Engine {

/// One of the layers that the "SortingLayers" setting lists from back to front. In content: its name.
struct SortingLayer {
  static void Describe(TypeBuilder<SortingLayer>& type);

  static std::optional<SortingLayer> Find(std::string_view name);
  /// Throws `std::invalid_argument` if there is no such layer.
  static SortingLayer Named(std::string_view name);

  std::string Name() const;
  auto operator<=>(const SortingLayer&) const = default;

  /// Places in front of "Default".
  int value = 0;
};

/// What has a place in the drawing order: by layer, then order, then the further from the camera first, and last the
/// older first. Inside a sorting group the place counts only among the group's members.
class Sortable : public Behaviour {
 public:
  static void Describe(TypeBuilder<Sortable>& type);

  SortingLayer GetSortingLayer() const { return _layer; }
  void SetSortingLayer(SortingLayer layer) { _layer = layer; }
  void SetSortingLayer(std::string_view name) { _layer = SortingLayer::Named(name); }

  int SortingOrder() const { return _order; }
  /// Kept within 16 bits.
  void SetSortingOrder(int order) { _order = static_cast<std::int16_t>(Clamp(order, INT16_MIN, INT16_MAX)); }

 private:
  SortingLayer _layer;
  std::int16_t _order = 0;
};

/// Draws the renderers and groups on its object and below it as one. A top-level group takes its place among
/// everything that is in no group, not among the members of the group above it, so that it can rise above the rest of
/// the scene (a pointer at the screen's edge, say) while it stays a child of what it follows.
class SortingGroup : public Sortable {
 public:
  static void Describe(TypeBuilder<SortingGroup>& type);

  bool IsTopLevel() const { return _topLevel; }
  void SetTopLevel(bool topLevel) { _topLevel = topLevel; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _topLevel = false;
};

}  // namespace Engine
