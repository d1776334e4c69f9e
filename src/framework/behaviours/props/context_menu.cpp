/*
 * Runs a ring of buttons that flies out of an object, takes taps and folds back in. The menu
 * decides when to open and close, and hands each module a delay so that its button's tweens start
 * in turn. A press on a world or canvas button goes through Tap to OnTap, which OnCreate has
 * subscribed to ButtonTapped, so nothing reacts before OnCreate has paired modules with buttons.
 * _isAnimating turns away unforced calls during a move unless the menu is interruptable, and
 * isOpen becomes true only when the opening ends. The delayed calls are known by name, so that a
 * new opening or closing can cancel the end of the last one.
 */
#include "framework/behaviours/props/context_menu.h"

#include "engine/render/sprite.h"
#include "framework/core/input/input_manager.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

/// The touch that opens a menu must not close it again.
constexpr float TouchGraceSeconds = 0.2f;
// An opening speed below this counts as not given, and an autoClose up to this counts as off.
constexpr float NoTime = 0.001f;

}  // namespace

REGISTER_TYPE(ContextMenuBase, "Framework.Extensions.ContextMenuBase");
REGISTER_TYPE(ContextMenuClickable, "Framework.Extensions.ContextMenuClickable");
REGISTER_TYPE(ContextMenuUIButton, "Framework.Extensions.ContextMenuUIButton");
REGISTER_TYPE(ContextMenuModule, "Framework.Extensions.ContextMenuModule");
REGISTER_TYPE(ContextMenu, "Framework.Extensions.ContextMenu");
REGISTER_ENUM(ContextMenuModule::TintUsage, "Framework.Extensions.ContextMenuModule+TintUsage", Default, Custom);
// FlipMode is declared in ContextMenuModule, but is registered under the name of its alias in
// ContextMenu.
REGISTER_ENUM(ContextMenu::FlipMode, "Framework.Extensions.ContextMenu+FlipMode", Never, IfOutsideScreen, IfOnLeftSide,
              IfOnRightSide);
REGISTER_ENUM(ContextMenu::CloseMode, "Framework.Extensions.ContextMenu+CloseMode", Always, OnButton, Toggle, Never);

void ContextMenuBase::Describe(TypeBuilder<ContextMenuBase>& type) {
  type.Base<Behaviour>()
      .Field("tapped", &ContextMenuBase::tapped)
      .Field("index", &ContextMenuBase::index)
      .Method("Init", &ContextMenuBase::Init)
      .Method("Tap", &ContextMenuBase::Tap)
      .Method("SetActive", &ContextMenuBase::SetActive);
}

void ContextMenuClickable::Describe(TypeBuilder<ContextMenuClickable>& type) {
  type.Base<ContextMenuBase>().Field("_clickable", &ContextMenuClickable::_clickable, FromSelf | Required);
}

// Without a collider the bounds are default ones, so ShouldBeFlipped then tests little more than
// the module's position.
Bounds ContextMenuClickable::GetBounds() const {
  return _clickable->clickableCollider ? _clickable->clickableCollider->GetBounds() : Bounds{};
}

void ContextMenuUIButton::Describe(TypeBuilder<ContextMenuUIButton>& type) {
  type.Base<ContextMenuBase>()
      .Field("coolDown", &ContextMenuUIButton::coolDown)
      .Field("_button", &ContextMenuUIButton::_button, FromSelf | Required);
}

// Cancels a running cool-down first. Otherwise its delayed call could make the button interactable
// again after the menu had closed or disabled it.
void ContextMenuUIButton::SetActive(bool active) {
  CancelCalls("MakeButtonInteractable");
  _button->SetInteractable(active);
}

void ContextMenuUIButton::OnPointerDown(PointerEvent&) {
  if (!_button->Interactable()) return;
  Tap();
  // The tap may have closed the menu, or disabled this button.
  if (coolDown <= 0 || !_button->Interactable()) return;
  _button->SetInteractable(false);
  // With a coolDown of 0.5 the button takes its next press half a second later, unless SetActive
  // is called before then and settles the state itself.
  CallLater("MakeButtonInteractable", coolDown, [this] { _button->SetInteractable(true); });
}

void ContextMenuModule::Describe(TypeBuilder<ContextMenuModule>& type) {
  type.Field("interactionBase", &ContextMenuModule::interactionBase)
      .Field("enabled", &ContextMenuModule::enabled)
      .Field("active", &ContextMenuModule::active)
      .Field("disabledTintUsage", &ContextMenuModule::disabledTintUsage)
      .Field("disabledTint", &ContextMenuModule::disabledTint)
      .Field("position", &ContextMenuModule::position)
      .Field("originOffset", &ContextMenuModule::originOffset)
      .Field("flippedX", &ContextMenuModule::flippedX);
}

// Sets touch and tint together. A usable button is white; another takes its own disabledTint or
// the menu's, depending on disabledTintUsage. Sprites and images are both tinted, inactive
// children included, so this also works while the button is hidden.
void ContextMenuModule::Refresh(bool usable, Color defaultDisabledTint) const {
  if (!interactionBase) return;
  interactionBase->SetActive(usable);
  const Color color = usable                                    ? Color::White()
                      : disabledTintUsage == TintUsage::Default ? defaultDisabledTint
                                                                : disabledTint;
  for (Sprite* sprite : interactionBase->GetComponentsInChildren<Sprite>(Inactive::Include)) sprite->SetColor(color);
  for (Image* image : interactionBase->GetComponentsInChildren<Image>(Inactive::Include)) image->SetColor(color);
}

// The side modes compare the button with the camera's centre, where exactly 0 flips neither way. A
// fully hidden button rests at local zero, so this is then the side its parent is on.
bool ContextMenuModule::ShouldBeFlipped(FlipMode flipMode) const {
  const Ref<Camera> camera = Camera::Main();
  if (!interactionBase || !camera || flipMode == FlipMode::Never) return false;
  Transform& button = interactionBase->GetTransform();
  const float fromCentre = button.Position().x - camera->GetTransform().Position().x;
  if (flipMode != FlipMode::IfOutsideScreen)
    return flipMode == FlipMode::IfOnRightSide ? fromCentre > 0 : fromCentre < 0;

  // Measures the button unturned, at full size and at its parent's origin, since a hidden one is
  // shrunk and spun. The unflipped position is then added, so an earlier flip doesn't sway the
  // result. The transform must be put back before returning.
  const Vec3 place = button.LocalPosition(), scale = button.LocalScale();
  const Quat rotation = button.LocalRotation();
  button.SetLocalPosition(Vec3(0));
  button.SetLocalEulerAngles({});
  button.SetLocalScale(1.0f);
  const Bounds bounds = interactionBase->GetBounds();
  button.SetLocalPosition(place);
  button.SetLocalRotation(rotation);
  button.SetLocalScale(scale);
  // The viewport runs from 0 to 1 across the screen, so a left edge at -0.1 or a right edge at
  // 1.05 asks for a flip. Height is not looked at.
  return camera->WorldToViewport(bounds.Min() + position).x <= 0 ||
         camera->WorldToViewport(bounds.Max() + position).x >= 1;
}

void ContextMenuModule::Show(float home, float duration, float delay) const {
  if (!interactionBase) return;
  Transform& button = interactionBase->GetTransform();
  Tweens::Kill(button);
  // Only a hidden button jumps to its home; one caught while closing goes on from where it is.
  // With a position.x of 2, a home of 0.5 and no originOffset, it starts at 1, or at -1 if
  // flipped. flippedX must therefore be set before this call.
  if (!button.GetGameObject().ActiveSelf()) button.SetLocalPosition(GetHomePosition(home));
  button.GetGameObject().SetActive(enabled || active);
  Tweens::LocalMove(button, OpenPosition(), duration)
      .SetDelay(delay)
      .OnComplete([base = interactionBase, usable = enabled] {
        // Touches are taken only once the button has arrived, and not at all by one that is shown
        // but disabled.
        if (base && usable) base->SetActive(true);
      });
  Tweens::LocalRotate(button, {}, duration).SetDelay(delay);
  // The elastic scale lasts three times as long as the move, 0.9 seconds for 0.3, so a button can
  // be tapped while it still wobbles.
  Tweens::Scale(button, 1.0f, 3 * duration).SetDelay(delay).SetEase(Ease::OutElastic);
}

void ContextMenuModule::Hide(float home, float duration, float delay, float spin) const {
  if (!interactionBase) return;
  Transform& button = interactionBase->GetTransform();
  Tweens::Kill(button);
  // Touches stop at once, even if the button waits out a delay before it moves.
  interactionBase->SetActive(false);
  Tweens::LocalRotate(button, {0, 0, spin}, duration).SetDelay(delay);
  Tweens::Scale(button, 0.0f, duration).SetDelay(delay);
  Tweens::LocalMove(button, GetHomePosition(home), duration).SetDelay(delay).OnComplete([&button] {
    button.GetGameObject().SetActive(false);
    // Back to the parent's origin, where ShouldBeFlipped reads its side at the next opening. Show
    // moves it to its home before it is seen.
    button.SetLocalPosition(Vec3(0));
  });
  // With no duration the button is hidden before this returns, rather than at a later update.
  if (Approximately(duration, 0)) Tweens::Complete(button);
}

// Open and Close are registered twice, because a member pointer doesn't carry default arguments.
// The lambdas for ChangeButtonDisableTint pick one overload each.
void ContextMenu::Describe(TypeBuilder<ContextMenu>& type) {
  type.Base<Behaviour>()
      .Field("modules", &ContextMenu::modules)
      .Field("duration", &ContextMenu::duration)
      .Field("spin", &ContextMenu::spin)
      .Field("distance", &ContextMenu::distance)
      .Field("sequencing", &ContextMenu::sequencing)
      .Field("inverseCloseSequence", &ContextMenu::inverseCloseSequence)
      .Field("interruptable", &ContextMenu::interruptable)
      .Field("autoClose", &ContextMenu::autoClose)
      .Field("clickAnimation", &ContextMenu::clickAnimation)
      .Field("disabledTint", &ContextMenu::disabledTint)
      .Field("flipMode", &ContextMenu::flipMode)
      .Field("closeMode", &ContextMenu::closeMode)
      .Field("Opened", &ContextMenu::Opened)
      .Field("Closed", &ContextMenu::Closed)
      .Field("AnyClicked", &ContextMenu::AnyClicked)
      .Field("openClip", &ContextMenu::openClip)
      .Field("closeClip", &ContextMenu::closeClip)
      .Field("clickClip", &ContextMenu::clickClip)
      .Field("volume", &ContextMenu::volume)
      .Field("isOpen", &ContextMenu::isOpen)
      .Method("Open", &ContextMenu::Open)
      .Method("Close", &ContextMenu::Close)
      .Method("ResetAutoClose", &ContextMenu::ResetAutoClose)
      .Method("ChangeButtonState", &ContextMenu::ChangeButtonState)
      .Method("AnimateTap", &ContextMenu::AnimateTap)
      .Method("FillModulesFromChildren", &ContextMenu::FillModulesFromChildren)
      .Method("FillModulesFromTransform", &ContextMenu::FillModulesFromTransform)
      .Method("Open", [](ContextMenu& self) { self.Open(); })
      .Method("Close", [](ContextMenu& self) { self.Close(); })
      .Method("ChangeButtonDisableTint", [](ContextMenu& self, int index) { self.ChangeButtonDisableTint(index); })
      .Method("ChangeButtonDisableTint",
              [](ContextMenu& self, int index, Color color) { self.ChangeButtonDisableTint(index, color); });
}

void ContextMenu::OnCreate() {
  if (const auto inputs = Managers::FindManager<Managers::InputManager>()) {
    inputs->pointerDown.Subscribe(this, [this] {
      // Close is not forced here, so a touch during the opening does nothing, as isOpen is still
      // false.
      if (closeMode == CloseMode::Always && Time::Now() - _openedAt >= TouchGraceSeconds) Close();
    });
  }
  FillModulesFromChildren(false);
  for (int i = 0; i < std::ssize(modules); ++i) {
    const Ref<ContextMenuBase> button = modules[i].interactionBase;
    if (!button) continue;
    button->GetGameObject().SetActive(true);
    button->OnTap.Subscribe(this, &ContextMenu::ButtonTapped);
    modules[i].Refresh(modules[i].enabled, disabledTint);
    // The index equals the module's place in the list, so a listener of OnTap can pass it to
    // ChangeButtonState.
    button->Init(i);
  }
  // Must be forced, as an unforced Close returns when isOpen is false. It counts as an animation
  // for the stagger time: with four buttons 0.1 apart, an unforced Open is ignored for 0.4 seconds
  // unless the menu is interruptable.
  Close(0, true, true);
}

// Pairs by place: the second button goes to the second module, even if the first module keeps one
// of its own. Surplus buttons or modules are left alone.
void ContextMenu::FillModulesFromTransform(Ref<Transform> parent, bool force) {
  const auto buttons = parent->GetComponentsInChildren<ContextMenuBase>(Inactive::Include);
  for (std::size_t i = 0; i < std::min(buttons.size(), modules.size()); ++i) {
    if (force || !modules[i].interactionBase) modules[i].interactionBase = buttons[i];
  }
}

// Force overrides only a running animation. A disabled or inactive menu refuses every call.
bool ContextMenu::MayAnimate(bool force) const {
  return Enabled() && GetGameObject().ActiveInHierarchy() && (!_isAnimating || interruptable || force);
}

void ContextMenu::Open(float speed, bool force, bool silent) {
  if (!MayAnimate(force)) return;
  // A second Open works as a toggle in these modes, even when forced. The Close it makes is
  // unforced and uses the menu's own duration.
  if (isOpen && (closeMode == CloseMode::OnButton || closeMode == CloseMode::Toggle)) return Close();
  if (isOpen && !force) return;
  _openedAt = Time::Now();
  // One button that needs a flip flips them all, so the ring stays in one shape.
  const bool flip =
      std::ranges::any_of(modules, [this](const auto& module) { return module.ShouldBeFlipped(flipMode); });
  for (std::size_t i = 0; i < modules.size(); ++i) {
    if (flipMode != FlipMode::Never) modules[i].flippedX = flip;
    modules[i].Show(distance, speed < NoTime ? duration : speed, Stagger(i));
  }
  if (!silent) Play(openClip);

  _isAnimating = true;
  CancelCalls("OpenFinished");
  CancelCalls("CloseFinish");
  // With a duration of 0.3 and three buttons 0.1 apart, the menu counts as open after 0.6 seconds.
  CallLater("OpenFinished", duration + Stagger(modules.size()), [this] {
    _isAnimating = false;
    isOpen = true;
  });
  ResetAutoClose();
  // Listeners hear of the opening as it starts, while isOpen is still false.
  Announce(OnMenuOpen, Opened);
}

void ContextMenu::Close(float seconds, bool force, bool silent) {
  if (!MayAnimate(force) || (!isOpen && !force)) return;
  if (seconds < 0) seconds = duration;
  // In inverse order, three buttons 0.1 apart wait 0.3, 0.2 and 0.1 seconds, so the last one
  // leaves first. Otherwise they all leave together. An instant close must have no delay.
  for (std::size_t i = 0; i < modules.size(); ++i)
    modules[i].Hide(distance, seconds, seconds > 0 && inverseCloseSequence ? Stagger(modules.size() - i) : 0, spin);
  if (!silent) Play(closeClip);

  isOpen = false;
  _isAnimating = true;
  // An opening cut short must not end as open later, with every button hidden.
  for (const char* pending : {"Close", "OpenFinished", "CloseFinish"}) CancelCalls(pending);
  CallLater("CloseFinish", seconds + Stagger(modules.size()), [this] { _isAnimating = false; });
  Announce(OnMenuClose, Closed);
}

// Starts the countdown afresh, so each tap buys the full time again. If it runs out on a closed
// menu, Close returns without effect.
void ContextMenu::ResetAutoClose() {
  CancelCalls("Close");
  if (autoClose > NoTime) CallLater("Close", autoClose, [this] { Close(); });
}

void ContextMenu::ButtonTapped(ContextMenuBase& button, int) {
  // In Always mode the same touch may also reach the pointerDown handler. Whichever Close comes
  // second finds isOpen false and does nothing.
  closeMode == CloseMode::Always || closeMode == CloseMode::OnButton ? Close() : AnimateTap(button, 1, 1);
  Play(clickClip);
  ResetAutoClose();
  AnyClicked.Invoke();
}

// Settles the scale at 1, then plays clickAnimation towards 1.1 times strength. The default curve
// peaks halfway and returns to 0, so the button swells and ends at 1 again. The swell lasts
// duration times length, but at most half a second.
void ContextMenu::AnimateTap(Ref<ContextMenuBase> contextBase, float strength, float length) {
  Transform& button = contextBase->GetTransform();
  Tweens::Kill(button);
  Sequence(button)
      .Append(Tweens::Scale(button, 1.0f, 0.1f))
      .Append(Tweens::Scale(button, strength * 1.1f, std::min(duration * length, 0.5f)).SetEase(clickAnimation));
}

// Gives null, with a warning, for an index outside the list, so callers must check. The pointer is
// good only until modules changes size.
ContextMenuModule* ContextMenu::ModuleAt(int index) {
  if (index >= 0 && index < std::ssize(modules)) return &modules[index];
  Log::Warning("{} has no button {}", Path(), index);
  return nullptr;
}

void ContextMenu::ChangeButtonState(int index, bool enabled, bool) {
  ContextMenuModule* module = ModuleAt(index);
  if (!module) return;
  module->enabled = enabled;
  // Touch and tint change now, but whether the button is shown at all is decided at the next Show.
  module->Refresh(enabled, disabledTint);
}

void ContextMenu::ChangeButtonDisableTint(int index, Color color) {
  ContextMenuModule* module = ModuleAt(index);
  if (!module) return;
  module->disabledTint = color;
  module->disabledTintUsage = ContextMenuModule::TintUsage::Custom;
}

void ContextMenu::ChangeButtonDisableTint(int index) {
  if (ContextMenuModule* module = ModuleAt(index)) module->disabledTintUsage = ContextMenuModule::TintUsage::Default;
}

void ContextMenu::Play(Ref<AudioClip> clip) const {
  const auto sounds = Managers::SoundManager::GetSoundManager();
  if (sounds && clip) sounds->Play(clip, {.volume = volume});
}

}  // namespace Framework::Extensions
