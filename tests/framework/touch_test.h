#pragma once

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/core/input/input_manager.h"
#include "support/game_test.h"

namespace Testing {

/// A camera that shows x from 0 to 13.65 and y from 0 to 7.68, a runner with managers, and fingers that are placed in
/// world coordinates. Every gesture steps the frames that it takes.
class TouchTest : public GameTest {
 protected:
  /// For a scene: an area up to y = 2 where things stay as they are put, and a solid edge at y = 0.1 where falls end.
  static constexpr std::string_view Floor = R"(
- {name: Floor, layer: FLOOR, position: [0, 1], BoxCollider: {size: [200, 2], isTrigger: true}, PlacementCollider: {}}
- {name: Ground, layer: FLOOR, position: [0, -0.4], BoxCollider: {size: [200, 1]}, PlacementCollider: {}}
)";

  /// Loads the camera and the runner, then `objects` as a scene of their own, and runs the first frame.
  /// `moreManagers` join the input and sound managers, as in "Rooms, {MainCameraManager: {}}".
  Engine::Ref<Engine::Scene> Start(std::string_view objects, std::string_view moreManagers = "") {
    Load(fmt::format(R"(
- {{name: Main Camera, tag: MainCamera, position: [6.8267, 3.84, -10], Camera: {{}}}}
- {{name: Managers, ManagerRunner: {{uniqueManagers: [{{InputManager: {{}}}}, {{SoundManager: {{}}}}, {}]}}}}
)",
                     moreManagers),
         "Stage");
    const Engine::Ref<Engine::Scene> scene = Load(objects);
    Step();
    return scene;
  }

  Framework::Core::Managers::InputManager& Inputs() {
    return *Framework::Core::Managers::FindManager<Framework::Core::Managers::InputManager>();
  }

  Engine::Vec2 PositionOf(std::string_view object) { return Find(object).GetTransform().Position(); }

  /// Empty for a root.
  std::string ParentOf(std::string_view object) {
    const Engine::Ref<Engine::Transform> parent = Find(object).GetTransform().Parent();
    return parent ? parent->Name() : "";
  }

  void Down(Engine::Vec2 point, int finger = 0) {
    Engine::Service<Engine::Input>().Press(finger, ToScreen(point));
    Step();
  }

  /// In even steps, one a frame.
  void MoveTo(Engine::Vec2 point, int frames = 1, int finger = 0) {
    Engine::Input& input = Engine::Service<Engine::Input>();
    const Engine::Vec2 from = input.FindTouch(finger)->position, to = ToScreen(point);
    for (int frame = 1; frame <= frames; ++frame) {
      input.Move(finger, Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
  }

  void Up(int finger = 0) {
    Engine::Service<Engine::Input>().Release(finger);
    Step();
  }

  void Tap(Engine::Vec2 point, int finger = 0) {
    Down(point, finger);
    Up(finger);
  }

  /// Carries what is at `from` by exactly `to - from`, and holds it there until it would not be thrown.
  void Carry(Engine::Vec2 from, Engine::Vec2 to, int finger = 0) {
    // The grip is taken where the finger first moves to.
    const Engine::Vec2 nudge(0.05f, 0);
    Down(from, finger);
    MoveTo(from + nudge, 1, finger);
    MoveTo(to + nudge, 5, finger);
    Step(15);
  }

  void Drag(Engine::Vec2 from, Engine::Vec2 to, int finger = 0) {
    Carry(from, to, finger);
    Up(finger);
  }

  /// A handler, for an event of any kind, that adds `name` to `events`.
  auto Note(std::string name) {
    return [noted = _noted, name] { noted->push_back(name); };
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

 private:
  static Engine::Vec2 ToScreen(Engine::Vec2 point) { return Engine::Camera::Main()->WorldToScreen(point); }

  /// Shared, because objects still raise events while the engine stops, after this fixture's members are gone.
  std::shared_ptr<std::vector<std::string>> _noted = std::make_shared<std::vector<std::string>>();

 protected:
  std::vector<std::string>& events = *_noted;
};

}  // namespace Testing
