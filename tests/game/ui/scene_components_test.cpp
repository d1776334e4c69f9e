/*
 * Exercises small scene components, each in a scene of a few lines. The tests act on the scene by
 * clicking, tapping, setting a value or removing an object, then read back what is active, where
 * things stand or what was opened. Where an effect is delayed, the order of waits and checks
 * matters, because the same state is looked at before and after the delay.
 */
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "framework/rooms/room_test.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/scene/perspective_2d.h"

namespace Game {
namespace {

using namespace Engine;

class SceneComponents : public Testing::RoomTest {
 protected:
  void Click(std::string_view button) { Get<Button>(button).onClick.Raise(); }
};

TEST_F(SceneComponents, AnActivatorFiresOnceEverAndCanDeactivate) {
  AddSettings("{Ready: {SavableBoolValue: {}}, Fired: {SavableBoolValue: {}}}");
  const char* const scene = R"(
- {name: Activator, OneTimeObjectActivator: {activateTrigger: Ready, wasActivated: Fired, target: Prize}}
- {name: Prize, active: false}
- {name: Undo, Button: {onClick: Activator.DeactivateTarget(false)}}
)";
  Start(scene);
  EXPECT_FALSE(Find("Prize").ActiveSelf());
  Assets::Load<Framework::SavableBoolValue>("Ready")->SetValue(true);
  EXPECT_TRUE(Find("Prize").ActiveSelf());
  Click("Undo");
  EXPECT_FALSE(Find("Prize").ActiveSelf());

  // The two values are assets and outlive the scene. Ready is still true on reloading, so it is
  // the record in Fired that keeps the prize off.
  Scenes::UnloadAsync(Scenes::Find("Test"));
  Step();
  Load(scene);
  Step();
  EXPECT_FALSE(Find("Prize").ActiveSelf());
}

TEST_F(SceneComponents, AZoneKicksOnlyLooseDraggablesThatItDoesNotIgnore) {
  AddSettings("Heavy: {KeyTag: {}}");
  // The fan's 20 by 20 trigger reaches 10 units each way and so covers all three pictures; only
  // the ignored tag and the socket hold the other two back.
  Start(R"(
- name: Fan
  BoxCollider: {size: [20, 20], isTrigger: true}
  TriggerZone: {forceX: 3, draggablesToIgnore: Heavy}
- {name: Loose, template: draggable, Sprite: {picture: food/apple}}
- {name: Anvil, template: draggable, position: [-4, 0], Sprite: {picture: food/apple}, Draggable: {keyTag: Heavy}}
- name: Hook
  template: socket
  with: {tag: Item}
  position: [4, 4]
  children: [{name: Hung, template: socketable, with: {tag: Item}, Sprite: {picture: food/apple}}]
)");
  Wait(0.5f);
  EXPECT_GT(PositionOf("Loose").x, 1);
  EXPECT_EQ(PositionOf("Anvil").x, -4);
  EXPECT_NEAR(PositionOf("Hung").x, 4, 0.1f);
}

TEST_F(SceneComponents, ALinkOpensAfterItsDelayUnlessTheButtonIsGone) {
  std::vector<std::string> opened;
  Service<Device>().UrlOpened.Subscribe([&](const std::string& url) { opened.push_back(url); });
  Start(R"(
- {name: Kept, Button: {}, ExternalLinkButton: {link: kept}}
- {name: Gone, Button: {}, ExternalLinkButton: {link: gone}}
)");
  Click("Kept");
  Click("Gone");
  Wait(0.2f);
  EXPECT_TRUE(opened.empty());
  // At 0.2 s neither link has opened. Removing this button now must cancel its own link and leave
  // the other to open by 0.4 s.
  Destroy(Find("Gone"));
  Wait(0.2f);
  EXPECT_EQ(opened, std::vector<std::string>{"kept"});
}

TEST_F(SceneComponents, TapsAndClicksActBehindTheFade) {
  Start(R"(
- {template: app/fade}
- name: Door
  template: clickable
  position: [3, 3]
  BoxCollider#touch: {size: [1, 1]}
  SceneFadeOpenOnClick: {_sceneName: Closet}
  ClickableEvent: {_onDown: Lamp.SetActive(true)}
- {name: Lamp, active: false}
- {name: Switch, Button: {onClick: Switch.ShowHideObjects(false)}, ShowHideWithScreenFade: {_objects: Lamp}}
)");
  Tap({3, 3});
  EXPECT_TRUE(Find("Lamp").ActiveSelf());
  Wait(1);
  EXPECT_TRUE(Scenes::Find("Closet"));

  Click("Switch");
  // Still on right after the click, because the change waits for the fade, and off within 0.4 s.
  EXPECT_TRUE(Find("Lamp").ActiveSelf());
  Wait(0.4f);
  EXPECT_FALSE(Find("Lamp").ActiveSelf());
}

TEST_F(SceneComponents, TheCameraIsHeldUntilTheLockIsReverted) {
  Wake();
  Wait(0.5f);
  Load("- {name: Lock, DisableCameraSliding: {_slimeSettings: {SlimeSettings: {mainCameraPosition: 12}}}}");
  // A reference to the room's own settings, so the last check sees the lock being reverted without
  // fetching them again.
  const auto& slide = Assets::Load<Framework::Core::Room>("Hall")->GetSlideSettings();
  Wait(0.6f);
  EXPECT_FALSE(slide.SlideOnX);
  EXPECT_FLOAT_EQ(Camera::Main()->GetTransform().Position().x, 12);
  Find("Lock").SetActive(false);
  EXPECT_TRUE(slide.SlideOnX);
}

TEST_F(SceneComponents, ABillboardTurnsOnlyAboutItsAxes) {
  // Only Y may turn, here to 225; X keeps its 0 and Z the 30 it was given.
  Start("- {name: Sign, position: [16.8267, 0, 0], rotation: 30, Billboard: {_rotateOnX: false, _rotateOnZ: false}}");
  EXPECT_LT(glm::distance(Find("Sign").GetTransform().EulerAngles(), Vec3(0, 225, 30)), 0.1f);
}

TEST_F(SceneComponents, ARecedingQuadNarrowsToAPointAtMost) {
  Start(R"(
- {name: Road, Perspective2D: {picture: ui/panel/blank, _affectShape: true, _perspective: 7}}
- {name: Rug, Perspective2D: {_perspective: 0.1, _offset: 2}}
)");
  const auto &road = Get<Perspective2D>("Road").Corners(), &rug = Get<Perspective2D>("Rug").Corners();
  // A perspective of 7 is more than enough to close the far edge, so its two corners meet at (5,
  // 3) instead of crossing.
  EXPECT_EQ(road[1].position, Vec2(5, 3));
  EXPECT_EQ(road[2].position, Vec2(5, 3));
  // Without _affectShape the corner stays out at (10, 3), and the perspective goes into the
  // texture coordinates.
  EXPECT_EQ(rug[2].position, Vec2(10, 3));
  EXPECT_EQ(rug[2].uv, Vec2(11, 3));
  EXPECT_EQ(rug[2].uv2, Vec2(0.8f, 0.5f));
}

}  // namespace
}  // namespace Game
