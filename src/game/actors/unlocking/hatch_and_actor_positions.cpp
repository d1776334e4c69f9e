/*
 * Hands out the places where eggs stand. The distinct positions of the UnlockActors become slots
 * at creation; the distributor then gives each new egg the first empty one, moves it there and
 * widens the room around it. Hatching frees the slot again. The save holds one entry for each
 * slot, so the order of the slots ties an ID to its place. After a room has loaded, the
 * UnlockActors are asked to find a place if they still need one.
 */
#include "game/actors/unlocking/hatch_and_actor_positions.h"

#include "engine/core/random.h"
#include "framework/rooms/room_manager.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/unlocking/room_widening.h"
#include "game/actors/unlocking/unlock_actor.h"

namespace Game {

using namespace Engine;
using namespace BinarySerialization;
using namespace Framework::Core::Managers;
using Distributor = HatchAndActorPositionDistributor;

namespace {

void Place(UnlockActor& unlockActor, Vec3 position) {
  unlockActor.GetTransform().SetPosition(position);
  using Framework::AutoSortByYPosition;
  // The order depends on the y position, which has just been set, so it is worked out again.
  if (const auto sorter = unlockActor.actorHatch->GetComponentInChildren<AutoSortByYPosition>()) sorter->Sort(0);
}

bool HasHatched(const UnlockActor& unlockActor) { return StageOf(unlockActor.Info()) == LifeStage::Pet; }

}  // namespace

REGISTER_TYPE(HatchAndActorPositions, "HatchAndActorPositions");
REGISTER_TYPE(HatchAndActorPositionDistributor, "HatchAndActorPositionDistributor");
REGISTER_TYPE(HatchesHelper, "HatchesHelper");

void HatchAndActorPositions::Describe(TypeBuilder<HatchAndActorPositions>& type) {
  // Before the distributor moves any of them.
  type.Base<Behaviour>().Priority(-1);
}

void HatchAndActorPositions::OnCreate() {
  UnlockActorsArray = GetComponentsInChildren<UnlockActor>(Inactive::Include);
  for (const Ref<UnlockActor>& unlockActor : UnlockActorsArray) {
    const Vec3 position = unlockActor->GetTransform().Position();
    const auto isThere = [position](const Slot& slot) { return glm::distance(slot.position, position) < 1e-5f; };
    // Positions closer than 0.00001 count as one, so there can be fewer slots than UnlockActors.
    // Slots keep the order in which the components were found, and the save relies on that order.
    if (std::ranges::none_of(Slots, isThere)) Slots.push_back({position, nullptr});
  }
}

void Distributor::Describe(TypeBuilder<Distributor>& type) {
  type.Base<SavableBehaviour<Ids>>()
      .Field("_hatchAndActorPositions", &Distributor::_hatchAndActorPositions, FromSelf | Required)
      .Field("defaultActor", &Distributor::defaultActor);
}

void Distributor::OnCreate() {
  // A hatched pet needs no slot, so the next egg can have it.
  UnlockActor::OnUnlockedActor().Subscribe(this, &Distributor::Release);
  // Once hatched it would never give the slot back.
  if (defaultActor && !HasHatched(*defaultActor)) AssignUnlockActorToNextEmptyPosition(*defaultActor);
}

void Distributor::OnFirstFrame() {
  const auto rooms = FindManager<RoomManager>();
  if (!rooms) return;
  rooms->RoomLoaded.Subscribe(this, [this] {
    for (const Ref<UnlockActor>& one : _hatchAndActorPositions->UnlockActorsArray) one->TryToAssignPosition();
  });
}

void Distributor::UnlockRoomAtPosition(Vec3 keyPosition) {
  // The margin points away from the origin: an egg at x = -5 widens the room to -7, one at x = 5
  // to 7.
  ExpandRoomBounds::ExpandRoomHorizontal(ExpandRoomBounds::Outward(keyPosition.x, HatchExpandRoomXOffset));
}

auto Distributor::SlotOf(Ref<UnlockActor> holder) const -> Slot* {
  // A null holder matches the first empty slot, which is how FirstEmptySlot searches. The pointer
  // leads into the vector and would dangle if slots were added while it is in use.
  const auto found = std::ranges::find_if(Slots(), [holder](const Slot& slot) { return slot.holder == holder; });
  return found != Slots().end() ? &*found : nullptr;
}

auto Distributor::FirstEmptySlot() const -> Slot* {
  Slot* slot = SlotOf(nullptr);
  if (!slot) {
    Log::Warning("Could not find an empty position in {}! Make sure the {} dictionary is valid!", GetType().ShortName(),
                 _hatchAndActorPositions->GetType().ShortName());
  }
  return slot;
}

void Distributor::Take(Slot* slot, UnlockActor& unlockActor) {
  // An egg stands in one place: the slot it held before is freed first. Otherwise the egg given its slot at creation
  // and then restored to another would hold both, listing the pet twice in the save and keeping the first slot from
  // the next egg after the pet has hatched.
  Release(unlockActor);
  Place(unlockActor, slot ? slot->position : Vec3(0));
  // Without a slot the egg stands at the origin but is not recorded as a holder, so a later
  // assignment tries again.
  if (slot) slot->holder = unlockActor;
  UnlockRoomAtPosition(unlockActor.GetTransform().Position());
}

void Distributor::Release(UnlockActor& unlockActor) {
  if (Slot* slot = SlotOf(unlockActor)) slot->holder = nullptr;
}

void Distributor::AssignUnlockActorToNextEmptyPosition(UnlockActor& unlockActor) {
  if (!SlotOf(unlockActor)) Take(FirstEmptySlot(), unlockActor);
}

void Distributor::AssignUnlockActorToNextEmptyPositionWithoutAddingToTheDictionary(UnlockActor& unlockActor) {
  if (SlotOf(unlockActor)) return;
  // The slot stays empty in the records, so the next egg can be given the same place.
  const Slot* slot = FirstEmptySlot();
  Place(unlockActor, slot ? slot->position : Vec3(0));
}

void Distributor::AssignUnlockActorToRandomPositionWithoutAddingToTheDictionary(UnlockActor& unlockActor) {
  if (SlotOf(unlockActor)) return;
  // Looks back from the end for the last held slot and draws an index between 0 and that one. With
  // slots 0 and 3 held, the empty slots 1 and 2 are in the draw too. If none is held, the place is
  // the origin.
  int last = static_cast<int>(Slots().size()) - 1;
  while (last >= 0 && !Slots()[last].holder) --last;
  Place(unlockActor, last >= 0 ? Slots()[Random::Range(0, last)].position : Vec3(0));
}

void Distributor::Save(BinarySerializer& serializer, SerializerOutput& output) {
  _save.clear();
  // Empty slots are written as well, since the index is what identifies a slot: A in the first and
  // B in the third is saved as A, nothing, B.
  for (const Slot& slot : Slots()) _save.push_back(slot.holder ? std::optional(slot.holder->Info().ID) : std::nullopt);
  SavableBehaviour::Save(serializer, output);
}

void Distributor::Restore() {
  // The save may have more or fewer entries than there are slots now; what has no counterpart is
  // passed over.
  for (size_t i = 0; i < std::min(_save.size(), Slots().size()); ++i) {
    if (_save[i]) _save[i] = ActorInfo::CurrentID(*_save[i]);
    // An empty entry equals no ID, so its slot is given to nobody. Take is used because the
    // assigning methods would leave an egg in the slot it already holds.
    for (const Ref<UnlockActor>& one : _hatchAndActorPositions->UnlockActorsArray) {
      // The flags are saved at once and the room only at a pause, so it may list an egg that has hatched since.
      if (one->Info().ID == _save[i] && !HasHatched(*one)) Take(&Slots()[i], *one);
    }
  }
}

}  // namespace Game
