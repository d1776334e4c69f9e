/*
 * Turns layer names into numbers and bit masks. A name's position in the "Layers" asset is its
 * layer number and its bit in a mask. Content goes through `ParseMask`, which rejects unknown
 * names, while `LayerMask::Of` ignores them.
 */
#include "engine/scene/layers.h"

#include "engine/content/asset.h"
#include "engine/content/reader.h"

namespace Engine {
namespace {

struct LayerNames : Asset {
  static void Describe(TypeBuilder<LayerNames>& type) { type.Base<Asset>().Field("names", &LayerNames::names); }

  void Check(Findings& findings) const override {
    if (names.size() > Layers::Count) findings.Report("there can only be 32 layers");
  }

  std::vector<std::string> names;
};
REGISTER_TYPE(LayerNames, "Engine.LayerNames");

const std::vector<std::string>& Names() {
  static Ref<LayerNames> layers;
  if (!layers) layers = Assets::Load<LayerNames>("Layers");
  return layers->names;
}

void ParseMask(LayerMask& mask, const Node& node, ContentReader&) {
  mask = {};
  for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
    const LayerMask named = name.Text() == "all" ? LayerMask::All() : LayerMask::Of({name.Text()});
    // No bits also means a name listed past the 32nd, which has no bit.
    if (named.bits == 0) name.Fail(fmt::format("unknown layer '{}'", name.Text()));
    mask = mask | named;
  }
}

}  // namespace

int Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  return found != Names().end() ? static_cast<int>(found - Names().begin()) : -1;
}

std::string Layers::Name(int layer) { return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : ""; }

REGISTER_TYPE(LayerMask, "Engine.LayerMask");

void LayerMask::Describe(TypeBuilder<LayerMask>& type) { type.Field("bits", &LayerMask::bits).Parse(&ParseMask); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // `Find` gives -1 for an unknown name and `OfLayer` turns that into no bits; the third name is
  // layer 2 and adds 4.
  for (const std::string_view name : names) mask = mask | OfLayer(Layers::Find(name));
  return mask;
}

}  // namespace Engine
