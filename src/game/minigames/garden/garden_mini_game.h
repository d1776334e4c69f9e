#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/ui/image.h"
#include "game/minigames/garden/garden_timers.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

/// The garden: sow packets on the plots, water them and pick what has grown. It has no score and no end: leaving pays
/// nothing, and the crops go on growing in the town.
class GardenMiniGame : public MiniGameBase {
 public:
  static void Describe(Engine::TypeBuilder<GardenMiniGame>& type);
  static inline Engine::Ref<GardenMiniGame> Instance;

  Engine::Ref<GardenInfo> GardenInfo;
  Engine::Ref<Engine::Transform> DraggableSeedTransformParent;

  void InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) override;
  void HandleGameQuit() override { HandleGameWon(); }

 private:
  void StartMiniGame() override {}
  void RestartMiniGame() override { tasksCompleted = 0; }
  /// The crops' clocks belong to the town, and go on.
  void EndMiniGame() override {}
  void CloseButton_OnClick() override { HandleGameWon(); }
};

class GardenSoundManager : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<GardenSoundManager>& type);
  static inline Engine::Ref<GardenSoundManager> Instance;

  void PlayPlantingSound() const { Play(_plantingInitialSound); }
  void PlaySeedingSound() const { Play(_spillSeedSound); }
  void PlayBoostingSound() const { Play(_grownPowerUpSound); }
  void PlayFirstStageSound() const { Play(_grownPlant1Sound); }
  void PlaySecondStageSound() const { Play(_grownPlant2Sound); }
  void PlayThirdStageSound() const { Play(_grownPlant3Sound); }
  void PlayCollectingSound() const { Play(_collectingSound); }
  void PlaySprinklerSound() { _sprinklerSoundController = Play(_sprinklerSound); }
  void StopSprinklerSound();
  void PlayBackGroundMusicSound() { PlayThemeSound(); }

 private:
  void OnCreate() override;

  Engine::Ref<Engine::SoundGroup> _plantingInitialSound, _collectingSound, _spillSeedSound, _grownPowerUpSound,
      _sprinklerSound, _grownPlant1Sound, _grownPlant2Sound, _grownPlant3Sound;
  Engine::Ref<Engine::SoundController> _sprinklerSoundController;
};

/// Held down, it makes every crop grow ten times as fast, for ten seconds of water. Dry, it gives way to a button that
/// fills it for an ad; otherwise it fills itself after a cool-down that runs in the town.
class GardenSprinklers : public Engine::Behaviour {
 public:
  /// Of one spray, which is also the water that it uses.
  static constexpr float AnimationDuration = 0.6f;

  static void Describe(Engine::TypeBuilder<GardenSprinklers>& type);

  void CheckSprinklerAvailable();
  void ShowAdButton();
  void SetSprinklerAvailable();
  Engine::Task<> ShowAd();
  void SuccessfulResult();
  void StartAnimation();
  void StopAnimation();
  void OnButtonClickDownEvent();
  void OnButtonClickUpEvent();
  void OnAddClickedEvent() { ShowAd(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void gardenInfo_OnSprinklerFull();
  void gardenInfo_OnSprinklerCoolDownFinish();
  Engine::Routine Spray(float cycle);
  GardenMainSceneTimers& Timers() const { return *GardenMainSceneTimers::Instance; }

  Engine::Ref<Engine::Control> _uiButton;
  Engine::Ref<Engine::Button> _adButton;
  Engine::Ref<Engine::SkeletonImage> _skeletonGraphicSprinkler;
  Engine::AnimationReference _sprinklerReferenceAsset;
  Engine::Ref<Engine::Image> _imageSprinkler;
  Engine::Ref<GardenInfo> _gardenInfo;
  bool _isSprinklerOn = false, _canSprinkle = false;
  Engine::RoutineHandle _spray;
};

}  // namespace Game
