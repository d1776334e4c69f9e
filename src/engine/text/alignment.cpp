/*
 * Reads an alignment from content, as a pair of numbers or as one of nine names.
 */
#include "engine/text/alignment.h"

namespace Engine {

void Alignment::Describe(TypeBuilder<Alignment>& type) {
  type.Field("point", &Alignment::point).Parse([](Alignment& alignment, const Node& node, ContentReader& reader) {
    if (!node.IsScalar()) return reader.Read(node, alignment.point);
    constexpr std::string_view Names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                          "right",       "top-left", "top",          "top-right"};
    const auto index = std::ranges::find(Names, node.Text()) - Names;
    if (index == std::ssize(Names)) node.Fail(fmt::format("unknown alignment or anchor {}", node.Text()));
    // The names run in rows of three from the bottom: `top` has index 7, so column 1 and row 2,
    // halved to (0.5, 1).
    alignment.point = Vec2(index % 3, index / 3) / 2.0f;
  });
}

}  // namespace Engine
