#include "framework/save/scene_save_system.h"

#include "framework/save/savable.h"

namespace Framework::Core::Managers::SaveSystem {

using Engine::Inactive;
using Engine::Ref;

namespace {

template <class T>
using IdMap = std::unordered_map<std::string, Ref<T>>;

template <class T>
IdMap<T> CreateMap(const std::vector<Ref<T>>& components) {
  IdMap<T> map(components.size());
  for (const Ref<T>& component : components) {
    if (component->ID().empty()) throw Engine::ContentError(fmt::format("{} has no save id", component->Path()));
    const auto [entry, isNew] = map.try_emplace(component->ID(), component);
    if (isNew) continue;
    Engine::Log::Error("Savable parent id conflict {} {}", entry->second->Path(), component->Path());
    throw Engine::ContentError(fmt::format("the save id '{}' is used twice", component->ID()));
  }
  return map;
}

Ref<SavableParent> FindSavableParent(const SavableObject& object) {
  const Ref<Engine::Transform> parent = object.GetTransform().Parent();
  if (parent && !parent->GetGameObject().ActiveInHierarchy()) return parent->GetComponent<SavableParent>();
  return object.GetComponentInParent<SavableParent>();
}

void PutBack(SavableObject& object, Ref<SavableParent> savedParent) {
  Engine::Transform& transform = object.GetTransform();
  Engine::Transform* parent = savedParent ? &savedParent->GetTransform() : nullptr;
  // An object that is a savable parent too is saved as its own, and stays where the scene has it.
  if (parent == &transform || transform.Parent() == parent) return;
  if (parent && parent->IsChildOf(transform)) {
    Engine::Log::Warning("The save puts {} inside itself; it stays where it is", object.Path());
    return;
  }
  transform.SetParent(parent);
}

/// Throws unless the bytes are whole entries that fill the file, as every save writes them, so that damage is found
/// before anything of the room is changed. A room's scene saves every savable object it has, so a room that has any
/// never saves none: zeros in the place of a save read as a room of no objects, which would lose every one.
void CheckWhole(std::string_view bytes, size_t roomObjects) {
  using BinarySerialization::SerializationError;
  BinarySerialization::SerializerInput input(bytes);
  const int count = input.ReadInt();
  if (count < 0 || std::cmp_greater(count, input.Remaining())) {
    throw SerializationError(fmt::format("{} objects can't be in the file", count));
  }
  if (count == 0 && roomObjects > 0) throw SerializationError("it holds none of the room's objects");
  for (int i = 0; i < count; ++i) {
    input.ReadString();
    input.ReadString();
    BinarySerialization::EndObject end;
    if (!input.BeginReadSize(end)) continue;
    const int behaviours = input.ReadInt();
    if (behaviours < 0) throw SerializationError(fmt::format("an object has {} behaviours", behaviours));
    for (int b = 0; b < behaviours; ++b) {
      input.ReadInt64();
      BinarySerialization::EndObject record;
      input.BeginReadSize(record);
      input.EndObject(record);
    }
    if (input.StreamPosition() != static_cast<size_t>(end)) {
      throw SerializationError(fmt::format("the record of object {} doesn't end with its behaviours", i));
    }
  }
  if (const std::string_view rest = input.FinishRead(); !rest.empty()) {
    throw SerializationError(fmt::format("{} bytes follow its {} objects", rest.size(), count));
  }
}

class ActiveSceneScope {
 public:
  explicit ActiveSceneScope(Engine::Scene& scene) { Engine::Scenes::SetActive(scene); }
  ActiveSceneScope(const ActiveSceneScope&) = delete;
  ~ActiveSceneScope() {
    if (_previous) Engine::Scenes::SetActive(*_previous);
  }

 private:
  Ref<Engine::Scene> _previous = Engine::Scenes::Active();
};

}  // namespace

std::string SceneSaveSystem::Save(const Engine::Scene& scene) {
  BinarySerialization::SerializerOutput output;
  const auto objects = scene.FindComponents<SavableObject>(Inactive::Include);
  output.WriteInt(static_cast<int>(objects.size()));
  for (const Ref<SavableObject>& object : objects) {
    output.WriteString(object->ID().empty() ? std::nullopt : std::optional<std::string_view>(object->ID()));
    const Ref<SavableParent> parent = FindSavableParent(*object);
    output.WriteString(parent ? std::string_view(parent->ID()) : "");
    const auto record = output.BeginSizeTrack();
    object->Save(_binarySerializer, output);
    output.WriteSizeTrack(record);
  }
  return std::string(output.Buffer());
}

void SceneSaveSystem::Load(std::string_view bytes, Engine::Scene& scene, bool* changed) {
  // What the behaviours create while they load belongs to the room.
  const ActiveSceneScope scope(scene);
  bool ignored = false;
  try {
    Restore(bytes, scene, changed ? *changed : ignored);
  } catch (const BinarySerialization::SerializationError& error) {
    // A damaged file, which the caller handles: it is set aside for its previous copy.
    Engine::Log::Warning("Could not restore {}: {}", scene.Name(), error.what());
    throw;
  } catch (const std::exception& error) {
    // Anything else is a fault of the content or of the code. The caller still sets the file aside unless the
    // content is at fault, since the room can't take it, but logged like damage, a fault that an update brought
    // would pass unnoticed as a town that starts anew.
    Engine::Log::Error("Could not restore {}: {}", scene.Name(), error.what());
    throw;
  }
}

void SceneSaveSystem::Restore(std::string_view bytes, const Engine::Scene& scene, bool& changed) {
  const auto objects = scene.FindComponents<SavableObject>(Inactive::Include);
  IdMap<SavableObject> unrestored = CreateMap(objects);
  const IdMap<SavableParent> parents = CreateMap(scene.FindComponents<SavableParent>(Inactive::Include));
  CheckWhole(bytes, objects.size());

  BinarySerialization::SerializerInput input(bytes);
  const int count = input.ReadInt();
  for (int i = 0; i < count; ++i) {
    const std::string id = input.ReadString().value_or("");
    const auto parent = parents.find(input.ReadString().value_or(""));
    BinarySerialization::EndObject end;
    if (!input.BeginReadSize(end)) {
      Engine::Log::Error("Null object here?");
    } else if (const auto entry = unrestored.extract(id); entry && entry.mapped()) {
      changed = true;
      PutBack(*entry.mapped(), parent != parents.end() ? parent->second : nullptr);
      entry.mapped()->Load(_binarySerializer, input);
    } else {
      Engine::Log::Error("Could not get prefab instance for {}", id);
    }
    input.EndObject(end);
  }

  for (const Ref<SavableObject>& object : objects) {
    if (object && object->DestroyIfNotInOldSave() && unrestored.contains(object->ID())) {
      Engine::Destroy(object->GetGameObject());
    }
  }
}

}  // namespace Framework::Core::Managers::SaveSystem
