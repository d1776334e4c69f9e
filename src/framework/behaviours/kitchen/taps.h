#pragma once

#include "framework/behaviours/kitchen/liquid_item.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

/// A drinks dispenser. Each tap runs for a while when its button is pressed, and fills the cup in its socket.
class LiquidPouringMachine : public Engine::Behaviour {
 public:
  struct JuiceTap {
    static void Describe(Engine::TypeBuilder<JuiceTap>& type);

    void TogglePouring() { owner->ToggleTap(*this); }

    Engine::Ref<Core::Clickable> clickable;
    Engine::Ref<Core::Socket> socket;
    Engine::Ref<ParticleSystemEntity> particleSystem;
    Engine::Color color;
    bool isOn = false;
    Engine::Ref<Engine::AudioClip> withoutCupPouringSound, withCupPouringSound;
    FrameworkEvent<> BeginPouring, EndPouring;
    Engine::Event<JuiceTap&> OnBeginPouring, OnEndPouring;

    Engine::Ref<LiquidPouringMachine> owner;
    Engine::Ref<Core::AudioController> soundAC;
    Engine::RoutineHandle filling, timeOut;
    LentStream lent;
  };

  static void Describe(Engine::TypeBuilder<LiquidPouringMachine>& type);

  /// Keeps its size from the first frame on.
  std::vector<JuiceTap> juiceTaps;
  /// Volume a second.
  float fillingSpeed = 0;
  float workDuration = 5;

  void StartTap(JuiceTap& tap);
  void StopTap(JuiceTap& tap);
  void ToggleTap(JuiceTap& tap) { tap.isOn ? StopTap(tap) : StartTap(tap); }
  void StartTap(int index);
  void StopTap(int index);
  void ToggleTap(int index);
  void StartAllTaps();
  void StopAllTaps();
  void SetJuiceTapColor(int index, Engine::Color newColor);
  /// Only of the streams: cups still fill with each tap's own colour.
  void SetEveryJuiceTapColor(Engine::Color newColor);

 private:
  void OnFirstFrame() override;
  JuiceTap* TapAt(int index);
  void StartFilling(JuiceTap& tap);
  Engine::Routine Fill(JuiceTap* tap, Engine::Ref<LiquidItem> cup);
  Engine::Routine MachineWorking(JuiceTap* tap);
};

/// A basin, which is the `LiquidItem` on its object, and a tap. While a dish is being filled, the basin drains.
class Sink : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Sink>& type);

  FrameworkEvent<> BeginPouring, EndPouring;
  Engine::Event<> OnBeginPouring, OnEndPouring;

  void StartSink();
  void StopSink();

 private:
  /// For `psDefaultSortingOrder`: just in front of the dish socket's zone.
  static constexpr int OrderFromZone = -99;

  void OnFirstFrame() override;
  void HandleDishReceived(Core::Socket&, Core::SocketHandlerBase& dish);
  void HandleDishRemoved();
  void StartFillingDish();
  void StartBasin(bool fill);
  Engine::Routine FillDish();
  Engine::Routine FillSink(bool fill);

  Engine::Ref<Core::Clickable> tapClickable;
  Engine::Ref<Core::Socket> dishSocket;
  int psDefaultSortingOrder = OrderFromZone;
  Engine::Ref<ParticleSystemEntity> psEntity;
  Engine::Color color;
  bool isOn = false;
  /// Volume a second.
  float sinkFillingSpeed = 0, dishFillingSpeed = 0;
  Engine::Ref<Engine::AudioClip> withoutCupPouringSound, withCupPouringSound;
  float startToEmptyDelay = 0, sinkEmptyingMultiplier = 1;

  Engine::Ref<LiquidItem> dishLiquidItem, selfLiquidItem;
  Engine::Ref<Core::AudioController> soundAC;
  Engine::RoutineHandle fillingSink, fillingDish;
  LentStream _lent;
};

}  // namespace Framework::Extensions
