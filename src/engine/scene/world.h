#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

class Cloner;

/// Owns the scenes and their objects and calls their hooks. Game code reaches it through `GameObject`, `Behaviour`
/// and `Scenes`.
class World {
 public:
  World();

  /// The object stays dormant until `Refresh`, so that it can be filled first. Without a scene it is a template.
  GameObject& NewObject(std::string name, Scene* scene, Transform* parent);
  Behaviour& Attach(GameObject& object, std::unique_ptr<Behaviour> behaviour);
  static void SetActiveQuietly(GameObject& dormant, bool active) { dormant._activeSelf = active; }
  /// Clones the object of `original` and returns the counterpart of `original`.
  Component& Instantiate(const Component& original, const Placement& placement);
  /// Moves `object` in the hierarchy; without a parent it becomes a root of `scene`.
  void Reparent(GameObject& object, Transform* parent, Scene* scene, bool keepWorldPose);
  /// Brings the objects' activity, and their components' lives, in line with their flags.
  void Refresh(std::span<GameObject* const> roots);
  void Refresh(GameObject& root);
  void Refresh(Behaviour& behaviour);
  static void Notify(const GameObject& object, void (Behaviour::*hook)());
  void Broadcast(void (Behaviour::*hook)(bool), bool argument);

  void DestroyLater(Object& object, float delay);
  void DestroyNow(Object& object);
  /// Takes over an object whose destroy hooks have run, to free it between frames.
  void Bury(Object& object);

  /// A scene whose objects exist but haven't been activated.
  Scene& BuildScene(std::string_view name);
  Scene& LoadScene(std::string_view name);
  void UnloadScene(Scene& scene);
  Task<Ref<Scene>> RequestLoad(std::string name);
  Task<> RequestUnload(Ref<Scene> scene);
  std::span<const std::unique_ptr<Scene>> AllScenes() const { return _scenes; }
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { _activeScene = scene; }
  Scene& PersistentScene() { return _persistent; }

  void BeginFrame();
  void RunHook(Behaviour::Hook hook);
  void DestroyDue();
  void DestroyEverything();
  void FreeDestroyed();

  Event<Scene&> sceneLoaded, sceneUnloaded;

 private:
  /// The components that want one hook. Entries that fell asleep are skipped, and dropped between frames.
  struct HookList {
    std::vector<Behaviour*> sorted, added;
  };
  struct Doomed {
    Ref<Object> object;
    double due;
  };
  struct SceneRequest {
    /// Empty to unload.
    std::string name;
    Ref<Scene> scene;
    TaskSource<Ref<Scene>> done;
  };

  GameObject& CloneTree(const GameObject& original, Scene* scene, Transform* parent, Cloner& cloner);
  void UpdateActivity(GameObject& object, bool parentActive, std::vector<Behaviour*>& changed);
  void Wake(Behaviour& behaviour);
  void Sleep(Behaviour& behaviour);
  void RunFirstFrames();
  void DestroyTrees(std::span<GameObject* const> roots);
  void EndLives(std::vector<Behaviour*> behaviours);
  static void SortByOrder(std::vector<Behaviour*>& behaviours);
  static void Collect(GameObject& object, std::vector<GameObject*>& objects);
  HookList& ListFor(unsigned hook) { return _hookLists[std::countr_zero(hook)]; }

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene _persistent;
  Ref<Scene> _activeScene;
  std::vector<Ref<GameObject>> _templates;
  std::vector<SceneRequest> _requests;
  std::array<HookList, 4> _hookLists;
  bool _anyAsleep = false;
  std::int64_t _births = 0;
  std::vector<Doomed> _doomed;
  std::vector<std::unique_ptr<Tracked>> _graveyard;
};

}  // namespace Engine
