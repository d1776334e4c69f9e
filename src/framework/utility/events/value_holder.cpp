/*
 * Creates, reads and replaces the constants that stand in for a method's arguments. For decides
 * which types can be held and sets the starting value, and SetValue then accepts only values that
 * fit it. The lookup type and the value are read separately, through GetSerializedType and
 * GetValue, and both take the provider into account.
 */
#include "framework/utility/events/value_holder.h"

#include "framework/utility/types/enum_helpers.h"
#include "framework/utility/types/type_extensions.h"

namespace Framework {

using Engine::Type;
using Engine::TypeOf;
using Engine::Value;

namespace {

template <class... Kinds>
bool IsOneOf(const Type& type) {
  return ((&type == &TypeOf<Kinds>()) || ...);
}

}  // namespace

REGISTER_TYPE(DynamicEventParameter, "DynamicEventParameter");
REGISTER_TYPE(TypeValueHolder, "TypeValueHolder");
REGISTER_TYPE(ValueHolder, "ValueHolder");

void TypeValueHolder::Describe(Engine::TypeBuilder<TypeValueHolder>& type) {
  type.Field("typeID", &TypeValueHolder::typeID)
      .Parse([](TypeValueHolder& holder, const Engine::Node& node, Engine::ContentReader&) {
        const Type* named = Type::Find(node.Text());
        if (!named && !node.IsNull()) node.Fail("expected the name of a type");
        holder = From(named).value_or(TypeValueHolder());
      });
}

std::optional<TypeValueHolder> TypeValueHolder::From(const Type* type) {
  if (!type) return std::nullopt;
  return TypeValueHolder{TypeExtensions::GetTypeID(*type)};
}

const Type* TypeValueHolder::ToType() const { return TypeExtensions::GetTypeFromID(typeID); }

void ValueHolder::Describe(Engine::TypeBuilder<ValueHolder>& type) {
  type.Field("value", &ValueHolder::value).Field("valueProvider", &ValueHolder::valueProvider);
}

std::optional<ValueHolder> ValueHolder::For(const Type& type) {
  // A typed null, so that the holder knows its declared class while it has no object.
  if (type.GetKind() == Type::Kind::Object) return ValueHolder{Value::OfObject(type, nullptr)};
  if (type.GetKind() != Type::Kind::Enum && !IsOneOf<bool, uint8_t, float, int, std::string, Engine::Vec2, Engine::Vec3,
                                                     Engine::Vec4, Engine::Color, TypeValueHolder>(type)) {
    return std::nullopt;
  }
  std::shared_ptr<void> box = type.New();
  // A new box need not hold a listed member, so the lowest is set: with members 3 and 5, the
  // holder starts at 3.
  if (!type.Enumerators().empty()) type.SetInteger(box.get(), SortedEnumerators(type).front().value);
  return ValueHolder{Value::OfBox(type, std::move(box))};
}

const Type* ValueHolder::GetSerializedType() const {
  if (!value.HoldsObject()) return value.GetType();
  if (valueProvider) return &valueProvider->GetObjectType();
  // A null object counts as Engine::Object, not as the class recorded in `value`.
  return value.GetObject() ? &value.GetObject()->GetType() : &TypeOf<Engine::Object>();
}

Value ValueHolder::GetValue() const {
  const Type* declared = GetSerializedType();
  // For an object holder, `declared` is the provider's own type and the test passes. Any other
  // holder keeps its constant unless the provider's type fits it.
  if (valueProvider && declared && valueProvider->GetObjectType().IsA(*declared)) return valueProvider->GetObject();
  return value;
}

void ValueHolder::SetValue(Value newValue) {
  if (value.HoldsObject() && newValue.IsEmpty()) newValue = Value::OfObject(*value.GetType(), nullptr);
  // An object holder takes an object of any class; other holders need the exact type, so an int
  // holder refuses a float.
  if (value.HoldsObject() ? !newValue.HoldsObject() : newValue.GetType() != value.GetType()) {
    throw std::invalid_argument(fmt::format("{} is not of the holder's type", newValue.ToText()));
  }
  value = std::move(newValue);
}

}  // namespace Framework
