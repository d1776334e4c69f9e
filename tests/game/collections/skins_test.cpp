/*
 * Checks how looks of items are named, unlocked, kept and shown, first on the saved record alone
 * and then through the sidebar that a chest opens. UnlockSkin changes the record that SaveManager
 * answers from, and the items in the room take their look from it. Trying on a locked look changes
 * only the picture, and leaving the skins view puts the kept one back. Restarts in between show
 * that a choice was stored and not just remembered. Settings and rooms are prepared in the
 * fixtures' constructors, before a test launches anything.
 */
#include "engine/platform/files.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_test.h"
#include "framework/save/save_manager.h"
#include "game/collections/skins/skin_settings.h"
#include "game/collections/skins/skin_unlock.h"
#include "game/collections/skins/skinnable_item.h"
#include "game/collections/skins/skins_view.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

class Skins : public Testing::RoomTest {
 protected:
  Skins() {
    // Three looks with one and the same picture: these tests go by ids, so the pictures needn't
    // differ.
    AddSettings(R"(
TestSofa:
  SpriteSkinableItemSettings:
    skins: [{sprite: props/garbage/paper}, {sprite: props/garbage/paper}, {sprite: props/garbage/paper}]
)");
  }

  static SaveManager& Saves() { return *FindManager<SaveManager>(); }

  /// The record as the file on disk holds it.
  std::string Written() {
    // Finishes the pending writes first, so the text is what a new launch would find. A missing
    // file reads as an empty string, in which no search succeeds.
    Files::FinishSaves();
    return Files::ReadText(DataDir() / "gameData.json").value_or("");
  }
};

TEST_F(Skins, AreNamedAfterTheirSettingsAsTheyLoad) {
  const auto settings = Assets::Load<SkinableItemSettings>("TestSofa");
  EXPECT_EQ(settings->id, "TestSofa");
  std::vector<std::string> ids;
  for (const auto& [id, preview] : settings->SkinsInfo()) ids.push_back(id);
  // No id is given in the settings; each is the entry's own name followed by the look's index,
  // from 0.
  EXPECT_THAT(ids, testing::ElementsAre("TestSofa0", "TestSofa1", "TestSofa2"));
}

TEST_F(Skins, UnlockingMakesTheRecordOfAnItemNeverSeenAndWritesItAtOnce) {
  Launch();
  ASSERT_TRUE(UnlockSkin("TestSofa", "TestSofa2"));
  // The new record also gets a current look, the first one, which counts as unlocked although
  // nobody asked for it. TestSofa1 stays locked, so the unlock touches just the look it names.
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa0");
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa0"));
  EXPECT_TRUE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa2"));
  // Searches the raw text with no step or wait after the unlock, so a save put off to a later
  // frame would fail here.
  EXPECT_NE(Written().find(R"({"id":"TestSofa2","locked":false})"), std::string::npos) << Written();

  // A second unlock keeps what the item already had, its current look too.
  Saves().SaveCurrentSkin("TestSofa", "TestSofa2");
  ASSERT_TRUE(UnlockSkin("TestSofa", "TestSofa1"));
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa2");
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa2"));

  // From here on the answers can come only from what was stored.
  Restart();
  Launch();
  EXPECT_FALSE(Saves().GetSkinLockedState("TestSofa", "TestSofa1"));
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "TestSofa2");
}

TEST_F(Skins, UnlockingSomethingUnknownStoresNothing) {
  Launch();
  EXPECT_FALSE(UnlockSkin("Nothing", "Nothing0"));
  EXPECT_FALSE(UnlockSkin("TestSofa", "TestSofa7"));
  // The two failures are told apart: an item without settings, and a known item with an index past
  // its last look, here 7 of 0 to 2.
  EXPECT_EQ(CountLogged("unknown item Nothing"), 1);
  EXPECT_EQ(CountLogged("no skin TestSofa7"), 1);
  // An empty id means no record. Neither failed call may leave one behind, not even for the item
  // that exists.
  EXPECT_EQ(Saves().GetCurrentSkinId("TestSofa"), "");
  EXPECT_EQ(Saves().GetCurrentSkinId("Nothing"), "");
}

TEST_F(Skins, PartsOfAnItemTakeTheLooksThatTheWholeHasWon) {
  Launch();
  // One object carries both the whole and a part. The part has settings of its own, SofaArms, but
  // is dressed through the whole.
  constexpr std::string_view sofa = R"(
- name: Sofa
  Sprite: {}
  MultipleSkinsItem: {skinableItemSettings: Sofa}
  SpriteSkinableItem: {skinableItemSettings: SofaArms, spriteRenderer: ., displaySelectSkinUiButton: false}
)";
  Load(sofa);
  Step();
  // Unlocked for the whole only; nothing here unlocks SofaArms. Setting the look on the whole must
  // open it for the part too and store it as the part's own choice.
  ASSERT_TRUE(UnlockSkin("Sofa", "Sofa2"));
  Get<MultipleSkinsItem>("Sofa").SetSkin("Sofa2");
  EXPECT_EQ(Get<Sprite>("Sofa").GetPicture()->Name(), "stations/sofa_sun/arms");
  EXPECT_FALSE(Get<SpriteSkinableItem>("Sofa").CurrentSkinIsLocked());
  EXPECT_EQ(Saves().GetCurrentSkinId("SofaArms"), "Sofa2");

  Restart();
  Launch();
  Load(sofa);
  Step();
  // Nothing sets a look in this run, so the picture must come from the stored choice.
  EXPECT_EQ(Get<Sprite>("Sofa").GetPicture()->Name(), "stations/sofa_sun/arms");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

/// A bed and a chest in a bare room, with the views of the HUD.
class SkinsView : public Testing::StickersTest {
 protected:
  // The chest opens the looks of the bed. The ball has nothing to do with either and shows whether
  // bystanders are hidden and brought back.
  SkinsView() {
    SetRoom(R"(
- name: Bed
  position: [4, 1]
  SpritesSkinableItem:
    skinableItemSettings: SkyBed
    showSelectSkinUi: Select Skin
    sockets: Seat
    multipleSpritesRenderersSettings: [Back, Blanket]
  children:
    - {name: Back, Sprite: {}}
    - {name: Blanket, Sprite: {}}
    - {name: Seat, template: socket, position: [0, 0.95]}
    - {name: Select Skin, template: skins/select_skin_button, position: [0, 3]}
- {name: Chest, template: skins/chest, position: [8, 0.3], SetSkinsView: {skinableItem: Bed}}
- {name: Ball, template: toys/toy, position: [10, 1]}
)");
  }

  void Open() {
    LaunchStickers(R"(
- name: Views
  Canvas: {}
  UIViewsHandler: {GameUIView: Hud/Game View, SkinsView: Skins View, NoUIView: No UI}
  children: [{name: Skins View, View: {}}, {name: No UI, View: {}}]
)");
  }

  static UIViewsHandler& Views() { return *UIViewsHandler::Instance(); }
  std::string BlanketPicture() { return Get<Sprite>("Bed/Blanket").GetPicture()->Name(); }
  float SeatHeight() { return Find("Bed/Seat").GetTransform().LocalPosition().y; }
  // Raises the button's event directly, so its place on the screen doesn't matter. The index is
  // that of the look, as the buttons stand in the same order. The sidebar and the index are
  // checked first, because the button is dereferenced right after.
  void TapSkin(int index) {
    const Ref<SkinsSidebar> sidebar = Sidebar();
    ASSERT_TRUE(sidebar);
    const auto& buttons = sidebar->Buttons();
    ASSERT_LT(index, static_cast<int>(buttons.size()));
    buttons[index]->GetComponent<Button>()->onClick.Raise();
    Step();
  }
  Ref<SkinsSidebar> Sidebar() { return Get<SetSkinsView>("Chest").GetSidebar(); }
  static bool LockShown(const SkinsSidebar& sidebar, int index) {
    return sidebar.Buttons()[index]->GetTransform().Find("Lock")->GetGameObject().ActiveSelf();
  }
};

TEST_F(SkinsView, ShowsTheChosenLookAndOnlyTriesOnALockedOne) {
  Open();
  // A new bed wears its first look, the only one unlocked.
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sky");
  EXPECT_EQ(Saves().GetCurrentSkinId("SkyBed"), "SkyBed0");
  EXPECT_TRUE(Saves().GetSkinLockedState("SkyBed", "SkyBed3"));

  // Taps the chest, which stands at x = 8. The steps after it give the view time to change.
  Tap({8, 1});
  Step(5);
  ASSERT_EQ(Views().CurrentView, UIViewsHandler::UIViewType::SkinsView);
  // Other things in the room are hidden while looks are being chosen, and the bed's own button
  // appears.
  EXPECT_FALSE(Find("Ball").ActiveInHierarchy());
  EXPECT_TRUE(Find("Bed/Select Skin").ActiveSelf());

  // The tall look is locked: it is shown, with its seat, but not kept.
  TapSkin(3);
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sun");
  // The seat belongs to the look: 1.25 for the tall one against 0.95 for the first. Whatever
  // changes the picture has to move the seat as well.
  EXPECT_FLOAT_EQ(SeatHeight(), 1.25f);
  EXPECT_TRUE(LockShown(*Sidebar(), 3));
  // Trying on must not reach the record, or a locked look could be worn for good.
  EXPECT_EQ(Saves().GetCurrentSkinId("SkyBed"), "SkyBed0");

  // A second tap on the chest changes nothing.
  Tap({8, 1});
  Step(5);
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sun");

  // Leaving the view undoes the trial: picture and seat go back to the stored look, and the ball
  // returns.
  Views().ShowGameView();
  Step(5);
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sky");
  EXPECT_FLOAT_EQ(SeatHeight(), 0.95f);
  EXPECT_TRUE(Find("Ball").ActiveInHierarchy());
  EXPECT_FALSE(Find("Bed/Select Skin").ActiveSelf());

  // Once unlocked, the same look is kept, also after a restart.
  ASSERT_TRUE(UnlockSkin("SkyBed", "SkyBed3"));
  Tap({8, 1});
  Step(5);
  TapSkin(3);
  // The same steps as before, but the look is unlocked now, so closing the view leaves it on.
  Views().ShowGameView();
  Step(5);
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sun");
  Restart();
  Open();
  EXPECT_EQ(BlanketPicture(), "stations/bed/front_sun");
  EXPECT_FLOAT_EQ(SeatHeight(), 1.25f);
}

TEST_F(SkinsView, ALookIsReportedByItsPreviewsNameUpToTheBracketsOfItsText) {
  std::vector<std::string> reports;
  RecordAnalytics(reports, "SkinChanged");
  Open();
  Tap({8, 1});
  Step(5);
  // A preview named as a copy is: its own brackets end the label as the type's do.
  Picture& preview = Asset<Picture>("stations/bed/front_sky");
  const std::string name = preview.Name();
  // The label runs from the underscore to the space before the bracket: "sp_bed (0)" gives "_bed".
  // A name without an underscore, such as "x", gives an empty label.
  for (const auto& [previewName, label] : {std::pair("sp_bed (0)", "_bed"), {"sp_bed", "_bed"}, {"x", ""}}) {
    preview.SetName(previewName);
    // Emptied for each name, so that the count below proves one report for one tap.
    reports.clear();
    TapSkin(0);
    ASSERT_EQ(reports.size(), 1u) << previewName;
    EXPECT_THAT(reports[0], testing::HasSubstr(fmt::format("source=Customization Skin Button: {} state=", label)))
        << reports[0];
  }
  // The picture is an asset that others use too, so its name is put back.
  preview.SetName(name);
}

TEST_F(SkinsView, BringsNothingBackOnceClosed) {
  Open();
  Tap({8, 1});
  Step(5);
  TapSkin(1);
  Views().ShowGameView();
  Step(5);
  // Makes sure that the view has given back what it hid; from here on it has no claim on the ball.
  ASSERT_TRUE(Find("Ball").ActiveInHierarchy());

  // The toy is put away, and then a scene opens over the town.
  Find("Ball").SetActive(false);
  // Changing views once more must not repeat that giving back, or a toy put away on purpose would
  // reappear.
  Views().ShowNoUIView();
  Step(5);
  EXPECT_FALSE(Find("Ball").ActiveInHierarchy());
}

TEST_F(SkinsView, GiftsUnlockWhiteListedLooksOfItemsNeverSeen) {
  Open();
  auto& handler = Asset<SkinableItemsHandler>("SkinableItemsHandler");
  // The rug has never been in a room here, so all of its looks count as locked; its first is not white-listed.
  const auto rugs = std::ranges::count(handler.LockedSkinableItems, std::string("Rug"), &SkinablePair::SkinId);
  // SkinId holds the item's name here, so this counts the rug's entries in the list.
  EXPECT_EQ(rugs, 3);
  // The bed stands in the room and has its first look unlocked, which leaves three for the list.
  const auto skyBeds = std::ranges::count(handler.LockedSkinableItems, std::string("SkyBed"), &SkinablePair::SkinId);
  EXPECT_EQ(skyBeds, 3);

  GiftsManager& gifts = *FindManager<GiftsManager>();
  std::set<std::string> unlocked;
  // Each gift has to take at least one look off the list, or this loop would never end. The type
  // is asserted on every round, so a gift of coins while looks remain fails the test.
  while (!handler.LockedSkinableItems.empty()) {
    const Gift gift = gifts.GrantGift(GiftType::Skins, false);
    ASSERT_EQ(gift.Type, GiftType::Skins);
    ASSERT_TRUE(gift.Sprite);
  }
  for (const auto& [item, variant] : std::vector<std::pair<std::string, std::string>>{
           {"Rug", "Rug1"}, {"Rug", "Rug3"}, {"SkyBed", "SkyBed2"}, {"Sofa", "Sofa1"}}) {
    EXPECT_FALSE(Saves().GetSkinLockedState(item, variant)) << variant;
  }
  // Unlocking gave the rug a record, with its first look as the current one; a gift doesn't put on
  // the look that it opens.
  EXPECT_EQ(Saves().GetCurrentSkinId("Rug"), "Rug0");
  // With nothing left to unlock, the gift is coins.
  EXPECT_EQ(gifts.GrantGift(GiftType::Skins, false).Type, GiftType::Coins);
}

}  // namespace
}  // namespace Game
