/*
 * Wires up the buttons of the medical station. A click on the heal bottle sends the states machine
 * to the bottle's state, a looping tween draws the eye to that bottle, and the close button leaves
 * the scene through a fade. Clicks are subscribed once, in OnCreate or OnFirstFrame, with the
 * behaviour itself as the subscriber. Nothing here changes the pet or its health: the close path
 * reads them for analytics, and the cure itself is left to the states.
 */
#include "engine/tween/tweens.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/actors/actor.h"
#include "game/stations/medical/medical_cabinet_states.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

namespace {

// Asks for the state and no more. Whether an ad is offered is settled in that state's Begin, which
// starts nothing while the device is offline or no rewarded ad provider is there.
class MedicalCabinetHealBottle : public Behaviour {
 public:
  static void Describe(TypeBuilder<MedicalCabinetHealBottle>& type) {
    type.Base<Behaviour>()
        .Field("_healButton", &MedicalCabinetHealBottle::_healButton, FromSelf | Required)
        .Field("_medicalCabinetStatesMachine", &MedicalCabinetHealBottle::_medicalCabinetStatesMachine, Required);
  }

 private:
  void OnCreate() override {
    _healButton->onClick.Subscribe(
        this, [this] { _medicalCabinetStatesMachine->GoToState<MedicalCabinetHealBottleState>(); });
  }

  Ref<Button> _healButton;
  Ref<StatesMachine> _medicalCabinetStatesMachine;
};

/// Shakes the bottle now and then.
class HealingPotionButtonAnimator : public Behaviour {
 public:
  static constexpr float PunchRotationAmount = 10, PunchRotationDuration = 0.6f, PunchRotationElasticity = 1;
  static constexpr int PunchRotationVibrato = 5;
  static constexpr float ScaleEndValue = 1.1f, ScaleDuration = 0.4f;
  static constexpr float SequenceDelay = 5, RestAfter = 1;

  static void Describe(TypeBuilder<HealingPotionButtonAnimator>& type) {
    type.Base<Behaviour>().Field("_potionButton", &HealingPotionButtonAnimator::_potionButton, Required);
  }

 private:
  void OnFirstFrame() override {
    Transform& bottle = *_potionButton;
    // One round lasts 6.8 seconds: 5 of waiting, 0.8 of movement and 1 of rest. The scale goes up
    // in 0.4 and back in 0.4, alongside the 0.6 of the punch. The scale is inserted at 0 before
    // the wait is prepended, so that the wait pushes both back together; inserted afterwards, it
    // would run during the wait.
    Sequence(*this)
        .Append(Tweens::PunchRotation(bottle, {0, 0, PunchRotationAmount}, PunchRotationDuration, PunchRotationVibrato,
                                      PunchRotationElasticity))
        .Insert(
            0, Tweens::Scale(bottle, ScaleEndValue, ScaleDuration).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine))
        .AppendInterval(RestAfter)
        .PrependInterval(SequenceDelay)
        .SetLoops(Tween::Forever);
  }

  Ref<Transform> _potionButton;
};

/// The close button, and back. The pet stays in the station.
class MedicalCabinetSceneUnloader : public Behaviour, public IHandleBackButton {
 public:
  static constexpr char ClosedSceneAnalytics[] = "ClosedScene";

  static void Describe(TypeBuilder<MedicalCabinetSceneUnloader>& type) {
    type.Base<Behaviour>()
        .Field("button", &MedicalCabinetSceneUnloader::button, FromSelf | Required)
        .Field("_medicalCabinetIntroState", &MedicalCabinetSceneUnloader::_medicalCabinetIntroState, Required)
        .Field("_actorHealth", &MedicalCabinetSceneUnloader::_actorHealth, Required)
        .Field("_objectStateAnalytics", &MedicalCabinetSceneUnloader::_objectStateAnalytics);
  }

  bool HandlesBack() const override { return true; }

  // Serves both the on-screen button and the back key, so the two ways out report and fade alike.
  void HandleBackButton() override {
    using Scene = MedicalCabinetBaseState;
    const Ref<Actor> actor = _medicalCabinetIntroState->CurrentActor();
    // There is no actor when the intro could not find the pet. The event is then skipped, but the
    // scene still closes.
    if (_objectStateAnalytics && actor) {
      // The last value is 1 if the pet was healed by the time the player left, otherwise 0.
      _objectStateAnalytics->SendEvent(Scene::TypeAnalytics, Scene::TypeAnalytics, ClosedSceneAnalytics,
                                       actor->Info->ActorName, _actorHealth->Value() > Scene::HealedThreshold ? 1 : 0);
    }
    FadeToBlack::Instance->UnloadSceneWithFade(Scene::MedicalCabinetSceneName);
  }

 private:
  void OnFirstFrame() override {
    button->onClick.Subscribe(this, &MedicalCabinetSceneUnloader::HandleBackButton);
    BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  }

  Ref<Button> button;
  Ref<MedicalCabinetIntroState> _medicalCabinetIntroState;
  Ref<Framework::Utility::ScriptableFloatValue> _actorHealth;
  Ref<CasualFirebase::GenericEvent> _objectStateAnalytics;
};

}  // namespace

REGISTER_TYPE(MedicalCabinetHealBottle, "MedicalCabinetHealBottle");
REGISTER_TYPE(HealingPotionButtonAnimator, "HealingPotionButtonAnimator");
REGISTER_TYPE(MedicalCabinetSceneUnloader, "MedicalCabinetSceneUnloader");

}  // namespace Game
