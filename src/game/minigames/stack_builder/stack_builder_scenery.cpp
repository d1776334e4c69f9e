/*
 * Runs what surrounds the tower: its sounds, the pets that parachute in and the items in the sky.
 * MovingItemsHandler sends pets gliding to a building, and a landing raises an event, removes the
 * pet, shows the box's decoration and plays a sound. The same handler works through its
 * MovingItemSpawner children in turn to fill the sky. MovingItemAudio sets its source's volume by
 * the distance from the camera. The handler reaches the sounds through the shared
 * StackBuilderSoundsPlayer::Instance, so a player must exist before the first pet is dropped.
 */
#include "game/minigames/stack_builder/stack_builder_scenery.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/minigames/stack_builder/stack_builder_mini_game.h"

namespace Game {

using namespace Engine;

namespace {

/// How far above the floor, at the most and the least, a pet opens its parachute.
constexpr float ParachuteLowest = 2.5f, ParachuteHighest = 7.5f;
// The same for every flight, so a pet that starts higher or farther away moves faster.
constexpr float ParachuteSeconds = 1.5f;

}  // namespace

REGISTER_TYPE(StackBuilderSoundsPlayer, "Pelkar.Vostrel.StackBuilder.StackBuilderSoundsPlayer");
REGISTER_TYPE(MovingItemSpawner, "Pelkar.Vostrel.StackBuilder.MovingItemSpawner");
REGISTER_TYPE(MovingItemsHandler, "Pelkar.Vostrel.StackBuilder.MovingItemsHandler");
REGISTER_TYPE(MovingItemAudio, "Pelkar.Vostrel.StackBuilder.MovingItemAudio");

void StackBuilderSoundsPlayer::Describe(TypeBuilder<StackBuilderSoundsPlayer>& type) {
  using Self = StackBuilderSoundsPlayer;
  type.Base<MiniGameSounds>()
      .Field("buildingHitBuildingSound", &Self::buildingHitBuildingSound)
      .Field("buildingReleasedSound", &Self::buildingReleasedSound)
      .Field("buildingTipsOverSound", &Self::buildingTipsOverSound)
      .Field("actorAppearsSound", &Self::actorAppearsSound)
      .Field("actorEntersHouseSound", &Self::actorEntersHouseSound)
      .Field("endGameBuildingRisingUpSound", &Self::endGameBuildingRisingUpSound)
      .Field("audioMixerGroup", &Self::audioMixerGroup);
}

void StackBuilderSoundsPlayer::OnCreate() {
  // The first player created keeps the place; a later one doesn't replace it.
  if (!Instance) Instance = this;
}

Ref<SoundController> StackBuilderSoundsPlayer::PlayGivenSound(Ref<SoundGroup> sound, Transform& follow,
                                                              Ref<MixerGroup> mixer) const {
  if (!sound) return nullptr;
  // Without a mixer from the caller, the sound goes through the player's own.
  const Ref<SoundController> playing = sound->Play(follow, mixer ? mixer : audioMixerGroup);
  return sound->loop ? playing : nullptr;
}

Ref<SoundController> StackBuilderSoundsPlayer::StopPlayingGivenSoundController(Ref<SoundController> sound) {
  if (sound) sound->Stop();
  return nullptr;
}

void MovingItemSpawner::Describe(TypeBuilder<MovingItemSpawner>& type) {
  type.Base<Behaviour>().Field("_spawn", &MovingItemSpawner::_spawn, Required);
}

Ref<GameObject> MovingItemSpawner::Spawn() {
  const Ref<GameObject> item = Instantiate(*_spawn, &GetTransform());
  // Puts the item exactly on its spawner, whatever position the template was saved with.
  item->GetTransform().SetLocalPosition(Vec3(0));
  return item;
}

void MovingItemsHandler::Describe(TypeBuilder<MovingItemsHandler>& type) {
  using Self = MovingItemsHandler;
  type.Base<Behaviour>()
      .Field("_parachutingActorTemplate", &Self::_parachutingActorTemplate, Required)
      .Property("ParachutingCount", &Self::ParachutingCount)
      .Property("MovingItemsCount", &Self::MovingItemsCount);
}

void MovingItemsHandler::OnFirstFrame() {
  // Takes in switched-off spawners too. Until this has run the list is empty, and CreateMovingItem
  // only warns and returns null.
  movingItemSpawners = GetComponentsInChildren<MovingItemSpawner>(Inactive::Include);
}

int MovingItemsHandler::ParachutingCount() const {
  return static_cast<int>(
      std::ranges::count_if(_parachuteInstances, [](const auto& actor) { return actor != nullptr; }));
}

// Pets come from the left and right edges in turn: with a counter of 3, from left, right and left.
// Over a building at y 10 they start between 12.5 and 17.5. Each landing reports the whole
// counter, so those three pets raise OnParachuteTweenEnded three times, each time with 3.
void MovingItemsHandler::ParachuteActorsToBuilding(GameObject& building, Transform& parent, int counter) {
  // The callback runs later, when the building may be gone; unlike the plain reference, this can
  // be tested then.
  const Ref<GameObject> target = building;
  for (int i = 0; i < counter; ++i) {
    const Ref<GameObject> actor = Instantiate(*_parachutingActorTemplate, &parent);
    const float y = building.GetTransform().Position().y + Random::Range(ParachuteLowest, ParachuteHighest);
    actor->GetTransform().SetPosition(Vec3(i % 2 == 0 ? leftXPosition : rightXPosition, y, 0));
    Tweens::Move(actor->GetTransform(), building.GetTransform().Position(), ParachuteSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, actor, target, counter] { ParachuteTween_OnComplete(actor, target, counter); });
    _parachuteInstances.push_back(actor);
    StackBuilderSoundsPlayer::Instance->PlayActorAppearsSound();
  }
}

void MovingItemsHandler::ParachuteTween_OnComplete(Ref<GameObject> actor, Ref<GameObject> building, int counter) {
  // Raised before the pet is erased, so a listener that reads ParachutingCount still finds this
  // one in it.
  OnParachuteTweenEnded.Raise(counter);
  if (actor) {
    Tweens::Kill(actor->GetTransform());
    std::erase(_parachuteInstances, actor);
    Destroy(*actor);
  }
  if (building) {
    if (const auto box = building->GetComponent<StackBox>()) box->ShowDecoration();
  }
  StackBuilderSoundsPlayer::Instance->PlayActorEntersHouseSound();
}

// Leaves the pets and their list as they are, so they can still be hidden or destroyed afterwards.
void MovingItemsHandler::StopTweens() {
  for (const auto& actor : _parachuteInstances) {
    if (actor) Tweens::Kill(actor->GetTransform());
  }
}

// Hidden pets stay in the list and still count in ParachutingCount.
void MovingItemsHandler::HideParachutingActors() {
  for (const auto& actor : _parachuteInstances) {
    if (actor) actor->SetActive(false);
  }
}

void MovingItemsHandler::DestroyParachutingActors() {
  // Comes first, so that no flight is left running on a pet that is about to go.
  StopTweens();
  for (const auto& actor : _parachuteInstances) {
    if (actor) Destroy(*actor);
  }
  _parachuteInstances.clear();
}

Ref<GameObject> MovingItemsHandler::CreateMovingItem(int index) {
  if (_movingItemsCounter >= static_cast<int>(movingItemSpawners.size())) {
    Log::Warning("{} Could not create moving item, all moving items have already been created!", "MovingItemsHandler");
    return nullptr;
  }
  const Ref<GameObject> item = movingItemSpawners[index]->Spawn();
  _movingItemsInstances.push_back(item);
  return item;
}

// With three spawners, the calls use spawners 0, 1 and 2, and a fourth gets null.
// DestroyMovingItems starts the row again at 0; ResetMovingItemsCounter does too, but keeps the
// items already made.
Ref<GameObject> MovingItemsHandler::CreateNextMovingItem() {
  const Ref<GameObject> item = CreateMovingItem(_movingItemsCounter);
  ++_movingItemsCounter;
  return item;
}

void MovingItemsHandler::DestroyMovingItems() {
  for (const auto& item : _movingItemsInstances) {
    if (item) Destroy(*item);
  }
  _movingItemsInstances.clear();
  _movingItemsCounter = 0;
}

void MovingItemAudio::Describe(TypeBuilder<MovingItemAudio>& type) {
  using Self = MovingItemAudio;
  type.Base<Behaviour>()
      .Field("PlayOnAwake", &Self::PlayOnAwake)
      .Field("Loop", &Self::Loop)
      .Field("_audioSource", &Self::_audioSource, FromChildren | Required)
      .Field("_audioClip", &Self::_audioClip, Required)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup);
}

void MovingItemAudio::OnCreate() {
  // Looked up once. Outside a StackBuilderMiniGame the camera stays null, and the source keeps the
  // volume it has.
  if (const auto game = GetComponentInParent<StackBuilderMiniGame>()) _miniGameCamera = game->miniGameCamera;
  _audioSource->SetClip(_audioClip);
  _audioSource->SetOutput(_audioMixerGroup);
  _audioSource->SetLoop(Loop);
  _audioSource->SetPlayOnAwake(PlayOnAwake);
  // Has to follow the setup above, since it plays the source with the clip, output and loop set
  // there.
  if (PlayOnAwake) StartPlayingMovingItemSound();
}

void MovingItemAudio::StartPlayingMovingItemSound() {
  _play = true;
  SetAudioSourceVolume();
  _audioSource->Play();
}

void MovingItemAudio::StopPlayingMovingItemSound() {
  _play = false;
  _audioSource->Stop();
}

void MovingItemAudio::OnFrame() {
  if (_play) SetAudioSourceVolume();
}

void MovingItemAudio::PlayMovingItemSoundOneShot() {
  // Set just once here: OnFrame follows the distance only between a start and a stop of the
  // continuous sound.
  SetAudioSourceVolume();
  _audioSource->PlayOneShot(_audioClip);
}

// Full volume up to the minimum distance, silence from the maximum on and a straight line between:
// 5 units give 1, 7.5 give 0.5 and 10 or more give 0. Only x and y count, so the camera's depth
// doesn't make the item quieter.
void MovingItemAudio::SetAudioSourceVolume() {
  if (!_miniGameCamera) return;
  const float distance =
      glm::length(Vec2(GetTransform().Position()) - Vec2(_miniGameCamera->GetTransform().Position()));
  _audioSource->SetVolume(1 - Clamp01(InverseLerp(MINIMUM_DISTANCE, MAXIMUM_DISTANCE, distance)));
}

}  // namespace Game
