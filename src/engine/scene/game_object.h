#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

namespace Detail {

/// Lets the content check tell which components code creates, without running that code.
bool NoteMadeInCode(const std::type_info& type);
template <class T>
inline const bool MadeInCode = NoteMadeInCode(typeid(T));

}  // namespace Detail

/// A named place in a scene's hierarchy that holds components.
class GameObject final : public Object, public Detail::Searches<GameObject> {
 public:
  static void Describe(TypeBuilder<GameObject>& type);

  /// Without a parent it goes to the active scene.
  static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);
  /// An object that outlives scenes, for services made on first use.
  static Ref<GameObject> CreatePersistent(std::string name);

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const override;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  bool DoNotSave() const { return _doNotSave; }
  void SetDoNotSave(bool doNotSave) { _doNotSave = doNotSave; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _active; }
  /// Create, enable and disable hooks run inside this call.
  void SetActive(bool active);

  GameObject& GetGameObject() const { return const_cast<GameObject&>(*this); }
  Transform& GetTransform() const { return _transform; }
  /// Null for a template.
  Ref<Scene> GetScene() const;
  /// A template is dormant: no hook but `OnLoad` runs in it, whatever its active flag says.
  bool IsTemplate() const { return !_scene; }
  /// Makes it a root that outlives scenes.
  void MakePersistent();
  /// Makes it a root of `scene`.
  void MoveToScene(Scene& scene);

  /// On an active object, `OnCreate` and `OnEnable` run inside this call.
  template <class T>
  Ref<T> AddComponent() {
    static_cast<void>(Detail::MadeInCode<T>);
    TypeOf<T>();  // So that GetType() finds a class that isn't registered.
    return static_cast<T&>(AddComponent(std::unique_ptr<Behaviour>(new T())));
  }
  Behaviour& AddComponent(std::unique_ptr<Behaviour> component);
  /// The live list, without the transform, for walks that run no game code.
  std::span<Behaviour* const> Behaviours() const { return _behaviours; }
  /// For the renderer: calls the visibility hooks of the object's components.
  void NotifyVisibility(bool visible);

 private:
  friend class Transform;
  friend class World;

  GameObject();
  void Attach(Behaviour& behaviour);

  mutable Transform _transform;
  std::string _name, _tag;
  std::vector<Behaviour*> _behaviours;
  Scene* _scene = nullptr;
  int _layer = 0;
  bool _activeSelf = true, _active = false, _doNotSave = false, _dying = false;
};

/// Where a clone goes. What is absent stays as the original has it, relative to the new parent.
struct Placement {
  Transform* parent = nullptr;
  std::optional<Vec3> position;  // in world space
  std::optional<Quat> rotation;
};

/// Clones a template or a live object: described fields with their current values, references inside the clone
/// remapped, "(Clone)" after the name, no subscriptions. Create and enable hooks run inside the call.
Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement = {});
inline Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, Placement{.parent = parent});
}

namespace Detail {
Component& InstantiateWith(const Component& original, const Placement& placement);
}

/// Clones the component's object and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, const Placement& placement = {}) {
  return static_cast<T&>(Detail::InstantiateWith(original, placement));
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Transform* parent) {
  return Instantiate(original, Placement{.parent = parent});
}

}  // namespace Engine
