/*
 * Builds type-erased values, converts them on request, and uses them to call methods and read
 * dotted member paths by name. A value pairs a type with either a shared box or an object handle;
 * the numeric and exact accessors check that type before touching the box and throw on a mismatch.
 * `ReadMember` moves a `Cursor` one name at a time, and its result doesn't depend on the cursor
 * staying alive.
 */
#include "engine/reflect/value.h"

#include <charconv>

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

using Kind = Type::Kind;

bool IsNumeric(const Type* type) {
  if (!type) return false;
  const Kind kind = type->GetKind();
  return type->IsNumber() || kind == Kind::Bool || kind == Kind::Char || kind == Kind::Enum;
}

/// A position inside an object, which keeps alive the temporary that a property may have returned.
struct Cursor {
  const Type* type = nullptr;
  void* address = nullptr;
  Value holder;

  // An object is entered under its runtime class, not the declared one, so members of a derived
  // class are found. An empty value or a null handle leaves no type, which ends the walk.
  void Enter(Value value) {
    holder = std::move(value);
    if (Object* object = holder.GetObject()) {
      type = &object->GetType();
      address = AddressOf(*object);
    } else {
      address = const_cast<void*>(holder.Address());
      type = address ? holder.GetType() : nullptr;
    }
  }

  /// Goes through references, optionals and pointers; leaves no type if one is empty.
  void Follow() {
    while (type) {
      if (type->GetKind() == Kind::Reference) {
        // The target is fetched before `Enter` replaces `holder`, which may own the memory that
        // `address` points into.
        Enter(Value::OfObject(*type->Element(), type->Ops().target(address)));
      } else if (type->GetKind() == Kind::Optional) {
        const bool present = type->Count(address) != 0;
        address = present ? type->At(address, 0) : nullptr;
        type = present ? type->Element() : nullptr;
      } else if (type->GetKind() == Kind::Pointer) {
        const Type::Instance pointee = type->Pointee(address);
        type = pointee.type;
        address = pointee.address;
      } else {
        return;
      }
    }
  }

  void Step(std::string_view name) {
    std::size_t index = 0;
    const bool isList = type->GetKind() == Kind::List;
    if (isList && name == "Count") {
      Enter(Value(static_cast<int>(type->Count(address))));
    } else if (isList && std::from_chars(name.begin(), name.end(), index).ptr == name.end()) {
      // An index past the end leaves no type instead of throwing, so the path reads as nothing.
      const bool present = index < type->Count(address);
      address = present ? type->At(address, index) : nullptr;
      type = present ? type->Element() : nullptr;
    } else if (const Property* property = type->FindProperty(name)) {
      // Properties are tried before fields, so a property hides a field of the same name.
      Enter(property->getter.Call(address, {}));
    } else if (const Field* field = type->FindField(name)) {
      address = field->In(address);
      type = field->type;
    } else {
      throw std::invalid_argument(fmt::format("{} has no field or property '{}'", type->Name(), name));
    }
    Follow();
  }
};

}  // namespace

Value Value::OfObject(const Type& declared, Ref<Object> object) {
  Value value;
  value._type = &declared;
  value._object = object;
  return value;
}

Value Value::OfBox(const Type& type, std::shared_ptr<void> box) {
  Value value;
  value._type = &type;
  value._box = std::move(box);
  return value;
}

std::shared_ptr<void> Value::Box(void* value, void (*free)(void*)) { return {value, free}; }

std::string Value::ToText() const {
  if (_box) return Engine::ToText(*_type, _box.get());
  return _object ? _object->Name() : "null";
}

double Value::Number() const {
  if (!IsNumeric(_type)) ThrowMismatch(TypeOf<double>());
  return _type->GetNumber(_box.get());
}

std::int64_t Value::Integer() const {
  if (!IsNumeric(_type)) ThrowMismatch(TypeOf<std::int64_t>());
  return _type->GetInteger(_box.get());
}

const void* Value::Exactly(const Type& type) const {
  // Types are compared by address, so nothing converts here, and an object handle fails because it
  // has no box.
  if (_type != &type || !_box) ThrowMismatch(type);
  return _box.get();
}

void Value::ThrowMismatch(const Type& wanted) const {
  throw std::invalid_argument(fmt::format("can't convert {} to {}", _type ? _type->Name() : "nothing", wanted.Name()));
}

Value CallMethod(Object& target, std::string_view name, std::span<const Value> arguments) {
  std::vector<const Type*> types;
  for (const Value& argument : arguments) types.push_back(argument.GetType());
  const Method* method = target.GetType().FindMethod(name, types);
  if (!method) throw std::invalid_argument(fmt::format("{} has no such method '{}'", target.GetType().Name(), name));
  return method->Call(AddressOf(target), arguments);
}

Value ReadMember(Object& target, std::string_view path) {
  Cursor cursor;
  cursor.Enter(Value(target));
  // For "items.0", `start` goes 0, 6, 8, and 8 is past the size of 7. A null on the way ends the
  // loop early, so the names after it go unchecked.
  for (std::size_t start = 0; start <= path.size() && cursor.type;) {
    const std::size_t end = std::min(path.find('.', start), path.size());
    cursor.Step(path.substr(start, end - start));
    start = end + 1;
  }
  if (!cursor.type) return {};
  if (cursor.type->GetKind() == Kind::Object) return cursor.holder;
  if (!cursor.type->Ops().assign) return Value(ToText(*cursor.type, cursor.address));
  // A copy is needed because `address` may point into `holder`, which dies with the cursor.
  std::shared_ptr<void> copy = cursor.type->New();
  cursor.type->Ops().assign(copy.get(), cursor.address);
  return Value::OfBox(*cursor.type, std::move(copy));
}

}  // namespace Engine
