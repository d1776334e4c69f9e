// The buttons that lead to a rating.

#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "game/ui/popups/rating_pop_up_handler.h"

namespace Game {

using namespace Engine;

/// Opens the game's own rating popup, and goes away once the game has been rated.
class RateUsButton : public Behaviour {
 public:
  // FromSelf with Required: the Button has to sit on the same object as this component, and the
  // code below uses `_button` without a null check.
  static void Describe(TypeBuilder<RateUsButton>& type) {
    type.Base<Behaviour>().Field("_button", &RateUsButton::_button, FromSelf | Required);
  }

 private:
  // The handler sets its instance in OnCreate, so the button looks for it only on its first frame.
  // With no handler the button stays visible and a click does nothing from here.
  void OnFirstFrame() override {
    const Ref<RatingPopUpHandler> handler = RatingPopUpHandler::Instance();
    if (!handler) return;
    // Both tests are needed. The saved flag is written only when the store window is requested,
    // 180 seconds after a good rating; in between, WasRatedWell is what tells a newly made button
    // that the event has already been raised.
    if (RatingPopUpHandler::AppWasRated() || handler->WasRatedWell()) return Retire();
    handler->OnUserRatedAppWithMinimumRequiredRating.Subscribe(this, &RateUsButton::Retire);
    _button->onClick.Subscribe(this, [handler] { handler->ShowInternalRatingPopUp(); });
  }

  void Retire() { _button->GetGameObject().SetActive(false); }

  Ref<Button> _button;
};

/// Makes three stars bounce in turn, every few seconds.
class RateUsButtonAnimation : public Behaviour {
 public:
  static void Describe(TypeBuilder<RateUsButtonAnimation>& type) {
    type.Base<Behaviour>()
        .Field("star1", &RateUsButtonAnimation::star1, Required)
        .Field("star2", &RateUsButtonAnimation::star2, Required)
        .Field("star3", &RateUsButtonAnimation::star3, Required)
        .Method("StartLoopAnimation", &RateUsButtonAnimation::StartLoopAnimation);
  }

  void StartLoopAnimation() {
    // The tween loops forever, so a second call while it runs must not add another one on top.
    if (Tweens::IsTweening(this)) return;
    const Sequence sequence(*this);
    float start = 0;
    for (const Ref<Transform>& star : {star1, star2, star3}) {
      // The stars start at 0, 0.2 and 0.4 seconds and each bounce lasts 0.3, so neighbours overlap
      // by 0.1 and the last one ends at 0.7.
      sequence.Insert(start, Tweens::PunchScale(*star, {StarScaleValue, StarScaleValue, 1}, StarScaleDuration));
      start += StarInterval;
    }
    // The wait goes in front of the bounces and belongs to the loop: the first bounce comes after
    // 3 seconds, and one round takes 3.7.
    sequence.PrependInterval(AnimationOrderHolderDelay).SetLoops(Tween::Forever);
  }

 private:
  static constexpr float StarScaleValue = 0.2f, StarScaleDuration = 0.3f, StarInterval = 0.2f;
  static constexpr float AnimationOrderHolderDelay = 3;

  Ref<Transform> star1, star2, star3;
};

/// A button of the rating popup that gives `_id` stars.
class FakeRatingWindowStarButton : public Behaviour {
 public:
  static void Describe(TypeBuilder<FakeRatingWindowStarButton>& type) {
    type.Base<Behaviour>()
        .Field("_starButton", &FakeRatingWindowStarButton::_starButton, FromSelf | Required)
        .Field("_id", &FakeRatingWindowStarButton::_id);
  }

 private:
  void OnFirstFrame() override {
    // The handler is looked up at the click, not when subscribing.
    _starButton->onClick.Subscribe(this, [this] { RatingPopUpHandler::Instance()->SetRating(_id); });
  }

  Ref<Button> _starButton;
  // Compared with MinimumAppRating, which is 4: a button with 3 only sends analytics and closes
  // the popup, one with 4 also schedules the store window.
  int _id = 0;
};

/// Lets the popup's close button reach the handler, which a template cannot refer to.
class FakeRatingWindowCloseButton : public Behaviour {
 private:
  void OnFirstFrame() override {
    // The handler's method is static, so subscribing it needs no handler instance.
    GetComponent<Button>()->onClick.Subscribe(this, &RatingPopUpHandler::HideInternalRatingPopUp);
  }
};

REGISTER_TYPE(RateUsButton, "RateUsButton");
REGISTER_TYPE(RateUsButtonAnimation, "RateUsButtonAnimation");
REGISTER_TYPE(FakeRatingWindowStarButton, "FakeRatingWindowStarButton");
REGISTER_TYPE(FakeRatingWindowCloseButton, "FakeRatingWindowCloseButton");

}  // namespace Game
