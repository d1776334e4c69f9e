#pragma once

#include "engine/ui/text.h"
#include "game/minigames/flap_flight/flap_flight_flyer.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/tap_on_screen.h"

namespace Game {

/// A pet flies through the gaps of obstacles that come in from the side: each touch lifts it, and each gap earns fuel.
/// A crash ends the flight. First the player picks the pet and, for one that has no wings, something to fly with.
class FlapFlightMiniGame : public MiniGameBase {
 public:
  static constexpr int FuelRewardedPerObstacle = 5;
  static constexpr const char* SelectActorPopUpName = "Flap Flight Select Actor";
  static constexpr const char* SelectTransportPopUpName = "Flap Flight Select Transport";
  static constexpr float SelectionStepDelay = 0.2f, EndPopupDelay = 1.5f;

  static void Describe(Engine::TypeBuilder<FlapFlightMiniGame>& type);

  Engine::Ref<FlapFlightActorController> ActorController;
  Engine::Ref<Engine::GameObject> ActorGO;
  Engine::Ref<FlapFlightObstacleGenerator> ObstaceGenerator;
  Engine::Ref<TapOnScreen> TapOnScreen;
  Engine::Ref<FlapFlightBackgroundMovingObjectsController> Background;
  Engine::Ref<Engine::Text> ScoreText;

  bool TransportationAreWings = false;
  /// The template of the chosen transport; null for a pet that flies by itself.
  Engine::Ref<Engine::GameObject> TransportationBase;
  std::string ActorSkin;
  Engine::Ref<Engine::SkeletonData> ActorSkeletonData;

  bool IsGameOn() const { return _isGameOn; }
  bool IsGameEnded() const { return _isGameEnded; }
  bool Crashed() const { return _crashed; }
  int Score() const { return _score; }
  int FuelGained() const { return fuelGained; }
  bool HasTransport() const { return TransportationBase != nullptr; }

  // The selection popups' answers.
  void UIPopupCloseActor(bool withNextPopupCall);
  void UIPopupCloseTransport();
  void ActorInitialize(bool withTransportation);

  void HandleGamePaused() override;
  void HandleGameResumed() override;
  void HandleGameQuit() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void StartMiniGame() override;
  void RestartMiniGame() override {}
  void EndMiniGame() override {}

  void UIPopupOpenActor();
  void UIPopupOpenTransport();
  void ShowSelection(std::string_view name);
  void PrepareStart();
  void OnTouchTapStart(Engine::Vec2 position);
  void StartGame();
  void StopGeneratingItems();
  void StartGenerateItems();
  void ActorController_OnEndGame();
  void ActorController_OnPassedObstacle();
  void UpdateScoreUI();

  /// Shown while the pet waits for its first tap.
  Engine::Ref<Engine::GameObject> _tapHint;
  Engine::Ref<Engine::Popup> popup;
  int _score = 0;
  bool _gameCanStart = false, _isGameOn = false, _isGameEnded = false, _crashed = false, _scorePaid = false;
};

}  // namespace Game
