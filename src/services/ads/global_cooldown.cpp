/*
 * Measures the time since the last recorded ad against a length that remote settings can replace,
 * and passes their switch for rewarded interstitials on to `AdsCaller`.
 */
#include "services/ads/global_cooldown.h"

#include "services/ads/ads_caller.h"

namespace Framework::Core {

REGISTER_TYPE(GlobalCooldown, "Framework.Core.GlobalCooldown");

void GlobalCooldown::Describe(Engine::TypeBuilder<GlobalCooldown>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_cooldownSeconds", &GlobalCooldown::_cooldownSeconds)
      .Field("firebaseRemoteDataHolder", &GlobalCooldown::firebaseRemoteDataHolder, Engine::Required);
}

void GlobalCooldown::OnCreate() {
  _instance = this;
  Initialize();
}

void GlobalCooldown::Initialize() { firebaseRemoteDataHolder->WhenReady(this, &GlobalCooldown::ApplyRemoteValues); }

void GlobalCooldown::ApplyRemoteValues() {
  const Services::GeneralSettings& remote = firebaseRemoteDataHolder->Data().value();
  // Zero counts as not given and keeps the length set on the component.
  if (remote.InterstitialCooldown != 0) _cooldownSeconds = remote.InterstitialCooldown;
  Services::AdsCaller::GetSettings().EnableRewardedInterstitialAds = remote.EnableRewardedInterstitials;
  // Set before the event, so that its listeners already find `HasRemoteValues` true.
  _hasRemoteValues = true;
  OnLocalValuesSet.Raise();
}

bool GlobalCooldown::EnoughTimeHasPassed() const {
  // The limit itself is still too early: with 120, exactly 120 seconds gives false.
  return (Engine::DateTime::Now() - _lastShownUiElementTime).TotalSeconds() > _cooldownSeconds;
}

}  // namespace Framework::Core
