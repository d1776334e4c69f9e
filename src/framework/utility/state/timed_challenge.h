#pragma once

#include "engine/core/date_time.h"
#include "framework/utility/state/save_system.h"

namespace Framework::Utility {

/// Remembers when something was last done, so that it can't be done again before its cool-down has passed.
class TimedChallenge : public ISaveState {
 public:
  explicit TimedChallenge(std::string uniqueId) : _saveIdentifier(std::move(uniqueId)) {}

  Engine::TimeSpan Cooldown{24, 0, 0};

  Engine::DateTime LastChallenge() const { return _lastChallenge; }
  void CompleteChallenge() { _lastChallenge = Engine::DateTime::Now(); }
  /// Negative once the cool-down has passed.
  Engine::TimeSpan RemainingTime() const { return Cooldown - (Engine::DateTime::Now() - _lastChallenge); }

  std::string SaveIdentifier() const override { return _saveIdentifier; }
  std::string GetState() const override { return _lastChallenge.ToString(); }
  void LoadState(const std::string& state) override;
  void LoadDefaultState() override {}

 private:
  std::string _saveIdentifier;
  Engine::DateTime _lastChallenge;
};

}  // namespace Framework::Utility
