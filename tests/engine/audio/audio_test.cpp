/*
 * Checks sounds in two ways. The first tests run on game time and look at the state of sources,
 * groups and controllers, which must behave the same whether or not a device plays anything. The
 * loopback tests replace the device by an output they render themselves, one frame's samples per
 * game frame, and measure level, frequency and balance. There the stepping and the rendering must
 * keep pace, except where one test lets the stream run dry on purpose.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_group.h"
#include "engine/core/random.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using AudioTest = Testing::GameTest;

TEST_F(AudioTest, EveryShippedSoundOpens) {
  const auto names = Content::List("sounds", ".ogg");
  // An empty list would let the loop below pass without opening anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_GT(Assets::Load<AudioClip>(name)->Length(), 0) << name;
}

TEST_F(AudioTest, PlaybackFollowsGameTimeWithoutADevice) {
  Load("[{name: Car, AudioSource: {clip: toy/car_loop, pitch: 2}}]");
  auto& source = Get<AudioSource>("Car");
  ASSERT_EQ(source.Clip()->Length(), 1);
  // At pitch 2 the one-second clip lasts 30 frames. The 15 frames at time scale 0 count, the 60
  // paused ones do not, and so the sound ends exactly at frame 15 + 14 + 1.
  Time::SetScale(0);
  Step(15);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Step(60);
  source.Resume();
  Step(14);
  EXPECT_TRUE(source.IsPlaying());
  Step();
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.PlayDelayed(0.49f);
  // The delay of 0.49 s is rounded up to 30 whole frames. The other 45 play 1.5 s of the clip at
  // double speed, which puts the loop at 0.5.
  Step(75);
  EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
  source.GetGameObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheRealGameRunsWithOrWithoutADevice) {
  options.headless = false;
  Restart();
  // Keeps the run silent on a machine that does have a device.
  Audio::SetMasterVolume(0);
  const auto sound = Assets::Load<SoundGroup>("ui/tap")->Play();
  Step();
  EXPECT_TRUE(sound->IsPlaying());
  Wait(0.2f);
  // The controller is gone once its sound has ended, and the reference to it then reads as empty.
  EXPECT_FALSE(sound);
}

TEST_F(AudioTest, AnUndecodableSoundIsNamedOnceAndNothingPlays) {
  AddFile("sounds/broken.ogg", "not a sound");
  const auto group = Assets::Load<SoundGroup>("broken");
  const auto sound = group->Play();
  group->Play();
  Step();
  EXPECT_FALSE(sound);
  // The group was played twice but the file is named once. The count comes before the error is
  // taken.
  EXPECT_EQ(CountLogged("broken.ogg"), 1);
  EXPECT_TRUE(TakeError("broken.ogg"));
  EXPECT_FALSE(Assets::Find<SoundGroup>("absent"));
}

TEST_F(AudioTest, FadesWithDistanceFromTheEnabledListener) {
  Load(R"([{name: Ear, position: [1, 0, -10], AudioListener: {}},
           {name: Tap, position: [5, 0], AudioSource: {spatialBlend: 1, minDistance: 2, maxDistance: 10}}])");
  auto& source = Get<AudioSource>("Tap");
  // Only the distance in the plane counts, here 4; with the depth of 10 the source would be out of
  // range. Linear fading gives (10 - 4) / (10 - 2) = 0.75, logarithmic 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(source.HeardVolume(), 0.75f);
  source.SetRolloff(AudioSource::Rolloff::Logarithmic);
  EXPECT_FLOAT_EQ(source.HeardVolume(), 0.5f);
  Find("Ear").GetTransform().SetPosition(Vec2(0, 1000));
  // Beyond the maximum distance nothing is heard, even with the logarithmic curve, which by itself
  // would leave a little.
  EXPECT_EQ(source.HeardVolume(), 0);
  source.SetSpatialBlend(0.25f);
  // Three quarters of the sound ignore the distance. Without an active listener it is heard in
  // full.
  EXPECT_FLOAT_EQ(source.HeardVolume(), 0.75f);
  Find("Ear").SetActive(false);
  EXPECT_EQ(source.HeardVolume(), 1);
}

TEST_F(AudioTest, GroupsVaryWithinTheirRanges) {
  AddSettings("Taps: {SoundGroup: {clips: [ui/tap, ui/tick], volume: [-20, -20], pitch: [0, 12]}}");
  std::set<std::string> clips;
  std::set<float> pitches;
  for (int i = 0; i < 30; ++i) {
    const auto sound = Assets::Load<SoundGroup>("Taps")->Play();
    // The group's volume is in decibels, and -20 makes 0.1. Its pitch is in semitones, so 0 to 12
    // gives factors from 1 to 2.
    EXPECT_FLOAT_EQ(sound->Volume(), 0.1f);
    clips.insert(sound->Clip()->Name());
    pitches.insert(sound->Pitch());
  }
  EXPECT_EQ(clips.size(), 2u);
  // Thirty draws must spread over the range and not gather at one end of it.
  EXPECT_TRUE(*pitches.begin() >= 1 && *pitches.begin() < 1.3f && *pitches.rbegin() > 1.6f && *pitches.rbegin() <= 2);
  EXPECT_EQ(Assets::Load<SoundGroup>("consume/bite")->clips.size(), 3u);
  Wait(0.5f);
  EXPECT_TRUE(Scenes::FindComponents<SoundController>().empty());
}

// A bounce is heard when the physics says, and the physics may part in its last digits between processors: the takes
// and pitches of sounds must leave the game's own draws where they were.
TEST_F(AudioTest, SoundsLeaveTheGamesDrawsAlone) {
  AddSettings("Taps: {SoundGroup: {clips: [ui/tap, ui/tick], volume: [-30, -10], pitch: [0, 12]}}");
  const auto draws = [](bool withSounds) {
    std::vector<float> values;
    for (int i = 0; i < 5; ++i) {
      if (withSounds) Assets::Load<SoundGroup>("Taps")->Play();
      values.push_back(Random::Value());
    }
    return values;
  };
  const std::vector<float> quiet = draws(false);
  // Starts the game's random numbers over, so that both runs draw the same sequence unless the
  // sounds take from it.
  Restart();
  EXPECT_EQ(draws(true), quiet);
}

TEST_F(AudioTest, ControllersFollowAndOnlyLoopsEndWithWhatTheyFollow) {
  Load("[{name: Car}]");
  Transform& car = Find("Car").GetTransform();
  const auto engine = Assets::Load<SoundGroup>("toy/car_loop")->Play(car);
  const auto horn = Assets::Load<SoundGroup>("toy/car_horn")->Play(car);
  // Paused, the short horn cannot run out during the two seconds of waiting, so it is still there
  // when the car is destroyed.
  horn->Pause();
  car.SetPosition(Vec2(3, 0));
  Wait(2);
  EXPECT_EQ(engine->GetTransform().Position().x, 3);
  horn->Resume();
  DestroyNow(car.GetGameObject());
  Step();
  EXPECT_FALSE(engine);
  EXPECT_TRUE(horn->IsPlaying());
}

/// Listens to what OpenAL really mixes.
class LoopbackTest : public Testing::GameTest {
 protected:
  // Left and right are root-mean-square levels in the result. While listening they first collect
  // the squared samples.
  struct Heard {
    float left = 0, right = 0;
    /// Of the left channel, and only meaningful for a pure tone.
    float hertz = 0;
    /// The level of the quietest frame.
    float quietest = 1;
  };

  void SetUp() override {
    Service<AudioSystem>().SetOutput(AudioOutput::OpenLoopback());
    ASSERT_TRUE(Service<AudioSystem>().Output());
  }

  AudioSource& Speaker(std::string_view fields) {
    Load(fmt::format("[{{name: Ear, AudioListener: {{}}}}, {{name: Speaker, AudioSource: {{{}}}}}]", fields));
    return Get<AudioSource>("Speaker");
  }

  /// Leaves out one more frame first, in which the mixer ramps to new settings.
  Heard Listen(int frames) {
    // Samples per channel in one game frame. Left and right alternate in the rendered data, which
    // is why the loop below moves in steps of two.
    constexpr int Samples = AudioOutput::LoopbackRate / Time::FramesPerSecond;
    Heard heard;
    float previous = 0;
    for (int frame = -1; frame < frames; ++frame) {
      Step();
      const std::vector<float> samples = Service<AudioSystem>().Output()->Render(Samples);
      if (frame < 0) continue;
      // Remembers the energy so far, so that the difference after the loop is this frame's alone.
      const float before = heard.left;
      for (size_t i = 0; i < samples.size(); i += 2) {
        heard.left += samples[i] * samples[i];
        heard.right += samples[i + 1] * samples[i + 1];
        // Counts upward crossings of zero, one per period of a pure tone. The last sample carries
        // over between frames, so a crossing on their border is not lost. Over 12 frames, 314
        // crossings make 314 * 60 / 12 = 1570 Hz.
        heard.hertz += std::exchange(previous, samples[i]) < 0 && samples[i] >= 0;
      }
      heard.quietest = std::min(heard.quietest, std::sqrt((heard.left - before) / Samples));
    }
    const auto level = [&](float energy) { return std::sqrt(energy / (frames * Samples)); };
    return {level(heard.left), level(heard.right), heard.hertz * Time::FramesPerSecond / frames, heard.quietest};
  }

  static constexpr float Silence = 1e-5f;
};

TEST_F(LoopbackTest, PitchChangesTheFrequency) {
  AudioSource& bell = Speaker("clip: home/oven_ding");
  bell.SetTime(0.4f);
  EXPECT_NEAR(Listen(12).hertz, 1570, 15);
  bell.SetPitch(0.5f);
  // Half the pitch halves the frequency. One crossing more or less in 12 frames is already 5 Hz,
  // so the tolerance allows for about three.
  EXPECT_NEAR(Listen(12).hertz, 785, 15);
}

TEST_F(LoopbackTest, MixerMasterPauseAndStopAreHeard) {
  AudioSource& car = Speaker("clip: toy/car_loop, loop: true");
  const float full = Listen(60).left;
  constexpr float FileDecibels = -25.4f;
  EXPECT_NEAR(20 * std::log10(full), FileDecibels, 2);

  const auto mixer = Assets::Load<AudioMixer>("Mixer");
  mixer->SetFloat("SoundsVolume", -20);
  // The later levels are compared with the first one, not with fixed values: -20 dB leaves a tenth
  // of it.
  EXPECT_NEAR(Listen(60).left / full, 0.1f, 0.005f);
  mixer->SetFloat("SoundsVolume", SilentDecibels);
  EXPECT_LT(Listen(5).left, Silence);
  // Moves the source out of the silenced group. It is heard again, and only the master volume of
  // 0.5 still lowers it.
  car.SetOutput(Assets::Load<MixerGroup>("MusicGroup"));
  Audio::SetMasterVolume(0.5f);
  EXPECT_NEAR(Listen(60).left / full, 0.5f, 0.02f);
  EXPECT_FALSE(mixer->SetFloat("", 0));

  car.Pause();
  EXPECT_LT(Listen(5).left, Silence);
  car.Resume();
  // The clip is in use by the source, so releasing what is unused must not take it away.
  Assets::ReleaseUnused();
  EXPECT_GT(Listen(5).left, full / 4);
  DestroyNow(car.GetGameObject());
  EXPECT_LT(Listen(10).left, Silence);
}

TEST_F(LoopbackTest, APositionedSoundComesFromItsSide) {
  AudioSource& car = Speaker("clip: toy/car_loop, loop: true, spatialBlend: 1");
  car.GetTransform().SetPosition(Vec2(6, 0));
  const Heard side = Listen(10);
  EXPECT_GT(side.right, side.left * 1.3f);
  // Spread over the full circle, the sound loses its side although the source has not moved.
  car.SetSpread(360);
  const Heard around = Listen(10);
  EXPECT_NEAR(around.right / around.left, 1, 0.01f);
}

TEST_F(LoopbackTest, StreamedMusicLoopsWithoutAGapRecoversFromAStallAndEnds) {
  AudioSource& music = Speaker("clip: music/game_race, loop: true");
  const float nearTheEnd = music.Clip()->Length() - 0.5f;
  music.SetTime(nearTheEnd);
  // The 200 frames cross the join at the end of the clip after about half a second. Even the
  // quietest frame has to stay well above silence.
  EXPECT_GT(Listen(200).quietest, 10 * Silence);

  // Renders three seconds without a game frame in between, so nothing refills the stream and its
  // queue runs dry. The frames after it have to bring the music back.
  Service<AudioSystem>().Output()->Render(3 * AudioOutput::LoopbackRate);
  EXPECT_GT(Listen(10).quietest, 10 * Silence);

  // The start is already queued when the loop is switched off.
  music.SetTime(nearTheEnd);
  Listen(10);
  music.SetLoop(false);
  // The half second that was left is 30 frames, so by now the clip has passed its end and must not
  // start again.
  Listen(60);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_LT(Listen(10).left, Silence);
}

}  // namespace
}  // namespace Engine
