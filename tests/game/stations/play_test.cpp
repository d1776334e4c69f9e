#include "engine/animation/skeleton_sprite.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/values/savable_value.h"
#include "game/actors/animation/actor_animator.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/stations/care_test.h"
#include "game/stations/play/ball_pit.h"
#include "game/stations/play/cannon.h"
#include "game/stations/play/exercise.h"
#include "game/stations/play/see_saw.h"
#include "game/stations/play/slingshot.h"
#include "game/stations/play/swings.h"
#include "game/stations/play/trampoline.h"
#include "game/stations/play/waypoint_ride.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"

namespace {

using namespace Engine;
using namespace Game;

/// The play stations of the yard, one at x = 10, with the three pets standing at x = 5.
class PlayYard : public Testing::CareTest {
 protected:
  void Open(std::string_view station, std::string_view settings = "") {
    StartTown(fmt::format("- {{name: Station, template: stations/{}, position: [10, 1.7]{}}}", station, settings));
    Assets::Load<Framework::SavableBoolValue>("UnlockInterstitialAds")->SetValue(true);
    Services::CooldownInterstitialAdsHandler::Instance()->SetShouldShowAds(true);
    Wait(1.2f);
  }

  Interactable& Station() { return Get<Interactable>(station); }

  /// As a hand puts it in, unless it jumps in by itself.
  void Drop(std::string_view pet, bool byItself = false) {
    Pet(pet).GetActorStates()->ForceSwitchToState(Needs().WantsToPlay);
    Station().IsAutoInteracting = byItself;
    ASSERT_TRUE(Station().GetSocket()->TryToReceive(Pet(pet).GetGameObject()));
    Wait(0.3f);
  }

  /// Lifts it out with a finger and lets it go on the floor.
  void DragOut(std::string_view pet) {
    Carry(PositionOf(fmt::format("Actor_{}", pet)) + Vec2(0, 0.8f), {4, 1.2f});
    Up();
  }

  static ActorStateInfos& Needs() { return *Assets::Load<ActorStateInfos>("PetNeeds"); }

  /// Makes playing the day's challenge, from 0.
  static const int& CountPlays() {
    auto& challenge = Assets::Load<DailyManagerData>("DailyChallenges")->performActionDailyChallenge;
    challenge.Reset();
    for (int i = 0; i < std::ssize(challenge.actions); ++i) {
      if (challenge.actions[i].type == PerformActionDailyChallenge::Type::Play) challenge.SetSpecificActiveItem(i);
    }
    challenge.IsActive = true;
    return challenge.Current;
  }

  void WaitUntilOut(std::string_view pet, float seconds) {
    for (int frame = 0; frame < seconds * Time::FramesPerSecond && Pet(pet).InSocket(); ++frame) Step();
  }

  /// A quick flick that starts on `object`, by `by` pixels.
  void Flick(std::string_view object, Vec2 by) {
    Down(PositionOf(object));
    Input& input = Service<Input>();
    const Vec2 start = input.FindTouch(0)->position;
    for (int frame = 1; frame <= 6; ++frame) {
      input.Move(0, start + by * (static_cast<float>(frame) / 6));
      Step();
    }
    Up();
  }

  /// Rocks the horse until it throws its pet, by spinning it faster than a pet holds on.
  void Throw(RockingHorse& horse) {
    HingeJoint& hinge = Get<HingeJoint>("Station/Horse");
    hinge.SetMotor({.motorSpeed = 600});
    for (int frame = 0; frame < 60 && !horse.HasFallen(); ++frame) Step();
    hinge.SetUseMotor(false);
  }

  /// The station that `Drop` and `Station` mean.
  std::string station = "Station";
};

TEST_F(PlayYard, TheBallPitKeepsItsBallsAndTopsThemUpAFewAtATime) {
  Open("ball_pit");
  Ballpit& pit = Get<Ballpit>("Station");
  EXPECT_EQ(pit.BallsCount(), 25);
  const std::vector<Ref<Transform>> balls = Find("Station/Balls").GetTransform().Children();
  for (int i = 0; i < 12; ++i) balls[i]->GetComponent<LooseBall>()->SetInside(false);
  std::vector<int> counts;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    if (counts.empty() || counts.back() != pit.BallsCount()) counts.push_back(pit.BallsCount());
  }
  EXPECT_THAT(counts, testing::ElementsAre(13, 18, 23, 25));
}

TEST_F(PlayYard, APetPlaysItsTimeAndLeavesWithItsNeedMetAndAsksForAnAdOnlyIfAHandPutItIn) {
  struct Case {
    const char *template_, *object, *type;
    bool asks = true, meetsNeed = true;
  };
  for (const Case& at : {Case{"ball_pit", "Station", "Ballpit"},
                         {"pool", "Station", "BackyardPoolPlatform"},
                         {"treehouse", "Station", "TreehouseInteractable"},
                         {"trampoline", "Station", "Trampoline"},
                         {"slingshot", "Station", "Slingshot"},
                         {"cannon", "Station", "Cannon", false},
                         {"treadmill", "Station", "TreadMill"},
                         {"rocking_horse", "Station", "RockingHorse", false},
                         {"treehouse", "Station/RopeSwing", "TreehouseSwing", false},
                         {"swing", "Station", "Swing", true, false}}) {
    for (const bool byItself : {false, true}) {
      Restart();
      Open(at.template_);
      station = at.object;
      const int& plays = CountPlays();
      const int points = Experience("Cat"), asked = CountLogged(fmt::format("source={}", at.type));
      Drop("Cat", byItself);
      EXPECT_TRUE(Pet("Cat").InSocket()) << at.type;
      WaitUntilOut("Cat", 30);
      EXPECT_FALSE(Pet("Cat").InSocket()) << at.type;
      EXPECT_EQ(Pet("Cat").GetActorStates()->CurrentState, at.meetsNeed ? Needs().Satisfied : Needs().WantsToPlay)
          << at.type;
      EXPECT_EQ(Experience("Cat"), points + (at.meetsNeed ? 20 : 0)) << at.type;
      EXPECT_EQ(plays, at.meetsNeed ? 1 : 0) << at.type;
      EXPECT_EQ(CountLogged(fmt::format("source={}", at.type)), asked + (at.asks && !byItself ? 1 : 0)) << at.type;
    }
  }
}

TEST_F(PlayYard, EveryTapInThePoolMakesItsPetStayFiveSecondsMore) {
  Open("pool");
  Drop("Cat");
  for (int tap = 0; tap < 3; ++tap) {
    Wait(4);
    Tap(PositionOf("Station/Water"));
  }
  Wait(4.8f);
  EXPECT_TRUE(Pet("Cat").InSocket());
  WaitUntilOut("Cat", 0.5f);
  EXPECT_FALSE(Pet("Cat").InSocket());
}

TEST_F(PlayYard, APetTakenOutOfTheBallPitInItsLastSecondLeavesTheNextOneItsWholeSwim) {
  Open("ball_pit", ", Ballpit: {_waypointsToVisit: 1, _waypoints: [{Time: 0.5, Position: 1}]}");
  Drop("Cat");
  Wait(0.8f);
  DragOut("Cat");
  ASSERT_FALSE(Pet("Cat").InSocket());
  Drop("Dog");
  Wait(1.2f);
  EXPECT_TRUE(Pet("Dog").InSocket());
  WaitUntilOut("Dog", 1);
  EXPECT_FALSE(Pet("Dog").InSocket());
}

TEST_F(PlayYard, ARideStartsAtTheNearestStopFacingAsTheStopBeforeItAndGoesRoundItsLaps) {
  Open("treehouse", R"(, TreehouseInteractable: {_loops: 2, _waypointsArray: [
      {Time: 0.5, Position: [-1, 0.5]}, {Time: 0.5, Position: [0, 3], FaceRight: false},
      {Time: 0.5, Position: [1, 3], ChangeDirectionBeforeReachingWaypoint: false, PauseBeforeReachingWaypoints: true,
       PauseBeforeReachingWaypointDuration: 1}, {Time: 0.5, Position: [1, 3]}]})");
  auto& ride = Get<TreehouseInteractable>("Station");
  Transform& seat = ride.GetSocket()->GetTransform();
  // Let go on the spot of the last two: the first of them wins, and the pet faces as the one before it says.
  Pet("Cat").TeleportToPosition({11, 4.7f, 0});
  Drop("Cat");
  EXPECT_EQ(Vec2(seat.LocalPosition()), Vec2(1, 3));
  EXPECT_LT(seat.LocalScale().x, 0);
  // After the rest of the first lap comes a whole second one, from the first stop.
  Wait(1.2f);
  EXPECT_TRUE(ride.IsRiding());
  EXPECT_LT(seat.LocalPosition().y, 3);
  Wait(1.8f);
  EXPECT_TRUE(Pet("Cat").InSocket());
  WaitUntilOut("Cat", 1);
  EXPECT_FALSE(Pet("Cat").InSocket());
  Wait(0.2f);
  EXPECT_EQ(Vec2(seat.LocalPosition()), Vec2(0));
  EXPECT_GT(seat.LocalScale().x, 0);
}

TEST_F(PlayYard, APetPutOnARideJustAsTheLastOneLeftRidesFromWhereItWasLetGo) {
  Open("treehouse", R"(, TreehouseInteractable: {_waypointsArray: [
      {Time: 0.5, Position: [-1, 0.5]}, {Time: 0.5, Position: [0, 3]}, {Time: 0.5, Position: [1, 3]}]})");
  auto& ride = Get<TreehouseInteractable>("Station");
  Transform& seat = ride.GetSocket()->GetTransform();
  Drop("Cat");
  // The dog comes in as the cat goes, by the last stop: within the tenth of a second in which the ride puts itself
  // back once a pet has left.
  Pet("Dog").GetActorStates()->ForceSwitchToState(Needs().WantsToPlay);
  Pet("Dog").TeleportToPosition({11, 4.7f, 0});
  Step();
  ASSERT_TRUE(ride.GetSocket()->TryToRemoveAll(true, false));
  ASSERT_TRUE(ride.GetSocket()->TryToReceive(Pet("Dog").GetGameObject()));
  // Snapped in, it starts by the last stop, and the ride goes on past the reset's moment.
  for (int frame = 0; frame < 20 && !ride.IsRiding(); ++frame) Step();
  EXPECT_LT(glm::distance(Vec2(seat.LocalPosition()), Vec2(1, 3)), 0.1f);
  Wait(0.3f);
  EXPECT_TRUE(ride.IsRiding());
  EXPECT_LT(seat.LocalPosition().x, 1);
}

TEST_F(PlayYard, ATapOnTheTrampolineMakesTheNextBounceAHigherSomersaultAndCountsAgain) {
  Open("trampoline");
  Drop("Cat");
  Transform& seat = Get<Interactable>("Station").GetSocket()->GetTransform();
  Wait(1.2f);
  Tap(PositionOf("Station/Mat"));
  float highest = 0;
  bool turned = false;
  int frames = 0;
  for (; frames < 10 * Time::FramesPerSecond && Pet("Cat").InSocket(); ++frames) {
    Step();
    highest = std::max(highest, seat.LocalPosition().y);
    turned |= std::abs(seat.LocalAngle()) > 1;
  }
  // The flip-bounce and four ordinary ones after it: without the tap the pet would have left after 3 s.
  const float stayed = static_cast<float>(frames) / Time::FramesPerSecond;
  EXPECT_GT(stayed, 4.5f);
  EXPECT_LT(stayed, 5.4f);
  EXPECT_NEAR(highest, Trampoline::FlippingHeight, 0.05f);
  EXPECT_TRUE(turned);
  EXPECT_FALSE(Pet("Cat").InSocket());
}

TEST_F(PlayYard, APetTakenOutOfTheConfettiBoothTakesItsFloatsAndItsThrowWithIt) {
  Open("confetti_booth");
  Drop("Cat");
  Wait(1.5f);
  ASSERT_TRUE(Station().GetSocket()->TryToRemoveAll(true, false));
  // Floats left running would have ended by now, and would throw out whoever comes in during the next second.
  Wait(3);
  Drop("Dog");
  Wait(3);
  EXPECT_TRUE(Pet("Dog").InSocket());
  WaitUntilOut("Dog", 4);
  EXPECT_FALSE(Pet("Dog").InSocket());
}

TEST_F(PlayYard, EveryFlipInTheConfettiBoothEndsUpright) {
  Open("confetti_booth");
  Drop("Cat");
  Transform& seat = Station().GetSocket()->GetTransform();
  const auto tilt = [&] { return std::abs(std::remainder(seat.LocalAngle(), 360.0f)); };
  // Taps until a flip is the slow single one, which outlasts its float and is cut by the next.
  bool slow = false;
  for (int tap = 0; tap < 20 && !slow; ++tap) {
    Get<Framework::Core::Clickable>("Station/Glass").SimulateTap();
    ASSERT_TRUE(StepUntil([&] { return tilt() > 1; }, 2.5f));
    Wait(1.3f);
    slow = tilt() > 1;
  }
  ASSERT_TRUE(slow);
  // It has had its time, and the ordinary floats after it go on.
  Wait(1.5f);
  ASSERT_TRUE(Pet("Cat").InSocket());
  EXPECT_LT(tilt(), 0.5f);
}

TEST_F(PlayYard, ANewPairOnTheSeeSawGetsItsWholeRockingAfterAPetLeftDuringItsHop) {
  Open("see_saw");
  station = "Station/Beam/Left";
  Drop("Cat");
  station = "Station/Beam/Right";
  Drop("Dog");
  const SeeSaw& beam = Get<SeeSaw>("Station");
  Transform& right = Station().GetSocket()->GetTransform();
  ASSERT_TRUE(StepUntil([&] { return beam.PlayedTimes() >= 2 && right.LocalPosition().y > 0.3f; }, 20));
  ASSERT_TRUE(Station().GetSocket()->TryToRemoveAll(true, false));
  Wait(1);
  Drop("Fox");
  EXPECT_EQ(beam.PlayedTimes(), 0);
  // Hops are counted as they leave the seat.
  const Transform& left = Get<Interactable>("Station/Beam/Left").GetSocket()->GetTransform();
  int hops = 0;
  bool up = false;
  for (int frame = 0; frame < 20 * Time::FramesPerSecond && Pet("Fox").InSocket(); ++frame) {
    Step();
    const bool nowUp = std::max(left.LocalPosition().y, right.LocalPosition().y) > 0.05f;
    if (nowUp && !up) ++hops;
    up = nowUp;
  }
  EXPECT_FALSE(Pet("Fox").InSocket());
  EXPECT_EQ(hops, 7);
}

TEST_F(PlayYard, PlayingCountsTowardsTheDayOnlyWhileTheDailyChallengesAreOn) {
  for (const char* at : {"ball_pit", "trampoline", "confetti_booth", "slingshot"}) {
    Restart();
    Open(at);
    const int& plays = CountPlays();
    Framework::Core::Managers::FindManager<DailyManager>()->EnableDailyChallenges = false;
    Drop("Cat");
    WaitUntilOut("Cat", 30);
    EXPECT_FALSE(Pet("Cat").InSocket()) << at;
    EXPECT_EQ(Pet("Cat").GetActorStates()->CurrentState, Needs().Satisfied) << at;
    EXPECT_EQ(plays, 0) << at;
  }
}

TEST_F(PlayYard, TheCannonsBarrelFollowsTheFingerAtMostThirtyDegreesFromStraightUp) {
  Open("cannon");
  Drop("Cat");
  const Vec2 pivot = PositionOf("Station/Barrel");
  const float below = glm::radians(10.0f);
  Down(PositionOf("Station/Barrel/Touch"));
  // Above, far to the left, far to the right, and below a little to the left, which aims as far to the left above.
  for (const auto& [finger, aim] : {std::pair(Vec2(0, 3), 0.0f),
                                    {Vec2(-3, 3), 30.0f},
                                    {Vec2(4, 0.5f), -30.0f},
                                    {Vec2(-2 * std::sin(below), -2 * std::cos(below)), 10.0f},
                                    {Vec2(1, 3), -18.43f}}) {
    MoveTo(pivot + finger, 3);
    EXPECT_NEAR(Get<Cannon>("Station").Aim(), aim, 0.1f) << finger.x << ", " << finger.y;
  }
  // However long the finger rests, the pet is not thrown out.
  Wait(6);
  EXPECT_TRUE(Pet("Cat").InSocket());
  Up();
  EXPECT_TRUE(Get<Cannon>("Station").InFlight());
}

TEST_F(PlayYard, OnlyTheShotPetEndsItsFlightInTheCatchAreaAndOnlyThen) {
  Open("cannon");
  Cannon& cannon = Get<Cannon>("Station");
  Pet("Dog").TeleportToPosition({30, 0.5f, 0});
  Wait(0.2f);
  // A pet that comes into the area while the cannon is empty changes nothing for the next one.
  Pet("Dog").TeleportToPosition({7, 0.8f, 0});
  Wait(0.2f);
  Drop("Cat");
  WaitUntilOut("Cat", 6);
  ASSERT_FALSE(Pet("Cat").InSocket());
  EXPECT_TRUE(Pet("Cat").InAir());
  Wait(2);
  // Shot up and to the right, the cat flies on while the dog walks into the area, and comes down in it.
  Pet("Dog").TeleportToPosition({30, 0.5f, 0});
  Drop("Cat");
  Down(PositionOf("Station/Barrel/Touch"));
  MoveTo(PositionOf("Station/Barrel") + Vec2(1, 3), 3);
  Up();
  ASSERT_TRUE(cannon.InFlight());
  Wait(0.2f);
  Pet("Dog").TeleportToPosition({12, 0.8f, 0});
  Wait(0.2f);
  EXPECT_TRUE(Pet("Cat").InSocket());
  EXPECT_GT(PositionOf("Actor_Cat").y, 3);
  WaitUntilOut("Cat", 3);
  EXPECT_FALSE(Pet("Cat").InSocket());
  EXPECT_FALSE(Pet("Cat").InAir());
  EXPECT_GT(PositionOf("Actor_Cat").x, 11);
  EXPECT_LT(PositionOf("Actor_Cat").y, 1.35f);
  EXPECT_FALSE(cannon.InFlight());
}

TEST_F(PlayYard, TheSlingshotsBagStopsFiveAwayAndLaunchesThePetAsHardAsItWasPulled) {
  // Straight down stops at the lowest height; sideways at five, or at two and a half for half the force.
  for (const auto& [pull, length, force] :
       {std::tuple(Vec2(0, -8), 1.85f, 185.0f), {Vec2(-8, 0), 5.0f, 500.0f}, {Vec2(2.5f, 0), 2.5f, 250.0f}}) {
    Restart();
    Open("slingshot");
    auto& sling = Get<Slingshot>("Station");
    auto& strings = Get<LineRenderer>("Station/FrontString");
    const float rest = strings.Width();
    const Vec2 grip = sling.RestPoint() + Vec2(0, 0.6f);
    Drop("Cat");
    Down(grip);
    MoveTo(grip + pull, 4);
    Step();
    EXPECT_NEAR(sling.Pull(), length, 0.01f);
    EXPECT_NEAR(strings.Width(), rest * (1 - length / 10), 0.001f);
    Up();
    Step(3);
    EXPECT_FALSE(Pet("Cat").InSocket());
    EXPECT_NEAR(sling.LaunchForce(), force, 1) << pull.x << ", " << pull.y;
    EXPECT_GT(glm::dot(Pet("Cat").GetRigidbody()->Velocity(), -pull), 0);
  }
}

TEST_F(PlayYard, TapsSpeedUpTheTreadmillAndTheFourthFlingsThePetOffTheBack) {
  Open("treadmill");
  auto& treadmill = Get<TreadMill>("Station");
  Drop("Cat");
  const auto& dust = Get<ParticleSystem>("Station/Dust");
  // It walks the belt and can't be lifted off.
  DragOut("Cat");
  EXPECT_TRUE(Pet("Cat").InSocket());
  // Each tap renews the ten seconds.
  for (int tap = 1; tap <= 3; ++tap) {
    Wait(8);
    Tap(PositionOf("Station/Deck"));
    EXPECT_EQ(treadmill.Speed(), tap + 1);
    EXPECT_EQ(dust.IsEmitting(), tap == 3);
  }
  Wait(9);
  ASSERT_TRUE(Pet("Cat").InSocket());
  Tap(PositionOf("Station/Deck"));
  EXPECT_FALSE(Pet("Cat").InSocket());
  Step(2);
  EXPECT_GT(Pet("Cat").GetRigidbody()->Velocity().x, 0);
  EXPECT_FALSE(dust.IsEmitting());
  EXPECT_EQ(treadmill.Speed(), 1);
  EXPECT_EQ(Get<SkeletonSprite>("Station/Machine").GetTracks().Current(0), nullptr);
}

TEST_F(PlayYard, TheSwingSeatIsTakenByItsChainsFollowsTheFingerWithinItsAngleAndSwingsOnWhenLetGo) {
  Open("swing");
  auto& swing = Get<Swing>("Station");
  Transform& seat = Find("Station/Hanger").GetTransform();
  const auto tilt = [&] { return std::remainder(seat.LocalAngle(), 360.0f); };
  Drop("Cat");
  // The push it was given when the pet sat down.
  float widest = 0;
  for (int frame = 0; frame < 60; ++frame, Step()) widest = std::max(widest, std::abs(tilt()));
  EXPECT_GT(widest, 10);

  const Vec2 pivot = seat.Position();
  Down(PositionOf("Station/Hanger/Grip"));
  Step(6);
  EXPECT_TRUE(swing.IsHolding());
  EXPECT_EQ(Get<Rigidbody>("Station/Hanger").GetBodyType(), BodyType::Static);
  // Hangs towards the finger, but never further than 65 degrees from rest.
  MoveTo(pivot + Vec2(1, -2), 4);
  EXPECT_NEAR(tilt(), glm::degrees(std::atan2(1.0f, 2.0f)), 1);
  MoveTo(pivot + Vec2(3, 0.5f), 4);
  EXPECT_LE(std::abs(tilt()), 65);
  Wait(12);
  EXPECT_TRUE(Pet("Cat").InSocket());
  Up();
  EXPECT_FALSE(swing.IsHolding());
  EXPECT_EQ(Get<Rigidbody>("Station/Hanger").GetBodyType(), BodyType::Dynamic);
  Wait(0.5f);
  EXPECT_LT(std::abs(tilt()), 40);
  // Ten seconds from the release, not from the sitting down.
  Wait(9.3f);
  EXPECT_TRUE(Pet("Cat").InSocket());
  WaitUntilOut("Cat", 0.5f);
  EXPECT_FALSE(Pet("Cat").InSocket());
}

TEST_F(PlayYard, TheRopeSwingIsPushedByTapsAndSideFlicksAndThrowsItsPetOffAtAFlickUp) {
  Open("treehouse");
  station = "Station/RopeSwing";
  const auto& body = Get<Rigidbody>("Station/RopeSwing/Swinging");
  Drop("Cat");
  EXPECT_GT(std::abs(body.Velocity().x), 0.5f);
  Wait(4);
  Tap(PositionOf("Station/RopeSwing/Grip"));
  Wait(4);
  EXPECT_TRUE(Pet("Cat").InSocket());
  Flick("Station/RopeSwing/Grip", {150, 0});
  Wait(4);
  EXPECT_TRUE(Pet("Cat").InSocket());
  Flick("Station/RopeSwing/Grip", {0, 150});
  EXPECT_FALSE(Pet("Cat").InSocket());
}

TEST_F(PlayYard, APetTakenOffTheRockingHorseWhileItFallsOrLiesDizzyTakesItsStarsAndItsGettingUpWithIt) {
  for (const float after : {0.2f, 2.0f}) {
    Restart();
    Open("rocking_horse");
    auto& horse = Get<RockingHorse>("Station");
    const auto& stars = Get<ParticleSystem>("Station/Stars");
    Drop("Cat");
    Throw(horse);
    ASSERT_TRUE(horse.HasFallen());
    Wait(after);
    EXPECT_EQ(stars.IsPlaying(), after > RockingHorse::ThrowDizzyActorOffTime);
    ASSERT_TRUE(Station().GetSocket()->TryToRemoveAll(true, false));
    EXPECT_FALSE(stars.IsPlaying()) << after;
    Drop("Dog");
    Wait(1);
    EXPECT_FALSE(stars.IsPlaying()) << after;
    EXPECT_FALSE(horse.HasFallen()) << after;
    Wait(6);
    EXPECT_TRUE(Pet("Dog").InSocket()) << after;
    WaitUntilOut("Dog", 1);
    EXPECT_FALSE(Pet("Dog").InSocket()) << after;
  }
}

TEST_F(PlayYard, AFallenPetLiesDizzyFiveSecondsUnderStarsThatRiseFromTheSameHeightEveryTime) {
  Open("rocking_horse");
  auto& horse = Get<RockingHorse>("Station");
  const Transform& stars = Find("Station/Stars").GetTransform();
  std::vector<float> starts;
  for (const char* pet : {"Cat", "Dog"}) {
    Drop(pet);
    Throw(horse);
    Wait(RockingHorse::ThrowDizzyActorOffTime + 0.05f);
    starts.push_back(stars.LocalPosition().y);
    EXPECT_EQ(Pet(pet).GetActorAnimator()->PreviousActorAnimationType(), ActorAnimationType::Sleepy);
    Wait(RockingHorse::DizzyTime - 0.2f);
    EXPECT_TRUE(Pet(pet).InSocket());
    WaitUntilOut(pet, 0.3f);
    EXPECT_FALSE(Pet(pet).InSocket());
  }
  EXPECT_NEAR(starts[0], starts[1], 0.01f);
}

}  // namespace
