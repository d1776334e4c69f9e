#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// The objects of one content/scenes file. Handles to it become null when it has been unloaded.
class Scene final : public Tracked {
 public:
  const std::string& Name() const { return _name; }
  /// "scenes/<name>.yaml".
  const std::string& Path() const { return _path; }
  /// False during its create hooks and its destroy hooks.
  bool IsLoaded() const { return _loaded; }
  /// A snapshot.
  std::vector<Ref<GameObject>> Roots() const;

  template <class T>
  Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Visit(inactive, &Detail::KeepFirst<T>, &found);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Visit(inactive, &Detail::KeepAll<T>, &found);
    return found;
  }
  bool Visit(Inactive inactive, Detail::Visitor visitor, void* state) const;

 private:
  friend class Transform;
  friend class World;

  std::string _name, _path;
  std::vector<Transform*> _roots;
  bool _loaded = false;
};

/// Scenes load beside each other. They are named "Rooms" or "scenes/Rooms.yaml".
namespace Scenes {

/// Loads at the start of the next frame: create hooks, `Loaded`, first-frame hooks, and then the task ends. It fails
/// with `ContentError` if the scene is missing or malformed.
Task<Ref<Scene>> LoadAsync(std::string name);
/// Unloads at the start of the next frame. Fine for a scene that is gone already.
Task<> UnloadAsync(Ref<Scene> scene);
/// Loads at once; first-frame hooks run with the next frame. Throws `ContentError`.
Ref<Scene> Load(std::string_view name);
bool Exists(std::string_view name);

Event<Scene&>& Loaded();
/// The scene is empty by now, but still has its name.
Event<Scene&>& Unloaded();

/// Null unless it is loading or loaded.
Ref<Scene> Find(std::string_view name);
/// In load order, without the persistent one.
std::vector<Ref<Scene>> All();
/// Receives objects made without a parent: the first scene loaded, unless another was set.
Scene& Active();
void SetActive(Scene& scene);
Scene& Persistent();

/// The scenes in load order, then the persistent objects.
bool Visit(Inactive inactive, Detail::Visitor visitor, void* state);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  Visit(inactive, &Detail::KeepFirst<T>, &found);
  return found;
}
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  Visit(inactive, &Detail::KeepAll<T>, &found);
  return found;
}
/// By name, or by the end of a path: "Kettle/Lid". A leading "/" asks for the whole path.
std::vector<Ref<GameObject>> FindObjects(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<GameObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
Ref<GameObject> FindObjectWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

}  // namespace Scenes

}  // namespace Engine
