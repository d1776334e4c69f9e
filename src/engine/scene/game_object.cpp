/*
 * Holds the game object's side of the scene: creation, activity, layers, adding components, and
 * the search behind the `GetComponent` family. Changes are stored here and then passed to `World`,
 * which refreshes the object or component, or notifies its hooks. `Component` gets its name and
 * path from the object it is attached to.
 */
#include "engine/scene/game_object.h"

#include "engine/content/loader.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(GameObject, "Engine.GameObject");
REGISTER_TYPE(Component, "Engine.Component");

void GameObject::Describe(TypeBuilder<GameObject>& type) {
  type.Property("name", &GameObject::Name, &GameObject::SetName)
      .Property("tag", &GameObject::Tag, &GameObject::SetTag)
      .Property("layer", &GameObject::Layer, &GameObject::SetLayer)
      .Property("active", &GameObject::ActiveSelf, &GameObject::SetActive)
      .Property("activeSelf", &GameObject::ActiveSelf)
      .Property("activeInHierarchy", &GameObject::ActiveInHierarchy)
      .Property("transform", &GameObject::GetTransform)
      .Method("SetActive", &GameObject::SetActive);
}

// The transform is part of the object rather than attached later, so its links are set here,
// including the one to itself.
GameObject::GameObject() {
  _transform._gameObject = this;
  _transform._transform = &_transform;
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  World& world = Service<World>();
  GameObject& object = world.NewObject(std::move(name), &world.ActiveScene(), parent);
  // The object is refreshed before its parent hears of it, so `OnChildrenChanged` finds it in
  // place.
  world.Refresh(object);
  if (parent) World::Notify(parent->GetGameObject(), &Behaviour::OnChildrenChanged);
  return object;
}

Ref<GameObject> GameObject::CreatePersistent(std::string name) {
  const Ref<GameObject> object = Create(std::move(name));
  // By now the object has already been refreshed in the active scene; the move comes second.
  object->MakePersistent();
  return object;
}

std::string GameObject::Path() const {
  // Recurses up to the root, which gives paths such as "Root/Arm/Hand".
  return _transform._parent ? _transform._parent->GetGameObject().Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
  // A layer outside 0 to `Layers::Count` - 1 is logged and the old one stays.
  if (layer < 0 || layer >= Layers::Count) return Log::Error("{}: there is no layer {}", Path(), layer);
  if (std::exchange(_layer, layer) != layer) World::Notify(*this, &Behaviour::OnLayerChanged);
}

void GameObject::SetActive(bool active) {
  // An object that is being destroyed still takes the flag but is not refreshed any more.
  if (std::exchange(_activeSelf, active) != active && !_dying) Service<World>().Refresh(*this);
}

Ref<Scene> GameObject::GetScene() const { return _scene; }
void GameObject::MakePersistent() { MoveToScene(Scenes::Persistent()); }
void GameObject::MoveToScene(Scene& scene) { Service<World>().Reparent(*this, nullptr, &scene, true); }

// Sets the links that `Name`, `Path` and the searches dereference unchecked, so it must come
// before any of them.
void GameObject::Attach(Behaviour& behaviour) {
  behaviour._gameObject = this;
  behaviour._transform = &_transform;
  _behaviours.push_back(&behaviour);
}

Behaviour& GameObject::AddComponent(std::unique_ptr<Behaviour> component) {
  World& world = Service<World>();
  Behaviour& behaviour = world.Attach(*this, std::move(component));
  // The order matters: `OnLoad` runs with the component attached and its references filled, and
  // before the refresh takes up its activity.
  Content::FillReferences(behaviour);
  Guarded(&behaviour, [&] { behaviour.OnLoad(); });
  world.Refresh(behaviour);
  return behaviour;
}

void GameObject::NotifyVisibility(bool visible) {
  World::Notify(*this, visible ? &Behaviour::OnBecameVisible : &Behaviour::OnBecameInvisible);
}

Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement) {
  // Clones by way of the transform, so objects and components share one path.
  return Detail::InstantiateWith(original.GetTransform(), placement).GetGameObject();
}

Component& Detail::InstantiateWith(const Component& original, const Placement& placement) {
  return Service<World>().Instantiate(original, placement);
}

void Component::Describe(TypeBuilder<Component>& type) {
  type.Property("gameObject", &Component::GetGameObject).Property("transform", &Component::GetTransform);
}

const std::string& Component::Name() const { return _gameObject->Name(); }
// The type follows the object's path after a colon, as in "Root/Arm:Camera".
std::string Component::Path() const { return fmt::format("{}:{}", _gameObject->Path(), GetType().ShortName()); }

// Offers the transform first, then the behaviours, without checking whether `from` is active. A
// true from the visitor passes up through the recursion and ends the whole search.
bool Detail::Visit(const GameObject& from, Reach reach, Inactive inactive, Visitor visitor, void* state) {
  Transform& transform = from.GetTransform();
  if (visitor(transform, state)) return true;
  for (Behaviour* behaviour : from.Behaviours()) {
    if (visitor(*behaviour, state)) return true;
  }
  if (reach == Reach::Children) {
    // Own flags, so that a search below an object that isn't active yet finds what will be.
    for (const Transform* child : transform.ChildSpan()) {
      const GameObject& object = child->GetGameObject();
      // Leaves out everything below an inactive child as well, since the recursion never enters
      // it.
      if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
      if (Visit(object, reach, inactive, visitor, state)) return true;
    }
  } else if (reach == Reach::Parents) {
    for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
      const GameObject& object = parent->GetGameObject();
      // Passes over just this ancestor and climbs on: with an inactive parent and an active
      // grandparent, the grandparent is still searched.
      if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
      // `Self` keeps this to the ancestor's own components; `Parents` would climb again from each
      // one and visit the upper ones repeatedly.
      if (Visit(object, Reach::Self, inactive, visitor, state)) return true;
    }
  }
  return false;
}

}  // namespace Engine
