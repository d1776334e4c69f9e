#pragma once

#include "engine/engine.h"

namespace Framework::TypeExtensions {

/// An id that survives rebuilding: the hash of the type's module and name. 0 for a type that isn't registered.
int64_t GetTypeID(const Engine::Type& type);
/// Null for an unknown id. Of two types with the same id, the first registered has it.
const Engine::Type* GetTypeFromID(int64_t id);
/// Makes the next query work the ids out again.
void ResetCaches();

inline std::span<const Engine::Type* const> GetAllTypes() { return Engine::Type::All(); }

/// Usable as an identifier: "A_B_C" for "A.B+C", "Pair__A_B_C_D" for a pair of "A.B" and "C.D".
std::string FullNameSafeFormat(const Engine::Type& type);
std::string FullNameNiceFormat(const Engine::Type& type);
/// The namespace, then the nice name, which has it again.
std::string FullNameNiceFormatAndNamespace(const Engine::Type& type);

bool HaveDefaultConstructor(const Engine::Type& type);
/// True for a registered class, record or enumeration that is neither abstract nor made from a template.
bool CanGenerateSerializer(const Engine::Type* type);

/// Callbacks are never described, so this is asked of the C++ type.
template <class T>
inline constexpr bool IsEvent =
    std::is_base_of_v<Engine::Detail::HandlerList, T> || Engine::Detail::IsInstance<T, std::function>;

}  // namespace Framework::TypeExtensions

namespace Framework::TypeExtensionsUtility {

using TypeExtensions::GetAllTypes;

inline bool IsConstructedGenericType(const Engine::Type& type) { return !type.TemplateArguments().empty(); }

/// Whether the type or one of its bases is made from the template of that name, such as "Framework.Pair`2".
bool CheckGenericType(const Engine::Type& type, std::string_view toCompare);

}  // namespace Framework::TypeExtensionsUtility
