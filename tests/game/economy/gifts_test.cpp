/*
 * Grants gifts and buys store offers in a running game, then checks the values held, the popups
 * shown, the events logged and what reaches the disk. The gift tests call the manager directly,
 * while the store tests build on the same fixture and mostly tap the offers. Values change during
 * the grant or the tap itself, but popups need a Wait before they can be read or closed. Purchase
 * events gather in one list, filled by a subscription made in Launch.
 */
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/popup.h"
#include "framework/save/save_manager.h"
#include "game/economy/gifts/gift_popups.h"
#include "game/stickers_test.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/remote_data.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;
using testing::ElementsAre;

/// The shipped gifts, stickers and store, with the popup queue and the gift popups handler.
class Gifts : public Testing::StickersTest {
 protected:
  void Launch() {
    // Subscribed before the stickers launch, so that events logged during the launch are seen too.
    // Events without IAP_Shop in their formatted text are dropped, which lets tests count
    // purchases by the size of the list.
    Asset<Services::LocalAnalytics>("LocalAnalytics")
        .EventLogged.Subscribe([this](const std::string& name, const Services::AnalyticsParameters& parameters) {
          const std::string event = Services::LocalAnalytics::Format(name, parameters);
          if (event.find("IAP_Shop") != std::string::npos) purchases.push_back(event);
        });
    LaunchStickers();
  }

  static GiftsManager& Manager() { return *FindManager<GiftsManager>(); }
  /// What the file on disk holds, not the game's memory.
  /// Once the writer thread has written what was saved.
  std::string SavedGameData() {
    Files::FinishSaves();
    // A missing file reads as empty text, so a check for a substring fails cleanly instead of
    // reading an empty optional.
    return Files::ReadText(DataDir() / "gameData.json").value_or("");
  }

  static Ref<GiftPopup> ShownGift() {
    const Ref<Popup> popup = Service<Popups>().FindLive("GiftPopup");
    // A popup that is live but hidden counts as no gift, so null means that nothing is on screen.
    return popup && popup->IsVisible() ? popup->GetComponent<GiftPopup>() : nullptr;
  }
  static std::string ShownPicture() {
    const Ref<GiftPopup> gift = ShownGift();
    return gift ? PictureOf(*gift, "Picture") : "";
  }

  /// The gift popup's own button.
  static void Close() {
    const Ref<GiftPopup> gift = ShownGift();
    ASSERT_TRUE(gift);
    // Raises the click event itself, so the place and size of the button on screen play no part.
    Descendant(*gift, "Ok")->GetComponent<Button>()->onClick.Raise();
  }
  static std::string PictureOf(const Behaviour& root, std::string_view path) {
    const Ref<Transform> child = Descendant(root, path);
    return child ? child->GetComponent<Image>()->GetPicture()->Name() : "";
  }
  /// Below `root` at any depth.
  static Ref<Transform> Descendant(const Behaviour& root, std::string_view name) {
    // Walks the tree with a stack instead of recursion. The last child is looked at first, so of
    // two siblings with the same name the later one is found. The root is skipped even if its own
    // name matches.
    std::vector<Transform*> open{&root.GetTransform()};
    while (!open.empty()) {
      Transform* next = open.back();
      open.pop_back();
      if (next->Name() == name && next != &root.GetTransform()) return next;
      for (Transform* child : next->ChildSpan()) open.push_back(child);
    }
    return nullptr;
  }

  std::vector<std::string> purchases;
};

TEST_F(Gifts, OneByOneTheyShowInTheOrderGivenEachWhenThePreviousCloses) {
  Launch();
  // Read before the grant, because the checks compare the growth with the Count of the returned
  // gifts and not with fixed numbers.
  const int coins = Coins().Value(), fuel = Value("Fuel").Value();
  const std::vector<Gift> granted = Manager().GrantGiftsOneByOne({GiftType::Coins, GiftType::Fuel}, true);
  ASSERT_EQ(granted.size(), 2u);
  // The returned list runs backwards: coins were asked for first but stand last. The popups below
  // still come in the order asked for.
  EXPECT_EQ(granted[0].Type, GiftType::Fuel);
  EXPECT_EQ(granted[1].Type, GiftType::Coins);
  // Paid at once, before anything is shown.
  EXPECT_EQ(Coins().Value(), coins + granted[1].Count);
  EXPECT_EQ(Value("Fuel").Value(), fuel + granted[0].Count);

  Wait(1);
  EXPECT_EQ(ShownPicture(), "ui/currency/coin");
  Close();
  Wait(1);
  EXPECT_EQ(ShownPicture(), "ui/currency/fuel");
  // The flag stays up while the last gift is on screen and drops once that one is closed.
  EXPECT_TRUE(Manager().ShowAllGiftsInList);
  Close();
  Wait(1);
  EXPECT_EQ(ShownGift(), nullptr);
  EXPECT_FALSE(Manager().ShowAllGiftsInList);
}

TEST_F(Gifts, SeveralGivenTogetherReachTheDiskInOneWrite) {
  using Grant = std::vector<Gift> (GiftsManager::*)(const std::vector<GiftType>&, bool);
  // Both ways of granting have the same signature, so a pointer to the member function sends them
  // through the same steps.
  for (const auto& [name, grant] : {std::pair<const char*, Grant>{"one by one", &GiftsManager::GrantGiftsOneByOne},
                                    {"in one popup", &GiftsManager::GrantGiftsInOnePopup}}) {
    SCOPED_TRACE(name);
    Launch();
    const int coins = Coins().Value(), fuel = Value("Fuel").Value();
    // Killed as soon as the values have been written once.
    KillAt("U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json", true);
    // Were each gift saved by itself, the kill after the first write would lose the later ones,
    // and the values read after the relaunch would fall short.
    const std::vector<Gift> granted = (Manager().*grant)({GiftType::Coins, GiftType::Fuel, GiftType::Food}, false);
    ASSERT_EQ(granted.size(), 3u);
    Kill();
    Launch();
    // Backwards again: food is at 0, fuel at 1 and coins at 2.
    EXPECT_EQ(Value("Fuel").Value(), fuel + granted[1].Count);
    EXPECT_EQ(Coins().Value(), coins + granted[2].Count);
    // Starts the second round afresh. It reads coins and fuel anew after its own launch, so what
    // the first round paid doesn't disturb it.
    Restart();
  }
}

TEST_F(Gifts, BackClosesAGiftAsItsButtonDoesAndTheSeriesGoesOn) {
  Launch();
  std::vector<std::string> hidden;
  // Counts the hide events, so that a Back press that closes a gift without telling the handler's
  // listeners, or tells them twice, is noticed.
  GiftsPopupsHandler::Instance()->OnHideGiftPopup.Subscribe([&](GiftPopup&) { hidden.push_back("hidden"); });
  Manager().GrantGiftsOneByOne({GiftType::Coins, GiftType::Fuel}, true);
  Wait(1);
  Service<Input>().PressBack();
  Wait(1);
  EXPECT_EQ(hidden.size(), 1u);
  EXPECT_EQ(ShownPicture(), "ui/currency/fuel");
  Service<Input>().PressBack();
  Wait(1);
  EXPECT_EQ(hidden.size(), 2u);
  EXPECT_EQ(ShownGift(), nullptr);
  EXPECT_FALSE(Manager().ShowAllGiftsInList);
}

TEST_F(Gifts, AGiftShownOverAnotherReplacesItAtOnce) {
  Launch();
  // Two separate grants, not a series: the second doesn't wait for the first to be closed.
  Manager().GrantGift(GiftType::Coins, true);
  Wait(1);
  ASSERT_EQ(ShownPicture(), "ui/currency/coin");
  const Ref<GiftPopup> first = ShownGift();
  Manager().GrantGift(GiftType::Fuel, true);
  Wait(1);
  EXPECT_EQ(ShownPicture(), "ui/currency/fuel");
  // The reference is const and was set above, so it can turn empty only because the first popup
  // has been destroyed, not merely hidden.
  EXPECT_FALSE(first);
  // Twice on its button still closes it once.
  const Ref<Button> ok = Descendant(*ShownGift(), "Ok")->GetComponent<Button>();
  ok->onClick.Raise();
  ok->onClick.Raise();
  Wait(1);
  EXPECT_EQ(ShownGift(), nullptr);
}

TEST_F(Gifts, APackGiftTakesTheNextScriptedPackAndIsOnDiskAtOnce) {
  Launch();
  const auto& queue = Asset<StickerQueueHolder>("StickerQueue");
  const Gift gift = Manager().GrantGift(GiftType::StickerPack, false);
  EXPECT_EQ(gift.Type, GiftType::StickerPack);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 1);
  // The count has gone from 0 to 1 and the pack given is entry 1 of the list, so entry 0 is not
  // the one handed out first.
  const StickerPackType kind = queue.StickerList[1].PackType;
  EXPECT_EQ(Packs(kind), 1);
  EXPECT_EQ(gift.Sprite, Asset<StickerSpritesHolder>("StickerSprites").GetStickerPackSpriteByRarity(kind));
  // The kind is saved as its number, so the expected text is built from the enum value.
  EXPECT_THAT(SavedGameData(), testing::HasSubstr(fmt::format("\"Type\":{},\"PackCount\":1", static_cast<int>(kind))));
}

TEST_F(Gifts, PacksAfterTheQueueAreOfTheKindAskedForAndKeepCounting) {
  Launch();
  // Puts the count past the end of the scripted queue, where the kind passed in decides. Two packs
  // then take it from 4 to 6.
  Value("StickersObtainedPacks").SetValue(4);
  Manager().GrantStickerPacks(2, StickerPackType::Rare);
  EXPECT_EQ(Packs(StickerPackType::Rare), 2);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 6);
  EXPECT_THAT(SavedGameData(), testing::HasSubstr("\"Type\":3,\"PackCount\":2"));

  // A pack gift after the queue is random and doesn't count on.
  Manager().GrantGift(GiftType::StickerPack, false);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 6);
}

TEST_F(Gifts, WhatCantBeGivenIsCoins) {
  Launch();
  // As if every look that may be given had been.
  Manager().Data()->SkinableItemsHandler->LockedSkinableItems.clear();
  int coins = Coins().Value();
  // With no locked look left, the gift turns into coins. The returned gift has to say so too,
  // since its type and count are what a popup would show.
  Gift gift = Manager().GrantGift(GiftType::Skins, false);
  EXPECT_EQ(gift.Type, GiftType::Coins);
  EXPECT_EQ(Coins().Value(), coins + gift.Count);

  // With the book shelf switched off a pack can't be given either. The coins given in its place
  // must not move the count of scripted packs, which stays at 0.
  Set("BookShelfInteractable", false);
  coins = Coins().Value();
  gift = Manager().GrantGift(GiftType::StickerPack, false);
  EXPECT_EQ(gift.Type, GiftType::Coins);
  EXPECT_EQ(Coins().Value(), coins + gift.Count);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 0);
}

TEST_F(Gifts, ShownCurrenciesAreReportedUnderTheReportersName) {
  std::vector<std::string> reports;
  // Set up before Launch and narrowed to one source, so other events don't disturb the count of
  // reports.
  RecordAnalytics(reports, "source=ShoppingArea");
  Launch();
  for (const GiftType kind : {GiftType::Coins, GiftType::Fuel}) {
    // Cleared for each kind, so the one report expected belongs to the gift just shown.
    reports.clear();
    const Gift gift = Manager().GrantGift(kind, true);
    Wait(1);
    ASSERT_EQ(reports.size(), 1u) << EnumName(kind);
    EXPECT_THAT(reports[0], testing::HasSubstr("name=ShoppingAreaGiftsAnalytics")) << reports[0];
    EXPECT_THAT(reports[0], testing::HasSubstr(fmt::format("amount={}", gift.Count))) << reports[0];
    // Closed before the next kind is granted, so that the second gift starts from an empty screen.
    Close();
    Wait(1);
  }
}

TEST_F(Gifts, SeveralInOnePopupAreLaidOutByTheirNumber) {
  Launch();
  Manager().GrantGiftsInOnePopup(
      {GiftType::Coins, GiftType::Fuel, GiftType::Food, GiftType::MiniGamePowerUp, GiftType::Coins}, true);
  Wait(1.5f);
  const Ref<Popup> popup = Service<Popups>().FindLive("MultipleGiftsPopup");
  ASSERT_TRUE(popup && popup->IsVisible());
  auto& gifts = *popup->GetComponent<MultipleGiftsPopup>();
  EXPECT_EQ(gifts.FakeButtons().size(), 5u);
  // Up to four gifts fit in one row. Five and six go in rows of three, so 5 is 3 and 2. Seven
  // takes four columns, as 4 and 3, and twelve fills three rows of four.
  const std::pair<int, int> columns[] = {{1, 1}, {4, 4}, {5, 3}, {6, 3}, {7, 4}, {12, 4}};
  for (const auto& [count, expected] : columns) EXPECT_EQ(gifts.ColumnsFor(count), expected) << count;
  for (const Ref<GiftPopupFakeButton>& button : gifts.FakeButtons()) {
    const int count = button->GetGift().Count;
    // A single item has no badge; from two on the badge shows the count with a plus.
    EXPECT_EQ(Descendant(*button, "Badge")->GetGameObject().ActiveSelf(), count >= 2);
    if (count >= 2) {
      EXPECT_EQ(Descendant(*button, "Count")->GetComponent<Text>()->GetText(), fmt::format("+{}", count));
    }
    // Nothing but a sticker pack can be tapped here.
    EXPECT_FALSE(button->GetComponent<Button>()->Interactable());
  }
  Descendant(gifts, "Ok")->GetComponent<Button>()->onClick.Raise();
  Wait(1);
  EXPECT_FALSE(popup);
}

// Two rows of gifts, each with its count, leave the okay button clear at every shape of screen.
TEST_F(Gifts, CountsOfTwoRowsStayOffTheOkButton) {
  Launch();
  // Five gifts are laid out in three columns, which gives the two rows needed here.
  Manager().GrantGiftsInOnePopup({GiftType::Coins, GiftType::Fuel, GiftType::Food, GiftType::Coins, GiftType::Food},
                                 true);
  Wait(1.5f);
  const Ref<Popup> popup = Service<Popups>().FindLive("MultipleGiftsPopup");
  ASSERT_TRUE(popup && popup->IsVisible());
  auto& gifts = *popup->GetComponent<MultipleGiftsPopup>();
  const Ref<RectTransform> ok = Descendant(gifts, "Ok")->GetComponent<RectTransform>();
  // Wide, nearly square and extra wide: 16:9, 4:3 and 21:9.
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    Service<Screen>().SetSize(size);
    // Lets the layout follow the new size before any rectangle is read.
    Step(2);
    for (const Ref<GiftPopupFakeButton>& button : gifts.FakeButtons()) {
      const Ref<Transform> badge = Descendant(*button, "Badge");
      // A hidden badge would make the overlap check meaningless, so every gift here has to come
      // with a count of two or more.
      ASSERT_TRUE(badge->GetGameObject().ActiveSelf());
      EXPECT_FALSE(badge->GetComponent<RectTransform>()->ScreenRect().Overlaps(ok->ScreenRect()))
          << size.x << "x" << size.y << " " << button->GetGift().Count;
    }
  }
}

TEST_F(Gifts, APackAmongSeveralGiftsOpensAtOnceOnTheWheel) {
  Launch();
  Manager().GrantGiftsInOnePopup({GiftType::Coins, GiftType::StickerPack}, true);
  Wait(1.5f);
  const Ref<Popup> popup = Service<Popups>().FindLive("MultipleGiftsPopup");
  ASSERT_TRUE(popup);
  const auto& buttons = popup->GetComponent<MultipleGiftsPopup>()->FakeButtons();
  // Looked up by type, so the test doesn't depend on the order in which the buttons are laid out.
  const auto pack = std::find_if(buttons.begin(), buttons.end(),
                                 [](const auto& b) { return b->GetGift().Type == GiftType::StickerPack; });
  ASSERT_NE(pack, buttons.end());
  const Ref<Button> button = (*pack)->GetComponent<Button>();
  ASSERT_TRUE(button->Interactable());
  button->onClick.Raise();
  button->onClick.Raise();  // a button answers one tap
  Wait(1.5f);
  // The tap closes the popup with all the gifts and hands over to the wheel.
  EXPECT_FALSE(popup);
  const Ref<Popup> wheel = Service<Popups>().FindLive("Fortune wheel");
  ASSERT_TRUE(wheel && wheel->IsVisible());
  // Active in the hierarchy means that its parents are active too, so the reward screen is really
  // up without a spin or another tap.
  EXPECT_TRUE(Descendant(*wheel->GetComponent<Framework::Core::PopupBase>(), "Reward Screen")
                  ->GetGameObject()
                  .ActiveInHierarchy());
}

// Adds opening and checking popups by name to the gift fixture. Open waits a second after showing
// the store, so the offers are ready when a test taps them. What is bought appears in the same
// gift popup that the granted gifts use.
class Store : public Gifts {
 protected:
  Popup& Open() {
    const Ref<Popup> store = Service<Popups>().Show("Purchase Coins");
    Wait(1);
    return *store;
  }
  static bool IsVisible(std::string_view name) {
    const Ref<Popup> popup = Service<Popups>().FindLive(name);
    return popup && popup->IsVisible();
  }
};

TEST_F(Store, FuelForExactlyItsPriceAndNotOneCoinLess) {
  Launch();
  Open();
  // One coin short of the price of 100. The refusal must leave coins and fuel alone, log no
  // purchase and put its own popup in place of the store.
  Coins().SetValue(99);
  const int fuel = Value("Fuel").Value();
  Click("Fuel Offer/Buy");
  Wait(1);
  EXPECT_TRUE(IsVisible("PopupNotEnoughCoins"));
  EXPECT_FALSE(IsVisible("Purchase Coins"));
  EXPECT_EQ(Coins().Value(), 99);
  EXPECT_EQ(Value("Fuel").Value(), fuel);
  EXPECT_TRUE(purchases.empty());

  Service<Popups>().Hide("PopupNotEnoughCoins");
  // The refusal closed the store, so it has to be opened again for the second try.
  Open();
  Coins().SetValue(100);
  EXPECT_EQ(TextOf("Fuel Offer/Buy/Price"), "100");
  EXPECT_EQ(TextOf("Fuel Offer/Quantity"), "500");
  EXPECT_FALSE(Find("Fuel Offer/Sale").ActiveSelf());
  Click("Fuel Offer/Buy");
  Wait(1);
  EXPECT_EQ(Coins().Value(), 0);
  EXPECT_EQ(Value("Fuel").Value(), fuel + 500);
  EXPECT_EQ(ShownPicture(), "ui/currency/fuel");
  EXPECT_EQ(Descendant(*ShownGift(), "Count")->GetComponent<Text>()->GetText(), "+500");
  // Exactly one event for the two taps, since the refused one logged nothing.
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_THAT(purchases[0], testing::HasSubstr("fuel_pack_500"));
  EXPECT_THAT(purchases[0], testing::HasSubstr("amount=100"));
}

TEST_F(Store, ADiscountChargesAndReportsTheDiscountedPrice) {
  Launch();
  // Set before the store is opened, so that the offers are first shown with the discount: 20% off
  // 100 leaves 80.
  Asset<Services::GeneralSettingsRemoteData>("GeneralSettingsRemoteData")
      .SetData(R"({"generalSettings": {"DiscountStoreItems": true}})");
  Open();
  EXPECT_TRUE(Find("Fuel Offer/Sale").ActiveSelf());
  EXPECT_EQ(TextOf("Fuel Offer/Buy/Price"), "80");
  EXPECT_EQ(TextOf("Fuel Offer/Old Price"), "100");
  EXPECT_EQ(TextOf("Fuel Offer/Sale/Percent"), "-20%");
  // Just enough for the lower price, so a charge of the full 100 could not go through.
  Coins().SetValue(80);
  Click("Fuel Offer/Buy");
  EXPECT_EQ(Coins().Value(), 0);
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_THAT(purchases[0], testing::HasSubstr("amount=80"));
}

// What the coins buy reaches the disk no later than the coins: fuel in the same write, packs in the game data before.
TEST_F(Store, APurchaseSavesWhatItBuysNoLaterThanTheCoins) {
  // The file that holds the coins, the fuel and the other values, as opposed to the game data with
  // the packs.
  constexpr auto values = "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json";
  Launch();
  // Each offer with the files it writes, in order. Fuel and coins share a file, so one write
  // covers both. A pack goes to the game data first, so a kill between the two writes leaves a
  // free pack and not a payment for nothing.
  for (const auto& [offer, saves] : {std::pair{"Fuel Offer/Buy", std::vector<std::string>{values}},
                                     std::pair{"Pack Offer/Buy", std::vector<std::string>{"gameData.json", values}}}) {
    Open();
    // Enough for either offer: fuel costs 100 and the pack 150.
    Coins().SetValue(150);
    EXPECT_EQ(SavesOf([&] { Click(offer); }), saves) << offer;
    // Shows that the tap really bought something and wasn't refused.
    EXPECT_LT(Coins().Value(), 150);
    // Closed and given time to go, so that the next round opens the store anew.
    Service<Popups>().Hide("Purchase Coins");
    Wait(1);
  }
  // A pack given saves its scripted count after the pack.
  EXPECT_THAT(SavesOf([&] { Manager().GrantGift(GiftType::StickerPack, false); }),
              testing::ElementsAre("gameData.json", values));
}

TEST_F(Store, APackBoughtIsTheNextScriptedOneAndIsOnDiskAtOnce) {
  Launch();
  Open();
  Coins().SetValue(150);
  Click("Pack Offer/Buy");
  Wait(1);
  EXPECT_EQ(Coins().Value(), 0);
  EXPECT_EQ(Value("StickersObtainedPacks").Value(), 1);
  // The same entry 1 that a first pack gift takes: buying and being given a pack go through one
  // count.
  const StickerPackType kind = Asset<StickerQueueHolder>("StickerQueue").StickerList[1].PackType;
  EXPECT_EQ(Packs(kind), 1);
  EXPECT_THAT(SavedGameData(), testing::HasSubstr(fmt::format("\"Type\":{},\"PackCount\":1", static_cast<int>(kind))));
  EXPECT_EQ(ShownPicture(), Asset<StickerSpritesHolder>("StickerSprites").GetStickerPackSpriteByRarity(kind)->Name());
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_THAT(purchases[0], testing::HasSubstr("sticker_pack_1"));
  EXPECT_THAT(purchases[0], testing::HasSubstr("amount=150"));
}

}  // namespace
}  // namespace Game
