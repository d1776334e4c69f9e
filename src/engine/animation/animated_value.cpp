/*
 * Turns transform channels and described members into numbers that an animation moves by a
 * distance from their rest. Each number pairs a reader, which turns a key into a distance, with a
 * writer that applies one. Transform channels write only the difference from their last distance,
 * so other changes to the transform survive. Members are read whole, changed in one number and
 * written back, through a setter where there is one.
 */
#include "engine/animation/animated_value.h"

#include "engine/animation/motion_reader.h"

namespace Engine {
namespace {

/// Keeps a factor from reaching zero, where it could not be divided out again.
float Invertible(float factor) { return std::abs(factor) < 1e-4f ? 1e-4f : factor; }

float& NumberAt(void* value, std::ptrdiff_t offset) {
  return *reinterpret_cast<float*>(static_cast<std::byte*>(value) + offset);
}

}  // namespace

std::optional<AnimatedValue> AnimatedValue::OfTransform(Transform& transform, std::string_view channel) {
  // Each write takes the previous one out and puts its own in.
  const auto value = [&](float rest, auto change) {
    return AnimatedValue{[rest](const Node& key) { return Notation::ReadFloat(key) - rest; },
                         [target = Ref(&transform), change, last = 0.0f](float distance) mutable {
                           // `last` starts at 0, so a later distance of 0 takes out what this
                           // channel put in.
                           if (target && distance != last) change(*target, std::exchange(last, distance), distance);
                         }};
  };

  if (channel == "x" || channel == "y") {
    return value(0, [axis = channel == "x" ? Vec3(1, 0, 0) : Vec3(0, 1, 0)](Transform& target, float from, float to) {
      target.SetLocalPosition(target.LocalPosition() + axis * (to - from));
    });
  }
  if (channel == "rotate") {
    return value(0, [](Transform& target, float from, float to) { target.Rotate({0, 0, to - from}); });
  }

  // Exponents per axis: under squash a ratio of 1.25 scales x by 0.8 and y by 1.25, so the area
  // stays. An exponent of 0 leaves its axis alone.
  static const std::map<std::string_view, Vec2> powers{
      {"scale", {1, 1}}, {"scaleX", {1, 0}}, {"scaleY", {0, 1}}, {"squash", {-1, 1}}};
  const auto found = powers.find(channel);
  if (found == powers.end()) return std::nullopt;
  return value(1, [power = found->second](Transform& target, float from, float to) {
    const float ratio = Invertible(1 + to) / Invertible(1 + from);
    target.SetLocalScale(Vec2(target.LocalScale()) * Vec2(std::pow(ratio, power.x), std::pow(ratio, power.y)));
  });
}

AnimatedMember::AnimatedMember(Object& target, std::string name, const Node& where)
    : _target(target), _name(std::move(name)), _field(target.GetType().FindField(_name)) {
  const Type& owner = target.GetType();
  const auto setter = std::ranges::find(owner.Methods(), "set_" + _name, &Method::name);
  if (setter != owner.Methods().end()) _setter = &*setter;
  // A field decides the type even if there is a setter. A property counts only with a setter,
  // because `Write` would have no other way in.
  if (_field) {
    _type = _field->type;
  } else if (const Property* property = owner.FindProperty(_name); property && _setter) {
    _type = property->getter.result;
  }
  if (!_type || _type->GetKind() == Type::Kind::Object) {
    where.Fail(fmt::format("{} has no field '{}' to animate", owner.Name(), _name));
  }
}

// Gives a fresh copy, which callers may change without touching the target. The target must still
// exist; only `Write` checks that itself.
std::shared_ptr<void> AnimatedMember::Read() const {
  std::shared_ptr<void> copy = _type->New();
  if (_field) {
    _type->Ops().assign(copy.get(), _field->In(AddressOf(*_target)));
  } else {
    _type->Ops().assign(copy.get(), ReadMember(*_target, _name).Address());
  }
  return copy;
}

void AnimatedMember::Write(const std::shared_ptr<void>& value) const {
  if (!_target) return;
  if (!_setter) return _type->Ops().assign(_field->In(AddressOf(*_target)), value.get());
  const Value argument[] = {_type->GetKind() == Type::Kind::Reference
                                ? Value::OfObject(*_type->Element(), _type->Ops().target(value.get()))
                                : Value::OfBox(*_type, value)};
  _setter->Call(AddressOf(*_target), argument);
}

std::vector<AnimatedValue> AnimatedMember::Numbers(std::string_view part, const Node& where) const {
  const Type* type = _type;
  std::ptrdiff_t start = 0;
  // For "size.x" the first round takes "size" and drops 5 characters, the second takes "x"; the
  // minimum allows for the missing last dot. The offsets add up to the part's place in the whole
  // member.
  while (!part.empty()) {
    const std::string_view name = part.substr(0, part.find('.'));
    const Field* field = type->FindField(name);
    if (!field) where.Fail(fmt::format("'{}' has no part '{}'", _name, name));
    type = field->type;
    start += field->offset;
    part.remove_prefix(std::min(name.size() + 1, part.size()));
  }

  std::vector<AnimatedValue> numbers;
  const auto add = [&](std::ptrdiff_t within) {
    const std::ptrdiff_t offset = start + within;
    // Rest is the value at this moment, so this has to run before an animation changes the target.
    const float rest = NumberAt(Read().get(), offset);
    const auto readKey = [=](const Node& key) {
      const std::shared_ptr<void> written = type->New();
      ContentReader().Read(key, *type, written.get());
      return NumberAt(written.get(), within) - rest;
    };
    numbers.push_back({readKey, [member = *this, offset, rest](float distance) {
                         if (!member._target) return;
                         const std::shared_ptr<void> value = member.Read();
                         // The member is read anew each time, so changes to its other parts
                         // survive. An equal number skips the write and with it the setter.
                         if (std::exchange(NumberAt(value.get(), offset), rest + distance) != rest + distance) {
                           member.Write(value);
                         }
                       }});
  };
  if (type == &TypeOf<float>()) {
    add(0);
  } else if (type == &TypeOf<Color>()) {
    for (const Field& field : type->Fields()) add(field.offset);
  } else if (type != _type) {
    where.Fail("only a number or a colour can be animated as a part");
  }
  // A whole member of another type gives an empty list instead of a failure.
  return numbers;
}

std::function<void()> AnimatedMember::Setter(const Node& key, ContentReader& reader) const {
  const std::shared_ptr<void> value = _type->New();
  reader.Read(key, *_type, value.get());
  // The key is parsed only once. The closure carries a copy of this object, so it may outlive it.
  return [member = *this, value] { member.Write(value); };
}

std::function<void()> AnimatedMember::Restorer() const {
  // Takes the value now, so it must be made before the first change.
  return [member = *this, value = Read()] { member.Write(value); };
}

}  // namespace Engine
