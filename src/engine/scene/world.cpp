/*
 * Builds, moves, wakes and destroys the objects of the scenes and calls the hooks of their
 * components. NewObject and Attach only set up dormant objects; Refresh then brings flags and
 * lives in line, and Wake enters components in the per-hook lists that RunHook walks. Destroying
 * runs the hooks first and then retires the objects into `_graveyard`; FreeDestroyed releases them
 * and must not run while a hook or a loop over components does. Hooks may call back into these
 * methods, so flags are set before a call and looked at again after it.
 */
#include "engine/scene/world.h"

#include "engine/content/asset_store.h"
#include "engine/content/loader.h"
#include "engine/core/frame_clock.h"
#include "engine/reflect/cloner.h"

namespace Engine {
namespace {

constexpr int AgeBits = 44;

void Call(Behaviour& behaviour, void (Behaviour::*hook)()) {
  Guarded(&behaviour, [&] { (behaviour.*hook)(); });
}

std::vector<GameObject*> ObjectsOf(std::span<Transform* const> transforms) {
  std::vector<GameObject*> objects;
  for (const Transform* transform : transforms) objects.push_back(&transform->GetGameObject());
  return objects;
}

}  // namespace

World::World() {
  _persistent._name = "Persistent";
  _persistent._loaded = true;
}

GameObject& World::NewObject(std::string name, Scene* scene, Transform* parent) {
  if (parent && !parent->IsAlive()) Detail::ThrowNullReference();
  auto& object = *new GameObject();
  object._type = &TypeOf<GameObject>();
  object._transform._type = &TypeOf<Transform>();
  object._name = std::move(name);
  object._scene = parent ? parent->GetGameObject()._scene : scene;
  object._transform._parent = parent;
  // Asked only now, because the list depends on the parent and scene set above. Without a list,
  // the entry in `_templates` lets DestroyEverything find the object.
  if (auto* siblings = object._transform.Siblings())
    siblings->push_back(&object._transform);
  else
    _templates.emplace_back(object);
  return object;
}

Behaviour& World::Attach(GameObject& object, std::unique_ptr<Behaviour> added) {
  if (!object.IsAlive()) Detail::ThrowNullReference();
  // From here on no smart pointer owns the component, until Bury puts it in the graveyard.
  Behaviour& behaviour = *added.release();
  // Priority sits above the birth number, so it decides first and age breaks ties: priority 1 and
  // birth 5 give 2^44 + 5, which sorts after priority 0 and birth 9.
  behaviour._order = behaviour.GetType().Priority() * (std::int64_t{1} << AgeBits) + ++_births;
  object.Attach(behaviour);
  return behaviour;
}

// Builds the copies and pairs each original with its counterpart. Field values are left to
// CopyFields, which Instantiate calls once the whole tree is paired.
GameObject& World::CloneTree(const GameObject& original, Scene* scene, Transform* parent, Cloner& cloner) {
  GameObject& copy = NewObject(original._name, scene, parent);
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._doNotSave = original._doNotSave;
  copy._activeSelf = original._activeSelf;
  copy._transform._position = original._transform._position;
  copy._transform._rotation = original._transform._rotation;
  copy._transform._scale = original._transform._scale;
  cloner.Pair(original, copy);
  cloner.Pair(original._transform, copy._transform);
  for (const Behaviour* behaviour : original._behaviours) {
    std::unique_ptr<Object> made = behaviour->GetType().NewObject();
    cloner.Pair(*behaviour, Attach(copy, std::unique_ptr<Behaviour>(static_cast<Behaviour*>(made.release()))));
  }
  // The clone may be going under its own original.
  for (std::size_t i = 0; i < original._transform._children.size(); ++i) {
    // If A with child B is cloned under A, the copy joins A's children while they are being
    // walked. B is cloned and the copy itself is passed over; otherwise the recursion would never
    // end.
    const GameObject& child = original._transform._children[i]->GetGameObject();
    const Object* top = Cloner::CopyOf(cloner.First());
    if (&child != top) CloneTree(child, scene, &copy._transform, cloner);
  }
  return copy;
}

Component& World::Instantiate(const Component& original, const Placement& placement) {
  if (!original.IsAlive()) Detail::ThrowNullReference();
  Component* counterpart;
  {
    // The cloner is gone before Refresh runs hooks, so a hook that instantiates something starts
    // with a cloner of its own.
    Cloner cloner;
    CloneTree(original.GetGameObject(), &ActiveScene(), placement.parent, cloner);
    cloner.CopyFields();
    counterpart = static_cast<Component*>(Cloner::CopyOf(original));
  }
  GameObject& copy = counterpart->GetGameObject();
  copy._name += "(Clone)";
  if (placement.position) copy._transform.SetPosition(*placement.position);
  if (placement.rotation) copy._transform.SetRotation(*placement.rotation);
  Refresh(copy);
  if (placement.parent) Notify(placement.parent->GetGameObject(), &Behaviour::OnChildrenChanged);
  return *counterpart;
}

void World::Reparent(GameObject& object, Transform* parent, Scene* scene, bool keepWorldPose) {
  Transform& transform = object._transform;
  if (!object.IsAlive() || (parent && !parent->IsAlive())) Detail::ThrowNullReference();
  if (parent) scene = parent->GetGameObject()._scene;
  if (object._dying || (parent == transform._parent && scene == object._scene)) return;
  if (parent && parent->IsChildOf(transform)) {
    return Log::Error("{} can't become a child of its own descendant {}", object.Path(), parent->Path());
  }
  if (!scene || !object._scene) return Log::Error("{}: a template's hierarchy can't be changed", object.Path());

  const Vec3 position = transform.Position(), scale = transform.LossyScale();
  const Quat rotation = transform.Rotation();
  Transform* const formerParent = transform._parent;
  // Siblings answers for the old place here and, once scene and parent are changed, for the new
  // one below.
  std::erase(*transform.Siblings(), &transform);
  std::vector<GameObject*> moved;
  Collect(object, moved);
  for (GameObject* each : moved) each->_scene = scene;
  transform._parent = parent;
  transform.Siblings()->push_back(&transform);
  transform.Invalidate();

  if (keepWorldPose) {
    const Vec3 outer = parent ? parent->LossyScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A lossy scale of 6 under a parent scaled by 2 becomes a local 3. Under a parent scale of 0
      // nothing could restore it, so the local value stays.
      if (outer[axis] != 0) transform._scale[axis] = scale[axis] / outer[axis];
    }
    transform.SetRotation(rotation);
    transform.SetPosition(position);
  }
  Refresh(object);
  for (const GameObject* each : moved) Notify(*each, &Behaviour::OnParentChanged);
  for (const Transform* each : {formerParent, parent}) {
    if (each) Notify(each->GetGameObject(), &Behaviour::OnChildrenChanged);
  }
}

void World::Collect(GameObject& object, std::vector<GameObject*>& objects) {
  objects.push_back(&object);
  for (const Transform* child : object._transform._children) Collect(child->GetGameObject(), objects);
}

void World::SortByOrder(std::vector<Behaviour*>& behaviours) { std::ranges::sort(behaviours, {}, &Behaviour::_order); }

// Where the result doesn't change, the descendants' can't either, so the walk stops there.
// Components of changed objects are only gathered, for the caller to run their hooks when all
// flags are set.
void World::UpdateActivity(GameObject& object, bool parentActive, std::vector<Behaviour*>& changed) {
  const bool active = parentActive && object._activeSelf;
  if (object._active == active) return;
  object._active = active;
  changed.insert(changed.end(), object._behaviours.begin(), object._behaviours.end());
  for (const Transform* child : object._transform._children) UpdateActivity(child->GetGameObject(), active, changed);
}

void World::Refresh(GameObject& root) {
  GameObject* const roots[] = {&root};
  Refresh(roots);
}

void World::Refresh(std::span<GameObject* const> roots) {
  // Every flag is right before the first hook runs.
  std::vector<Behaviour*> changed;
  for (GameObject* root : roots) {
    const Transform* parent = root->_transform._parent;
    // A root in a scene counts as being under an active parent. A template has no scene and stays
    // dormant.
    UpdateActivity(*root, parent ? parent->GetGameObject()._active : root->_scene != nullptr, changed);
  }
  SortByOrder(changed);
  for (Behaviour* behaviour : changed) Refresh(*behaviour);
}

// Any hook may change any flag, so each step looks again.
void World::Refresh(Behaviour& behaviour) {
  const GameObject& object = behaviour.GetGameObject();
  if (behaviour._dying) return;
  if (object._active && !behaviour._created) {
    // Set before the call, so that a Refresh from inside OnCreate doesn't create the component
    // again.
    behaviour._created = true;
    // Held back, so that a component that enables itself is not enabled in the middle of its creation.
    behaviour._creating = true;
    Call(behaviour, &Behaviour::OnCreate);
    behaviour._creating = false;
  }
  // A Refresh from inside OnCreate ends here, and the outer one then applies whatever flags it
  // left.
  if (behaviour._dying || behaviour._creating) return;
  if (object._active && behaviour._enabled)
    Wake(behaviour);
  else
    Sleep(behaviour);
  if (!object._active) behaviour.StopAllRoutines();
}

void World::Wake(Behaviour& behaviour) {
  if (std::exchange(behaviour._live, true)) return;
  // A sleeper keeps its list entries until FreeDestroyed. If it wakes before that, its bits are
  // still in `_listed` and it isn't entered twice.
  unsigned hooks = behaviour.GetType().Hooks() & ~behaviour._listed;
  // OnFirstFrame comes once in a life. A type without that hook counts as started at once, because
  // RunHook passes over what hasn't started.
  if (behaviour._started)
    hooks &= ~Behaviour::FirstFrameHook;
  else if (!(behaviour.GetType().Hooks() & Behaviour::FirstFrameHook))
    behaviour._started = true;
  behaviour._listed |= hooks;
  // With hooks 0b0101 the bits 1 and 4 are found, which ListFor maps to lists 0 and 2. Entries go
  // to `added`, so the list RunHook is walking doesn't grow under it.
  for (unsigned hook = 1; hook <= hooks; hook <<= 1) {
    if (hooks & hook) ListFor(hook).added.push_back(&behaviour);
  }
  Call(behaviour, &Behaviour::OnEnable);
}

// The list entries stay, as a list may be being walked right now; the loops skip what isn't live.
void World::Sleep(Behaviour& behaviour) {
  if (!std::exchange(behaviour._live, false)) return;
  if (behaviour._listed) _anyAsleep = true;
  Call(behaviour, &Behaviour::OnDisable);
}

void World::Notify(const GameObject& object, void (Behaviour::*hook)()) {
  // By index: a hook may add or destroy components.
  for (std::size_t i = 0; i < object._behaviours.size(); ++i) {
    Behaviour& behaviour = *object._behaviours[i];
    if (behaviour._created && !behaviour._dying) Call(behaviour, hook);
  }
}

void World::Broadcast(void (Behaviour::*hook)(bool), bool argument) {
  std::vector<Behaviour*> behaviours;
  for (Behaviour* behaviour : Scenes::FindComponents<Behaviour>()) behaviours.push_back(behaviour);
  SortByOrder(behaviours);
  for (Behaviour* behaviour : behaviours) {
    if (behaviour->_created && !behaviour->_dying) Guarded(behaviour, [&] { (behaviour->*hook)(argument); });
  }
}

// Repeats until nothing is added, so components woken by an OnFirstFrame get theirs in the same
// call.
void World::RunFirstFrames() {
  HookList& list = ListFor(Behaviour::FirstFrameHook);
  while (!list.added.empty()) {
    list.sorted.swap(list.added);
    SortByOrder(list.sorted);
    for (Behaviour* behaviour : list.sorted) {
      // The bit goes even if the component has fallen asleep meanwhile. Not being started, it is
      // listed again by its next Wake.
      behaviour->_listed &= ~Behaviour::FirstFrameHook;
      if (behaviour->_live && !std::exchange(behaviour->_started, true)) Call(*behaviour, &Behaviour::OnFirstFrame);
    }
    list.sorted.clear();
  }
}

void World::RunHook(Behaviour::Hook hook) {
  RunFirstFrames();
  HookList& list = ListFor(hook);
  // The old entries are in order already, so only the new ones are sorted and then merged in: 1,
  // 4, 9 and 7, 3 become 1, 3, 4, 7, 9.
  if (!list.added.empty()) {
    SortByOrder(list.added);
    const auto middle = list.sorted.insert(list.sorted.end(), list.added.begin(), list.added.end());
    std::ranges::inplace_merge(list.sorted, middle, {}, &Behaviour::_order);
    list.added.clear();
  }
  const auto call = hook == Behaviour::FrameHook       ? &Behaviour::OnFrame
                    : hook == Behaviour::LateFrameHook ? &Behaviour::OnLateFrame
                                                       : &Behaviour::OnFixedStep;
  for (Behaviour* behaviour : list.sorted) {
    if (behaviour->_live && behaviour->_started) Call(*behaviour, call);
  }
}

// Only notes the object for DestroyDue. At time 10 a delay of 2.5 makes it due at 12.5, and a
// negative delay counts as 0.
void World::DestroyLater(Object& object, float delay) {
  _doomed.push_back({object, Time::PreciseNow() + (delay > 0 ? delay : 0)});
}

void World::DestroyDue() {
  const double now = Time::PreciseNow() + FrameClock::Tolerance;
  // By index: destroy hooks doom further objects.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    if (Object* object = _doomed[i].object; object && _doomed[i].due <= now) DestroyNow(*object);
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::DestroyNow(Object& object) {
  if (auto* root = dynamic_cast<GameObject*>(&object)) {
    const Transform* parent = root->_transform._parent;
    DestroyTrees({&root, 1});
    if (parent) Notify(parent->GetGameObject(), &Behaviour::OnChildrenChanged);
  } else if (auto* behaviour = dynamic_cast<Behaviour*>(&object)) {
    if (behaviour->_dying) return;
    EndLives({behaviour});
    std::erase(behaviour->GetGameObject()._behaviours, behaviour);
    Bury(*behaviour);
  } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
    Service<AssetStore>().Destroy(*asset);
  } else {
    Log::Error("{} can only be destroyed with its game object", object.Path());
  }
}

// Marks and filters in one step, so each component ends only once however destroy hooks nest. All
// live ones get OnDisable before the first OnDestroy, which goes only to those that were created.
void World::EndLives(std::vector<Behaviour*> behaviours) {
  std::erase_if(behaviours, [](Behaviour* behaviour) { return std::exchange(behaviour->_dying, true); });
  // What was created first for the others' sake goes last.
  std::ranges::stable_sort(behaviours, std::greater(), [](const Behaviour* b) { return b->_order >> AgeBits; });
  for (Behaviour* behaviour : behaviours) Sleep(*behaviour);
  for (Behaviour* behaviour : behaviours) {
    behaviour->StopAllRoutines();
    if (behaviour->_created) Call(*behaviour, &Behaviour::OnDestroy);
  }
}

// Runs the hooks of the whole trees first and only then unlinks and buries them, so the hooks
// still find the hierarchy in place. Candidates that are dying already belong to a call further
// up.
void World::DestroyTrees(std::span<GameObject* const> candidates) {
  std::vector<GameObject*> roots, objects;
  std::ranges::copy_if(candidates, std::back_inserter(roots), [](const GameObject* root) { return !root->_dying; });
  // Again until nothing is new: hooks may add children and components to what is being destroyed.
  while (true) {
    objects.clear();
    for (GameObject* root : roots) {
      // A hook may have destroyed an ancestor of this root, and the nested call has then buried
      // the root too.
      if (root->IsAlive()) Collect(*root, objects);
    }
    std::vector<Behaviour*> behaviours;
    for (GameObject* object : objects) {
      object->_dying = true;
      std::ranges::copy_if(object->_behaviours, std::back_inserter(behaviours), [](auto* b) { return !b->_dying; });
    }
    if (behaviours.empty()) break;
    EndLives(std::move(behaviours));
  }

  for (GameObject* root : roots) {
    if (auto* siblings = root->IsAlive() ? root->_transform.Siblings() : nullptr)
      std::erase(*siblings, &root->_transform);
  }
  for (GameObject* object : objects) {
    object->_active = false;
    for (Behaviour* behaviour : object->_behaviours) Bury(*behaviour);
    object->_transform.Retire();
    Bury(*object);
  }
}

// The check keeps an object from getting a second owner in the graveyard, which would free it
// twice.
void World::Bury(Object& object) {
  if (!object.IsAlive()) return;
  object.Retire();
  _graveyard.emplace_back(&object);
}

void World::FreeDestroyed() {
  // The lists hold bare pointers, so sleepers are taken out before anything is freed; destroyed
  // components are among them, as EndLives puts them to sleep. Clearing the bit lets Wake list a
  // survivor again.
  if (std::exchange(_anyAsleep, false)) {
    for (unsigned hook = 1; hook < 1u << _hookLists.size(); hook <<= 1) {
      const auto unlist = [hook](Behaviour* behaviour) {
        if (!behaviour->_live) behaviour->_listed &= ~hook;
        return !behaviour->_live;
      };
      std::erase_if(ListFor(hook).sorted, unlist);
      std::erase_if(ListFor(hook).added, unlist);
    }
  }
  // Components go before any game object, because their destructors may still look at one.
  for (auto& dead : _graveyard) {
    // Scenes from UnloadScene go in this pass too. The game objects left over go with the clear
    // below.
    if (!dynamic_cast<GameObject*>(dead.get())) dead.reset();
  }
  _graveyard.clear();
}

Scene& World::BuildScene(std::string_view name) {
  const std::string path = Content::ScenePath(name);
  const std::vector<Node> objects = Content::ReadScene(path);
  Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>());
  scene._name = std::filesystem::path(path).stem();
  scene._path = path;
  Content::Build(objects, &scene);
  return scene;
}

Scene& World::LoadScene(std::string_view name) {
  Scene& scene = BuildScene(name);
  // All roots are refreshed together, so OnCreate runs by order across the scene. Hooks in here
  // still see the scene as not loaded.
  Refresh(ObjectsOf(scene._roots));
  scene._loaded = true;
  sceneLoaded.RaiseGuarded(scene);
  return scene;
}

void World::UnloadScene(Scene& scene) {
  if (&scene == &_persistent) return;
  scene._loaded = false;
  while (!scene._roots.empty()) DestroyTrees(ObjectsOf(scene._roots));
  // Looked up only now, as the hooks above may have changed `_scenes`. The graveyard keeps the
  // scene in memory for the handlers of sceneUnloaded.
  const auto entry = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  _graveyard.push_back(std::move(*entry));
  _scenes.erase(entry);
  if (_activeScene == &scene) _activeScene = nullptr;
  sceneUnloaded.RaiseGuarded(scene);
  scene.Retire();
}

Scene& World::ActiveScene() {
  if (_activeScene) return *_activeScene;
  return _scenes.empty() ? _persistent : *_scenes.front();
}

Task<Ref<Scene>> World::RequestLoad(std::string name) {
  return _requests.emplace_back(SceneRequest{Content::ScenePath(name)}).done.GetTask();
}

Task<> World::RequestUnload(Ref<Scene> scene) {
  const Task<Ref<Scene>> done = _requests.emplace_back(SceneRequest{"", scene}).done.GetTask();
  co_await done;
}

// The queue is emptied first, so a request made by a hook in here waits for the next call. An
// unload whose scene is gone already does nothing.
void World::BeginFrame() {
  for (const SceneRequest& request : std::exchange(_requests, {})) {
    Ref<Scene> loaded;
    try {
      if (!request.name.empty())
        loaded = LoadScene(request.name);
      else if (request.scene)
        UnloadScene(*request.scene);
    } catch (...) {
      request.done.Fail(std::current_exception());
    }
    // Whoever awaits the request finds the scene with its first frames done.
    RunFirstFrames();
    request.done.Complete(loaded);
  }
  RunFirstFrames();
}

void World::DestroyEverything() {
  // All at once, so that whatever one destroy hook needs from another scene is still there.
  while (true) {
    std::vector<GameObject*> roots;
    // The newest scene comes first, then the older ones, the persistent one and the templates.
    // Among components of equal priority this is also the order of their destroy hooks.
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) {
      std::ranges::copy(ObjectsOf((*scene)->_roots), std::back_inserter(roots));
    }
    std::ranges::copy(ObjectsOf(_persistent._roots), std::back_inserter(roots));
    for (GameObject* object : std::exchange(_templates, {})) {
      if (object) roots.push_back(object);
    }
    if (roots.empty()) break;
    DestroyTrees(roots);
  }
  // Cleared last, because destroy hooks may still have added to both.
  _doomed.clear();
  _requests.clear();
}

void Destroy(Object* object, float delay) {
  if (object && object->IsAlive()) Service<World>().DestroyLater(*object, delay);
}

void DestroyNow(Object* object) {
  if (object && object->IsAlive()) Service<World>().DestroyNow(*object);
}

}  // namespace Engine
