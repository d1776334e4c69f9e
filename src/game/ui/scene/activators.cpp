// Components that content wires up to switch objects on and off.

#include "framework/core/app/fade_to_black.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

using namespace Engine;

/// Activates its target the first time, in all runs, that a saved flag is true.
class OneTimeObjectActivator : public Behaviour {
 public:
  static void Describe(TypeBuilder<OneTimeObjectActivator>& type) {
    type.Base<Behaviour>()
        .Field("activateTrigger", &OneTimeObjectActivator::activateTrigger, Required)
        .Field("wasActivated", &OneTimeObjectActivator::wasActivated, Required)
        .Field("target", &OneTimeObjectActivator::target, Required)
        .Method("ActivateTarget", &OneTimeObjectActivator::ActivateTarget)
        .Method("DeactivateTarget", &OneTimeObjectActivator::DeactivateTarget)
        .Method("ResetActivationTrigger", &OneTimeObjectActivator::ResetActivationTrigger);
  }

  // Saves the flag along with the switch, so that later runs stop at the first test in
  // OnFirstFrame. Calling it directly counts as the one activation too.
  void ActivateTarget() {
    target->SetActive(true);
    wasActivated->SetValue(true);
  }

  // With `resetTrigger` false the target goes off but still counts as activated, and the next run
  // leaves it alone.
  void DeactivateTarget(bool resetTrigger) {
    target->SetActive(false);
    if (resetTrigger) ResetActivationTrigger();
  }

  // Activates nothing by itself. The flag is read in OnFirstFrame, so clearing it matters the next
  // time this component starts.
  void ResetActivationTrigger() { wasActivated->SetValue(false); }

 private:
  // Three cases: activated before, nothing to do; trigger already true, activate now; otherwise
  // wait for the trigger to change. Only the last case subscribes.
  void OnFirstFrame() override {
    if (wasActivated->Value()) return;
    if (activateTrigger->Value()) return ActivateTarget();
    activateTrigger->ValueChanged.Subscribe(this, &OneTimeObjectActivator::HandleTriggerChanged);
  }

  void HandleTriggerChanged() {
    // One change is enough: after it, turning the trigger off and on again does not switch the
    // target a second time.
    activateTrigger->ValueChanged.UnsubscribeAll(this);
    if (activateTrigger->Value()) ActivateTarget();
  }

  // `activateTrigger` is only read here; `wasActivated` is this component's memory between runs
  // and is written by the methods above.
  Ref<Framework::SavableBoolValue> activateTrigger, wasActivated;
  Ref<GameObject> target;
};

/// Switches objects while the screen is covered.
class ShowHideWithScreenFade : public Behaviour {
 public:
  static void Describe(TypeBuilder<ShowHideWithScreenFade>& type) {
    type.Base<Behaviour>()
        .Field("_objects", &ShowHideWithScreenFade::_objects)
        .Method("ShowHideObjects", &ShowHideWithScreenFade::ShowHideObjects);
  }

  void ShowHideObjects(bool show) {
    // The callback holds its own copies of the list and of `show`, so it does not need this
    // component when the fade gets to it.
    Framework::Core::FadeToBlack::Instance->Fade([objects = _objects, show] {
      for (const Ref<GameObject>& object : objects) {
        // Entries that are empty or whose object has been destroyed are skipped, and the others
        // still switch.
        if (object) object->SetActive(show);
      }
    });
  }

 private:
  std::vector<Ref<GameObject>> _objects;
};

/// Has no pictures to change: playing only logs. `Animator` swaps pictures.
class ChangeSpritesAnimation : public Behaviour {
 public:
  static void Describe(TypeBuilder<ChangeSpritesAnimation>& type) {
    type.Base<Behaviour>()
        .Method("PlayTheAnimation", &ChangeSpritesAnimation::PlayTheAnimation)
        .Method("StopAnimation", &ChangeSpritesAnimation::StopAnimation);
  }

  void PlayTheAnimation() { Log::Info("Play Change Sprite Animation"); }
  // Empty, as playing starts nothing that would have to be stopped; it is still registered so that
  // content can call it by name.
  void StopAnimation() {}
};

REGISTER_TYPE(OneTimeObjectActivator, "OneTimeObjectActivator");
REGISTER_TYPE(ShowHideWithScreenFade, "ShowHideWithScreenFade");
REGISTER_TYPE(ChangeSpritesAnimation, "ChangeSpritesAnimation");

}  // namespace Game
