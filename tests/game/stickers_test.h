#pragma once

#include "framework/save/save_manager.h"
#include "game/collections/stickers/sticker_packs_holder.h"
#include "game/economy_test.h"
#include "services/analytics/local_analytics.h"

namespace Testing {

/// The shipped stickers, gifts and store with the managers they need, the popup queue and the gift popups, over a
/// bare town. `objects` are more of the town's scene.
class StickersTest : public EconomyTest {
 protected:
  void LaunchStickers(std::string_view objects = "") {
    Framework::Core::ApplicationInstaller::Initialize();
    CasualFirebase::FirebaseInitializer::InitializeSystem();
    Start(fmt::format(R"(
- {{template: services/services}}
- {{name: Shell, PopupsManager: {{}}, GiftsPopupsHandler: {{}}}}
- name: Hud
  Canvas: {{}}
  children: [{{name: Game View, View: {{startVisible: true}}}}, {{template: ui/counter, position: [500, 300]}}]
{}
)",
                      objects),
          "MainCameraManager, SaveManager, RoomManager, PossessionsManager, DailyManager, MiniGamesManager, "
          "GiftsManager");
    Step(10);
  }

  static Framework::SavableIntValue& Value(std::string_view name) { return Asset<Framework::SavableIntValue>(name); }
  /// Every analytics event from now on that holds `holding`, as the log writes it, into `events`.
  static void RecordAnalytics(std::vector<std::string>& events, std::string holding = "") {
    Asset<Services::LocalAnalytics>("LocalAnalytics")
        .EventLogged.Subscribe([&events, holding](const std::string& name, const Services::AnalyticsParameters& with) {
          const std::string event = Services::LocalAnalytics::Format(name, with);
          if (event.find(holding) != std::string::npos) events.push_back(event);
        });
  }
  static Framework::Core::Managers::SaveSystem::SaveManager& Saves() {
    return *Framework::Core::Managers::FindManager<Framework::Core::Managers::SaveSystem::SaveManager>();
  }
  /// Unopened packs of that kind, as saved.
  static int Packs(Game::StickerPackType kind) {
    for (const auto& pack : Saves().LoadPacksInfo()) {
      if (pack.Type == kind) return pack.PackCount;
    }
    return 0;
  }
};

}  // namespace Testing
