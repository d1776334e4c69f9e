#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/type_builder.h"

namespace Engine {

/// The 32 layers that physics and cameras tell objects apart by, named by the "Layers" setting.
namespace Layers {

inline constexpr int Count = 32;

/// -1 if there is no such layer.
int Find(std::string_view name);
std::string Name(int layer);

}  // namespace Layers

/// In content: a layer's name, a list of names, or `all`.
struct LayerMask {
  static void Describe(TypeBuilder<LayerMask>& type);

  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask OfLayer(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }
  /// Unknown names add nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
