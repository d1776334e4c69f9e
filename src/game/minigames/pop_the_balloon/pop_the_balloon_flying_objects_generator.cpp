/*
 * Keeps balloons coming from random points of a grid and adds the bombs, birds or fireworks of the
 * current mode. GenerateFlyingObject makes them all and lists them as live; specials also go into
 * a second list, so that a mode change can clear them alone. The handler subscribed in
 * OnFirstFrame takes a destroyed object out of both lists. Balloons and specials run on separately
 * named timers, so one can stop while the other goes on.
 */
#include "game/minigames/pop_the_balloon/pop_the_balloon_flying_objects_generator.h"

namespace Game {

using namespace Engine;
using Generator = PopTheBalloonFlyingObjectsGenerator;
using Kind = PopTheBalloonFlyingObject::FlyingObjectType;

namespace {

// A pending call is cancelled by its name, so starting and stopping must use the same one.
constexpr std::string_view NextBalloon = "InvokeGenerateBalloonRandomRepeat", NextSpecial = "GenerateSpecial";

PopTheBalloonMiniGame& Controller() { return *PopTheBalloonMiniGame::Instance(); }

// With the camera at (0, 0) and a view size of (20, 10), this runs from (-10, -5) to (10, 5).
Rect View() {
  const Camera& camera = *Controller().MiniGameCamera;
  const Vec2 center = camera.GetTransform().Position(), half = camera.ViewSize() / 2.0f;
  return Rect::FromMinMax(center - half, center + half);
}

}  // namespace

REGISTER_TYPE(PopTheBalloonFlyingObjectsGenerator, "PopTheBalloonFlyingObjectsGenerator");

void Generator::Describe(TypeBuilder<Generator>& type) {
  type.Base<Behaviour>()
      .Field("_flyingObjectsHolder", &Generator::_flyingObjectsHolder, Required)
      .Field("_gridOrigin", &Generator::_gridOrigin, Required)
      .Field("_screenRightPadding", &Generator::_screenRightPadding)
      .Field("_gridSize", &Generator::_gridSize)
      .Field("_gridDistance", &Generator::_gridDistance)
      .Method("StartGeneratingRandomBalloons", &Generator::StartGeneratingRandomBalloons)
      .Method("StopGeneratingRandomBalloons", &Generator::StopGeneratingRandomBalloons)
      .Method("PopAllFlyingObjects", &Generator::PopAllFlyingObjects)
      .Method("DestroyAllFlyingObjects", &Generator::DestroyAllFlyingObjects);
}

void Generator::OnFirstFrame() {
  Controller().OnSwitchedGameMode.Subscribe(this, &Generator::EnterMode);
  Flyer::OnBalloonDestroyed().Subscribe(this, [this](Flyer& gone) {
    std::erase(_generatedFlyingObjectsList, &gone);
    std::erase(_specials, &gone);
  });
  // The order matters: the first balloon needs the fitted grid for its position, and the gravity
  // scale is 0 until EnterMode has set the pace.
  RepositionContent();
  Controller().SetGameMode(PopTheBalloonGameMode::Normal);
  StartGeneratingRandomBalloons();
}

void Generator::RepositionContent() {
  // On a narrow screen the origin is out of view, and a balloon that is never seen would never be destroyed.
  const Vec2 origin = _gridOrigin->Position();
  // The origin only ever moves right. With a view from -10 to 10, a padding of 1 and an origin at
  // -20, it lands on -9; the width is then 10 + 9 - 2 = 17, and five columns are 3.4 wide each.
  _gridOrigin->SetPosition(Vec2(std::max(origin.x, View().Min().x + _screenRightPadding.x), origin.y));
  const float width = View().Max().x - _gridOrigin->Position().x - 2 * _screenRightPadding.x;
  _gridDistance.x = width / static_cast<float>(_gridSize.x);
}

Vec2 Generator::GetGridPointPosition(int x, int y) const {
  // The added half gives the middle of a cell, not its corner: cell 0 of a 3.4 wide column
  // starting at -9 is centred on -7.3.
  return Vec2(_gridOrigin->Position()) + (Vec2(x, y) + 0.5f) * _gridDistance;
}

Vec2 Generator::GetRandomGridPointPosition() const {
  const int column = Random::Range(0, _gridSize.x);
  return GetGridPointPosition(column, Random::Range(0, _gridSize.y));
}

void Generator::StartGeneratingRandomBalloons() {
  // Without this, a second start would leave two chains of calls running side by side.
  CancelCalls(NextBalloon);
  if (const auto balloon = GenerateFlyingObject(Controller().Info().GetRandomBalloonType())) balloon->StartFloating();
  // Each call books the next with a fresh random delay, even if no balloon could be made. A new
  // interval therefore counts only from the next booking.
  CallLater(NextBalloon, Random::Range(_generateBalloonsTimeInterval.x, _generateBalloonsTimeInterval.y),
            &Generator::StartGeneratingRandomBalloons);
}

void Generator::StopGeneratingRandomBalloons() { CancelCalls(NextBalloon); }

Ref<Generator::Flyer> Generator::GenerateFlyingObject(Kind type) {
  const Ref<Flyer> original = Controller().Info().GetFlyingObjectTemplate(type);
  if (!original) return nullptr;
  const Ref<Flyer> made =
      Instantiate(*original, {.parent = _flyingObjectsHolder, .position = ToVec3(GetRandomGridPointPosition())});
  made->RigidBody->SetGravityScale(_balloonsGravityScale);
  made->ApplyRandomForce();
  _generatedFlyingObjectsList.push_back(made);
  return made;
}

void Generator::PopAllFlyingObjects() {
  for (const auto& flyer : _generatedFlyingObjectsList) flyer->PopBalloon();
}

void Generator::DestroyAllFlyingObjects() {
  for (const auto& flyer : _generatedFlyingObjectsList) flyer->DestroyFlyingObject();
}

void Generator::EnterMode(PopTheBalloonGameMode mode) {
  using enum PopTheBalloonGameMode;
  const PopTheBalloonInfo& info = Controller().Info();
  // Every switch first goes back to the normal pace and clears the last mode's specials, so the
  // branches hold only what differs. Normal and None need no branch.
  SetPace(info.normalModeBalloonsGravityScale, info.normalModeGenerateBalloonsTimeInterval);
  StopSpecials();
  if (mode == Rocket) {
    SetPace(info.rocketModeBalloonsGravityScale, info.rocketModeGenerateBallonsTimeInterval);
  } else if (mode == BirdsAttack) {
    StartSpecials(Kind::Bird, info.birdsAttackModeGenerateBirdsRepeatRate);
  } else if (mode == Fireworks) {
    StartSpecials(Kind::Firework, info.fireworksModeGenerateFireworksRepeatRate);
  } else if (mode == Bombs) {
    // One is in plain sight from the start.
    if (const auto first = GenerateSpecial(Kind::Bomb)) {
      const float x = GetRandomGridPointPosition().x;
      // Moves the first bomb off its grid point into the lower half of the view.
      first->GetTransform().SetPosition(Vec2(x, Random::Range(View().Min().y, View().Center().y)));
    }
    StartSpecials(Kind::Bomb, info.bombModeGenerateBombRepeatRate);
  }
}

void Generator::SetPace(float gravityScale, Vec2 interval) {
  _balloonsGravityScale = gravityScale;
  _generateBalloonsTimeInterval = interval;
  // Objects already in the air take on the new speed too, not just those still to come.
  for (const auto& flyer : _generatedFlyingObjectsList) flyer->RigidBody->SetGravityScale(gravityScale);
}

Ref<Generator::Flyer> Generator::GenerateSpecial(Kind type) {
  const Ref<Flyer> made = GenerateFlyingObject(type);
  if (made) _specials.push_back(made);
  return made;
}

void Generator::StartSpecials(Kind type, float interval) {
  CallRepeating(NextSpecial, 0, interval, [this, type] { GenerateSpecial(type); });
}

void Generator::StopSpecials() {
  CancelCalls(NextSpecial);
  // The list is emptied before the loop, so a destruction that erases from _specials can't disturb
  // the iteration.
  for (const auto& special : std::exchange(_specials, {})) {
    special->HideFlyingObject().OnComplete(special.Get(), &Flyer::DestroyFlyingObject);
  }
}

}  // namespace Game
