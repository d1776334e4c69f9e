/*
 * Sends copies of a template icon from a start to an end, past a point that bends their path.
 * `StartAnimation` is the clock: it waits, calls `Launch` once for each icon, waits again for the
 * flights and raises `OnAnimationEnd`. `Launch` leaves each icon to its tweens, which destroy it
 * on arrival. Overlapping runs share the template, the picture and the list of icons in the air.
 */
#include "game/minigames/fuel_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float PopSeconds = 0.1f, InitialScale = 0.5f, PoppedScale = 1.5f, FinalScale = 0.7f;

}  // namespace

REGISTER_TYPE(FuelAnimation, "FuelAnimation");

void FuelAnimation::Describe(TypeBuilder<FuelAnimation>& type) {
  using Self = FuelAnimation;
  type.Base<Behaviour>()
      .Field("_animationCurve", &Self::_animationCurve)
      .Field("_endLocationTransform", &Self::_endLocationTransform, Required)
      .Field("_startLocationTransform", &Self::_startLocationTransform, Required)
      .Field("_curveTransform", &Self::_curveTransform, Required)
      .Field("_parentTransform", &Self::_parentTransform, Required)
      .Field("_objectType", &Self::_objectType, Required)
      .Field("_animationDuration", &Self::_animationDuration)
      .Field("_rewardSound", &Self::_rewardSound)
      .Field("_UIAudioMixerGroup", &Self::_uiAudioMixerGroup);
}

Task<> FuelAnimation::StartAnimation(int fuelCoinsNumber, int startDelay, int actionDelay, Ref<Transform> start) {
  co_await Milliseconds(startDelay);
  // Read after the start delay, so `start` still has to exist then. The path stays fixed for the
  // run, while each icon appears where `start` is at its launch, or at the path's first point once
  // `start` is gone.
  const std::vector<Vec3> path{start->Position(), _curveTransform->Position(), _endLocationTransform->Position()};
  for (int i = 0; i < fuelCoinsNumber; ++i) {
    co_await Milliseconds(actionDelay);
    Launch(start ? start->Position() : path.front(), path);
  }
  // Counted from the last launch. With 5 icons, an action delay of 100 and a flight of 1 second
  // this waits 1000 + 100 * 7 = 1700 ms, and the last icon needs 1100 with its pop. With no icons
  // the event is still raised.
  co_await Milliseconds(ToInt(_animationDuration * 1000) + actionDelay * (fuelCoinsNumber + 2));
  OnAnimationEnd.Raise();
}

Task<> FuelAnimation::StartAnimation(int fuelCoinsNumber, Ref<Transform> start, Ref<Picture> objectSprite,
                                     int startDelay, int actionDelay) {
  _picture = objectSprite;
  return StartAnimation(fuelCoinsNumber, startDelay, actionDelay, start);
}

void FuelAnimation::StartAnimationCurve(int objNumber, Transform& start, Transform& end, GameObject& objType,
                                        int startDelay, int actionDelay) {
  // A picture set for one template isn't carried over to another.
  if (_objectType != &objType) _picture = nullptr;
  _startLocationTransform = start;
  _endLocationTransform = end;
  _objectType = objType;
  StartAnimation(objNumber, startDelay, actionDelay);
}

void FuelAnimation::Launch(Vec3 from, const std::vector<Vec3>& path) {
  if (_rewardSound) _rewardSound->Play(GetTransform(), _uiAudioMixerGroup);
  const Ref<GameObject> icon = Instantiate(*_objectType, Placement{.parent = _parentTransform, .position = from});
  // Icons that have landed read as null by now; dropping them keeps the list from growing with
  // each run.
  std::erase(_icons, nullptr);
  _icons.push_back(icon);
  if (_picture) icon->GetComponent<Image>()->SetPicture(_picture);

  Transform& transform = icon->GetTransform();
  transform.SetLocalAngle(0);
  transform.SetLocalScale(Vec2(InitialScale));
  Tweens::Scale(transform, Vec2(PoppedScale), PopSeconds).OnComplete(this, [this, icon, path] {
    Tweens::Scale(icon->GetTransform(), Vec2(FinalScale), _animationDuration);
    Tweens::Path(icon->GetTransform(), path, _animationDuration, {.type = PathType::CatmullRom})
        .SetEase(_animationCurve)
        .OnComplete([icon] { Destroy(icon.Get()); });
  });
}

void FuelAnimation::OnFocus(bool focused) {
  if (!focused) DestroyIcons();
}

// Empties the list before destroying, so a disable followed by a destroy handles each icon once.
// It doesn't stop a run: icons still to be launched will fly.
void FuelAnimation::DestroyIcons() {
  for (const auto& icon : std::exchange(_icons, {})) Destroy(icon.Get());
}

}  // namespace Game
