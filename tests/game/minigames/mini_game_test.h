/*
 * Base fixture for the mini-game tests: it starts a town with the services, the fade and the
 * managers, loads games through the manager and reads balances and pop-ups. LaunchTown has to come
 * before Play, which needs the manager that the town brings.
 */
#pragma once

#include "engine/ui/text.h"
#include "framework/core/app/fade_to_black.h"
#include "game/economy_test.h"
#include "game/minigames/mini_game_base.h"

namespace Testing {

/// A bare town with the shipped mini-games.
class MiniGameTest : public EconomyTest {
 protected:
  /// `objects` join the town.
  void LaunchTown(std::string_view objects = "") {
    Framework::Core::ApplicationInstaller::Initialize();
    CasualFirebase::FirebaseInitializer::InitializeSystem();
    Start(fmt::format("- {{template: services/services}}\n- {{template: app/fade}}\n{}", objects),
          "MainCameraManager, SaveManager, RoomManager, MiniGamesManager");
    Step(10);
  }

  // Returns the game once the fade is over; the reference is good only until that game is
  // unloaded.
  Game::MiniGameBase& Play(const std::string& scene = "WhackTheMole") {
    Manager().LoadMiniGame(scene);
    Settle();
    return Get<Game::MiniGameBase>("Mini Game");
  }

  /// Long enough for a fade there and back.
  void Settle() { Wait(0.8f); }

  // Focus returns at once, so a pause seen afterwards has outlasted the return.
  void LoseFocus() {
    GetRuntime().SetFocused(false);
    GetRuntime().SetFocused(true);
  }

  static Game::MiniGamesManager& Manager() { return *Game::MiniGamesManager::Find(); }
  static Game::MiniGameInfo& Mole() { return *Manager().GetMiniGameInfo("whack_the_mole"); }
  static int Amount(std::string_view currency) { return Asset<Framework::SavableIntValue>(currency).Value(); }
  static bool IsOpen(std::string_view popup) { return Engine::Service<Engine::Popups>().FindLive(popup) != nullptr; }
};

}  // namespace Testing
