/*
 * Holds the one table of type descriptions and fills it on demand. Registrations arrive through
 * Detail::Register; later the first TypeOf of a type reaches TypeRegistry::Resolve, which runs the
 * type's build function, and that asks in turn for the types of its bases, fields and parameters.
 * When the outermost build returns, CompleteAll copies inherited members down, names the
 * containers and looks for links. The TypeBuilderBase members at the end write what a Describe
 * declares into the description being built.
 */
#include "engine/reflect/type_builder.h"

namespace Engine {

/// Types are described on first use, so a program pays only for those it meets. The descriptions are facts about
/// the program, not state of a run, and never change once complete.
class TypeRegistry {
 public:
  struct Registration {
    std::string name, module;
    const Type& (*get)();
    Object* (*create)();
    std::vector<Enumerator> enumerators;
  };

  // Made on the first call, so static initialisers of different source files can register in
  // whatever order they run. It is never destroyed, so descriptions outlast destructors that run
  // at exit.
  static TypeRegistry& Get() {
    static TypeRegistry& registry = *new TypeRegistry;
    return registry;
  }

  // Takes no lock, so registration has to be over before other threads look types up. Both name
  // maps point into the entry in _registrations, which stays in place as that map grows.
  void Add(const std::type_info& info, Registration added) {
    const Registration& registration = _registrations[&info] = std::move(added);
    const std::string_view name = registration.name;
    if (!_byName.emplace(name, &registration).second)
      throw std::logic_error("two types are named " + registration.name);
    // "Game.Socket+Snap" is filed under "Snap"; without a separator the whole name is used, since
    // npos + 1 is 0. A second type of that short name turns the entry null, and a third leaves it
    // so.
    const auto [entry, isFirst] = _byShortName.emplace(name.substr(name.find_last_of(".+") + 1), &registration);
    if (!isFirst) entry->second = nullptr;
  }

  const Type& Resolve(std::atomic<const Type*>& cache, const std::type_info& info, void (*build)(Type&)) {
    const std::scoped_lock lock(_mutex);
    // The entry exists before build runs, so a class that refers back to itself finds it here
    // instead of building without end. Such calls re-enter on the same thread, hence the recursive
    // mutex.
    const auto [entry, isNew] = _types.try_emplace(&info);
    Type& type = entry->second;
    if (isNew) {
      // Copied just once, so a type must be registered before it is first described, or it stays
      // without a name.
      if (const auto found = _registrations.find(&info); found != _registrations.end()) {
        type._name = found->second.name;
        type._module = found->second.module;
        type._ops.create = found->second.create;
        type._enumerators = found->second.enumerators;
      }
      // Descriptions refer to each other in circles, so none is complete before the outermost has returned.
      const bool isOutermost = _incomplete.empty();
      _incomplete.push_back(&type);
      build(type);
      if (isOutermost) CompleteAll();
    }
    // TypeOf reads the cache without the lock, so an unfinished description must not get there; a
    // type met inside another's build is cached by a later call. The release makes its contents
    // visible to the acquiring load.
    if (_incomplete.empty()) cache.store(&type, std::memory_order_release);
    return type;
  }

  const Type* Find(std::string_view name) const {
    if (const auto found = _byName.find(name); found != _byName.end()) return &found->second->get();
    const auto found = _byShortName.find(name);
    return found != _byShortName.end() && found->second ? &found->second->get() : nullptr;
  }

  const Type* Find(const std::type_info& info) {
    if (const auto found = _registrations.find(&info); found != _registrations.end()) return &found->second.get();
    const std::scoped_lock lock(_mutex);
    const auto found = _types.find(&info);
    return found != _types.end() ? &found->second : nullptr;
  }

  std::span<const Type* const> All() {
    const std::scoped_lock lock(_mutex);
    if (_all.empty()) {
      for (const auto& [name, registration] : _byName) _all.push_back(&registration->get());
    }
    return _all;
  }

 private:
  void CompleteAll() {
    // Completing one may add another.
    for (std::size_t i = 0; i < _incomplete.size(); ++i) Complete(*_incomplete[i]);
    for (Type* type : _incomplete) {
      std::set<const Type*> seen;
      type->_hasLinks = ReachesLink(*type, seen);
    }
    _incomplete.clear();
  }

  // Completes the bases first, so their lists already hold what they inherit and copying one level
  // is enough. The flag is set on entry, so a type reached by several ways is done once.
  static void Complete(Type& type) {
    if (std::exchange(type._complete, true)) return;
    if (type._name.empty()) type._name = BuiltInName(type);
    std::vector<Field> inherited;
    // Inherit appends to _bases, so the loop needs a copy of the direct links.
    for (const Type::BaseLink link : std::vector(type._bases)) {
      Complete(const_cast<Type&>(*link.type));
      Inherit(type, link, inherited);
    }
    type._fields.insert(type._fields.begin(), inherited.begin(), inherited.end());
    // This may describe Object for the first time and so lengthen _incomplete. A class whose
    // described bases don't lead to Object still gets the link, so that IsA holds.
    const Type& object = TypeOf<Object>();
    if (type._kind == Type::Kind::Object && !type.IsA(object)) type._bases.push_back({&object, 0});
  }

  static void Inherit(Type& type, Type::BaseLink link, std::vector<Field>& fields) {
    const Type& base = *link.type;
    if (type._priority == 0) type._priority = base._priority;
    // Offsets add up: a base at 16 that has a base of its own at 8 puts that one at 24.
    for (const Type::BaseLink further : base._bases)
      type._bases.push_back({further.type, link.offset + further.offset});
    for (Field field : base._fields) {
      field.offset += link.offset;
      fields.push_back(std::move(field));
    }
    for (Property property : base._properties) {
      property.getter.selfOffset += link.offset;
      type._properties.push_back(std::move(property));
    }
    for (Method method : base._methods) {
      // The list already holds what earlier bases gave, so of two bases with the same signature
      // the first one's method stays.
      const auto overrides = [&](const Method& own) {
        return own.name == method.name && own.parameters == method.parameters;
      };
      if (method.isStatic || std::ranges::any_of(type._methods, overrides)) continue;
      method.selfOffset += link.offset;
      type._methods.push_back(std::move(method));
    }
  }

  static std::string BuiltInName(const Type& type) {
    using enum Type::Kind;
    const auto of = [&](const char* container) {
      const Type& element = *type._element;
      return fmt::format("{}<{}>", container, element._name.empty() ? BuiltInName(element) : element._name);
    };
    switch (type._kind) {
      case Bool: return "bool";
      case Integer: return fmt::format("{}int{}", type._signed ? "" : "u", type._size * 8);
      case Float: return type._size == sizeof(float) ? "float" : "double";
      case Char: return "char";
      case String: return "string";
      case Any: return "any";
      case Reference: return of("Ref");
      case List: return of("List");
      case Optional: return of("Optional");
      case Pointer: return of("Pointer");
      case Map: return of("Map");
      default: return {};
    }
  }

  // The set ends the search in types that contain themselves, such as a record with a list of its
  // own kind. False is right there, as the first visit still tries the remaining fields.
  static bool ReachesLink(const Type& type, std::set<const Type*>& seen) {
    using enum Type::Kind;
    if (type._kind == Reference || type._kind == Pointer || type._kind == Any) return true;
    if (!seen.insert(&type).second) return false;
    if (type._element) return ReachesLink(*type._element, seen);
    return std::ranges::any_of(type._fields, [&](const Field& field) { return ReachesLink(*field.type, seen); });
  }

  std::recursive_mutex _mutex;
  // Keyed by address: like-named classes of two anonymous namespaces have equal type_infos.
  std::unordered_map<const std::type_info*, Registration> _registrations;
  std::unordered_map<const std::type_info*, Type> _types;
  std::map<std::string_view, const Registration*> _byName;
  /// Null where two types share the name.
  std::unordered_map<std::string_view, const Registration*> _byShortName;
  std::vector<Type*> _incomplete;
  std::vector<const Type*> _all;
};

const Type& Detail::Resolve(std::atomic<const Type*>& cache, const std::type_info& info, void (*build)(Type&)) {
  return TypeRegistry::Get().Resolve(cache, info, build);
}

bool Detail::Register(const std::type_info& info, const char* name, const char* file, const Type& (*get)(),
                      Object* (*create)(), const char* enumeratorNames, std::vector<std::int64_t> values) {
  std::string_view module = file;
  if (const std::size_t source = module.rfind("src/"); source != module.npos) module.remove_prefix(source + 4);
  TypeRegistry::Registration registration{name, std::string(module.substr(0, module.find('/'))), get, create};

  std::string_view names = enumeratorNames;
  // The text lists one identifier per value, in the same order. From "None, Center" the first turn
  // takes "None" and leaves ", Center"; the next skips the separators and takes "Center".
  for (const std::int64_t value : values) {
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view enumerator = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(enumerator.size());
    if (enumerator.ends_with('_')) enumerator.remove_suffix(1);
    registration.enumerators.push_back({std::string(enumerator), value});
  }
  TypeRegistry::Get().Add(info, std::move(registration));
  return true;
}

const Type* Type::Find(std::string_view name) { return TypeRegistry::Get().Find(name); }
const Type* Type::Find(const std::type_info& info) { return TypeRegistry::Get().Find(info); }
std::span<const Type* const> Type::All() { return TypeRegistry::Get().All(); }

void TypeBuilderBase::SetShape(Type::Kind kind, std::size_t size, bool isSigned, bool isAbstract) {
  _type._kind = kind;
  _type._size = size;
  _type._signed = isSigned;
  _type._abstract = isAbstract;
}

void TypeBuilderBase::AddBase(const Type& base, std::ptrdiff_t offset) { _type._bases.push_back({&base, offset}); }

void TypeBuilderBase::AddField(const char* name, const Type& type, std::ptrdiff_t offset, unsigned marks) {
  _type._fields.push_back({name, &type, offset, marks});
}

void TypeBuilderBase::AddFormerName(const char* name) { _type._fields.back().formerNames.emplace_back(name); }

void TypeBuilderBase::AddMethod(const char* prefix, const char* name,
                                std::initializer_list<const Type*> resultAndParameters, bool isStatic,
                                decltype(Method::thunk) thunk, Detail::MethodBytes callee) {
  _type._methods.push_back({std::string(prefix) + name,
                            {resultAndParameters.begin() + 1, resultAndParameters.end()},
                            *resultAndParameters.begin(),
                            isStatic,
                            thunk,
                            callee});
}

// The getter leaves the method list, so FindMethod doesn't find it, while a setter added before it
// stays.
void TypeBuilderBase::MakeProperty(const char* name) {
  _type._properties.push_back({name, std::move(_type._methods.back())});
  _type._methods.pop_back();
}

void TypeBuilderBase::AddTemplateArgument(const Type& argument) { _type._templateArguments.push_back(&argument); }

void TypeBuilderBase::SetParser(void (*parse)(), void (*thunk)(void (*)(), void*, const Node&, ContentReader&)) {
  _type._parser = std::bind_front(thunk, parse);
}

}  // namespace Engine
