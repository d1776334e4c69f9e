/*
 * Implements the vector, angle, rotation and box helpers, and describes the maths types to the
 * reflection system so that content can be read into them. Angles are in degrees outside and
 * radians inside. The parsers take a scalar shorthand themselves and leave any other node to the
 * reader's field handling.
 */
#include "engine/core/math.h"

#include <charconv>

#include "engine/content/reader.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

// The threshold keeps a tiny length from blowing rounding noise up into a direction.
template <class V>
V Normalize(V v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}

template <class V>
V Approach(V from, V to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Ends exactly on `to` instead of overshooting: from 9 towards 10 with a step of 3 gives 10. The
  // zero test matters when `maxStep` is negative, where the division would otherwise be by zero.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

/// Rounding noise just below zero must read as 0, not as 360.
float PositiveDegrees(double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  // -90 becomes 270, while -0.00005 becomes 0.
  return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

void ParseColor(Color& color, const Node& node, ContentReader& reader) {
  if (!node.IsScalar()) return reader.ReadFields(node, color);
  const std::string& text = node.Text();
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length test limits the number to eight digits, which fit 32 bits. Parsing stops at the
  // first character that is not a hex digit, so ending short of `end` means a bad one.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    node.Fail(fmt::format("expected a colour such as \"#ff8a7a\", found '{}'", text));
  }
  // Six digits carry no alpha, so an opaque one is appended: ff8a7a becomes ff8a7aff, and red is
  // always in the top byte.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  color = {channel(24), channel(16), channel(8), channel(0)};
}

/// One number stands for all components.
template <class V>
void ParseVector(V& vector, const Node& node, ContentReader& reader) {
  if (node.IsScalar())
    vector = V(static_cast<float>(node.Number()));
  else
    reader.ReadFields(node, vector);
}

}  // namespace

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN needs its own test because it fails both comparisons in Clamp and would reach the cast.
  // 3e9 gives 2147483647, and -2.7 gives -2.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The tiny constant
  // takes over around zero, and lets 0 equal 0 under the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

// Floor, unlike truncation, brings negatives up: -30 with length 360 gives 330. The clamp catches
// results that rounding pushes just outside.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
// Folds a doubled period: with length 3, a value of 4 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
  // becomes -20. An exact half turn stays at 180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) { return Approach(from, to, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Approach(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Approach(from, to, maxStep); }
Vec2 Normalized(Vec2 v) { return Normalize(v); }
Vec3 Normalized(Vec3 v) { return Normalize(v); }

Vec2 Rotated(Vec2 v, float degrees) {
  const float cosine = std::cos(degrees * DegreesToRadians), sine = std::sin(degrees * DegreesToRadians);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SignedAngle(Vec2 from, Vec2 to) {
  // The cross and dot products scale alike with length, so the inputs need not be normalized.
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * RadiansToDegrees;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * DegreesToRadians;
  const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  // A turn about z alone skips two quaternion products.
  if (degrees.x == 0 && degrees.y == 0) return roll;
  // The rightmost factor acts first. ToEuler relies on this order, so the two must change
  // together.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
  // Indices are column first, so m[2] is where the rotation takes the z axis; its y component is
  // minus the sine of the pitch.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  const double sinePitch = Clamp(-m[2][1], -1, 1);
  const float pitch = PositiveDegrees(std::asin(sinePitch));
  // Looking straight up or down, yaw and roll turn about the same axis: all of the turn goes to yaw.
  if (std::abs(sinePitch) > 0.9999999) return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])), PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  // With no direction to look in, the result is the identity; this constructor takes w first.
  if (z == Vec3(0)) return {1, 0, 0, 0};
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so it cannot fix the roll; the direct turn from +z to
  // `forward` is used.
  if (x == Vec3(0)) return {Vec3(0, 0, 1), z};
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Treats the point as a box of no size, so points on the faces count as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3(0)}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

REGISTER_TYPE(Vec2, "Engine.Vector2");
REGISTER_TYPE(Vec3, "Engine.Vector3");
REGISTER_TYPE(Vec4, "Engine.Vector4");
REGISTER_TYPE(Vec2Int, "Engine.Vector2Int");
REGISTER_TYPE(Quat, "Engine.Quaternion");
REGISTER_TYPE(Color, "Engine.Color");
REGISTER_TYPE(Rect, "Engine.Rect");
REGISTER_TYPE(Bounds, "Engine.Bounds");

void Description<Vec2>::Describe(TypeBuilder<Vec2>& type) {
  type.Positional().Parse(&ParseVector<Vec2>).Field("x", &Vec2::x).Field("y", &Vec2::y);
}
void Description<Vec3>::Describe(TypeBuilder<Vec3>& type) {
  type.Positional().Parse(&ParseVector<Vec3>).Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}
void Description<Vec4>::Describe(TypeBuilder<Vec4>& type) {
  type.Positional().Parse(&ParseVector<Vec4>);
  type.Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
}
// Has no ParseVector, so the shorthand of one number for all components is not set up here.
void Description<Vec2Int>::Describe(TypeBuilder<Vec2Int>& type) {
  type.Positional().Field("x", &Vec2Int::x).Field("y", &Vec2Int::y);
}
// Lists w last, unlike the constructor call in LookRotation.
void Description<Quat>::Describe(TypeBuilder<Quat>& type) {
  type.Positional().Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}
void Description<Color>::Describe(TypeBuilder<Color>& type) {
  type.Positional().Parse(&ParseColor);
  type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}
void Description<Rect>::Describe(TypeBuilder<Rect>& type) {
  type.Positional()
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
}
void Description<Bounds>::Describe(TypeBuilder<Bounds>& type) {
  type.Positional().Field("center", &Bounds::center).Field("size", &Bounds::size);
}

}  // namespace Engine
