#pragma once

#include <thread>

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/core/app/application_installer.h"
#include "framework/touch_test.h"
#include "game/economy/possessions_manager.h"
#include "services/ads/ad_mob_installer.h"
#include "services/analytics/firebase_initializer.h"

namespace Testing {

/// The shipped possessions, challenges and stand-in services, a HUD with the coins counter, and a bare room.
class EconomyTest : public TouchTest {
 protected:
  EconomyTest() {
    AddSettings(R"(
Yard: {Room: {_roomUniqueId: yard, _staticHierarchy: Yard, _roomAreas: [YardArea, TownReach], _defaultCameraPositionInRoom: 0}}
YardArea: {RoomArea: {_bounds: {center: [30, 3.84], size: [60, 7.68]}, unlockedScriptable: TownUnlocked}}
RoomManager: {RoomManager: {_startRoom: Yard, _rooms: Yard}}
)");
    SetRoom("");
  }

  void SetRoom(std::string_view objects) { AddFile("scenes/Yard.yaml", fmt::format("{}{}", Floor, objects)); }

  /// `ui` is one more child of the HUD's canvas.
  void Launch(std::string_view ui = "{name: Nothing}") {
    Framework::Core::ApplicationInstaller::Initialize();
    CasualFirebase::FirebaseInitializer::InitializeSystem();
    Start(fmt::format(R"(
- {{template: services/services}}
- name: Hud
  Canvas: {{}}
  children: [{{name: Game View, View: {{}}}}, {{template: ui/counter, position: [500, 300]}}, {}]
)",
                      ui),
          "MainCameraManager, SaveManager, RoomManager, PossessionsManager, DailyManager");
    Step(10);
  }

  /// The stand-in networks answer from threads of their own, in real time, which a busy machine can make later than
  /// the game's seconds: the rewarded interstitial is waited for until it has loaded.
  void AwaitAds() {
    Wait(4);
    const auto loaded = [] {
      const auto installer = Services::AdMobInstaller::Instance();
      return !installer || installer->CanBeDisplayed();
    };
    for (int frames = 0; frames < 20'000 && !loaded(); ++frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }
  static void Skip(double hours) { Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromHours(hours)); }
  static void GoOffline() { Engine::Service<Engine::Device>().SetReachable(false); }

  template <class T>
  static T& Asset(std::string_view name) {
    return *Engine::Assets::Load<T>(name);
  }
  static Framework::SavableIntValue& Coins() { return Asset<Framework::SavableIntValue>("Coins"); }
  static void Set(std::string_view flag, bool value = true) {
    Asset<Framework::SavableBoolValue>(flag).SetValue(value);
  }
  static Game::PossessionsManager& Possessions() { return Asset<Game::PossessionsManager>("PossessionsManager"); }

  void Click(std::string_view button) { Get<Engine::Button>(button).onClick.Raise(); }
  std::string TextOf(std::string_view label) { return Get<Engine::Text>(label).GetText(); }
  bool IsShown(std::string_view object) { return Find(object).ActiveInHierarchy(); }
};

}  // namespace Testing
