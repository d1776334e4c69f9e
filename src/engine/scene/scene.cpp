/*
 * Answers questions about the loaded scenes: what their roots are, which objects match a path or
 * tag, and which components a visitor accepts. The functions in `Scenes` hold no state and ask the
 * `World` service, which keeps the list. Object searches go through `FindWhere` and component
 * searches through `Visit`. Both take the loaded scenes first and the persistent scene last, since
 * `AllScenes()` leaves that one out.
 */
#include "engine/scene/scene.h"

#include "engine/content/loader.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Matches from the last name upwards. For "Kettle/Lid" the object must be "Lid", and its parent is
// then tested against "Kettle", where no slash is left and any ancestors will do. For "/Lid" the
// slash is at 0, so the object must be a root.
bool EndsWithPath(const GameObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  const Transform* parent = object.GetTransform().Parent();
  if (slash == 0) return !parent;
  return parent && EndsWithPath(parent->GetGameObject(), path.substr(0, slash));
}

template <class Predicate>
std::vector<Ref<GameObject>> FindWhere(Inactive inactive, Predicate matches) {
  std::vector<Ref<GameObject>> found;
  const auto search = [&](const auto& self, GameObject& object) -> void {
    // Leaving here drops the whole subtree, so testing the object's own flag is enough: its
    // ancestors have passed already.
    if (inactive == Inactive::Skip && !object.ActiveSelf()) return;
    if (matches(object)) found.emplace_back(object);
    for (const Transform* child : object.GetTransform().ChildSpan()) self(self, child->GetGameObject());
  };
  std::vector<Ref<Scene>> scenes = Scenes::All();
  scenes.emplace_back(Scenes::Persistent());
  for (const Scene* scene : scenes) {
    for (GameObject* root : scene->Roots()) search(search, *root);
  }
  return found;
}

Ref<GameObject> First(const std::vector<Ref<GameObject>>& objects) { return objects.empty() ? nullptr : objects[0]; }

}  // namespace

std::vector<Ref<GameObject>> Scene::Roots() const {
  std::vector<Ref<GameObject>> roots;
  for (const Transform* root : _roots) roots.emplace_back(root->GetGameObject());
  return roots;
}

bool Scene::Visit(Inactive inactive, Detail::Visitor visitor, void* state) const {
  // Stops at the first root whose visit returns true and passes that on, so that `Scenes::Visit`
  // stops too.
  return std::ranges::any_of(_roots, [&](const Transform* root) {
    const GameObject& object = root->GetGameObject();
    return (inactive == Inactive::Include || object.ActiveSelf()) &&
           Detail::Visit(object, Detail::Reach::Children, inactive, visitor, state);
  });
}

namespace Scenes {

Task<Ref<Scene>> LoadAsync(std::string name) { return Service<World>().RequestLoad(std::move(name)); }
Task<> UnloadAsync(Ref<Scene> scene) { return Service<World>().RequestUnload(scene); }
Ref<Scene> Load(std::string_view name) { return Service<World>().LoadScene(name); }
bool Exists(std::string_view name) { return Content::Exists(Content::ScenePath(name)); }
Event<Scene&>& Loaded() { return Service<World>().sceneLoaded; }
Event<Scene&>& Unloaded() { return Service<World>().sceneUnloaded; }
Scene& Active() { return Service<World>().ActiveScene(); }
void SetActive(Scene& scene) { Service<World>().SetActiveScene(scene); }
Scene& Persistent() { return Service<World>().PersistentScene(); }

Ref<Scene> Find(std::string_view name) {
  for (const auto& scene : Service<World>().AllScenes()) {
    if (scene->Name() == name || scene->Path() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Ref<Scene>> All() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : Service<World>().AllScenes()) scenes.emplace_back(scene.get());
  return scenes;
}

bool Visit(Inactive inactive, Detail::Visitor visitor, void* state) {
  for (const auto& scene : Service<World>().AllScenes()) {
    if (scene->Visit(inactive, visitor, state)) return true;
  }
  return Persistent().Visit(inactive, visitor, state);
}

std::vector<Ref<GameObject>> FindObjects(std::string_view path, Inactive inactive) {
  return FindWhere(inactive, [&](const GameObject& object) { return EndsWithPath(object, path); });
}

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
  return FindWhere(inactive, [&](const GameObject& object) { return object.Tag() == tag; });
}

// Collects every match before taking the first, so it costs as much as `FindObjects`.
Ref<GameObject> FindObject(std::string_view path, Inactive inactive) { return First(FindObjects(path, inactive)); }

Ref<GameObject> FindObjectWithTag(std::string_view tag, Inactive inactive) {
  return First(FindObjectsWithTag(tag, inactive));
}

}  // namespace Scenes
}  // namespace Engine
