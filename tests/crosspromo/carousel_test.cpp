/*
 * Drives the carousel from a tap on its banner to the closing of its screen. `ShownBanner` brings
 * the banner up, and `OpenOn` waits for a given game's picture, taps it and returns the screen.
 * The tests then steer with arrows, tabs or a finger and read the result from `ContentX`,
 * `ActiveIndex` and `ForcedIndex`, which holds the goal of a steered glide and is empty otherwise.
 * Handlers that must hear of the first page are attached through `Loaded`, before the screen shows
 * it.
 */
#include "crosspromo/carousel.h"

#include "crosspromo/served_files.h"
#include "crosspromo/system.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

namespace CrossPromo {
namespace {

using testing::ElementsAre;

/// The shipped carousel banner and screen, over four games served from the test's folder.
class Carousel : public ServedPromotionTest {
 protected:
  Carousel()
      : ServedPromotionTest(R"(
          CarouselBannerProvider: CarouselBannerView
          CarouselScreenProvider: CarouselScreenView)") {
    // "narrow" stands second so that leaving it out shifts the games after it: "b" is third here
    // but gets index 1, and "c" gets index 2.
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", R"({"PublicName": "Vostrel",
      "StringOptions": [{"Key": "click_url", "Value": "https://store.example/{TARGET_IDENTIFIER}"}],
      "Groups": [{"GroupKey": "CarouselBanner", "Items": [{"GameInfoKey": "Games/a.json"},
        {"GameInfoKey": "Games/narrow.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"},
        {"GameInfoKey": "Games/d.json"}]}]})");
    for (const char* name : {"a", "b", "c", "d"}) {
      Document(name, true);
      Picture(name + std::string("_wide"), 480, 210);
      Picture(name, 300, 300);
    }
    Document("narrow", false);
    Picture("narrow", 300, 300);
  }

  void Document(const std::string& name, bool wide) {
    // Begins with a comma because it follows the corner_icon entry inside the same array. It is
    // formatted on its own and then passed as an argument, so its braces aren't read as
    // placeholders a second time.
    const std::string widePicture = fmt::format(
        R"(, {{"Key": "carousel_banner", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}_wide.png"}}]}})",
        name);
    Serve("CrossPromo/Games/" + name + ".json", fmt::format(R"({{"BundleIdentifier": "com.maker.{}", "PublicName": "{}",
      "ABAssetOptions": [{{"Key": "corner_icon", "Offset": 0.5, "Values": [{{"Weight": 1, "Value": "Pictures/{}.png"}}]}}
      {}]}})",
                                                            name, name, name, wide ? widePicture : ""));
  }

  CarouselBanner& ShownBanner(CrossPromoSystem& system) {
    system.CarouselBannerSystem()->SetShow(true);
    EXPECT_TRUE(Eventually([&] {
      return system.CarouselBannerSystem()->Screen() && system.CarouselBannerSystem()->Screen()->IsLoaded();
    }));
    return *system.CarouselBannerSystem()->Screen();
  }
  /// Taps the banner while it shows `game`, and waits for the carousel to be up.
  CarouselScreen& OpenOn(CrossPromoSystem& system, CarouselBanner& banner, const std::string& game) {
    // The banner changes its game by itself, so this waits until `game` comes round with its
    // picture in place. The index is checked first, which keeps -1 from reaching the list.
    EXPECT_TRUE(Eventually([&] {
      const int index = banner.ActiveGameIndex().value_or(-1);
      return index >= 0 && banner.ShowsPicture() && banner.ShownGames()[index].Info->PublicName == game;
    }));
    banner.Clicked();
    // Waits for the screen to exist but not for its pictures, so a test can still see the state in
    // which it came up.
    EXPECT_TRUE(Eventually([&] { return system.CarouselScreenSystem()->Screen() != nullptr; }));
    return *system.CarouselScreenSystem()->Screen();
  }
  /// Whether the content shows that page.
  static bool Showing(const CarouselScreen& screen, int page) {
    // The content moves left as the pages advance, so its x is the negative of the shown page's
    // position. With pages 960 wide, page 2 lies at 1920 and is shown when `ContentX` is -1920;
    // the sum is then 0.
    return std::abs(screen.ContentX() + screen.GetPositionFromIndex(page)) < 0.5f;
  }
  static std::vector<bool> Marks(const CarouselScreen& screen) {
    std::vector<bool> marks;
    for (const auto& tab : screen.Tabs()) marks.push_back(tab->IsMarked());
    return marks;
  }
  bool Interactable(std::string_view path) { return Get<Engine::Button>(path).Interactable(); }
};

TEST_F(Carousel, TheBannerKeepsTheGamesWithAWidePictureAndFetchesTheseAhead) {
  CrossPromoSystem& system = Start();
  CarouselBanner& banner = ShownBanner(system);
  EXPECT_EQ(CountLogged("Game narrow have no carousel_banner "), 1);
  std::vector<std::string> names;
  for (const ResolvedGameInfo& game : banner.ShownGames()) names.push_back(game.Info->PublicName);
  EXPECT_THAT(names, ElementsAre("a", "b", "c", "d"));
  // Checked without waiting for the banner's turns, so the pictures of games it has yet to show
  // must have been requested too.
  for (const char* name : {"a", "b", "c", "d"}) {
    EXPECT_THAT(Client().requested, testing::Contains(fmt::format("CrossPromo/Pictures/{}_wide.png", name)));
  }
  EXPECT_EQ(banner.GetCusomizer(*banner.ShownGames()[0].Info).Name, "carousel");
}

TEST_F(Carousel, ATapOpensTheScreenOnTheTappedGameWhichIsReportedAtOnceAndTheOthersWhenReached) {
  CrossPromoSystem& system = Start();
  std::vector<std::string> impressions;
  // Attached before the tap, because the screen reports its first game while it is being shown. A
  // handler set after `OpenOn` would miss "c".
  system.CarouselScreenSystem()->Loaded.Subscribe([&](CarouselScreen& view) {
    view.Impression = [&](const GamesGroup& group, const GameInfo& game, const Customizer& customizer) {
      impressions.push_back(fmt::format("{} {} {}", group.GroupKey, customizer.Name, game.PublicName));
    };
  });
  CarouselBanner& banner = ShownBanner(system);
  CarouselScreen& screen = OpenOn(system, banner, "c");
  // Reported by `Show` itself.
  EXPECT_THAT(impressions, ElementsAre("CarouselBanner carouselscreenelement c"));
  // Show ran as the screen came up, before it was ever laid out: the pages still have the view's width.
  EXPECT_EQ(screen.Pages().size(), 4u);
  EXPECT_NEAR(screen.PageWidth(), 960, 0.5f);
  EXPECT_EQ(screen.ActiveIndex(), 2);
  EXPECT_TRUE(Showing(screen, 2));
  EXPECT_THAT(Marks(screen), ElementsAre(false, false, true, false));
  // Page 2 of 0 to 3 has a neighbour on either side, so both arrows work.
  EXPECT_TRUE(Interactable("Carousel Screen/Card/Previous"));
  EXPECT_TRUE(Interactable("Carousel Screen/Card/Next"));
  EXPECT_NEAR(Find("Carousel Screen/Card/Pages/Content").GetComponent<Engine::RectTransform>()->Size().x, 4 * 960,
              0.5f);
  ASSERT_TRUE(Eventually([&] { return screen.Pages()[2]->ShowsPicture(); }));
  // The fitter takes its ratio from the loaded picture, 480 / 210 or about 2.29, which is why the
  // picture is awaited first.
  EXPECT_NEAR(Get<Engine::AspectFitter>("com.maker.c/Picture Area/Picture").Ratio(), 480.0f / 210, 0.01f);

  // Another tap on the banner while the carousel is up does nothing.
  banner.Clicked();
  Step(2);
  EXPECT_EQ(system.CarouselScreenSystem()->Screen(), &screen);

  screen.NextClicked();
  // Both conditions are needed: the content can be within half a unit of the page while the glide
  // still has its goal set.
  ASSERT_TRUE(Eventually([&] { return Showing(screen, 3) && !screen.ForcedIndex(); }));
  EXPECT_FALSE(Interactable("Carousel Screen/Card/Next"));
  screen.NextClicked();
  // Half a second, in which a steered glide would cover 750 units. A wrongly accepted tap would
  // show.
  Step(30);
  EXPECT_TRUE(Showing(screen, 3));
  screen.ClickedTab(*screen.Tabs()[2]);
  ASSERT_TRUE(Eventually([&] { return Showing(screen, 2) && !screen.ForcedIndex(); }));
  screen.ClickedTab(*screen.Tabs()[0]);
  ASSERT_TRUE(Eventually([&] { return Showing(screen, 0) && !screen.ForcedIndex(); }));
  EXPECT_FALSE(Interactable("Carousel Screen/Card/Previous"));
  EXPECT_THAT(Marks(screen), ElementsAre(true, false, false, false));
  // Passing over b on the way to a reached it too; c is not reported again.
  EXPECT_THAT(impressions,
              ElementsAre("CarouselBanner carouselscreenelement c", "CarouselBanner carouselscreenelement d",
                          "CarouselBanner carouselscreenelement b", "CarouselBanner carouselscreenelement a"));

  screen.Close();
  EXPECT_TRUE(Eventually([&] { return !system.CarouselScreenSystem()->IsVisible(); }));
  EXPECT_TRUE(Engine::Scenes::FindComponents<CarouselScreenElement>().empty());
}

TEST_F(Carousel, NextTwiceQuicklyCountsFromThePageItIsGoingToAndGoesThereAtAnEvenSpeed) {
  CrossPromoSystem& system = Start();
  CarouselScreen& screen = OpenOn(system, ShownBanner(system), "a");
  ASSERT_TRUE(Showing(screen, 0));
  // Opening on a page places the content there directly, so no glide is under way afterwards.
  Step();
  ASSERT_FALSE(screen.ForcedIndex());
  // On the first page there is nothing to go back to, and the tap must leave no goal behind.
  screen.PreviousClicked();
  EXPECT_FALSE(screen.ForcedIndex());
  screen.NextClicked();
  Step();
  // One step into the glide the content is still close to page 0. Counting from there would give 1
  // again; counting from the goal, which is already 1, gives 2.
  screen.NextClicked();
  EXPECT_EQ(screen.ForcedIndex(), 2);
  const float start = screen.ContentX();
  Step(6);
  // 1500 units a second for 6 frames, whatever the distance left.
  EXPECT_NEAR(start - screen.ContentX(), 1500.0f * 6 / 60, 1);
  ASSERT_TRUE(Eventually([&] { return !screen.ForcedIndex(); }));
  EXPECT_TRUE(Showing(screen, 2));
  EXPECT_EQ(screen.ActiveIndex(), 2);
}

TEST_F(Carousel, ADragCancelsASteeredGlideAndLetGoTheViewGlidesToTheNearerPage) {
  CrossPromoSystem& system = Start();
  CarouselScreen& screen = OpenOn(system, ShownBanner(system), "b");
  // Until the card has popped up, the finger and the pages don't move alike.
  Wait(0.5f);
  const Engine::Rect view = Get<Engine::RectTransform>("Carousel Screen/Card/Pages").ScreenRect();
  // The finger moves in screen pixels and the content in layout units. A view 480 pixels wide over
  // a page of 960 units would give 0.5.
  const float pixelsPerUnit = view.width / screen.PageWidth();
  struct Case {
    const char* name;
    float pages;  // how far the finger moves the view toward the next page
    int landsOn;
  };
  for (const Case& test : {Case{"less than half way", 0.4f, 1}, Case{"more than half way", 0.6f, 2},
                           Case{"exactly half way: the lower", 0.5f, 1}}) {
    SCOPED_TRACE(test.name);
    // Starts each case from page 1, since the case before may have ended on page 2.
    screen.ClickedTab(*screen.Tabs()[1]);
    ASSERT_TRUE(Eventually([&] { return Showing(screen, 1) && !screen.ForcedIndex(); }));
    // A steered glide is under way when the finger comes down.
    screen.NextClicked();
    Step(2);
    ASSERT_EQ(screen.ForcedIndex(), 2);
    const float steered = screen.ContentX();
    Engine::Input& input = Engine::Service<Engine::Input>();
    // The drag begins once the finger has moved a little, and the pages follow it from there.
    Engine::Vec2 finger = view.Center();
    input.Press(1, finger);
    Step();
    finger.x -= 20;
    input.Move(1, finger);
    Step();
    EXPECT_FALSE(screen.ForcedIndex());
    const float begun = screen.ContentX();
    // A smaller x is further left, which is the way both the glide and the finger are going.
    EXPECT_LT(begun, steered);
    // The units still to go until the content lies `pages` of a page beyond page 1, turned into
    // pixels. With pages of 960, `begun` at -1010 and 0.4 of a page, the goal is -960 - 384 =
    // -1344. The sum gives -1010 + 960 + 384 = 334, and -1010 - 334 is the goal.
    const float distance = (begun + screen.GetPositionFromIndex(1) + test.pages * screen.PageWidth()) * pixelsPerUnit;
    const Engine::Vec2 dragFrom = finger;
    // Spreads the way over ten steps, so that the pages follow a moving finger and the cancelled
    // glide has time to show if it came back.
    for (int step = 1; step <= 10; ++step) {
      finger.x = dragFrom.x - distance * static_cast<float>(step) / 10;
      input.Move(1, finger);
      Step();
      EXPECT_FALSE(screen.ForcedIndex());
    }
    EXPECT_NEAR(screen.ContentX(), -screen.GetPositionFromIndex(1) - test.pages * screen.PageWidth(), 2);
    input.Release(1);
    Step();
    // A free glide starts slowly while it is a quarter page or more from its page.
    const float released = screen.ContentX();
    Step();
    // A quarter of the steered speed, 6.25 units a frame. The three cases let go 384, 384 and 480
    // units from the page they land on, beyond the quarter page of 240. The direction differs
    // between them, hence the absolute value.
    EXPECT_NEAR(std::abs(screen.ContentX() - released), 375.0f / 60, 0.5f);
    ASSERT_TRUE(Eventually([&] { return Showing(screen, test.landsOn); }));
    EXPECT_EQ(screen.ActiveIndex(), test.landsOn);
  }
}

TEST_F(Carousel, ATargetNotAmongTheGamesOpensTheFirstPageAndOneGameLeavesBothArrowsOff) {
  CrossPromoSystem& system = Start();
  CarouselBanner& banner = ShownBanner(system);
  std::vector<ResolvedGameInfo> one{banner.ShownGames()[1]};
  // An empty game that is in neither list, so looking for the page to open on finds nothing and
  // falls back to the first.
  const auto stranger = std::make_shared<const GameInfo>();
  struct Case {
    const char* name;
    std::vector<ResolvedGameInfo> games;
    int pages;
  };
  for (const Case& test : {Case{"four", banner.ShownGames(), 4}, Case{"one", one, 1}}) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> impressions;
    // No banner is tapped here, so the games are handed over in `Loaded`, before the screen shows
    // its first page.
    const auto subscription = system.CarouselScreenSystem()->Loaded.Subscribe([&](CarouselScreen& view) {
      view.Setup(&system.FileClient(), banner.Group(), test.games, stranger);
      view.Impression = [&](const GamesGroup&, const GameInfo& game, const Customizer&) {
        impressions.push_back(game.PublicName);
      };
    });
    const Engine::Task<> shown = system.CarouselScreenSystem()->ShowAsync();
    ASSERT_TRUE(Eventually([&] { return system.CarouselScreenSystem()->Screen() != nullptr; }));
    CarouselScreen& screen = *system.CarouselScreenSystem()->Screen();
    Step(2);
    EXPECT_EQ(screen.Pages().size(), static_cast<std::size_t>(test.pages));
    EXPECT_EQ(screen.Tabs().size(), static_cast<std::size_t>(test.pages));
    EXPECT_TRUE(Showing(screen, 0));
    EXPECT_THAT(impressions, ElementsAre(test.games[0].Info->PublicName));
    EXPECT_FALSE(Interactable("Carousel Screen/Card/Previous"));
    EXPECT_EQ(Interactable("Carousel Screen/Card/Next"), test.pages > 1);
    screen.NextClicked();
    // With a single page it is the first and the last at once, so the tap sets no goal.
    EXPECT_EQ(screen.ForcedIndex().has_value(), test.pages > 1);
    screen.Close();
    // The screen has to be gone before the next case opens its own through the same system.
    Await(shown);
    // The handler refers to this case's `impressions` and `test`. Left in place, it would run in
    // the next case after both have ended.
    system.CarouselScreenSystem()->Loaded.Unsubscribe(subscription);
  }
}

TEST_F(Carousel, OfflineThePagesStayEmptyButBrowseAndTheirDownloadAsksTheGate) {
  CrossPromoSystem& system = Start();
  CarouselBanner& banner = ShownBanner(system);
  std::vector<std::string> clicks;
  int gates = 0;
  // Takes the place of the real gate, counts the requests and refuses them, so the tap goes no
  // further than the gate.
  system.SetParentalGate([&]() -> Engine::Task<bool> {
    ++gates;
    co_return false;
  });
  // Comes after the banner has loaded, because the tap needs its picture, and before the screen
  // opens, so that the pages find no network for theirs.
  Client().offline = true;
  CarouselScreen& screen = OpenOn(system, banner, "a");
  Step(10);
  for (const auto& page : screen.Pages()) EXPECT_FALSE(page->ShowsPicture());
  screen.NextClicked();
  ASSERT_TRUE(Eventually([&] { return Showing(screen, 1) && !screen.ForcedIndex(); }));
  Get<CarouselScreenElement>("com.maker.b").ClickedDownload();
  Step(2);
  EXPECT_EQ(gates, 1);
}

TEST_F(Carousel, BackWhileTheGateIsOnItsWayGivesUpAtTheGateAndKeepsTheScreen) {
  CrossPromoSystem& system = Start();
  CarouselScreen& screen = OpenOn(system, ShownBanner(system), "a");
  ASSERT_TRUE(Eventually([&] { return screen.Pages()[0]->ShowsPicture(); }));
  int opened = 0;
  Engine::Service<Engine::Device>().UrlOpened.Subscribe([&](const std::string&) { ++opened; });
  // Holds back the download of the gate's template. The first page's picture is awaited above, so
  // that it isn't held up as well.
  Client().stalled = true;
  Get<CarouselScreenElement>("com.maker.a").ClickedDownload();
  Step(3);
  // The gate system counts as visible from the request on, before there is a gate in the scene.
  // That lets it take the back press that would otherwise go to the carousel.
  ASSERT_TRUE(system.GetParentalViewSystem().IsVisible());
  Engine::Service<Engine::Input>().PressBack();
  Step(3);
  // The held download has to end before the abandoned request can finish.
  Client().stalled = false;
  EXPECT_TRUE(Eventually([&] { return !system.GetParentalViewSystem().IsVisible(); }));
  Step(5);
  // Inactive objects are searched too, so a gate that was made but not switched on would also be
  // found.
  EXPECT_EQ(Engine::Scenes::FindObject("Parental Gate", Engine::Inactive::Include), nullptr);
  EXPECT_EQ(system.CarouselScreenSystem()->Screen(), &screen);
  EXPECT_EQ(opened, 0);
}

TEST_F(Carousel, APictureThatIsNoPictureLeavesItsPageEmptyAndSaysSo) {
  Serve("CrossPromo/Pictures/b_wide.png", "not a picture");
  CrossPromoSystem& system = Start();
  CarouselScreen& screen = OpenOn(system, ShownBanner(system), "a");
  // The pages on both sides of "b" get their pictures, so one failure doesn't stop the others.
  ASSERT_TRUE(Eventually([&] { return screen.Pages()[0]->ShowsPicture() && screen.Pages()[2]->ShowsPicture(); }));
  // Without this wait the next check could pass merely because the load was still running.
  Await(screen.Pages()[1]->Loading());
  EXPECT_FALSE(screen.Pages()[1]->ShowsPicture());
  EXPECT_TRUE(TakeError("Failed to load Pictures/b_wide.png!"));
  EXPECT_TRUE(TakeError("Failed to load Pictures/b_wide.png file"));
}

TEST_F(Carousel, ACarouselBannerComesOnlyWithACarouselScreen) {
  Engine::Findings findings;
  CrossPromoSettings settings;
  settings.CarouselBannerProvider = Engine::Assets::Load<TemplateProvider>("CarouselBannerView");
  settings.Check(findings);
  // `Take` also empties the findings, so the second check below starts from none.
  EXPECT_THAT(findings.Take(), ElementsAre(testing::HasSubstr("CarouselScreenProvider")));
  settings.CarouselScreenProvider = Engine::Assets::Load<TemplateProvider>("CarouselScreenView");
  settings.Check(findings);
  EXPECT_TRUE(findings.Take().empty());
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

TEST_F(Carousel, PagesAreAsWideAsTheViewEvenWhenALayoutSizesItAfterTheScreenIsMade) {
  // No bundle is served under this key, so the provider falls back to the template added below.
  AddSettings(R"(
    LaidOutCarousel:
      CrossPromo.TemplateProvider: {_fallbackSetup: {BundleFileKey: Bundles/none, ResourcesKey: crosspromo/laid_out}})");
  // Pages is given no size of its own. The row's layout sets it to the preferred 900 when it first
  // runs, which is after `Loaded`.
  AddFile("templates/crosspromo/laid_out.yaml", R"(
    name: Laid Out
    Canvas: {}
    RectTransform: fill
    CrossPromo.CarouselScreen: {_scrollView: Row/Pages, _elementTemplate: Templates/Page}
    children:
      - name: Row
        RectTransform: [1000, 400]
        HorizontalLayout: {controlSize: true}
        children:
          - name: Pages
            RectTransform: {anchor: left}
            LayoutElement: {preferred: [900, 400]}
            ScrollView: {vertical: false, inertia: false}
            children: [{name: Content, RectTransform: fill}]
      - name: Templates
        active: false
        children: [{name: Page, active: false, RectTransform: fill, CrossPromo.CarouselScreenElement: {}}])");
  CrossPromoSystem& system = Start();
  CarouselBanner& banner = ShownBanner(system);
  PromotionScreenSystem<CarouselScreen> screens(
      &system.FileClient(), Engine::Assets::Load<TemplateProvider>("LaidOutCarousel"), &system.Tracker());
  screens.Loaded.Subscribe([&](CarouselScreen& view) {
    // Not laid out yet.
    EXPECT_LT(Get<Engine::RectTransform>("Laid Out/Row/Pages").Size().x, 900);
    // Opens on the last of four pages, where a wrong width shows most: its position is three
    // widths, 2700 units, from the start.
    view.Setup(&system.FileClient(), banner.Group(), banner.ShownGames(), banner.ShownGames()[3].Info);
  });
  const Engine::Task<> shown = screens.ShowAsync();
  ASSERT_TRUE(Eventually([&] { return screens.Screen() != nullptr; }));
  CarouselScreen& screen = *screens.Screen();
  EXPECT_NEAR(screen.PageWidth(), 900, 0.5f);
  EXPECT_TRUE(Showing(screen, 3));
  EXPECT_NEAR(Get<Engine::RectTransform>("com.maker.d").Size().x, 900, 0.5f);
  screen.Close();
  // `screens` is local to this test, so its screen has to finish closing before the test returns.
  Await(shown);
}

}  // namespace
}  // namespace CrossPromo
