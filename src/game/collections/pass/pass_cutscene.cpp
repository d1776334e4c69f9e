/*
 * Plays a cutscene in which garbage is thrown into the room, three characters run past, a ticket
 * appears and another scene is swapped in. Control passes by events: the first animation set on
 * the slime's queue starts the garbage generator, its end event starts the characters' run, and
 * tweens and delayed calls carry the bear through the rest. Slime only listens, so it has to be
 * subscribed before its queue sets an animation. Sounds go through one shared CutsceneSound, and
 * each caller copes with there being none.
 */
#include "game/collections/pass/pass_cutscene.h"

#include "engine/audio/sound_group.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_manager.h"
#include "game/collections/pass/pass_progress.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Managers::RoomManager;

REGISTER_TYPE(SkeletonAnimationQueuePlayer, "SkeletonAnimationQueuePlayer");
// Nested types are registered as the outer type's name, a plus sign and their own name.
REGISTER_TYPE(SkeletonAnimationQueuePlayer::AnimationQueueInfo, "SkeletonAnimationQueuePlayer+AnimationQueueInfo");
REGISTER_TYPE(CutsceneSound, "CutsceneSound");
REGISTER_TYPE(GarbageGenerator, "GarbageGenerator");
REGISTER_TYPE(Slime, "Slime");
REGISTER_TYPE(CutsceneManager, "CutsceneManager");
REGISTER_TYPE(CutsceneManager::AnimationData, "CutsceneManager+AnimationData");

// The animation queue.

void SkeletonAnimationQueuePlayer::AnimationQueueInfo::Describe(TypeBuilder<AnimationQueueInfo>& type) {
  type.Field("animation", &AnimationQueueInfo::animation)
      .Field("animationDuration", &AnimationQueueInfo::animationDuration)
      .Field("loop", &AnimationQueueInfo::loop);
}

void SkeletonAnimationQueuePlayer::Describe(TypeBuilder<SkeletonAnimationQueuePlayer>& type) {
  // The string given to Method is the one CallLater and CancelCalls use for PlayAnimation, so a
  // rename has to change them all together.
  type.Base<ExecuteRevertOnCustomTrigger>()
      .Field("AnimationSet", &SkeletonAnimationQueuePlayer::AnimationSet)
      .Field("AllAnimationsPlayed", &SkeletonAnimationQueuePlayer::AllAnimationsPlayed)
      .Field("_animationQueueInfos", &SkeletonAnimationQueuePlayer::_animationQueueInfos, Required)
      .Field("_skeleton", &SkeletonAnimationQueuePlayer::_skeleton, FromSelf)
      .Property("CurrentAnimationIndex", &SkeletonAnimationQueuePlayer::CurrentAnimationIndex)
      .Method("PlayAnimation", &SkeletonAnimationQueuePlayer::PlayAnimation);
}

// Plays the entry at the current index and, unless the trigger is Manual, schedules itself for the
// next. With three entries lasting 1, 2 and 5 seconds, they are set at 0, 1 and 3 seconds. The
// finished events are raised at 3 too, as the last entry starts; its own duration is not waited
// for.
void SkeletonAnimationQueuePlayer::PlayAnimation() {
  const int count = static_cast<int>(_animationQueueInfos.size());
  if (_currentAnimationIndex >= count) {
    // Content must hold an entry for every step taken by hand.
    Log::Error("{0} {1} has no animation left to play", "SkeletonAnimationQueuePlayer", GetGameObject().Name());
    return;
  }
  const AnimationQueueInfo& entry = _animationQueueInfos[_currentAnimationIndex];
  SetAnimation(entry.animation, entry.loop, 1);
  // On a Manual trigger nothing is scheduled and no finished event is raised: each call plays one
  // entry.
  if (trigger != Trigger::Manual) {
    if (_currentAnimationIndex < count - 1) {
      CallLater("PlayAnimation", entry.animationDuration);
    } else {
      AllAnimationsPlayed.Raise();
      OnAllAnimationsPlayed.Raise();
    }
  }
  // From here the index names the next entry to play. After the last of three it is 3, which the
  // check at the top turns away with an error.
  ++_currentAnimationIndex;
}

// Without a skeleton or its data this returns before raising anything, so listeners such as Slime
// hear nothing, although PlayAnimation still moves its index on.
void SkeletonAnimationQueuePlayer::SetAnimation(const AnimationReference& animation, bool loop, float timeScale) {
  if (!_skeleton || !_skeleton->Data()) return;
  if (const TrackEntryPtr track = _skeleton->Play(0, animation, loop)) track->timeScale = timeScale;
  AnimationSet.Raise();
  OnAnimationSet.Raise(animation);
  Log::Info("{0} Set animation to {1} for {2}", "SkeletonAnimationQueuePlayer", animation.name, GetGameObject().Name());
}

void SkeletonAnimationQueuePlayer::Revert() {
  // A call still pending would otherwise play an entry of the rewound queue and move its index on.
  CancelCalls("PlayAnimation");
  _currentAnimationIndex = 0;
}

// The sounds.

void CutsceneSound::Describe(TypeBuilder<CutsceneSound>& type) {
  type.Base<Behaviour>()
      .Field("_characterGruntSound", &CutsceneSound::_characterGruntSound)
      .Field("_characterRunSound", &CutsceneSound::_characterRunSound)
      .Field("_garbageSound", &CutsceneSound::_garbageSound)
      .Field("_slimeScaredSound", &CutsceneSound::_slimeScaredSound)
      .Field("_ticketAppearSound", &CutsceneSound::_ticketAppearSound)
      .Field("_ticketDisappearSound", &CutsceneSound::_ticketDisappearSound)
      .Field("AudioMixerGroup", &CutsceneSound::AudioMixerGroup)
      .Method("PlaySlimeScaredSound", &CutsceneSound::PlaySlimeScaredSound)
      .Method("PlayCharacterGruntSound", &CutsceneSound::PlayCharacterGruntSound)
      .Method("PlayCharacterRunSound", &CutsceneSound::PlayCharacterRunSound)
      .Method("PlayGarbageSound", &CutsceneSound::PlayGarbageSound)
      .Method("PlayTicketAppearSound", &CutsceneSound::PlayTicketAppearSound)
      .Method("PlayTicketDisappearSound", &CutsceneSound::PlayTicketDisappearSound);
}

void CutsceneSound::OnCreate() {
  // The first one created keeps the place; a later one does not replace it while it is set.
  if (!_instance) _instance = this;
}

void CutsceneSound::Play(const Ref<SoundGroup>& sound) {
  // A sound left out in content is simply not played.
  if (sound) sound->Play(GetTransform(), AudioMixerGroup);
}

// The garbage.

void GarbageGenerator::Describe(TypeBuilder<GarbageGenerator>& type) {
  type.Base<Behaviour>()
      .Field("garbageItemsCounter", &GarbageGenerator::garbageItemsCounter)
      .Field("secondsBetweenItemGeneration", &GarbageGenerator::secondsBetweenItemGeneration)
      .Field("xPositionRange", &GarbageGenerator::xPositionRange)
      .Field("yPositionRange", &GarbageGenerator::yPositionRange)
      .Field("_garbageData", &GarbageGenerator::_garbageData, Required)
      .Property("GeneratedCount", &GarbageGenerator::GeneratedCount)
      .Method("Generate", &GarbageGenerator::Generate);
}

// Starts a fresh batch. A batch still running is stopped first, so that two never spawn side by
// side or share the counter.
void GarbageGenerator::Generate() {
  _generatedGarbageItemsCounter = 0;
  if (!_roomManager) _roomManager = Managers::FindManager<RoomManager>();
  _routine.Stop();
  _routine = StartRoutine(GenerateAll());
}

Routine GarbageGenerator::GenerateAll() {
  for (int i = 0; i < garbageItemsCounter; ++i) {
    GenerateItem();
    // The wait follows the last item as well: 4 items at 0.5 seconds apart end the batch after 2
    // seconds, not 1.5.
    co_await Seconds(secondsBetweenItemGeneration);
  }
  // Raised even if some items could not be spawned, since GenerateItem just returns then. The
  // cutscene therefore goes on without a loaded room.
  OnAllItemsGenerated.Raise();
}

void GarbageGenerator::GenerateItem() {
  Log::Info("{0} Generating garbage item #{1}", "GarbageGenerator", _generatedGarbageItemsCounter);
  const auto& templates = _garbageData->garbagePrefabs;
  // Without templates there is no valid index to draw for the lookup below.
  if (templates.empty()) return;
  const Ref<GarbageItem> original = templates.at(Random::Range(0, static_cast<int>(templates.size())));
  // In both ranges x is the lower bound and y the upper. With the generator at x = 2 and a range
  // of -1 to 1, an item lands between 1 and 3.
  const Vec2 offset{Random::Range(xPositionRange.x, xPositionRange.y),
                    Random::Range(yPositionRange.x, yPositionRange.y)};
  // The items belong to the room, not to this scene, so that they stay when it goes.
  if (!_saveScene || !_saveScene->IsLoaded()) {
    // The kept scene is dropped once it is no longer loaded, and the current room is asked for its
    // own.
    _saveScene = nullptr;
    if (_roomManager && _roomManager->CurrentRoom()) _roomManager->CurrentRoom()->TryGetLoadedScene(_saveScene);
  }
  // The first root becomes the item's parent, so the scene needs at least one. Leaving here comes
  // before the sound and the counter, so an item that is not spawned is neither heard nor counted.
  if (!_saveScene || _saveScene->Roots().empty()) return;
  if (const auto sound = CutsceneSound::Instance()) sound->PlayGarbageSound();
  const Vec3 at = GetTransform().Position();
  Instantiate(*original, {&_saveScene->Roots().at(0)->GetTransform(), Vec3{at.x + offset.x, at.y + offset.y, 0}});
  // Counted like the room's own garbage: a tap takes one off the counter, and the counter is all that is saved of
  // them, so uncounted items would drive it below zero and be lost at the next start.
  _garbageData->garbageCounter->SetValue(_garbageData->garbageCounter->Value() + 1);
  // Counts only items really spawned; the log line above therefore starts at 0 and repeats a
  // number after a skipped item.
  ++_generatedGarbageItemsCounter;
}

// The slime.

void Slime::Describe(TypeBuilder<Slime>& type) {
  type.Base<ExecuteRevertOnCustomTrigger>()
      .Field("_garbageGenerator", &Slime::_garbageGenerator, Required)
      .Field("_skeletonAnimationQueuePlayer", &Slime::_skeletonAnimationQueuePlayer, Required)
      .Field("_cutsceneManager", &Slime::_cutsceneManager, Required);
}

// Subscribes without starting the queue. If an animation was set before this, the next one is
// taken for the first.
void Slime::Execute() {
  Log::Info("{0} Starting slime sequence...", "Slime");
  _skeletonAnimationQueuePlayer->OnAnimationSet.Subscribe(this, &Slime::HandleFirstAnimation);
  _skeletonAnimationQueuePlayer->OnAllAnimationsPlayed.Subscribe(this, &Slime::HandleAllPlayed);
}

void Slime::Revert() {
  if (!_skeletonAnimationQueuePlayer) return;
  _skeletonAnimationQueuePlayer->OnAnimationSet.Unsubscribe(this, &Slime::HandleFirstAnimation);
  _skeletonAnimationQueuePlayer->OnAllAnimationsPlayed.Unsubscribe(this, &Slime::HandleAllPlayed);
}

// Unsubscribes at once, so that the later animations of the queue don't throw garbage again.
void Slime::HandleFirstAnimation(const AnimationReference&) {
  _skeletonAnimationQueuePlayer->OnAnimationSet.Unsubscribe(this, &Slime::HandleFirstAnimation);
  // Subscribed before Generate, so the end event can't be missed even by a batch with no items.
  _garbageGenerator->OnAllItemsGenerated.Subscribe(this, &Slime::HandleGarbageThrown);
  _garbageGenerator->Generate();
}

void Slime::HandleGarbageThrown() {
  _garbageGenerator->OnAllItemsGenerated.Unsubscribe(this, &Slime::HandleGarbageThrown);
  _cutsceneManager->StartRunning();
}

// Hides the slime when its queue reports the last entry, independently of how far the garbage has
// come.
void Slime::HandleAllPlayed() {
  _skeletonAnimationQueuePlayer->OnAllAnimationsPlayed.Unsubscribe(this, &Slime::HandleAllPlayed);
  GetGameObject().SetActive(false);
}

// The controller.

void CutsceneManager::AnimationData::Describe(TypeBuilder<AnimationData>& type) {
  type.Field("AnimationDuration", &AnimationData::AnimationDuration)
      .Field("Target", &AnimationData::Target, Required)
      .Field("EndTargetPosition", &AnimationData::EndTargetPosition, Required);
}

void CutsceneManager::Describe(TypeBuilder<CutsceneManager>& type) {
  type.Base<Behaviour>()
      .Field("Dog", &CutsceneManager::Dog)
      .Field("Panda", &CutsceneManager::Panda)
      .Field("Bear", &CutsceneManager::Bear)
      .Field("BearSecondAnimation", &CutsceneManager::BearSecondAnimation)
      .Field("Ticket", &CutsceneManager::Ticket, Required)
      .Field("_slimeScaredDelay", &CutsceneManager::_slimeScaredDelay)
      .Field("_petGruntDelay", &CutsceneManager::_petGruntDelay)
      .Property("IsRunning", &CutsceneManager::IsRunning)
      .Property("IsOpening", &CutsceneManager::IsOpening)
      .Method("StartRunning", &CutsceneManager::StartRunning)
      .Method("DelayedBearWalk", &CutsceneManager::DelayedBearWalk)
      .Method("AppearTicket", &CutsceneManager::AppearTicket)
      .Method("PlayScaredSound", &CutsceneManager::PlayScaredSound)
      .Method("PlayGruntSound", &CutsceneManager::PlayGruntSound)
      .Method("StartExplodeTicketSound", &CutsceneManager::StartExplodeTicketSound)
      .Method("OpenScene", &CutsceneManager::OpenScene);
}

void CutsceneManager::OnCreate() {
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::PopUpsOrder);
  // The queue is looked up on the bear's own object and may be missing, so every later use checks
  // it. Bear.Target itself must be set.
  _bearSkeleton = Bear.Target->GetGameObject().GetComponent<SkeletonAnimationQueuePlayer>();
  CallLater("PlayScaredSound", _slimeScaredDelay);
  CallLater("PlayGruntSound", _petGruntDelay);
  // A second grunt close behind the first: with a delay of 1 second they sound at 1 and 1.1.
  CallLater("PlayGruntSound", _petGruntDelay + 0.1f);
}

// Takes back what OnCreate registered and stops the tweens, whose completion callbacks would
// otherwise reach a destroyed object. The bear's second walk moves the same target, so it is
// covered too.
void CutsceneManager::OnDestroy() {
  BackButtonHandler::Handler().RemoveHandler(this);
  for (const AnimationData* moving : {&Dog, &Panda, &Bear})
    if (moving->Target) Tweens::Kill(*moving->Target);
}

void CutsceneManager::StartRunning() {
  _running = true;
  Tweens::Move(*Dog.Target, Dog.EndTargetPosition->Position(), Dog.AnimationDuration);
  Tweens::Move(*Panda.Target, Panda.EndTargetPosition->Position(), Panda.AnimationDuration);
  // The first of four Execute calls on the bear's queue: setting off, arriving, walking on and
  // reaching the end. Its entries have to follow that order.
  if (_bearSkeleton) _bearSkeleton->Execute();
  // Timed back from the bear's arrival: with a walk of 3 seconds and a TicketTimeDelay of 1, the
  // ticket appears after 2.
  CallLater("AppearTicket", Bear.AnimationDuration - TicketTimeDelay);
  Tweens::Move(*Bear.Target, Bear.EndTargetPosition->Position(), Bear.AnimationDuration)
      .SetEase(Ease::Linear)
      .OnComplete(this, &CutsceneManager::HandleBearArrived);
}

void CutsceneManager::HandleBearArrived() {
  if (_bearSkeleton) _bearSkeleton->Execute();
  CallLater("DelayedBearWalk", BearIdleDuration);
}

void CutsceneManager::DelayedBearWalk() {
  if (_bearSkeleton) _bearSkeleton->Execute();
  // Only the end position and duration come from BearSecondAnimation; the object moved is still
  // Bear.Target.
  Tweens::Move(*Bear.Target, BearSecondAnimation.EndTargetPosition->Position(), BearSecondAnimation.AnimationDuration)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        if (_bearSkeleton) _bearSkeleton->Execute();
      });
}

void CutsceneManager::AppearTicket() {
  if (const auto sound = CutsceneSound::Instance()) sound->PlayTicketAppearSound();
  Ticket->SetActive(true);
}

void CutsceneManager::PlayScaredSound() {
  if (const auto sound = CutsceneSound::Instance()) sound->PlaySlimeScaredSound();
}

void CutsceneManager::PlayGruntSound() {
  if (const auto sound = CutsceneSound::Instance()) sound->PlayCharacterGruntSound();
}

void CutsceneManager::StartExplodeTicketSound() {
  if (const auto sound = CutsceneSound::Instance()) sound->PlayTicketDisappearSound();
}

// The flag is set before the wait begins, so repeated calls during the delay can't swap the scenes
// twice.
void CutsceneManager::OpenScene() {
  if (_opening) return;
  _opening = true;
  StartRoutine(OpenSceneLater());
}

Routine CutsceneManager::OpenSceneLater() {
  co_await Seconds(0.7f);
  // Behind the fade, as the pass's other scenes change places.
  BuddyPassScenes::Swap(std::string(CurrentScene), std::string(TargetSceneName));
}

}  // namespace Game
