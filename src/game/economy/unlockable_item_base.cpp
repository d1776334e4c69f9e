/*
 * Turns the change of a saved flag into one call of `Unlock`, which the subclasses fill in.
 */
#include "game/economy/unlockable_item_base.h"

namespace Game {

REGISTER_TYPE(UnlockableItemBase, "UnlockableItemBase");
REGISTER_TYPE(UnlockableTrophy, "UnlockableTrophy");

void UnlockableItemBase::Describe(Engine::TypeBuilder<UnlockableItemBase>& type) {
  type.Base<Engine::Behaviour>().Field("unlockedStatus", &UnlockableItemBase::unlockedStatus);
}

void UnlockableItemBase::OnCreate() {
  if (!unlockedStatus || unlockedStatus->Value()) return;
  unlockedStatus->ValueChanged.Subscribe(this, &UnlockableItemBase::UnlockedStatus_ValueChanged);
}

void UnlockableItemBase::UnlockedStatus_ValueChanged() {
  // Unsubscribing comes before `Unlock`, so a change of the flag made in there or later does not
  // unlock again.
  unlockedStatus->ValueChanged.Unsubscribe(this, &UnlockableItemBase::UnlockedStatus_ValueChanged);
  Unlock();
}

}  // namespace Game
