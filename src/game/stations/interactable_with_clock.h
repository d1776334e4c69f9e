#pragma once

#include "framework/save/savable.h"
#include "game/stations/interactable.h"

namespace Framework::Core {
class Clickable;
}

namespace Game {

class Clock;

/// A station where a pet stays until a clock has run out, also across a restart. The pet can't be dragged out
/// meanwhile, and has its need met as it leaves. A tap on the clock offers an ad to shorten the stay.
class InteractableWithClock : public Interactable, public Framework::Core::Managers::SaveSystem::ISavableBehaviour {
 public:
  /// Seconds from the end of the stay until the pet is thrown out.
  static constexpr float AwakeningTime = 2;

  static void Describe(Engine::TypeBuilder<InteractableWithClock>& type);

  Engine::Event<InteractableWithClock&> OnTimeFinished;

  Clock& GetClock() const { return *_clock; }
  Engine::Ref<Framework::Core::Clickable> ClockClickable() const { return _clockClickable; }

  std::int64_t ID() const override { return _id; }
  void Save(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerOutput& output) override;
  void Load(BinarySerialization::BinarySerializer& serializer, int bytesLength,
            BinarySerialization::SerializerInput& input) override;

 protected:
  void OnLoad() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPointerTap() override;
  void OnActorReceivingHandler(Actor& actor) override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  /// What the ad's analytics call this kind of speed-up.
  virtual std::string Reason() const = 0;
  /// The clock has run out with the pet still in. It is thrown out `AwakeningTime` later.
  virtual void OnStayEnded(Actor&) {}

  /// It has the need, or is being put back after a load.
  bool IsEntitled(const Actor& actor) const { return isLoading || Serves(actor); }
  /// Returns false if this only goes on with a restored stay, whose clock is running already.
  bool BeginStay(Actor& actor, int seconds);

 private:
  void TimeFinished();
  void CheckIfInteractableAndClockAreLoaded();
  void Restore();

  std::int64_t _id = 0;
  bool showAdsButton = true;
  /// Above the pet's hat bone.
  float ClockYOffset = 0.25f;
  /// For a station that is being retired: it takes nobody, and ends a restored stay.
  bool PrepareInteractableForRemoving = false;
  Engine::Ref<Clock> _clock;
  Engine::Ref<Framework::Core::Clickable> _clockClickable;

  /// The ID of the pet that stays.
  std::optional<std::string> _savedString;
  bool _staying = false, isLoading = false;
  bool _isInteractableLoaded = false, _isClockLoaded = false;
};

}  // namespace Game
