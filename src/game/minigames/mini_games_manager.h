#pragma once

#include "framework/core/managers/manager_runner.h"
#include "game/minigames/mini_games_data.h"

namespace Engine {
class Camera;
}

namespace Framework::Core::Managers::SaveSystem {
class SaveManager;
}

namespace Game {

class MiniGameBase;

/// Takes the player from the town into one mini-game at a time and back, and keeps the stock of power-ups.
class MiniGamesManager : public Framework::Core::Managers::ManagerBase {
 public:
  static constexpr std::string_view PlayCounterKey = "NumberOfTimesUserPlayedMinigame";

  static void Describe(Engine::TypeBuilder<MiniGamesManager>& type);
  /// That of the oldest runner, or null.
  static Engine::Ref<MiniGamesManager> Find() { return Framework::Core::Managers::FindManager<MiniGamesManager>(); }

  Engine::Ref<MiniGamesData> miniGamesData;
  Engine::Event<> OnMiniGameLoaded;
  /// The screen is covered, and the game's scene is still there.
  Engine::Event<> OnMiniGameUnloaded;

  int Order() const override { return Framework::Core::Managers::ManagerOrder::MINI_GAMES_MANAGER; }
  void HandleAwake(Framework::Core::Managers::ManagerRunner& runner) override;

  /// Ignored while a game is loading or loaded, or the screen is fading to somewhere else.
  void LoadMiniGame(const std::string& sceneName);
  void UnloadCurrentMiniGame();
  bool IsMiniGameLoaded() const { return _state == State::Loaded || _state == State::Unloading; }
  /// From the request to the game's first frame.
  bool IsMiniGameLoading() const { return _state == State::Loading; }
  /// Kept after the game ends. Null before the first, and for a scene that the catalogue lacks.
  const MiniGameInfo* LoadedMinigameInfo() const { return _loadedMinigameInfo; }

  /// Null, and a warning, for an unknown id.
  MiniGameInfo* GetMiniGameInfo(std::string_view id);
  /// Adds `value`, which may be negative; the count stops at 0.
  void ModifyPowerUpCountValue(const std::string& miniGameID, const std::string& powerUpId, int value);
  void ModifyPowerUpCountValue(const std::string& miniGameID, const MiniGamePowerUpInfo& powerUpInfo, int value) {
    ModifyPowerUpCountValue(miniGameID, powerUpInfo.id, value);
  }

  Framework::Core::Managers::SaveSystem::SaveManager& GetSaveManager() const;

 private:
  enum class State { Idle, Loading, Loaded, Unloading };

  void TakeOver();
  void HandleGameOver(std::string_view outcome);
  Engine::Task<> FadeAway();
  void ReturnToTown();
  void UnlockRewards(bool showThem);
  void SetListenerHeight(float height);
  void CopySavedCounts();
  void SaveCounts();

  State _state = State::Idle;
  std::string _sceneName;
  MiniGameInfo* _loadedMinigameInfo = nullptr;
  Engine::Ref<MiniGameBase> _loadedMiniGame;
  Engine::Ref<Engine::Transform> _audioListenerTransform;
  Engine::Ref<Engine::Camera> _mainCamera;
};

}  // namespace Game
