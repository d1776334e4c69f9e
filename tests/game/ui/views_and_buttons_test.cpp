/*
 * Drives the launched shell through clicks, scene loads and waits, and checks what follows: the
 * current view, the visible popups, the mixer groups that are on and the ads asked for. A test
 * goes through Launch, which stops at the title, or LaunchIntoGame, which goes on to the game
 * view. Effects that take time are read after Wait, and those that leave only a trace in the log
 * are counted with CountLogged.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/view.h"
#include "game/ui/audio_mixer_group_handler.h"
#include "game/ui/shell_test.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"

namespace Game {
namespace {

using namespace Engine;
using Group = AudioMixerGroupHandler::AudioMixerGroup;
using Shell = Testing::ShellTest;

TEST_F(Shell, StartFadesToTheGameAndIsReportedOnlyTheFirstTimeEver) {
  Launch();
  Click("Start");
  EXPECT_TRUE(Views().InSplashView());
  // The splash view is still current after the click, so this request falls into the middle of the
  // change that Start began. It must neither stop the game view from coming nor log the Hud twice.
  Views().FadeToSplashView();
  Wait(1);
  EXPECT_TRUE(Views().InGameView());
  EXPECT_FALSE(Find("Title").ActiveSelf());
  EXPECT_EQ(CountLogged("screen_name=Hud screen_class=GameView"), 1);

  Restart();
  Launch();
  Click("Start");
  EXPECT_EQ(CountLogged("state=FirstPressed"), 1);
}

TEST_F(Shell, AnnouncesAClickWhosePopupIsUnknown) {
  LaunchIntoGame();
  std::vector<UIButtonsHandler::ButtonType> clicks;
  UIButtonsHandler::Instance()->OnClick.Subscribe(&Queue(), [&](auto button) { clicks.push_back(button); });
  EXPECT_FALSE(UIButtonsHandler::OpenPopup("No Such Popup"));
  Click("Shop");
  EXPECT_EQ(clicks, std::vector{UIButtonsHandler::ButtonType::Shop});
}

TEST_F(Shell, AnUnsetViewLeavesTheCurrentOne) {
  LaunchIntoGame();
  Views().ShowSkinsView(true);
  EXPECT_TRUE(Views().InGameView());
  EXPECT_EQ(CountLogged("SkinsView is null!"), 1);
}

TEST_F(Shell, AZoomedInSceneIsAViewUntilItClosesAndRestoresTheCamera) {
  LaunchIntoGame();
  Load("- {name: Town}", "Rooms");
  EXPECT_TRUE(Views().InGameView());

  for (const bool withInterstitial : {false, true}) {
    Load("- {name: Table}", "Table");
    EXPECT_EQ(Views().CurrentView, ViewType::SceneView);
    EXPECT_FALSE(Get<View>("Hud").IsVisible());
    // Both are switched off by hand, so the checks after the unloading can pass only if it
    // switches them on again.
    Get<Camera>("Main Camera").SetEnabled(false);
    Get<AudioListener>("Audio Listener").SetEnabled(false);

    UnloadZoomedInScene::Unload("Table", withInterstitial);
    Wait(1);
    EXPECT_FALSE(Scenes::Find("Table"));
    EXPECT_TRUE(Views().InGameView());
    EXPECT_TRUE(Get<Camera>("Main Camera").Enabled());
    EXPECT_TRUE(Get<AudioListener>("Audio Listener").Enabled());
    EXPECT_FALSE(Find("Fade Overlay").ActiveSelf());
  }
}

TEST_F(Shell, BackClosesASceneAndLeavesItsQueuedPopupsForTheTown) {
  LaunchIntoGame();
  Open("Settings");
  Load("- {name: Table, UnloadSceneOnAndroidDeviceBackButton: {sceneName: Table}}", "Table");
  Step();
  Service<Input>().PressBack();
  // After 0.8 s the scene is gone and nothing shows; by 1.5 s Settings is up. The popup opened
  // before the scene was loaded is held back, not dropped.
  Wait(0.8f);
  EXPECT_FALSE(Scenes::Find("Table"));
  EXPECT_EQ(Visible(), "");
  Wait(0.7f);
  EXPECT_EQ(Visible(), "Settings");
}

TEST_F(Shell, AClosedPopupAsksForOneInterstitialAlthoughItIsGoneByThen) {
  AddFile("templates/popups/offer.yaml",
          "{name: Offer, Popup: {}, PopupIdentifier: {}, PopupInterstitialCaller: {StartDelay: 0.5}}");
  LaunchIntoGame();
  Assets::Load<Framework::SavableBoolValue>("UnlockInterstitialAds")->SetValue(true);
  Services::CooldownInterstitialAdsHandler::Instance()->SetShouldShowAds(true);
  Service<Engine::Clock>().Skip(TimeSpan::FromHours(1));
  const Ref<Popup> offer = Open("Offer");
  // Two overlay clicks and a Hide ask for the same closing three times, and must still lead to a
  // single request.
  offer->onOverlayClick.Raise();
  offer->onOverlayClick.Raise();
  offer->Hide();
  // With a StartDelay of 0.5 the request is due between the two checks: none at 0.4 s, when the
  // popup is already destroyed, and one at 0.7 s. It must not depend on the popup being alive.
  Wait(0.4f);
  EXPECT_FALSE(offer);
  EXPECT_EQ(CountLogged("source=Offer"), 0);
  Wait(0.3f);
  EXPECT_EQ(CountLogged("source=Offer"), 1);
}

TEST_F(Shell, TheTitleAndPopupsMuteWithoutTouchingTheStoredSwitches) {
  AddFile("templates/popups/quiet.yaml",
          "{name: Quiet, Popup: {}, PopupIdentifier: {}, PopupToggleAudioMixer: {MixerGroup: MusicGroup}}");
  Launch();
  AudioMixerGroupHandler& mixer = *AudioMixerGroupHandler::Instance();
  mixer.Toggle(Group::SoundsGroup, true);
  // The title mutes the group although its switch was just set on; the switch is heard once the
  // game view shows.
  EXPECT_FALSE(mixer.IsMixerGroupOn(Group::SoundsGroup));
  Views().ShowGameView(true);
  EXPECT_TRUE(mixer.IsMixerGroupOn(Group::SoundsGroup));

  const Ref<Popup> quiet = Open("Quiet");
  EXPECT_FALSE(mixer.IsMixerGroupOn(Group::MusicGroup));
  // IsMixerGroupOn tells what is heard now, ShouldMixerGroupBeOn what the player chose. The popup
  // may change only the first, or closing it could not bring the music back.
  EXPECT_TRUE(mixer.ShouldMixerGroupBeOn(Group::MusicGroup));
  quiet->Hide();
  Wait(0.5f);
  EXPECT_TRUE(mixer.IsMixerGroupOn(Group::MusicGroup));
}

TEST_F(Shell, TheTitlesCanvasStartsOnWithThePlayersSoundSwitches) {
  Launch();
  AudioMixerGroupHandler& mixer = *AudioMixerGroupHandler::Instance();
  mixer.Toggle(Group::UIGroup, false);
  mixer.FakeMute(Group::MusicGroup);
  // The canvas lists both groups, but only the music returns: its mute was a fake one, while the
  // UI group was switched off by the player.
  Load("- {name: Title Canvas, Canvas: {enabled: false}, CanvasStart: {_audioMixerGroups: [MusicGroup, UIGroup]}}");
  Step();
  EXPECT_TRUE(Get<Canvas>("Title Canvas").Enabled());
  EXPECT_TRUE(mixer.IsMixerGroupOn(Group::MusicGroup));
  EXPECT_FALSE(mixer.IsMixerGroupOn(Group::UIGroup));
}

TEST_F(Shell, TheBannerIsAskedForOnceUnlockedAndUntilHidden) {
  LaunchIntoGame();
  Click("Shop");
  EXPECT_EQ(CountLogged("Trying to show Banner"), 0);

  Assets::Load<Framework::SavableBoolValue>("UnlockBannerAds")->SetValue(true);
  EXPECT_EQ(CountLogged("Trying to show Banner"), 1);
  // One retry falls within the first 1.1 s and a second within the next 10 s. The last wait of 11
  // s is long enough for a third, so an unchanged count proves that Options ended the retries.
  Wait(1.1f);
  EXPECT_EQ(CountLogged("Retrying failed"), 1);
  Wait(10);
  EXPECT_EQ(CountLogged("Retrying failed"), 2);

  Click("Options");
  Wait(11);
  EXPECT_EQ(CountLogged("Retrying failed"), 2);
}

TEST_F(Shell, TheBannerIsRetriedOnlyUntilItShows) {
  AddSettings("LocalMediationAds: {LocalMediationSdk: {card: services/ad_card, bannerFill: true}}");
  LaunchIntoGame();
  Assets::Load<Framework::SavableBoolValue>("UnlockBannerAds")->SetValue(true);
  ASSERT_TRUE(StepUntil([&] { return CountLogged("Retrying success") > 0; }, 90));
  // Longer than the gap between retries seen in the test above, so a retry that went on after the
  // success would be counted.
  Wait(11);
  EXPECT_EQ(CountLogged("Retrying success"), 1);
}

}  // namespace
}  // namespace Game
