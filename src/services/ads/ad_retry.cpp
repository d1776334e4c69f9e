/*
 * Adds up real time while no request is running, and asks for an ad once the delay is up and the
 * device is reachable; offline, the count starts over.
 */
#include "services/ads/ad_retry.h"

#include "engine/platform/device.h"

namespace Ads::Core::Custom {

void AdRetry::Tick() {
  if (IsRequesting()) return;
  if (_elapsed < RetryDelay) {
    _elapsed += Engine::Time::UnscaledDelta();
  } else if (Engine::Service<Engine::Device>().IsReachable()) {
    RequestNow();
  } else {
    _elapsed = 0;
  }
}

Engine::Task<> AdRetry::LoadAdAsync() {
  _cancellation = {};
  try {
    if (co_await _request(_cancellation.Token()) != AdLoadState::Loaded) _elapsed = 0;
  } catch (const Engine::Cancelled&) {
    // The loader is going away.
  } catch (const std::exception& error) {
    Engine::Log::Error("Exception during RequestAsync for ad {}: {}", _description, error.what());
    // Counting from -60 up to 60 takes 120 seconds.
    _elapsed = -RetryDelay;
  }
}

}  // namespace Ads::Core::Custom
