/*
 * Lays a line through points as a chain of straight pieces, looked up by distance instead of by
 * curve parameter. The constructor fills `_corners` and `_distances` side by side, entry for
 * entry. `PieceAt` searches the distances, and `At` and `Heading` read the corners on either side
 * of the piece found.
 */
#include "engine/tween/route.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

glm::vec3 CatmullRom(glm::vec3 before, glm::vec3 from, glm::vec3 to, glm::vec3 after, float t) {
  const glm::vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const glm::vec3 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Route::Route(std::span<const glm::vec3> points, int pieces, bool closed) : _pieces(std::max(pieces, 1)) {
  const int count = int(points.size());
  // A closed route wraps round, so -1 is the last point; an open one repeats its end points.
  const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  // A lone point still gets a span, since the lookups need two corners.
  const int spans = closed ? count : std::max(count - 1, 1);
  for (int i = 0; i < spans; ++i) {
    for (size_t piece = 0; piece < _pieces; ++piece) {
      _corners.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), float(piece) / _pieces));
    }
  }
  _corners.push_back(point(spans));

  _distances.push_back(0);
  for (size_t i = 1; i < _corners.size(); ++i) {
    _distances.push_back(_distances.back() + glm::distance(_corners[i - 1], _corners[i]));
  }
}

size_t Route::PieceAt(float distance) const {
  // Leaving out both ends of the search keeps the result a valid piece: with distances 0, 2, 5,
  // both 2 and 9 give piece 1.
  return std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin() - 1;
}

glm::vec3 Route::At(float distance) const {
  if (distance <= 0) return _corners.front();
  if (distance >= Length()) return _corners.back();
  const size_t i = PieceAt(distance);
  const float share = (distance - _distances[i]) / (_distances[i + 1] - _distances[i]);
  return _corners[i] + (_corners[i + 1] - _corners[i]) * share;
}

glm::vec3 Route::Heading(float distance) const {
  const size_t i = PieceAt(distance);
  return _corners[i + 1] - _corners[i];
}

}  // namespace Engine
