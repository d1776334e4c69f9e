#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace ContentCheck {

/// What content may write for a registered type: its keys with their types, marks and defaults, the methods that
/// content can wire, and the names of the enumerations that its keys take.
std::string Describe(const Engine::Type& type);
/// Every registered type, by the module that registered it.
std::string ListTypes();

}  // namespace ContentCheck
