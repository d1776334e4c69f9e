/*
 * Implements duplicate detection for content checks, the cached type lookup and the logging of
 * caught exceptions.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

REGISTER_TYPE(Object, "Engine.Object");

void Findings::Unique(std::string_view kind, std::string_view value) {
  const std::string claim = fmt::format("{} '{}'", kind, value);
  // The kind is part of the claim, so equal values of different kinds do not clash.
  if (!_claimed.insert(claim).second) Report("repeated " + claim);
}

const Type& Object::GetType() const {
  if (!_type) _type = Type::Find(typeid(*this));
  return _type ? *_type : TypeOf<Object>();
}

void ReportFailure(const Tracked* context) {
  const auto* object = dynamic_cast<const Object*>(context);
  const std::string where = object ? object->Path() + ": " : "";
  try {
    // Rethrows the current exception to learn its type, so this must run inside a catch block.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}{}", where, error.what());
  } catch (...) {
    Log::Error("{}unknown exception", where);
  }
}

}  // namespace Engine
