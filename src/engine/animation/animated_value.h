#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace Engine {

/// A number that an animator moves, as a distance from where it rests. Setting it does nothing once its object is gone.
struct AnimatedValue {
  std::function<float(const Node& key)> readKey;
  std::function<void(float distance)> set;

  /// x, y and rotate add to the transform, and scale, scaleX, scaleY and squash multiply it. They work on whatever
  /// pose it has, so other code may go on moving it. Nothing for any other channel.
  static std::optional<AnimatedValue> OfTransform(Transform& transform, std::string_view channel);
};

/// A described field or property of an object, written through the method `set_NAME` if there is one.
class AnimatedMember {
 public:
  /// Throws `ContentError`, saying `where`, if there is none to write to.
  AnimatedMember(Object& target, std::string name, const Node& where);

  /// One value for each number in the member, or in the dotted `part` of it. None for what can only change in steps.
  std::vector<AnimatedValue> Numbers(std::string_view part, const Node& where) const;
  /// These give a call that sets the member to a key, or back to its present value.
  std::function<void()> Setter(const Node& key, ContentReader& reader) const;
  std::function<void()> Restorer() const;

 private:
  std::shared_ptr<void> Read() const;
  void Write(const std::shared_ptr<void>& value) const;

  Ref<Object> _target;
  std::string _name;
  const Type* _type = nullptr;  ///< Of the member.
  const Field* _field;
  const Method* _setter = nullptr;
};

}  // namespace Engine
