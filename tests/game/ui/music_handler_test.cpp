/*
 * Drives the music player through switches, mutes and fades, and checks where its volume and clip
 * end up. The fixture loads one music object and steps once, after which the tests reach it
 * through the handler's Instance, so loading a second object makes the same call return the newer
 * one. Wait moves the fades along. The last test starts from the shell fixture instead, because it
 * needs views to switch between.
 */
#include "game/ui/music_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/ui/view.h"
#include "game/ui/shell_test.h"

namespace Game {
namespace {

using namespace Engine;
using Shell = Testing::ShellTest;

constexpr std::string_view MusicObject = R"(
- name: Music
  AudioSource: {clip: music/title, loop: true, volume: 0.8}
  MusicHandler: {_gameViewThemeMusic: music/town, _splashViewThemeMusic: music/title}
)";

class Music : public Testing::GameTest {
 protected:
  void SetUp() override {
    Load(MusicObject);
    Step();
  }
  static MusicHandler& Handler() { return *MusicHandler::Instance(); }
  static Ref<AudioClip> Clip(std::string_view name) { return Assets::Load<AudioClip>(name); }
};

// Each of these used to leave the music quieter than it was meant to be, or silent: the level to come back to was
// taken from wherever a fade had got to, or from the silenced source.
TEST_F(Music, QuickSwitchesAndMutingAlwaysComeBackToTheIntendedVolume) {
  struct Case {
    const char* name;
    std::function<void(MusicHandler&)> play;
  };
  const Case cases[] = {
      {"a switch halfway through a fade-in",
       [&](MusicHandler& music) {
         music.SetMusic(Clip("music/town"), true);
         Wait(0.5f);
         music.SetMusic(Clip("music/title"), true);
       }},
      {"muting halfway through a fade-in",
       [&](MusicHandler& music) {
         music.SetMusic(Clip("music/town"), true);
         Wait(0.3f);
         music.Mute(false);
         Wait(0.2f);
         music.Unmute(true);
       }},
      {"a switch while muted",
       [&](MusicHandler& music) {
         music.Mute(true);
         Wait(0.4f);
         music.SetMusic(Clip("music/town"), true);
         Wait(0.4f);
         music.Unmute(true);
       }},
      {"a fade out and a switch before it ends",
       [&](MusicHandler& music) {
         music.SetVolumeWithFade(0.6f, 1);
         Wait(0.2f);
         music.SetMusic(Clip("music/town"), true);
         Wait(0.2f);
         music.SetMusic(Clip("music/title"), true);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A fresh object takes over as the instance, so each case starts unmuted at volume 0.8,
    // whatever the case before it left behind.
    Load(MusicObject, test.name);
    Step();
    // Only the fade-out case asks for a new level, 0.6; the others must return to the scene's 0.8.
    const float intended = std::string_view(test.name).starts_with("a fade out") ? 0.6f : 0.8f;
    test.play(Handler());
    // Outlasts a fade that the case left running, so the volume read below has settled.
    Wait(1.2f);
    EXPECT_FALSE(Handler().IsMuted());
    EXPECT_NEAR(Handler().AudioSourceVolume(), intended, 0.01f);
    EXPECT_TRUE(Find("Music").GetComponent<AudioSource>()->IsPlaying());
  }
}

TEST_F(Music, WhileMutedTheLevelOnlyChangesWhatUnmutingRestores) {
  Handler().Mute(false);
  EXPECT_EQ(Handler().AudioSourceVolume(), 0);
  Handler().SetVolume(0.5f);
  EXPECT_FALSE(Handler().SetVolumeWithFade(0.3f, 1));
  Wait(1.1f);
  EXPECT_EQ(Handler().AudioSourceVolume(), 0);
  // One for SetVolume and one for the refused fade, both called while muted.
  EXPECT_EQ(CountLogged("The music Audio Source is muted!"), 2);
  EXPECT_FALSE(Handler().Mute(true));
  Handler().Unmute(false);
  // The refused fade came after SetVolume(0.5), so its 0.3 is the level restored.
  EXPECT_NEAR(Handler().AudioSourceVolume(), 0.3f, 0.001f);
  EXPECT_FALSE(Handler().Unmute(true));
}

TEST_F(Music, TheNewestPlayerIsTheOneThatPlays) {
  const Ref<MusicHandler> first = MusicHandler::Instance();
  Load(MusicObject, "Other");
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(MusicHandler::Instance());
}

TEST_F(Shell, TheMusicFollowsTheViewsButNotTheFirstOne) {
  Launch();
  Load(MusicObject, "Music");
  Step();
  const auto& source = *Find("Music").GetComponent<AudioSource>();
  Views().ShowGameView(true);
  // Still the title's clip: this first change of view is not followed, while the game view after
  // the splash below brings the town music.
  EXPECT_EQ(source.Clip()->Name(), "music/title");
  Views().ShowSplashView(true);
  Views().ShowGameView(true);
  EXPECT_EQ(source.Clip()->Name(), "music/town");
  // The new clip starts from silence and is up to 0.8 within 1.1 s.
  EXPECT_EQ(source.Volume(), 0);
  Wait(1.1f);
  EXPECT_NEAR(source.Volume(), 0.8f, 0.01f);
  Load("- {name: Table}", "Table");
  EXPECT_EQ(Views().CurrentView, ViewType::SceneView);
  EXPECT_EQ(source.Clip()->Name(), "music/town");
  Views().ShowSplashView(true);
  EXPECT_EQ(source.Clip()->Name(), "music/title");
}

}  // namespace
}  // namespace Game
