#pragma once

#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/values/savable_value.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class Actor;
class ActorStateInfo;
class TimerWithMiniGameButton;
class ToysButton;

/// Something to play with that the player takes from the sidebar and leaves anywhere in town. A pet that plays until
/// the timer ends earns fuel, and experience too if this is the toy it wanted.
class Toy : public Engine::Behaviour {
 public:
  /// How far below a released toy a pet is picked up to play.
  static constexpr float RaycastDistance = 0.5f;
  /// Rounds of the play animation before its sound fades.
  static constexpr int SoundLoops = 3;
  /// The preference that counts the toys being held.
  static constexpr std::string_view NumberOfToysDraggedInTheSame = "NumberOfToys";
  static constexpr float ShowToyRewardDelay = 0.25f;
  static constexpr int CurrencyRewardValue = 30;

  static void Describe(Engine::TypeBuilder<Toy>& type);

  Engine::Event<Toy&> OnActorReceived, OnActorRemoved;

  /// Also that of its mini-game.
  std::string id;
  Engine::Ref<Framework::Core::Socket> actorSocket;
  Engine::Ref<TimerWithMiniGameButton> timerWithMiniGameButton;
  /// It has been carried over the toys button.
  bool IsGoingInSidebar = false;

  void DiscardActors() { actorSocket->TryToRemoveAll(true); }

  /// Shows it on the floor, where it was saved.
  void PlaceAt(Engine::Vec2 position);
  /// Hides it.
  void Stow();
  /// For the sidebar, whose finger the draggable doesn't know of. The first `CarryTo` takes it out.
  void CarryTo(Engine::Vec2 point);
  void EndCarry();
  void SaveRecord(bool placed) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Sort();
  void ResetSkeleton();
  void HandlePointerDown();
  void HandlePointerUp();
  void HandleLanded();
  void OfferToPetBelow();

  void StartPlaying(Framework::Core::SocketHandlerBase& handler);
  void PlayAnimations();
  void HandOver(Actor& actor);
  void StartSound();
  void StopSound();
  void Reward();
  void StopPlaying();

  Engine::Ref<Framework::Core::Draggable> _draggable;
  Engine::Ref<Engine::Collider> draggableCollider;
  Engine::Ref<Engine::SortingGroup> draggableSortingGroup, skeletonSortingGroup;
  Engine::Ref<Engine::BoneFollower> boneFollower;
  Engine::Ref<Engine::Skeleton> skeletonAnimation;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Framework::SavableIntValue> fuelCurrency;
  Engine::AnimationReference animationReference, idleAnimationReference, petAnimationReference;
  /// The playing pet's local position, unless the socket is to choose it.
  std::optional<Engine::Vec3> customPosition;
  Engine::Ref<ActorStateInfo> _actorHappyState, _actorSatisfiedState, _actorMiniGameState;
  Engine::Ref<Engine::ParticleSystem> particleSystem;
  Engine::Ref<Engine::MixerGroup> audioMixer;
  Engine::Ref<Engine::SoundGroup> sound;
  float soundDelay = 0;
  /// The pet holds it in its hand.
  bool attachToBone = false, followBoneRotation = true;
  /// The pet rides on a bone of the toy.
  bool reparentToBoneFollower = false;
  /// It is drawn between the pet's body and arms.
  bool enableSkeletonRenderSeparator = false;

  Engine::Ref<Actor> _receivedActor;
  Engine::Ref<Engine::Transform> _home;
  Engine::Ref<ToysButton> _toysButton;
  Engine::Ref<Engine::SoundController> _soundController;
  Engine::Vec2 _originalSoundVolumeRange;
  Engine::Tween _fade;
  /// Where the sidebar's finger is, while that carries it.
  std::optional<Engine::Vec2> _carriedTo;
  bool _isDraggableOnGround = false;
};

/// Lets the room's camera slide sideways, or not.
void SetRoomSlidesSideways(bool slides);

}  // namespace Game
