/*
 * Gives things their place in the drawing order through a layer, an order and, for groups, a place
 * on the stage. Layer names are looked up in one asset that lists them, and a layer is stored as
 * its distance from "Default" there, so names are turned into numbers on the way in and back on
 * the way out.
 */
#include "engine/render/sorting.h"

#include "engine/render/stage.h"

namespace Engine {
namespace {

class SortingLayers : public Asset {
 public:
  static void Describe(TypeBuilder<SortingLayers>& type) {
    type.Base<Asset>().Field("names", &SortingLayers::_names, Required);
  }

  static const SortingLayers& Get() { return *Assets::Load<SortingLayers>("SortingLayers"); }

  // An unknown name gives the number of layers, one past the last index, which `Has` turns down.
  int IndexOf(std::string_view name) const { return std::ranges::find(_names, name) - _names.begin(); }
  bool Has(int index) const { return index >= 0 && index < std::ssize(_names); }
  const std::string& NameAt(int index) const { return _names[index]; }

 private:
  std::vector<std::string> _names;
};

constexpr std::string_view DefaultLayer = "Default";

}  // namespace

REGISTER_TYPE(SortingLayers, "SortingLayers");
REGISTER_TYPE(SortingLayer, "SortingLayer");
REGISTER_TYPE(SortingGroup, "SortingGroup");

void SortingLayer::Describe(TypeBuilder<SortingLayer>& type) {
  type.Field("value", &SortingLayer::value).Parse([](SortingLayer& layer, const Node& node, ContentReader&) {
    const auto found = Find(node.Text());
    if (!found) node.Fail(fmt::format("unknown sorting layer {}", node.Text()));
    layer = *found;
  });
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
  const SortingLayers& layers = SortingLayers::Get();
  const int index = layers.IndexOf(name);
  if (!layers.Has(index)) return std::nullopt;
  // With Back, Default and Front listed, Back becomes -1 and Front 1. A stored value is thus tied
  // to the list's order.
  return SortingLayer{index - layers.IndexOf(DefaultLayer)};
}

SortingLayer SortingLayer::Named(std::string_view name) {
  const auto layer = Find(name);
  if (!layer) throw std::invalid_argument(fmt::format("unknown sorting layer {}", name));
  return *layer;
}

std::string SortingLayer::Name() const {
  const SortingLayers& layers = SortingLayers::Get();
  const int index = layers.IndexOf(DefaultLayer) + value;
  // A value that reaches past either end of the list has no name.
  return layers.Has(index) ? layers.NameAt(index) : "";
}

void Sortable::Describe(TypeBuilder<Sortable>& type) {
  type.Base<Behaviour>()
      .Field("layer", &Sortable::_layer)
      .Field("order", &Sortable::_order)
      .Property("sortingOrder", &Sortable::SortingOrder, &Sortable::SetSortingOrder)
      .Property(
          "sortingLayerName", [](Sortable& self) { return self._layer.Name(); },
          [](Sortable& self, const std::string& name) { self.SetSortingLayer(name); });
}

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
  type.Base<Sortable>().Field("topLevel", &SortingGroup::_topLevel);
}

void SortingGroup::OnEnable() { Service<Stage>().Add(*this); }

// Once removed, its members are sorted with those of the next group up.
void SortingGroup::OnDisable() { Service<Stage>().Remove(*this); }

}  // namespace Engine
