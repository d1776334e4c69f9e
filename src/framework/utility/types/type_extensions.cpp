/*
 * Derives ids and printable names from registered type descriptions, and answers a few questions
 * about them. Ids are hashed from module and name. The way back goes through a map that is filled
 * from all types on the first query and kept in a shared service until ResetCaches.
 */
#include "framework/utility/types/type_extensions.h"

#include "framework/utility/collections/non_zero_map.h"
#include "framework/utility/text/string_extensions.h"

namespace Framework {

using Engine::Type;

namespace {

struct Registry {
  // Empty until the first query and after a reset, which is told apart from a map that was built.
  std::optional<NonZeroLongMap<const Type*>> idToType;
};

std::string Replaced(std::string text, std::string_view characters, char with) {
  std::replace_if(
      text.begin(), text.end(), [&](char c) { return characters.find(c) != std::string_view::npos; }, with);
  return text;
}

/// The name without the list of template arguments.
std::string_view DefinitionName(const Type& type) {
  // "Pair`2[A.B]" gives "Pair`2". Without a bracket the search returns npos, and the whole name is
  // kept.
  return std::string_view(type.Name()).substr(0, type.Name().find_first_of("[<"));
}

}  // namespace

int64_t TypeExtensions::GetTypeID(const Type& type) {
  if (type.Name().empty()) return 0;
  std::string module = type.Module();
  // Part of the id's recipe: changing what is dropped here changes the ids of types whose module
  // contains it.
  std::erase_if(module, [](char c) { return c == '\\' || c == '.'; });
  return StringExtensions::GetInt64Hash(module + type.Name());
}

const Type* TypeExtensions::GetTypeFromID(int64_t id) {
  auto& idToType = Engine::Service<Registry>().idToType;
  if (!idToType) {
    // A type registered after this point isn't found until the caches are reset.
    idToType.emplace(GetAllTypes().size());
    for (const Type* type : GetAllTypes()) idToType->Insert(GetTypeID(*type), type);
  }
  const Type* type = nullptr;
  idToType->TryGetValue(id, type);
  return type;
}

void TypeExtensions::ResetCaches() { Engine::Service<Registry>().idToType.reset(); }

std::string TypeExtensions::FullNameSafeFormat(const Type& type) {
  if (type.TemplateArguments().empty()) return Replaced(type.Name(), "+'.", '_');

  std::string_view name = DefinitionName(type);
  // For "N.Pair`2[A.B,C.D]" this leaves "Pair`2", and the next line makes it "Pair_". Each
  // argument then adds '_' and its own safe name, so nested templates are handled by recursion.
  name.remove_prefix(name.find_last_of(".+") + 1);
  std::string text = std::string(name.substr(0, name.rfind('`'))) + '_';
  for (const Type* argument : type.TemplateArguments()) text += '_' + FullNameSafeFormat(*argument);
  return text;
}

std::string TypeExtensions::FullNameNiceFormat(const Type& type) { return Replaced(type.Name(), "+'", '.'); }

std::string TypeExtensions::FullNameNiceFormatAndNamespace(const Type& type) {
  // "A.B+C" gives "A." and then "A.B.C". The dot is looked for in the definition name, since one
  // among the template arguments would cut in the wrong place.
  return type.Name().substr(0, DefinitionName(type).rfind('.') + 1) + FullNameNiceFormat(type);
}

bool TypeExtensions::HaveDefaultConstructor(const Type& type) { return type.Ops().allocate || type.Ops().create; }

bool TypeExtensions::CanGenerateSerializer(const Type* type) {
  if (!type || type->Name().empty() || type->IsAbstract() || !type->TemplateArguments().empty()) return false;
  const Type::Kind kind = type->GetKind();
  return kind == Type::Kind::Record || kind == Type::Kind::Object || kind == Type::Kind::Enum;
}

bool TypeExtensionsUtility::CheckGenericType(const Type& type, std::string_view toCompare) {
  const auto matches = [toCompare](const Type& candidate) {
    // Without the first test, a plain type that merely bears the name would match.
    return IsConstructedGenericType(candidate) && DefinitionName(candidate) == toCompare;
  };
  const auto bases = type.Bases();
  return matches(type) ||
         std::any_of(bases.begin(), bases.end(), [&](const auto& base) { return matches(*base.type); });
}

}  // namespace Framework
