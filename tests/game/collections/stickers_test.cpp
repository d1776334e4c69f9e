/*
 * Tests the sticker catalogue, the scripted pack queue and the unlocking of books against a small
 * set of assets built from one YAML string. The catalogue asset names the queue and the books, and
 * the tests read the counters by asset name, so a call on the queue and a later read of its
 * counter meet in the same object. Stickers placed by a test go through the save manager, and the
 * holder judges progress and unlocks from them. Several queue calls move a counter, so the order
 * of calls inside a test is part of what it checks.
 */
#include "framework/rooms/room_test.h"
#include "framework/save/save_manager.h"
#include "game/collections/stickers/show_sticker_packs.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace {

using namespace Engine;
using namespace Game;
using Framework::Core::Managers::SaveSystem::SaveManager;
using testing::ElementsAre;

// Book "1" has four stickers of each rarity on two pages; book "2" three of each on one page.
constexpr std::string_view Catalogue = R"(
Opened: {SavableIntValue: {}}
Obtained: {SavableIntValue: {}}
CommonServed: {SavableIntValue: {}}
RareServed: {SavableIntValue: {}}
SpecialServed: {SavableIntValue: {}}
Queue:
  StickerQueueHolder:
    StickerList: [{PackType: Common}, {PackType: Mixed}, {PackType: Rare}, {PackType: Special}, {PackType: Common}]
    OpenedPackCounter: Opened
    ObtainedPackCounter: Obtained
    Common: ["121", "122", "111"]
    Rare: ["113", "114"]
    Special: ["112"]
    CommonStickerCounter: CommonServed
    RareStickerCounter: RareServed
    SpecialStickerCounter: SpecialServed
Book1Visible: {SavableBoolValue: {_value: true}}
Book1Open: {SavableBoolValue: {_value: true}}
Book2Visible: {SavableBoolValue: {}}
Book2Open: {SavableBoolValue: {}}
Book3Visible: {SavableBoolValue: {}}
Book3Open: {SavableBoolValue: {}}
Books:
  GeneralBookDataHolder:
    BookUnlockList:
      - {BookId: "1", IsImplemented: true, IsVisibleValue: Book1Visible, UnlockValue: Book1Open}
      - {BookId: "2", IsImplemented: true, pageVisibleLimit: 2, IsVisibleValue: Book2Visible, UnlockValue: Book2Open}
      - {BookId: "3", IsVisibleValue: Book3Visible, UnlockValue: Book3Open}
Catalogue:
  StickerPacksHolder:
    stickerPacks: [templates/test_pack]
    BookDataHolder: Books
    StickerQueueHolder: Queue
    commonStickerInfos:
      - {bookId: "1", page: 1, position: 1}
      - {bookId: "1", page: 1, position: 4}
      - {bookId: "1", page: 2, position: 1}
      - {bookId: "1", page: 2, position: 2}
      - {bookId: "2", page: 1, position: 1}
      - {bookId: "2", page: 1, position: 2}
      - {bookId: "2", page: 1, position: 3}
    specialStickerInfos:
      - {bookId: "1", stickerType: Special, page: 1, position: 2}
      - {bookId: "1", stickerType: Special, page: 1, position: 5}
      - {bookId: "1", stickerType: Special, page: 2, position: 3}
      - {bookId: "1", stickerType: Special, page: 2, position: 4}
      - {bookId: "2", stickerType: Special, page: 1, position: 4}
      - {bookId: "2", stickerType: Special, page: 1, position: 5}
      - {bookId: "2", stickerType: Special, page: 1, position: 6}
    rareStickerInfos:
      - {bookId: "1", stickerType: Rare, page: 1, position: 3}
      - {bookId: "1", stickerType: Rare, page: 1, position: 6}
      - {bookId: "1", stickerType: Rare, page: 2, position: 5}
      - {bookId: "1", stickerType: Rare, page: 2, position: 6}
      - {bookId: "2", stickerType: Rare, page: 1, position: 7}
      - {bookId: "2", stickerType: Rare, page: 1, position: 8}
      - {bookId: "2", stickerType: Rare, page: 1, position: 9}
)";

class Stickers : public Testing::RoomTest {
 protected:
  void SetUp() override {
    // Both additions come before Launch, and the pack file is needed because stickerPacks in the
    // catalogue names templates/test_pack.
    AddSettings(Catalogue);
    AddFile("templates/test_pack.yaml", "{name: Pack, StickerPack: {packType: Mixed}}");
    Launch();
  }

  static StickerPacksHolder& Holder() { return *Assets::Load<StickerPacksHolder>("Catalogue"); }
  static StickerQueueHolder& Queue() { return *Assets::Load<StickerQueueHolder>("Queue"); }
  static SaveManager& Saves() { return Holder().GetSaveManager(); }
  static int Counter(std::string_view name) { return Assets::Load<Framework::SavableIntValue>(name)->Value(); }

  // Saves a catalogue sticker as one the player has put into its book. The assignment through the
  // base reference copies only the fields the two records share, and shown and placed are set
  // after it so that nothing copied can overwrite them.
  static void Place(const StickerInfo& sticker) {
    StickerJsonInfo record;
    static_cast<StickerInfoBase&>(record) = sticker;
    record.shown = record.placed = true;
    Saves().SaveStickerInfo(record, record.bookId);
  }
};

TEST_F(Stickers, ANewPlayerOwnsTheFirstScriptedPackWhichIsRareCommonCommonWhateverItsKind) {
  EXPECT_EQ(Queue().AmountOfUnopenedStickers(), 1);
  ASSERT_EQ(Queue().GetUnopenedPackSet(), &Queue().StickerList[0]);
  EXPECT_EQ(Queue().StickerList[0].PackType, StickerPackType::Common);
  // Each rarity has its own id list and its own served counter. This pack takes 113, then 121 and
  // 122, which leaves 114 and 111 next in line for the mixed pack below, so swapping the two
  // checks would change both results.
  EXPECT_THAT(Queue().StickerList[0].GetStickerIds(Queue()), ElementsAre("113", "121", "122"));
  // Later packs follow their kind: a mixed one is special, rare, common.
  EXPECT_THAT(Queue().StickerList[1].GetStickerIds(Queue()), ElementsAre("112", "114", "111"));
  // The list holds five packs at indexes 0 to 4, so an opened count of 5 points just past the end
  // and there is no pack to give.
  Assets::Load<Framework::SavableIntValue>("Opened")->SetValue(5);
  EXPECT_EQ(Queue().GetUnopenedPackSet(), nullptr);
}

TEST_F(Stickers, PeekingAtTheNextScriptedPackLeavesTheCounterWhereItWasAndTheQueueEnds) {
  // An argument of -1 looks at the next pack without taking it, while 0 takes it and moves
  // Obtained on by one. With Obtained at 0 the next pack is index 1, because index 0 is the pack a
  // new player starts with.
  const auto* peeked = Queue().GetNextObtainableSet(-1);
  EXPECT_EQ(Queue().GetNextObtainableSet(-1), peeked);
  EXPECT_EQ(peeked, &Queue().StickerList[1]);
  EXPECT_EQ(Counter("Obtained"), 0);

  for (int set = 1; set <= 4; ++set) EXPECT_EQ(Queue().GetNextObtainableSet(0), &Queue().StickerList[set]);
  EXPECT_EQ(Counter("Obtained"), 4);
  // Obtained is 4 now, the last index, so the next pack would be index 5. The call gives null and
  // must leave the counter at 4, or it would run on past the list.
  EXPECT_EQ(Queue().GetNextObtainableSet(0), nullptr);
  EXPECT_EQ(Counter("Obtained"), 4);
}

// Counters below their range are mended as the values load; where one is below anyway, no missing pack is read and
// no index before the list's start is taken.
TEST_F(Stickers, CountersBelowTheirRangeNeitherReadAMissingPackNorIndexBeforeTheList) {
  Assets::Load<Framework::SavableIntValue>("Opened")->SetValue(-1);
  std::optional<StickerPackType> next;
  // The count is obtained plus one, less opened: 0 + 1 - (-1) = 2. The next pack would sit at
  // index -1, so its kind has to stay empty although the count is above zero.
  EXPECT_EQ(ShowStickerPacks::CountUnopenedPacks(Queue(), {}, next), 2);
  EXPECT_FALSE(next);
  Assets::Load<Framework::SavableIntValue>("Obtained")->SetValue(-2);
  // The next index would be -2 + 1 = -1, so no pack is given and the counter is not moved.
  EXPECT_EQ(Queue().GetNextObtainableSet(0), nullptr);
  EXPECT_EQ(Counter("Obtained"), -2);
}

TEST_F(Stickers, ScriptedIdsComeInOrderThenAtRandomWithoutCountingOn) {
  EXPECT_EQ(Queue().ReturnRareId(), "113");
  EXPECT_EQ(Queue().ReturnRareId(), "114");
  // Both rare ids have been served by now. Further calls draw from the same two at random, and the
  // served counter stays at 2 however often that happens.
  for (int i = 0; i < 10; ++i) EXPECT_THAT(Queue().ReturnRareId(), testing::AnyOf("113", "114"));
  EXPECT_EQ(Counter("RareServed"), 2);
}

TEST_F(Stickers, AMixedPackRollGivesItsRarityAtTheBounds) {
  // The pairs sit on both sides of each change of rarity: up to 3 is Rare, 4 to 14 is Special, and
  // from 15 on is Common.
  const std::pair<int, StickerType> rolls[] = {{1, StickerType::Rare},    {3, StickerType::Rare},
                                               {4, StickerType::Special}, {14, StickerType::Special},
                                               {15, StickerType::Common}, {99, StickerType::Common}};
  for (const auto& [roll, rarity] : rolls) EXPECT_EQ(StickerPacksHolder::MixedRollRarity(roll), rarity) << roll;
}

TEST_F(Stickers, ARandomPackHoldsThreeDifferentStickersOfOneBookAndRarity) {
  for (int pack = 0; pack < 20; ++pack) {
    // Book 2 has exactly three rare stickers, so a pack without repeats must hold all of them. A
    // draw that could repeat would very likely show up as fewer than three ids within the twenty
    // rounds.
    const auto rare = Holder().GetRandomStickersByStickerPackType(StickerPackType::Rare, "2");
    ASSERT_EQ(rare.size(), 3u);
    std::set<std::string> ids;
    for (const StickerInfo& sticker : rare) {
      EXPECT_EQ(sticker.bookId, "2");
      EXPECT_EQ(sticker.stickerType, StickerType::Rare);
      EXPECT_FALSE(sticker.shown);
      ids.insert(sticker.Id());
    }
    EXPECT_EQ(ids.size(), 3u);
    for (const StickerInfo& sticker : Holder().GetRandomStickersByStickerPackType(StickerPackType::Mixed, "1")) {
      EXPECT_EQ(sticker.bookId, "1");
    }
  }
  // A kind outside the enum gives an empty pack and one log line instead of an exception.
  EXPECT_TRUE(Holder().GetRandomStickersByStickerPackType(static_cast<StickerPackType>(7), "1").empty());
  EXPECT_EQ(CountLogged("Could not generate pack of type 7!"), 1);
}

TEST_F(Stickers, PlacingTheLastStickerOfABookUnlocksTheNextOnce) {
  std::vector<std::string> unlocked;
  Holder().OnBookUnlocked.Subscribe([&](const std::string& id) { unlocked.push_back(id); });
  const auto book = Holder().GetAllStickers("1");
  ASSERT_EQ(book.size(), 12u);
  // The id is the book, page and position written one after the other, so book 1, page 1, position
  // 1 is 111 both as text and as a number.
  EXPECT_EQ(book[0].Id(), "111");
  EXPECT_EQ(book[0].NumericId(), 111);
  // The bound leaves out the last sticker. Eleven of twelve are placed, with a check after each,
  // and no check may unlock anything yet.
  for (std::size_t i = 0; i + 1 < book.size(); ++i) {
    Place(book[i]);
    Holder().CheckPackForUnlock("1");
  }
  EXPECT_TRUE(unlocked.empty());
  EXPECT_FLOAT_EQ(Holder().GetPlacedStickerPercentage("1"), 11.0f / 12.0f);
  EXPECT_EQ(Holder().GetRandomUnlockedBookId(), "1");

  Place(book.back());
  Holder().CheckPackForUnlock("1");
  // The repeated check must not announce book 2 again, which is why the list below holds a single
  // entry.
  Holder().CheckPackForUnlock("1");
  EXPECT_THAT(unlocked, ElementsAre("2"));
  EXPECT_TRUE(Assets::Load<Framework::SavableBoolValue>("Book2Open")->Value());
  EXPECT_EQ(Holder().GetRandomUnlockedBookId(), "2");

  for (const StickerInfo& sticker : Holder().GetAllStickers("2")) Place(sticker);
  Holder().CheckPackForUnlock("2");  // Book 3 has no content, but unlocks all the same.
  EXPECT_THAT(unlocked, ElementsAre("2", "3"));
  // Every book is complete: packs go on drawing from the first.
  EXPECT_EQ(Holder().GetRandomUnlockedBookId(), "1");
}

TEST_F(Stickers, ASavedStickerTakesTheRarityTheCatalogueNowGivesIt) {
  // The rarity is not set here, so the Special expected below can only come from the fixer looking
  // up sticker 112 in the catalogue.
  StickerJsonInfo moved;
  moved.bookId = "1";
  moved.page = 1;
  moved.position = 2;  // Special in the catalogue
  moved.shown = true;
  Saves().SaveStickerInfo(moved, "1");
  StickerJsonInfo unknown = moved;
  // Page 1 of book 1 ends at position 6, so id 119 matches nothing. The fixer logs it and keeps
  // the record, hence two saved stickers afterwards.
  unknown.position = 9;
  Saves().SaveStickerInfo(unknown, "1");

  JsonStickersTypeFixer(Saves(), Holder()).FixStickersJsonType();
  const auto saved = Saves().LoadStickerInfo("1");
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_EQ((*saved)[0].stickerType, StickerType::Special);
  EXPECT_EQ(CountLogged("Could not find local sticker with id 119!"), 1);
}

TEST_F(Stickers, PicturesGoByNameNotByNumber) {
  StickerSpritesHolder sprites;
  sprites.LegendaryPackSprite = Assets::Load<Picture>("ui/currency/star");
  sprites.CardRareSprite = Assets::Load<Picture>("ui/currency/coin");
  EXPECT_EQ(sprites.GetStickerPackSpriteByRarity(StickerPackType::Special), sprites.LegendaryPackSprite);
  EXPECT_EQ(sprites.GetCardSpriteByStickerRarity(StickerType::Rare), sprites.CardRareSprite);
  // A value that has no picture throws, so a kind added without a picture is noticed at once
  // instead of yielding an empty one.
  EXPECT_THROW(sprites.GetStickerPackTopSpriteByRarity(static_cast<StickerPackType>(4)), std::out_of_range);
  EXPECT_THROW(sprites.GetCardSpriteByStickerRarity(static_cast<StickerType>(3)), std::out_of_range);
  EXPECT_EQ(RarityOfPack(StickerPackType::Rare), StickerType::Rare);
}

}  // namespace
