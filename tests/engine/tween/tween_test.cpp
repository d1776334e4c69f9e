/*
 * Drives tweens frame by frame and checks where the box stands and which handlers ran. Step
 * advances the game by sixtieths of a second, so 0.1 seconds are 6 frames and expected values
 * follow from counting them. Slide makes linear tweens of the box's local x, and Note makes
 * handlers that append to notes, whose order is then compared. A Tween is a handle that may
 * outlive what it refers to, and many tests keep using one after its end.
 */
#include "engine/render/sprite.h"
#include "engine/tween/tween_components.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
  // Compares by distance, with room for rounding summed over many frames.
  return glm::distance(arg, Vec3(x, y, z)) < 2e-3f;
}

class TweenTest : public Testing::GameTest {
 protected:
  TweenTest() {
    // Box stands at local 0 under a parent at x 10, so local and world positions can't be mixed up
    // unnoticed.
    Load("[{name: Parent, position: [10, 0], children: [{name: Box}]}, {name: Other}]");
    box = Find("Box").GetTransform();
  }

  float X() const { return box->LocalPosition().x; }
  Tween Slide(float x, float seconds) { return Tweens::LocalMoveX(*box, x, seconds).SetEase(Ease::Linear); }
  auto Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Ref<Transform> box;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheFrame) {
  const Tween tween =
      Tweens::LocalMoveX(*box, 6, 0.5f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
  Step(20);
  // Moved while the delay still runs. After 45 frames half of the 0.5 seconds has passed and the
  // default ease is at 0.75, so x is 2 + 4 * 0.75 = 5; a start read too early would give 4.5.
  box->SetLocalPosition(Vec2(2, 0));
  EXPECT_TRUE(notes.empty());
  Step(25);
  EXPECT_NEAR(X(), 5, 1e-4f);
  Step(14);
  EXPECT_TRUE(tween.IsPlaying());
  Step();
  EXPECT_EQ(X(), 6);
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_THAT(notes, ElementsAre("start", "complete"));
}

// Making the tween changes nothing yet; the first update jumps to the end, also for a negative or
// NaN length.
TEST_F(TweenTest, NoLengthCompletesAtTheNextUpdate) {
  for (const float seconds : {0.0f, -1.0f, NAN}) {
    box->SetLocalPosition(Vec3(0));
    const Tween tween = Slide(1, seconds);
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
  box->SetLocalPosition(Vec3(1, 0, 3));
  // The offset (3, 4) is 5 long, which at a speed of 2.5 takes 2 seconds. From puts the box at the
  // far end at once and leads it back, and the target's missing z leaves 3 as it is.
  Tweens::Move(*box, Vec2(3, 4), 2.5f).SetEase(Ease::Linear).Relative().From().SpeedBased();
  EXPECT_THAT(box->Position(), IsAt(14, 4, 3));
  Step(60);
  EXPECT_THAT(box->Position(), IsAt(12.5, 2, 3));
  Step(60);
  EXPECT_THAT(box->Position(), IsAt(11, 0, 3));
}

TEST_F(TweenTest, EachDirectionOfAYoyoIsALoop) {
  Slide(6, 0.1f).SetLoops(2, LoopType::Yoyo).OnLoop(Note("loop")).OnComplete(Note("complete"));
  // Six frames out and two back: 6 - 2 = 4. The loop handler runs at each turn and also at the
  // end, before complete.
  Step(8);
  EXPECT_NEAR(X(), 4, 1e-4f);
  Step(4);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("loop", "loop", "complete"));

  const Tween endless = Slide(6, 0.1f).SetLoops(Tween::Forever).OnComplete(Note("never"));
  Step(62);
  EXPECT_NEAR(X(), 2, 1e-3f);
  // A tween without an end can't be completed, so it stops where it is, 62 = 10 * 6 + 2 frames in,
  // and its handler stays silent.
  endless.Kill(true);
  EXPECT_NEAR(X(), 2, 1e-3f);
  EXPECT_EQ(notes.size(), 3u);
}

TEST_F(TweenTest, EndsOnTheCurvesLastValueAlsoWhenKilledWithCompletion) {
  const Tween hop = Slide(5, 1).SetEase(Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}})).OnComplete(Note("complete"));
  Step(30);
  EXPECT_NEAR(X(), 5, 1e-3f);
  // Completion means the curve's last value, 0, not the target of 5. The calls after it find the
  // tween dead and do nothing.
  hop.Kill(true);
  hop.Kill(true);
  hop.Restart();
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, PausesSeeksAndRestarts) {
  // Seek counts from the end of the delay, so 0.5 stands in the middle at once.
  const Tween tween = Slide(6, 1).SetDelay(1).OnComplete(Note("complete")).Seek(0.5f).Pause();
  Step(10);
  EXPECT_EQ(X(), 3);
  tween.Play();
  Step(10);
  EXPECT_NEAR(tween.Elapsed(), 4.0f / 6, 1e-4f);
  // Brings the delay back too: 59 frames later the box hasn't left the start.
  tween.Restart();
  Step(59);
  EXPECT_EQ(X(), 0);
  // Seeking past the end moves the box but raises nothing; completion is left to the next update.
  tween.Seek(9);
  EXPECT_TRUE(notes.empty());
  Step();
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, HandlersMayRestartKillMakeAndThrow) {
  Tween tween = Slide(1, 0.1f);
  // The exception must not keep the second handler from running.
  tween.OnComplete([] { throw std::runtime_error("oops"); }).OnComplete([&] {
    notes.push_back("complete");
    if (notes.size() < 3) return tween.Restart();
    // Completing every tween of the box from within this one's own completion must not raise it
    // again.
    Tweens::Kill(box, true);
    // Replaces the handle and adds many tweens while their maker's handler is still running. They
    // have no length, so x stays 1 until the next update.
    for (int i = 0; i < 100; ++i) tween = Slide(7, 0);
  });
  Step(18);
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_EQ(X(), 1);
  Step();
  EXPECT_EQ(X(), 7);
  EXPECT_TRUE(TakeError("oops"));
}

TEST_F(TweenTest, HandlersEndWithTheirOwnerOrAreRemoved) {
  struct Counter : Tracked {
    void Add() { ++*count; }
    int* count;
  };
  int count = 0;
  Counter kept, removed;
  auto gone = std::make_unique<Counter>();
  const Tween tween = Slide(1, 1);
  for (Counter* counter : {&kept, &removed, gone.get()}) {
    counter->count = &count;
    tween.OnComplete(counter, &Counter::Add);
  }
  gone.reset();
  tween.RemoveOnComplete(&removed, &Counter::Add);
  tween.Complete();
  // Of three handlers one has lost its owner and one was removed, which leaves kept.
  EXPECT_EQ(count, 1);
}

TEST_F(TweenTest, OverlapInOrderRunWhileInactiveAndDieWithTheirTarget) {
  box->GetGameObject().SetActive(false);
  const Tween late = Slide(-6, 0.1f).Late();
  Slide(100, 1).OnComplete(Note("never"));
  // Tweens of one value write in the order they were made, so this one overrides the slide to 100.
  // That slide covers 100 / 60 = 1.67 in the first frame, hence the bound of 2.
  const Tween last = Slide(0, 1).OnUpdate([&] { EXPECT_LT(X(), 2); });
  Step(6);
  // late was made first but writes after the others, and all of them run although the object is
  // inactive.
  EXPECT_EQ(X(), -6);
  EXPECT_FALSE(late.IsAlive());
  DestroyNow(Find("Parent"));
  EXPECT_FALSE(last.IsAlive());
  // On a dead handle this does nothing; the box it would move is gone.
  last.Complete();
  Step(60);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, SelectsByTargetOrId) {
  Sprite& sprite = *box->GetGameObject().AddComponent<Sprite>();
  const Tween move = Slide(1, 1), fade = Tweens::Fade(sprite, 0, 1).SetId("fade");
  // A null target matches nothing, and neither of these two calls may end a tween.
  Tweens::Kill(Ref<Transform>());
  Tweens::Kill("");
  Tweens::Pause(sprite);
  EXPECT_TRUE(move.IsPlaying());
  Tweens::Kill(box);
  EXPECT_FALSE(move.IsAlive());
  EXPECT_TRUE(fade.IsAlive());
  // The fade is alive but paused, and a paused tween doesn't count as running.
  EXPECT_FALSE(Tweens::IsTweening(sprite));
  Tweens::Complete("fade");
  EXPECT_EQ(sprite.GetColor().a, 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  Time::SetScale(0);
  Slide(1, 0.1f);
  int score = 0;
  Tweens::Count(
      *box, [&] { return score; }, [&](int value) { score = value; }, 123456789, 0.1f)
      .Unscaled();
  Step(10);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(score, 123456789);
}

TEST_F(TweenTest, RotatesInEveryMode) {
  // Fast takes the short way, 350 to 30 through 0, so half is 10. FastBeyond360 takes the number
  // as it is: (10 + 530) / 2 = 270. The last two add to the present rotation; with the box turned
  // half round y, the world's z axis points against its own, and 10 - 30 gives -20.
  const struct {
    RotateMode mode;
    Vec3 from;
    float by;
    Vec3 halfway;
  } cases[] = {
      {RotateMode::Fast, {0, 0, 350}, 30, {0, 0, 10}},
      {RotateMode::Fast, {0, 0, 0}, -90, {0, 0, -45}},
      {RotateMode::FastBeyond360, {0, 0, 10}, 530, {0, 0, 270}},
      {RotateMode::LocalAxisAdd, {0, 180, 10}, 400, {0, 180, 210}},
      {RotateMode::WorldAxisAdd, {0, 180, 10}, 60, {0, 180, -20}},
  };
  for (const auto& c : cases) {
    box->SetLocalEulerAngles(c.from);
    // Kill without completion leaves the box halfway.
    Tweens::LocalRotate(*box, {0, 0, c.by}, 1, c.mode).SetEase(Ease::Linear).Seek(0.5f).Kill();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(box->LocalRotation(), FromEuler(c.halfway))), 1, 1e-5f) << c.by;
  }
  Tweens::LookAt(*box, {10, 3, 4}, 1).Complete();
  EXPECT_THAT(box->Forward(), IsAt(0, 0.6, 0.8));
}

TEST_F(TweenTest, PunchesAndShakesSwingWithinTheirStrengthAndComeHome) {
  // Samples the whole second by seeking, without frames, and returns the lowest and highest x. The
  // tween must then end where it began.
  const auto extremes = [&](Tween tween) {
    Vec2 range(2, 2);
    for (int i = 0; i <= 1100; ++i) {
      tween.Seek(i / 1100.0f);
      range = {std::min(range.x, X()), std::max(range.y, X())};
    }
    tween.Complete();
    EXPECT_THAT(box->LocalPosition(), IsAt(2, 0, 0));
    return ToVec3(range);
  };
  box->SetLocalPosition(Vec2(2, 0));
  // Swings 1 forwards and 0.9 back around 2; with a last argument of 0, as below, it never crosses
  // to the other side.
  EXPECT_THAT(extremes(Tweens::PunchPosition(*box, {1, 0, 0}, 1)), IsAt(1.1, 3, 0));
  EXPECT_THAT(extremes(Tweens::PunchPosition(*box, {1, 0, 0}, 1, 10, 0)), IsAt(2, 3, 0));
  const Vec3 shaken = extremes(Tweens::ShakePosition(*box, {1, 1, 0}, 1, 30));
  // Random in between, so it is held to limits: never beyond the strength of 1, but more than 0.3
  // to both sides.
  EXPECT_TRUE(shaken.x >= 1 && shaken.x < 1.7f && shaken.y > 2.3f && shaken.y <= 3);
}

TEST_F(TweenTest, FollowsAPathAtAnEvenSpeedAndReportsItsPoints) {
  std::vector<int> reached;
  // The legs are 1, 0, 3 and 2 long, 6 in all, so half the time is 3 units in, at (1, 2). The
  // doubled point has no direction to face, yet is still reported.
  Tweens::LocalPath(*box, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}, {-1, 3, 0}}, 1, {.faceForward = true})
      .SetEase(Ease::Linear)
      .SetLoops(2)
      .OnWaypoint([&](int index) { reached.push_back(index); });
  Step(30);
  EXPECT_THAT(box->LocalPosition(), IsAt(1, 2, 0));
  EXPECT_THAT(box->Right(), IsAt(0, 1, 0));
  Step(25);
  EXPECT_THAT(box->Right(), IsAt(-1, 0, 0));
  // Facing left must not turn the box upside down.
  EXPECT_THAT(box->Up(), IsAt(0, 1, 0));
  Step(65);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 0, 1, 2, 3));
}

TEST_F(TweenTest, CurvedPathsPassThroughTheirPointsAndEmptyOnesStay) {
  // Path takes world points, and the first is where the box already stands. At 0.35 the curve
  // bulges above the straight line to the middle point.
  const Tween arc = Tweens::Path(*box, {{10, 0, 0}, {11, 1, 0}, {12, 0, 0}}, 1, {.type = PathType::CatmullRom});
  arc.SetEase(Ease::Linear).Seek(0.35f);
  EXPECT_GT(box->LocalPosition().y, X() + 0.1f);
  arc.Seek(0.5f).Kill();
  EXPECT_THAT(box->LocalPosition(), IsAt(1, 1, 0));
  // No points means no length and no direction to face; the box has to stay rather than move to
  // NaN.
  Tweens::Path(*box, {}, 1, {.type = PathType::CatmullRom, .closed = true, .faceForward = true}).Seek(0.5f).Complete();
  EXPECT_THAT(box->LocalPosition(), IsAt(1, 1, 0));
}

TEST_F(TweenTest, SequencesReplayTheirStepsEveryLoop) {
  const Tween second = Slide(0, 0.2f).OnComplete(Note("back"));
  // The leading interval shifts all steps, the inserted one too. A loop is 30 frames: wait to 6,
  // slide to 12, back to 24 with the scale growing to 18, then wait.
  const Tween sequence = Sequence(*box)
                             .Append(Slide(6, 0.1f))
                             .AppendCallback(Note("there"))
                             .Append(second)
                             .Insert(0.1f, Tweens::ScaleY(*box, 2, 0.1f))
                             .AppendInterval(0.1f)
                             .PrependInterval(0.1f)
                             .SetLoops(Tween::Forever);
  for (int loop = 0; loop < 3; ++loop) {
    Step(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale().y, 1);
    Step(6);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Step(12);
    // Frame 21 of the loop is 9 of 12 frames into the way back, so a quarter of 6 is left.
    EXPECT_NEAR(X(), 1.5f, 1e-3f);
    EXPECT_EQ(box->LocalScale().y, 2);
    // Ends the loop exactly. The next round expects the scale at 1 again, so each loop must
    // restore what its steps changed.
    Step(9);
  }
  EXPECT_THAT(notes, ElementsAre("there", "back", "there", "back", "there", "back"));
  sequence.Kill();
  EXPECT_FALSE(second.IsAlive());
}

TEST_F(TweenTest, ComponentsPlayFromContentAndSurviveCloning) {
  AddFile("templates/bird.yaml", R"(
    name: Bird
    Sprite: {}
    TweenPath: {waypoints: [[4, 0]], relative: true, ease: [0, 1, 1], onComplete: ".:TweenAnimation.Play"}
    TweenAnimation: {kind: Fade, to: 0.5, duration: 0.1, ease: Linear, autoPlay: false})");
  const auto bird = Instantiate(*Content::LoadTemplate("bird"), {.position = Vec3(1, 1, 0)});
  // Set after the instance is made but before its first frame, so the path must not take its
  // length before then.
  bird->GetComponent<TweenPath>()->duration = 0.5f;
  Step(15);
  // The curve is at 1 from the middle on, so the bird arrives at half time, while completion still
  // waits for frame 30.
  EXPECT_THAT(bird->GetTransform().Position(), IsAt(5, 1, 0));
  const Sprite& sprite = *bird->GetComponent<Sprite>();
  EXPECT_EQ(sprite.GetColor().a, 1);
  Step(21);
  // Frame 36: the path ended at 30 and started the fade, which takes 6.
  EXPECT_EQ(sprite.GetColor().a, 0.5f);
  bird->GetComponent<TweenAnimation>()->Play();
  Step(3);
  // Playing again starts from the full alpha of 1, not from the 0.5 left behind, so halfway is
  // 0.75.
  EXPECT_NEAR(sprite.GetColor().a, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace Engine
