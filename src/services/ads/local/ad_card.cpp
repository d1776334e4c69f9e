/*
 * Plays a card for a given time, then removes it and tells whether it was skipped; while it
 * exists, the back button is taken from the popups.
 */
#include "services/ads/local/ad_card.h"

#include "engine/ui/popup.h"

namespace Ads::Local {

using Framework::Core::BackButtonHandler;

REGISTER_TYPE(AdCard, "Ads.Local.AdCard");

void AdCard::Describe(Engine::TypeBuilder<AdCard>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_view", &AdCard::_view, Engine::Required)
      .Field("_progress", &AdCard::_progress, Engine::Required);
}

void AdCard::OnCreate() {
  // Back must not close the popup underneath, which is waiting for its reward.
  Engine::Service<Engine::Popups>().DisableBack();
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::PopUpsOrder + 1);
}

void AdCard::OnDestroy() { Engine::Service<Engine::Popups>().EnableBack(); }

Engine::Task<bool> AdCard::Play(float seconds) {
  _view->Show();
  // Unscaled time keeps the card going while the game is paused by its time scale. With zero
  // seconds the loop is passed over and the card counts as watched.
  for (float elapsed = 0; elapsed < seconds && !_skipped; elapsed += Engine::Time::UnscaledDelta()) {
    _progress->SetFillAmount(elapsed / seconds);
    co_await Engine::NextFrame();
  }
  // Settled before the view hides, so that pressing back during that wait no longer costs the
  // reward.
  const bool watched = !_skipped;
  _view->Hide();
  co_await Engine::Until([this] { return !_view->GetGameObject().ActiveSelf(); });
  Engine::Destroy(GetGameObject());
  co_return watched;
}

}  // namespace Ads::Local
