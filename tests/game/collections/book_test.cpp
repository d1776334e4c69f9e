#include "engine/platform/preferences.h"
#include "engine/ui/popup.h"
#include "framework/save/save_manager.h"
#include "game/collections/book/stickers_book.h"
#include "game/collections/cosmetics_info.h"
#include "game/collections/dressing_room.h"
#include "game/stations/book/book_shelf.h"
#include "game/stickers_test.h"
#include "game/ui/unload_zoomed_in_scene.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

/// The shipped stickers book over a bare town with the shipped book shelf.
class Book : public Testing::StickersTest {
 protected:
  void Launch(bool withBook = true) {
    LaunchStickers(R"(
- {name: Shelf, template: stations/book_shelf, position: [3, 1]}
- {template: app/fade})");
    if (withBook) OpenBook();
  }
  void OpenBook() {
    Scenes::Load("Book 1");
    Step(5);
    Manager().Fade(true, false, "1");
    Wait(2);
  }
  static BookInteractManager& Manager() { return *BookInteractManager::Instance(); }
  static Framework::SavableBoolValue& Flag(std::string_view name) { return Asset<Framework::SavableBoolValue>(name); }
  /// Saved as placed, and stuck in the open book as the deck would.
  void Stick(int id) {
    const std::string text = std::to_string(id);
    StickerJsonInfo record;
    record.bookId = text.substr(0, 1);
    record.page = text[1] - '0';
    record.position = text[2] - '0';
    record.shown = record.placed = true;
    Saves().SaveStickerInfo(record, record.bookId);
    const Ref<StickerSocket> place = StickerSocketManager::Instance()->FindSticker(record.page, id);
    place->SetStickerSocketToFound();
    StickerSocketManager::Instance()->CallOnBookSocketedSticker(record.bookId);
  }
};

TEST_F(Book, APageFullWhenTheBookClosesStillPaysOnceAndNeverAgain) {
  Launch();
  const int coins = Coins().Value();
  for (int id : {111, 113}) Stick(id);
  Stick(114);  // page 1 pays 30 coins
  Wait(0.6f);  // inside the celebration
  EXPECT_TRUE(Get<StickerSocketSet>("Page 1-1").Celebrating());
  EXPECT_EQ(Coins().Value(), coins);
  Scenes::UnloadAsync(Scenes::Find("Book 1"));
  Step(5);
  EXPECT_EQ(Coins().Value(), coins + 30);
  OpenBook();
  Wait(4);
  EXPECT_EQ(Coins().Value(), coins + 30);
  EXPECT_TRUE(Get<StickerSocketSet>("Page 1-1").IsComplete());
}

TEST_F(Book, APageCelebratedToTheEndPaysOnce) {
  Launch();
  const int coins = Coins().Value();
  for (int id : {111, 113, 114}) Stick(id);
  Wait(4);
  EXPECT_FALSE(Get<StickerSocketSet>("Page 1-1").Celebrating());
  EXPECT_EQ(Coins().Value(), coins + 30);
  Scenes::UnloadAsync(Scenes::Find("Book 1"));
  Step(5);
  EXPECT_EQ(Coins().Value(), coins + 30);
}

TEST_F(Book, FillingTheVisibilityPageShowsTheNextBookAndFillingTheBookUnlocksIt) {
  Launch();
  ASSERT_FALSE(Flag("Book2Visible").Value());
  for (int id : {111, 113, 114}) Stick(id);
  EXPECT_FALSE(Flag("Book2Visible").Value());
  for (int id : {121, 122, 123, 124, 125}) Stick(id);
  EXPECT_TRUE(Flag("Book2Visible").Value());
  EXPECT_FALSE(Flag("Book2Unlocked").Value());
  Get<BookController>("Book 1 Open").JumpToPage(3);
  Step(2);
  for (int id : {131, 132, 133}) Stick(id);
  EXPECT_TRUE(Flag("Book2Unlocked").Value());
  EXPECT_FALSE(Flag("Book3Visible").Value());
}

TEST_F(Book, APageOfClothesGivesThemToTheDressingRoomAndItsPrizeLeadsThereOnlyWhenWon) {
  Launch();
  auto& crown = Asset<CosmeticsInfo>("Crown");
  auto& newCosmetics = Asset<DressingRoomNewCosmeticsHolder>("DressingRoomAlbumRewards");
  newCosmetics.PossessionInfo = {&Asset<CosmeticsInfo>("PartyHat")};  // an earlier page's, already shown
  for (int id : {121, 122, 123, 124, 125}) Stick(id);
  Wait(4);
  EXPECT_EQ(crown.Amount(), 1);
  ASSERT_EQ(newCosmetics.PossessionInfo.size(), 1u);
  EXPECT_EQ(newCosmetics.PossessionInfo[0], &crown);
  EXPECT_TRUE(Find("Try Prize").ActiveSelf());
  EXPECT_TRUE(Find("Try Prize/Card/Go").ActiveSelf());

  int bookUnloads = 0, roomLoads = 0;
  Scenes::Loaded().Subscribe([&](Scene& scene) { roomLoads += scene.Name() == "DressingRoom"; });
  Scenes::Unloaded().Subscribe([&](Scene& scene) { bookUnloads += scene.Name() == "Book 1"; });
  Click("Try Prize/Card/Go");
  EXPECT_FALSE(Find("Try Prize").ActiveSelf());
  Wait(2);
  EXPECT_EQ(roomLoads, 1);
  EXPECT_EQ(bookUnloads, 1);
  Scenes::UnloadAsync(Scenes::Find("DressingRoom"));
  Step(5);

  // Opened again, the page is paid already: its badge shows the prize with no way to go.
  OpenBook();
  EXPECT_EQ(crown.Amount(), 1);
  Click("Page 1-2/Badge");
  EXPECT_TRUE(Find("Try Prize").ActiveSelf());
  EXPECT_FALSE(Find("Try Prize/Card/Go").ActiveSelf());
}

TEST_F(Book, APrizePopupClosedAndOpenedAgainGoesOnceToTheToy) {
  Launch();
  Flag("Book2Visible").SetValue(true);
  Flag("Book2Unlocked").SetValue(true);
  Manager().OnBackToBookListButtonPress();
  Wait(2);
  Manager().MoveRight();
  Wait(1);
  Manager().Fade(true, false, "2");
  Wait(2);
  ASSERT_FALSE(Manager().IsBookOpened);
  for (int id : {221, 222, 223, 224, 225}) Stick(id);
  Wait(4);
  ASSERT_TRUE(Find("Try Prize/Card/Go").ActiveSelf());
  Click("Try Prize/Card/Close");
  Click("Page 2-2/Badge");
  Click("Try Prize/Card/Close");
  Click("Page 2-2/Badge");
  int closings = 0;
  Manager().GetComponent<UnloadZoomedInScene>()->OnBeforeCloseScene.Subscribe([&] { ++closings; });
  Click("Try Prize/Card/Go");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(Preferences::GetString(FakePopupStickers::ToysIdKey), "PopTheBalloon");
}

TEST_F(Book, ASlideToAHiddenBookStopsAtTheFirstRefusal) {
  Launch();
  Manager().MoveToBook(2);  // book 3 is hidden: the walk can't even start
  EXPECT_EQ(Manager().CurrentBook(), 0);
  Flag("Book2Visible").SetValue(true);
  Manager().MoveToBook(2);  // book 2 is the last visible one
  EXPECT_EQ(Manager().CurrentBook(), 1);
  EXPECT_FALSE(Manager().MoveRight());
}

TEST_F(Book, ALockedBookDoesntOpen) {
  Launch();
  Manager().OnBackToBookListButtonPress();
  Wait(2);
  Flag("Book2Visible").SetValue(true);
  Manager().MoveRight();
  Wait(1);
  int openings = 0;
  Manager().OnBookOpening.Subscribe([&] { ++openings; });
  Manager().Fade(true, false, "2");
  Wait(2);
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(Manager().IsBookOpened);
}

TEST_F(Book, TheShelfGivesANewPlayerOnePackOnceAndOpensTheBookOnceForTwoTaps) {
  Launch(false);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::FirstEntry);
  ASSERT_EQ(Saves().LoadPacksInfo().size(), 1u);
  EXPECT_EQ(Saves().LoadPacksInfo()[0].PackCount, 1);
  Restart();
  Launch(false);
  EXPECT_EQ(Saves().LoadPacksInfo()[0].PackCount, 1);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::FirstEntry);

  int loads = 0;
  Scenes::Loaded().Subscribe([&](Scene& scene) { loads += scene.Name() == "Book 1"; });
  Tap(PositionOf("Shelf") + Vec2(0, 2.6f));
  Wait(0.5f);
  Tap(PositionOf("Shelf") + Vec2(0, 2.6f));
  Wait(4);
  EXPECT_EQ(loads, 1);
}

TEST_F(Book, TheShelfsPackBobsAtAnEvenPace) {
  Launch(false);
  const Transform& pack = Find("Pack Place/Pack").GetTransform();
  const float even = 0.25f / 1.5f * Time::Delta(), evenTurn = 6 / 1.5f * Time::Delta();
  float y = pack.LocalPosition().y, angle = pack.LocalAngle(), fastest = 0, fastestTurn = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    fastest = std::max(fastest, std::abs(pack.LocalPosition().y - std::exchange(y, pack.LocalPosition().y)));
    fastestTurn = std::max(
        fastestTurn, std::abs(std::remainder(pack.LocalAngle() - std::exchange(angle, pack.LocalAngle()), 360.0f)));
  }
  EXPECT_NEAR(fastest, even, even * 0.05f);
  EXPECT_NEAR(fastestTurn, evenTurn, evenTurn * 0.05f);
}

TEST_F(Book, AStickerShownButNotPlacedKeepsTheShelfOpen) {
  Launch(false);
  StickerJsonInfo shown;
  shown.bookId = "1";
  shown.page = 1;
  shown.position = 1;
  shown.shown = true;
  Saves().SaveStickerInfo(shown, "1");
  Asset<Framework::SavableIntValue>("StickersOpenedPacks").SetValue(5);
  Saves().SavePackInfo(StickerPackType::Mixed, -1);
  Asset<Framework::Utility::ScriptableBoolValue>("IsBookActionNecessary").SetValue(true);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::WithPacks);
  shown.placed = true;
  Saves().SaveStickerInfo(shown, "1");
  Asset<Framework::Utility::ScriptableBoolValue>("IsBookActionNecessary").SetValue(false);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::WithoutPacks);
  EXPECT_FALSE(Find("Pack Place/Pack").ActiveSelf());
}

TEST_F(Book, ANewPlayerIsToldOneWayOfUnlockingAndAPlayerWithPacksGetsEveryBook) {
  constexpr std::string_view choices = R"(
- {name: Choices, BookUnlockManager: {AbVariantSavableIntValue: BookUnlockVariant, BookDataHolder: StickerBooks},
   StickerSortDecider: {StickerListVariant: StickerListVariant}})";
  LaunchStickers(choices);
  const int variant = Value("BookUnlockVariant").Value();
  ASSERT_TRUE(variant == 1 || variant == 2) << variant;
  EXPECT_EQ(Flag("Book2Unlocked").Value(), variant == 1);
  EXPECT_EQ(Value("StickerListVariant").Value(), 1);
  // Decided once.
  Restart();
  LaunchStickers(choices);
  EXPECT_EQ(Value("BookUnlockVariant").Value(), variant);

  Saves().SavePackInfo(StickerPackType::Mixed, 1);
  Saves().WriteGameData();
  Flag("Book2Unlocked").SetValue(false);
  Value("BookUnlockVariant").SetValue(0);
  Value("StickerListVariant").SetValue(0);
  Restart();
  LaunchStickers(choices);
  EXPECT_EQ(Value("BookUnlockVariant").Value(), 3);
  EXPECT_TRUE(Flag("Book2Unlocked").Value());
  EXPECT_EQ(Value("StickerListVariant").Value(), -1);
}

}  // namespace
}  // namespace Game
