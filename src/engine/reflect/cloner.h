#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Engine {

/// Copies the described fields of a group of objects, pointing references within the group at the copies.
class Cloner {
 public:
  Cloner() { _originals.reserve(8); }
  ~Cloner();
  Cloner(const Cloner&) = delete;
  Cloner& operator=(const Cloner&) = delete;

  void Pair(const Object& original, Object& copy);
  /// Once all are paired.
  void CopyFields() const;
  const Object& First() const { return *_originals.front(); }
  static Object* CopyOf(const Object& original) { return original._copy; }

 private:
  static void Copy(const Type& type, void* to, const void* from);

  std::vector<const Object*> _originals;
};

}  // namespace Engine
