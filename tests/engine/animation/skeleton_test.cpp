/*
 * Checks skeletons from their text files to the pixels on the screen: the meaning of motions,
 * inheritance between bones, cross-fades, tracks, queues, events, skins, followers, masks and
 * separators. A helper writes a rig and an animation file, loads an object from them and hands out
 * its Skeleton. The tests then play clips and either set or advance their time directly, or let
 * the game's frames do it. Poses are read from the bones, where 100 picture units make one world
 * unit, and the drawing tests read colours from a screenshot.
 */
#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton_image.h"
#include "engine/animation/skeleton_sprite.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// The mix of 0.5 is the cross-fade in seconds that the tests calculate with. The hat slot has no
// picture of its own, so nothing is drawn there until a skin supplies one.
constexpr std::string_view DollRig = R"(
mix: 0.5
bones:
  body: {}
  head: {parent: body, at: [0, 100]}
slots:
  body: {picture: dot}
  head: {picture: love}
  hat: {bone: head}
skins:
  default: fx/particles
  starry: {head: fx/particles/starlet, head-sad: fx/particles/droplet}
  capped: {hat: fx/particles/smoke}
)";

class SkeletonTest : public Testing::GameTest {
 protected:
  // The rig goes into a file of its own which each doll includes, so several dolls under different
  // names can share it. The given text must start at the outermost level of the file.
  void AddDoll(std::string_view rest, std::string_view name = "doll") {
    AddFile("skeletons/doll_rig.yaml", DollRig);
    AddFile(fmt::format("skeletons/{}.yaml", name), fmt::format("include: doll_rig\n{}", rest));
  }

  // The text is a list of clips without the outer braces, which are added here. The result belongs
  // to the loaded component, so it lives no longer than the scene's object.
  Skeleton& Doll(std::string_view animations) {
    AddDoll(fmt::format("animations: {{{}}}", animations));
    Load("- {name: Doll, SkeletonSprite: {data: doll}}");
    return Get<SkeletonSprite>("Doll");
  }

  /// In picture units.
  static float X(Skeleton& skeleton, std::string_view bone = "body") { return skeleton.FindBone(bone)->origin.x * 100; }

  // Lists the pictures in drawing order by the last part of their name, so "fx/particles/dot"
  // becomes "dot". Pieces that are not drawn are missing from the list.
  static std::vector<std::string> Shown(Skeleton& skeleton) {
    std::vector<std::string> names;
    for (const auto& piece : skeleton.Pieces())
      names.push_back(std::filesystem::path(piece.picture->Name()).filename());
    return names;
  }
};

TEST_F(SkeletonTest, MotionsMeanWhatTheyDocument) {
  // Each row gives a clip, a point in it as a fraction of its length, and the body's x there.
  // Without an ease the motion is smooth: at 0.25 it has covered 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625 of the way. A follower with lag 0.25 reads its source a quarter earlier, so at half
  // time it sees 25 and doubles it to 50. A trail gives the difference between then and now: 25 -
  // 50 = -25.
  const struct {
    std::string_view animation;
    float fraction, x;
  } cases[] = {
      {"body.x: 7", 0.3f, 7},
      {"body.x: [0, 100]", 0.25f, 15.625f},
      {"body.x: [0, 100 linear]", 0.25f, 25},
      {"body.x: [0, 100 in]", 0.5f, 25},
      {"body.x: [0, 100 out]", 0.5f, 75},
      {"body.x: [0, 100 step]", 0.9f, 0},
      {"body.x: [0, 100]", 1, 100},
      {"body.x: [0, 100, 100, 0]", 0.5f, 100},
      {"body.x: {0.5: 40}", 1, 0},
      {"body.x: {keys: [0, 40, 0], cycles: 2}", 0.75f, 40},
      {"body.x: {wave: 10, around: 5}", 0.75f, -5},
      {"body.x: {wave: 10, lag: 0.25}", 0, -10},
      {"once: true, body.x: {wave: 10, lag: 0.25}", 0, 0},
      {"root -body.x: {wave: 10, stagger: 0.25}", 0.5f, -10},
      {"body.x: {wave: 10, fade: out}", 0.25f, 7.5f},
      {"body.x: {bounce: 10, during: [0.5, 1]}", 0.25f, 0},
      {"body.x: {bounce: 10, during: [0.5, 1]}", 0.75f, 10},
      {"head.y: [0, 100 linear], body.x: {follow: head.y, times: 2, lag: 0.25}", 0.5f, 50},
      {"head.y: [0, 100 linear], body.x: {trail: head.y, lag: 0.25}", 0.5f, -25},
      {"base: _slide", 0.5f, 20},
      {"base: _slide, length: 4, body.x+: 3", 0.5f, 23},
      {"base: _slide, body.x: 3", 0.5f, 3},
  };
  std::string animations = "_slide: {length: 2, body.x: [0, 40]}";
  // The rows become clips a0, a1 and so on of one doll, named by their position in the table.
  for (int i = 0; const auto& row : cases) animations += fmt::format(", a{}: {{{}}}", i++, row.animation);
  Skeleton& doll = Doll(animations);

  for (int i = 0; const auto& [animation, fraction, x] : cases) {
    const std::string name = fmt::format("a{}", i++);
    doll.SetToSetupPose();
    // The time is set directly, so no frames are needed. The setup pose before it keeps the rows
    // apart, so that none is mixed with the one before.
    doll.Play(0, name, false)->time = fraction * doll.Duration(name);
    EXPECT_NEAR(X(doll), x, 0.01f) << animation;
  }
  // These names count rows: a19 inherits its base's length and a20 sets its own. A row inserted
  // above them shifts the numbers.
  EXPECT_EQ(doll.Duration("a19"), 2);
  EXPECT_EQ(doll.Duration("a20"), 4);
  // The clip with the underscore can serve as a base but is not offered as an animation.
  EXPECT_FALSE(doll.Data()->FindClip("_slide"));
}

TEST_F(SkeletonTest, ChildrenInheritTurnsAndSquashes) {
  Skeleton& doll = Doll("lean: {body.rotate: 90, body.squash: 0.5}");
  doll.Play(0, "lean", true);
  const Affine head = *doll.FindBone("head");
  // The head sits 1 unit above the body. The squash halves this to 0.5, and the quarter turn
  // swings it to the left, to (-0.5, 0). The head's own x axis is stretched to 2 and points up.
  EXPECT_NEAR(head.origin.x, -0.5f, 1e-5f);
  EXPECT_NEAR(head.origin.y, 0, 1e-5f);
  EXPECT_NEAR(head.x.y, 2, 1e-5f);
}

TEST_F(SkeletonTest, MistakesAreNamedAndCostOnlyTheirAnimation) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"tail.x: 1", "unknown bone 'tail'"},
      {"root.show: none", "unknown slot 'root'"},
      {"body.spin: 1", "unknown channel 'spin'"},
      {"body.x: [0, 1 wobbly]", "unknown ease 'wobbly'"},
      {"body.x: {1.5: 3}", "not a fraction"},
      {"body.x: {wave: 1, cycle: 2}", "unknown key 'cycle'"},
      {"body.x: {follow: head.x}, head.x: {trail: body.x}", "following itself"},
      {"base: nap", "unknown animation 'nap'"},
      {"base: bad", "based on itself"},
      {"length: 0", "above 0"},
  };
  for (int i = 0; const auto& [animation, message] : cases) {
    const std::string name = fmt::format("doll{}", i++);
    // The faulty clip is called bad, which is why "base: bad" refers to itself. The good clip
    // beside it must survive, so one clip is left. Each row has its own file name.
    AddDoll(fmt::format("animations: {{bad: {{{}}}, good: {{}}}}", animation), name);
    EXPECT_EQ(Assets::Load<SkeletonData>(name)->Clips().size(), 1u) << animation;
    EXPECT_TRUE(TakeError(message)) << animation;
  }
}

TEST_F(SkeletonTest, UnknownNamesChangeNothing) {
  Skeleton& doll = Doll("idle: {}");
  doll.SetSkin("starry");
  doll.Play(0, "idle", true);

  // A failed Play returns nothing and leaves the running animation in place, and an unknown skin
  // leaves the old one on.
  EXPECT_FALSE(doll.Play(0, "nap", true));
  EXPECT_TRUE(TakeError("no animation 'nap'"));
  doll.SetSkin("furry");
  EXPECT_TRUE(TakeError("no skin 'furry'"));
  EXPECT_EQ(doll.AnimationName(), "idle");
  EXPECT_THAT(Shown(doll), ElementsAre("dot", "starlet"));

  // The name is checked while loading, so the mistake shows even on an object that is inactive.
  Load("- {name: Typo, active: false, SkeletonSprite: {data: doll, animation: walk}}", "Other");
  EXPECT_TRUE(TakeError("no animation 'walk'"));
}

TEST_F(SkeletonTest, CrossFadesAlsoWhenInterruptedAndHigherTracksOverride) {
  Skeleton& doll = Doll("left: {body.x: -100}, right: {body.x: 100}, still: {}, nod: {head.y: 10}, pin: {body.x: 7}");
  doll.Play(0, "left", true);
  doll.Advance(1);
  doll.Play(0, "right", true);
  // A quarter of the 0.5 s mix: from -100 it has gone 0.25 of the 200 to the right, which gives
  // -50.
  doll.Advance(0.125f);
  EXPECT_NEAR(X(doll), -50, 0.01f);
  // A new animation starts from the mixed pose, so there is no jump.
  doll.Play(0, "still", true);
  EXPECT_NEAR(X(doll), -50, 0.01f);
  // The interrupted fade goes on underneath: after 0.375 s it stands at -100 + 0.75 * 200 = 50.
  // The new one is halfway towards 0, which leaves 25.
  doll.Advance(0.25f);
  EXPECT_NEAR(X(doll), 25, 0.01f);

  // Without a mix the new pose applies in full at once.
  doll.Play(0, "right", true)->mixDuration = 0;
  // A higher track changes only what its clip drives: the nod raises the head from 1 to 1.1 and
  // leaves the body to track 0. The pin does drive the body, and clearing its track gives the body
  // back at once.
  doll.Play(7, "nod", true);
  EXPECT_NEAR(X(doll), 100, 0.01f);
  EXPECT_NEAR(doll.FindBone("head")->origin.y, 1.1f, 1e-5f);
  doll.Play(3, "pin", true);
  EXPECT_NEAR(X(doll), 7, 0.01f);
  doll.GetTracks().Clear(3);
  EXPECT_NEAR(X(doll), 100, 0.01f);
}

TEST_F(SkeletonTest, AFullTurnDoesNotUnwindInTheCrossFade) {
  Skeleton& doll = Doll("spin: {body.rotate: [0, 360]}, still: {}");
  doll.Play(0, "spin", false);
  doll.Advance(1);
  doll.Play(0, "still", true);
  // Halfway through the mix. Blending the plain number 360 towards 0 would show the body at 180
  // degrees; a full turn has to count as no turn.
  doll.Advance(0.25f);
  EXPECT_NEAR(doll.FindBone("body")->Degrees(), 0, 0.01f);
}

TEST_F(SkeletonTest, CompletionAndEventsComeInOrderAndNeverFromAReplacedEntry) {
  Skeleton& doll = Doll("hop: {events: {0: up, 0.5: land}}, idle: {}");
  std::vector<std::string> heard;
  doll.GetTracks().OnEvent.Subscribe([&](TrackEntry&, const std::string& event) { heard.push_back(event); });
  doll.GetTracks().OnComplete.Subscribe([&](TrackEntry& entry) { heard.push_back(entry.Clip().name); });
  // Takes what was heard and leaves the list empty, so each expectation covers its own stretch of
  // time.
  const auto during = [&](float seconds) {
    Wait(seconds);
    return std::exchange(heard, {});
  };

  // At double speed the one-second clip lasts 0.5 s. After 0.45 s both events are out but the end
  // is not, and it is then reported once.
  doll.Play(0, "hop", false)->timeScale = 2;
  EXPECT_THAT(during(0.45f), ElementsAre("up", "land"));
  EXPECT_THAT(during(2), ElementsAre("hop"));

  doll.Play(0, "hop", true);
  // Where the loop starts again, the event at 0 of the new round is heard before the completion of
  // the old one.
  EXPECT_THAT(during(1.9f), ElementsAre("up", "land", "up", "hop", "land"));
  // The replaced loop was 0.1 s from its next round, yet neither its event nor its completion may
  // be heard. The handler on the entry starts the next clip, whose first event follows idle's own
  // completion.
  doll.Play(0, "idle", false)->OnComplete.Subscribe([&] { doll.Play(0, "hop", false); });
  EXPECT_THAT(during(1.2f), ElementsAre("idle", "up"));

  doll.Owner().GetGameObject().SetActive(false);
  EXPECT_THAT(during(2), ElementsAre());
}

TEST_F(SkeletonTest, AQueueWaitsForTheEndOfTheLoopInProgress) {
  Skeleton& doll = Doll("a: {}, b: {}, c: {}");
  doll.Play(0, "a", true);
  Wait(1.5f);
  doll.Queue(0, "b", false);
  // The last argument is a delay of 1 s after the end of b. The loop ends at 2 s, b at 3 s, and c
  // begins at 4 s. The checks fall at 1.9, 2.1, 3.9 and 4.2 s.
  doll.Queue(0, "c", true, 1);
  for (const auto& [seconds, playing] : {std::pair{0.4f, "a"}, {0.2f, "b"}, {1.8f, "b"}, {0.3f, "c"}}) {
    Wait(seconds);
    EXPECT_EQ(doll.AnimationName(), playing);
  }

  doll.Queue(0, "b", false);
  // Play discards what is queued, and a clip that has ended stays the current one.
  doll.Play(0, "a", false);
  Wait(3);
  EXPECT_EQ(doll.AnimationName(), "a");
}

TEST_F(SkeletonTest, PlaysPartOfAnAnimation) {
  Skeleton& doll = Doll("door: {body.x: [0, 100 linear]}");
  // An end of 0 counts as a real end and not as an unset one: the pose then stays at the start.
  for (const float end : {0.7f, 0.0f}) {
    doll.Play(0, "door", false)->end = end;
    Wait(2);
    EXPECT_NEAR(X(doll), end * 100, 0.01f);
  }
  const TrackEntryPtr entry = doll.Play(0, "door", true);
  entry->start = 0.5f;
  // From 0.5 the clip reaches its end after 0.5 s and goes back to the start set here, not to 0,
  // so the remaining 0.1 s leads to 0.6. The mix is over by then.
  doll.Advance(0.6f);
  EXPECT_NEAR(X(doll), 60, 0.01f);
}

TEST_F(SkeletonTest, ComposedSkinsFallBackAndLeaveTheDataAlone) {
  Skeleton& doll = Doll("mope: {head.show: [sad, smug, none, default]}, duck: {body.order: 1, hat.alpha: 0}");
  doll.SetSkin("starry");
  // A copy, so adding the hat changes only what this doll wears. The end of the test puts on the
  // data's own skin again and finds no hat in it.
  Skin dressed = doll.GetSkin();
  const int hat = *doll.Data()->GetRig().FindSlot("hat");
  dressed.Set(hat, "hat", *doll.Data()->FindSkin("capped")->Find(hat, "hat"));
  doll.Wear(dressed);

  doll.Play(0, "mope", false);
  for (const std::vector<std::string>& shown : std::vector<std::vector<std::string>>{
           {"dot", "droplet", "smoke"}, {"dot", "starlet", "smoke"}, {"dot", "smoke"}, {"dot", "starlet", "smoke"}}) {
    EXPECT_EQ(Shown(doll), shown);
    // Four keys share one second, so steps of 0.26 s land in each in turn. The skin has a sad
    // head; it has no smug one and falls back to its usual head; none hides the head.
    doll.Advance(0.26f);
  }

  doll.Play(0, "duck", true);
  doll.Advance(1);
  // The raised order draws the body after the head, and the hat with alpha 0 is left out of the
  // pieces altogether.
  EXPECT_THAT(Shown(doll), ElementsAre("starlet", "dot"));
  doll.SetData(doll.Data(), "starry");
  EXPECT_THAT(Shown(doll), ElementsAre("dot", "starlet"));
}

TEST_F(SkeletonTest, PlaysAnotherSkeletonsAnimationsByBoneName) {
  AddFile("skeletons/other.yaml", R"(
bones: {tail: {}, head: {}}
slots: {head: {picture: dot}}
skins: {default: fx/particles}
always: {head.x: 5}
animations: {peek: {head.x: 30, head.alpha: 0.5}, wag: {tail.x: 1}}
)");
  Skeleton& doll = Doll("");
  const auto reference = [](std::string_view text) {
    return ContentReader().Read<AnimationReference>(Node::Parse(text, "test"));
  };

  doll.Play(0, reference("other:peek"), true);
  // The clip's 30 and the constant 5 of the skeleton it comes from add up.
  EXPECT_NEAR(X(doll, "head"), 35, 0.01f);
  EXPECT_EQ(doll.Pieces()[0].color.a, 1);
  EXPECT_EQ(doll.Pieces()[1].color.a, 0.5f);
  // The doll has no tail, so the clip is refused as a whole with an error. A reference to a clip
  // that does not exist already fails while it is read.
  EXPECT_FALSE(doll.Play(0, reference("other:wag"), true));
  EXPECT_TRUE(TakeError("bone 'tail'"));
  EXPECT_THROW(reference("other:nap"), ContentError);
}

TEST_F(SkeletonTest, AFollowerSitsOnItsBoneInAMirroredSkeleton) {
  AddDoll("animations: {lean: {body.rotate: 90}}");
  Load(R"(
- {name: Doll, position: [5, 0], scale: [-2, 2], SkeletonSprite: {data: doll, animation: lean}}
- {name: Toy, BoneFollower: {skeleton: /Doll, bone: head}}
- {name: Badge, BoneFollower: {skeleton: /Doll, bone: head, followFlip: false, followRotation: false}}
)");
  Step();
  // The turned bone lies at (-1, 0) in the doll; mirrored and doubled that is 2 to the right of 5,
  // so the followers sit at (7, 0). The point (1, 1) comes out at (8, 1) for both, and only the
  // next point tells them apart: the Toy takes over turn and flip, so its up points right.
  EXPECT_LT(glm::distance(Find("Toy").GetTransform().TransformPoint({1, 1, 0}), Vec3(8, 1, 0)), 1e-4f);
  EXPECT_LT(glm::distance(Find("Badge").GetTransform().TransformPoint({1, 1, 0}), Vec3(8, 1, 0)), 1e-4f);
  EXPECT_LT(glm::distance(Find("Toy").GetTransform().TransformPoint({0, 1, 0}), Vec3(8, 0, 0)), 1e-4f);
}

class SkeletonDrawingTest : public SkeletonTest {
 protected:
  SkeletonDrawingTest() {
    AddFile("skeletons/discs.yaml", R"(
slots:
  back: {bone: root, picture: dot, color: "#ff0000", scale: 3}
  front: {bone: root, picture: dot, color: "#0000ff"}
skins: {default: fx/particles}
)");
    // The camera goes into a scene of its own, so that a test can load its objects beside it. Its
    // half height of 3.6 makes 100 pixels of a unit on a screen 720 high.
    Load("- {name: Camera, position: [0, 0, -10], Camera: {size: 3.6}}", "View");
  }

  /// From the centre outwards: on the front disc, between the two, and near the back one's rim.
  std::vector<std::string> Rings() {
    // A frame has to pass before the screenshot, so that it shows the latest changes.
    Step();
    const Bitmap pixels = Service<Graphics>().Screenshot();
    std::vector<std::string> colors;
    // Samples go to the right from the centre of the screen, at 640 and 360. The text is cut after
    // the six colour digits, which drops the alpha.
    for (const float x : {0, 70, 125}) colors.push_back(Testing::PixelAt(pixels, {640 + x, 360}).substr(0, 7));
    return colors;
  }
};

TEST_F(SkeletonDrawingTest, ASeparatorLetsAnObjectBetweenTwoSlots) {
  Load(R"(
- {name: Discs, SkeletonSprite: {data: discs}, SkeletonSeparator: {slot: front, order: 2}}
- {name: Toy, scale: 2, Sprite: {picture: fx/particles/dot, color: "#00ff00", order: 1}}
)");
  EXPECT_THAT(Rings(), ElementsAre("#0000ff", "#00ff00", "#ff0000"));
  // Without the separator both discs are drawn beneath the toy, which then covers the centre as
  // well.
  Get<SkeletonSeparator>("Discs").SetEnabled(false);
  EXPECT_THAT(Rings(), ElementsAre("#00ff00", "#00ff00", "#ff0000"));
}

TEST_F(SkeletonDrawingTest, ShowsOnlyInsideAMaskWhenAsked) {
  Load(R"(
- {name: Discs, SkeletonSprite: {data: discs, maskInteraction: VisibleInsideMask}}
- {name: Mask, scale: 2, SpriteMask: {picture: fx/particles/dot}}
)");
  // The mask, scaled by 2, contains the first two samples but not the one at 125, where the
  // background shows.
  EXPECT_THAT(Rings(), ElementsAre("#0000ff", "#ff0000", "#000000"));
}

TEST_F(SkeletonDrawingTest, DrawsOnACanvasWithItsTint) {
  Load(R"(
- name: Canvas
  Canvas: {mode: Overlay}
  children: [{name: Discs, SkeletonImage: {data: discs, tint: "#ffff00"}}]
)");
  // The tint multiplies: yellow has no blue, so the front disc turns black, and the red one keeps
  // its colour.
  EXPECT_THAT(Rings(), ElementsAre("#000000", "#ff0000", "#ff0000"));
}

}  // namespace
}  // namespace Engine
