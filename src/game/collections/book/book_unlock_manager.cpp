/*
 * Sorts the player into a variant on the component's first frame and stores the choice, so that
 * later starts only report it again. In the stored value 0 means undecided, 1 is A, 2 is B and 3
 * is a player who already had stickers, about whom nothing is sent. Send holds the report back
 * until the analytics are ready.
 */
#include "game/collections/book/book_unlock_manager.h"

#include "engine/core/random.h"

#include "game/collections/book/book_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace BookHelpers;

REGISTER_TYPE(BookUnlockManager, "BookUnlockManager");

void BookUnlockManager::Describe(TypeBuilder<BookUnlockManager>& type) {
  type.Base<Behaviour>()
      .Field("AnalyticsSender", &BookUnlockManager::AnalyticsSender)
      .Field("AbVariantSavableIntValue", &BookUnlockManager::AbVariantSavableIntValue, Required)
      .Field("BookDataHolder", &BookUnlockManager::BookDataHolder, Required);
}

void BookUnlockManager::OnFirstFrame() {
  const auto unlockAll = [this] {
    // Without telling anyone: the shelf shows what is unlocked when it sets up.
    for (auto& book : BookDataHolder->BookUnlockList) {
      if (book.UnlockValue) book.UnlockValue->SetValue(true);
    }
  };
  switch (AbVariantSavableIntValue->Value()) {
    case 0:
      if (!IsNewToStickers()) {
        unlockAll();
        // On later starts 3 falls to the default case, so the unlocking is not repeated.
        AbVariantSavableIntValue->SetValue(3);
        return;
      }
      if (Random::Range(1, 101) >= 50) {
        unlockAll();
        AbVariantSavableIntValue->SetValue(1);
        return Send("A");
      }
      AbVariantSavableIntValue->SetValue(2);
      return Send("B");
    case 1: return Send("A");
    case 2: return Send("B");
    default: return;
  }
}

void BookUnlockManager::Send(std::string variant) {
  if (!AnalyticsSender) return;
  const Ref<CasualFirebase::GenericEvent> event = AnalyticsSender;
  // Copies the event and the text, since it may run long after Send has returned.
  const auto send = [event, variant] {
    if (event) event->SendEvent("", "", variant, "");
  };
  if (event->GetFirebaseAnalyticsModuleData()) {
    if (CasualFirebase::FirebaseAnalyticsModuleData::IsFirebaseInitialized()) return send();
    return CallLater("SendVariant", 2, send);
  }
  event->OnAnalyticsInitialized.Subscribe(this, [this, send, event] {
    // The first signal ends the subscription, so that a second one can't report the variant again.
    event->OnAnalyticsInitialized.UnsubscribeAll(this);
    CallLater("SendVariant", 2, send);
  });
}

}  // namespace Game
