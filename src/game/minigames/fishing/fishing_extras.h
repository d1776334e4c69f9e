#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"
#include "game/minigames/fishing/fishing_mini_game.h"
#include "game/minigames/mini_game_hint.h"

namespace Game {

/// Shows itself for a moment at one spot of the water after another; tapped while the game is ready, it is hooked.
class FishingFish : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  static void Describe(Engine::TypeBuilder<FishingFish>& type);

  void StatesChanged(FishingMiniGame::States state);
  void FishSwim();
  void CancelFishSwim();
  void OnPointerDown(Engine::PointerEvent& event) override;
  bool IsShown() const { return GetGameObject().ActiveSelf() && _sprite->GetColor().a > 0; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Hide();

  Engine::Ref<Engine::Sprite> _sprite;
  /// A hand that taps the fish while it shows, until the first fish of the run is hooked.
  Engine::Ref<MiniGameHint> _hint;
  float _fade = 0.5f, _timer = 2, _delay = 3;
  int _fishes = 0;
};

/// Counts 3, 2, 1, "GO", then empties the time bar; when it is empty the game is over.
class FishingTimer : public Engine::Behaviour {
 public:
  static constexpr float PulseTweenMaxScale = 1.3f, PulseTweenDuration = 0.5f;
  static constexpr int SecondsBeforeGameStart = 3;

  static void Describe(Engine::TypeBuilder<FishingTimer>& type);

  void StartTimerAnimations();
  void StartTimeBarAnimation();
  void PulseOnce(Engine::Transform& object);
  void StatesChanged(FishingMiniGame::States state);
  bool BarRunning() const { return _timeBarScaleTween.IsPlaying(); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Routine IE_DoTimerCountdownAnimation();
  void TimeBarScaleTween_OnComplete();

  float _timeSeconds = 30;
  Engine::Ref<Engine::Text> _goText;
  Engine::Ref<Engine::Transform> timerBar;
  std::vector<Engine::Color> _goColors;
  Engine::Ref<Engine::SoundGroup> _goSound, _endGameSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Tween _pulseScaleTween, _timeBarScaleTween;
  bool _barStarted = false;
};

/// Ripples where the fish was hooked.
class FishingWater : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FishingWater>& type);

  void FishCought(Engine::Vec3 position);
  void StatesChanged(FishingMiniGame::States state);
  void KillTweens();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Sprite> _ringLight, _ringDark;
  float _ringTimer = 0.5f;
  Engine::Ref<Engine::ParticleSystem> _trailPS;
  Engine::Tween _scaleTween, _fadeLightTween, _fadeDarkTween;
};

/// The fuel that pops up for a landed fish.
class FishingPrize : public Engine::Behaviour {
 public:
  static constexpr int FuelRewardedPerFishCaught = 5;
  static constexpr float FuelSpriteScale = 2;

  static void Describe(Engine::TypeBuilder<FishingPrize>& type);

  void AddPrize();
  void Show(Engine::Ref<Engine::Picture> picture, int amount, float scale);
  void Hide();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Sprite> _prizeSprite;
  Engine::Ref<Engine::WorldText> _prizeAmount;
  Engine::Ref<Engine::Picture> _fuelSprite;
  float _prizePopHeight = 2, _holdPrize = 1;
  Engine::Ref<Engine::SoundGroup> _dropFishIntoBucketSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
};

/// Empty until the first fish is in it.
class FishingBucket : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FishingBucket>& type);

  void SetEmpty();
  void SetFull();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::GameObject> _bucketEmpty, _bucketFull;
  Engine::Tween _scaleTween, _punchScaleTween;
};

}  // namespace Game
