/*
 * Turns the reflected data of a type into text for people who write content. Describe builds its
 * report from top to bottom: heading, bases, keys, properties, methods, then enumerations. NameOf
 * words the types of keys, properties and parameters, calling itself for elements and fields,
 * while CollectEnums gathers the enumerations met among the keys so that their values can be
 * listed at the end. Defaults are read from a newly made instance, which must live until the keys
 * are printed.
 */
#include "describe.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/utility/events/framework_event_listener.h"

namespace ContentCheck {

using namespace Engine;
using Kind = Type::Kind;

namespace {

std::string NameOf(const Type& type);

/// An event that content wires to methods holds nothing but its list of calls.
bool IsWiredEvent(const Type& type) {
  if (type.Fields().size() != 1 || type.Fields()[0].type->GetKind() != Kind::List) return false;
  const Type* call = type.Fields()[0].type->Element();
  return call == &TypeOf<WiredCall>() || call == &TypeOf<Framework::FrameworkEventListener>();
}

// Wired events are tested before the name, so even a named event type reads as wired calls. One
// with template arguments also tells what the calls are given, as in "wired calls, given (integer,
// text)".
std::string NameOf(const Type& type) {
  if (IsWiredEvent(type)) {
    std::vector<std::string> given;
    for (const Type* argument : type.TemplateArguments()) given.push_back(NameOf(*argument));
    return given.empty() ? "wired calls" : fmt::format("wired calls, given ({})", fmt::join(given, ", "));
  }
  // A named type ends the recursion here, so a type whose fields lead back to itself still gets a
  // finite name.
  if (!type.Name().empty()) return std::string(type.ShortName());
  switch (type.GetKind()) {
    case Kind::Bool: return "bool";
    case Kind::Integer: return type.IsSigned() ? "integer" : "whole number";
    case Kind::Float: return "number";
    case Kind::Char: return "character";
    case Kind::String: return "text";
    case Kind::Any: return "any value";
    case Kind::Reference: return "reference to " + NameOf(*type.Element());
    case Kind::List: return "list of " + NameOf(*type.Element());
    case Kind::Optional: return "optional " + NameOf(*type.Element());
    case Kind::Pointer: return NameOf(*type.Element()) + " or a type derived from it";
    case Kind::Map: return "map of text to " + NameOf(*type.Element());
    // A type with no name is spelled out by its fields, such as {x: number, y: number}.
    default: {
      std::vector<std::string> fields;
      for (const Field& field : type.Fields()) fields.push_back(fmt::format("{}: {}", field.name, NameOf(*field.type)));
      return fmt::format("{{{}}}", fmt::join(fields, ", "));
    }
  }
}

// Marks are bits and may combine: a field with Required and FromSelf and the former name speed
// gives " [Required, FromSelf, formerly speed]". With neither marks nor former names the result is
// empty.
std::string Marks(const Field& field) {
  static constexpr std::pair<Mark, const char*> Names[] = {{Required, "Required"},
                                                           {FromSelf, "FromSelf"},
                                                           {FromChildren, "FromChildren"},
                                                           {FromParents, "FromParents"},
                                                           {NotSerialized, "NotSerialized"}};
  std::vector<std::string> marks;
  for (const auto& [mark, name] : Names) {
    if (field.marks & mark) marks.emplace_back(name);
  }
  for (std::string_view former : field.formerNames) marks.push_back(fmt::format("formerly {}", former));
  return marks.empty() ? "" : fmt::format(" [{}]", fmt::join(marks, ", "));
}

/// The enumerations that a field's values name, inside lists and the like too.
void CollectEnums(const Type& type, std::set<const Type*>& enums) {
  if (type.GetKind() == Kind::Enum) {
    enums.insert(&type);
  } else if (type.Element() && type.GetKind() != Kind::Reference) {
    // Recursion unwraps nesting, so a list of optional enumerations still reaches the enumeration;
    // a reference is not followed.
    CollectEnums(*type.Element(), enums);
  }
}

/// A fresh instance, for the defaults; none if the type can't be made on its own.
std::shared_ptr<void> Fresh(const Type& type) {
  if (type.IsAbstract()) return nullptr;
  try {
    if (type.GetKind() == Kind::Object) {
      // The pointer is held as an Object* before it becomes a void*, and Start relies on this when
      // it casts back. The shared pointer keeps the deleter for Object through the conversion.
      return std::shared_ptr<Object>(type.NewObject().release());
    }
    return type.New();
  } catch (const std::exception&) {
    // A constructor that throws a standard exception costs only the defaults; the rest of the
    // description is still printed.
    return nullptr;
  }
}

/// Where the instance of the described type starts, when it is seen as the object it is.
const void* Start(const Type& type, const std::shared_ptr<void>& fresh) {
  if (type.GetKind() != Kind::Object) return fresh.get();
  Object* object = static_cast<Object*>(fresh.get());
  // The described type need not begin at the same address as its Object base, so the type's own
  // cast finds the place from which fields are read. Without a cast no defaults are shown.
  return type.Ops().cast ? type.Ops().cast(object) : nullptr;
}

/// The base whose description gave this field; the type itself if none did.
const Type& Owner(const Type& type, const Field& field) {
  const Type* owner = &type;
  for (const Type::BaseLink& base : type.Bases()) {
    // Unnamed bases are templates that the named type instantiates: their fields count as its own.
    if (!base.type->Name().empty() && base.type->FindField(field.name)) owner = base.type;
  }
  return *owner;
}

// Builds lines such as "static Add(integer, text) -> bool"; the arrow is left out when there is no
// result.
std::string Signature(const Method& method) {
  std::vector<std::string> parameters;
  for (const Type* parameter : method.parameters) parameters.push_back(NameOf(*parameter));
  return fmt::format("{}{}({}){}", method.isStatic ? "static " : "", method.name, fmt::join(parameters, ", "),
                     method.result ? " -> " + NameOf(*method.result) : "");
}

const char* KindOf(const Type& type) {
  if (type.IsA(TypeOf<Component>())) return "component";
  if (type.IsA(TypeOf<Asset>())) return "asset";
  return type.GetKind() == Kind::Enum ? "enumeration" : "record";
}

}  // namespace

std::string Describe(const Type& type) {
  std::string out = fmt::format("{} ({}{}, from {})\n", type.Name(), KindOf(type),
                                type.IsAbstract() ? ", abstract" : "", type.Module());
  std::vector<std::string> bases;
  for (const Type::BaseLink& base : type.Bases()) {
    if (!base.type->Name().empty()) bases.emplace_back(base.type->Name());
  }
  if (!bases.empty()) out += fmt::format("  derives from {}\n", fmt::join(bases, ", "));

  const std::shared_ptr<void> fresh = Fresh(type);
  const void* start = fresh ? Start(type, fresh) : nullptr;
  std::set<const Type*> enums;
  if (type.GetKind() != Kind::Enum) out += type.Fields().empty() ? "  no keys\n" : "  keys:\n";
  for (const Field& field : type.Fields()) {
    const Type& owner = Owner(type, field);
    std::string line = fmt::format("    {}: {}{}", field.name, NameOf(*field.type), Marks(field));
    if (start && !IsWiredEvent(*field.type)) {
      const std::string value = ToText(*field.type, field.In(start));
      // Only these four empty forms are dropped; any other default is shown.
      if (!value.empty() && value != "null" && value != "{}" && value != "[]") line += " = " + value;
    }
    if (&owner != &type) line += fmt::format("  (of {})", owner.ShortName());
    out += line + '\n';
    CollectEnums(*field.type, enums);
  }
  // An enumeration adds itself here, so that its own values are listed below.
  if (type.GetKind() == Kind::Enum) enums.insert(&type);

  if (!type.Properties().empty()) {
    out += "  properties, for scenarios and for wiring set_NAME:\n";
    for (const Property& property : type.Properties()) {
      out += fmt::format("    {}: {}\n", property.name,
                         property.getter.result ? NameOf(*property.getter.result) : "nothing");
    }
  }
  if (!type.Methods().empty()) {
    out += "  methods to wire:\n";
    std::set<std::string> seen;
    for (const Method& method : type.Methods()) {
      // A method that a base declares again shows once.
      if (std::string line = Signature(method); seen.insert(line).second) out += fmt::format("    {}\n", line);
    }
  }
  for (const Type* enumeration : enums) {
    std::vector<std::string> names;
    for (const Enumerator& enumerator : enumeration->Enumerators()) names.push_back(enumerator.name);
    out += fmt::format("  {}: {}\n", enumeration->Name(), fmt::join(names, ", "));
  }
  return out;
}

std::string ListTypes() {
  std::map<std::string, std::vector<const Type*>> byModule;
  // The map sorts modules by name, while the types within one keep the order in which Type::All
  // gives them.
  for (const Type* type : Type::All()) byModule[type->Module()].push_back(type);
  std::string out;
  for (const auto& [module, types] : byModule) {
    out += module + ":\n";
    for (const Type* type : types) {
      out += fmt::format("  {} ({}{})\n", type->Name(), KindOf(*type), type->IsAbstract() ? ", abstract" : "");
    }
  }
  return out;
}

}  // namespace ContentCheck
