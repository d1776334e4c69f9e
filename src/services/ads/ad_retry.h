#pragma once

#include "services/ads/ad.h"

namespace Ads::Core::Custom {

/// When to ask a network for an ad: a minute after a refusal, two after an error, and never while offline.
class AdRetry : public Engine::Tracked {
 public:
  /// In real seconds.
  static constexpr float RetryDelay = 60;

  using Request = std::function<Engine::Task<AdLoadState>(Engine::CancellationToken)>;

  /// `description` names the ad in the log.
  AdRetry(Request request, std::string description)
      : _request(std::move(request)), _description(std::move(description)) {}

  bool IsRequesting() const { return !_task.IsDone(); }
  void SetElapsed(float seconds) { _elapsed = seconds; }
  void MakeDue() { _elapsed = RetryDelay; }
  /// For each frame in which an ad is wanted.
  void Tick();
  void RequestNow() { _task = LoadAdAsync(); }
  void Cancel() const { _cancellation.Cancel(); }

 private:
  Engine::Task<> LoadAdAsync();

  Request _request;
  std::string _description;
  float _elapsed = 0;
  Engine::CancellationSource _cancellation;
  Engine::Task<> _task;
};

}  // namespace Ads::Core::Custom
