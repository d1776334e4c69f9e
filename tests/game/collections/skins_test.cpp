#include "engine/platform/files.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_test.h"
#include "framework/save/save_manager.h"
#include "game/collections/skins/skin_settings.h"
#include "game/collections/skins/skin_unlock.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

class Skins : public Testing::RoomTest {
 protected:
  Skins() {
    AddSettings(R"(
TestSofa:
  SpriteSkinableItemSettings:
    skins: [{sprite: props/garbage/paper}, {sprite: props/garbage/paper}, {sprite: props/garbage/paper}]
)");
  }

  static SaveManager& Saves() { return *FindManager<SaveManager>(); }

  /// The record as the file on disk holds it.
  std::string Written() {
    Files::FinishSaves();
    return Files::ReadText(DataDir() / "gameData.json").value_or("");
  }
};

TEST_F(Skins, AreNamedAfterTheirSettingsAsTheyLoad) {
  const auto settings = Assets::Load<SkinableItemSettings>("TestSofa");
  EXPECT_EQ(settings->id, "TestSofa");
  std::vector<std::string> ids;
  for (const auto& [id, preview] : settings->SkinsInfo()) ids.push_back(id);
  EXPECT_THAT(ids, testing::ElementsAre("TestSofa0", "TestSofa1", "TestSofa2"));
}

TEST_F(Skins, UnlockingMakesTheRecordOfAnItemNeverSeenAndWritesItAtOnce) {
  Launch();
  ASSERT_TRUE(UnlockSkin("TestSofa", "TestSofa2"));
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa0");
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa0"));
  EXPECT_TRUE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa2"));
  EXPECT_NE(Written().find(R"({"id":"TestSofa2","locked":false})"), std::string::npos) << Written();

  // A second unlock keeps what the item already had, its current look too.
  Saves().SaveCurrentSkin("TestSofa", "TestSofa2");
  ASSERT_TRUE(UnlockSkin("TestSofa", "TestSofa1"));
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa2");
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa2"));

  Restart();
  Launch();
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa2");
}

TEST_F(Skins, UnlockingSomethingUnknownStoresNothing) {
  Launch();
  EXPECT_FALSE(UnlockSkin("Nothing", "Nothing0"));
  EXPECT_FALSE(UnlockSkin("TestSofa", "TestSofa7"));
  EXPECT_EQ(CountLogged("unknown item Nothing"), 1);
  EXPECT_EQ(CountLogged("no skin TestSofa7"), 1);
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "");
  EXPECT_EQ(Saves().GetCurrentSkinId("Nothing"), "");
}

}  // namespace
}  // namespace Game
