/*
 * Packs the behaviours of one object into a count and a run of entries, each an id, a tracked size
 * and the behaviour's own bytes, and matches them by id on load. Ids that content leaves open are
 * filled in `OnLoad`, which has to run before the first save or load, because the list is sorted
 * by id once and then kept. The content check collects a list of its own.
 */
#include "framework/save/savable.h"

#include "framework/utility/text/string_extensions.h"

namespace Framework::Core::Managers::SaveSystem {

using BinarySerialization::BinarySerializer;
using Engine::Inactive;
using Engine::Ref;

REGISTER_TYPE(UniqueIdComponent, "Framework.Core.Managers.SaveSystem.UniqueIdComponent");
REGISTER_TYPE(SavableParent, "Framework.Core.Managers.SaveSystem.SavableParent");
REGISTER_TYPE(SavableObject, "Framework.Core.Managers.SaveSystem.SavableObject");
REGISTER_TYPE(SavableBehaviourBase, "Framework.Core.Managers.SaveSystem.SavableBehaviour");

std::int64_t DefaultBehaviourId(const Engine::Component& behaviour) {
  const Ref<SavableObject> owner = behaviour.GetComponentInParent<SavableObject>(Inactive::Include);
  // Cutting off the owner's path keeps the id when the owner is moved or renamed. For "Room/Box"
  // and "Room/Box/Lid" the hash takes "/Lid:" and the type's name. Two behaviours of one type on
  // the same game object get equal ids.
  const std::string below = behaviour.GetGameObject().Path().substr(owner ? owner->GetGameObject().Path().size() : 0);
  return StringExtensions::GetInt64Hash(fmt::format("{}:{}", below, behaviour.GetType().Name()));
}

void UniqueIdComponent::Describe(Engine::TypeBuilder<UniqueIdComponent>& type) {
  type.Base<Engine::Behaviour>().Field("_id", &UniqueIdComponent::_id);
}

void UniqueIdComponent::OnLoad() {
  if (_id.empty()) _id = GetGameObject().Path();
}

void SavableParent::Check(Engine::Findings& findings) const { findings.Unique("savable parent id", ID()); }

void SavableObject::Describe(Engine::TypeBuilder<SavableObject>& type) {
  type.Base<UniqueIdComponent>().Field("_destroyIfNotInOldSave", &SavableObject::_destroyIfNotInOldSave);
}

void SavableObject::Save(BinarySerializer& serializer, BinarySerialization::SerializerOutput& output) {
  const Savables& savables = GetSavables();
  output.WriteInt(static_cast<int>(savables.size()));
  for (const Ref<ISavableBehaviour>& savable : savables) {
    output.WriteInt64(savable->ID());
    const auto record = output.BeginSizeTrack();
    savable->Save(serializer, output);
    output.WriteSizeTrack(record);
  }
}

void SavableObject::Load(BinarySerializer& serializer, BinarySerialization::SerializerInput& input) {
  // A copy, so `next` stays valid if a behaviour's load leads back to `GetSavables`, which erases
  // from the kept list.
  const Savables savables = GetSavables();
  // Both lists ascend, so the search never has to look back.
  auto next = savables.begin();
  for (int count = input.ReadInt(); count > 0; --count) {
    const std::int64_t id = input.ReadInt64();
    BinarySerialization::EndObject end;
    int length = 0;
    if (!input.BeginReadSize(end, length)) {
      Engine::Log::Error("Null object here?");
      continue;
    }
    // A miss leaves `next` where it was: with behaviours 3, 5, 9 and entries 3, 4, 9, the 4 is
    // skipped and 9 is still found.
    const auto match = std::find_if(next, savables.end(), [id](const auto& each) { return each && each->ID() == id; });
    if (match != savables.end()) {
      (*match)->Load(serializer, length, input);
      next = match + 1;
    } else {
      Engine::Log::Info("Could not find object with id {} on {}", id, Name());
    }
    // Goes to the entry's end however much was read, so an unknown id doesn't shift the entries
    // after it.
    input.EndObject(end);
  }
}

void SavableObject::Check(Engine::Findings& findings) const {
  findings.Unique("save id", ID());
  const Savables savables = Collect();
  // Equal ids are neighbours after the sort; only the first such pair is reported.
  const auto repeat = std::ranges::adjacent_find(savables, {}, &ISavableBehaviour::ID);
  if (repeat != savables.end()) {
    findings.Report(fmt::format("two of its behaviours have the save id {}", (*repeat)->ID()));
  }
}

SavableObject::Savables SavableObject::Collect() const {
  Savables savables = GetComponentsInChildren<ISavableBehaviour>(Inactive::Include);
  // Behaviours under a nested `SavableObject` belong to that one's record.
  std::erase_if(savables, [this](const Ref<ISavableBehaviour>& savable) {
    return savable.As<Engine::Component>()->GetComponentInParent<SavableObject>(Inactive::Include) != this;
  });
  std::ranges::stable_sort(savables, {}, &ISavableBehaviour::ID);
  return savables;
}

const SavableObject::Savables& SavableObject::GetSavables() {
  if (!_savables) _savables = Collect();
  // Drops destroyed behaviours, so that the count `Save` writes matches its entries.
  std::erase(*_savables, nullptr);
  return *_savables;
}

void SavableBehaviourBase::Describe(Engine::TypeBuilder<SavableBehaviourBase>& type) {
  type.Base<Engine::Behaviour>().Field("_id", &SavableBehaviourBase::_id);
}

void SavableBehaviourBase::OnLoad() {
  if (_id == 0) _id = DefaultBehaviourId(*this);
}

}  // namespace Framework::Core::Managers::SaveSystem
