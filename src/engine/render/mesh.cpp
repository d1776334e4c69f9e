/*
 * Builds textured triangles on the plane z = 0. Sliced and tiled pictures are cut along each axis
 * on its own, and every column is then crossed with every row to make a quad, so that corners,
 * edges and middle need no separate cases.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/picture.h"

namespace Engine {
namespace {

/// Past this a tile is stretched instead, so that a mistaken size cannot exhaust memory.
constexpr float MostTiles = 512;

/// Along one axis: where a piece is drawn, and which fraction of the picture it shows.
struct Piece {
  float start, length, from, fraction;
};

std::vector<Piece> Cut(float start, float length, float natural, float lowBorder, float highBorder, bool tiled) {
  const float borders = lowBorder + highBorder;
  // Borders of 6 and 6 on a length of 6 are halved to 3 each, which leaves no middle. They still
  // show their whole part of the picture.
  const float squeeze = borders > length ? length / borders : 1;
  const float low = lowBorder * squeeze, high = highBorder * squeeze;
  const float middle = length - low - high, middleFraction = 1 - borders / natural;

  std::vector<Piece> pieces;
  // Written this way round, the test also turns away a length that is not a number.
  if (!(length > 0)) return pieces;
  if (low > 0) pieces.push_back({start, low, 0, lowBorder / natural});
  const float tile = tiled && natural > borders ? std::max(natural - borders, middle / MostTiles) : middle;
  // Tiles of 4 over a middle of 10 give pieces of 4, 4 and 2, the last showing half the middle.
  // The factor stops rounding from adding a sliver at the end, and an empty middle gives no
  // pieces.
  for (int i = 0; i * tile < middle * 0.99999f; ++i) {
    const float part = std::min(tile, middle - i * tile);
    pieces.push_back({start + low + i * tile, part, lowBorder / natural, middleFraction * part / tile});
  }
  if (high > 0) pieces.push_back({start + length - high, high, 1 - highBorder / natural, highBorder / natural});
  return pieces;
}

void AddPieces(Mesh& mesh, const Picture& picture, const Rect& area, Color color, float scale, bool tiled) {
  const Rect &box = picture.Box(), &uv = picture.Uv();
  // The order is left, bottom, right, top. The box is scaled alike, so the fractions of the
  // picture don't depend on the scale.
  const Vec4 slice = picture.Slice() * scale;
  const auto columns = Cut(area.x, area.width, box.width * scale, slice[0], slice[2], tiled);
  const auto rows = Cut(area.y, area.height, box.height * scale, slice[1], slice[3], tiled);
  // Neighbours take their shared edge from the same number, or rounding would open hairline seams.
  const auto end = [](const std::vector<Piece>& pieces, size_t i) {
    return i + 1 < pieces.size() ? pieces[i + 1].start : pieces[i].start + pieces[i].length;
  };
  for (size_t j = 0; j < rows.size(); ++j) {
    const float bottom = rows[j].start, top = end(rows, j);
    const float v0 = uv.y + rows[j].from * uv.height, v1 = v0 + rows[j].fraction * uv.height;
    for (size_t i = 0; i < columns.size(); ++i) {
      const float left = columns[i].start, right = end(columns, i);
      const float u0 = uv.x + columns[i].from * uv.width, u1 = u0 + columns[i].fraction * uv.width;
      mesh.AddQuad({{left, bottom, 0}, {u0, v0}, color}, {{right, bottom, 0}, {u1, v0}, color},
                   {{right, top, 0}, {u1, v1}, color}, {{left, top, 0}, {u0, v1}, color});
    }
  }
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Indices count from the vertices already there, so quads can be added to a mesh in use: the
  // second quad's triangles are 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& area, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y) {
    return Vertex{
        {area.x + x * area.width, area.y + y * area.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, color};
  };
  AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Mesh::AddSliced(const Picture& picture, const Rect& area, Color color, float scale) {
  AddPieces(*this, picture, area, color, scale, false);
}

void Mesh::AddTiled(const Picture& picture, const Rect& area, Color color, float scale) {
  AddPieces(*this, picture, area, color, scale, true);
}

}  // namespace Engine
