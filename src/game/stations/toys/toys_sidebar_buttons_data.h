#pragma once

#include "framework/utility/values/savable_value.h"
#include "game/ui/widgets/sidebar.h"

namespace Game {

struct ToysSidebarButtonData : SidebarButtonData {
  static void Describe(Engine::TypeBuilder<ToysSidebarButtonData>& type);

  /// Shown over a pet that wants this toy.
  Engine::Ref<Engine::Picture> ActorStateSprite;
  Engine::Ref<Framework::SavableBoolValue> unlockScriptable;
  /// These mirror the saved record.
  bool IsPlaced = false;
  Engine::Vec2 ToyPosition;

  bool IsLocked() const { return !unlockScriptable->Value(); }
};

/// Every toy, in the sidebar's order.
class ToysSidebarButtonsData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ToysSidebarButtonsData>& type);

  std::vector<std::shared_ptr<ToysSidebarButtonData>> sidebarButtons;

  /// Null, with a warning, for an unknown id.
  ToysSidebarButtonData* GetToyInfo(std::string_view id) const;
  std::vector<std::string> UnlockedIds() const;
  void UpdateToyInfo(std::string_view id, bool placed, Engine::Vec2 position);
};

/// On a prize: the toy that it stands for.
class ToysID : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ToysID>& type);

  std::string ToyID;
};

}  // namespace Game
