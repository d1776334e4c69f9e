/*
 * Moves the fridge door along with its popup, and gives a new player the first food. One animation
 * serves both directions: opening stops it early, closing enters it late, and MoveDoor picks the
 * full or the empty variant each time. The first frame connects the table and the popup, then puts
 * the door through its closing part.
 */
#include "game/stations/dining/fridge.h"

#include "framework/core/popups/popup_base.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/food_info.h"
#include "game/economy/possessions_manager.h"
#include "game/stations/dining/table.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(Fridge, "Fridge");

void Fridge::Describe(TypeBuilder<Fridge>& type) {
  type.Base<Behaviour>()
      .Field("_table", &Fridge::_table)
      .Field("_skeletonAnimation", &Fridge::_skeletonAnimation, FromChildren | Required)
      .Field("_openFridgeFull", &Fridge::_openFridgeFull)
      .Field("_openFridgeEmpty", &Fridge::_openFridgeEmpty)
      .Field("_popupOpen", &Fridge::_popupOpen, FromSelf | Required)
      .Field("_firstEntry", &Fridge::_firstEntry)
      .Field("_possessionInfos", &Fridge::_possessionInfos)
      .Field("_audioMixerGroup", &Fridge::_audioMixerGroup)
      .Field("_openDoor", &Fridge::_openDoor)
      .Field("_closeDoor", &Fridge::_closeDoor)
      .Method("PlayOpenFridgeAnimation", &Fridge::PlayOpenFridgeAnimation)
      .Method("PlayCloseFridgeAnimation", &Fridge::PlayCloseFridgeAnimation);
}

void Fridge::OnFirstFrame() {
  // Comes before the closing animation at the end, so that the door already finds the new food and
  // uses the full variant.
  if (_firstEntry && _firstEntry->Value()) GiveFirstFood();
  if (_table) {
    // The table raises this only when someone is seated, so the fridge draws attention to itself
    // when pets are at the table and there is nothing to eat.
    _table->OnTap.Subscribe(this, [this](bool hasFood) {
      if (!hasFood) Jiggler::JiggleTransformScale(GetTransform());
    });
  }
  _popupOpen->OnPopupOpen.Subscribe(this, [this](Popup& popup) {
    popup.hideOnClickOverlay = false;
    // Each popup that opens is a new one, so the closing of the door is attached to it here, not
    // once at the start.
    popup.GetComponent<Framework::Core::PopupBase>()->OnDestroyPopup.Subscribe(this, &Fridge::PlayCloseFridgeAnimation);
  });
  PlayCloseFridgeAnimation();
}

void Fridge::GiveFirstFood() {
  if (_possessionInfos) {
    for (FoodInfo* food : _possessionInfos->GetInfosOfType<FoodInfo>()) food->TryToBuy(food->QuantityPerPrice, true);
  }
  // The caller has already tested _firstEntry. It is cleared even without _possessionInfos, so the
  // first entry is handled once either way.
  _firstEntry->SetValue(false);
  FindManager<DailyManager>()->SaveDailyGiftTime();
}

// Plays from the start and ends at 0.7 seconds, where the door stands open.
void Fridge::PlayOpenFridgeAnimation() { MoveDoor(_openDoor).end = OPEN_FRIDGE_ANIMATION_END; }

void Fridge::PlayCloseFridgeAnimation() {
  // Jumps to 1.2 seconds, past the opening and the hold, so only the closing is seen. It is
  // skipped while the runtime stops, when destroyed popups could still call it.
  if (!Runtime::Current().IsStopping()) MoveDoor(_closeDoor).time = CLOSE_FRIDGE_TRACK_TIME;
}

TrackEntry& Fridge::MoveDoor(Ref<SoundGroup> sound) {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
  // Asked anew for each move: a door that opened on an empty fridge closes on a full one if food
  // was bought in between.
  const bool hasFood = FindManager<PossessionsManager>()->HasPossessionType(FoodInfo::TypeName);
  const TrackEntryPtr entry = _skeletonAnimation->Play(0, hasFood ? _openFridgeFull : _openFridgeEmpty, false);
  // Both callers write to the entry straight away, so there has to be one.
  if (!entry) throw std::logic_error("the fridge has no door animation");
  return *entry;
}

}  // namespace Game
