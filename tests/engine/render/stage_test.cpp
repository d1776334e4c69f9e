/*
 * Checks which renderers a frame holds, in what order and in how many draw calls, mostly without
 * looking at pixels. Tests build a scene, ask the stage for a frame through Drawn and compare the
 * joined names, so objects carry one-letter names that spell the expected order. A frame is built
 * anew on each call, which lets a test change one property and ask again. Camera conversions and
 * visibility hooks are covered as well.
 */
#include "engine/platform/screen.h"
#include "render_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class StageTest : public RenderTest {
 protected:
  // A renderer seen by two cameras appears once for each.
  static std::string Drawn() {
    std::string names;
    for (const Renderer* renderer : Service<Stage>().BuildFrame().renderers) names += renderer->Name();
    return names;
  }
};

// Each object would land elsewhere if a weaker rule won: b is nearest but has order -1, g is far
// but has order 300. d and e tie on all but age, and d goes first although it is activated last,
// so age doesn't restart on activation.
TEST_F(StageTest, SortsByLayerThenOrderThenDepthThenAge) {
  Show(R"(
- {name: h, Sprite: {layer: UI, order: -32768}}
- {name: g, position: [0, 0, 5], Sprite: {order: 300}}
- {name: f, position: [0, 0, -1], Sprite: {}}
- {name: d, active: false, Sprite: {}}
- {name: e, Sprite: {}}
- {name: c, position: [0, 0, 0.5], Sprite: {}}
- {name: b, position: [0, 0, -5], Sprite: {order: -1}}
- {name: a, Sprite: {layer: BACKGROUND, order: 32767}})");
  Find("d").SetActive(true);
  EXPECT_EQ(Drawn(), "abcdefgh");
  // Does not fit 16 signed bits. If it wrapped it would turn negative and leave b near the front
  // of the list; it has to pass g's 300 and still stay under the UI layer.
  Get<Sprite>("b").SetSortingOrder(40000);
  EXPECT_EQ(Drawn(), "acdefgbh");
}

// Inside Bed, even d's UI layer sorts only among Bed's members, so e with order 2 still follows
// it. Pet is one item of order 5 there, whatever c's -900 says.
TEST_F(StageTest, GroupsKeepTheirMembersTogetherAndFollowTheHierarchy) {
  Show(R"(
- name: Bed
  SortingGroup: {order: 1}
  children:
    - {name: d, Sprite: {layer: UI}}
    - {name: Pet, SortingGroup: {order: 5}, children: [{name: c, Sprite: {order: -900}}]}
    - {name: b, Sprite: {order: -50}}
- {name: e, Sprite: {order: 2}}
- {name: a, Sprite: {}})");
  EXPECT_EQ(Drawn(), "abcde");
  // At the root Pet's order 5 is compared with Bed's 1 and e's 2, so c moves to the end.
  Find("Pet").GetTransform().SetParent(nullptr);
  EXPECT_EQ(Drawn(), "abdec");
  // Without the group its members compete on their own: b with -50 comes first and d in the UI
  // layer last.
  Get<SortingGroup>("Bed").SetEnabled(false);
  EXPECT_EQ(Drawn(), "baecd");
}

TEST_F(StageTest, CullsWhatTheCameraCannotSee) {
  Show(R"(
- {name: a, position: [4.9, 0], Sprite: {}}
- {name: b, position: [5.3, 0], rotation: 45, Sprite: {}}
- {name: c, position: [0, -8], scale: [1, -5], Sprite: {}}
- {name: d, position: [20, 0], Sprite: {mode: Tiled, size: [34, 2]}}
- {name: Beside, position: [5.1, 0], Sprite: {}}
- {name: Behind, position: [0, 0, -9.8], Sprite: {}}
- {name: Disabled, Sprite: {enabled: false}}
- {name: OtherLayer, Sprite: {}}
- {name: Nowhere, Sprite: {}})");
  Find("OtherLayer").SetLayer(9);
  Get<Camera>("Camera").SetCullingMask(~LayerMask::OfLayer(9));
  Find("Nowhere").GetTransform().SetLocalPosition(Vec2(NAN, 0));
  EXPECT_EQ(Drawn(), "abcd");
}

// Every object gets a texture of its own from Square, and objects add up over the calls. The ninth
// small one overflows the eight textures of a call, and the large one opens a third.
TEST_F(StageTest, SmallSpritesOfEightTexturesShareACallAndBackgroundsGetTheirOwn) {
  const auto add = [](float scale) {
    const Ref<GameObject> object = GameObject::Create("Thing");
    object->GetTransform().SetLocalScale(scale);
    object->AddComponent<Sprite>()->SetPicture(Square());
    return Service<Stage>().BuildFrame().DrawCalls();
  };
  for (int i = 0; i < 8; ++i) EXPECT_EQ(add(0.1f), 1u);
  EXPECT_EQ(add(0.1f), 2u);
  EXPECT_EQ(add(10), 3u);
}

TEST_F(StageTest, ACameraThatClearsTheScreenHidesTheCamerasBeforeIt) {
  Show(R"(
- {name: a, Sprite: {color: "#ff0000"}}
- {name: b, position: [2, 0], Sprite: {}}
- {name: Top, position: [0, 0, -10], Camera: {size: 4, depth: 1, clears: false}})");
  // b is drawn by both cameras while the top one doesn't clear, and by that one only once it does.
  EXPECT_EQ(Drawn(), "abab");
  EXPECT_THAT(ColorsAt({{0, 0}, {2, 0}}), ElementsAre(Red, White));
  Get<Camera>("Top").SetClears(true);
  EXPECT_EQ(Drawn(), "ab");
  EXPECT_THAT(ColorsAt({{0, 0}, {2, 0}}), ElementsAre(Red, White));
}

// Twice as wide as high, the view is 16 by 8 units, so its corner is at (10 - 8, 4 - 4). Setting a
// position from a Vec2 keeps the camera's z of -10, which gives (14, 6) a depth of 10.
TEST_F(StageTest, ConvertsBetweenScreenViewportAndWorld) {
  Service<Screen>().SetSize({160, 80});
  const Camera& camera = *Camera::Main();
  camera.GetTransform().SetPosition(Vec2(10, 4));
  EXPECT_EQ(camera.ScreenToWorld(Vec2(0, 0)), Vec3(2, 0, -10));
  EXPECT_EQ(camera.ViewportToWorld(Vec3(1, 1, 10)), Vec3(18, 8, 0));
  EXPECT_EQ(camera.WorldToScreen(Vec2(14, 6)), Vec3(120, 60, 10));
}

struct Watcher : Behaviour {
  void OnBecameVisible() override { seen.push_back(true); }
  void OnBecameInvisible() override { seen.push_back(false); }
  std::vector<bool> seen;
};

TEST_F(StageTest, TellsAnObjectWhenAnyCameraStartsOrStopsSeeingIt) {
  Show("[{name: Ball, Sprite: {}}, {name: Second, active: false, position: [50, 0, -10], Camera: {}}]");
  const Ref<Watcher> watcher = Find("Ball").AddComponent<Watcher>();
  Step(2);
  Find("Ball").GetTransform().SetPosition(Vec2(50, 0));
  // Already answers for the new position, before another frame has run.
  EXPECT_FALSE(Get<Sprite>("Ball").IsVisible());
  Step(2);
  Find("Second").SetActive(true);
  Step(2);
  // The last false arrives without a further step: disabling the renderer tells the object at
  // once.
  Get<Sprite>("Ball").SetEnabled(false);
  EXPECT_THAT(watcher->seen, ElementsAre(true, false, true, false));
}

TEST_F(StageTest, NamesAMissingPictureOrLayerAndDrawsTheRest) {
  Show("[{name: a, Sprite: {picture: no/such}}, {name: b, Sprite: {layer: ATTIC}}, {name: c, Sprite: {}}]");
  EXPECT_TRUE(TakeError("no/such"));
  EXPECT_TRUE(TakeError("ATTIC"));
  // Leaves open whether a and b are drawn; what counts is that their errors don't keep c from the
  // frame.
  EXPECT_THAT(Drawn(), testing::EndsWith("c"));
}

}  // namespace
}  // namespace Engine
