/*
 * Runs PromotionScreenSystem with a screen component that records how it is shown, on templates
 * and a configuration served from a local folder. The fixture writes settings, a built-in
 * template, a configuration and a bundle, then builds the tracker on the client those settings
 * define. A test makes a system on top of that, calls ShowAsync and steps frames until Screen() is
 * set or the show's task ends. The provider is a shared asset, so a test can ask it whether the
 * system still holds the bundle's template.
 */
#include "crosspromo/screens.h"

#include "crosspromo/served_files.h"
#include "services/files/bundle_bytes.h"

namespace CrossPromo {
namespace {

/// A screen that notes what it was shown with, and can be told to fail.
class NotingScreen : public Engine::Behaviour, public ICrossPromoScreen {
 public:
  static void Describe(Engine::TypeBuilder<NotingScreen>& type) { type.Base<Engine::Behaviour>(); }

  void Show(Services::IFileClient&, std::shared_ptr<const CrossPromoConfiguration> configuration) override {
    // Counted and stored before the throw, so that a failing show still leaves its trace.
    ++shown;
    shownWith = std::move(configuration);
    if (fail) throw std::runtime_error("The screen broke");
  }

  int shown = 0;
  // Can be set from a Loaded handler, since Loaded is raised before Show is called.
  bool fail = false;
  std::shared_ptr<const CrossPromoConfiguration> shownWith;
};
// The templates below name the component by this string, so the two must match.
REGISTER_TYPE(NotingScreen, "Test.NotingScreen");

class Screens : public Testing::WaitingTest {
 protected:
  Screens() {
    // Both views ask for the same bundle and differ in ResourcesKey. Only crosspromo/noting gets a
    // built-in file below, so LostView has nothing to fall back on when the bundle is absent.
    AddSettings(R"(
      Served: {CrossPromo.ServedFiles: {}}
      ScreenView:
        CrossPromo.TemplateProvider:
          _fallbackSetup: {BundleFileKey: Bundles/screen, NameInBundle: screen, ResourcesKey: crosspromo/noting}
      LostView:
        CrossPromo.TemplateProvider:
          _fallbackSetup: {BundleFileKey: Bundles/screen, NameInBundle: screen, ResourcesKey: crosspromo/lost})");
    AddFile("templates/crosspromo/noting.yaml", "{name: Built-in screen, Test.NotingScreen: {}}");
    // Lets a template that comes from a bundle carry the test's component.
    Services::AssetBundle::AllowComponent("Test.NotingScreen");
    Serve("CrossPromo/Configs/app.json", R"({"PublicName": "Vostrel", "Groups": [{"GroupKey": "Games"}]})");
    Serve("Bundles/screen", Services::BundleBytes({"screen.yaml", "{name: Served screen, Test.NotingScreen: {}}"}));
    // Comes after AddSettings, because Client() loads the asset that those settings describe.
    tracker = std::make_unique<CrossPromoConfigTracker>(Client());
  }

  void Serve(const std::string& key, std::string_view text) { Engine::Files::Write(DataDir() / "served" / key, text); }
  static ServedFiles& Client() { return *Engine::Assets::Load<ServedFiles>("Served"); }
  static Engine::Ref<TemplateProvider> Provider() { return Engine::Assets::Load<TemplateProvider>("ScreenView"); }

  using System = PromotionScreenSystem<NotingScreen>;
  // The system gets a bare pointer to the fixture's tracker. Tests keep the system in a local
  // variable, so it is gone before the tracker is.
  std::unique_ptr<System> MakeSystem(const char* provider = "ScreenView") {
    return std::make_unique<System>(&Client(), Engine::Assets::Load<TemplateProvider>(provider), tracker.get());
  }

  std::unique_ptr<CrossPromoConfigTracker> tracker;
};

TEST_F(Screens, ASecondShowJoinsTheFirstAndBothEndWhenTheScreenCloses) {
  // The configuration is awaited before the show, so that the screen can be checked for receiving
  // exactly this one.
  Await(tracker->UpdateConfigAsync("CrossPromo/Configs/app.json", {}));
  const auto screens = MakeSystem();
  std::vector<int> shownWhenLoaded;
  // Notes the count at the moment Loaded is raised. A 0 here proves that listeners run before
  // Show, and the later count of 1 that Show followed.
  screens->Loaded.Subscribe([&](NotingScreen& view) { shownWhenLoaded.push_back(view.shown); });

  const Engine::Task<> first = screens->ShowAsync();
  // Visible already while its template is fetched.
  EXPECT_TRUE(screens->IsVisible());
  EXPECT_FALSE(screens->Screen());
  const Engine::Task<> second = screens->ShowAsync();
  ASSERT_TRUE(Eventually([&] { return screens->Screen() != nullptr; }));
  // Extra frames give the second show time to put up a screen of its own, which the count of one
  // below would reveal.
  Step(3);
  NotingScreen& view = *screens->Screen();
  EXPECT_EQ(Engine::Scenes::FindComponents<NotingScreen>().size(), 1u);
  EXPECT_EQ(view.GetGameObject().Name(), "Served screen");
  // Listened to before it fills itself, and filled with the configuration that had arrived.
  EXPECT_EQ(shownWhenLoaded, std::vector<int>{0});
  EXPECT_EQ(view.shown, 1);
  EXPECT_EQ(view.shownWith, tracker->Configuration());
  EXPECT_TRUE(Provider()->LoadedFromBundle());
  EXPECT_FALSE(first.IsDone());

  // Taken before the object is destroyed. It turns false once the component is gone, whereas
  // `view` must not be touched after the next line.
  const Engine::Ref<NotingScreen> closed(&view);
  // Destroying the game object is what closes the screen here. Both waiting tasks must then end,
  // and without failure.
  Engine::Destroy(view.GetGameObject());
  EXPECT_TRUE(Eventually([&] { return first.IsDone() && second.IsDone(); }));
  EXPECT_FALSE(first.HasFailed());
  EXPECT_FALSE(screens->IsVisible());
  // The template is let go with the screen, and the next show brings a new one up.
  EXPECT_FALSE(Provider()->LoadedFromBundle());
  const Engine::Task<> again = screens->ShowAsync();
  ASSERT_TRUE(Eventually([&] { return screens->Screen() != nullptr; }));
  // The new view may sit where the closed one was, so it is told apart by the closed one being gone.
  EXPECT_FALSE(closed);
  EXPECT_EQ(Engine::Scenes::FindComponents<NotingScreen>().size(), 1u);
  // A count of 1 belongs to a fresh component, as the closed one had already been shown once.
  EXPECT_EQ(screens->Screen()->shown, 1);
}

TEST_F(Screens, BeforeTheConfigurationArrivesTheScreenIsShownWithNone) {
  const auto screens = MakeSystem();
  // The task is not kept, as it would end only with the screen. The test waits for Screen()
  // instead.
  screens->ShowAsync();
  ASSERT_TRUE(Eventually([&] { return screens->Screen() != nullptr; }));
  EXPECT_EQ(screens->Screen()->shown, 1);
  // No UpdateConfigAsync has run in this test, so the tracker has nothing to hand over. The screen
  // is shown all the same, with a null configuration.
  EXPECT_EQ(screens->Screen()->shownWith, nullptr);
}

TEST_F(Screens, AShowThatCannotPutItsScreenUpEndsAndALaterOneTriesAgain) {
  struct Case {
    const char* name;
    const char* served;  // the bundle's template, or none
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no template anywhere", nullptr, "Could not load integrated view prefab!"},
      {"a template without the screen", "{name: Bare}", "Game object Bare does not have a T on it!"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    // Built again so that it uses the client as loaded after the restart.
    tracker = std::make_unique<CrossPromoConfigTracker>(Client());
    // Removes the bundle that the fixture served, which leaves the first case with no template at
    // all.
    std::filesystem::remove_all(DataDir() / "served");
    if (test.served) Serve("Bundles/screen", Services::BundleBytes({"screen.yaml", test.served}));
    // This view has no built-in copy.
    const auto screens = MakeSystem("LostView");
    const Engine::Task<> show = screens->ShowAsync();
    EXPECT_TRUE(Eventually([&] { return show.IsDone(); }));
    // A template that cannot be used is logged and ends the show normally. Only an exception from
    // the screen itself makes the task fail, as the next test shows.
    EXPECT_FALSE(show.HasFailed());
    EXPECT_TRUE(TakeError(test.error));
    // Without a bundle the built-in copy is tried too, so two errors are logged. In the second
    // case the bundle does yield a template, and only the missing component is reported.
    if (!test.served) EXPECT_TRUE(TakeError("Could not load crosspromo/lost from resources!"));
    EXPECT_FALSE(screens->IsVisible());
    EXPECT_TRUE(Engine::Scenes::FindComponents<NotingScreen>().empty());
    // A later show tries again, and gets the screen once the bundle holds it.
    Serve("Bundles/screen", Services::BundleBytes({"screen.yaml", "{name: Mended, Test.NotingScreen: {}}"}));
    screens->ShowAsync();
    EXPECT_TRUE(Eventually([&] { return screens->Screen() != nullptr; }));
  }
}

TEST_F(Screens, AScreenThatFailsToFillItselfEndsTheShowWithItsError) {
  const auto screens = MakeSystem();
  // The handler runs between the creation of the view and its Show, which is the one moment when
  // the flag can still make that Show throw.
  screens->Loaded.Subscribe([](NotingScreen& view) { view.fail = true; });
  const Engine::Task<> show = screens->ShowAsync();
  EXPECT_TRUE(Eventually([&] { return show.IsDone(); }));
  EXPECT_TRUE(show.HasFailed());
  EXPECT_THROW(show.Result(), std::runtime_error);
  EXPECT_TRUE(TakeError("The screen broke"));
  EXPECT_FALSE(screens->IsVisible());
  // The template is let go after a failure as well, not only after a normal close.
  EXPECT_FALSE(Provider()->LoadedFromBundle());
}

TEST_F(Screens, EachMissingPartIsNamed) {
  EXPECT_THROW(System(nullptr, Provider(), tracker.get()), Engine::ArgumentNull);
  try {
    System(&Client(), nullptr, tracker.get());
    // Reached only if the constructor accepts the null, which would otherwise pass unnoticed.
    ADD_FAILURE();
  } catch (const Engine::ArgumentNull& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("templateProvider"));
  }
  try {
    System(&Client(), Provider(), nullptr);
    ADD_FAILURE();
  } catch (const Engine::ArgumentNull& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("tracker"));
  }
}

}  // namespace
}  // namespace CrossPromo
