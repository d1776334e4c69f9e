#pragma once

#include "engine/core/date_time.h"
#include "services/analytics/remote_data.h"

namespace Framework::Core {

/// The quiet time that follows every full-screen ad.
class GlobalCooldown : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GlobalCooldown>& type);
  static Engine::Ref<GlobalCooldown> Instance() { return _instance; }

  /// After the remote values were applied.
  Engine::Event<> OnLocalValuesSet;

  /// Applies the remote values, now or when they arrive.
  void Initialize();
  bool HasRemoteValues() const { return _hasRemoteValues; }

  int CooldownSeconds() const { return _cooldownSeconds; }
  Engine::DateTime LastShownUiElementTime() const { return _lastShownUiElementTime; }
  bool EnoughTimeHasPassed() const;
  void UpdateLastShownTime() { _lastShownUiElementTime = Engine::DateTime::Now(); }

 private:
  void OnCreate() override;
  void ApplyRemoteValues();

  static inline Engine::Ref<GlobalCooldown> _instance;
  int _cooldownSeconds = 120;
  Engine::Ref<Services::GeneralSettingsRemoteData> firebaseRemoteDataHolder;
  Engine::DateTime _lastShownUiElementTime;
  bool _hasRemoteValues = false;
};

}  // namespace Framework::Core
