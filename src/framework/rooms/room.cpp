#include "framework/rooms/room.h"

namespace Framework::Core {

REGISTER_TYPE(RoomArea, "Framework.Core.RoomArea");
REGISTER_TYPE(Room, "Framework.Core.Room");
REGISTER_ENUM(RoomTypes, "Framework.Core.RoomTypes", Default, MainMenu, Entrance, MiniGame);

void SlideSettings::Describe(Engine::TypeBuilder<SlideSettings>& type) {
  type.Field("SlideOnX", &SlideSettings::SlideOnX).Field("SlideOnY", &SlideSettings::SlideOnY);
}

void RuntimeSceneReference::Describe(Engine::TypeBuilder<RuntimeSceneReference>& type) {
  type.Field("_sceneName", &RuntimeSceneReference::_sceneName)
      .Field("_scenePath", &RuntimeSceneReference::_scenePath)
      .Parse([](RuntimeSceneReference& self, const Engine::Node& node, Engine::ContentReader& reader) {
        if (!node.IsScalar()) return reader.ReadFields(node, self);
        self._sceneName = node.Text();
        self._scenePath = fmt::format("scenes/{}.yaml", node.Text());
      });
}

Engine::Ref<Engine::Scene> RuntimeSceneReference::Find() const {
  if (_scenePath.empty()) throw std::logic_error("Scene was not assigned!!");
  for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::All()) {
    if (scene->Path() == _scenePath) return scene;
  }
  return nullptr;
}

void RoomArea::Describe(Engine::TypeBuilder<RoomArea>& type) {
  type.Base<Engine::Asset>()
      .Field("_areaIdentifier", &RoomArea::_areaIdentifier)
      .Field("_bounds", &RoomArea::_bounds)
      .Field("unlockedScriptable", &RoomArea::unlockedScriptable)
      .Method("Encapsulate", &RoomArea::Encapsulate);
}

void Room::Describe(Engine::TypeBuilder<Room>& type) {
  type.Base<Engine::Asset>()
      .Field("_roomUniqueId", &Room::_roomUniqueId)
      .Field("_roomAreas", &Room::_roomAreas)
      .Field("_defaultCameraPositionInRoom", &Room::_defaultCameraPositionInRoom)
      .Field("_staticHierarchy", &Room::_staticHierarchy)
      .Field("_slideSettings", &Room::_slideSettings)
      .Field("_attachedObjects", &Room::_attachedObjects)
      .Field("_visibleOffsetWall", &Room::_visibleOffsetWall)
      .Field("_visibleOffsetFloor", &Room::_visibleOffsetFloor)
      .Field("_visibleOffsetCeiling", &Room::_visibleOffsetCeiling)
      .Field("RoomType", &Room::RoomType);
}

void Room::Check(Engine::Findings& findings) const {
  if (_staticHierarchy.IsAssigned() && !Engine::Scenes::Exists(_staticHierarchy.GetSceneName())) {
    findings.Report(fmt::format("there is no scene '{}'", _staticHierarchy.GetSceneName()));
  }
}

}  // namespace Framework::Core
