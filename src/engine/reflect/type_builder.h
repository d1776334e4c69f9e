/*
 * Generates the functions that describe a C++ type and work on its values through plain pointers.
 * TypeOf returns a cached description or goes through Resolve to Build, which sets shape and
 * operations and then lets BuildContainer or the class's Describe add the rest by way of a
 * TypeBuilder. The TypeOf calls for bases, fields and parameters nest inside that. Methods are
 * stored as bytes beside a Thunk that knows their real type. The macros at the end register names
 * during static initialisation, without describing anything yet.
 */
#pragma once

#include <atomic>
#include <bit>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace Engine {

/// The part of `TypeBuilder` that is compiled only once.
class TypeBuilderBase {
 public:
  explicit TypeBuilderBase(Type& type) : _type(type) {}

  Type::Operations& Ops() { return _type._ops; }
  void SetShape(Type::Kind kind, std::size_t size, bool isSigned, bool isAbstract);
  void SetElement(const Type& element) { _type._element = &element; }
  void SetHooks(unsigned hooks) { _type._hooks = hooks; }

 protected:
  void AddBase(const Type& base, std::ptrdiff_t offset);
  void AddField(const char* name, const Type& type, std::ptrdiff_t offset, unsigned marks);
  void AddFormerName(const char* name);
  void AddMethod(const char* prefix, const char* name, std::initializer_list<const Type*> resultAndParameters,
                 bool isStatic, decltype(Method::thunk) thunk, Detail::MethodBytes callee);
  /// Turns the method added last into a property's getter.
  void MakeProperty(const char* name);
  void AddTemplateArgument(const Type& argument);
  void SetParser(void (*parse)(), void (*thunk)(void (*)(), void*, const Node&, ContentReader&));
  void SetPriority(int priority) { _type._priority = priority; }
  void SetPositional() { _type._positional = true; }
  void SetLoader(Type::Loader loader) { _type._loader = loader; }
  void SetAssetFolder(const char* folder) { _type._assetFolder = folder; }

 private:
  Type& _type;
};

/// Handed to a class's `static void Describe(TypeBuilder<T>&)`. Names must be string literals.
/// A class without a `Describe` of its own is taken to add nothing to the base whose `Describe` it inherits.
template <class T>
class TypeBuilder : public TypeBuilderBase {
 public:
  using TypeBuilderBase::TypeBuilderBase;

  /// A base class or an interface, whose fields, methods and priority are inherited.
  template <class B>
  TypeBuilder& Base() {
    // The cast to B moves the pointer by the base's offset, which a null pointer wouldn't show, so
    // it is given a buffer that stands in for a T. Nothing is constructed there, so B can't be a
    // virtual base, which is located through the object's own data.
    alignas(T) static std::byte probe[sizeof(T)];
    AddBase(TypeOf<B>(), reinterpret_cast<std::byte*>(static_cast<B*>(reinterpret_cast<T*>(probe))) - probe);
    return *this;
  }

  /// Set by content, copied by cloning, saved by the serializers, and readable in scenarios.
  template <class M, class C>
  TypeBuilder& Field(const char* name, M C::*member, unsigned marks = 0) {
    // Relies on a pointer to a data member being the member's byte offset, and doesn't compile
    // where its size differs from ptrdiff_t. Casting to a member of T first makes the offset count
    // from T, even if a base C declares the member.
    AddField(name, TypeOf<M>(), std::bit_cast<std::ptrdiff_t>(static_cast<M T::*>(member)), marks);
    return *this;
  }

  /// An earlier name of the field described last.
  TypeBuilder& FormerName(const char* name) {
    AddFormerName(name);
    return *this;
  }

  /// Callable from content. Give a method, or for an overload or default arguments a lambda without captures that
  /// takes `T&` first.
  template <class F>
  TypeBuilder& Method(const char* name, F callee) {
    Add("", name, Decay(callee));
    return *this;
  }

  template <class R, class... Args>
  TypeBuilder& StaticMethod(const char* name, R (*function)(Args...)) {
    Bind<R (*)(Args...), true, R, Args...>("", name, function);
    return *this;
  }

  /// Readable in scenarios and conditions. Takes what `Method` takes.
  template <class Getter>
  TypeBuilder& Property(const char* name, Getter getter) {
    Add("", name, Decay(getter));
    MakeProperty(name);
    return *this;
  }

  template <class Getter, class Setter>
  TypeBuilder& Property(const char* name, Getter getter, Setter setter) {
    // The setter goes first, because MakeProperty takes whichever method was added last, and that
    // must be the getter.
    Add("set_", name, Decay(setter));
    return Property(name, getter);
  }

  /// Hooks of components run by ascending priority (0 unless set), and in content order within one.
  TypeBuilder& Priority(int priority) {
    SetPriority(priority);
    return *this;
  }

  /// Lets content give the fields in order, as a list.
  TypeBuilder& Positional() {
    SetPositional();
    return *this;
  }

  /// Reads content in a form of the type's own; `ContentReader::ReadFields` does the usual. Not inherited. What must
  /// survive the cloning of a component has to end up in described fields.
  TypeBuilder& Parse(void (*parse)(T&, const Node&, ContentReader&)) {
    // Type can't name T, so the function is stored under a neutral pointer type. The thunk casts
    // it back to its exact type before calling, as a call through any other would be undefined.
    SetParser(reinterpret_cast<void (*)()>(parse),
              [](void (*f)(), void* self, const Node& node, ContentReader& reader) {
                reinterpret_cast<decltype(parse)>(f)(*static_cast<T*>(self), node, reader);
              });
    return *this;
  }

  /// For assets: each content/<folder>/<name>.yaml holds the fields of one.
  TypeBuilder& FromFiles(const char* folder) {
    SetAssetFolder(folder);
    return *this;
  }

  /// For assets that aren't YAML: makes the one of this name, or returns null if there is none.
  TypeBuilder& Loader(Type::Loader load) {
    SetLoader(load);
    return *this;
  }

  template <class... Arguments>
  TypeBuilder& TemplateArguments() {
    (AddTemplateArgument(TypeOf<Arguments>()), ...);
    return *this;
  }

 private:
  // The unary plus turns a lambda into a function pointer and compiles only if it captures
  // nothing. Method and function pointers pass unchanged.
  template <class F>
  static auto Decay(F callee) {
    if constexpr (std::is_class_v<F>)
      return +callee;
    else
      return callee;
  }

  template <class R, class C, class... Args>
  void Add(const char* prefix, const char* name, R (C::*method)(Args...)) {
    Bind<decltype(method), false, R, Args...>(prefix, name, method);
  }
  template <class R, class C, class... Args>
  void Add(const char* prefix, const char* name, R (C::*method)(Args...) const) {
    Bind<decltype(method), false, R, Args...>(prefix, name, method);
  }
  // Takes decayed lambdas: the first parameter is the instance, and just the rest count as
  // parameters of the described method.
  template <class R, class Self, class... Args>
  void Add(const char* prefix, const char* name, R (*function)(Self&, Args...)) {
    Bind<decltype(function), false, R, Args...>(prefix, name, function);
  }

  // A type with a nested promise_type, as coroutines return, counts as no result: the method is
  // described without one and the returned object is dropped.
  template <class R>
  static constexpr bool HasResult = !std::is_void_v<R> && !requires { typename R::promise_type; };

  template <class F, bool Static, class R, class... Args>
  void Bind(const char* prefix, const char* name, F callee) {
    const Type* result = nullptr;
    if constexpr (HasResult<R>) result = &TypeOf<Detail::DeclaredType<R>>();
    // The result goes first in the list, null for none, and AddMethod splits it off. The callee
    // loses its type here; the Thunk instantiated for the same F is the one that can restore it
    // from the bytes.
    AddMethod(prefix, name, {result, &TypeOf<Detail::DeclaredType<Args>>()...}, Static, &Thunk<F, Static, R, Args...>,
              Detail::ToBytes(callee));
  }

  template <class F, bool Static, class R, class... Args>
  static Value Thunk(void* self, const Detail::MethodBytes& bytes, const Value* arguments) {
    // The index sequence pairs each argument's position with its declared type, so that As
    // converts it. Method::Call has already checked the count.
    const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
      const F callee = Detail::FromBytes<F>(bytes);
      // Static has to be tested first, since a static callee is a function pointer as well and
      // would otherwise be handed an instance.
      if constexpr (Static)
        return callee(arguments[I].template As<Args>()...);
      else if constexpr (std::is_pointer_v<F>)
        return callee(*static_cast<T*>(self), arguments[I].template As<Args>()...);
      else
        return (static_cast<T*>(self)->*callee)(arguments[I].template As<Args>()...);
    };
    if constexpr (HasResult<R>) {
      return Value(call(std::index_sequence_for<Args...>{}));
    } else {
      call(std::index_sequence_for<Args...>{});
      return {};
    }
  }
};

/// Describes a class that can't have a `Describe` of its own.
template <class T>
struct Description {};

// Declares Describe and leaves its definition to a source file. The specialisation must be seen
// before TypeOf of the class is used; with the empty general template Build would find no Describe
// and add no fields.
#define VOSTREL_DESCRIBED_ELSEWHERE(T)          \
  template <>                                   \
  struct Description<T> {                       \
    static void Describe(TypeBuilder<T>& type); \
  }
VOSTREL_DESCRIBED_ELSEWHERE(Vec2);
VOSTREL_DESCRIBED_ELSEWHERE(Vec3);
VOSTREL_DESCRIBED_ELSEWHERE(Vec4);
VOSTREL_DESCRIBED_ELSEWHERE(Vec2Int);
VOSTREL_DESCRIBED_ELSEWHERE(Quat);
VOSTREL_DESCRIBED_ELSEWHERE(Color);
VOSTREL_DESCRIBED_ELSEWHERE(Rect);
VOSTREL_DESCRIBED_ELSEWHERE(Bounds);

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstance<Template<Args...>, Template> = true;

// Used inside decltype and so needs no body. From the parameter of an inherited Describe it
// deduces the base that declared it.
template <class Owner>
Owner* DescribedClass(void (*)(TypeBuilder<Owner>&));

template <class T>
constexpr Type::Kind KindOf() {
  using enum Type::Kind;
  // To the standard library bool and char16_t are integral too, so they must be tested before
  // Integer.
  if (std::is_same_v<T, bool>) return Bool;
  if (std::is_same_v<T, char16_t>) return Char;
  if (std::is_integral_v<T>) return Integer;
  if (std::is_floating_point_v<T>) return Float;
  if (std::is_enum_v<T>) return Enum;
  if (std::is_same_v<T, std::string>) return String;
  if (std::is_same_v<T, Value>) return Any;
  if (IsInstance<T, Ref>) return Reference;
  if (IsInstance<T, std::vector> || IsInstance<T, std::deque>) return List;
  if (IsInstance<T, std::optional>) return Optional;
  if (IsInstance<T, std::shared_ptr>) return Pointer;
  if (IsInstance<T, std::map>) return Map;
  // The using enum makes Object mean the enumerator in here, so the class has to be qualified.
  return std::is_base_of_v<Engine::Object, T> ? Object : Record;
}

template <class T>
void BuildContainer(TypeBuilderBase& type) {
  using enum Type::Kind;
  constexpr Type::Kind kind = KindOf<T>();
  Type::Operations& ops = type.Ops();
  if constexpr (kind == Reference) {
    using Target = std::remove_pointer_t<decltype(T().Get())>;
    type.SetElement(TypeOf<std::remove_const_t<Target>>());
    ops.target = [](const void* ref) { return dynamic_cast<Engine::Object*>(static_cast<const T*>(ref)->Identity()); };
    // An object that isn't a Target fails the cast and leaves the reference null, without an
    // error.
    ops.point = [](void* ref, Engine::Object* to) { *static_cast<T*>(ref) = dynamic_cast<Target*>(to); };
  } else if constexpr (kind == List) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::deque<bool>, whose elements have addresses");
    type.SetElement(TypeOf<typename T::value_type>());
    ops.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    ops.resize = [](void* list, std::size_t count) { static_cast<T*>(list)->resize(count); };
    // For a vector, this address lasts only until a resize moves the elements.
    ops.at = [](void* list, std::size_t i) -> void* { return &(*static_cast<T*>(list))[i]; };
  } else if constexpr (kind == Optional) {
    type.SetElement(TypeOf<typename T::value_type>());
    ops.count = [](const void* optional) -> std::size_t { return static_cast<const T*>(optional)->has_value(); };
    // Any count but 0 means one value. A value already there is kept, not replaced by a default.
    ops.resize = [](void* address, std::size_t count) {
      T& optional = *static_cast<T*>(address);
      if (count == 0)
        optional.reset();
      else if (!optional)
        optional = typename T::value_type();
    };
    ops.at = [](void* optional, std::size_t) -> void* { return &**static_cast<T*>(optional); };
  } else if constexpr (kind == Pointer) {
    using Pointee = typename T::element_type;
    type.SetElement(TypeOf<Pointee>());
    // Shares ownership with owner while pointing at pointee, which may be a base part inside the
    // owned record. Being void, pointee must already be the exact address of that part. Two nulls
    // empty the pointer.
    ops.adopt = [](void* pointer, const std::shared_ptr<void>& owner, void* pointee) {
      *static_cast<T*>(pointer) = T(owner, static_cast<Pointee*>(pointee));
    };
    ops.pointee = [](const void* pointer) -> Type::Instance {
      Pointee* pointee = static_cast<const T*>(pointer)->get();
      if (!pointee) return {};
      // The actual type's field offsets count from the start of the whole object, which is what a
      // dynamic_cast to void gives. If the actual type is unknown, or the record has no virtual
      // functions, it is seen as its declared type.
      if constexpr (std::is_polymorphic_v<Pointee>) {
        if (const Type* actual = Type::Find(typeid(*pointee))) return {actual, dynamic_cast<void*>(pointee)};
      }
      return {&TypeOf<Pointee>(), pointee};
    };
  } else if constexpr (kind == Map) {
    type.SetElement(TypeOf<typename T::mapped_type>());
    ops.keys = [](const void* map) {
      std::vector<std::string> keys;
      for (const auto& entry : *static_cast<const T*>(map)) keys.push_back(entry.first);
      return keys;
    };
    // Adds a default value if the key is missing, so asking for an entry can change the map.
    ops.entry = [](void* map, const std::string& key) -> void* { return &(*static_cast<T*>(map))[key]; };
  } else if constexpr (kind == Enum) {
    type.SetElement(TypeOf<std::underlying_type_t<T>>());
  }
}

template <class T>
void Build(Type& built) {
  constexpr Type::Kind kind = KindOf<T>();
  TypeBuilder<T> type(built);
  Type::Operations& ops = type.Ops();
  type.SetShape(kind, sizeof(T), std::is_signed_v<T>, std::is_abstract_v<T>);
  // Objects get no allocate, so Type::New refuses them; they are made through create, in
  // NewObject.
  if constexpr (kind != Type::Kind::Object && std::is_default_constructible_v<T>) {
    ops.allocate = []() -> void* { return new T(); };
    ops.free = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    if constexpr (std::is_copy_assignable_v<T>) {
      ops.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
  }
  if constexpr (kind != Type::Kind::Object && kind != Type::Kind::Record) {
    BuildContainer<T>(type);
  } else {
    // Also reaches an interface that doesn't derive from Object. The result is null if the object
    // has no such part.
    if constexpr (std::is_polymorphic_v<T>) ops.cast = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    if constexpr (requires { T::template OverriddenHooks<T>(); }) type.SetHooks(T::template OverriddenHooks<T>());
    if constexpr (requires(T& t) { t.OnBeforeSerialize(); }) {
      ops.beforeSerialize = [](void* self) { static_cast<T*>(self)->OnBeforeSerialize(); };
    }
    if constexpr (requires(T& t) { t.OnAfterDeserialize(); }) {
      ops.afterDeserialize = [](void* self) { static_cast<T*>(self)->OnAfterDeserialize(); };
    }
    // A Describe that T declares takes a TypeBuilder of T and matches here. One inherited from B
    // takes a TypeBuilder of B, so this test fails and the last branch makes B a base of T. A
    // class that matches none of the three still gets a description, but an empty one.
    if constexpr (requires { T::Describe(type); }) {
      T::Describe(type);
    } else if constexpr (requires { Description<T>::Describe(type); }) {
      Description<T>::Describe(type);
    } else if constexpr (requires { DescribedClass(&T::Describe); }) {
      type.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
    }
  }
}

const Type& Resolve(std::atomic<const Type*>& cache, const std::type_info& info, void (*build)(Type&));

bool Register(const std::type_info& info, const char* name, const char* file, const Type& (*get)(), Object* (*create)(),
              const char* enumeratorNames = "", std::vector<std::int64_t> values = {});

template <class T>
bool RegisterType(const char* name, const char* file) {
  Object* (*create)() = nullptr;
  // An abstract class isn't default constructible, so its create stays null and NewObject throws.
  if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
    create = []() -> Object* { return new T(); };
  }
  // Passes the address of TypeOf and doesn't call it: describing now could meet types whose own
  // registration hasn't run yet, and their names would be missed.
  return Register(typeid(T), name, file, &TypeOf<T>, create);
}

template <class E, class... Values>
bool RegisterEnum(const char* name, const char* file, const char* names, Values... values) {
  return Register(typeid(E), name, file, &TypeOf<E>, nullptr, names, {static_cast<std::int64_t>(values)...});
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
  static std::atomic<const Type*> cache;
  // Null until the whole description is complete, so a call during building takes the slower way
  // through Resolve. After that no lock is needed, and acquire makes sure the contents are seen
  // along with the pointer.
  const Type* type = cache.load(std::memory_order_acquire);
  return type ? *type : Detail::Resolve(cache, typeid(T), &Detail::Build<T>);
}

}  // namespace Engine

// Arguments next to ## are not expanded, so a single step would paste the word __COUNTER__ itself
// and give all registrations in a file one name. The outer macro expands it to a number first.
#define VOSTREL_JOIN_NOW(a, b) a##b
#define VOSTREL_JOIN(a, b) VOSTREL_JOIN_NOW(a, b)

/// Gives a class its dotted name, by which content, saves and the log know it. Use it once, in its source file.
#define REGISTER_TYPE(T, name)                                               \
  [[maybe_unused]] static const bool VOSTREL_JOIN(registered, __COUNTER__) = \
      ::Engine::Detail::RegisterType<T>(name, __FILE__)

/// REGISTER_ENUM(Socket::Snap, "Socket+Snap", None, Center). A keyword's trailing `_` is not part of its name.
#define REGISTER_ENUM(E, name, ...)                                                      \
  [[maybe_unused]] static const bool VOSTREL_JOIN(registered, __COUNTER__) = [] {        \
    using enum E;                                                                        \
    return ::Engine::Detail::RegisterEnum<E>(name, __FILE__, #__VA_ARGS__, __VA_ARGS__); \
  }()
