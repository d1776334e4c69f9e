#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/input/clickable.h"

namespace Framework::Extensions {

/// A button of a `ContextMenu`.
class ContextMenuBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ContextMenuBase>& type);

  FrameworkEvent<> tapped;
  Engine::Event<ContextMenuBase&, int> OnTap;
  int index = 0;

  void Init(int place) { index = place; }
  virtual void Tap() { Announce(tapped, OnTap, *this, index); }
  virtual Engine::Bounds GetBounds() const { return {}; }
  /// Whether it takes touches.
  virtual void SetActive(bool active) = 0;
};

/// A button in the world, beside a `Clickable`.
class ContextMenuClickable : public ContextMenuBase {
 public:
  static void Describe(Engine::TypeBuilder<ContextMenuClickable>& type);

  Engine::Bounds GetBounds() const override;
  void SetActive(bool active) override { _clickable->SetEnabled(active); }

 private:
  void OnCreate() override { _clickable->onPointerDown.Subscribe(this, &ContextMenuClickable::Tap); }

  Engine::Ref<Core::Clickable> _clickable;
};

/// A button on a canvas, beside a `Button`.
class ContextMenuUIButton : public ContextMenuBase, public Engine::IPointerDownHandler {
 public:
  static void Describe(Engine::TypeBuilder<ContextMenuUIButton>& type);

  void SetActive(bool active) override;
  void OnPointerDown(Engine::PointerEvent& event) override;

 private:
  /// Seconds after a press in which it takes no other.
  float coolDown = 0;
  Engine::Ref<Engine::Button> _button;
};

/// One button's place and state in a menu.
struct ContextMenuModule {
  enum class TintUsage { Default, Custom };
  enum class FlipMode { Never, IfOutsideScreen, IfOnLeftSide, IfOnRightSide };

  static void Describe(Engine::TypeBuilder<ContextMenuModule>& type);

  void Refresh(bool usable, Engine::Color defaultDisabledTint) const;
  bool ShouldBeFlipped(FlipMode flipMode) const;
  /// `home` is how far towards the menu's centre a hidden button sits, from 0 to 1.
  void Show(float home, float duration, float delay) const;
  void Hide(float home, float duration, float delay, float spin) const;
  Engine::Vec3 GetHomePosition(float home) const {
    return Engine::Lerp(OpenPosition(), Engine::Vec3(0), (1 - originOffset) * home);
  }
  Engine::Vec3 OpenPosition() const { return {flippedX ? -position.x : position.x, position.y, position.z}; }

  Engine::Ref<ContextMenuBase> interactionBase;
  /// Whether it can be used, and whether it shows even when it can't.
  bool enabled = true, active = true;
  TintUsage disabledTintUsage = TintUsage::Default;
  Engine::Color disabledTint = Engine::Color::Clear();
  Engine::Vec3 position{};
  float originOffset = 0;
  bool flippedX = false;
};

/// A ring of buttons that fly out of an object, one after another.
class ContextMenu : public Engine::Behaviour {
 public:
  using FlipMode = ContextMenuModule::FlipMode;
  /// It closes on any touch; on a button or another `Open`; only on another `Open`; or only when told to.
  enum class CloseMode { Always, OnButton, Toggle, Never };

  static void Describe(Engine::TypeBuilder<ContextMenu>& type);

  Engine::Event<> OnMenuOpen, OnMenuClose;
  FrameworkEvent<> Opened, Closed, AnyClicked;
  /// From the end of the opening.
  bool isOpen = false;

  /// A `speed` of 0, and negative `seconds`, stand for its own `duration`.
  void Open(float speed = 0, bool force = false, bool silent = false);
  void Close(float seconds = -1, bool force = false, bool silent = false);
  void ResetAutoClose();
  /// `active` has no effect.
  void ChangeButtonState(int index, bool enabled, bool active);
  /// These show at the button's next change of state. Without a colour it takes the menu's again.
  void ChangeButtonDisableTint(int index, Engine::Color color);
  void ChangeButtonDisableTint(int index);
  void AnimateTap(Engine::Ref<ContextMenuBase> contextBase, float strength, float length);
  void FillModulesFromChildren(bool force) { FillModulesFromTransform(GetTransform(), force); }
  void FillModulesFromTransform(Engine::Ref<Engine::Transform> parent, bool force);

 private:
  void OnCreate() override;
  bool MayAnimate(bool force) const;
  float Stagger(std::size_t buttons) const { return sequencing * static_cast<float>(buttons); }
  ContextMenuModule* ModuleAt(int index);
  void ButtonTapped(ContextMenuBase& button, int);
  void Play(Engine::Ref<Engine::AudioClip> clip) const;

  std::vector<ContextMenuModule> modules;
  float duration = 0.3f, spin = 45, distance = 1;
  /// Seconds from one button's start to the next's.
  float sequencing = 0.1f;
  bool inverseCloseSequence = false, interruptable = false;
  /// Seconds without a tap after which it closes; 0 for never.
  float autoClose = 0;
  Engine::Curve clickAnimation = Engine::Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  Engine::Color disabledTint{1, 1, 1, 0.5f};
  FlipMode flipMode = FlipMode::Never;
  CloseMode closeMode = CloseMode::Always;
  Engine::Ref<Engine::AudioClip> openClip, closeClip, clickClip;
  float volume = 1;

  float _openedAt = 0;
  bool _isAnimating = false;
};

}  // namespace Framework::Extensions
