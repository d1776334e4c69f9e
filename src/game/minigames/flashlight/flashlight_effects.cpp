/*
 * Shows and sounds the flashlight game's power-ups and touches: the darkness, the guiding arrow,
 * the cake, the spiders' threads and the tap effect. The darkness, arrow and cake follow
 * OnSwitchedGameMode, and the cake also tells the game when it has been eaten up. The arrow tracks
 * the current task through the task and kill events and asks the generator for the insects still
 * around. A spider hands its thread to a trail object that outlives it. Where a look is animated,
 * the running tween on the same target is killed before the next one starts.
 */
#include "game/minigames/flashlight/flashlight_effects.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using Mode = FlashlightGameMode;

namespace {

/// Farther than anything on the background.
constexpr float FarAway = 99999;

// Needs a live FlashlightMiniGame, as neither pointer is tested.
const FlashlightInfo& Info() { return *FlashlightMiniGame::Instance->FlashlightInfo; }

// One pair shared by all cakes through Service, so listeners can subscribe before any cake exists.
struct CakeEvents {
  FlashlightCake::CakeEvent generated, destroyed;
};

}  // namespace

REGISTER_TYPE(FlashlightDarkness, "FlashlightDarkness");
REGISTER_TYPE(FlashlightGuidingArrow, "FlashlightGuidingArrow");
REGISTER_TYPE(FlashlightCake, "FlashlightCake");
REGISTER_TYPE(FlashlightLocalTrailRenderer, "FlashlightLocalTrailRenderer");
REGISTER_TYPE(FlashlightSpider, "FlashlightSpider");
REGISTER_TYPE(FlashlightScreenTap, "FlashlightScreenTap");

void FlashlightDarkness::Describe(TypeBuilder<FlashlightDarkness>& type) {
  using Self = FlashlightDarkness;
  type.Base<Behaviour>()
      .Field("_darknessSpriteRenderer", &Self::_darknessSpriteRenderer, FromSelf | Required)
      .Field("_particleSystem", &Self::_particleSystem, Required)
      .Field("_darknessAnimationDuration", &Self::_darknessAnimationDuration)
      .Field("_darknessAnimationCurve", &Self::_darknessAnimationCurve)
      .Property("IsNormal", [](Self& self) { return self._isNormal; });
}

void FlashlightDarkness::OnFirstFrame() {
  FlashlightMiniGame::Instance->OnSwitchedGameMode.Subscribe(
      this, &FlashlightDarkness::FlashlightMiniGame_OnSwitchedGameMode);
  // The first look is set at once, without a tween, and WithAlpha leaves the tint of the veil
  // alone.
  _darknessSpriteRenderer->GetTransform().SetLocalScale(Info().normalModeDarknessLocalScale);
  _darknessSpriteRenderer->SetColor(_darknessSpriteRenderer->GetColor().WithAlpha(Info().normalModeDarknessAlpha));
}

void FlashlightDarkness::OnDestroy() {
  Tweens::Kill(_darknessSpriteRenderer);
  Tweens::Kill(_darknessSpriteRenderer->GetTransform());
  // The game may be gone before this object when the scene closes.
  if (const auto game = FlashlightMiniGame::Instance) game->OnSwitchedGameMode.UnsubscribeAll(this);
}

void FlashlightDarkness::FlashlightMiniGame_OnSwitchedGameMode(Mode mode) {
  // Every mode but Firefly has the normal darkness.
  if (mode == Mode::Firefly) return SwitchToFireflyMode();
  SwitchToNormalMode();
}

// Fades the veil and scales it at the same time. These are two tweens on two targets, the renderer
// and its transform, so both must be killed first, or a quick change of mode would leave old and
// new pulling against each other. The scale tween is the one returned, so a caller's OnComplete
// follows the scaling.
Tween FlashlightDarkness::ChangeLook(float alpha, Vec3 scale) {
  Tweens::Kill(_darknessSpriteRenderer);
  Tweens::Fade(*_darknessSpriteRenderer, alpha, _darknessAnimationDuration);
  Transform& veil = _darknessSpriteRenderer->GetTransform();
  Tweens::Kill(veil);
  return Tweens::Scale(veil, scale, _darknessAnimationDuration).SetEase(_darknessAnimationCurve);
}

void FlashlightDarkness::SwitchToFireflyMode() {
  _isNormal = false;
  // The particles wait until the veil has reached its firefly size.
  ChangeLook(Info().fireflyModeDarknessAlpha, Info().fireflyModeDarknessScale).OnComplete(this, [this] {
    _particleSystem->Play();
  });
  FlashlightSoundManager::Instance->PlayFireflyLoopSound();
}

void FlashlightDarkness::SwitchToNormalMode() {
  // exchange returns the old flag, so a switch between two modes that both use the normal
  // darkness, such as from the arrow to the cake, restarts no tween and no sound.
  if (std::exchange(_isNormal, true)) return;
  ChangeLook(Info().normalModeDarknessAlpha, Info().normalModeDarknessLocalScale);
  _particleSystem->Stop();
  FlashlightSoundManager::Instance->StopFireflyLoopSound();
}

void FlashlightGuidingArrow::Describe(TypeBuilder<FlashlightGuidingArrow>& type) {
  using Self = FlashlightGuidingArrow;
  type.Base<Behaviour>()
      .Field("_arrowHolderRectTransform", &Self::_arrowHolderRectTransform, Required)
      .Field("_arrowRectTransform", &Self::_arrowRectTransform, Required)
      .Field("_showHideAnimationDuration", &Self::_showHideAnimationDuration)
      .Field("_showAnimationCurve", &Self::_showAnimationCurve)
      .Field("_hideAnimationCurve", &Self::_hideAnimationCurve)
      .Property("IsShown", &Self::IsShown);
}

void FlashlightGuidingArrow::OnCreate() {
  // Early, like the generator, so as to know the first task.
  FlashlightTask::OnSetNewTask().Subscribe(this, &FlashlightGuidingArrow::FlashlightTask_OnSetNewTask);
}

bool FlashlightGuidingArrow::InItsMode() {
  return FlashlightMiniGame::Instance->CurrentGameMode() == Mode::GuidingArrow;
}

void FlashlightGuidingArrow::OnFirstFrame() {
  FlashlightMiniGame::Instance->OnSwitchedGameMode.Subscribe(
      this, &FlashlightGuidingArrow::FlashlightMiniGame_OnSwitchedGameMode);
  FlashlightInsect::OnInsectKilled().Subscribe(this, &FlashlightGuidingArrow::FlashlightInsect_OnInsectKilled);
  // Read before the next line sets the scale to zero: ShowArrow grows the arrow back to this size.
  _initialArrowLocalScale = _arrowRectTransform->LocalScale();
  _arrowRectTransform->SetLocalScale(Vec3(0));
}

void FlashlightGuidingArrow::OnDestroy() {
  if (const auto game = FlashlightMiniGame::Instance) game->OnSwitchedGameMode.UnsubscribeAll(this);
  FlashlightTask::OnSetNewTask().UnsubscribeAll(this);
  FlashlightInsect::OnInsectKilled().UnsubscribeAll(this);
}

// The task is noted in every mode, so an arrow switched on halfway through already knows what to
// look for and how many have been killed.
void FlashlightGuidingArrow::FlashlightTask_OnSetNewTask(InsectType type, int count) {
  _currentTaskInsectType = type;
  _currentTaskInsectCount = count;
  _currentTaskInsectsKilledCount = 0;
  if (InItsMode()) PointAtClosestInsect();
}

void FlashlightGuidingArrow::FlashlightMiniGame_OnSwitchedGameMode(Mode mode) {
  if (mode == Mode::GuidingArrow) return PointAtClosestInsect();
  HideArrow();
}

void FlashlightGuidingArrow::FlashlightInsect_OnInsectKilled(FlashlightInsect& insect) {
  // Kills count in the other modes too. With a task of 3, the third kill makes 3 < 3 false, and if
  // the arrow is in use it hides.
  if (insect.Type == _currentTaskInsectType) ++_currentTaskInsectsKilledCount;
  if (!InItsMode() || _currentTaskInsectsKilledCount < _currentTaskInsectCount) return;
  HideArrow();
  // None makes OnFrame idle until the next task; otherwise it would go on searching for insects
  // that are no longer wanted.
  _currentTaskInsectType = InsectType::None;
  _currentTaskInsectCount = 0;
}

void FlashlightGuidingArrow::PointAtClosestInsect() {
  if (const auto closest = GetClosestInsectOfType(_currentTaskInsectType)) PointAtInsect(*closest);
}

// Measured in the picture's plane from the arrow's holder, so a difference in depth doesn't count.
float FlashlightGuidingArrow::DistanceTo(const FlashlightInsect& insect) const {
  return glm::length(Vec2(insect.GetTransform().Position()) - Vec2(_arrowHolderRectTransform->Position()));
}

// A plain search through the generator's list for the type. Entries already destroyed are skipped,
// and of two at the same distance the earlier one wins. A missing list, or one with no live
// insect, gives null and a warning in the log, so callers must test the result.
Ref<FlashlightInsect> FlashlightGuidingArrow::GetClosestInsectOfType(InsectType type) const {
  Ref<FlashlightInsect> closest;
  float best = FarAway;
  if (const auto* insects = FlashlightGenerator::Instance->GetGeneratedInsectOfTypeList(type)) {
    for (const auto& insect : *insects) {
      if (!insect) continue;
      const float distance = DistanceTo(*insect);
      if (distance < best) std::tie(closest, best) = std::pair(insect, distance);
    }
  }
  if (!closest)
    Log::Warning("Something went wrong! Could not find any {} of type {}", "FlashlightInsect", EnumName(type));
  return closest;
}

// Only z turns. An insect straight above gives atan2 = 90 and so an angle of 0; one straight to
// the right gives 0 - 90 = -90, a quarter turn clockwise.
Vec3 FlashlightGuidingArrow::AnglesTowards(const FlashlightInsect& insect) const {
  const Vec2 towards = Vec2(insect.GetTransform().Position()) - Vec2(_arrowHolderRectTransform->Position());
  // The arrow is drawn pointing up, and turns in the picture's plane.
  return {0, 0, glm::degrees(std::atan2(towards.y, towards.x)) - 90};
}

// Moves the highlight from the old insect to the new one and starts a smooth turn towards it.
void FlashlightGuidingArrow::PointAtInsect(FlashlightInsect& insect) {
  if (_currentInsect) _currentInsect->StopPointAtInsectParticleEffect();
  _currentInsect = insect;
  insect.PlayPointAtInsectParticleEffect();
  // Until the turn has finished, OnFrame leaves the angle to the tween; after that it sets the
  // angle directly, so the arrow keeps up with a moving insect.
  _finishedLookAt = false;
  Tweens::Kill(*_arrowHolderRectTransform);
  Tweens::Rotate(*_arrowHolderRectTransform, AnglesTowards(insect), _showHideAnimationDuration)
      .OnComplete(this, [this] { _finishedLookAt = true; });
  if (DistanceTo(insect) > ShowHideArrowDistanceLimit) ShowArrow();
}

// Searches again each frame, because insects move and another may have become the closest. After
// the change of target _currentInsect is the closest one, so the lines below can use it without a
// test.
void FlashlightGuidingArrow::OnFrame() {
  if (!InItsMode() || _currentTaskInsectType == InsectType::None) return;
  const auto closest = GetClosestInsectOfType(_currentTaskInsectType);
  if (!closest) return;
  if (closest != _currentInsect) PointAtInsect(*closest);
  if (_finishedLookAt) _arrowHolderRectTransform->SetEulerAngles(AnglesTowards(*_currentInsect));
  // Near the insect the arrow isn't needed. ShowArrow and HideArrow return at once when there is
  // nothing to change, so calling one of them each frame restarts no animation or sound.
  if (DistanceTo(*_currentInsect) < ShowHideArrowDistanceLimit) return HideArrow();
  ShowArrow();
}

void FlashlightGuidingArrow::ShowArrow() {
  if (_isShown) return;
  Tweens::Kill(*_arrowRectTransform);
  _arrowRectTransform->SetLocalScale(Vec3(0));
  Tweens::Scale(*_arrowRectTransform, _initialArrowLocalScale, _showHideAnimationDuration).SetEase(_showAnimationCurve);
  _isShown = true;
  FlashlightSoundManager::Instance->PlayArrowAppearSound();
}

void FlashlightGuidingArrow::HideArrow() {
  if (!_isShown) return;
  Tweens::Kill(*_arrowRectTransform);
  // Hiding starts from full size, even when the arrow was still growing.
  _arrowRectTransform->SetLocalScale(_initialArrowLocalScale);
  Tweens::Scale(*_arrowRectTransform, 0.0f, _showHideAnimationDuration).SetEase(_hideAnimationCurve);
  _isShown = false;
}

void FlashlightCake::Describe(TypeBuilder<FlashlightCake>& type) {
  using Self = FlashlightCake;
  type.Base<Behaviour>()
      .Field("_cakeTimeResistance", &Self::_cakeTimeResistance)
      .Field("_collider2D", &Self::_collider2D, FromChildren | Required)
      .Field("_cakeSpriteRenderer", &Self::_cakeSpriteRenderer, FromChildren | Required)
      .Field("_showHideCakeAnimationDuration", &Self::_showHideCakeAnimationDuration)
      .Field("_showCakeAnimationCurve", &Self::_showCakeAnimationCurve)
      .Field("_hideCakeAnimationCurve", &Self::_hideCakeAnimationCurve)
      .Property("RemainingResistance", &Self::RemainingResistance)
      .Property("IsShown", &Self::IsShown);
}

FlashlightCake::CakeEvent& FlashlightCake::OnGenerateCake() { return Service<CakeEvents>().generated; }

FlashlightCake::CakeEvent& FlashlightCake::OnDestroyCake() { return Service<CakeEvents>().destroyed; }

void FlashlightCake::OnFirstFrame() {
  FlashlightMiniGame::Instance->OnSwitchedGameMode.Subscribe(this,
                                                             &FlashlightCake::FlashlightMiniGame_OnSwitchedGameMode);
  // The resistance and the sprite's size must be stored before ShowCake, which sets the scale to
  // zero and grows it back to the stored size. Listeners hear of the cake last, when it already
  // counts as shown.
  _cakeRemainingResistance = _cakeTimeResistance;
  _cakeSpriteInitialLocalScale = _cakeSpriteRenderer->GetTransform().LocalScale();
  ShowCake();
  OnGenerateCake().Raise(*this);
}

void FlashlightCake::OnDestroy() {
  Tweens::Kill(_cakeSpriteRenderer->GetTransform());
  // A cake destroyed without HideCake would otherwise leave the crawling sound on.
  if (const auto sounds = FlashlightSoundManager::Instance) sounds->StopInsectCrawlToCakeSound();
  if (const auto game = FlashlightMiniGame::Instance) game->OnSwitchedGameMode.UnsubscribeAll(this);
}

void FlashlightCake::ShowCake() {
  if (std::exchange(_isShown, true)) return;
  Transform& sprite = _cakeSpriteRenderer->GetTransform();
  Tweens::Kill(sprite);
  sprite.SetLocalScale(Vec3(0));
  Tweens::Scale(sprite, _cakeSpriteInitialLocalScale, _showHideCakeAnimationDuration)
      .SetEase(_showCakeAnimationCurve)
      .OnComplete(this, [this] { _collider2D->SetEnabled(true); });
  FlashlightSoundManager::Instance->PlayCakeAppearSound();
  FlashlightSoundManager::Instance->PlayInsectCrawlToCakeSound();
}

// Each call eats one physics step's worth of the cake.
void FlashlightCake::OnTriggerStay(Collider&) {
  if (!_isShown) return;
  _cakeRemainingResistance -= Time::FixedDelta;
  Transform& sprite = _cakeSpriteRenderer->GetTransform();
  // The share is taken from the present scale, so the sprite shrinks ever more slowly. With a
  // resistance of 5 s and a step of 0.02 s a bite is 0.004, and after 250 calls about 37% of the
  // size is left. The clamp holds the share at 1 when the resistance is shorter than a step.
  const float bite = std::clamp(Time::FixedDelta / _cakeTimeResistance, 0.0f, 1.0f);
  sprite.SetLocalScale(Lerp(sprite.LocalScale(), Vec3(0), bite));
  if (_cakeRemainingResistance >= 0) return;
  // Hidden before the game is told: if ending the power-up switches the mode, the handler calls
  // HideCake again and finds the cake already hidden.
  HideCake();
  FlashlightMiniGame::Instance->StopUsingPowerUp(Mode::Cake);
}

void FlashlightCake::HideCake() {
  if (!std::exchange(_isShown, false)) return;
  // Switched off at once, while the sprite is still shrinking; the object itself goes when the
  // tween ends.
  _collider2D->SetEnabled(false);
  Transform& sprite = _cakeSpriteRenderer->GetTransform();
  Tweens::Kill(sprite);
  sprite.SetLocalScale(_cakeSpriteInitialLocalScale);
  Tweens::Scale(sprite, 0.0f, _showHideCakeAnimationDuration)
      .SetEase(_hideCakeAnimationCurve)
      .OnComplete(this, &FlashlightCake::DestroyCake);
  FlashlightSoundManager::Instance->PlayCakeDisappearSound();
  FlashlightSoundManager::Instance->StopInsectCrawlToCakeSound();
}

void FlashlightCake::DestroyCake() {
  // Raised before Destroy, so listeners still receive a whole cake.
  OnDestroyCake().Raise(*this);
  Destroy(GetGameObject());
}

void FlashlightCake::FlashlightMiniGame_OnSwitchedGameMode(Mode mode) {
  if (mode != Mode::Cake) HideCake();
}

void FlashlightLocalTrailRenderer::Describe(TypeBuilder<FlashlightLocalTrailRenderer>& type) {
  using Self = FlashlightLocalTrailRenderer;
  type.Base<Behaviour>()
      .Field("_lineRenderer", &Self::_lineRenderer, FromSelf | Required)
      .Field("_limitTrailLength", &Self::_limitTrailLength)
      .Field("_maxPositions", &Self::_maxPositions)
      .Field("distIncrement", &Self::distIncrement)
      .Method("SetObjectToFollow", &Self::SetObjectToFollow)
      .Property("PointCount", &Self::PointCount);
}

void FlashlightLocalTrailRenderer::OnFirstFrame() {
  // The points are local positions of the followed object, so the line must not read them as world
  // positions.
  _lineRenderer->SetUsesWorldSpace(false);
  Reset();
}

void FlashlightLocalTrailRenderer::SetObjectToFollow(Ref<Transform> objectToFollow) {
  _objectToFollow = objectToFollow;
  Reset();
}

// Empties the line and starts it again at the object's present place. With nothing to follow, the
// old points stay.
void FlashlightLocalTrailRenderer::Reset() {
  if (!_objectToFollow) return;
  _lineRenderer->SetPoints({});
  AddPoint(_objectToFollow->LocalPosition());
}

void FlashlightLocalTrailRenderer::OnFrame() {
  if (!_objectToFollow) return;
  const Vec3 position = _objectToFollow->LocalPosition();
  // The distance is taken from the last point added, not from the last frame, so slow movement
  // adds up: with an increment of 0.5 and 0.2 per frame in a straight line, the third frame adds a
  // point at 0.6.
  if (glm::length(position - lastPosition) > distIncrement) AddPoint(position);
}

void FlashlightLocalTrailRenderer::AddPoint(Vec3 point) {
  std::vector<Vec3> points = _lineRenderer->Points();
  points.push_back(point);
  _lineRenderer->SetPoints(std::move(points));
  // Past the limit the oldest points are dropped, so the trail keeps its newest end.
  if (_limitTrailLength && PointCount() > _maxPositions) TruncatePositions(_maxPositions);
  lastPosition = point;
}

void FlashlightLocalTrailRenderer::TruncatePositions(int newLength) {
  const std::vector<Vec3>& points = _lineRenderer->Points();
  // Cutting 12 points to 10 drops the first 2. A negative length counts as 0 and empties the line;
  // a length at or above the present count changes nothing.
  const auto dropped = static_cast<std::ptrdiff_t>(points.size()) - std::max(newLength, 0);
  if (dropped > 0) _lineRenderer->SetPoints({points.begin() + dropped, points.end()});
}

void FlashlightLocalTrailRenderer::DoDestroyTrailRendererAnimation() {
  // A second call mustn't start a second routine on the same points, and an inactive object is
  // left alone.
  if (_isDestroying || !IsActiveAndEnabled()) return;
  StartRoutine(IE_DoDestroyTrailRendererAnimation(), "IE_DoDestroyTrailRendererAnimation");
  _isDestroying = true;
}

Routine FlashlightLocalTrailRenderer::IE_DoDestroyTrailRendererAnimation() {
  // The step is fixed from the count at the start: 20 points go one by one, each a twentieth of
  // the duration apart. The max avoids a division by zero for an empty trail, which is destroyed
  // straight away.
  const float step = DestroyTrailRendererAnimationDuration / static_cast<float>(std::max(PointCount(), 1));
  while (PointCount() > 0) {
    // Takes the oldest point, so the thread shortens towards where the spider was.
    TruncatePositions(PointCount() - 1);
    co_await Seconds(step);
  }
  Destroy(GetGameObject());
}

void FlashlightSpider::Describe(TypeBuilder<FlashlightSpider>& type) { type.Base<Behaviour>(); }

void FlashlightSpider::OnFirstFrame() {
  Transform& spider = GetTransform();
  const Ref<GameObject> holder =
      Instantiate(*Info().spiderHolder, Placement{.parent = spider.Parent().Get(), .position = spider.Position()});
  _localTrailRenderer = holder->GetComponent<FlashlightLocalTrailRenderer>();
  // Moved under the holder before it is followed, so the spider's local position and the line's
  // points share one space.
  spider.SetParent(holder->GetTransform());
  _localTrailRenderer->SetObjectToFollow(spider);
  _localTrailRenderer->Reset();
}

void FlashlightSpider::OnDestroy() {
  // The trail sits on the spider's parent, not on the spider, so it can stay behind to shorten and
  // then destroy itself.
  if (_localTrailRenderer) _localTrailRenderer->DoDestroyTrailRendererAnimation();
}

void FlashlightScreenTap::Describe(TypeBuilder<FlashlightScreenTap>& type) {
  using Self = FlashlightScreenTap;
  type.Base<Behaviour>()
      .Field("_tapOnScreen", &Self::_tapOnScreen, Required)
      .Field("_tapParticleSystem", &Self::_tapParticleSystem, Required)
      .Field("_particleEffectsHolder", &Self::_particleEffectsHolder, Required);
}

void FlashlightScreenTap::OnFirstFrame() {
  _tapOnScreen->OnTouchTap.Subscribe(this, &FlashlightScreenTap::TapOnScreen_OnTouchTap);
}

void FlashlightScreenTap::OnDestroy() {
  if (_tapOnScreen) _tapOnScreen->OnTouchTap.UnsubscribeAll(this);
}

// The depth passed on is the distance from the camera to the plane z = 0: a camera at z = -10
// gives 10. This holds for a camera that looks straight along z.
Vec3 FlashlightScreenTap::GetWorldPosition(Vec2 screenPoint) const {
  const Camera& camera = *FlashlightMiniGame::Instance->MiniGameCamera;
  return camera.ScreenToWorld(Vec3(screenPoint, -camera.GetTransform().Position().z));
}

void FlashlightScreenTap::TapOnScreen_OnTouchTap(Vec2 screenPoint) {
  const Vec3 point = GetWorldPosition(screenPoint);
  // z is set to exactly 0, so the effect lies in the game's plane whatever the conversion
  // returned.
  Instantiate(*_tapParticleSystem, Placement{.parent = _particleEffectsHolder, .position = Vec3(Vec2(point), 0)})
      ->Play();
}

}  // namespace Game
