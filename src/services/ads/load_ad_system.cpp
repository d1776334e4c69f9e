/*
 * Gives each ad a component whose retry timer runs only while the ad is enabled and neither
 * loading nor loaded.
 */
#include "services/ads/load_ad_system.h"

#include "engine/core/random.h"

namespace Ads::Core::Custom {
namespace {

struct Loaders {
  std::vector<Engine::Ref<LoadAdSystem>> all;
};

}  // namespace

REGISTER_TYPE(LoadAdSystem, "Ads.Core.Custom.LoadAdSystem");

void LoadAdSystem::Initialize(const std::vector<std::shared_ptr<IAd>>& ads) {
  const auto object = Engine::GameObject::CreatePersistent("LoadAdSystem");
  for (const auto& ad : ads) {
    const auto loader = object->AddComponent<LoadAdSystem>();
    loader->_ad = ad;
    // The request holds its own share of the ad, so the ad lives as long as the retry does.
    loader->_retry.emplace([ad](Engine::CancellationToken token) { return ad->RequestAsync(token); },
                           std::string(ad->TypeName()));
    Engine::Service<Loaders>().all.push_back(loader);
  }
}

void LoadAdSystem::ResetAdSystemsRetryTimerValues() {
  for (const auto& loader : Engine::Service<Loaders>().all) {
    // Destroyed loaders are not taken off the list, so they are skipped here.
    if (loader) loader->_retry->MakeDue();
  }
}

void LoadAdSystem::OnFirstFrame() {
  _ad->EnabledStateChanged.Subscribe(this, &LoadAdSystem::UpdateState);
  _ad->LoadStateChanged.Subscribe(this, &LoadAdSystem::UpdateState);
  // The events tell only of changes; the ad may be loaded or disabled already.
  UpdateState();
  // A head start at random, so that the loaders don't all ask in one frame.
  _retry->SetElapsed(Engine::Random::Range(5.0f, 10.0f));
}

void LoadAdSystem::UpdateState() {
  const AdLoadState state = _ad->LoadState();
  const bool wanted = _ad->Enabled() && state != AdLoadState::Loading && state != AdLoadState::Loaded;
  // Made due while at rest, so that the next request goes out without a full wait once the ad is
  // needed again.
  if (!wanted) _retry->MakeDue();
  SetEnabled(wanted);
}

}  // namespace Ads::Core::Custom
