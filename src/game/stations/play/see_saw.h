#pragma once

#include "framework/core/input/clickable.h"
#include "framework/core/sockets/receive_data.h"
#include "game/stations/interactable.h"

namespace Game {

class SeeSaw;

/// One seat of a see-saw. A tap makes its next hop a somersault.
class SeeSawPlatform : public Interactable {
 public:
  static void Describe(Engine::TypeBuilder<SeeSawPlatform>& type);

  /// Sends the seat up to `height` and back, and the see-saw on to its next beat when it lands.
  void Jump(float height, float duration, const Engine::Curve& curve);
  /// Turns the seat head over heels, the way its pet faces.
  void Flip(float duration);
  void DiscardActor();
  void ResetSocket();
  bool ReadyToFlip() const { return _readyToFlip; }
  void ClearReadyToFlip() { _readyToFlip = false; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPointerTap() override { OnTap(); }
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  virtual void OnTap();
  void EnableClickable(bool enabled) const { _seeSawClickable->GetGameObject().SetActive(enabled); }

  Engine::Ref<Engine::Transform> _parent, _socketPosition;
  Engine::Ref<SeeSaw> _seeSaw;
  Engine::Ref<Framework::Core::Clickable> _seeSawClickable;
  Framework::Core::ReceiveData _receiveData;
  float _jumpX = 0, _defaultJumpOffTime = 5;
  bool _readyToFlip = false;
};

/// A beam with a seat at each end. One pet tips it down on its side and climbs off after a while; two rock it, each
/// hopping in turn as its end comes up, until seven hops have gone by without a somersault.
class SeeSaw : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SeeSaw>& type);

  /// A hop has ended: on to the next beat, unless a pet has left.
  void RotateAgain();
  int PlayedTimes() const { return _playedTimes; }
  bool LeftDown() const { return _leftDown; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnActorReceived(Engine::Ref<Actor>& side, Actor& actor, int facing);
  void OnActorRemoved(Engine::Ref<Actor>& side, Actor& actor);
  void CheckState();
  void RotateSeeSaw(bool play);
  void Jump();
  void CheckHeightAndTime(SeeSawPlatform& seat);

  Engine::Ref<SeeSawPlatform> _leftSeat, _rightSeat;
  Engine::Ref<Engine::Transform> _seeSawTransform;
  Engine::Curve _seeSawCurve{Engine::Ease::Linear}, _jumpingCurve{Engine::Ease::Linear};
  float _jumpingHeight = 1, _jumpingDuration = 0.5f, _flippingHeight = 1.3f, _flippingDuration = 0.65f;
  Engine::Ref<Engine::SoundGroup> _thumpSound;

  Engine::Ref<Actor> _actorLeft, _actorRight;
  bool _leftDown = false, _forceStop = false;
  int _playTimes = 6, _playedTimes = 0;
  float _timeToRotate = 0.35f;
  float _height = 0, _duration = 0;
  Engine::Vec3 _angle{0, 0, 15};
};

}  // namespace Game
