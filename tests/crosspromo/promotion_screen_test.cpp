/*
 * Runs the promotion screen against served documents and pictures and looks at what a player would
 * see and what the screen reports. The fixture writes a configuration, game documents and texts;
 * Open then waits for the configuration, hooks the report callbacks and shows the screen, after
 * which the tests find its header, sections and tiles in the scene. Loading goes on after Open
 * returns, so tests wait for the state they need before they check it. Impressions and taps are
 * noted as lines of group, game and placement path, which the tests compare as text.
 */
#include "crosspromo/promotion_screen.h"

#include "crosspromo/served_files.h"
#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "engine/reflect/json.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_view.h"
#include "services/fileservice/local_file_services.h"

namespace CrossPromo {
namespace {

using testing::ElementsAre;

/// The shipped promotion screen over documents and pictures served from the test's folder.
class PromotionScreens : public ServedPromotionTest {
 protected:
  // The groups cover the cases the tests need: one without the show flag, a large and a plain
  // grid, and a header listing an installed game and one without a banner. The header lists five
  // games, "Large" four with this app among them, and "Plain" twelve; the request and report
  // counts below rest on these numbers.
  PromotionScreens()
      : ServedPromotionTest("", R"(
      Translator:
        CrossPromo.Translator:
          DefaultTranslationFile: Default.json
          TranslationFolders: [CrossPromo/Texts]
          FileClient: Served
          DevelopmentFileClient: Served)") {
    Configure(R"([
      {"GroupKey": "VerticalBanner", "AssetOptions": [{"Key": "web_icon", "Value": "Pictures/a.png"}],
       "Items": [{"GameInfoKey": "Games/a.json"}]},
      {"GroupKey": "PromotionScreenHeader", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true}],
       "Items": [{"GameInfoKey": "Games/installed.json"}, {"GameInfoKey": "Games/a.json"},
                 {"GameInfoKey": "Games/bare.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"}]},
      {"GroupKey": "Hidden", "Items": [{"GameInfoKey": "Games/a.json"}]},
      {"GroupKey": "Large", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true},
                                               {"Key": "isLarge", "Value": true}],
       "StringOptions": [{"Key": "translationKey", "Value": "section_new"}],
       "Items": [{"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/self.json"},
                 {"GameInfoKey": "Games/installed.json"}, {"GameInfoKey": "Games/b.json"}]},
      {"GroupKey": "Plain", "BooleanOptions": [{"Key": "show_in_promotion_screen", "Value": true}],
       "Items": [{"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"},
                 {"GameInfoKey": "Games/d.json"}, {"GameInfoKey": "Games/e.json"}, {"GameInfoKey": "Games/f.json"},
                 {"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/b.json"}, {"GameInfoKey": "Games/c.json"},
                 {"GameInfoKey": "Games/d.json"}, {"GameInfoKey": "Games/e.json"}, {"GameInfoKey": "Games/f.json"}]}])");
    Document("a", "com.maker.a", R"("BooleanOptions": [{"Key": "is_free", "Value": true}],)");
    Document("b", "com.maker.b", R"("BooleanOptions": [{"Key": "is_free", "Value": false}],)");
    for (const char* name : {"c", "d", "e", "f", "installed"}) Document(name, fmt::format("com.maker.{}", name));
    Document("self", "com.pelkar.vostrel");
    // This game has an icon but no game_banner, which is what keeps it out of the header.
    Serve("CrossPromo/Games/bare.json", R"({"BundleIdentifier": "com.maker.bare", "PublicName": "bare",
      "ABAssetOptions": [{"Key": "game_icon", "Values": [{"Weight": 1, "Value": "Pictures/a.png"}]}]})");
    Picture("a", 40, 20);
    Texts("Default", {{"section_new", "New games"}, {"game_a", "A frog"}});
    Texts("French", {{"section_new", "Nouveaux jeux"}});
    // The folder makes this game count as installed once the sibling handler, provided below, is
    // asked.
    std::filesystem::create_directories(Services::LocalFileServices::FolderOf("com.maker.installed"));
    Engine::Runtime::Current().Provide<IAppHandler>(std::make_unique<SiblingAppHandler>());
  }

  // The grid of "Large" lists this app, which every test that loads it logs; the first test looks at it.
  ~PromotionScreens() override { static_cast<void>(TakeError("You have this game com.pelkar.vostrel")); }

  // The groups go in as raw JSON, so they must be a complete array. Doubled braces come out
  // single, which leaves {TARGET_IDENTIFIER} in the link for the system to fill in.
  void Configure(std::string_view groups) {
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", fmt::format(R"({{"PublicName": "Vostrel", "Groups": {},
            "StringOptions": [{{"Key": "click_url", "Value": "https://store.example/{{TARGET_IDENTIFIER}}"}}]}})",
                                                                    groups));
  }
  // The extra members land in the middle of the object, so they must end with their own comma or
  // be empty. The banner has two weighted options and the icon one, so only the banner offers a
  // real choice to report.
  void Document(const std::string& name, const std::string& identifier, std::string_view more = "") {
    Serve("CrossPromo/Games/" + name + ".json", fmt::format(R"({{"BundleIdentifier": "{}", "PublicName": "{}", {}
      "StringOptions": [{{"Key": "game_name", "Value": "Game {}"}}, {{"Key": "self_description", "Value": "game_{}"}}],
      "ABAssetOptions": [
        {{"Key": "game_icon", "Values": [{{"Weight": 1, "Value": "Pictures/a.png"}}]}},
        {{"Key": "game_banner", "Values": [{{"Weight": 1, "Value": "Pictures/a.png"}}, {{"Weight": 1, "Value": "Pictures/a.png"}}]}}]}})",
                                                            identifier, name, more, name, name));
  }
  // Writes the whole table of a language anew; entries left out of the call are gone from the
  // file, so a test that changes one text must repeat the others.
  void Texts(const std::string& language, std::vector<std::pair<std::string, std::string>> entries) {
    TranslationData data;
    for (auto& [key, text] : entries) data.Entries.push_back({key, text});
    Engine::Files::Write(DataDir() / "served/CrossPromo/Texts" / (language + ".json"), Engine::Json::Write(data));
  }

  /// The screen as the side list's more-games tile opens it, its reports noted.
  PromotionScreen& Open() {
    // The configuration must be in before the screen is shown, and the callbacks are set as the
    // screen loads, so that its first reports are already noted. The returned screen may still be
    // loading its tiles.
    CrossPromoSystem& system = CrossPromoSystem::Instance();
    Await(system.ConfigurationUpdate());
    system.GetPromotionScreenSystem().Loaded.Subscribe([this](PromotionScreen& screen) {
      screen.Impression = [this](const GamesGroup& group, const GameInfo& game, const Customizer& customizer) {
        impressions.push_back(fmt::format("{} {} {}", group.GroupKey, game.PublicName, customizer.FullPath()));
      };
      screen.ClickedGame = [this](std::shared_ptr<const GamesGroup> group, const ResolvedGameInfo& game,
                                  const Customizer& customizer) {
        taps.push_back(fmt::format("{} {} {}", group->GroupKey, game.Info->PublicName, customizer.FullPath()));
      };
    });
    shown = system.GetPromotionScreenSystem().ShowAsync();
    EXPECT_TRUE(Eventually([&] { return system.GetPromotionScreenSystem().Screen() != nullptr; }));
    return *system.GetPromotionScreenSystem().Screen();
  }
  // The tests index this list and rely on it following the order of the groups in the
  // configuration.
  static std::vector<Engine::Ref<PromotionScreenGroupElement>> Sections() {
    return Engine::Scenes::FindComponents<PromotionScreenGroupElement>();
  }
  static std::vector<Engine::Ref<PromotionScreenGameElement>> Tiles(PromotionScreenGroupElement& section) {
    return section.GetComponentsInChildren<PromotionScreenGameElement>();
  }
  static PromotionScreenHeader& Header() { return *Engine::Scenes::FindComponents<PromotionScreenHeader>().front(); }
  // Gives an empty text while no game is active or its picture is not shown yet, so a wait for a
  // name also waits for the picture.
  static std::string ActiveGame(const PromotionScreenHeader& header) {
    const ResolvedGameInfo* game = header.GetActiveGame();
    return game && header.ShowsPicture() ? game->Info->PublicName : "";
  }
  static std::string TextOf(Engine::Component& owner, std::string_view path) {
    return owner.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
  }
  // True for an empty list as well, so the tiles must already exist when this is asked.
  static bool Loaded(const std::vector<Engine::Ref<PromotionScreenGameElement>>& tiles) {
    return std::ranges::all_of(tiles, [](const auto& tile) { return !tile->IsWorking(); });
  }

  // Kept so that a test can see the show end: the task is done once the screen has been closed.
  Engine::Task<> shown;
  std::vector<std::string> impressions, taps;
};

TEST_F(PromotionScreens, AHeaderThenASectionForEachGroupThatAsksToBeHere) {
  Open();
  ASSERT_EQ(Sections().size(), 2u);
  PromotionScreenGroupElement& large = *Sections()[0];
  PromotionScreenGroupElement& plain = *Sections()[1];
  EXPECT_EQ(large.Group()->GroupKey, "Large");
  EXPECT_EQ(plain.Group()->GroupKey, "Plain");
  // The header goes first, and the sections follow one below the other.
  const Engine::Rect header = Header().GetComponent<Engine::RectTransform>()->ScreenRect();
  // Screen coordinates grow upwards, so the top of a section is its Max().y and the bottom of the
  // element above is that one's Min().y; the gap between them is 12.
  EXPECT_NEAR(large.Rect().ScreenRect().Max().y, header.Min().y - 12, 1);
  EXPECT_NEAR(plain.Rect().ScreenRect().Max().y, large.Rect().ScreenRect().Min().y - 12, 1);

  ASSERT_TRUE(Eventually([&] { return Loaded(Tiles(large)) && Loaded(Tiles(plain)); }));
  EXPECT_EQ(TextOf(large, "Title"), "New games");
  // "Plain" names no translationKey, so its title shows the placeholder text instead of staying
  // blank.
  EXPECT_EQ(TextOf(plain, "Title"), "MISSING_TRANSLATION_KEY");
  const auto grid = [](PromotionScreenGroupElement& section) {
    const Engine::GridLayout& layout = *section.GetComponentInChildren<Engine::GridLayout>(Engine::Inactive::Include);
    return fmt::format("{} {} {} {} {}", layout.ConstraintCount(), layout.CellSize().x, layout.Spacing().x,
                       layout.Padding().top, layout.Padding().bottom);
  };
  // The numbers are columns, cell width, horizontal spacing, and top and bottom padding. The
  // isLarge flag alone sets the two groups' options apart here, and it gives fewer, wider cells.
  EXPECT_EQ(grid(large), "4 230 60 40 40");
  EXPECT_EQ(grid(plain), "5 185 50 40 25");

  // This app leaves the grid, and the last tile takes its cell; an installed app stays, marked.
  EXPECT_TRUE(TakeError("You have this game com.pelkar.vostrel in promotion screen, please remove it!"));
  std::vector<std::string> names;
  for (const auto& tile : Tiles(large)) names.push_back(tile->GameData()->Info->PublicName);
  EXPECT_THAT(names, ElementsAre("a", "installed", "b"));
  const std::vector<Engine::Ref<PromotionScreenGameElement>> tiles = Tiles(large);
  const float first = tiles[0]->Rect().AnchoredPosition().x;
  // Cells are 230 wide and 60 apart, so b, last in the list, sits one step of 290 from the first
  // tile, in the cell this app left. The installed game stays two steps away at 580, although it
  // comes before b in the component order.
  EXPECT_NEAR(tiles[2]->Rect().AnchoredPosition().x - first, 230 + 60, 0.5f);
  EXPECT_NEAR(tiles[1]->Rect().AnchoredPosition().x - first, 2 * (230 + 60), 0.5f);
  const auto marked = [](PromotionScreenGameElement& tile, const char* marker) {
    return tile.GetTransform().Find(marker)->GetGameObject().ActiveSelf();
  };
  EXPECT_FALSE(marked(*Tiles(large)[0], "Installed"));
  EXPECT_TRUE(marked(*Tiles(large)[1], "Installed"));
  EXPECT_TRUE(marked(*Tiles(large)[0], "Free"));
  EXPECT_FALSE(marked(*Tiles(large)[2], "Free"));
  EXPECT_EQ(TextOf(*tiles[0], "Name"), "Game a");
  // The document's self_description does not fill a tile's description, though the header shows
  // its translation.
  EXPECT_EQ(TextOf(*tiles[0], "Description"), "MISSING_DESCRIPTION_KEY");
}

TEST_F(PromotionScreens, TilesTakeTurnsATenthOfASecondApartAndSectionsTakeThemSideBySide) {
  Open();
  const double opened = Engine::Time::PreciseUnscaledNow();
  ASSERT_TRUE(Eventually([&] { return Loaded(Tiles(*Sections()[1])); }));
  // The tiles ask for their documents as their turns come: a section's tiles a tenth of a second apart, the two
  // sections' side by side, after the header has asked for all of its own at once.
  std::map<long, int> perTenth;
  for (std::size_t i = 0; i < Client().requested.size(); ++i) {
    const double at = Client().requestedAt[i] - opened;
    // Only game documents count, not pictures or the configuration. The header asks while Open is
    // still running, a moment before the noted time, so requests up to 0.05 seconds early are let
    // in and round to tenth 0.
    if (Client().requested[i].starts_with("CrossPromo/Games/") && at > -0.05) ++perTenth[std::lround(at * 10)];
  }
  // Five requests come from the header at tenth 0. Both sections then ask once a tenth until the
  // four tiles of "Large" are through, and "Plain" goes on alone up to its twelfth: 5 + 4 * 2 + 8
  // = 21 requests.
  std::map<long, int> expected = {{0, 5}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
  for (long tenth = 5; tenth <= 12; ++tenth) expected[tenth] = 1;
  EXPECT_EQ(perTenth, expected);
}

TEST_F(PromotionScreens, ATileReportsOnlyOnceItIsScrolledIntoView) {
  Open();
  PromotionScreenGroupElement& plain = *Sections()[1];
  ASSERT_TRUE(Eventually([&] { return Loaded(Tiles(*Sections()[0])) && Loaded(Tiles(plain)); }));
  Wait(1);
  const Engine::Rect screen = Find("Promotion Screen").GetComponent<Engine::RectTransform>()->ScreenRect();
  const auto tiles = [&] {
    std::vector<Engine::Ref<PromotionScreenGameElement>> all = Tiles(*Sections()[0]);
    std::ranges::copy(Tiles(plain), std::back_inserter(all));
    return all;
  };
  const auto reports = [&] {
    // Header impressions land in the same list, so the grid's own are told apart by the end of
    // their path.
    return std::ranges::count_if(impressions, [](const std::string& line) { return line.ends_with("gridelement"); });
  };
  int onScreen = 0;
  for (const auto& tile : tiles()) {
    const bool seen = tile->Rect().ScreenRect().Overlaps(screen);
    EXPECT_EQ(tile->Reported(), seen) << tile->GameData()->Info->PublicName;
    onScreen += seen;
  }
  // Some of the 15 tiles, three in "Large" and twelve in "Plain", must still be out of view, or
  // the scrolling below would prove nothing.
  ASSERT_LT(onScreen, 15);
  EXPECT_EQ(reports(), onScreen);
  EXPECT_THAT(impressions, testing::Contains("Large b promotionscreen.gridelement"));

  // Scrolled to the end, the rest report within half a second, each once.
  Find("Promotion Screen/Panel/List").GetComponent<Engine::ScrollView>()->SetNormalizedPosition(Engine::AxisY, 0);
  Wait(0.6f);
  for (const auto& tile : tiles()) EXPECT_TRUE(tile->Reported());
  // The total equals the number of tiles, so those seen before the scroll have not reported a
  // second time.
  EXPECT_EQ(reports(), 15);
  EXPECT_THAT(impressions, testing::Contains("Plain f promotionscreen.gridelement"));
}

TEST_F(PromotionScreens, TheHeaderFeaturesItsGamesInTurnAndATapMeansTheOneOnScreen) {
  Open();
  PromotionScreenHeader& header = Header();
  // Installed, and without a game banner: left out.
  std::vector<std::string> featured;
  ASSERT_TRUE(Eventually([&] { return !header.Games().empty(); }));
  for (const ResolvedGameInfo& game : header.Games()) featured.push_back(game.Info->PublicName);
  EXPECT_THAT(featured, ElementsAre("a", "b", "c"));
  // Tapped before its first pictures are in, it means the first game.
  header.Click();
  std::vector<std::string> shown;
  for (int turn = 0; turn < 4; ++turn) {
    // A turn is counted only when the active name differs from the last one noted, so a picture
    // that stays up is not taken for a new turn.
    ASSERT_TRUE(Eventually(
        [&] { return !ActiveGame(header).empty() && (shown.empty() || ActiveGame(header) != shown.back()); }));
    shown.push_back(ActiveGame(header));
    // A picture stays up longer than this wait: after the fourth turn the tap below still means a.
    Wait(3.8f);
  }
  EXPECT_THAT(shown, ElementsAre("a", "b", "c", "a"));
  // Four turns give three impressions, because the second showing of a is not reported again.
  EXPECT_EQ(
      std::ranges::count_if(impressions, [](const std::string& line) { return line.find("header") != line.npos; }), 3);
  EXPECT_THAT(impressions, testing::Contains("PromotionScreenHeader b promotionscreen.header"));
  header.Click();
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0], "PromotionScreenHeader a promotionscreen.header");
  EXPECT_EQ(taps[1], "PromotionScreenHeader a promotionscreen.header");
  // The game banner has two options, so the tap says which one this install saw.
  EXPECT_EQ(header.GetCustomizer(*header.Games()[0].Info).Customizations.size(), 1u);
}

TEST_F(PromotionScreens, TheFreeMarkerFollowsTheGameAndTheDescriptionIsTranslated) {
  Engine::Service<Engine::Device>().SetLanguage(Engine::SystemLanguage::French);
  // The fixture's French table has no text for game_a, so it is written again with one before the
  // screen opens.
  Texts("French", {{"section_new", "Nouveaux jeux"}, {"game_a", "Une grenouille"}});
  Open();
  PromotionScreenHeader& header = Header();
  Engine::GameObject& free = header.GetTransform().Find("Free")->GetGameObject();
  const auto visible = [&] { return free.GetComponent<Engine::Animator>()->GetBool("IsVisible"); };
  ASSERT_TRUE(Eventually([&] { return ActiveGame(header) == "a"; }));
  Wait(0.5f);
  EXPECT_TRUE(free.ActiveSelf());
  EXPECT_TRUE(visible());
  EXPECT_EQ(TextOf(header, "Info/Name"), "Game a");
  // The translations come from the served files on a thread of their own, which a busy machine may hold back until
  // the header has gone on to the next game: its description is then looked at when it comes back to this one.
  EXPECT_TRUE(Eventually([&] { return TextOf(*Sections()[0], "Title") == "Nouveaux jeux"; }));
  EXPECT_TRUE(
      Eventually([&] { return ActiveGame(header) == "a" && TextOf(header, "Info/Description") == "Une grenouille"; }));
  ASSERT_TRUE(Eventually([&] { return ActiveGame(header) == "b"; }));
  // For b, is_free is there but false: the marker stays active and its animator hides it. For c
  // the option is missing altogether, and the marker object itself is switched off.
  EXPECT_TRUE(free.ActiveSelf());
  EXPECT_FALSE(visible());
  ASSERT_TRUE(Eventually([&] { return ActiveGame(header) == "c"; }));
  EXPECT_FALSE(free.ActiveSelf());
}

TEST_F(PromotionScreens, WithNothingToFeatureOrOfflineTheHeaderGoesAndTheSectionsMoveUp) {
  struct Case {
    const char* name;
    const char* header;  // the header group's items
    bool offline;        // after the first picture
  };
  for (const Case& test :
       {Case{"nothing to feature", R"([{"GameInfoKey": "Games/installed.json"}])", false},
        Case{"offline", R"([{"GameInfoKey": "Games/a.json"}, {"GameInfoKey": "Games/b.json"}])", true}}) {
    SCOPED_TRACE(test.name);
    // Each case starts from a restart, after which its own configuration is served and the
    // installed folder and the app handler are set up again before the screen opens.
    Restart();
    Configure(fmt::format(R"([
      {{"GroupKey": "PromotionScreenHeader", "BooleanOptions": [{{"Key": "show_in_promotion_screen", "Value": true}}],
       "Items": {}}},
      {{"GroupKey": "Plain", "BooleanOptions": [{{"Key": "show_in_promotion_screen", "Value": true}}],
       "Items": [{{"GameInfoKey": "Games/c.json"}}]}}])",
                          test.header));
    std::filesystem::create_directories(Services::LocalFileServices::FolderOf("com.maker.installed"));
    Engine::Runtime::Current().Provide<IAppHandler>(std::make_unique<SiblingAppHandler>());
    Open();
    PromotionScreenGroupElement& plain = *Sections()[0];
    if (test.offline) {
      // The network goes only after the first picture is in, since a header that is offline while
      // still loading its games stays busy instead of leaving. The picture of b can then no longer
      // be fetched.
      ASSERT_TRUE(Eventually([&] { return ActiveGame(Header()) == "a"; }));
      Client().offline = true;
    }
    Engine::GameObject& header = Find("Groups/Header");
    ASSERT_TRUE(Eventually([&] { return !header.ActiveSelf(); }));
    EXPECT_FALSE(header.GetComponent<PromotionScreenHeader>()->IsWorking());
    // The section now begins at the top of the list.
    const float listTop =
        Find("Promotion Screen/Panel/List").GetComponent<Engine::RectTransform>()->ScreenRect().Max().y;
    EXPECT_NEAR(plain.Rect().ScreenRect().Max().y, listTop - 6, 1);  // below the list's padding
    // Put back so that the next case can load its configuration.
    Client().offline = false;
  }
}

TEST_F(PromotionScreens, OfflineTilesStayBusyAndSaySo) {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  // The configuration must arrive while there is still a network, or there would be no groups to
  // build the sections from.
  Await(system.ConfigurationUpdate());
  Client().offline = true;
  Open();
  PromotionScreenGroupElement& plain = *Sections()[1];
  // The last of the twelve tiles has its turn after 1.2 seconds, so by now each one has tried to
  // load.
  Wait(1.5f);
  for (const auto& tile : Tiles(plain)) {
    EXPECT_TRUE(tile->IsWorking());
    EXPECT_TRUE(tile->GetTransform().Find("Offline")->GetGameObject().ActiveSelf());
  }
  // Offline while it loads its games, the header stays busy and empty.
  EXPECT_TRUE(Header().IsWorking());
  EXPECT_TRUE(Header().Games().empty());
  EXPECT_TRUE(impressions.empty());
}

TEST_F(PromotionScreens, ClosingEndsTheShowAndCancelsTheTilesStillWaiting) {
  // The reference turns false once the screen is destroyed, which is how the test below sees that
  // it is really gone and not just hidden.
  const Engine::Ref<PromotionScreen> screen = &Open();
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  Step();
  Find("Promotion Screen/Panel/Close").GetComponent<Engine::Button>()->onClick.Raise();
  EXPECT_TRUE(Eventually([&] { return shown.IsDone(); }));
  EXPECT_FALSE(shown.HasFailed());
  EXPECT_FALSE(system.GetPromotionScreenSystem().IsVisible());
  EXPECT_FALSE(screen);
  // Longer than the 1.2 seconds until the last tile's turn, so a tile that was not cancelled would
  // have had time to load and report. Header impressions from before the closing are allowed.
  Wait(2);
  EXPECT_FALSE(std::ranges::any_of(impressions, [](const std::string& line) { return line.ends_with("gridelement"); }));
}

TEST_F(PromotionScreens, TheSideListsMoreGamesTileOpensTheScreenOnceAndATileTapGoesPastTheGate) {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  Await(system.ConfigurationUpdate());
  bool asked = false;
  // Answers yes at once and notes that it was asked. "Plain" has no parental_gate option, and a
  // group without one asks.
  system.SetParentalGate([&]() -> Engine::Task<bool> {
    asked = true;
    co_return true;
  });
  system.VerticalBannerSystem().SetShow(true);
  // The side list must have finished both opening and loading before its tile is tapped.
  ASSERT_TRUE(Eventually([&] {
    return system.VerticalBannerSystem().Screen() && !system.VerticalBannerSystem().Screen()->IsOpening() &&
           system.VerticalBannerSystem().Screen()->IsLoaded();
  }));
  VerticalBannerWebViewElement& more = *Engine::Scenes::FindComponents<VerticalBannerWebViewElement>().front();
  more.Click();
  more.Click();
  ASSERT_TRUE(Eventually([&] { return system.GetPromotionScreenSystem().Screen() != nullptr; }));
  // Gives the second tap a few frames in which it could have opened another screen.
  Step(3);
  EXPECT_EQ(Engine::Scenes::FindComponents<PromotionScreen>().size(), 1u);
  PromotionScreenGroupElement& plain = *Sections()[1];
  ASSERT_TRUE(Eventually([&] { return Loaded(Tiles(plain)); }));
  std::vector<std::string> opened;
  Engine::Service<Engine::Device>().UrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
  Tiles(plain)[2]->Click();
  EXPECT_TRUE(Eventually([&] { return !opened.empty(); }));
  EXPECT_TRUE(asked);
  // The third tile is c, whose identifier takes the place of {TARGET_IDENTIFIER} in the configured
  // link.
  EXPECT_THAT(opened, ElementsAre("https://store.example/com.maker.c"));
}

}  // namespace
}  // namespace CrossPromo
