/*
 * Shows the toys button only while the sidebar is closed and a toy is unlocked, and takes in toys
 * dropped on it. Visibility is worked out afresh whenever either condition changes. A dropped toy
 * passes through the button's socket to TakeBack, which frees its pet, has the sidebar clear its
 * record and stows it.
 */
#include "game/stations/toys/toys_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/stations/toys/toy.h"
#include "game/ui/widgets/pulsating.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

REGISTER_TYPE(ToysButton, "ToysButton");

void ToysButton::Describe(TypeBuilder<ToysButton>& type) {
  type.Base<Behaviour>()
      .Field("toysSidebar", &ToysButton::toysSidebar, Required)
      .Field("button", &ToysButton::button, FromChildren | Required)
      .Field("toysSocket", &ToysButton::toysSocket, FromChildren | Required)
      .Field("buttonComponents", &ToysButton::buttonComponents, Required)
      .Field("pulsating", &ToysButton::pulsating, FromChildren | Required)
      .Field("icon", &ToysButton::icon, Required)
      .Field("defaultIcon", &ToysButton::defaultIcon)
      .Field("placeToyIcon", &ToysButton::placeToyIcon);
}

void ToysButton::OnCreate() {
  icon->SetPicture(defaultIcon);
  for (const auto& entry : toysSidebar->Catalogue().sidebarButtons) {
    entry->unlockScriptable->ValueChanged.Subscribe(this, &ToysButton::UpdateVisibility);
  }
  // The subscriptions only report later changes, so the starting state is set by hand.
  UpdateVisibility();
  button->onClick.Subscribe(this, [this] { toysSidebar->Show(); });
  for (const bool shown : {true, false}) {
    (shown ? toysSidebar->OnShown : toysSidebar->OnHidden).Subscribe(this, [this, shown] {
      _sidebarShown = shown;
      UpdateVisibility();
    });
  }

  toysSocket->onEnteringOverSocket.Subscribe(
      this, [this](Socket&, SocketHandlerBase& held, const ZoneEventData&, const DraggableEventData&) {
        // Set on entering, not at the drop, because the toy's pointer-up handler reads it to
        // decide whether to look for a pet.
        if (const auto toy = held.GetComponent<Toy>()) toy->IsGoingInSidebar = true;
        pulsating->StartPulsating();
      });
  toysSocket->onExitingFromSocket.Subscribe(this, [this] { pulsating->StopPulsating(true); });
  toysSocket->onReceivedHandlerBase.Subscribe(this, [this](Socket&, SocketHandlerBase& held) {
    // Not before the drop is over, or that would go on to place the toy on the floor.
    CallLater("TakeBack", 0, [this, toy = held.GetComponent<Toy>()] { TakeBack(toy); });
  });
}

void ToysButton::UpdateVisibility() {
  buttonComponents->SetActive(!_sidebarShown && !toysSidebar->Catalogue().UnlockedIds().empty());
}

void ToysButton::OfferToTakeBack() {
  if (toysSidebar->GetGameObject().ActiveSelf()) toysSidebar->Hide();
  SwapIcon(placeToyIcon);
}

void ToysButton::SwapIcon(Ref<Picture> picture) {
  Transform& shown = icon->GetTransform();
  // A swap still running is killed, or its callback could put the older picture over this one. The
  // picture changes at zero size, 0.15 seconds in, and the icon is full again at 0.3.
  _scaleTween.Kill();
  _scaleTween = Sequence(shown)
                    .Append(Tweens::Scale(shown, 0.0f, ScaleDownTweenDuration))
                    .AppendCallback([image = icon, picture] { image->SetPicture(picture); })
                    .Append(Tweens::Scale(shown, 1.0f, ScaleDownTweenDuration));
}

void ToysButton::TakeBack(Ref<Toy> toy) {
  if (!toy) return;
  // The pet is let go while the toy is still active, since StopPlaying does nothing on an inactive
  // one; Stow has to come later.
  toy->DiscardActors();
  toysSocket->TryToRemove(toy->GetGameObject());
  toysSidebar->PlaceItemBack(*toy);
  toy->Stow();
  pulsating->StopPulsating(true);
}

}  // namespace Game
