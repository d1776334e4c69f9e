/*
 * Runs the insects of the mini game: how they walk, react to taps and to the cake, die and are
 * replaced. The generator picks a kind, asks the grid for the centre of a random cell,
 * instantiates the insect there and hands it the grid, from which the insect draws its own targets
 * afterwards. An insect walks in fixed steps, rests on arrival and schedules its next walk. Its
 * death is raised as a shared event, which the generator answers by dropping it from its lists and
 * filling up to the minimum again. Cake events reach the insects directly and override their
 * random walks.
 */
#include "game/minigames/flashlight/flashlight_insect.h"

#include "engine/tween/tweens.h"
#include "game/minigames/flashlight/flashlight_effects.h"
#include "game/ui/scene/renderer_visibility.h"

namespace Game {

using namespace Engine;
using InsectType = FlashlightInsect::InsectType;

namespace {

/// Nearer than this, a stroll has arrived.
constexpr float ArrivalDistance = 0.5f;
/// Draws of a point out of view before the last one is taken as it is.
constexpr int MaxOutOfViewDraws = 6;
/// How far past the view's edges, in views, a point counts as out of sight.
constexpr float ExtendedViewMargin = 0.5f;
// Seconds added to the length of the death particles before the insect is destroyed even if its
// hiding tween has not reported its end.
constexpr float DestroyFallbackDelay = 0.5f;

// Takes a pair of limits with the least in x and the most in y.
float Within(Vec2 range) { return Random::Range(range.x, range.y); }

// Shared by all insects, so a listener subscribes once and learns from the argument which insect
// it was.
struct InsectEvents {
  FlashlightInsect::InsectEvent killed, tapped;
};

// Reads through the running mini game, so its Instance has to exist before an insect's first frame
// and before anything is generated.
const FlashlightInfo& Info() { return *FlashlightMiniGame::Instance->FlashlightInfo; }

}  // namespace

REGISTER_ENUM(FlashlightInsect::InsectType, "FlashlightInsect+InsectType", None, Centipede, Cockroach, Hornet, Mosquito,
              Moth, Spider);
REGISTER_TYPE(FlashlightInsect, "FlashlightInsect");
REGISTER_TYPE(FlashlightGrid, "FlashlightGrid");
REGISTER_TYPE(FlashlightGenerator, "FlashlightGenerator");

void FlashlightInsect::Describe(TypeBuilder<FlashlightInsect>& type) {
  using Self = FlashlightInsect;
  type.Base<Behaviour>()
      .Field("Type", &Self::Type)
      .Field("Sprite", &Self::Sprite, Required)
      .Field("_rigidBody2D", &Self::_rigidBody2D, FromChildren | Required)
      .Field("_collider2D", &Self::_collider2D, FromChildren | Required)
      .Field("_rendererVisibility", &Self::_rendererVisibility, FromChildren | Required)
      .Field("_speedLimits", &Self::_speedLimits)
      .Field("_cakeSpeed", &Self::_cakeSpeed)
      .Field("_strollDelayLimits", &Self::_strollDelayLimits)
      .Field("_skeletonAnimation", &Self::_skeletonAnimation, Required)
      .Field("_idleAnimationReferenceAsset", &Self::_idleAnimationReferenceAsset)
      .Field("_movingAnimationReferenceAsset", &Self::_movingAnimationReferenceAsset)
      .Field("_killInsectParticleSystem", &Self::_killInsectParticleSystem, Required)
      .Field("_pointAtInsectParticleSystem", &Self::_pointAtInsectParticleSystem, Required)
      .Field("_showHideInsectAnimationDuration", &Self::_showHideInsectAnimationDuration)
      .Field("_showBalloonAnimationCurve", &Self::_showBalloonAnimationCurve)
      .Field("_hideInsectAnimationCurve", &Self::_hideInsectAnimationCurve)
      .Field("_wrongTapAnimationDuration", &Self::_wrongTapAnimationDuration)
      .Field("_wrongTapAnimationScale", &Self::_wrongTapAnimationScale)
      .Field("_wrongTapAnimationCurve", &Self::_wrongTapAnimationCurve)
      .Property("KilledByPlayer", &Self::KilledByPlayer)
      .Property("IsStrolling", &Self::IsStrolling);
}

FlashlightInsect::InsectEvent& FlashlightInsect::OnInsectKilled() { return Service<InsectEvents>().killed; }

FlashlightInsect::InsectEvent& FlashlightInsect::OnInsectTapped() { return Service<InsectEvents>().tapped; }

void FlashlightInsect::OnFirstFrame() {
  // The cake's events are static and outlive any insect, so OnDestroy has to undo these
  // subscriptions.
  FlashlightCake::OnGenerateCake().Subscribe(this, &FlashlightInsect::FlashlightCake_OnGenerateCake);
  FlashlightCake::OnDestroyCake().Subscribe(this, &FlashlightInsect::FlashlightCake_OnDestroyCake);
  _rendererVisibility->OnRendererBecameVisible.Subscribe(this, &FlashlightInsect::RendererVisibility_OnBecameVisible);
  _rendererVisibility->OnRendererBecameInvisible.Subscribe(this,
                                                           &FlashlightInsect::RendererVisibility_OnBecameInvisible);
  SetRandomScale();
  // Has to be read before ShowInsect sets the body's scale to zero, or the insect would grow from
  // nothing to nothing. The random scale sits on the root, so it does not enter this value.
  _skeletonAnimationInitialLocalScale = _skeletonAnimation->GetTransform().LocalScale();
  ShowInsect();
}

void FlashlightInsect::OnDestroy() {
  // A running tween would otherwise go on scaling a body that is being destroyed, and its
  // completion could call back into this insect.
  Tweens::Kill(_skeletonAnimation->GetTransform());
  FlashlightCake::OnGenerateCake().UnsubscribeAll(this);
  FlashlightCake::OnDestroyCake().UnsubscribeAll(this);
  _rendererVisibility->OnRendererBecameVisible.UnsubscribeAll(this);
  _rendererVisibility->OnRendererBecameInvisible.UnsubscribeAll(this);
}

void FlashlightInsect::SetRandomScale() {
  GetTransform().SetLocalScale(GetTransform().LocalScale() * Within(Info().insectsRandomScaleLimits));
}

Tween FlashlightInsect::ShowInsect() {
  Transform& body = _skeletonAnimation->GetTransform();
  body.SetLocalScale(Vec3(0));
  return Tweens::Scale(body, _skeletonAnimationInitialLocalScale, _showHideInsectAnimationDuration)
      .SetEase(_showBalloonAnimationCurve);
}

Tween FlashlightInsect::HideInsect() {
  Transform& body = _skeletonAnimation->GetTransform();
  // A growing or swelling tween still under way would fight the shrinking one over the same scale.
  Tweens::Kill(body);
  return Tweens::Scale(body, 0.0f, _showHideInsectAnimationDuration).SetEase(_hideInsectAnimationCurve);
}

void FlashlightInsect::RendererVisibility_OnBecameVisible() {
  _skeletonAnimation->GetGameObject().SetActive(true);
  // Deactivated, the body forgot which state it was in.
  if (!_currentAnimation.empty()) _skeletonAnimation->Play(_currentAnimation);
}

// Only the body is switched off. The insect itself stays active, so it keeps walking out of view
// and can come back into it.
void FlashlightInsect::RendererVisibility_OnBecameInvisible() { _skeletonAnimation->GetGameObject().SetActive(false); }

void FlashlightInsect::Initialize(FlashlightGrid& grid) {
  // Must be set before the first stroll, which asks the grid for its target.
  _flashlightGrid = grid;
  StartStrollingToRandomPosition();
}

void FlashlightInsect::StartStrollingToRandomPosition() {
  StartStrollingToPosition(_flashlightGrid->GetRandomGridPointPosition(), -1);
}

void FlashlightInsect::StartStrollingToPosition(Vec2 target, float speed) {
  // A walk queued at the last arrival would otherwise fire in the middle of this one and, for
  // example, lead the insect away from the cake. The name has to match the one given to CallLater
  // in OnFixedStep.
  CancelCalls("StartStrollingToRandomPosition");
  CancelCalls("StartStrollingToPosition");
  // Where this walk begins, kept so that the insect can return there once the cake is gone.
  _previousInitialPosition = GetTransform().Position();
  _currentTargetPosition = target;
  // With the default limits, -1 gives a speed between 0.3 and 0.5, while the cake's walk passes 2
  // and keeps it.
  _currentSpeed = speed == -1 ? Within(_speedLimits) : speed;
  _stroll = true;
  PlaySkeletonAnimation(_movingAnimationReferenceAsset);
}

void FlashlightInsect::StopStrolling() {
  _stroll = false;
  PlaySkeletonAnimation(_idleAnimationReferenceAsset);
}

void FlashlightInsect::OnFixedStep() {
  if (!_stroll) return;
  const Vec2 position = GetTransform().Position();
  // A tolerance instead of an exact match, because steps of fixed length would pass over the
  // target and swing around it. A target 0.6 away is still walked to, one 0.5 away counts as
  // reached.
  if (glm::length(_currentTargetPosition - position) > ArrivalDistance) return MovePosition();
  StopStrolling();
  // In the cake's mode an insect that has arrived stays.
  if (FlashlightMiniGame::Instance->CurrentGameMode() != FlashlightGameMode::Cake)
    CallLater("StartStrollingToRandomPosition", Within(_strollDelayLimits),
              &FlashlightInsect::StartStrollingToRandomPosition);
}

// Called only while the target is farther than the arrival distance, so the direction never comes
// from a zero vector. As it has length one, the speed alone sets the pace. For the body, a
// direction of (1, 0) gives 0 - 90 = -90 degrees, and (0, 1) gives 90 - 90 = 0, the picture as
// drawn.
void FlashlightInsect::MovePosition() {
  const Vec2 direction = GetDirection(_currentTargetPosition);
  _rigidBody2D->MovePosition(Vec2(GetTransform().Position()) + direction * Time::FixedDelta * _currentSpeed);
  // The body faces the way it goes; its pictures look up.
  _skeletonAnimation->GetTransform().SetLocalEulerAngles(
      {0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90});
}

Vec2 FlashlightInsect::GetDirection(Vec2 target) const {
  const Vec2 towards = Normalized(target - Vec2(GetTransform().Position()));
  return Vec2(GetTransform().Rotation() * ToVec3(towards));
}

void FlashlightInsect::PlaySkeletonAnimation(const std::string& state) {
  if (state.empty()) {
    Log::Warning("{} is null! Will not play animation.", "Animation state");
    return;
  }
  // Remembered even while the body is inactive, so that RendererVisibility_OnBecameVisible can
  // start the right state later. An empty name leaves the last one in place.
  _currentAnimation = state;
  if (_skeletonAnimation->GetGameObject().ActiveInHierarchy()) _skeletonAnimation->Play(state);
}

void FlashlightInsect::OnPointerDown(PointerEvent&) {
  // Raised for right and wrong taps alike, before the kind is compared.
  OnInsectTapped().Raise(*this);
  if (Type != FlashlightTask::CurrentTaskInsectType) return DoWrongTapAnimation();
  // Set before KillInsect, whose event lets listeners ask KilledByPlayer.
  _killedByPlayer = true;
  KillInsect();
}

void FlashlightInsect::DoWrongTapAnimation() {
  Transform& body = _skeletonAnimation->GetTransform();
  Tweens::Kill(body);
  // Starts from the full scale, so quick repeated taps neither add up nor begin from a
  // half-swollen body.
  body.SetLocalScale(_skeletonAnimationInitialLocalScale);
  // Nothing scales the body back afterwards, so the curve itself has to return to its start for
  // the swelling to last only a moment.
  Tweens::Scale(body, _skeletonAnimationInitialLocalScale * _wrongTapAnimationScale, _wrongTapAnimationDuration)
      .SetEase(_wrongTapAnimationCurve);
}

void FlashlightInsect::KillInsect() {
  if (_killed) return;
  // Disabled at once, so the insect takes no more taps while it shrinks.
  _collider2D->SetEnabled(false);
  _killed = true;
  HideInsect().OnComplete(this, &FlashlightInsect::DestroyInsect);
  _killInsectParticleSystem->Play();
  // Whichever comes first, this call or the end of the tween, destroys the insect. DestroyInsect
  // cancels the call, so it does not run a second time.
  CallLater("DestroyInsect", _killInsectParticleSystem->duration + DestroyFallbackDelay,
            &FlashlightInsect::DestroyInsect);
  // Raised last, when IsKilled already answers true. The insect still exists here, so listeners
  // may use the reference during the event.
  OnInsectKilled().Raise(*this);
}

void FlashlightInsect::DestroyInsect() {
  CancelCalls("DestroyInsect");
  Destroy(GetGameObject());
}

void FlashlightInsect::FlashlightCake_OnGenerateCake(FlashlightCake& cake) {
  StopStrolling();
  StartStrollingToPosition(cake.GetTransform().Position(), _cakeSpeed);
}

void FlashlightInsect::OnTriggerEnter(Collider& other) {
  if (FlashlightMiniGame::Instance->CurrentGameMode() != FlashlightGameMode::Cake) return;
  // Stops at the cake's edge, on contact, instead of walking on until it is within the arrival
  // distance of the centre.
  if (other.GetComponentInChildren<FlashlightCake>()) StopStrolling();
}

void FlashlightInsect::FlashlightCake_OnDestroyCake(FlashlightCake&) {
  StopStrolling();
  // The walk to the cake stored this position when it began, so the insect returns to where the
  // cake's appearance found it. The target is passed by value, because StartStrollingToPosition
  // overwrites the field with the current position.
  StartStrollingToPosition(_previousInitialPosition, -1);
}

void FlashlightGrid::Describe(TypeBuilder<FlashlightGrid>& type) {
  using Self = FlashlightGrid;
  type.Base<Behaviour>()
      .Field("_backgroundSpriteRenderer", &Self::_backgroundSpriteRenderer, Required)
      .Field("_gridOrigin", &Self::_gridOrigin, Required)
      .Field("_gridSize", &Self::_gridSize);
}

// Extents are half sizes. A background of 25 by 15 has extents of 12.5 and 7.5; the origin lies
// 2.5 inside its lower left corner, and a grid of 5 by 5 gets cells of (25 - 5) / 5 = 4 by (15 -
// 5) / 5 = 2. Both grid sizes must be above zero, and the background larger than the margin.
void FlashlightGrid::RepositionContent() {
  const Vec3 extent = _backgroundSpriteRenderer->WorldBounds().Extents();
  const Vec3 corner = _backgroundSpriteRenderer->GetTransform().Position() - Vec3(extent.x, extent.y, 0);
  constexpr float HalfMargin = GridBackgroundMarginsOffset / 2;
  _gridOrigin->SetPosition(corner + Vec3(HalfMargin, HalfMargin, 0));
  _gridDistance = {(2 * extent.x - GridBackgroundMarginsOffset) / static_cast<float>(_gridSize.x),
                   (2 * extent.y - GridBackgroundMarginsOffset) / static_cast<float>(_gridSize.y)};
}

Vec2 FlashlightGrid::GetGridPointPosition(int x, int y) const {
  const Vec2 origin = _gridOrigin->Position();
  // The half moves from the cell's corner to its centre. With cells of 4 by 2, cell (0, 0) lies at
  // the origin plus (2, 1) and cell (4, 4) at the origin plus (18, 9).
  return origin + Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * _gridDistance;
}

Vec2 FlashlightGrid::GetRandomGridPointPosition() {
  // Measured anew for each draw, so the points follow a background that has moved or changed its
  // size.
  RepositionContent();
  _currentGridCell = {Random::Range(0, _gridSize.x), Random::Range(0, _gridSize.y)};
  return GetGridPointPosition(_currentGridCell.x, _currentGridCell.y);
}

void FlashlightGenerator::Describe(TypeBuilder<FlashlightGenerator>& type) {
  using Self = FlashlightGenerator;
  type.Base<Behaviour>()
      .Field("_insectsHolder", &Self::_insectsHolder, Required)
      .Field("_cakeHolder", &Self::_cakeHolder, Required)
      .Field("_flashlightGrid", &Self::_flashlightGrid, Required)
      .Field("_cakeTemplate", &Self::_cakeTemplate, Required)
      .Property("GeneratedInsectsCount", &Self::GeneratedInsectsCount);
}

void FlashlightGenerator::OnCreate() {
  if (!Instance) Instance = this;
  // Here rather than on the first frame, so that the first task, which the panel announces on its own first frame,
  // finds enough of its kind too.
  FlashlightTask::OnSetNewTask().Subscribe(this, &FlashlightGenerator::FlashlightTask_OnSetNewTask);
}

void FlashlightGenerator::OnFirstFrame() {
  FlashlightMiniGame::Instance->OnSwitchedGameMode.Subscribe(
      this, &FlashlightGenerator::FlashlightMiniGame_OnSwitchedGameMode);
  FlashlightInsect::OnInsectKilled().Subscribe(this, &FlashlightGenerator::FlashlightInsect_OnInsectKilled);
  // Insects made earlier for the first task already count, so this only tops up. These may appear
  // in view; replacements are made with the out-of-view request.
  GenerateInsects(false);
}

void FlashlightGenerator::OnDestroy() {
  // The mini game may be gone before the generator, so its event is touched only if it still
  // exists.
  if (const auto game = FlashlightMiniGame::Instance) game->OnSwitchedGameMode.UnsubscribeAll(this);
  FlashlightTask::OnSetNewTask().UnsubscribeAll(this);
  FlashlightInsect::OnInsectKilled().UnsubscribeAll(this);
}

void FlashlightGenerator::GenerateInsects(bool forceGenerateOutsideCameraView) {
  while (_generatedInsectsCount < Info().normalModeMinimumInsects) {
    // Without a template the count would never grow, so the loop has to end here.
    if (!GenerateRandomInsect(forceGenerateOutsideCameraView)) return;
  }
}

Ref<FlashlightInsect> FlashlightGenerator::GenerateRandomInsect(bool forceGenerateOutsideCameraView) {
  InsectType type{};
  // The check returns true when a kind has run out and then fills in that kind, so it goes first:
  // after the last moth dies, the next insect is a moth. Otherwise the kind is drawn at random.
  if (!CheckIfAllTypesOfInsectsExist(type)) type = Info().GetRandomInsectType();
  return GenerateInsect(type, forceGenerateOutsideCameraView);
}

Ref<FlashlightInsect> FlashlightGenerator::GenerateInsect(InsectType type, bool forceGenerateOutsideCameraView) {
  const auto original = Info().GetInsectTemplate(type);
  if (!original) return nullptr;
  Vec2 point = _flashlightGrid->GetRandomGridPointPosition();
  // The first point counts as a draw, so at most five more follow, six in all. The sixth is used
  // even if it is in view, which keeps a background that fits the view from looping forever.
  for (int draws = 1;
       forceGenerateOutsideCameraView && draws < MaxOutOfViewDraws && !IsPositionOutsideCameraView(point); ++draws) {
    point = _flashlightGrid->GetRandomGridPointPosition();
  }
  const Ref<FlashlightInsect> insect =
      Instantiate(*original, Placement{.parent = _insectsHolder, .position = ToVec3(point, 0)});
  insect->Initialize(*_flashlightGrid);
  // Filed under the insect's own Type, not the requested one, so a template has to carry the kind
  // it stands for.
  AddInsectToDictionary(*insect);
  return insect;
}

bool FlashlightGenerator::CheckIfAllTypesOfInsectsExist(InsectType& missing) const {
  for (const auto& [type, insects] : _generatedInsectsDictionary) {
    if (insects.empty()) {
      missing = type;
      return true;
    }
  }
  return false;
}

void FlashlightGenerator::AddInsectToDictionary(FlashlightInsect& insect) {
  auto entry = std::ranges::find(_generatedInsectsDictionary, insect.Type,
                                 &decltype(_generatedInsectsDictionary)::value_type::first);
  if (entry == _generatedInsectsDictionary.end()) entry = _generatedInsectsDictionary.insert(entry, {insect.Type, {}});
  entry->second.emplace_back(insect);
  ++_generatedInsectsCount;
}

// The kind's entry stays even when its list becomes empty, since that is how
// CheckIfAllTypesOfInsectsExist notices a kind that has run out.
void FlashlightGenerator::RemoveInsectFromDictionary(FlashlightInsect& insect) {
  for (auto& [type, insects] : _generatedInsectsDictionary) {
    const auto found =
        std::ranges::find(insects, &insect, [](const Ref<FlashlightInsect>& each) { return each.Get(); });
    if (type != insect.Type || found == insects.end()) continue;
    insects.erase(found);
    --_generatedInsectsCount;
  }
}

// The pointer leads into the generator's own vector. Adding a kind that is new can move the lists,
// so do not keep it across a call to GenerateInsect.
const FlashlightGenerator::Insects* FlashlightGenerator::GetGeneratedInsectOfTypeList(InsectType type) const {
  for (const auto& [each, insects] : _generatedInsectsDictionary) {
    if (each == type) return &insects;
  }
  return nullptr;
}

Ref<FlashlightInsect> FlashlightGenerator::GetRandomGeneratedInsectOfType(InsectType type) const {
  const Insects* insects = GetGeneratedInsectOfTypeList(type);
  if (!insects || insects->empty()) return nullptr;
  return (*insects)[Random::Range(0, static_cast<int>(insects->size()))];
}

Vec2 FlashlightGenerator::GetScreenCenterPosition() const {
  return FlashlightMiniGame::Instance->MiniGameCamera->GetTransform().Position();
}

bool FlashlightGenerator::IsPositionOutsideCameraView(Vec2 point) const {
  const Vec3 viewport = FlashlightMiniGame::Instance->MiniGameCamera->WorldToViewport(ToVec3(point, 0));
  constexpr float Low = -ExtendedViewMargin, High = 1 + ExtendedViewMargin;
  // Viewport coordinates run from 0 to 1 across the view, so the limits are -0.5 and 1.5. A point
  // at x = 1.2 is hidden but still counts as near; at 1.6 it counts as outside, whatever its y.
  return viewport.x <= Low || viewport.x >= High || viewport.y <= Low || viewport.y >= High;
}

void FlashlightGenerator::FlashlightMiniGame_OnSwitchedGameMode(FlashlightGameMode mode) {
  if (mode == FlashlightGameMode::Cake) GenerateCake();
}

void FlashlightGenerator::GenerateCake() {
  _cake =
      Instantiate(*_cakeTemplate, Placement{.parent = _cakeHolder, .position = ToVec3(GetScreenCenterPosition(), 0)});
}

void FlashlightGenerator::FlashlightTask_OnSetNewTask(InsectType type, int count) {
  const Insects* insects = GetGeneratedInsectOfTypeList(type);
  // Leaves two more than the task asks for. With a count of 3 and one alive, it runs for 1, 2, 3
  // and 4 and ends with five. The list's size is read once, before generating can move the lists.
  for (int alive = insects ? static_cast<int>(insects->size()) : 0; alive <= count + 1; ++alive) {
    if (!GenerateInsect(type, true)) return;
  }
}

void FlashlightGenerator::FlashlightInsect_OnInsectKilled(FlashlightInsect& insect) {
  // Removal comes first, as the refill relies on the lowered count and on the list that may now be
  // empty. If the count is still at the minimum or above, nothing new appears.
  RemoveInsectFromDictionary(insect);
  GenerateInsects(true);
}

}  // namespace Game
