#pragma once

#include "engine/content/node.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Engine {

class GameObject;

/// Turns content into values of reflected types. Throws `ContentError`.
class ContentReader {
 public:
  /// References to objects are looked up from `scope`. By then every object and component of the file exists, but
  /// their fields may not have been read.
  explicit ContentReader(GameObject* scope = nullptr) : _scope(scope) {}

  template <class T>
  void Read(const Node& node, T& value) {
    Read(node, TypeOf<T>(), &value);
  }
  template <class T>
  T Read(const Node& node) {
    T value{};
    Read(node, value);
    return value;
  }
  /// Reads the described fields, bypassing the type's own parser and skipping the keys in `except`.
  template <class T>
  void ReadFields(const Node& node, T& value, std::initializer_list<std::string_view> except = {}) {
    ReadFields(node, TypeOf<T>(), &value, except);
  }

  void Read(const Node& node, const Type& type, void* value);
  void ReadFields(const Node& node, const Type& type, void* value, std::initializer_list<std::string_view> except = {});
  /// The object, component, template or asset that `node` names, as a `type`; null for a null node.
  Object* ReadReference(const Node& node, const Type& type);
  GameObject* Scope() const { return _scope; }

 private:
  void ReadList(const Node& node, const Type& type, void* list);
  void ReadPointer(const Node& node, const Type& type, void* pointer);

  GameObject* _scope;
};

}  // namespace Engine
