#pragma once

#include "game/actors/hatching/egg_info.h"

namespace Framework::Core {
class Clickable;
}

namespace Services {
class EggsInfoRemoteData;
}

namespace Game {

class Actor;
class ActorDataHolder;
class Clock;

/// An egg: it counts down, is tapped open, is fed milk, and at one more tap gives way to its pet.
/// `ActorHatchAnimations` sets the pace of the feeding.
class ActorHatch : public Engine::Behaviour {
 public:
  /// The numbers are in saves.
  enum class State { TimerRunning = 0, WaitingForTaps = 1, WaitingForFeed = 2 };

  static constexpr int HatchEggNotificationId = 3;

  static void Describe(Engine::TypeBuilder<ActorHatch>& type);
  /// Those that have asked for milk and need more, in the order in which they first asked.
  static const std::vector<Engine::Ref<ActorHatch>>& HungryHatches();
  static int HungryHatchesCount() { return static_cast<int>(HungryHatches().size()); }
  /// Gets the new count.
  static Engine::Event<int>& OnHungryHatchesModified();

  /// These come again when a state is restored.
  Engine::Event<> OnSetToTimerRunningState, OnSetToWaitForTapsState, OnSetToWaitForFeedState;
  /// The countdown has ended; a tap has been counted.
  Engine::Event<> OnHatchEgg, OnReadyToCrack;
  Engine::Event<> OnAskForFood, OnFeed;
  /// It waits for the last tap; it has had that tap and may hatch now.
  Engine::Event<> OnPreparedToLevelUp, OnReadyToLevelUp;

  Engine::Ref<Actor> actor;

  EggInfo& GetEggInfo() const { return *_eggInfo; }
  State GetState() const { return static_cast<State>(state->Value()); }
  int TapsCount() const { return _tapsCount; }
  bool ReadyToLevelUp() const { return _readyToLevelUp; }
  bool IsHungry() const { return _isHungry; }
  bool NeedsMilk() const;

  void SetToTimerRunningState();
  void SetToWaitForTapsState() { OnSetToWaitForTapsState.Raise(); }
  void SetToWaitForFeedState() { OnSetToWaitForFeedState.Raise(); }
  void OnPointerTap();
  void AskForFood();
  /// Counts only while it is asking.
  void Feed();
  void PrepareToLevelUp();
  void LevelUp();
  void SaveJsonState();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void SetStateBasedOnSavableValue();
  void HandleTimeFinished();
  void ScheduleReminder();
  void OfferSpeedUp();
  void QueueToHatch();
  void ContinueUnlockingClickedHatches();
  void StopWaitingAndHatch();
  void SetListedAsHungry(bool listed);

  Engine::Ref<EggInfo> _eggInfo;
  Engine::Ref<Framework::SavableIntValue> state;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Clock> _clock;
  Engine::Ref<Services::EggsInfoRemoteData> remoteDataHolder;
  bool ShouldNotRewardHatchEggDailyChallenge = false;

  Engine::Ref<ActorDataHolder> _dataHolder;
  int _tapsCount = 0;
  bool _readyToLevelUp = false, _isHungry = false;
};

}  // namespace Game
