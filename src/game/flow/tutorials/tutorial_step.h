#pragma once

#include "engine/ui/controls.h"
#include "game/flow/tutorials/tutorial_hand.h"

namespace Game {

/// What every onboarding step shares: it waits for a moment, shows its hand after a delay, and ends for good when the
/// player does what it points at. Steps never call each other; a later one's `shouldShowTutorial` is, in content,
/// an earlier one's done flag. A step that is done listens to nothing.
class TutorialStep : public TutorialWithHand {
 public:
  static void Describe(Engine::TypeBuilder<TutorialStep>& type);

  /// Without the flag in content it always may.
  bool ShouldShowTutorial() const { return !shouldShowTutorial || shouldShowTutorial->Value(); }
  /// Not done, and the step before it is.
  bool IsWanted() const { return !IsDone() && ShouldShowTutorial(); }

 protected:
  void OnFirstFrame() override;
  /// Called at the start only while the step is wanted.
  virtual void Begin() {}
  /// Removes whatever the step listens to.
  virtual void Unsubscribe() {}

  void ShowHere(float delay) { Show(GetTransform().Position(), delay); }
  /// Hides, sets done and stops listening.
  void Finish();
  /// Runs `then` at the button's next click, and no later one.
  template <class F>
  void ListenOnce(Engine::Ref<Engine::Button> button, F then) {
    if (!button) return;
    button->onClick.Subscribe(this, [this, button, then] {
      if (button) button->onClick.UnsubscribeAll(this);
      then();
    });
  }

  Engine::Ref<Framework::SavableBoolValue> shouldShowTutorial;
};

}  // namespace Game
