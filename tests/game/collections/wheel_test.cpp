/*
 * Tests the fortune wheel popup from spin to opened pack, first the angle and odds arithmetic
 * alone, then the whole popup driven by clicks. A spin picks a pack and leads to the reward
 * screen, opening the pack deals and saves its stickers, and the cards are then turned. Two
 * counters follow the scripted packs, StickersObtainedPacks and StickersOpenedPacks, while other
 * packs are counted per kind in the save. Most popup tests set these first, since they decide
 * which pack comes next. Others hide the popup or kill the game midway and check that nothing is
 * lost or paid twice.
 */
#include "engine/platform/files.h"
#include "engine/tween/tweens.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "framework/save/save_manager.h"
#include "game/collections/stickers/animated_sticker.h"
#include "game/collections/stickers/animated_sticker_with_reward.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/fortune_wheel_stickers_screen.h"
#include "game/collections/stickers/fortune_wheel_stickers_with_buttons_screen.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/stickers/show_sticker_packs.h"
#include "game/collections/wheel/base_fortune_wheel.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/stickers_test.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

TEST(WheelAngles, ASpinEndsOnItsAreaWhereverThePreviousOneLeftTheImage) {
  // Five full turns are 1800 degrees, and area 7 of 12 lies at 7 * 30 = 210, which makes 2010.
  // With seven areas one area is 51.43 degrees, and the fraction is dropped.
  EXPECT_EQ(WheelSpinner::SpinAngle(5, 12, 7, 0), 2010);
  EXPECT_EQ(WheelSpinner::SpinAngle(5, 7, 1, 0), 1800 + 51);  // whole degrees
  // A second spin from area 7 to area 2 turns on from 210 to 60, not 60 beyond 210.
  const int second = WheelSpinner::SpinAngle(5, 12, 2, 2010);
  // The image rests at 2010, which is 210 within the turn. Reaching 60 takes 210 more degrees on
  // top of the five turns, so second is 2010 and the total of 4020 leaves 60.
  EXPECT_EQ((2010 + second) % 360, 60);
  // The lower bound keeps the five full turns, and the upper one allows less than one extra turn
  // for reaching the area.
  EXPECT_GE(second, 1800);
  EXPECT_LT(second, 2160);
}

TEST(WheelOdds, TheRollWalksTheSharesInTheirWrittenOrder) {
  std::vector<StickerPacksHolder::StickerPackTypeInfos> infos{{StickerPackType::Special, nullptr, 40, 0, 0, 1},
                                                              {StickerPackType::Rare, nullptr, 30, 0, 0, 1},
                                                              {StickerPackType::Mixed, nullptr, 20, 0, 0, 1},
                                                              {StickerPackType::Common, nullptr, 10, 0, 0, 1}};
  const FortuneWheelPercentagePackTypeGenerator generator(infos, {});
  // The shares 40, 30, 20 and 10 are added up in list order, so the bands end at 40, 70 and 90.
  // The roll of 40 is pinned on its own: it gives Common, while 39 gives Special and 41 gives
  // Rare.
  const std::pair<int, StickerPackType> rolls[] = {
      {1, StickerPackType::Special}, {39, StickerPackType::Special}, {40, StickerPackType::Common},
      {41, StickerPackType::Rare},   {70, StickerPackType::Rare},    {71, StickerPackType::Mixed},
      {90, StickerPackType::Mixed},  {91, StickerPackType::Common},  {99, StickerPackType::Common}};
  for (const auto& [roll, kind] : rolls) EXPECT_EQ(generator.PackTypeForRoll(roll), kind) << roll;
  // The generator writes its results into the caller's list, so infos must outlive this check and
  // is read after the generator is built.
  EXPECT_FLOAT_EQ(infos[1].RealPercentage, 30);
}

TEST(WheelOdds, AKindWeighsLessAsItsStickersAreCollected) {
  std::vector<StickerPacksHolder::StickerPackTypeInfos> infos{{StickerPackType::Rare, nullptr, 10, 0.5f, 0, 4}};
  StickerJsonInfo rare;
  rare.stickerType = StickerType::Rare;
  // The four rare stickers passed in are counted into the Rare entry, whose total is also 4. With
  // the whole set collected, the factor of 0.5 brings the share of 10 down to 5.
  const FortuneWheelPercentagePackTypeGenerator generator(infos, {rare, rare, rare, rare});
  EXPECT_FLOAT_EQ(infos[0].CurrentStickersCount, 4);
  EXPECT_FLOAT_EQ(infos[0].CalculatePercentage(), 5);
}

/// The shipped sticker popup over a bare town.
class Wheel : public Testing::StickersTest {
 protected:
  void Launch() { LaunchStickers(); }

  // Shows the popup on its main screen, or on the reward screen with the next unopened pack. That
  // pack has to be chosen before Show, because it decides which screen the popup comes up with.
  PopupStickersSystem& Open(bool atReward) {
    const Ref<Popup> popup = Service<Popups>().Get("Fortune wheel");
    if (atReward) popup->GetComponent<PopupStickersSystem>()->DisplayNextUnopenedPack();
    popup->Show();
    Wait(1);
    return *popup->GetComponent<PopupStickersSystem>();
  }
  /// Opens the pack on the reward screen and turns its cards.
  void OpenPack(PopupStickersSystem& popup) {
    Click("Reward Screen/Open");
    Wait(2);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // after a failure here.
    ASSERT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::StickersWithButtons);
    Click("Opened Screen/Flip");
    Wait(2);
  }
  /// Spins with the starting token and opens the pack won; gives that pack's kind.
  StickerPackType SpinAndOpen(PopupStickersSystem& popup) {
    Click("Main Screen/Spin");
    EXPECT_TRUE(
        StepUntil([&] { return popup.ScreensHandler()->CurrentlyShownScreen()->Type() == ScreenTypes::Reward; }, 9));
    // The pack is read before OpenPack, because opening can clear the last hit. The fallback to
    // Common only keeps the helper from following a null reference after the failure has been
    // recorded.
    const Ref<StickerPack> won = popup.FortuneWheelStick()->LastHitStickerPack();
    EXPECT_TRUE(won);
    const StickerPackType kind = won ? won->packType : StickerPackType::Common;
    OpenPack(popup);
    return kind;
  }
  /// Taps `tapped` on the reward screen, puts the popup away at once while the pack tears, and shows it again.
  void PutAwayWhileTearing(std::string_view tapped) {
    Launch();
    PopupStickersSystem& popup = Open(true);
    Click(tapped);
    // Half a unit of waiting falls inside the tearing, which OpenPack gives 2 to finish. The popup
    // is then hidden without its own animation.
    Wait(0.5f);
    popup.GetPopup()->Hide(true);
    // This is long enough for the tearing to have ended, so a callback left over from it would
    // have counted the pack by now.
    Wait(2);
    EXPECT_EQ(Value("StickersOpenedPacks").Value(), 0);
    popup.GetPopup()->Show();
    Wait(1);
    ASSERT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::Reward);
    // The pack must be whole again, with its torn top hidden, and both ways to open it must take
    // taps. A button left disabled by the interrupted opening would leave the player stuck here.
    EXPECT_TRUE(Find("Reward Screen/Reward Pack").ActiveInHierarchy());
    EXPECT_FALSE(Find("Pack Opening/Pack Top").ActiveInHierarchy());
    EXPECT_TRUE(Find("Reward Screen/Open").ActiveInHierarchy());
    EXPECT_TRUE(Get<Button>("Reward Screen/Reward Pack").Interactable());
    EXPECT_TRUE(Get<Button>("Reward Screen/Open").Interactable());
    // Whichever control began the first opening, the second one starts from the pack itself and
    // must count it exactly once.
    Click("Reward Screen/Reward Pack");
    Wait(2);
    EXPECT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::StickersWithButtons);
    EXPECT_EQ(Value("StickersOpenedPacks").Value(), 1);
  }
  // Gives the ids of the saved stickers of all books, placed or not, so tests can compare what an
  // opening added.
  static std::vector<std::string> Saved() {
    std::vector<std::string> ids;
    for (const auto& sticker : Saves().LoadStickerInfo()) ids.push_back(sticker.Id());
    return ids;
  }
};

TEST_F(Wheel, ThePackButtonCountsScriptedPacksThenSavedOnes) {
  Launch();
  auto& queue = Asset<StickerQueueHolder>("StickerQueue");
  std::optional<StickerPackType> next;
  Value("StickersObtainedPacks").SetValue(1);
  // One pack obtained and none opened makes 1 + 1 - 0 = 2, as the starting pack counts too. The
  // opened counter is also the index of the pack shown next.
  EXPECT_EQ(ShowStickerPacks::CountUnopenedPacks(queue, {}, next), 2);
  EXPECT_EQ(next, queue.StickerList[0].PackType);
  Value("StickersOpenedPacks").SetValue(1);
  EXPECT_EQ(ShowStickerPacks::CountUnopenedPacks(queue, {}, next), 1);
  EXPECT_EQ(next, queue.StickerList[1].PackType);
  // After the queue, the saved packs count, and the first kind with some left is shown.
  Value("StickersOpenedPacks").SetValue(5);
  const std::vector<StickerPackJsonInfo> saved{{StickerPackType::Common, 0, ""}, {StickerPackType::Rare, 2, ""}};
  // The Common entry has a count of 0, so it adds nothing and is passed over when the kind to show
  // is chosen.
  EXPECT_EQ(ShowStickerPacks::CountUnopenedPacks(queue, saved, next), 2);
  EXPECT_EQ(next, StickerPackType::Rare);
  EXPECT_EQ(ShowStickerPacks::CountUnopenedPacks(queue, {}, next), 0);
  EXPECT_FALSE(next);
}

TEST_F(Wheel, ItsPacksAreTheTemplatesThenCommonOnesEachDealtThreeStickers) {
  Launch();
  PopupStickersSystem& popup = Open(false);
  const auto& packs = popup.FortuneWheel()->Packs();
  ASSERT_EQ(packs.size(), 12u);
  const StickerPackType firsts[] = {StickerPackType::Common, StickerPackType::Special, StickerPackType::Mixed,
                                    StickerPackType::Rare};
  // The first four areas follow the templates and the other eight are filled with Common packs,
  // each with three stickers already dealt before any spin.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    EXPECT_EQ(packs[i]->packType, i < 4 ? firsts[i] : StickerPackType::Common) << i;
    EXPECT_EQ(packs[i]->stickerInfos.size(), 3u);
  }
}

TEST_F(Wheel, TheStartingPackGivesTheFirstTwoStickersPlacedAndTakesTheShelfsPack) {
  Launch();
  // What the book shelf gives a new player: the starting pack itself, which its opening takes away.
  Saves().SavePackInfo(StickerPackType::Mixed, 1);
  PopupStickersSystem& popup = Open(true);
  OpenPack(popup);
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 1);
  EXPECT_EQ(Packs(StickerPackType::Mixed), 0);
  const auto saved = Saved();
  // Three stickers are dealt by the pack and two more come with it, hence exactly five. The size
  // check catches an extra sticker, which the superset check would let through.
  EXPECT_THAT(saved, testing::IsSupersetOf({"121", "122", "113", "111", "114"}));
  EXPECT_EQ(saved.size(), 5u);
}

TEST_F(Wheel, AScriptedPackWonOnTheWheelCountsItselfBeforeItIsOpened) {
  Launch();
  // With nothing obtained yet, an opened count of 1 means that the starting pack is gone and no
  // scripted pack waits: 0 + 1 - 1 = 0. The spin must then win the pack at index 1.
  Value("StickersOpenedPacks").SetValue(1);
  PopupStickersSystem& popup = Open(false);
  EXPECT_EQ(SpinAndOpen(popup), StickerPackType::Common);
  EXPECT_EQ(popup.FortuneWheel()->AreaUnderStick(), 0);
  // Winning moves obtained from 0 to 1 and opening moves opened from 1 to 2, so again nothing
  // waits. No Common pack may stay behind in the save, or the same pack could be opened twice.
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 1);
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 2);
  EXPECT_EQ(Packs(StickerPackType::Common), 0);
}

TEST_F(Wheel, ARepeatThatGoesWhileTheFirstLivesLeavesTheFirstItsPointer) {
  Launch();
  Value("StickersOpenedPacks").SetValue(1);
  PopupStickersSystem& popup = Open(false);
  // Get gives a second popup here, while the first is still alive, and the wait lets its removal
  // finish. Its teardown may clear the shared instance only if that still points to itself.
  Destroy(Service<Popups>().Get("Fortune wheel")->GetGameObject());
  Wait(0.5f);
  EXPECT_EQ(PopupStickersSystem::Instance().Get(), &popup);
  EXPECT_EQ(SpinAndOpen(popup), StickerPackType::Common);
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 2);
}

TEST_F(Wheel, TheLastScriptedPackWonOnTheWheelIsOnePack) {
  Launch();
  // Again nothing waits, as 3 + 1 - 4 = 0, and the one scripted pack left to win is index 4, a
  // Rare one.
  Value("StickersObtainedPacks").SetValue(3);
  Value("StickersOpenedPacks").SetValue(4);
  PopupStickersSystem& popup = Open(false);
  EXPECT_EQ(SpinAndOpen(popup), StickerPackType::Rare);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 4);
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 5);
  // The end of the queue is where the wheel changes from scripted to saved packs, so the win must
  // not be counted in both. Every kind is checked, as a wrong extra could be of another kind.
  for (StickerPackType kind :
       {StickerPackType::Common, StickerPackType::Special, StickerPackType::Mixed, StickerPackType::Rare}) {
    EXPECT_EQ(Packs(kind), 0) << static_cast<int>(kind);
  }
}

TEST_F(Wheel, APackWonWhileScriptedOnesWaitIsKeptForLater) {
  Launch();
  // Three scripted packs wait, as 4 + 1 - 2 = 3, and none is left to obtain, so the kind won is up
  // to the odds.
  Value("StickersObtainedPacks").SetValue(4);
  Value("StickersOpenedPacks").SetValue(2);
  for (StickerPackType kind : {StickerPackType::Mixed, StickerPackType::Special, StickerPackType::Rare}) {
    Saves().SavePackInfo(kind, 1);
  }
  PopupStickersSystem& popup = Open(false);
  Click("Main Screen/Spin");
  ASSERT_TRUE(
      StepUntil([&] { return popup.ScreensHandler()->CurrentlyShownScreen()->Type() == ScreenTypes::Reward; }, 9));
  const StickerPackType won = popup.FortuneWheelStick()->LastHitStickerPack()->packType;
  // Read on the reward screen, before the opening saves the pack that was won.
  const int before = Packs(won);
  OpenPack(popup);
  // The scripted pack at 2, a mixed one, was opened; the one won waits as a saved pack.
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 3);
  // The won pack adds one to its kind, while the opened Mixed pack takes one Mixed away. So a won
  // Rare ends one higher than before, and a won Mixed ends level.
  EXPECT_EQ(Packs(won), before + 1 - (won == StickerPackType::Mixed ? 1 : 0));
  EXPECT_FALSE(popup.FortuneWheelStick()->LastHitStickerPack());
}

TEST_F(Wheel, BackWaitsForTheSpinAndTheCards) {
  Launch();
  PopupStickersSystem& popup = Open(true);
  // Back is pressed three times: with the pack closed, with the cards face down, and with all
  // cards turned. Only the last may close the popup, since leaving earlier would skip cards the
  // player has not seen.
  Service<Input>().PressBack();
  Wait(0.5f);
  EXPECT_TRUE(popup.GetPopup()->IsVisible());
  Click("Reward Screen/Open");
  Wait(2);
  Service<Input>().PressBack();
  Wait(0.5f);
  EXPECT_TRUE(popup.GetPopup()->IsVisible());
  Click("Opened Screen/Flip");
  Wait(2);
  Service<Input>().PressBack();
  Wait(1);
  EXPECT_FALSE(Service<Popups>().FindLive("Fortune wheel"));
}

// A change of view puts every popup away at once and shows it again later, screens and all: the pack's own tap and
// the check mark must still open it then, and it opens once.
TEST_F(Wheel, APackPutAwayWhileItTearsFromItsOwnTapWaitsClosedWhenThePopupComesBack) {
  PutAwayWhileTearing("Reward Screen/Reward Pack");
}

TEST_F(Wheel, APackPutAwayWhileItTearsFromTheCheckMarkWaitsClosedWhenThePopupComesBack) {
  PutAwayWhileTearing("Reward Screen/Open");
}

TEST_F(Wheel, CardsPutAwayWhileTheyTurnAreTheSamePackWhenThePopupComesBack) {
  Launch();
  PopupStickersSystem& popup = Open(true);
  Click("Reward Screen/Open");
  Wait(2);
  ASSERT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::StickersWithButtons);
  // The stickers are saved when the pack opens, before any card turns, so this list is already
  // complete and must be the same after the popup returns.
  const std::vector<std::string> dealt = Saved();
  Click("Opened Screen/Flip");
  // Stops in the middle of the turning, so that hiding the popup interrupts it.
  Wait(0.2f);
  popup.GetPopup()->Hide(true);
  Wait(2);
  popup.GetPopup()->Show();
  Wait(1);
  EXPECT_EQ(Saved(), dealt);
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 1);
  // Taking the same pack from the save a second time would push its count below zero.
  for (const auto& pack : Saves().LoadPacksInfo()) EXPECT_GE(pack.PackCount, 0) << EnumName(pack.Type);
  // The turning asked for goes on.
  Wait(2);
  EXPECT_TRUE(Get<FortuneWheelStickersWithButtonsScreen>("Opened Screen").AllFlipped());
  EXPECT_TRUE(Find("Opened Screen/Done").ActiveInHierarchy());
}

// Every card of every pack opened one after the other in one popup turns by its own tap, and marks itself once: a
// duplicate pays its stars once, also when the popup was put away and shown again before its cards were tapped.
TEST_F(Wheel, EachPackInThePopupListensToEveryCardOnce) {
  Launch();
  // Two granted packs and the starting one make the three rounds below.
  FindManager<GiftsManager>()->GrantStickerPacks(2);
  Wait(0.5f);
  PopupStickersSystem& popup = Open(true);
  // Every sticker had already: each card of the three packs is a duplicate and pays.
  for (const StickerInfo& sticker : popup.StickerPacksHolder()->GetAllStickers()) {
    StickerJsonInfo had;
    static_cast<StickerInfoBase&>(had) = sticker;
    // Being shown is enough to count as had. The sticker need not be placed in its book.
    had.shown = true;
    Saves().SaveStickerInfo(had, sticker.bookId);
  }
  const char* cards[] = {"Card Left", "Card Middle", "Card Right"};
  auto tapEachCard = [&](bool putAwayFirst) {
    const int stars = Value("Stars").Value();
    int paid = 0;
    for (const char* name : cards) {
      auto& card = Get<AnimatedStickerWithReward>(name);
      ASSERT_FALSE(card.isflipped) << name;
      ASSERT_TRUE(card.isDuplicate) << name;
      // The amounts are added up before any tap, so the expected total does not depend on what the
      // taps do.
      paid += card.GetFuelRewardAmount();
    }
    if (putAwayFirst) {
      popup.GetPopup()->Hide(true);
      Wait(1);
      popup.GetPopup()->Show();
      Wait(1);
    }
    for (const char* name : cards) {
      Click(name);
      Wait(1);
      EXPECT_TRUE(Get<AnimatedStickerWithReward>(name).isflipped) << name;
    }
    // The exact total catches a card that pays twice as well as one that does not pay.
    EXPECT_EQ(Value("Stars").Value(), stars + paid);
  };
  // All rounds use the same three cards. A listener left on a card by an earlier pack would act
  // again in the second round, and the third adds hiding and showing the popup.
  for (const bool putAwayFirst : {false, false, true}) {
    // The first round starts on the reward screen already. Later rounds reach it from the opened
    // pack through the Next Pack button.
    if (Value("StickersOpenedPacks").Value() > 0) {
      Click("Opened Screen/Next Pack");
      Wait(1.5f);
    }
    ASSERT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::Reward);
    Click("Reward Screen/Open");
    Wait(2);
    ASSERT_EQ(popup.ScreensHandler()->CurrentlyShownScreen()->Type(), ScreenTypes::StickersWithButtons);
    tapEachCard(putAwayFirst);
  }
  EXPECT_EQ(Value("StickersOpenedPacks").Value(), 3);
}

TEST_F(Wheel, AnOpenedPacksStickersAreOnDiskAtOnce) {
  Launch();
  Saves().SavePackInfo(StickerPackType::Mixed, 1);
  PopupStickersSystem& popup = Open(true);
  OpenPack(popup);
  Files::FinishSaves();  // what the writer thread may still hold
  // A missing file reads as empty text, so the check below fails with a clear message instead of
  // reading an empty optional.
  const std::string onDisk = Files::ReadText(DataDir() / "gameData.json").value_or("");
  EXPECT_THAT(onDisk, testing::HasSubstr("\"page\":2,\"position\":1"));
}

// The pack's stickers and its count are in the game data, the counters of the scripted packs in the values: a kill
// between the two writes may show a scripted pack twice, but never counts one opened whose stickers are lost.
TEST_F(Wheel, AKillWhileAPackOpensNeverCountsItOpenedWithoutItsStickers) {
  // The kill falls either before or after the write of the game data. The first round must lose
  // the opening as a whole, and the second must keep the stickers and the pack taken away.
  for (const bool stickersWritten : {false, true}) {
    Launch();
    Value("StickersOpenedPacks").SetValue(1);
    Saves().SavePackInfo(StickerPackType::Common, 1);
    // Puts the starting state on disk first, so that the relaunch after the kill has known numbers
    // to be compared with.
    Saves().WriteGameData();
    const int packs = Packs(StickerPackType::Common);
    const std::size_t stickers = Saved().size();
    Open(true);
    KillAt("gameData.json", stickersWritten);
    Click("Reward Screen/Open");
    Wait(2);
    Kill();
    Launch();
    // The counter stays at 1 in both rounds, because it belongs to the values, which are written
    // after the game data.
    EXPECT_EQ(Value("StickersOpenedPacks").Value(), 1) << stickersWritten;
    EXPECT_EQ(Packs(StickerPackType::Common), packs - (stickersWritten ? 1 : 0));
    EXPECT_EQ(Saved().size() > stickers, stickersWritten);
    Restart();
  }
}

TEST_F(Wheel, EverySpinWinsThePackUnderThePointerOfTheKindDrawn) {
  for (const int obtained : {0, 1, 10}) {  // two scripted packs, then packs of a kind the odds choose
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(fmt::format("{} packs obtained, seed {}", obtained, seed));
      // The seed has to be set before the restart so that the new run draws from it. Twelve seeds
      // for each count make 36 spins in all.
      options.seed = seed;
      Restart();
      Launch();
      Value("StickersObtainedPacks").SetValue(obtained);
      Value("StickersOpenedPacks").SetValue(obtained);
      Value("SpinTokens").SetValue(1);
      PopupStickersSystem& popup = Open(false);
      Click("Main Screen/Spin");
      // Waits first for the spin to begin and then for it to end. Without the first wait, the
      // second condition would already hold before the spin started.
      ASSERT_TRUE(StepUntil([&] { return popup.FortuneWheel()->IsQuickSpinning(); }, 1));
      ASSERT_TRUE(StepUntil([&] { return !popup.FortuneWheel()->IsQuickSpinning(); }, 12));
      Step();
      const Vec3 tip = Find("Stick").GetTransform().Position();
      Ref<StickerPack> nearest;
      float best = std::numeric_limits<float>::max();
      for (const auto& pack : popup.FortuneWheel()->Packs()) {
        // A missing pack gets the current best as its distance, so it can never be chosen.
        // Measuring from the real positions gives an answer that does not rely on the wheel's own
        // idea of the area under the stick.
        const float distance = pack ? glm::distance(pack->GetTransform().Position(), tip) : best;
        if (distance < best) best = distance, nearest = pack;
      }
      ASSERT_TRUE(nearest);
      EXPECT_EQ(nearest, popup.FortuneWheel()->Packs()[popup.FortuneWheel()->AreaUnderStick()]);
      EXPECT_EQ(popup.FortuneWheelStick()->LastHitStickerPack(), nearest);
      const auto& queue = Asset<StickerQueueHolder>("StickerQueue");
      // The bound keeps obtained + 1 inside the list. For the round with 10 packs the queue is
      // used up, so the kind is not checked there.
      if (obtained < queue.Length() - 1) EXPECT_EQ(nearest->packType, queue.StickerList[obtained + 1].PackType);
    }
  }
}

// The note that gives a spin's token back, should a kill take its pack, is written before the token spent.
TEST_F(Wheel, ASpinNotesItsTokenBeforeSpendingIt) {
  Launch();
  Value("SpinTokens").SetValue(1);
  Open(false);
  // Collects the names of the files saved while the click plays out, in the order of writing. Only
  // the last two matter, and the min below keeps the range valid should fewer have been saved.
  const std::vector<std::string> saves = SavesOf([&] {
    Click("Main Screen/Spin");
    Wait(0.5f);
  });
  EXPECT_EQ(Value("SpinTokens").Value(), 0);
  // Drawing the pack may write the values before; the token is the last.
  EXPECT_THAT(std::vector(saves.end() - std::min<std::ptrdiff_t>(saves.size(), 2), saves.end()),
              testing::ElementsAre("preferences.json", "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json"));
}

TEST_F(Wheel, ItsButtonsActOnceTheirPressHasPlayed) {
  Launch();
  Value("SpinTokens").SetValue(1);
  PopupStickersSystem& popup = Open(false);
  Click("Main Screen/Spin");
  // Two steps are too few for the button's press animation to end, so the spin must not have
  // begun. After the wait it must have.
  Step(2);
  EXPECT_FALSE(popup.FortuneWheel()->IsQuickSpinning());
  Wait(0.3f);
  EXPECT_TRUE(popup.FortuneWheel()->IsQuickSpinning());
}

TEST_F(Wheel, TheWatchAdCornerShowsOnceEveryCardHasTurnedAndItsAdTakesTheWayOut) {
  Launch();
  PopupStickersSystem& popup = Open(true);
  Click("Reward Screen/Open");
  Wait(2);
  GameObject& corner = Find("Opened Screen/Corner");
  // The corner has to stay hidden while cards are still face down, so it is checked before the
  // flip as well as after.
  EXPECT_FALSE(corner.ActiveSelf());
  Click("Opened Screen/Flip");
  Wait(2);
  ASSERT_TRUE(popup.ScreensHandler()->CurrentlyShownScreen().As<FortuneWheelStickersWithButtonsScreen>()->AllFlipped());
  EXPECT_TRUE(corner.ActiveSelf());
  EXPECT_TRUE(Find("Opened Screen/Done").ActiveSelf());
  Click("Opened Screen/Corner/Token Ad");
  // No step is taken between the click and this check, so the way out must go within the click
  // itself and not a frame later.
  EXPECT_FALSE(Find("Opened Screen/Done").ActiveSelf());
}

TEST_F(Wheel, ADuplicateShowsItsAmountAlone) {
  Launch();
  Open(false);
  auto& card = Get<AnimatedStickerWithReward>("Card Left");
  // The expected text is the bare number, with no sign or word around it. The card is set up anew
  // for each rarity, so the second amount has to replace the first.
  for (const auto& [rarity, amount] : {std::pair(StickerType::Common, "10"), {StickerType::Rare, "40"}}) {
    card.Initialize(nullptr, nullptr, rarity, true);
    card.MarkCardAsDuplicate();
    EXPECT_EQ(Get<Text>("Card Left/Stars/Amount").GetText(), amount);
  }
}

TEST_F(Wheel, ACardsScreenLeadsOnToTheOpenedPackAndStopsItsCardsWhenHidden) {
  Launch();
  Load(R"(
- name: Screens Test
  Canvas: {}
  children:
    - name: Test Screens
      RectTransform: fill
      FortuneWheelScreensHandler: {fortuneWheelScreens: [Cards Screen]}
      children:
        - name: Cards Screen
          active: false
          RectTransform: fill
          FortuneWheelStickersScreen: {stickers: [Lone Card], moveToNextScreenButton: Lead On}
          children:
            - {name: Lone Card, template: stickers/card}
            - {name: Lead On, RectTransform: [100, 100], Image: ui/panel/blank, Button: {}}
)",
       "Screens Test");
  Step(2);
  auto& screens = Get<FortuneWheelScreensHandler>("Test Screens");
  // The handler knows only this one screen. That makes the later step to StickersWithButtons fail
  // with a log line, which is how the test sees where the button leads.
  screens.ShowScreen(ScreenTypes::Stickers);
  Step();
  ASSERT_TRUE(Find("Cards Screen").ActiveSelf());
  auto& card = Get<AnimatedSticker>("Lone Card");
  card.IdleAnimation();
  Step();
  // Makes sure the idle animation really runs, as otherwise the last check would pass without the
  // screen having stopped anything.
  ASSERT_TRUE(Tweens::IsTweening(&card.CardTransform()));
  Click("Lead On");
  EXPECT_EQ(CountLogged("Could not show screen of type StickersWithButtons"), 1);
  // The cards screen goes away even though its successor was not found, and its card's tween must
  // end with it.
  EXPECT_FALSE(Find("Cards Screen").ActiveSelf());
  EXPECT_FALSE(Tweens::IsTweening(&card.CardTransform()));
}

TEST_F(Wheel, TheSameStickerTwiceInOnePackIsADuplicateTheSecondTime) {
  Launch();
  PopupStickersSystem& popup = Open(false);
  auto& screen = *popup.GetGameObject()
                      .GetTransform()
                      .Find("Panel/Content/Screens/Opened Screen")
                      ->GetComponent<FortuneWheelStickersWithButtonsScreen>();
  const StickerInfo& sun = *popup.StickerPacksHolder()->GetStickerById("111");
  // The false at index 0 shows that the save does not hold sticker 111 yet. The true at index 1
  // therefore comes from the same sticker standing earlier in the pack.
  EXPECT_FALSE(screen.IsStickerDuplicate({sun, sun}, 0, "1"));
  EXPECT_TRUE(screen.IsStickerDuplicate({sun, sun}, 1, "1"));
}

}  // namespace
}  // namespace Game
