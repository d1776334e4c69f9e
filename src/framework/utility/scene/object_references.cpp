/*
 * Resolves named assets and templates to loaded objects. The typed loads in the header go through
 * the virtual LoadAs and LoadAsyncAs, which ResourcesObject overrides here, and then cast the
 * result. The Describe functions list the fields by which the types are read.
 */
#include "framework/utility/scene/object_references.h"

namespace Framework {

REGISTER_TYPE(WeakObjectReference, "WeakObjectReference");
REGISTER_TYPE(ResourcesObject, "ResourcesObject");
REGISTER_TYPE(ObjectPath, "ObjectPath");

void WeakObjectReference::Describe(Engine::TypeBuilder<WeakObjectReference>& type) {
  type.Field("_guid", &WeakObjectReference::_guid)
      .Field("_localId", &WeakObjectReference::_localId)
      .Field("_prefabId", &WeakObjectReference::_prefabId)
      .Field("_typeId", &WeakObjectReference::_typeId)
      .Field("_objectName", &WeakObjectReference::_objectName)
      .Field("_assemblyQualifiedTypeName", &WeakObjectReference::_assemblyQualifiedTypeName);
}

const Engine::Type* WeakObjectReference::GetType() const {
  // Keeps what precedes the first comma: "Game.Coin, Main" gives "Game.Coin". Without a comma,
  // find returns npos and the whole name is kept.
  const std::string name = _assemblyQualifiedTypeName.substr(0, _assemblyQualifiedTypeName.find(','));
  return name.empty() ? nullptr : Engine::Type::Find(name);
}

void ResourcesObject::Describe(Engine::TypeBuilder<ResourcesObject>& type) {
  type.Base<WeakObjectReference>().Parse(
      [](ResourcesObject& object, const Engine::Node& node, Engine::ContentReader& reader) {
        if (node.IsMap()) {
          reader.ReadFields(node, object);
        } else {
          // A plain text sets just the path; the other fields keep the values they had.
          object._guid = node.Text();
        }
      });
}

Engine::Ref<Engine::Object> ResourcesObject::LoadAs(const Engine::Type& type) const {
  constexpr std::string_view Templates = "templates/";
  if (!IsValid()) return nullptr;
  if (!_guid.starts_with(Templates)) return Engine::Assets::Find(type, _guid);
  // For "templates/coin" this checks "templates/coin.yaml", while the template is loaded below as
  // "coin", without prefix or extension.
  if (!Engine::Content::Exists(_guid + ".yaml")) return nullptr;

  const Engine::Ref<Engine::GameObject> object = Engine::Content::LoadTemplate(_guid.substr(Templates.size()));
  // A caller that wants no component gets the object itself, and the cast in Load turns a wrong
  // type into null.
  if (!object || !type.IsA(Engine::TypeOf<Engine::Component>())) return object;
  for (const auto& component : object->GetComponents<Engine::Component>()) {
    // The first component that is of the type, or derives from it, wins.
    if (component->GetType().IsA(type)) return component;
  }
  return nullptr;
}

// Waits one interval, then loads in one go through LoadAs. An invalid reference finishes without
// waiting. `type` is kept as a pointer across the wait, so it must outlive it.
Engine::Task<Engine::Ref<Engine::Object>> ResourcesObject::LoadAsyncAs(const Engine::Type* type,
                                                                       Engine::CancellationToken token) const {
  constexpr int PollMilliseconds = 32;
  if (!IsValid()) co_return nullptr;
  const ResourcesObject reference = *this;  // This may be gone after the wait.
  co_await Engine::Milliseconds(PollMilliseconds, token);
  co_return reference.LoadAs(*type);
}

void ObjectPath::Describe(Engine::TypeBuilder<ObjectPath>& type) {
  type.Field("_objectPath", &ObjectPath::_objectPath).Field("_objectName", &ObjectPath::_objectName);
}

}  // namespace Framework
