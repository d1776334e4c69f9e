#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

class Asset;
class ContentReader;
class Node;
class Object;
class Type;
class Value;

/// Marks on a described field; combine them with `|`.
enum Mark : unsigned {
  /// Content must leave no reference, text or list so marked empty.
  Required = 1,
  /// An empty reference, or list of them, is filled at load from the component's own object, ...
  FromSelf = 2,
  /// ... from it and its descendants, ...
  FromChildren = 4,
  /// ... or from it and its ancestors.
  FromParents = 8,
  /// Left out of JSON and binary saves.
  NotSerialized = 16,
};

struct Field {
  std::string_view name;
  const Type* type;
  /// From the start of the type whose `Fields()` this came from.
  std::ptrdiff_t offset;
  unsigned marks;
  std::vector<std::string_view> formerNames;

  void* In(void* instance) const { return static_cast<std::byte*>(instance) + offset; }
  const void* In(const void* instance) const { return static_cast<const std::byte*>(instance) + offset; }
};

struct Method {
  std::string name;
  /// An object parameter has its class's type, whether it is taken by `Ref`, pointer or reference.
  std::vector<const Type*> parameters;
  /// Null for none.
  const Type* result;
  bool isStatic;
  Value (*thunk)(void* self, const Detail::MethodBytes& callee, const Value* arguments);
  Detail::MethodBytes callee;
  std::ptrdiff_t selfOffset = 0;

  /// `instance` is the address of an instance of the type whose `Methods()` this came from.
  Value Call(void* instance, std::span<const Value> arguments) const;
};

/// A getter, and perhaps a setter, which is also the method "set_<name>".
struct Property {
  std::string_view name;
  Method getter;
};

struct Enumerator {
  std::string name;
  std::int64_t value;
};

/// What the engine knows of a C++ type. Get one from `TypeOf<T>()`, `Object::GetType()` or `Type::Find`.
class Type {
 public:
  enum class Kind {
    Bool,
    Integer,    // see Size and IsSigned
    Float,      // float or double
    Char,       // char16_t
    String,     // std::string
    Enum,       // see Enumerators; Element is the underlying integer
    Record,     // any other class, vectors and colours included
    Object,     // derives from Object
    Reference,  // Ref<Element>
    List,       // std::vector or std::deque of Element
    Optional,   // std::optional<Element>
    Pointer,    // std::shared_ptr<Element>, to a record that may be of a derived type
    Map,        // std::map<std::string, Element>
    Any,        // Value
  };

  struct BaseLink {
    const Type* type;
    std::ptrdiff_t offset;
  };

  /// An instance seen as its most derived type.
  struct Instance {
    const Type* type = nullptr;
    void* address = nullptr;
  };

  /// What only a template can do for a type. An operation that doesn't apply is null.
  struct Operations {
    void* (*allocate)() = nullptr;
    void (*free)(void*) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    Object* (*create)() = nullptr;
    void* (*cast)(Object*) = nullptr;
    std::size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    std::vector<std::string> (*keys)(const void*) = nullptr;
    void* (*entry)(void*, const std::string& key) = nullptr;
    Object* (*target)(const void*) = nullptr;
    void (*point)(void*, Object*) = nullptr;
    void (*adopt)(void*, const std::shared_ptr<void>& owner, void* pointee) = nullptr;
    Instance (*pointee)(const void*) = nullptr;
    /// A record's own `OnBeforeSerialize()` and `OnAfterDeserialize()`, if it has them. The second also runs after
    /// the record is read from content.
    void (*beforeSerialize)(void*) = nullptr;
    void (*afterDeserialize)(void*) = nullptr;
  };

  /// By dotted name, or by its last part if only one type has that. Null if unknown.
  static const Type* Find(std::string_view name);
  /// Null unless the type has been registered or asked for.
  static const Type* Find(const std::type_info& info);
  /// The registered types, by name.
  static std::span<const Type* const> All();

  /// Empty for a class that isn't registered.
  const std::string& Name() const { return _name; }
  std::string_view ShortName() const;
  /// The layer that registered it: "engine", "framework", "game", ...
  const std::string& Module() const { return _module; }
  Kind GetKind() const { return _kind; }
  std::size_t Size() const { return _size; }
  bool IsSigned() const { return _signed; }
  bool IsAbstract() const { return _abstract; }
  bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float; }
  const Type* Element() const { return _element; }
  /// Of a described template instance.
  std::span<const Type* const> TemplateArguments() const { return _templateArguments; }
  /// Every described base class and interface, nearest first.
  std::span<const BaseLink> Bases() const { return _bases; }
  bool IsA(const Type& other) const;

  /// Inherited ones first, then in the order described.
  std::span<const Field> Fields() const { return _fields; }
  std::span<const Property> Properties() const { return _properties; }
  /// Own ones first. Overridden methods and the static ones of bases are left out.
  std::span<const Method> Methods() const { return _methods; }
  std::span<const Enumerator> Enumerators() const { return _enumerators; }
  const Field* FindField(std::string_view name) const;
  const Property* FindProperty(std::string_view name) const;
  /// The most specific overload that accepts these arguments, with widening; null if none does.
  /// Throws `std::invalid_argument` if no single one is the most specific.
  const Method* FindMethod(std::string_view name, std::span<const Type* const> arguments) const;
  /// Whether a parameter of this type takes such an argument.
  bool Accepts(const Type& argument) const;

  const Operations& Ops() const { return _ops; }
  /// A new default value. Throws if the type can't be made so.
  std::shared_ptr<void> New() const;
  /// A new engine object, for the engine to own. Throws if the type is abstract or not registered.
  std::unique_ptr<Object> NewObject() const;

  /// For Bool, Integer, Char, Enum and Float.
  std::int64_t GetInteger(const void* value) const;
  double GetNumber(const void* value) const;
  void SetInteger(void* value, std::int64_t integer) const;
  void SetNumber(void* value, double number) const;

  /// For List, and for Optional, which counts 0 or 1.
  std::size_t Count(const void* container) const { return _ops.count(container); }
  void Resize(void* container, std::size_t count) const { _ops.resize(container, count); }
  void* At(void* container, std::size_t index) const { return _ops.at(container, index); }
  const void* At(const void* container, std::size_t index) const { return At(const_cast<void*>(container), index); }

  /// For Pointer: what it points at (nothing if null), and making it point at a new `Element` or derived record.
  Instance Pointee(const void* pointer) const { return _ops.pointee(pointer); }
  Instance Emplace(void* pointer, const Type& type) const;
  void Reset(void* pointer) const { _ops.adopt(pointer, nullptr, nullptr); }

  /// Whether a `Ref`, `Value` or `shared_ptr` is somewhere inside, so that copying takes more than assignment.
  bool HasLinks() const { return _hasLinks; }
  int Priority() const { return _priority; }
  unsigned Hooks() const { return _hooks; }
  /// Content may give the fields in order, as a list: [x, y].
  bool IsPositional() const { return _positional; }

  using Parser = std::function<void(void* instance, const Node&, ContentReader&)>;
  using Loader = std::unique_ptr<Asset> (*)(const std::string& name);
  const Parser& GetParser() const { return _parser; }
  Loader GetLoader() const { return _loader; }
  std::string_view AssetFolder() const { return _assetFolder; }

 private:
  friend class TypeBuilderBase;
  friend class TypeRegistry;

  std::string _name, _module;
  Kind _kind = Kind::Record;
  std::size_t _size = 0;
  bool _signed = false, _abstract = false, _hasLinks = false, _positional = false, _complete = false;
  int _priority = 0;
  unsigned _hooks = 0;
  const Type* _element = nullptr;
  Operations _ops;
  std::vector<const Type*> _templateArguments;
  std::vector<BaseLink> _bases;
  std::vector<Field> _fields;
  std::vector<Property> _properties;
  std::vector<Method> _methods;
  std::vector<Enumerator> _enumerators;
  Parser _parser;
  Loader _loader = nullptr;
  std::string_view _assetFolder;
};

/// Defined in type_builder.h.
template <class T>
const Type& TypeOf();

/// The name of an enumeration's value, or its number if it has none.
std::string EnumName(const Type& type, std::int64_t value);
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  return EnumName(TypeOf<E>(), static_cast<std::int64_t>(value));
}

/// A value as content would write it, for the driver and for messages.
std::string ToText(const Type& type, const void* value);

}  // namespace Engine
