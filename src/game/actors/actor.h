#pragma once

#include <deque>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sorting.h"
#include "framework/core/input/pointer_input.h"
#include "game/actors/actor_info.h"

namespace Framework::Core {
class Draggable;
class DraggableSocketHandler;
namespace Managers {
class InputManager;
}
}  // namespace Framework::Core

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class ActorAnimator;
class ActorCurrencyRewardsHandler;
class ActorExperience;
class ActorLevelUp;
class ActorShowExperience;
class ActorStates;
class CosmeticsBehaviour;
class SpamDetectorDraggable;
class WalkingAI;
class WalkingController;

/// Marks a trigger in which a falling actor lands.
class ActorCatchCollider : public Engine::Behaviour {};

/// The root of a pet: knows where it physically is, and leads to all its other parts.
class Actor : public Engine::Behaviour,
              public Engine::ICollisionListener,
              public Engine::ITriggerListener,
              public Framework::Core::INearbyInput {
 public:
  static constexpr float MinActorScaleMultiplier = 0.9f;
  /// The heights between which it shrinks into the distance.
  static constexpr float MinYHeight = 0.25f, MaxYHeight = 1.5f;
  static constexpr int DefaultSortingOrder = -10;
  static constexpr float FallOffset = 0.02f;

  static void Describe(Engine::TypeBuilder<Actor>& type);

  Engine::Event<> OnTriggerEnterCatchCollider, OnTriggerExitCatchCollider;
  /// -1 is left, 1 is right.
  Engine::Event<int> OnChangedFacingDirection;

  Engine::Ref<ActorInfo> Info;
  Engine::Ref<WalkingController> ActorAI;
  Engine::Ref<ActorCurrencyRewardsHandler> ActorCurrencyRewardsBubble;
  /// Set by stations while it must not turn.
  bool BlockChangeFacingDirection = false;

  Engine::Ref<CosmeticsBehaviour> GetCosmeticsBehaviour() const { return _cosmetics; }
  Engine::Ref<ActorAnimator> GetActorAnimator() const { return _animator; }
  Engine::Ref<ActorStates> GetActorStates() const { return _states; }
  Engine::Ref<Framework::Core::Draggable> GetDraggable() const { return _draggable; }
  Engine::Ref<SpamDetectorDraggable> GetSpamDetectorDraggable() const { return _spamDetector; }
  Engine::Ref<Framework::Core::DraggableSocketHandler> GetSocketHandler() const { return _draggableSocketHandler; }
  Engine::Ref<ActorExperience> GetActorExperience() const { return _experience; }
  Engine::Ref<ActorShowExperience> GetActorShowExperience() const { return _showExperience; }
  Engine::Ref<ActorLevelUp> GetActorLevelUp() const { return _levelUp; }
  Engine::Ref<Engine::Rigidbody> GetRigidbody() const { return _actorRigidbody; }
  /// The point of the floor that it stands on or will come down on.
  Engine::Ref<Engine::Transform> Base() const { return _base; }
  /// The skeleton's; null without an animator.
  Engine::Ref<Engine::Transform> GraphicsTransform() const;

  /// Carried by a finger.
  bool InHand() const { return _inHand; }
  /// Carried, thrown or falling.
  bool InAir() const { return _inAir; }
  bool InCatch() const { return _inCatch; }
  /// From the moment a socket starts to receive it.
  bool InSocket() const { return _inSocket; }
  bool IsOnFloor() const { return !_inHand && !_inAir && !_inSocket; }
  /// A finger is on it, whether or not it has lifted it yet.
  bool UnderFinger() const;
  bool IsFacingLeft() const { return _dragDirectionX < 0; }
  bool IsFacingRight() const { return _dragDirectionX > 0; }
  /// Whether `other` looks this way from at least `minX` in front, and at most `maxY` higher or lower.
  bool IsFaceToFaceWith(const Actor& other, float minX, float maxY) const;

  void TeleportToPosition(Engine::Vec3 position);
  void SetBasePosition(Engine::Vec2 position) { _basePosition = position; }
  void ChangeFacingDirection(int direction);
  /// Ends a flight where it is, and lets it walk.
  void ResetFallingProperties();
  void EnableWalkingDraggingAndStates();
  void DisableWalkingDraggingAndStates();

  /// Its drag handle, for a press just beside what is drawn of it on the floor, or where it walked a moment ago.
  std::optional<Offer> OfferNear(Engine::Vec2 worldPosition) const override;

  /// Reports a step of its life, such as "Hatched", through its state event if it has one, naming the pet by its ID.
  void SendStateAnalytics(std::string_view source, std::string_view state) const;
  /// The same under another name: a level is reported under the pet asset's name.
  void SendStateAnalytics(std::string_view source, std::string_view state, std::string_view name) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  void ApplyRemoteSettings();
  void HandleDrag();
  void HandleReceived();
  void HandleRemoved();
  /// Whether it has come down to its ground point.
  bool IsDown() const;
  void UpdateBase();
  void CheckFacing(bool force);
  void UpdateScale();
  void HandleFingerDown();
  void RecordWalk();
  void StretchTouchAreaBack(Engine::Vec2 position, double now);
  /// Back to the area that its template gives it.
  void RestoreTouchArea();

  Engine::Ref<CosmeticsBehaviour> _cosmetics;
  Engine::Ref<ActorAnimator> _animator;
  Engine::Ref<ActorStates> _states;
  Engine::Ref<Framework::Core::Draggable> _draggable;
  Engine::Ref<SpamDetectorDraggable> _spamDetector;
  Engine::Ref<Framework::Core::DraggableSocketHandler> _draggableSocketHandler;
  Engine::Ref<Engine::Transform> _base;
  Engine::Ref<Engine::Rigidbody> _actorRigidbody;
  Engine::Ref<ActorExperience> _experience;
  Engine::Ref<ActorShowExperience> _showExperience;
  Engine::Ref<ActorLevelUp> _levelUp;
  Engine::Ref<CasualFirebase::GenericEvent> actorStateAnalytics;
  Engine::Ref<Services::ActorsInfoRemoteData> remoteDataHolder;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  Engine::Ref<Framework::Core::Managers::InputManager> _inputManager;
  /// The area that a finger picks it up by, as its template has it.
  Engine::Ref<Engine::BoxCollider> _touch;
  Engine::Vec2 _touchSize, _touchOffset;
  /// Its recent positions on its own walk with the game time of each, oldest first.
  std::deque<std::pair<double, Engine::Vec2>> _recent;
  Engine::Ref<WalkingAI> _walker;
  double _lastWalked = -1000;

  Engine::Vec2 _basePosition;
  Engine::Vec3 _maxActorScale{1, 1, 1};
  float _lastYPosition = 0, _lastX = 0;
  int _dragDirectionX = 0;
  bool _inHand = false, _inAir = false, _inCatch = false, _inSocket = false;
};

}  // namespace Game
