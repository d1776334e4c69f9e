/*
 * Builds sound groups from clip names and plays them, each play on a game object of its own. Play
 * picks the clip, volume and pitch at random and hands them to a new controller. From then on the
 * controller's late frame follows the target and destroys the object once nothing is left to play.
 */
#include "engine/audio/sound_group.h"

#include "engine/core/random.h"

namespace Engine {

REGISTER_TYPE(SoundController, "Engine.SoundController");
REGISTER_TYPE(SoundGroup, "Engine.SoundGroup");

namespace {

std::unique_ptr<Asset> GroupOfSounds(const std::string& name) {
  auto group = std::make_unique<SoundGroup>();
  group->loop = name.ends_with("_loop");
  if (const auto clip = Assets::Find<AudioClip>(name)) {
    group->clips = {clip};
    return group;
  }
  // Numbers start at 1 and end at the first gap: with _1, _2 and _4 present, the group gets two
  // clips.
  while (const auto clip = Assets::Find<AudioClip>(fmt::format("{}_{}", name, group->clips.size() + 1))) {
    group->clips.push_back(clip);
  }
  return group->clips.empty() ? nullptr : std::move(group);
}

}  // namespace

void SoundController::OnLateFrame() {
  if (_followed) {
    // _follows tells a target that has gone from one that was never given; both leave _followed
    // null.
    GetTransform().SetPosition(_followed->Position());
  } else if (_follows && Loop()) {
    Stop();
  }
  // Tests for idle and not for playing, so that a paused sound keeps its object. After the Stop
  // above, this is already true in the same frame.
  if (IsIdle()) Destroy(GetGameObject());
}

void SoundGroup::Describe(TypeBuilder<SoundGroup>& type) {
  type.Base<Asset>()
      .Field("clips", &SoundGroup::clips, Required)
      .Field("volume", &SoundGroup::volume)
      .Field("pitch", &SoundGroup::pitch)
      .Field("loop", &SoundGroup::loop)
      .Field("spatialBlend", &SoundGroup::spatialBlend)
      .Method("Play", [](SoundGroup& group) { group.Play(); })
      .Loader(&GroupOfSounds);
}

Ref<SoundController> SoundGroup::Play(Ref<Transform> follow, Ref<MixerGroup> output) const {
  if (clips.empty() || Runtime::Current().IsStopping()) return nullptr;
  const Ref<AudioClip> clip = clips[Random::Incidental().Range(0, int(clips.size()))];
  if (!clip) return nullptr;

  const Ref<GameObject> object = GameObject::CreatePersistent("Sound " + clip->Name());
  object->SetDoNotSave(true);
  if (follow) object->GetTransform().SetPosition(follow->Position());

  const Ref<SoundController> sound = object->AddComponent<SoundController>();
  sound->_followed = follow;
  sound->_follows = follow != nullptr;
  sound->SetClip(clip);
  sound->SetOutput(output);
  sound->SetLoop(loop);
  sound->SetSpatialBlend(follow ? spatialBlend : 0);
  sound->SetVolume(DecibelsToGain(Random::Incidental().Range(volume.x, volume.y)));
  // Twelve semitones are an octave: 12 gives a pitch of 2, and -12 gives 0.5.
  sound->SetPitch(std::exp2(Random::Incidental().Range(pitch.x, pitch.y) / 12));
  sound->Play();
  return sound;
}

}  // namespace Engine
