/*
 * Seats pets on the chairs of the table, keeps its food basket in step with the player's
 * possessions, and starts the meal on a tap. Chair events drive HandleReceived and HandleRemoved,
 * which keep _actorsAtTable and the repeating basket hint. _hasFood is set by UpdateFoodState and
 * read by the hint and the tap. The static _live lets GetActors work without a table at hand.
 */
#include "game/stations/dining/table.h"

#include "engine/tween/tweens.h"
#include "framework/core/app/fade_to_black.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"
#include "game/economy/food_info.h"
#include "game/economy/possessions_manager.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;

namespace {

// Identifies the repeating call, so starting and cancelling must use the same name.
constexpr std::string_view BasketHint = "DoBasketAnimation";
/// The chairs before it look to the right, and those after it to the left.
constexpr int MiddleChair = 2;

}  // namespace

REGISTER_TYPE(Table, "Table");

void Table::Describe(TypeBuilder<Table>& type) {
  type.Base<Behaviour>()
      .Field("_foodBasketFull", &Table::_foodBasketFull, Required)
      .Field("_foodBasketEmpty", &Table::_foodBasketEmpty, Required)
      .Field("_clickable", &Table::_clickable, FromSelf | Required)
      .Field("_foodBasketAnimationCurve", &Table::_foodBasketAnimationCurve)
      .Field("_foodBasketHintXAnimationCurve", &Table::_foodBasketHintXAnimationCurve)
      .Field("_foodBasketHintYAnimationCurve", &Table::_foodBasketHintYAnimationCurve)
      .Field("_audioMixerGroup", &Table::_audioMixerGroup)
      .Field("_receiveActorSound", &Table::_receiveActorSound)
      .Field("_removeActorSound", &Table::_removeActorSound)
      .Property("ActorsAtTable", &Table::ActorsAtTable);
}

// Reads the chairs and not _actorsAtTable, which is in order of arrival: if chair 3 was taken
// before chair 0, this still lists chair 0 first. It takes the first occupant of each chair and is
// empty when there is no live table.
std::vector<Ref<Actor>> Table::GetActors() {
  std::vector<Ref<Actor>> actors;
  if (!_live) return actors;
  for (const Ref<Socket>& chair : _live->_chairs) {
    if (!chair || chair->Count() == 0) continue;
    if (const auto actor = chair->ElementAt(0)->GetComponent<Actor>()) actors.push_back(actor);
  }
  return actors;
}

void Table::OnFirstFrame() {
  _live = this;
  _manager = Framework::Core::Managers::FindManager<PossessionsManager>();
  _manager->OnPossessionAmountChanged.Subscribe(this, &Table::UpdateFoodState);
  _clickable->onPointerTap.Subscribe(this, &Table::HandleTap);

  // The order found here numbers the chairs, and HandleReceived derives the facing from it, so
  // rearranging the children turns the pets differently. Inactive chairs are included and count as
  // well.
  _chairs = GetComponentsInChildren<Socket>(Inactive::Include);
  for (const Ref<Socket>& chair : _chairs) {
    chair->onReceivingHandlerBase.Subscribe(this, [](Socket&, SocketHandlerBase& handler, auto&) {
      // Locks the facing during the snap to the chair; HandleReceived sets the final direction
      // afterwards.
      if (const auto actor = handler.GetComponent<Actor>()) actor->BlockChangeFacingDirection = true;
    });
    chair->onReceivedHandlerBase.Subscribe(this, &Table::HandleReceived);
    chair->onRemovedHandlerBase.Subscribe(this, &Table::HandleRemoved);
  }
  // Must precede UpdateFoodState, which may start scaling the basket at once and multiplies this
  // value.
  _fullBasketInitialScale = _foodBasketFull->GetTransform().LocalScale();
  UpdateFoodState();
}

// Runs on a change of any possession, not just food, so the full basket pops each time while there
// is food.
void Table::UpdateFoodState() {
  _hasFood = _manager->HasPossessionType(FoodInfo::TypeName);
  _foodBasketFull->GetGameObject().SetActive(_hasFood);
  _foodBasketEmpty->GetGameObject().SetActive(!_hasFood);
  if (!_hasFood) return;

  Transform& basket = _foodBasketFull->GetTransform();
  Tweens::Kill(basket);
  // For an initial scale of 1 the target is 1.3. The callback then sets the exact initial scale,
  // whatever value the curve ends on and even if an earlier pop was cut short.
  Tweens::Scale(basket, _fullBasketInitialScale * FoodBasketAnimationRescale, FoodBasketAnimationDuration)
      .SetEase(_foodBasketAnimationCurve)
      .OnComplete(this, [this] { _foodBasketFull->GetTransform().SetLocalScale(_fullBasketInitialScale); });
}

void Table::HandleReceived(Socket& chair, SocketHandlerBase& handler) {
  const auto actor = handler.GetComponent<Actor>();
  if (!actor) return;
  actor->GetActorAnimator()->SetState(ActorAnimationType::Idle);
  // Paired with StartSwitchingRandomStates in HandleRemoved: a seated pet stays idle until it is
  // lifted out.
  actor->GetActorStates()->StopSwitchingStates();
  Tweens::LocalMove(*actor->Base(), Vec3(0), ActorTweenAnimationDuration);
  _actorsAtTable.push_back(actor);
  Play(_receiveActorSound);
  // Restarts the hint, so a second pet doesn't add a second series. With a start delay of 0 the
  // basket moves right away, then every 3 seconds.
  CancelCalls(BasketHint);
  CallRepeating(BasketHint, JiggleBasketStartDelay, JiggleBasketRepetitionInterval, &Table::DoBasketAnimation);

  const auto place = std::find(_chairs.begin(), _chairs.end(), &chair) - _chairs.begin();
  // Lifts the lock from the receiving step just long enough to turn the pet. Chairs 0 and 1 give
  // 1, chair 3 and later give -1, and chair 2 keeps the direction the pet came with.
  actor->BlockChangeFacingDirection = false;
  if (place != MiddleChair) actor->ChangeFacingDirection(place < MiddleChair ? 1 : -1);
  actor->BlockChangeFacingDirection = true;
}

void Table::HandleRemoved(Socket&, SocketHandlerBase& handler) {
  const auto actor = handler.GetComponent<Actor>();
  // Also clears out pets that no longer exist; otherwise the list might never become empty, and
  // the hint would go on at a table without guests.
  std::erase_if(_actorsAtTable, [&](const Ref<Actor>& seated) { return !seated || seated == actor; });
  if (_actorsAtTable.empty()) CancelCalls(BasketHint);
  if (!actor) return;
  actor->BlockChangeFacingDirection = false;
  actor->GetActorAnimator()->SetState(ActorAnimationType::Hold);
  actor->GetActorStates()->StartSwitchingRandomStates();
  Play(_removeActorSound);
}

void Table::DoBasketAnimation() {
  if (!_hasFood) return Jiggler::JiggleTransformScale(_foodBasketEmpty->GetTransform());

  Transform& basket = _foodBasketFull->GetTransform();
  Tweens::Kill(basket);
  // The killed tween may have left the basket half scaled, and the hint has to start from its true
  // size.
  basket.SetLocalScale(_fullBasketInitialScale);
  const Vec3 stretched = _fullBasketInitialScale * FoodBasketHintAnimationRescale;
  // Width and height have their own curves, so the basket can squash and stretch instead of
  // growing evenly.
  Tweens::ScaleX(basket, stretched.x, FoodBasketHintAnimationDuration).SetEase(_foodBasketHintXAnimationCurve);
  Tweens::ScaleY(basket, stretched.y, FoodBasketHintAnimationDuration).SetEase(_foodBasketHintYAnimationCurve);
}

void Table::HandleTap() {
  // With nobody seated the chairs wobble to show where pets go; no scene is loaded and OnTap isn't
  // raised.
  if (_actorsAtTable.empty()) {
    for (const Ref<Socket>& chair : _chairs) {
      Jiggler::JiggleTransformScale(chair->zone->GetTransform(), JiggleChairsDurationScale);
    }
    return;
  }
  // Requested with or without food; listeners learn from the event's value which it was.
  Framework::Core::FadeToBlack::Instance->LoadSceneWithFade(DiningSceneName);
  OnTap.Raise(_hasFood);
}

void Table::Play(Ref<SoundGroup> sound) const {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

}  // namespace Game
