/*
 * Brings in a button two seconds after its flag is set. `Unlock` only schedules the entrance;
 * `PlayHighlightAnimation` then activates the button, fades it in and shrinks it to its normal
 * size, with an optional sound.
 */
#include "game/economy/unlockable_ui_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Game {

namespace {

constexpr float HighlightDelay = 2, AnimationDurations = 1;
constexpr float MoveAnimationXOffset = 250, AnimationScale = 2.4f;

}  // namespace

REGISTER_TYPE(UnlockableUIButton, "UnlockableUIButton");

void UnlockableUIButton::Describe(Engine::TypeBuilder<UnlockableUIButton>& type) {
  type.Base<UnlockableItemBase>()
      .Field("buttonGO", &UnlockableUIButton::buttonGO, Engine::Required)
      .Field("objectsRoot", &UnlockableUIButton::objectsRoot, Engine::Required)
      .Field("animationSound", &UnlockableUIButton::animationSound)
      .Field("audioMixerGroup", &UnlockableUIButton::audioMixerGroup)
      .Method("PlayHighlightAnimation", &UnlockableUIButton::PlayHighlightAnimation);
}

void UnlockableUIButton::OnFirstFrame() {
  if (unlockedStatus) objectsRoot->SetActive(unlockedStatus->Value());
}

void UnlockableUIButton::Unlock() { CallLater("PlayHighlightAnimation", HighlightDelay); }

void UnlockableUIButton::PlayHighlightAnimation() {
  // A direct call while the delayed one is pending would otherwise play the entrance twice and
  // shift the button twice.
  CancelCalls("PlayHighlightAnimation");
  buttonGO->SetActive(true);
  Engine::Transform& button = buttonGO->GetTransform();
  button.SetLocalScale(AnimationScale);
  // The offset is added to the current x: a button at 100 jumps to 350 and stays there. Over the
  // next second only its scale, from 2.4 to 1, and its alpha, from 0 to 1, change.
  button.SetLocalPosition(Engine::Vec3(button.LocalPosition().x + MoveAnimationXOffset, button.LocalPosition().y, 0));
  Engine::Image& image = *buttonGO->GetComponent<Engine::Image>();
  image.SetAlpha(0);
  Engine::Tweens::Fade(image, 1, AnimationDurations);
  Engine::Tweens::Scale(button, 1.0f, AnimationDurations);
  if (animationSound) animationSound->Play(GetTransform(), audioMixerGroup);
}

}  // namespace Game
