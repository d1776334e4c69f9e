// The tools that leave something to watch. Each effect is an inactive object of the scene, started by activating it.

#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton_sprite.h"
#include "engine/tween/tweens.h"
#include "game/stations/medical/medical_cabinet_dragged_item.h"

namespace Game {

using namespace Engine;

namespace {

constexpr char AnimationName[] = "animation";
constexpr float LingerSeconds = 1, ScaleSeconds = 0.5f;

void ShrinkAway(Behaviour& effect) {
  Tweens::Scale(effect.GetTransform(), 0.0f, ScaleSeconds).SetDelay(LingerSeconds).OnComplete(&effect, [&effect] {
    effect.GetGameObject().SetActive(false);
  });
}

/// Sits on the pet's head for a while, then floats off.
class IcePackController : public Behaviour {
 public:
  static constexpr float EndAnimationOffset = 0.5f, FadeOutDuration = 1, MoveUpDuration = 1;

  static void Describe(TypeBuilder<IcePackController>& type) {
    type.Base<Behaviour>()
        .Field("_skeletonAnimation", &IcePackController::_skeletonAnimation, FromChildren | Required)
        .Field("_boneUtility", &IcePackController::_boneUtility, Required)
        .Field("boneFollower", &IcePackController::boneFollower, FromSelf | Required);
  }

  // Zero until `OnEnable` has measured the clip, so it means nothing before the first activation.
  float AnimationDuration = 0;

 private:
  void OnEnable() override {
    boneFollower->SetBoneName(_boneUtility->ReferenceBone());
    // Dividing by the playback speed turns clip length into real seconds: a 2 second clip at a
    // time scale of 2 is over after 1.
    AnimationDuration = _skeletonAnimation->Duration(AnimationName) / _skeletonAnimation->TimeScale();
    CallLater("EndAnimation", AnimationDuration, [this] {
      // The follower has to let go first, or it would keep pulling the pack back to the bone while
      // the tween lifts it. The fade and the rise of 0.5 both take 1 second and run together.
      boneFollower->SetEnabled(false);
      Tweens::Fade(*_skeletonAnimation, 0, FadeOutDuration);
      Tweens::LocalMoveY(GetTransform(), GetTransform().LocalPosition().y + EndAnimationOffset, MoveUpDuration);
    });
  }

  Ref<SkeletonSprite> _skeletonAnimation;
  Ref<MedicalCabinetBoneUtility> _boneUtility;
  Ref<BoneFollower> boneFollower;
};

class ThermometerController : public Behaviour {
 public:
  static void Describe(TypeBuilder<ThermometerController>& type) {
    type.Base<Behaviour>().Field("_skeletonAnimation", &ThermometerController::_skeletonAnimation,
                                 FromChildren | Required);
  }

  float AnimationDuration = 0;

 private:
  void OnEnable() override {
    AnimationDuration = _skeletonAnimation->Duration(AnimationName);
    // `From` makes zero the start of the tween rather than its end, so the thermometer grows to
    // its own scale while the clip is already playing.
    Tweens::Scale(GetTransform(), 0.0f, ScaleSeconds).From();
    CallLater("HideThermometer", AnimationDuration, [this] { ShrinkAway(*this); });
  }

  // Deactivation can come from outside in mid-play or from `ShrinkAway` itself. Either way no
  // tween or delayed call is left to act on the inactive object.
  void OnDisable() override {
    Tweens::Kill(GetTransform());
    CancelAllCalls();
  }

  Ref<Skeleton> _skeletonAnimation;
};

class XRayController : public Behaviour {
 public:
  static void Describe(TypeBuilder<XRayController>& type) {
    type.Base<Behaviour>().Field("AnimationDuration", &XRayController::AnimationDuration);
  }

  // A default that the scene can override. With 3.5 the object goes inactive 5 seconds after
  // activation: 3.5 of showing, 1 of lingering and 0.5 of shrinking.
  float AnimationDuration = 3.5f;

 private:
  void OnEnable() override {
    CallLater("HideXRay", AnimationDuration, [this] { ShrinkAway(*this); });
  }

  void OnDisable() override { CancelAllCalls(); }
};

/// A tool whose work is done when the scene's `Controller` has played.
template <class Controller>
class ToolWithEffect : public MedicalCabinetDraggedItem {
 public:
  template <class Tool>
  static void Describe(TypeBuilder<Tool>& type) {
    type.template Base<MedicalCabinetDraggedItem>();
  }

 protected:
  void HandleOnDownAnimation() override {
    // Effects wait inactive, so the search has to include inactive objects. The result is
    // dereferenced directly: the scene must contain a `Controller`.
    Controller& effect = *GetGameObject().GetScene()->template FindComponent<Controller>(Inactive::Include);
    effect.GetGameObject().SetActive(true);
    // Read only after the activation, because the ice pack and the thermometer work out their
    // duration in `OnEnable`. The thermometer and the X-ray linger and shrink beyond this time, so
    // the tool finishes before its effect has vanished.
    FinishAfter(effect.AnimationDuration);
  }
};

class ThermometerDraggedItem : public ToolWithEffect<ThermometerController> {};

class XRayDraggedItem : public ToolWithEffect<XRayController> {};

/// The pack on the pet's head takes its place at once.
class IcePackDraggedItem : public ToolWithEffect<IcePackController> {
  // Starts the effect straight from the end of the drag, with the dragged sprite hidden so that
  // two packs aren't seen. `FinishAfter` still decides when the tool is done.
  void HandleOnEndDragAnimationEnded() override {
    spriteRenderer->SetEnabled(false);
    HandleOnDownAnimation();
  }
};

}  // namespace

REGISTER_TYPE(IcePackController, "IcePackController");
REGISTER_TYPE(ThermometerController, "ThermometerController");
REGISTER_TYPE(XRayController, "XRayController");
REGISTER_TYPE(IcePackDraggedItem, "IcePackDraggedItem");
REGISTER_TYPE(ThermometerDraggedItem, "ThermometerDraggedItem");
REGISTER_TYPE(XRayDraggedItem, "XRayDraggedItem");

}  // namespace Game
