/*
 * Plays a clip through the sound manager and checks which controller it hands out, where the sound
 * sits, how fades and their events behave and which settings are replaced. Controllers are shared:
 * an idle one is used again for the next sound, so a reference kept from an earlier Play may later
 * stand for another one. The tests let the clip run to its end by waiting for its length and a
 * little more.
 */
#include "framework/core/sound/sound_manager.h"

#include "support/game_test.h"

namespace Framework::Core {
namespace {

class Sounds : public Testing::GameTest {
 protected:
  Sounds() {
    Load("- {name: Managers, ManagerRunner: {uniqueManagers: [SoundManager]}}\n- {name: Pet, position: [3, 2]}");
    Step();
  }

  static Managers::SoundManager& Manager() { return *Managers::SoundManager::GetSoundManager(); }
  Engine::Transform& Pet() { return Find("Pet").GetTransform(); }
  void WaitForTheEnd() { Wait(clip->Length() + 0.1f); }

  Engine::Ref<Engine::AudioClip> clip = Engine::Assets::Load<Engine::AudioClip>("toy/music_box");
};

TEST_F(Sounds, ReuseOnlyControllersThatAreIdleAndNotLocked) {
  const auto locked = Manager().Allocate(clip, true, false);
  // While it waits for its delay this controller is not playing, but it counts as taken, so the
  // next Play gets another one.
  const auto delayed = Manager().Play(clip, {.volume = 0.3f, .delay = 0.5f});
  const auto playing = Manager().Play(clip);
  EXPECT_NE(delayed, locked);
  EXPECT_NE(playing, delayed);
  EXPECT_FALSE(delayed->IsPlaying());
  Wait(0.6f);
  EXPECT_TRUE(delayed->IsPlaying());
  EXPECT_EQ(delayed->Volume(), 0.3f);

  WaitForTheEnd();
  const int firstPlay = delayed->PlayID();
  // Both unlocked controllers are idle now, and the locked one is passed over. PlayID rises with
  // the new play, which tells the two uses of the controller apart.
  EXPECT_EQ(Manager().Play(clip), delayed);
  EXPECT_GT(delayed->PlayID(), firstPlay);
  Manager().LockAudio(clip);
  EXPECT_NE(Manager().Play(clip), playing);
}

TEST_F(Sounds, FollowAnActiveTargetAndLeaveItWhenReused) {
  const auto sound = Manager().Play(clip, {.delay = 5, .is3D = true, .target = Pet(), .distance = 4});
  EXPECT_EQ(sound->GetTransform().Position(), Pet().Position());
  EXPECT_EQ(sound->MinDistance(), 4);
  EXPECT_EQ(sound->MaxDistance(), 15);

  Find("Pet").SetActive(false);
  // The cast gives both entries the same pointer type, which the list needs. An inactive target is
  // treated like none: the sound moves back under Managers, and it is free for reuse although its
  // delay of 5 s has not run out.
  for (const Engine::Ref<Engine::Transform> target : {static_cast<Engine::Transform*>(nullptr), &Pet()}) {
    EXPECT_EQ(Manager().Play(clip, {.target = target}), sound);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->Parent()->Name(), "Managers");
    sound->Stop();
  }

  Find("Pet").SetActive(true);
  Manager().Play(clip, {.target = Pet()});
  // The sound is attached to Pet and is destroyed with it, so the manager must cope with a
  // controller that has gone.
  Engine::Destroy(Find("Pet"));
  Step();
  EXPECT_FALSE(sound);
  EXPECT_TRUE(Manager().Play(clip)->IsPlaying());
}

TEST_F(Sounds, FadeInAnnouncesOnceAndFadeOutPutsTheVolumeBack) {
  const auto sound = Manager().Get(clip, {.volume = 0});
  std::string heard;
  sound->OnSoundStart.Subscribe([&] { heard += "start "; });
  sound->OnSoundEnd.Subscribe([&] { heard += "end "; });
  sound->FadeIn();
  Wait(0.5f);
  // The volume is halfway after half a second, so the fade to full volume takes about one.
  EXPECT_NEAR(sound->Volume(), 0.5f, 0.04f);
  WaitForTheEnd();
  EXPECT_EQ(heard, "start end ");

  sound->SetVolume(0.5f);
  sound->FadeOut();
  Wait(0.6f);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_EQ(sound->Volume(), 0.5f);
  WaitForTheEnd();
  // Fading out an idle sound starts it, hence the second "start", but the stop at the end of the
  // fade raises no "end".
  EXPECT_EQ(heard, "start end start ");

  sound->DestroyWhenFinished = true;
  sound->Play();
  WaitForTheEnd();
  Wait(0.5f);
  EXPECT_FALSE(sound);
}

TEST_F(Sounds, TablesScaleTheVolumeAndMissingEntriesPlayNothing) {
  const float table = Manager().GetFoodSoundData(DefaultConsumeSounds::Bite)->volume;
  // A volume of -1 leaves the table's value as it is, while 0.5 halves it.
  EXPECT_EQ(Manager().Play(DefaultConsumeSounds::Bite, {.volume = -1})->Volume(), table);
  EXPECT_EQ(Manager().Play(DefaultConsumeSounds::Bite, {.volume = 0.5f})->Volume(), table / 2);
  EXPECT_EQ(Manager().Play(DefaultDropSounds::Glass)->Name(), "sound_drop/glass");
  EXPECT_EQ(Manager().GetSnoreSoundData(SnoringSoundType::Babies).at(0).clip->Name(), "snore/baby");

  EXPECT_FALSE(Manager().Play(DefaultDropSounds::None));
  EXPECT_FALSE(Manager().Play(DefaultConsumeSounds::None));
  EXPECT_EQ(CountLogged("ConsumeSound not found: None"), 1);
  EXPECT_FALSE(Manager().Play(nullptr));
}

TEST_F(Sounds, SettingsOutOfRangeFallBack) {
  const auto sound = Manager().Allocate(nullptr, false, false);
  for (const float distance : {0, 600}) {
    sound->SetMinDistance(distance);
    sound->SetMaxDistance(distance);
    // A value out of range is replaced by a fixed one and not by the nearest limit: a minimum of
    // 600 gives 1, and a maximum of 0 gives 500.
    EXPECT_EQ(sound->MinDistance(), 1);
    EXPECT_EQ(sound->MaxDistance(), 500);
  }
  // The spread is given as a share of a full circle, 0.25 * 360 = 90, and a share of 2 falls back
  // to 0.
  for (const auto& [share, degrees] : {std::pair{0.25f, 90}, {2, 0}}) {
    sound->SetSpread(share);
    EXPECT_EQ(sound->Spread(), degrees);
  }
}

}  // namespace
}  // namespace Framework::Core
