#pragma once

#include "engine/ui/controls.h"

namespace Game {

/// Lists the test modules over the game, and lets a tester run them. Only development builds and the scenario driver
/// make one (see `App::LaunchOptions`): a build that a child gets has no way to it.
class ManualTestPanel : public Engine::Behaviour {
 public:
  static constexpr std::string_view TemplateName = "test_panel/panel";

  static void Describe(Engine::TypeBuilder<ManualTestPanel>& type);

  bool IsOpen() const { return _panel->ActiveSelf(); }
  void Open();
  void Close();

 private:
  void OnCreate() override;
  std::vector<Engine::Ref<Engine::Behaviour>> Modules() const;

  Engine::Ref<Engine::Button> _openButton, _closeButton;
  Engine::Ref<Engine::GameObject> _panel;
  /// Each has one of the two module interfaces.
  std::vector<Engine::Ref<Engine::Behaviour>> _modules;
};

}  // namespace Game
