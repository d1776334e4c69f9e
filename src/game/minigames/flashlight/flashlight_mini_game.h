#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/rooms/smooth_camera_controller.h"
#include "game/minigames/flashlight/flashlight_insect.h"
#include "game/minigames/mini_game_sounds.h"
#include "game/minigames/mini_game_task.h"
#include "game/minigames/mini_game_with_modes.h"

namespace Game {

enum class FlashlightGameMode { None = 0, Normal = 1, GuidingArrow = 2, Firefly = 3, Cake = 4 };

/// The game's settings.
class FlashlightInfo : public Engine::Asset {
 public:
  using InsectType = FlashlightInsect::InsectType;
  using Template = Engine::Ref<FlashlightInsect>;

  static void Describe(Engine::TypeBuilder<FlashlightInfo>& type);

  /// One for each kind that lives in the game, known by its own `Type`; their order is that of random draws.
  std::vector<Template> insectTemplatesDictionary;
  /// A thread for each spider to spin.
  Engine::Ref<Engine::GameObject> spiderHolder;
  int normalModeMinimumInsects = 20;
  /// A task asks for x to y insects, y excluded.
  Engine::Vec2Int normalModeRandomTaskCountLimits{1, 1};
  Engine::Vec3 normalModeDarknessLocalScale{1, 1, 1};
  float normalModeDarknessAlpha = 0.95f;
  Engine::Vec3 fireflyModeDarknessScale{1.5f, 1.5f, 1.5f};
  float fireflyModeDarknessAlpha = 0.9f;
  int fuelCurrencyRewardPerTaskCompleted = 5;
  /// The least and the most of each insect's size.
  Engine::Vec2 insectsRandomScaleLimits{0.4f, 0.55f};

  InsectType GetRandomInsectType() const;
  /// Null, and a warning, for a kind that is not in the game.
  Template GetInsectTemplate(InsectType type) const;
  int GetRandomTaskCount(FlashlightGameMode mode) const;
};

/// Plays the theme and the game's sounds, and keeps its two loops so that they can be stopped.
class FlashlightSoundManager : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightSoundManager>& type);
  static inline Engine::Ref<FlashlightSoundManager> Instance;

  auto PlayCakeAppearSound() const { return Play(_cakeAppear); }
  auto PlayCakeDisappearSound() const { return Play(_cakeDisappear); }
  auto PlayKillCorrectBugSound() const { return Play(_killCorrectBug); }
  auto PlayKillWrongBugSound() const { return Play(_killWrongBug); }
  auto PlayArrowAppearSound() const { return Play(_arrowAppear); }
  /// At most one of each loop plays.
  Engine::Ref<Engine::SoundController> PlayInsectCrawlToCakeSound();
  Engine::Ref<Engine::SoundController> PlayFireflyLoopSound();
  void StopInsectCrawlToCakeSound();
  void StopFireflyLoopSound();

 private:
  void OnCreate() override;
  void OnDestroy() override { StopFireflyLoopSound(); }
  Engine::Ref<Engine::SoundController> PlayLoop(Engine::Ref<Engine::SoundGroup> sound,
                                                Engine::Ref<Engine::SoundController>& running);

  Engine::Ref<Engine::SoundGroup> _insectCrawlToCake, _fireflyLoop;
  Engine::Ref<Engine::SoundGroup> _cakeAppear, _cakeDisappear, _killCorrectBug, _killWrongBug, _arrowAppear;
  Engine::Ref<Engine::SoundController> _fireflyLoopSoundController, _insectCrawlToCakeSoundController;
};

/// Insects crawl about in the dark, and the player finds and taps those that the task asks for. Nothing ends it but
/// the pause popup's quit, which pays the fuel of the tasks done.
class FlashlightMiniGame : public MiniGameWithModes<FlashlightGameMode> {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightMiniGame>& type);
  static inline Engine::Ref<FlashlightMiniGame> Instance;

  Engine::Ref<FlashlightInfo> FlashlightInfo;
  /// The player pans it.
  Engine::Ref<Engine::Camera> MiniGameCamera;

  int TotalFuelCurrencyRewards() const { return tasksCompleted * FlashlightInfo->fuelCurrencyRewardPerTaskCompleted; }

  void InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) override;
  void HandleGameQuit() override { ShowEndGamePopUp(TotalFuelCurrencyRewards()); }

  using MiniGameBase::GetPowerUpInfo;
  /// The first of the game's power-ups that stands for the mode; null, and a warning, if none does.
  const MiniGamePowerUpInfo* GetPowerUpInfo(GameMode mode) const;
  /// Stops that mode's power-up, or without one goes back to the normal mode all the same.
  void StopUsingPowerUp(GameMode mode);

 private:
  void OnDestroy() override;
  void StartMiniGame() override;
  void RestartMiniGame() override { tasksCompleted = 0; }
  void EndMiniGame() override {}

  Engine::Ref<Engine::Camera> _previousCamera;
};

/// Asks for a few insects of one kind, never the kind it asked for last.
class FlashlightTask : public MiniGameTask {
 public:
  using InsectType = FlashlightInsect::InsectType;

  static void Describe(Engine::TypeBuilder<FlashlightTask>& type);
  /// The kind and the count of each task, as it begins.
  static Engine::Event<InsectType, int>& OnSetNewTask();
  /// Kept from one game to the next while the app runs.
  static inline InsectType CurrentTaskInsectType = InsectType::None;

  void SetNewTask() override;
  void SetNewRandomTask();
  int ObjectsToTap() const { return _objectsToTap; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void CompleteTask() override;
  void FlashlightInsect_OnInsectTapped(FlashlightInsect& insect);
  void FlashlightInsect_OnInsectKilled(FlashlightInsect& insect);
};

/// Keeps the game's camera over the background.
class FlashlightCameraController : public Framework::Core::SmoothCameraController {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightCameraController>& type);

 private:
  Engine::Bounds GetBounds() const override;

  Engine::Ref<Engine::Sprite> _backgroundImageSpriteRenderer;
};

}  // namespace Game
