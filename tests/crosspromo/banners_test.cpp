/*
 * Runs the corner banner, the strip, the side list and the parental gate over documents and
 * pictures served from a folder. The fixture's constructor serves the default content, so a test
 * that wants another document serves it again before the system starts. A test then switches a
 * banner on through its system, waits in `Loaded` for the view, and follows it by polling with
 * `Eventually` or letting time pass with `Wait`. The gate tests reuse the fixture under another
 * name and drive the parental view system directly.
 */
#include "crosspromo/banners.h"

#include <set>

#include "crosspromo/served_files.h"
#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "services/fileservice/local_file_services.h"

namespace CrossPromo {
namespace {

using testing::ElementsAre;

/// The shipped views, over documents and pictures served from the test's folder.
class Banners : public ServedPromotionTest {
 protected:
  Banners() : ServedPromotionTest("\n          HorizontalBannerProvider: HorizontalBannerView") {
    // The corner's list mixes three entries to be passed over (self, bare, installed) with five
    // usable ones, so a limit of four still leaves "e" over.
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", R"({"PublicName": "Vostrel", "Groups": [
      {"GroupKey": "CornerBanner", "Items": [{"GameInfoKey": "Games/self.json"}, {"GameInfoKey": "Games/a.json"},
        {"GameInfoKey": "Games/bare.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/installed.json"},
        {"GameInfoKey": "Games/c.json"}, {"GameInfoKey": "Games/d.json"}, {"GameInfoKey": "Games/e.json"}]},
      {"GroupKey": "VerticalBanner", "AssetOptions": [{"Key": "web_icon", "Value": "Pictures/a.png"}],
       "Items": [{"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"}]},
      {"GroupKey": "HorizontalBanner", "BooleanOptions": [{"Key": "parental_gate", "Value": false}],
       "Items": [{"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"}]}]})");
    for (const char* name : {"a", "b", "c", "d", "e"}) Document(name, fmt::format("com.maker.{}", name));
    Document("self", "com.pelkar.vostrel");
    Document("installed", "com.maker.installed");
    Serve("CrossPromo/Games/bare.json", R"({"BundleIdentifier": "com.maker.bare", "PublicName": "bare"})");
    // The wide picture of "b" makes the corner's frame twice as wide as it is high.
    Picture("a", 300, 300);
    Picture("b", 600, 300);
    for (const char* name : {"c", "d", "e", "self", "installed"}) Picture(name, 300, 300);
    // `Document` gives a French icon key to each game it writes, but a picture is served for "a"
    // alone, so a test in French can look at no other game's icon.
    Picture("a_French", 300, 150);
    // This folder makes com.maker.installed count as an installed app, which the corner then
    // leaves out.
    std::filesystem::create_directories(Services::LocalFileServices::FolderOf("com.maker.installed"));
    Engine::Runtime::Current().Provide<IAppHandler>(std::make_unique<SiblingAppHandler>());
  }

  // Doubled braces come out of the formatting as single ones. `Document("a", "com.maker.a")` leads
  // corner_icon to Pictures/a.png and corner_icon_French to Pictures/a_French.png. With a single
  // value in each option the weighted choice has no alternative, so the tests can name the picture
  // they expect.
  void Document(const std::string& name, const std::string& identifier) {
    Serve("CrossPromo/Games/" + name + ".json", fmt::format(R"({{"BundleIdentifier": "{}", "PublicName": "{}",
      "ABAssetOptions": [
        {{"Key": "corner_icon", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}.png"}}]}},
        {{"Key": "corner_icon_French", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}_French.png"}}]}},
        {{"Key": "horizontal_banner_icon", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}.png"}}]}},
        {{"Key": "game_icon", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}.png"}}]}}]}})",
                                                            identifier, name, name, name, name, name));
  }

  template <class T>
  T& Loaded(BannerSystem<T>& banners) {
    // `Screen()` is null until the view exists, hence the order of the two checks. Google Test's
    // ASSERT macros need a void function, so this one uses EXPECT.
    EXPECT_TRUE(Eventually([&] { return banners.Screen() && banners.Screen()->IsLoaded(); }));
    return *banners.Screen();
  }
  /// The game whose picture is on screen.
  static std::string Active(const CornerBanner& corner) {
    // No active game becomes -1 and is caught before the list is indexed. A game whose picture is
    // still on its way also gives an empty name.
    const int index = corner.ActiveGameIndex().value_or(-1);
    return index < 0 || !corner.ShowsPicture() ? "" : corner.ShownGames()[index].Info->PublicName;
  }
  static std::vector<std::string> Names(const GroupLoader& view) {
    std::vector<std::string> names;
    for (const ResolvedGameInfo& game : view.ShownGames()) names.push_back(game.Info->PublicName);
    return names;
  }
};

// Does without `Start()`, so that the corner is asked for before the configuration is in. The
// request has to be remembered, since nothing repeats it. The same address at the end shows that
// hiding keeps the view instead of building another.
TEST_F(Banners, AskedBeforeItsTemplateIsKnownTheCornerLoadsWhenItComesAndHidingKeepsItLoaded) {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  BannerSystem<CornerBanner>& corner = system.CornerBannerSystem();
  corner.SetShow(true);
  EXPECT_FALSE(corner.Screen());
  Await(system.ConfigurationUpdate());
  CornerBanner& view = Loaded(corner);
  EXPECT_TRUE(view.CanShow());
  corner.SetShow(false);
  EXPECT_FALSE(view.CanShow());
  corner.SetShow(true);
  EXPECT_EQ(corner.Screen(), &view);
}

TEST_F(Banners, TheCornerShowsFourOfItsGamesInTurnReportingEachOncePerShowing) {
  CrossPromoSystem& system = Start();
  std::vector<std::string> impressions, displays;
  system.CornerBannerSystem().Display.Subscribe([&](bool shown) { displays.push_back(shown ? "shown" : "empty"); });
  // Listened to as it loads, before its first game can be reported, as the system itself does.
  system.CornerBannerSystem().Loaded.Subscribe([&](CornerBanner& view) {
    view.Impression = [&](const GamesGroup&, const GameInfo& game, const Customizer& customizer) {
      impressions.push_back(customizer.Name + ":" + game.PublicName);
    };
  });
  system.CornerBannerSystem().SetShow(true);
  CornerBanner& corner = Loaded(system.CornerBannerSystem());
  EXPECT_EQ(CountLogged("Game bare have no corner_icon or corner_icon_English"), 1);
  // Itself, an installed app and one without an icon are passed over; "e" is never looked at.
  EXPECT_THAT(Names(corner), ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(displays, ElementsAre("shown"));

  std::vector<std::string> seen;
  // Five turns over four games take in the return to "a". Waiting for a name unlike the last keeps
  // a game from being noted twice in a row, and the pause must not outlast the next game's turn,
  // or that game would be missed.
  for (int turn = 0; turn < 5; ++turn) {
    EXPECT_TRUE(Eventually([&] { return !Active(corner).empty() && (seen.empty() || Active(corner) != seen.back()); }));
    seen.push_back(Active(corner));
    Wait(1.9f);
  }
  EXPECT_THAT(seen, ElementsAre("a", "b", "c", "d", "a"));
  // Five turns but four reports: the second "a" falls in the same showing.
  EXPECT_THAT(impressions, ElementsAre("cornerbanner:a", "cornerbanner:b", "cornerbanner:c", "cornerbanner:d"));

  // Hidden and shown again, it goes on with the next game and reports them anew.
  system.CornerBannerSystem().SetShow(false);
  Wait(3);
  // Index 0 is the "a" of the fifth turn. Three hidden seconds take its picture away but don't
  // move the index on, so the next showing begins with "b".
  EXPECT_EQ(corner.ActiveGameIndex(), 0);
  EXPECT_FALSE(corner.ShowsPicture());
  system.CornerBannerSystem().SetShow(true);
  EXPECT_TRUE(Eventually([&] { return Active(corner) == "b"; }));
  EXPECT_EQ(impressions.back(), "cornerbanner:b");
  EXPECT_EQ(impressions.size(), 5u);
}

TEST_F(Banners, TheCornersFrameFollowsThePictureAndAFrenchDeviceGetsItsOwnIcon) {
  Engine::Service<Engine::Device>().SetLanguage(Engine::SystemLanguage::French);
  CrossPromoSystem& system = Start();
  system.CornerBannerSystem().SetShow(true);
  CornerBanner& corner = Loaded(system.CornerBannerSystem());
  Engine::RectTransform& frame = *Find("Corner Banner/Corner Icon/Frame").GetComponent<Engine::RectTransform>();
  // Read before the wait for a's picture, as the measure for what follows. A picture of 300 x 150
  // keeps the width and halves the height: a frame of 100 x 100 would become 100 x 50.
  const Engine::Vec2 size = frame.SizeDelta();
  std::string key;
  EXPECT_TRUE(corner.GetIconTexture(*corner.ShownGames()[0].Info, key));
  EXPECT_EQ(key, "Pictures/a_French.png");
  // a's French icon is 300 x 150.
  EXPECT_TRUE(Eventually([&] { return Active(corner) == "a"; }));
  Wait(1);
  EXPECT_NEAR(frame.SizeDelta().x, size.x, 1);
  EXPECT_NEAR(frame.SizeDelta().y, size.y / 2, 1);
  EXPECT_EQ(corner.GetCusomizer(*corner.ShownGames()[0].Info).Name, "cornerbanner");
}

TEST_F(Banners, ATapReachesTheGameOnScreenOnlyOnceItsPictureIsThere) {
  CrossPromoSystem& system = Start();
  std::vector<std::string> taps;
  system.CornerBannerSystem().SetShow(true);
  CornerBanner& corner = Loaded(system.CornerBannerSystem());
  corner.ClickedGame = [&](std::shared_ptr<const GamesGroup> group, const ResolvedGameInfo& game, const Customizer&) {
    taps.push_back(group->GroupKey + ":" + game.Info->PublicName);
  };
  // The index is set before the picture has arrived. The first tap has to fall into that gap,
  // where it is dropped.
  ASSERT_TRUE(Eventually([&] { return corner.ActiveGameIndex() == 0; }));
  corner.Clicked();
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(Eventually([&] { return Active(corner) == "a"; }));
  corner.Clicked();
  EXPECT_THAT(taps, ElementsAre("CornerBanner:a"));
}

TEST_F(Banners, TheStripBeginsWithTheSecondGameAndSkipsOneWithoutAStripPicture) {
  // Replaces the fixture's document for "c" with one that has no asset options. It has to be
  // served before the system starts loading.
  Serve("CrossPromo/Games/c.json", R"({"BundleIdentifier": "com.maker.c", "PublicName": "c"})");
  CrossPromoSystem& system = Start();
  system.HorizontalBannerSystem()->SetShow(true);
  HorizontalBanner& strip = Loaded(*system.HorizontalBannerSystem());
  EXPECT_EQ(CountLogged("Option horizontal_banner_icon not defined on game c!"), 1);
  EXPECT_THAT(Names(strip), ElementsAre("a", "b"));
  const auto active = [&] { return strip.ShownGames()[strip.ActiveGameIndex().value()].Info->PublicName; };
  // "a" and "b" have indexes 0 and 1. The strip begins at 1, and its next turn wraps round to 0.
  EXPECT_TRUE(Eventually([&] { return active() == "b"; }));
  Wait(2.1f);
  EXPECT_TRUE(Eventually([&] { return active() == "a"; }));
}

TEST_F(Banners, TheSideListOpensToFitItsTilesAndReusesThemWhenOpenedAgain) {
  CrossPromoSystem& system = Start();
  std::vector<std::string> impressions;
  system.VerticalBannerSystem().SetShow(true);
  VerticalBanner& list = Loaded(system.VerticalBannerSystem());
  list.Impression = [&](const GamesGroup&, const GameInfo& game, const Customizer& customizer) {
    impressions.push_back(customizer.FullPath() + ":" + game.PublicName);
  };
  Engine::RectTransform& parent = *Find("Vertical Banner/List").GetComponent<Engine::RectTransform>();
  // 30 above, the more-games tile of 64, then three tiles of 96, 20 apart, and 30 below.
  const float opened = 30 + 64 + 20 + 3 * 96 + 2 * 20 + 30;
  EXPECT_TRUE(Eventually([&] { return !list.IsOpening(); }));
  EXPECT_NEAR(parent.Size().y, opened, 0.5f);
  // Each tile reports once its icon is in, in whatever order the icons arrive.
  EXPECT_TRUE(Eventually([&] { return impressions.size() == 3; }));
  EXPECT_THAT(impressions, testing::UnorderedElementsAre("verticalbanner.element:a", "verticalbanner.element:b",
                                                         "verticalbanner.element:c"));
  // A copy, because hiding empties the list's own. Comparing it later shows that the same tiles
  // come back in the same order.
  const std::vector<Engine::Ref<VerticalBannerElement>> tiles = list.UsedElements();
  // The second tile lies below the margin, the more-games tile, the first tile and two gaps, 230
  // units down. It is negative because y grows upward.
  EXPECT_NEAR(tiles[1]->Rect().AnchoredPosition().y, -(30 + 64 + 20 + 96 + 20), 0.5f);

  system.VerticalBannerSystem().SetShow(false);
  EXPECT_TRUE(list.UsedElements().empty());
  system.VerticalBannerSystem().SetShow(true);
  EXPECT_EQ(list.UsedElements(), tiles);
  EXPECT_TRUE(Eventually([&] { return impressions.size() == 6; }));
}

TEST_F(Banners, OfflineTheCornerKeepsItsPictureAndTriesTheSameGameAgain) {
  CrossPromoSystem& system = Start();
  system.CornerBannerSystem().SetShow(true);
  CornerBanner& corner = Loaded(system.CornerBannerSystem());
  EXPECT_TRUE(Eventually([&] { return Active(corner) == "a"; }));
  // Works because `Load` gives back the same object that the system downloads from.
  Engine::Assets::Load<ServedFiles>("Served")->offline = true;
  Wait(4.5f);
  EXPECT_EQ(Active(corner), "a");
  Engine::Assets::Load<ServedFiles>("Served")->offline = false;
  // After "a" the turn belongs to "b". Failed tries while offline must not use that turn up, or
  // "c" would come next.
  EXPECT_TRUE(Eventually([&] { return Active(corner) == "b"; }));
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

using Gate = Banners;

TEST_F(Gate, ASumOfTwoSmallNumbersThatAnAnswerButtonCanAlwaysMeet) {
  ParentalViewSystem& gates = CrossPromoSystem::Instance().GetParentalViewSystem();
  Engine::Task<bool> shown;
  // The configuration isn't awaited here, so if a `Show` ends before a gate appears, the next poll
  // asks again. `IsVisible` is checked first because asking while a gate is up throws.
  ASSERT_TRUE(Eventually([&] {
    if (!gates.IsVisible()) shown = gates.Show();
    return !Engine::Scenes::FindComponents<ParentalGate>().empty();
  }));
  ParentalGate& gate = *Engine::Scenes::FindComponents<ParentalGate>().front();
  // The least sum is 1 + 1 and the greatest is the highest answer button, 9. Many draws are made
  // so that both ends turn up.
  std::set<int> sums;
  for (int draw = 0; draw < 400; ++draw) sums.insert(gate.GenerateMathOperation());
  EXPECT_EQ(*sums.begin(), 2);
  EXPECT_EQ(*sums.rbegin(), 9);
  // The exception comes from the call itself, not from the task it would return, and the first
  // request stays open until `CloseClicked` ends it with false.
  EXPECT_THROW(gates.Show(), std::logic_error);
  gate.CloseClicked();
  EXPECT_FALSE(Await(shown));
  EXPECT_FALSE(gates.IsVisible());
}

TEST_F(Gate, WrongAnswersAreForgivenTwiceAndTheThirdFails) {
  struct Case {
    const char* name;
    int wrongTaps;
    bool rightAtTheEnd;
    bool passed;
  };
  for (const Case& test : {Case{"right away", 0, true, true}, Case{"after two wrong", 2, true, true},
                           Case{"three wrong", 3, false, false}}) {
    SCOPED_TRACE(test.name);
    ParentalViewSystem& gates = CrossPromoSystem::Instance().GetParentalViewSystem();
    Engine::Task<bool> shown = gates.Show();
    ASSERT_TRUE(Eventually([&] { return !Engine::Scenes::FindComponents<ParentalGate>().empty(); }));
    ParentalGate& gate = *Engine::Scenes::FindComponents<ParentalGate>().front();
    ASSERT_EQ(gate.AllowedMistakes(), 2);
    // `ClickedNumber` counts from 0, so 8 is the button of 9. That is wrong unless the sum is 9,
    // and then 0, the button of 1, is taken, which can't be right because sums begin at 2.
    const int wrong = gate.Sum() == 9 ? 0 : 8;  // the button of 1 or of 9
    for (int tap = 0; tap < test.wrongTaps; ++tap) {
      gate.ClickedNumber(wrong);
      Step();
    }
    // Without a wrong tap nothing has flashed, and after the third the gate has failed and is
    // closing.
    if (test.wrongTaps > 0 && test.wrongTaps <= 2) {
      // The forgiven tap flashes its button red, from which it fades to white in half a second.
      const Engine::Image& button =
          *Find(fmt::format("Parental Gate/Card/Answers/{}", wrong + 1)).GetComponent<Engine::Image>();
      EXPECT_EQ(button.GetColor().r, 1);
      // The step after the tap has already begun the fade: 1/60 of a second out of 0.5 is about
      // 0.03 of the way to white. Red stays at 1 throughout.
      EXPECT_LT(button.GetColor().g, 0.1f);
      EXPECT_LT(button.GetColor().b, 0.1f);
      Wait(0.5f);
      EXPECT_EQ(button.GetColor(), Engine::Color::White());
    }
    if (test.rightAtTheEnd) gate.ClickedNumber(gate.Sum() - 1);
    EXPECT_EQ(Await(shown), test.passed);
    // Gives the closed gate time to leave the scene. Otherwise the next case could find it as the
    // first gate and tap the wrong one.
    Step(2);
    EXPECT_TRUE(Engine::Scenes::FindComponents<ParentalGate>().empty());
  }
}

}  // namespace
}  // namespace CrossPromo
