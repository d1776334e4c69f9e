#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/stack_builder/stack_builder_pieces.h"
#include "game/minigames/stack_builder/stack_builder_scenery.h"
#include "game/minigames/tap_on_screen.h"

namespace Game {

class DailyManager;

/// One level: how many floors, the roof among them, and the boxes of the others.
struct StackBuilderLevelInfo {
  static void Describe(Engine::TypeBuilder<StackBuilderLevelInfo>& type);

  int requiredFloors = 3;
  std::vector<Engine::Ref<StackBox>> buildingBoxes;
};

/// Claws carry boxes across the sky, and a tap drops one. Boxes that land squarely on the tower become floors and
/// bring pets; the roof ends the level, and a box that misses the tower ends the game.
class StackBuilderMiniGame : public MiniGameBase {
 public:
  static constexpr float CreateBoxesInterval = 5, HingeLocalY = -0.35f, StackBoxLocalY = 6;
  static constexpr float MinDistanceBeforeBoxFalls = 0.7f, PerfectPositioningOffset = 0.2f;
  static constexpr int RequiredBoxesForCombo = 3, FuelGainedForPlacingStackbox = 5, PerfectPositionedFuelMultiplier = 2;
  static constexpr int ItemsPerChangingBackground = 2;
  static constexpr float MiniGameCameraTweenDuration = 10, ComboTextTweenOffset = 30;

  static void Describe(Engine::TypeBuilder<StackBuilderMiniGame>& type);

  /// A fill from 0 to 1.
  Engine::Event<float> OnComboBarUIUpdate;
  Engine::Event<> OnGameBegin;
  Engine::Ref<Engine::Camera> miniGameCamera;

  int CurrentLevel() const { return _currentLevel; }
  int PlacedBuildings() const { return _placedBuildingsCounter; }
  int Population() const { return _populationCounter; }
  int PerfectInARow() const { return _perfectPositionedBoxesCounter; }
  int StackHeight() const { return static_cast<int>(_placedStackBoxes.size()); }
  int MovingBoxes() const { return static_cast<int>(_movingStackBoxes.size()); }
  /// How far across the next box to drop is from the top of the tower, or from the middle of the view before there
  /// is one; a large number while no box hangs.
  float AimOffset() const;
  float ComboFill() const { return UpdateComboBarScale(); }
  int FuelGained() const { return fuelGained; }
  /// The roof is on, and the view glides down the tower.
  bool LevelFinishing() const { return _cameraTween.IsAlive(); }

  void HandleGamePaused() override;
  void HandleGameResumed() override;
  void HandleGameQuit() override;
  void ShowEndGamePopUp(int fuelAmountWon) override;
  void ShowEndLevelPopUp(int fuelAmountWon) override;

  void CreateBox();
  void TapOnScreen_OnTouchTap(Engine::Vec2 screenPosition);

 private:
  void StartMiniGame() override;
  void RestartMiniGame() override;
  void EndMiniGame() override;
  void MiniGameEndLevelPopUp_OnDestroyPopup(Framework::Core::PopupBase& popup) override;
  void OnDestroy() override;

  Engine::Ref<Engine::GameObject> CreateBoxInstance();
  void CurrentBox_OnHitGround(StackBox& box);
  void CurrentBox_OnHitStackBox(StackBox& box);
  void MovingItem_OnItemReachedFinalPosition(MoveItemOnScreen& mover);
  float CalculateDistanceToLastPlacedBox(const StackBox& box) const;
  void ParachuteActors(StackBox& box);
  bool IsBoxPerfectlyPositioned(const StackBox& box);
  float UpdateComboBarScale() const;
  void TweenMovableItems();
  void MoveItemsHolderTween_OnComplete();
  void TweenMainCameraToFinalPosition();
  void MiniGameCamera_TweenToFinalPositionComplete();
  void StopTweenMainCameraToFinalPosition() { _cameraTween.Kill(); }
  void AnimateComboCounter();
  void UpdateUI();
  void EnableInput();
  void DisableInput();
  void GoToNextLevel();
  void DestroyHingeInstances();
  void DestroyMovingStackBoxes();
  void DestroyPlacedStackBoxes();
  void Unsubscribe(StackBox& box);
  void Instance_OnUnfocus();
  void Instance_OnFocus();

  std::vector<StackBuilderLevelInfo> levelInfos;
  std::vector<Engine::Ref<StackBox>> capstones;
  Engine::Ref<MoveItemOnScreen> _clawTemplate;
  Engine::Ref<Engine::Transform> movingItemsHolder;
  Engine::Ref<TapOnScreen> tapOnScreen;
  Engine::Ref<MovingItemsHandler> movingItemsHandler;
  Engine::Ref<RotateBlock> rotateBlock;
  Engine::Ref<Engine::Text> buildingsText, populationText, comboCounterText;

  int _currentLevel = 0;
  std::vector<Engine::Ref<StackBox>> _movingStackBoxes, _placedStackBoxes;
  std::vector<Engine::Ref<Engine::GameObject>> _claws;
  Engine::Vec3 _movingItemsOriginalPosition{}, _mainCameraOriginalPosition{};
  Engine::Tween _moveItemsHolderTween, _cameraTween;
  int _perfectPositionedBoxesCounter = 0, _placedBuildingsCounter = 0, _populationCounter = 0;
  bool _firstBoxHitGround = false, _subscribedToFocus = false;
  Engine::Ref<DailyManager> _dailyManager;
};

/// The bar that fills with perfect floors in a row.
class StackBuilderComboUI : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StackBuilderComboUI>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnComboBarUIUpdate(float scale);
  void OnGameStarted() { OnComboBarUIUpdate(0); }

  Engine::Ref<StackBuilderMiniGame> _miniGame;
  Engine::Ref<Engine::Transform> _progressBar;
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game
