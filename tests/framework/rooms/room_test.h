#pragma once

#include "framework/rooms/room_camera.h"
#include "framework/touch_test.h"

namespace Testing {

/// The room managers with two rooms, both empty unless a test adds their scenes: `Hall`, the start room, from x = 0 to
/// 40, and `Closet`, which is narrower than the view.
class RoomTest : public TouchTest {
 protected:
  using RoomManager = Framework::Core::Managers::RoomManager;

  RoomTest() {
    AddSettings(R"(
HallOpen: {SavableBoolValue: {}}
HallArea: {RoomArea: {_areaIdentifier: hall, _bounds: [[20, 4], [40, 8]], unlockedScriptable: HallOpen}}
ReachOpen: {SavableBoolValue: {}}
Reach: {RoomArea: {_areaIdentifier: reach, _bounds: [[30, 4], [40, 8]], unlockedScriptable: ReachOpen}}
Hall: {Room: {_staticHierarchy: Hall, _roomAreas: [HallArea, Reach], _slideSettings: {SlideOnY: false}}}
Closet:
  Room:
    _staticHierarchy: Closet
    _roomAreas: [{RoomArea: {_bounds: [[4, 4], [8, 8]]}}, Reach]
    _defaultCameraPositionInRoom: 0.25
    RoomType: Entrance
Litter: {SavableIntValue: {}}
Rubbish: {GarbageData: {garbageCounter: Litter, garbagePrefabs: templates/litter}}
)");
    AddFile("templates/litter.yaml", R"(
template: clickable
Sprite: {picture: props/garbage/paper}
ParticleSystem: {}
GarbageItem: {garbageCounter: Litter, tapParticles: .}
)");
    AddFile("scenes/Hall.yaml", "- {name: Hall}");
    AddFile("scenes/Closet.yaml", "- {name: Closet}");
  }

  /// Wakes the managers; the first switch starts with the next frame.
  void Wake() {
    Load(R"(
- name: Managers
  ManagerRunner:
    uniqueManagers:
      - {MainCameraManager: {}}
      - {InputManager: {}}
      - {SlideManager: {}}
      - {SaveManager: {}}
      - {RoomManager: {_startRoom: Hall, _rooms: [Hall, Closet], garbageData: Rubbish}}
- {name: Main Camera, tag: MainCamera, position: [0, 0, -10], Camera: {}}
)",
         "Stage");
  }

  void Settle() { Step(10); }

  void Launch() {
    Wake();
    Settle();
  }

  void PauseAndResume() {
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
  }

  RoomManager& Rooms() { return *Framework::Core::Managers::FindManager<RoomManager>(); }
};

}  // namespace Testing
