/*
 * Asks for a name after a pet has hatched. The handler counts a popup as soon as the unlock event
 * comes, waits, then opens it for that pet; closing lowers the count and raises OnPopupClosed. The
 * popup writes the nickname into the pet's data holder, either on a button press or, if none came,
 * when it is destroyed.
 */
#include "game/actors/unlocking/rename_actor.h"

#include "engine/core/utf.h"
#include "game/actors/actor.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/actors/unlocking/unlock_actor.h"
#include "game/economy/rewards/item_rewards_queue.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/widgets/button_feedback.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(RenameActorHandler, "RenameActorHandler");
REGISTER_TYPE(PopupRenameActor, "PopupRenameActor");

void RenameActorHandler::Describe(TypeBuilder<RenameActorHandler>& type) {
  type.Base<Behaviour>().Property("PopupCount", &RenameActorHandler::PopupCount);
}

void RenameActorHandler::OnFirstFrame() {
  UnlockActor::OnUnlockedActor().Subscribe(this, &RenameActorHandler::HandleUnlocked);
}

void RenameActorHandler::HandleUnlocked(UnlockActor& unlockActor) {
  // Checked before counting: nothing would lower the count again for a popup that is not
  // scheduled.
  if (!unlockActor.actor) return;
  // Counted before the delay, so PopupCount already includes a popup that cannot be seen yet.
  ++_popupCount;
  StartRoutine(ShowPopup(unlockActor.actor));
}

Routine RenameActorHandler::ShowPopup(Ref<Actor> actor) {
  co_await Seconds(ShowPopUpDelay);
  const Ref<Popup> popup = TryGetPopup(PopupRenameActor::PopUpName);
  // The gifts must not wait for a popup that never comes.
  if (!popup) co_return HandleClosed();
  const auto rename = popup->GetComponentInChildren<PopupRenameActor>();
  // Pet and listener are set before Show, because the popup reads its pet in its first frame.
  rename->SetActor(actor);
  rename->OnDestroyPopup.Subscribe(this, &RenameActorHandler::HandleClosed);
  popup->Show();
}

void RenameActorHandler::HandleClosed() {
  // Lowered before the event, so a listener sees the count without this popup: with two pending,
  // the first to close reports 1.
  --_popupCount;
  OnPopupClosed.Raise();
}

void PopupRenameActor::Describe(TypeBuilder<PopupRenameActor>& type) {
  using Self = PopupRenameActor;
  type.Base<PopupBase>()
      .Field("_doneButton", &Self::_doneButton, Required)
      .Field("_closeButton", &Self::_closeButton, Required)
      .Field("_inputFieldText", &Self::_inputFieldText, Required)
      .Field("_placeholderText", &Self::_placeholderText, Required)
      .Field("_actorImage", &Self::_actorImage, Required)
      .Field("localizedText", &Self::localizedText, Required)
      .Field("_doneButtonOnClickSound", &Self::_doneButtonOnClickSound);
}

void PopupRenameActor::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  if (!_actor || !_actor->Info) return Log::Warning("{} Actor or actor info missing!", GetType().ShortName());
  localizedText->SetKey(_actor->Info->NameKey);
  // The offered name is the placeholder. An untouched field has length 0 and therefore leaves that
  // name in force.
  _inputFieldText->SetText("");
  _doneButton->onClick.Subscribe(this, &PopupRenameActor::SaveButtons_OnClick);
  // Closing goes through the same handler as the done button, so a long enough typed name is kept
  // here too.
  _closeButton->OnButtonFinishedAnimation.Subscribe(this, &PopupRenameActor::SaveButtons_OnClick);
  _actorImage->SetPicture(_actor->Info->CurrentForm().ThumbnailSprite);
}

void PopupRenameActor::OnDestroy() {
  PopupBase::OnDestroy();
  // A holder that is already set means a button has stored the name, which must not be overwritten
  // with the offered one.
  if (_actor && !_actorDataHolder) SaveNicknameToDataHolder();
}

void PopupRenameActor::SaveNicknameToDataHolder() {
  _actorDataHolder = _actor->GetComponentInChildren<ActorDataHolder>();
  _actorDataHolder->Data().Nickname = _placeholderText->GetText();
}

void PopupRenameActor::SaveButtons_OnClick() {
  if (!_actorDataHolder) SaveNicknameToDataHolder();
  const std::string& typed = _inputFieldText->GetText();
  // The offered name is already stored and is replaced only by three or more UTF-16 units: "Bo" is
  // dropped, "Bob" is kept. A character outside the basic plane counts as two units.
  if (Utf::Utf16Length(typed) > MINIMUM_CHARACTERS_LIMIT) _actorDataHolder->Data().Nickname = typed;
  GetPopup()->Hide();
  if (const auto items = Scenes::FindComponent<ItemRewardsQueue>()) {
    items->MoveCameraToFirstItemInQueue();
  } else {
    Log::Warning("{} Could not find ItemRewardsQueue game object on scene! Please add ont!", GetType().ShortName());
  }
  PlaySound(_doneButtonOnClickSound);
}

}  // namespace Game
