/*
 * Reads edges from content, either as a map of named fields or as a short list of numbers.
 */
#include "engine/ui/geometry.h"

namespace Engine {

void Edges::Describe(TypeBuilder<Edges>& type) {
  type.Field("left", &Edges::left)
      .Field("bottom", &Edges::bottom)
      .Field("right", &Edges::right)
      .Field("top", &Edges::top)
      .Parse([](Edges& edges, const Node& node, ContentReader& reader) {
        if (node.IsMap()) return reader.ReadFields(node, edges);
        const auto numbers = reader.Read<std::vector<float>>(node);
        const std::size_t count = numbers.size();
        if (count != 1 && count != 2 && count != 4) node.Fail("edges take one, two or four numbers");
        // The modulo repeats a short list: [10, 4] gives left 10, bottom 4, right 10, top 4, and a
        // single number goes to all four.
        edges = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
      });
}

}  // namespace Engine
