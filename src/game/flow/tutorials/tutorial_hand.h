#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// A pointing hand that fades in where it is wanted, pulses by its own animation, and fades out. While hidden its
/// object is off, so it never takes a touch.
class TutorialHandBase : public Engine::Behaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  static void Describe(Engine::TypeBuilder<TutorialHandBase>& type);

  /// True from a show request to the start of the next fade-out.
  bool IsShowing = false;
  bool Showing() const { return IsShowing; }

  /// A delay of 0 shows it at once; otherwise "ShowDelayed" comes later, and `CancelShow` stops it.
  void Show(float delay);
  void ShowDelayed();
  void CancelShow() { CancelCalls("ShowDelayed"); }
  /// Does nothing more than cancel a pending show while the hand is off.
  void Hide();
  void HideComplete();

 protected:
  /// Where the hand goes as it fades in.
  virtual void Place() = 0;
  virtual void Unplace() = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual Engine::Tween FadeTo(float alpha) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }
  void Stop();

  /// Switched off while it faded out: it is to be gone when it is back.
  bool _cutShort = false;

  Engine::Tween _tweener;
};

/// The hand in the world: rooms, the shopping street.
class TutorialHand : public TutorialHandBase {
 public:
  static void Describe(Engine::TypeBuilder<TutorialHand>& type);

  void Show(Engine::Vec3 position, float delay) {
    _position = position;
    TutorialHandBase::Show(delay);
  }

 private:
  void Place() override { GetTransform().SetPosition(_position); }
  void Unplace() override { GetTransform().SetLocalPosition({0, 0, 0}); }
  void SetAlpha(float alpha) override;
  Engine::Tween FadeTo(float alpha) override;

  Engine::Ref<Engine::Sprite> _renderer;
  Engine::Vec3 _position;
};

/// The hand on a canvas, for popups and the HUD.
class TutorialHandUI : public TutorialHandBase {
 public:
  static void Describe(Engine::TypeBuilder<TutorialHandUI>& type);

  using TutorialHandBase::Show;
  void Show(Engine::Vec3 anchorPosition, float delay) {
    _anchoredPosition = anchorPosition;
    TutorialHandBase::Show(delay);
  }

 private:
  void Place() override { _rectTransform->SetAnchoredPosition({_anchoredPosition.x, _anchoredPosition.y}); }
  void Unplace() override { _rectTransform->SetAnchoredPosition({0, 0}); }
  void SetAlpha(float alpha) override;
  Engine::Tween FadeTo(float alpha) override;

  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::Image> _image;
  Engine::Vec3 _anchoredPosition;
};

/// Called by the hand's tap animation at the moment the finger touches.
class TutorialHandAnimationTrigger : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TutorialHandAnimationTrigger>& type);

  Engine::Event<> OnHandSoundTriggered;

  void PlayHandTapSound();

 private:
  Engine::Ref<Engine::SoundGroup> _tapAudio;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  float rangeMaxDistance = 30;
};

/// Fades a demonstration away after its third tap.
class TutorialHandAnimationCounter : public Engine::Behaviour {
 public:
  static constexpr int NUMBER_OF_TRIGGERS = 3;
  static constexpr float FadeOutDuration = 1;

  static void Describe(Engine::TypeBuilder<TutorialHandAnimationCounter>& type);

  int AnimationsTriggered() const { return _animationsTriggered; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void CountTap();
  void StopThisTutorial();
  void CompleteStopping();

  Engine::Ref<Engine::GameObject> _hide;
  std::vector<Engine::Ref<Engine::Sprite>> _renderers;
  Engine::Ref<TutorialHandAnimationTrigger> _animationTriggerer;
  int _animationsTriggered = 0;
};

/// The base of the onboarding steps: the hand they point with and the flag that ends them for good. A step that is
/// done shows nothing and listens to nothing.
class TutorialWithHand : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TutorialWithHand>& type);

  bool IsDone() const { return _done && _done->Value(); }
  bool IsHandVisible() const { return _hand && _hand->GetGameObject().ActiveInHierarchy(); }
  bool IsHandShowing() const { return _hand && _hand->IsShowing; }

  /// A world hand goes to `position`; a hand on a canvas to its own place.
  virtual void Show(Engine::Vec3 position, float delay);
  virtual void CancelShow();
  virtual void Hide();

 protected:
  void SetDone();

  /// A world hand, or one on a canvas.
  Engine::Ref<TutorialHandBase> _hand;
  Engine::Ref<Framework::SavableBoolValue> _done;
};

}  // namespace Game
