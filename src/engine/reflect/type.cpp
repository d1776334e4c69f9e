/*
 * Reads, writes, prints and calls values known only by address and Type. Numbers go through
 * AsNumber, which picks the C++ type from kind, size and sign; other kinds go through the type's
 * Operations. Lookups such as IsA and FindMethod search flat lists that already hold inherited
 * entries, so they rely on a completed description and compare types by address. ToText recurses
 * through elements and fields down to numbers, strings and names.
 */
#include "engine/reflect/type.h"

#include <fmt/format.h>

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

using Kind = Type::Kind;

/// Calls `use` with `value` as a pointer to the C++ number that it is.
template <class F>
auto AsNumber(const Type& type, const void* value, F use) {
  void* address = const_cast<void*>(value);
  const auto as = [&]<class T>(T) { return use(static_cast<T*>(address)); };
  if (type.GetKind() == Kind::Bool) return as(bool{});
  if (type.GetKind() == Kind::Float) return type.Size() == sizeof(float) ? as(float{}) : as(double{});
  // An enumeration is never signed to std::is_signed, so the sign has to come from its underlying
  // integer.
  const bool isSigned = type.GetKind() == Kind::Enum ? type.Element()->IsSigned() : type.IsSigned();
  switch (type.Size()) {
    case 1: return isSigned ? as(std::int8_t{}) : as(std::uint8_t{});
    case 2: return isSigned ? as(std::int16_t{}) : as(std::uint16_t{});
    case 4: return isSigned ? as(std::int32_t{}) : as(std::uint32_t{});
    default: return isSigned ? as(std::int64_t{}) : as(std::uint64_t{});
  }
}

// Converting a NaN or an out-of-range double to an integer is undefined, so NaN gives 0 and the
// rest is held just inside the 64-bit limits. The fraction is dropped toward zero: -2.9 gives -2.
std::int64_t Truncate(double number) { return std::isnan(number) ? 0 : std::int64_t(Clamp(number, -9.2e18, 9.2e18)); }

// A whole number widens to an integer type that holds all its values: uint8 to int32 does, int32
// to uint64 doesn't, for its sign. Any whole number widens to a Float, even where digits are lost.
// Equal types are left to IsA.
bool Widens(const Type& from, const Type& to) {
  const bool isWhole = from.GetKind() == Kind::Integer || from.GetKind() == Kind::Char;
  if (to.GetKind() == Kind::Float) return isWhole || (from.GetKind() == Kind::Float && to.Size() > from.Size());
  if (to.GetKind() != Kind::Integer || !isWhole) return false;
  if (to.Size() == from.Size()) return to.IsSigned() == from.IsSigned();
  return to.Size() > from.Size() && (to.IsSigned() || !from.IsSigned());
}

// For an int32 argument, a parameter of int64 beats one of double, because double accepts int64
// and not the reverse. Both methods must have as many parameters as there are arguments.
bool IsAtLeastAsSpecific(const Method& a, const Method& b, std::span<const Type* const> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (a.parameters[i] != arguments[i] && !b.parameters[i]->Accepts(*a.parameters[i])) return false;
  }
  return true;
}

std::string FieldsText(const Type& type, const void* value) {
  std::vector<std::string> parts;
  for (const Field& field : type.Fields()) {
    const std::string text = ToText(*field.type, field.In(value));
    parts.push_back(type.IsPositional() ? text : fmt::format("{}: {}", field.name, text));
  }
  return fmt::format(fmt::runtime(type.IsPositional() ? "[{}]" : "{{{}}}"), fmt::join(parts, ", "));
}

}  // namespace

// The thunk indexes the arguments without knowing how many there are, so the count is checked
// here. An inherited method expects the address of its base part, which selfOffset reaches.
Value Method::Call(void* instance, std::span<const Value> arguments) const {
  if (arguments.size() != parameters.size()) {
    throw std::invalid_argument(fmt::format("{} takes {} arguments", name, parameters.size()));
  }
  return thunk(isStatic ? nullptr : static_cast<std::byte*>(instance) + selfOffset, callee, arguments.data());
}

// A container's name is kept whole, since cutting "List<Game.Item>" at its dot would leave
// "Item>". An enumeration has an element too, but its name is a registered one.
std::string_view Type::ShortName() const {
  return _element && _kind != Kind::Enum ? _name : std::string_view(_name).substr(_name.find_last_of(".+") + 1);
}

bool Type::IsA(const Type& other) const {
  return this == &other || std::ranges::find(_bases, &other, &BaseLink::type) != _bases.end();
}

const Field* Type::FindField(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &Field::name);
  return found != _fields.end() ? &*found : nullptr;
}

const Property* Type::FindProperty(std::string_view name) const {
  const auto found = std::ranges::find(_properties, name, &Property::name);
  return found != _properties.end() ? &*found : nullptr;
}

bool Type::Accepts(const Type& argument) const {
  return _kind == Kind::Any || argument.IsA(*this) || Widens(argument, *this);
}

const Method* Type::FindMethod(std::string_view name, std::span<const Type* const> arguments) const {
  if (std::ranges::find(arguments, nullptr) != arguments.end()) {
    throw std::invalid_argument(fmt::format("an argument for {}.{} has no type", _name, name));
  }
  std::vector<const Method*> candidates;
  for (const Method& method : _methods) {
    const auto accepts = [](const Type* parameter, const Type* argument) { return parameter->Accepts(*argument); };
    if (method.name == name && std::ranges::equal(method.parameters, arguments, accepts)) candidates.push_back(&method);
  }
  if (candidates.empty()) return nullptr;
  // The winner must hold its own against all candidates. With two int32 arguments, overloads
  // taking (int64, int32) and (int32, int64) each lose on one, so neither is returned and the call
  // is ambiguous.
  for (const Method* best : candidates) {
    const auto loses = [&](const Method* other) { return IsAtLeastAsSpecific(*best, *other, arguments); };
    if (std::ranges::all_of(candidates, loses)) return best;
  }
  throw std::invalid_argument(fmt::format("ambiguous match for {}.{}", _name, name));
}

std::shared_ptr<void> Type::New() const {
  if (!_ops.allocate) throw std::invalid_argument(fmt::format("can't make a value of type '{}'", _name));
  return {_ops.allocate(), _ops.free};
}

std::unique_ptr<Object> Type::NewObject() const {
  if (!_ops.create) throw std::invalid_argument(fmt::format("type '{}' is abstract or not registered", _name));
  std::unique_ptr<Object> object(_ops.create());
  // Set after construction, so the object's constructor can't rely on it yet.
  object->_type = this;
  return object;
}

std::int64_t Type::GetInteger(const void* value) const {
  if (_kind == Kind::Float) return Truncate(GetNumber(value));
  return AsNumber(*this, value, [](auto* number) { return static_cast<std::int64_t>(*number); });
}

double Type::GetNumber(const void* value) const {
  return AsNumber(*this, value, [](auto* number) { return static_cast<double>(*number); });
}

// Integers too big for the type wrap: 300 stored in a uint8 becomes 44. For a Bool, anything but 0
// is true.
void Type::SetInteger(void* value, std::int64_t integer) const {
  AsNumber(*this, value, [&]<class T>(T* number) { *number = static_cast<T>(integer); });
}

// Other kinds drop the fraction first, so 0.5 makes a Bool false.
void Type::SetNumber(void* value, double number) const {
  if (_kind != Kind::Float) return SetInteger(value, Truncate(number));
  AsNumber(*this, value, [&]<class T>(T* to) { *to = static_cast<T>(number); });
}

Type::Instance Type::Emplace(void* pointer, const Type& type) const {
  if (!type.IsA(*_element)) throw std::invalid_argument(fmt::format("'{}' is not a '{}'", type._name, _element->_name));
  const std::shared_ptr<void> owner = type.New();
  const auto base = std::ranges::find(type._bases, _element, &BaseLink::type);
  // The pointer has to address the _element part of the new record, while owner keeps and later
  // frees the whole. If the type is _element itself, no link is found and the offset is 0. The
  // caller gets the address of the whole record.
  _ops.adopt(pointer, owner, static_cast<std::byte*>(owner.get()) + (base != type._bases.end() ? base->offset : 0));
  return {&type, owner.get()};
}

std::string EnumName(const Type& type, std::int64_t value) {
  const auto found = std::ranges::find(type.Enumerators(), value, &Enumerator::value);
  return found != type.Enumerators().end() ? found->name : std::to_string(value);
}

std::string ToText(const Type& type, const void* value) {
  std::vector<std::string> parts;
  switch (type.GetKind()) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Char:
    case Kind::Float: return AsNumber(type, value, [](auto* number) { return fmt::to_string(*number); });
    case Kind::Enum: return EnumName(type, type.GetInteger(value));
    case Kind::String: return *static_cast<const std::string*>(value);
    case Kind::Any: return static_cast<const Value*>(value)->ToText();
    case Kind::Object:
    case Kind::Record: return FieldsText(type, value);
    case Kind::Optional: return type.Count(value) ? ToText(*type.Element(), type.At(value, 0)) : "null";
    case Kind::Reference: {
      const Object* target = type.Ops().target(value);
      return target ? target->Name() : "null";
    }
    case Kind::Pointer: {
      const Type::Instance pointee = type.Pointee(value);
      return pointee.type ? ToText(*pointee.type, pointee.address) : "null";
    }
    case Kind::List:
      for (std::size_t i = 0; i < type.Count(value); ++i) parts.push_back(ToText(*type.Element(), type.At(value, i)));
      return fmt::format("[{}]", fmt::join(parts, ", "));
    case Kind::Map:
      for (const std::string& key : type.Ops().keys(value)) {
        // entry would add a missing key, but these keys come from the map itself, so casting const
        // away changes nothing.
        parts.push_back(key + ": " + ToText(*type.Element(), type.Ops().entry(const_cast<void*>(value), key)));
      }
      return fmt::format("{{{}}}", fmt::join(parts, ", "));
  }
  return {};
}

}  // namespace Engine
