/*
 * Plays clips through pooled controllers, with one pool for each clip. The overloads for default
 * sounds look up a table entry, scale its volume and pass on to the overload for clips, which has
 * `Get` prepare a controller and then starts it. `Get` and `Allocate` both draw on `Take`, which
 * reuses an idle controller or has `Create` build one, and on `Attach`, which ties it to a target.
 * A pooled controller counts as free until it is started, so one that was only prepared may be
 * given out again by the next request for its clip.
 */
#include "framework/core/sound/sound_manager.h"

#include "engine/core/random.h"

namespace Framework::Core::Managers {
namespace {

// The pointer leads into the table itself, so it holds only while that vector is unchanged. Of
// several entries with the same type the first one wins.
template <class Entry>
const Entry* FirstOfType(const std::vector<Entry>& table, decltype(Entry::type) type) {
  const auto found = std::ranges::find(table, type, &Entry::type);
  return found != table.end() ? &*found : nullptr;
}

PlayOptions AtTableVolume(PlayOptions options, float tableVolume) {
  // With a table volume of 0.5, a requested 0.5 gives 0.25, the default 1 gives 0.5, and -1 gives
  // 0.5 too.
  options.volume = options.volume < 0 ? tableVolume : options.volume * tableVolume;
  return options;
}

}  // namespace

REGISTER_TYPE(SoundManager, "Framework.Core.Managers.SoundManager");
REGISTER_TYPE(SoundManagerData, "Framework.Core.Managers.SoundManagerData");
REGISTER_ENUM(DefaultDropSounds, "Framework.Core.DefaultDropSounds", Default, Glass, Heavy, Wood, Clothes, Paper, Food,
              Plastic, Metal, LightMetal, Ball, Custom, None);
REGISTER_ENUM(DefaultConsumeSounds, "Framework.Core.DefaultConsumeSounds", Default, Bite, Drink, Custom, None);
REGISTER_ENUM(SnoringSoundType, "Framework.Core.SnoringSoundType", AdultMale, AdultFemale, TeenMale, TeenFemale,
              ChildMale, ChildFemale, Babies);

void SoundManager::DropData::Describe(Engine::TypeBuilder<DropData>& type) {
  type.Field("type", &DropData::type).Field("clip", &DropData::clip).Field("volume", &DropData::volume);
}

void SoundManager::ConsumeData::Describe(Engine::TypeBuilder<ConsumeData>& type) {
  type.Field("type", &ConsumeData::type).Field("clips", &ConsumeData::clips).Field("volume", &ConsumeData::volume);
}

void SoundManager::SnoreSoundData::Describe(Engine::TypeBuilder<SnoreSoundData>& type) {
  type.Field("type", &SnoreSoundData::type).Field("clip", &SnoreSoundData::clip);
}

void SoundManager::FartingSoundData::Describe(Engine::TypeBuilder<FartingSoundData>& type) {
  type.Field("audioClip", &FartingSoundData::audioClip);
}

void SoundManagerData::Describe(Engine::TypeBuilder<SoundManagerData>& type) {
  type.Base<Engine::Asset>()
      .Field("dropSounds", &SoundManagerData::dropSounds)
      .Field("consumingSounds", &SoundManagerData::consumingSounds)
      .Field("snoringSounds", &SoundManagerData::snoringSounds)
      .Field("fartingSound", &SoundManagerData::fartingSound);
}

void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& type) {
  type.Base<ManagerBase>().Field("soundManagerData", &SoundManager::soundManagerData);
}

Engine::Ref<Engine::AudioListener> SoundManager::Listener() {
  // The search is repeated on each call for as long as no listener has been found.
  if (!_listener) _listener = Engine::Scenes::FindComponent<Engine::AudioListener>();
  return _listener;
}

Engine::Ref<AudioController> SoundManager::Play(Engine::Ref<Engine::AudioClip> clip, const PlayOptions& options) {
  const Engine::Ref<AudioController> controller = Get(clip, options);
  if (!controller) return nullptr;
  // Equal flags mean neither fade or both, and either way this is a plain start, the only branch
  // that uses the delay.
  if (options.fadeIn == options.fadeOut) {
    controller->Play(options.delay);
  } else if (options.fadeIn) {
    controller->FadeIn();
  } else {
    controller->FadeOut();
  }
  return controller;
}

Engine::Ref<AudioController> SoundManager::Play(DefaultConsumeSounds type, const PlayOptions& options) {
  const ConsumeData* data = GetFoodSoundData(type);
  // An entry without clips counts as missing, since there would be no index to pick below.
  if (!data || data->clips.empty()) {
    Engine::Log::Warning("ConsumeSound not found: {}", Engine::EnumName(type));
    return nullptr;
  }
  // The index relies on the upper bound being left out: three clips give 0, 1 or 2.
  const int pick = Engine::Random::Range(0, static_cast<int>(data->clips.size()));
  return Play(data->clips[pick], AtTableVolume(options, data->volume));
}

Engine::Ref<AudioController> SoundManager::Play(DefaultDropSounds type, const PlayOptions& options) {
  const DropData* data = GetDropData(type);
  // A missing entry is passed over silently here, while a missing consume sound is logged.
  return data ? Play(data->clip, AtTableVolume(options, data->volume)) : nullptr;
}

Engine::Ref<AudioController> SoundManager::Get(Engine::Ref<Engine::AudioClip> clip, const PlayOptions& options) {
  if (!clip) return nullptr;
  AudioController& controller = Take(*clip);
  // `Attach` sets the default minimum distance, so the caller's own has to come after it. Without
  // a usable target the option has no effect.
  if (Attach(controller, options.target)) controller.SetMinDistance(options.distance);
  // A reused controller still has the settings of its last sound, so these three are set on every
  // request, even where the options hold only defaults.
  controller.SetIs3D(options.is3D);
  controller.SetLoop(options.loop);
  controller.SetVolume(options.volume);
  return controller;
}

Engine::Ref<AudioController> SoundManager::Allocate(Engine::Ref<Engine::AudioClip> clip, bool lockController, bool is3D,
                                                    Engine::Ref<Engine::Transform> target) {
  // Without a clip there is no key to pool it under, so the new controller is known only to the
  // caller.
  AudioController& controller = clip ? Take(*clip) : Create(nullptr);
  // `Take` leaves the controller in the clip's pool. Taking it out here is what makes it
  // exclusive, and it never returns there.
  if (clip && lockController) std::erase(_controllers[clip.Get()], &controller);
  if (Attach(controller, target)) controller.SetIs3D(is3D);
  return controller;
}

AudioController& SoundManager::Take(Engine::AudioClip& clip) {
  std::vector<Engine::Ref<AudioController>>& pool = _controllers[&clip];
  // A controller destroyed along with its target compares equal to null. Such entries must go
  // first, because the search below calls into each one that is left.
  std::erase(pool, nullptr);
  // Busy includes waiting for a delayed start, so a sound that is scheduled but still silent isn't
  // taken over.
  const auto idle = std::ranges::find_if(pool, [](AudioController* controller) { return !controller->IsBusy(); });
  // The pool has no upper limit: three overlapping plays of one clip leave three controllers in
  // it.
  if (idle == pool.end()) return *pool.emplace_back(Create(clip));

  // A fade may have outlasted its last sound, and its last target may be inactive by now.
  AudioController& controller = **idle;
  controller.Stop();
  // Back under the manager, a sound without a target can't be destroyed along with the previous
  // sound's target.
  controller.SetParent(managerRunner->GetTransform());
  return controller;
}

AudioController& SoundManager::Create(Engine::Ref<Engine::AudioClip> clip) {
  const Engine::Ref<Engine::GameObject> object =
      Engine::GameObject::Create(clip ? "sound_" + clip->Name() : "empty_sound", &managerRunner->GetTransform());
  object->SetDoNotSave(true);
  // The source has to be there before the clip is set, because the controller is asked for it
  // below.
  object->AddComponent<Engine::AudioSource>();
  AudioController& controller = *object->AddComponent<AudioController>();
  controller.Source()->SetClip(clip);
  return controller;
}

// Returns false, leaving the parent and the distances as they were, if the target is missing or if
// it or the manager is inactive. Callers use the result to decide whether their own positional
// settings apply.
bool SoundManager::Attach(AudioController& controller, Engine::Ref<Engine::Transform> target) {
  if (!target || !target->GetGameObject().ActiveInHierarchy()) return false;
  if (!managerRunner->GetGameObject().ActiveInHierarchy()) return false;
  controller.SetMinDistance(DEFAULT_MIN_DISTANCE);
  controller.SetMaxDistance(DEFAULT_MAX_DISTANCE);
  controller.SetRolloff(DEFAULT_ROLLOFF_MODE);
  // The spread is set as a share, so 1 is the full 360 degrees.
  controller.SetSpread(1);
  controller.SetParent(target);
  return true;
}

const SoundManager::DropData* SoundManager::GetDropData(DefaultDropSounds type) const {
  return soundManagerData ? FirstOfType(soundManagerData->dropSounds, type) : nullptr;
}

const SoundManager::ConsumeData* SoundManager::GetFoodSoundData(DefaultConsumeSounds type) const {
  return soundManagerData ? FirstOfType(soundManagerData->consumingSounds, type) : nullptr;
}

const SoundManager::FartingSoundData* SoundManager::GetFartingSoundData() const {
  // Not null means only that the data asset is there; its `audioClip` may still be unset.
  return soundManagerData ? &soundManagerData->fartingSound : nullptr;
}

std::vector<SoundManager::SnoreSoundData> SoundManager::GetSnoreSoundData(SnoringSoundType type) const {
  if (!soundManagerData) return {};
  // This is a copy, so dropping the other types below leaves the asset's own table whole. No match
  // gives an empty list.
  std::vector<SnoreSoundData> snores = soundManagerData->snoringSounds;
  std::erase_if(snores, [type](const SnoreSoundData& snore) { return snore.type != type; });
  return snores;
}

}  // namespace Framework::Core::Managers
