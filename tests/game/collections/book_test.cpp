/*
 * Runs the shipped sticker book through whole sessions: stickers are stuck or bought, pages fill
 * and celebrate, prizes are paid, and books are shown, unlocked, opened and closed. Progress lives
 * in saved flags, values and sticker records, so many tests close the book, restart or kill the
 * game midway and check that a prize was neither lost nor paid twice. Book opens the scene and
 * sticks stickers; BookReports adds a log of analytics, by which the order of events is judged.
 * The waits are set against the celebration, which is under way at 0.6 seconds and over by 4.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/value.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/save/save_manager.h"
#include "game/collections/book/book_controller.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/fake_popup_stickers.h"
#include "game/collections/book/sticker.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/collections/book/sticker_socket_set.h"
#include "game/collections/cosmetics_info.h"
#include "game/collections/dressing_room.h"
#include "game/collections/stickers/popup_stickers_system.h"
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
    // Manager() dereferences its instance unchecked, so these frames come first to let the loaded
    // scene come up.
    Step(5);
    Manager().Fade(true, false, "1");
    Wait(2);
  }
  static BookInteractManager& Manager() { return *BookInteractManager::Instance(); }
  void TapPlace(std::string_view place) {
    PointerEvent tap;
    Get<StickerSocket>(place).OnPointerClick(tap);
    Step();
  }
  static Framework::SavableBoolValue& Flag(std::string_view name) { return Asset<Framework::SavableBoolValue>(name); }
  /// Saved as placed, and stuck in the open book as the deck would.
  void Stick(int id) {
    // An id is read digit by digit as book, page and position: 114 gives book "1", page 1 and
    // position 4, so each part must be a single digit. The socketed call comes last, when both the
    // save and the page already know of the sticker. The place is used unchecked, so the scene
    // must be open and hold that id.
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
  // Closing the scene in mid-celebration must pay at once: the coins were unchanged at 0.6 seconds
  // and are up by 30 within five frames.
  Scenes::UnloadAsync(Scenes::Find("Book 1"));
  Step(5);
  EXPECT_EQ(Coins().Value(), coins + 30);
  OpenBook();
  Wait(4);
  EXPECT_EQ(Coins().Value(), coins + 30);
  EXPECT_TRUE(Get<StickerSocketSet>("Page 1-1").IsComplete());
}

// A page whose prize is an egg, a mini-game and coins at once, and a kill once the values have been written once.
TEST_F(Book, APagesPrizeOfSeveralValuesReachesTheDiskWhole) {
  LaunchStickers();
  Load(R"(
- name: Page
  StickerSocketSet:
    Page: 9
    StickerSocketList: [Place]
    unlockMiniGame: PopTheBalloonUnlocked
    _IsEggImage: true
    _actorInfo: Lamb
    PossessionsRewardHolder: {AmountOfCoinsToGive: 30, Currency: Coins}
  children: [{name: Place, Image: {}, StickerSocket: {StickerID: 191}}]
)",
       "Page");
  Step();
  // Every game is open from the start; this one is locked again, for the page to open.
  Flag("PopTheBalloonUnlocked").SetValue(false);
  ASSERT_FALSE(Flag("LambHatchUnlocked").Value());
  const int coins = Coins().Value();
  Get<StickerSocket>("Place").IsFound = true;
  // This has to be armed before CheckComplete, because the writes to be cut short are the ones
  // that call sets off.
  KillAt("U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json", true);
  Get<StickerSocketSet>("Page").CheckComplete(true);
  Kill();
  // The page isn't loaded again, so a prize found now has come from the disk and not from a second
  // payment.
  LaunchStickers();
  EXPECT_TRUE(Flag("LambHatchUnlocked").Value());
  EXPECT_TRUE(Flag("PopTheBalloonUnlocked").Value());
  EXPECT_EQ(Coins().Value(), coins + 30);
}

TEST_F(Book, APageCelebratedToTheEndPaysOnce) {
  Launch();
  const int coins = Coins().Value();
  for (int id : {111, 113, 114}) Stick(id);
  Wait(4);
  EXPECT_FALSE(Get<StickerSocketSet>("Page 1-1").Celebrating());
  EXPECT_EQ(Coins().Value(), coins + 30);
  // The celebration has already paid by itself, so the unloading, which pays for an unfinished
  // one, must add nothing.
  Scenes::UnloadAsync(Scenes::Find("Book 1"));
  Step(5);
  EXPECT_EQ(Coins().Value(), coins + 30);
}

TEST_F(Book, FillingTheVisibilityPageShowsTheNextBookAndFillingTheBookUnlocksIt) {
  Launch();
  ASSERT_FALSE(Flag("Book2Visible").Value());
  for (int id : {111, 113, 114}) Stick(id);
  EXPECT_FALSE(Flag("Book2Visible").Value());
  // The three stickers of page 1 changed nothing for book 2. The five of page 2 make it visible,
  // yet it stays locked until the three of page 3 bring the total to 11.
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
  // The party hat put there beforehand has to be gone: a newly won page replaces the holder's list
  // and doesn't add to it.
  ASSERT_EQ(newCosmetics.PossessionInfo.size(), 1u);
  EXPECT_EQ(newCosmetics.PossessionInfo[0], &crown);
  EXPECT_TRUE(Find("Try Prize").ActiveSelf());
  EXPECT_TRUE(Find("Try Prize/Card/Go").ActiveSelf());

  int bookUnloads = 0, roomLoads = 0;
  // The comparison adds 1 for a matching scene and 0 for another, so a double load would show as
  // 2.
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
  // Both flags are needed on the way to book 2: MoveRight refuses a hidden book, and a locked one
  // doesn't open.
  Flag("Book2Visible").SetValue(true);
  Flag("Book2Unlocked").SetValue(true);
  Manager().OnBackToBookListButtonPress();
  Wait(2);
  Manager().MoveRight();
  Wait(1);
  Manager().Fade(true, false, "2");
  Wait(2);
  // IsBookOpened is false here, with book 2 entered, and true in the test where a locked book
  // keeps the player out. Go by these values when relying on it.
  ASSERT_FALSE(Manager().IsBookOpened);
  for (int id : {221, 222, 223, 224, 225}) Stick(id);
  Wait(4);
  ASSERT_TRUE(Find("Try Prize/Card/Go").ActiveSelf());
  // Closing and reopening twice makes the click on Go come at the popup's third showing. Had each
  // showing added a handler of its own, closings would reach 3.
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

TEST_F(Book, AClosingAskedDuringAnotherFadeUnloadsOnceThatFadeIsOver) {
  Launch();
  int closings = 0;
  Manager().GetComponent<UnloadZoomedInScene>()->OnBeforeCloseScene.Subscribe([&] { ++closings; });
  // This fade isn't the book's own, and the request to unload arrives while it runs. The second
  // request, a frame later, must be absorbed by the first.
  Framework::Core::FadeToBlack::Instance->AutoFadeInAndOut();
  Manager().UnloadBookScene();
  Step();
  Manager().UnloadBookScene();
  Wait(0.3f);
  // At 0.3 seconds the closing is noted but OnBeforeCloseScene hasn't been raised: the request
  // waits and isn't dropped.
  EXPECT_TRUE(Manager().Closing());
  EXPECT_EQ(closings, 0);
  ASSERT_TRUE(StepUntil([] { return !Scenes::Find("Book 1"); }, 3));
  EXPECT_EQ(closings, 1);
}

TEST_F(Book, ASlideToAHiddenBookStopsAtTheFirstRefusal) {
  Launch();
  // MoveToBook and CurrentBook count from 0, so 2 is the book whose flag is Book3Visible, while
  // Fade takes the book's id as text, starting at "1".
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
  // OnBookOpening is raised once for the locked book as well, so a listener can't take it as proof
  // that the pages came up.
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
  // The second tap comes half a second into the opening and must not start another load.
  Tap(PositionOf("Shelf") + Vec2(0, 2.6f));
  Wait(4);
  EXPECT_EQ(loads, 1);
}

TEST_F(Book, TheShelfsPackBobsAtAnEvenPace) {
  Launch(false);
  const Transform& pack = Find("Pack Place/Pack").GetTransform();
  // One frame's share of a steady movement of 0.25 units, and of a turn of 6 degrees, in 1.5
  // seconds. At 60 frames a second that is about 0.0028 units and 0.067 degrees.
  const float even = 0.25f / 1.5f * Time::Delta(), evenTurn = 6 / 1.5f * Time::Delta();
  float y = pack.LocalPosition().y, angle = pack.LocalAngle(), fastest = 0, fastestTurn = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    // std::exchange hands back the previous frame's height while storing the new one. The greatest
    // step is what tells an even pace: an eased movement over the same distance and time would
    // exceed the mean somewhere and break the 5 percent limit.
    fastest = std::max(fastest, std::abs(pack.LocalPosition().y - std::exchange(y, pack.LocalPosition().y)));
    // The remainder folds a jump across the full turn: from 359 degrees to 1 the plain difference
    // is -358, which becomes 2.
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
  // The flag is set by hand to agree with the saved record, true while the sticker waits and false
  // once it is placed.
  Asset<Framework::Utility::ScriptableBoolValue>("IsBookActionNecessary").SetValue(true);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::WithPacks);
  shown.placed = true;
  Saves().SaveStickerInfo(shown, "1");
  Asset<Framework::Utility::ScriptableBoolValue>("IsBookActionNecessary").SetValue(false);
  EXPECT_EQ(Get<BookShelf>("Shelf").GetState(), BookShelf::State::WithoutPacks);
  EXPECT_FALSE(Find("Pack Place/Pack").ActiveSelf());
}

TEST_F(Book, TheDecksCardsMoveUpAFrameApart) {
  Launch(false);
  for (int position : {1, 3, 4}) {
    StickerJsonInfo shown;
    shown.bookId = "1";
    shown.page = 1;
    shown.position = position;
    shown.shown = true;
    Saves().SaveStickerInfo(shown, "1");
  }
  Scenes::Load("Book 1");
  const auto cards = [this](std::string_view at) { return Find(at).GetTransform().ChildCount(); };
  // Stepping stops on the very frame in which the first card joins the top, since the checks below
  // depend on single frames. The scene is tested first, so that the deck isn't looked up before it
  // exists.
  ASSERT_TRUE(StepUntil([&] { return Scenes::Find("Book 1") && cards("Deck/Top") == 1; }, 2));
  const Ref<Sticker> top = StickerCardHoldManager::Instance()->TopSticker();
  EXPECT_FALSE(top->IsDraggable);
  Step();
  // The first card is still on its way to the top when the second sets off for its place behind it.
  EXPECT_EQ(cards("Deck/Next"), 1);
  EXPECT_EQ(cards("Deck/Stack"), 1);
  EXPECT_TRUE(Find("Deck/Stack").GetTransform().Child(0).GetGameObject().ActiveSelf());
  Wait(1);
  EXPECT_TRUE(top->IsDraggable);
  EXPECT_EQ(StickerCardHoldManager::Instance()->TopSticker(), top);
  EXPECT_EQ(cards("Deck/Next"), 1);
  EXPECT_EQ(cards("Deck/Stack"), 1);
}

/// The shipped book, with what analytics is told kept in order.
class BookReports : public Book {
 protected:
  // This hides Book::Launch along with its parameter, so a test that wants the book closed has to
  // name Book::Launch in full. Recording starts first, to catch what the launch itself reports.
  void Launch() {
    RecordAnalytics(reports);
    Book::Launch();
  }
  /// The place of the first report that holds `text`, or -1.
  int Reported(std::string_view text) const {
    for (std::size_t i = 0; i < reports.size(); ++i) {
      if (reports[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
  /// The stars on their way to the counter.
  int StarsFlying() {
    int flying = 0;
    Transform& flight = Find("Flying Stars").GetTransform();
    for (int i = 0; i < flight.ChildCount(); ++i) flying += flight.Child(i).Name().starts_with("Flying Star");
    return flying;
  }
  /// The deck's top card, once a saved sticker waiting in it has reached the top.
  Ref<Sticker> TopCard(int id) {
    const std::string text = std::to_string(id);
    // Unlike in Stick, placed stays false, which keeps the sticker waiting in the deck. The list
    // is then read again and the card given 1.5 seconds to arrive. The result may be null or
    // another card, so callers check its id.
    StickerJsonInfo record;
    record.bookId = text.substr(0, 1);
    record.page = text[1] - '0';
    record.position = text[2] - '0';
    record.shown = true;
    Saves().SaveStickerInfo(record, record.bookId);
    StickerCardHoldManager::Instance()->GetUnopenedStickersList();
    Wait(1.5f);
    return StickerCardHoldManager::Instance()->TopSticker();
  }

  std::vector<std::string> reports;
};

TEST_F(BookReports, AStickerStuckFliesFiveStarsAndItsFullPageIsReportedBeforeTheSticker) {
  Launch();
  for (int id : {111, 113}) Stick(id);
  const Ref<Sticker> sun = TopCard(114);
  ASSERT_TRUE(sun);
  ASSERT_EQ(sun->StickerID, 114);
  EXPECT_TRUE(Find("Flying Stars").ActiveInHierarchy());
  EXPECT_EQ(StarsFlying(), 0);
  // Reported finds the first match, so whatever the launch and the earlier stickers reported has
  // to go before the order is judged.
  reports.clear();
  sun->SetStickerPlaced(StickerSocketManager::Instance()->FindSticker(1, 114));
  const int page = Reported("source=Album_1 state=PageCompleted name=Page_1");
  // A missing report counts as -1 and would pass as the earlier one, so the page's place is
  // checked first. A missing sticker report then fails the comparisons below.
  ASSERT_GE(page, 0);
  EXPECT_LT(page, Reported("sticker_placed"));
  EXPECT_LT(page, Reported("state=Placed name=114"));
  Wait(0.7f);
  EXPECT_EQ(StarsFlying(), 5);
}

TEST_F(BookReports, ABoughtStickerFliesFiveStarsAndItsFullPageIsReportedBeforeTheStarsSpent) {
  Launch();
  for (int id : {121, 122, 123, 124}) Stick(id);
  Value("Stars").SetValue(100);
  TapPlace("Place 125");
  ASSERT_TRUE(Find("Buy Sticker").ActiveSelf());
  reports.clear();
  Click("Buy Sticker/Card/Buy");
  const int page = Reported("source=Album_1 state=PageCompleted name=Page_2");
  ASSERT_GE(page, 0);
  // A bought sticker is reported ahead of its page, the reverse of one from the deck, and the
  // stars spent come after both.
  EXPECT_LT(Reported("sticker_placed"), page);
  EXPECT_LT(page, Reported("type=Star source=Sticker"));
  Wait(0.7f);
  EXPECT_EQ(StarsFlying(), 5);
}

// The last sticker of a page, stuck or bought, and a kill in the page's celebration, before its prize is paid: the
// prize is paid when the book opens next, and only then.
TEST_F(BookReports, APageFilledAndKilledInItsCelebrationPaysWhenTheBookNextOpensAndOnce) {
  struct Case {
    bool bought;
    std::vector<int> stuck;
    int last;
  };
  for (const auto& [bought, stuck, last] : {Case{false, {111, 113}, 114}, Case{true, {121, 122, 123, 124}, 125}}) {
    SCOPED_TRACE(last);
    Book::Launch();
    for (int id : stuck) Stick(id);
    Saves().WriteGameData();
    const int coins = Coins().Value();
    // The middle digit is the page: 114 / 10 is 11 and 11 % 10 is 1, while 125 gives 2.
    const int page = last / 10 % 10;
    // Coins are counted as a gain over the start of the case and the crown as the amount owned, so
    // both read 0 until the prize is paid.
    const auto paid = [&] {
      // Page 1 pays 30 coins, page 2 the crown.
      return page == 1 ? Coins().Value() - coins : Asset<CosmeticsInfo>("Crown").Amount();
    };
    const int prize = page == 1 ? 30 : 1;
    if (bought) {
      Value("Stars").SetValue(100);
      TapPlace(fmt::format("Place {}", last));
      Click("Buy Sticker/Card/Buy");
    } else {
      const Ref<Sticker> card = TopCard(last);
      ASSERT_TRUE(card && card->StickerID == last);
      card->SetStickerPlaced(StickerSocketManager::Instance()->FindSticker(page, last));
    }
    // Taken after the purchase, if there was one, to show below that the price is neither given
    // back by the kill nor charged again.
    const int stars = Value("Stars").Value();
    Wait(0.6f);
    ASSERT_TRUE(Get<StickerSocketSet>(fmt::format("Page 1-{}", page)).Celebrating());
    Kill();

    Book::Launch(false);
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(Value("Stars").Value(), stars);
    OpenBook();
    EXPECT_TRUE(Get<StickerSocketSet>(fmt::format("Page 1-{}", page)).IsComplete());
    EXPECT_EQ(paid(), prize);
    Wait(4);
    Restart();
    Book::Launch();
    Wait(4);
    EXPECT_EQ(paid(), prize);
    // Saves outlive a restart, so the second case begins with page 1 filled and paid. It works on
    // page 2, which is still empty.
    Restart();
  }
}

// A sticker that fills its page: the prize is noted as owed before the sticker is saved, and the stars of a bought one
// are saved last, so that a kill between any two of the writes costs the child nothing.
TEST_F(BookReports, AStickerThatFillsAPageReachesTheDiskAfterItsPrizeIsOwedAndBeforeTheStarsItCosts) {
  Book::Launch();
  for (int id : {121, 122, 123, 124}) Stick(id);
  Value("Stars").SetValue(100);
  TapPlace("Place 125");
  // The names come in the order of writing: the note of the prize owed goes to the first file, the
  // sticker to the second and the stars to the third.
  const std::vector<std::string> saves = SavesOf([&] { Click("Buy Sticker/Card/Buy"); });
  EXPECT_THAT(saves,
              testing::ElementsAre("preferences.json", "gameData.json", "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json"));
  EXPECT_LT(Value("Stars").Value(), 100);

  // From the deck, the same before the sticker.
  for (int id : {111, 113}) Stick(id);
  const Ref<Sticker> sun = TopCard(114);
  ASSERT_TRUE(sun && sun->StickerID == 114);
  // No third file is written, as a sticker from the deck costs no stars.
  EXPECT_THAT(SavesOf([&] { sun->SetStickerPlaced(StickerSocketManager::Instance()->FindSticker(1, 114)); }),
              testing::ElementsAre("preferences.json", "gameData.json"));
}

TEST_F(Book, StarsShowWhileABookIsOpenAndASlideToItLeavesOnlyTheCoversBesideIt) {
  Launch();
  EXPECT_TRUE(Find("Flying Stars").ActiveSelf());
  Manager().OnBackToBookListButtonPress();
  Wait(2);
  EXPECT_FALSE(Find("Flying Stars").ActiveSelf());
  for (const char* flag : {"Book2Visible", "Book3Visible"}) Flag(flag).SetValue(true);
  Manager().MoveRight();
  Wait(1);
  Manager().MoveRight();
  Wait(1);
  ASSERT_EQ(Manager().CurrentBook(), 2);
  // From the third book back to the first: the third's cover passes two slides at once on its way out.
  Manager().Fade(true, true, "1");
  Wait(3);
  EXPECT_EQ(Manager().CurrentBook(), 0);
  // The third cover ends two places from the current book, so it must have shrunk to nothing
  // despite the overlapping slides.
  EXPECT_FLOAT_EQ(Find("Cover 3").GetTransform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(Find("Cover 1").GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(Find("Flying Stars").ActiveSelf());
}

TEST_F(Book, APlaceRestsTransparentBlackAfterItsBlinkWithItsOutlineOnlyWhileItBlinks) {
  Launch();
  auto& pages = *StickerSocketManager::Instance();
  const auto& place = Get<Image>("Place 111");
  const Ref<Outline> outline = Find("Place 111").GetComponent<Outline>();
  ASSERT_TRUE(outline);
  EXPECT_FALSE(outline->Enabled());
  pages.SetFade(true, 1, 111);
  Wait(0.5f);
  EXPECT_TRUE(outline->Enabled());
  // No frame passes between this call and the checks, so the outline and the colour have to be
  // reset inside SetFade and not by the blink running out.
  pages.SetFade(false, 1, 111);
  EXPECT_FALSE(outline->Enabled());
  EXPECT_EQ(place.GetColor(), Color(0, 0, 0, 0));
  // One that has its sticker keeps it in view.
  Stick(113);
  pages.SetFade(false, 1, 113);
  EXPECT_EQ(Get<Image>("Place 113").GetColor(), Color(1, 1, 1, 1));
}

TEST_F(Book, HoldsStillWhileThePackPopupOrItsOwnPopupIsUp) {
  Launch();
  const auto& swipes = Get<Framework::Core::ColliderSwipeDetector>("Book Canvas");
  // Swipes must be let through at first, or the refusals below would prove nothing about the
  // popups.
  ASSERT_TRUE(swipes.CheckForSwipes());
  Service<Popups>().Get("Fortune wheel")->Show();
  Wait(1);
  EXPECT_FALSE(swipes.CheckForSwipes());
  Service<Popups>().FindLive("Fortune wheel")->GetComponent<PopupStickersSystem>()->CloseButton_OnClick();
  Wait(1);
  EXPECT_TRUE(swipes.CheckForSwipes());
  TapPlace("Place 111");
  EXPECT_FALSE(swipes.CheckForSwipes());
  Click("Buy Sticker/Card/Close");
  EXPECT_TRUE(swipes.CheckForSwipes());
}

TEST_F(Book, HasItsCatalogueHandlerAndOneSoundsManagerWhichWarnsOfASecond) {
  Launch();
  const Type* handler = Type::Find("StickerBookHandler");
  ASSERT_TRUE(handler);
  const auto components = Manager().GetGameObject().GetComponents<Component>();
  const auto found =
      std::find_if(components.begin(), components.end(), [&](Component* c) { return c->GetType().IsA(*handler); });
  ASSERT_NE(found, components.end());
  EXPECT_THAT(ReadMember(**found, "packsHolder").ToText(), testing::HasSubstr("StickerCatalogue"));
  // The count is taken before the second manager is loaded, so the warning can be put down to that
  // one.
  EXPECT_EQ(CountLogged("Multiple BookSceneSoundsManager instances found!"), 0);
  Load("- {name: Second Sounds, BookSceneSoundsManager: {}}", "Second Sounds");
  EXPECT_EQ(CountLogged("Multiple BookSceneSoundsManager instances found! Only one instance should exist at a time!"),
            1);
}

TEST_F(Book, ANewPlayerIsToldOneWayOfUnlockingAndAPlayerWithPacksGetsEveryBook) {
  constexpr std::string_view choices = R"(
- {name: Choices, BookUnlockManager: {AbVariantSavableIntValue: BookUnlockVariant, BookDataHolder: StickerBooks},
   StickerSortDecider: {StickerListVariant: StickerListVariant}})";
  LaunchStickers(choices);
  const int variant = Value("BookUnlockVariant").Value();
  // A new player may be dealt either way: 1 has book 2 unlocked from the start and 2 leaves it
  // locked, so the test has to hold for both.
  ASSERT_TRUE(variant == 1 || variant == 2) << variant;
  EXPECT_EQ(Flag("Book2Unlocked").Value(), variant == 1);
  EXPECT_EQ(Value("StickerListVariant").Value(), 1);
  // Decided once.
  Restart();
  LaunchStickers(choices);
  EXPECT_EQ(Value("BookUnlockVariant").Value(), variant);

  // This turns the new player into one with packs: a pack is saved and written out, and the
  // choices go back to 0 so that the next launch decides again.
  Saves().SavePackInfo(StickerPackType::Mixed, 1);
  Saves().WriteGameData();
  Flag("Book2Unlocked").SetValue(false);
  Value("BookUnlockVariant").SetValue(0);
  Value("StickerListVariant").SetValue(0);
  Restart();
  LaunchStickers(choices);
  // Having packs leads to a third variant, which a new player isn't dealt, with book 2 open and
  // the list variant at -1 in place of 1.
  EXPECT_EQ(Value("BookUnlockVariant").Value(), 3);
  EXPECT_TRUE(Flag("Book2Unlocked").Value());
  EXPECT_EQ(Value("StickerListVariant").Value(), -1);
}

}  // namespace
}  // namespace Game
