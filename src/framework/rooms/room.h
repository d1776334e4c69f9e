#pragma once

#include "framework/utility/values/savable_value.h"

namespace Framework::Core {

/// The axes on which a room's camera may slide.
struct SlideSettings {
  static void Describe(Engine::TypeBuilder<SlideSettings>& type);

  bool AnySlidingEnabled() const { return SlideOnX || SlideOnY; }

  bool SlideOnX = true, SlideOnY = true;
};

/// Names a scene. Content may give the name alone, from which the path follows.
class RuntimeSceneReference {
 public:
  static void Describe(Engine::TypeBuilder<RuntimeSceneReference>& type);

  bool IsAssigned() const { return !_sceneName.empty(); }
  const std::string& GetSceneName() const { return _sceneName; }
  const std::string& GetScenePath() const { return _scenePath; }
  /// Null unless it is loading or loaded. Throws if there is no path.
  Engine::Ref<Engine::Scene> Find() const;

 private:
  std::string _sceneName, _scenePath;
};

class RoomArea : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<RoomArea>& type);

  Engine::Ref<SavableBoolValue> unlockedScriptable;

  const std::string& AreaIdentifier() const { return _areaIdentifier; }
  const Engine::Bounds& GetBounds() const { return _bounds; }
  /// Widens the area for this run only.
  void Encapsulate(float xPosition) { _bounds.Encapsulate(Engine::Vec3(xPosition, 0, 0)); }

 private:
  std::string _areaIdentifier;
  Engine::Bounds _bounds{};
};

enum class RoomTypes { Default = 0, MainMenu = 1, Entrance = 2, MiniGame = 3 };

/// A scene that the player can be in, with its extent and its camera rules.
class Room : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<Room>& type);

  RoomTypes RoomType = RoomTypes::Default;

  const std::string& RoomUniqueId() const { return _roomUniqueId; }
  /// The first is what can be seen; the others only mark how far it may ever reach.
  const std::vector<Engine::Ref<RoomArea>>& RoomAreas() const { return _roomAreas; }
  /// A share of the width, from the left.
  float DefaultCameraPositionInRoom() const { return _defaultCameraPositionInRoom; }
  const RuntimeSceneReference& StaticHierarchy() const { return _staticHierarchy; }
  const SlideSettings& GetSlideSettings() const { return _slideSettings; }
  SlideSettings& GetSlideSettings() { return _slideSettings; }
  const std::vector<Engine::Ref<Engine::Asset>>& AttachedObjects() const { return _attachedObjects; }
  /// Shared by both sides, half each.
  float VisibleOffsetWall() const { return _visibleOffsetWall; }
  float VisibleOffsetFloor() const { return _visibleOffsetFloor; }
  float VisibleOffsetCeiling() const { return _visibleOffsetCeiling; }

  template <class T>
  bool TryGetAttachedObject(Engine::Ref<T>& result) const {
    result = nullptr;
    for (const Engine::Ref<Engine::Asset>& attached : _attachedObjects) {
      if ((result = attached.As<T>())) return true;
    }
    return false;
  }

  void Check(Engine::Findings& findings) const override;

 private:
  std::string _roomUniqueId;
  std::vector<Engine::Ref<RoomArea>> _roomAreas;
  float _defaultCameraPositionInRoom = 0.5f;
  RuntimeSceneReference _staticHierarchy;
  SlideSettings _slideSettings;
  std::vector<Engine::Ref<Engine::Asset>> _attachedObjects;
  float _visibleOffsetWall = 1, _visibleOffsetFloor = 0.5f, _visibleOffsetCeiling = 0.5f;
};

}  // namespace Framework::Core
