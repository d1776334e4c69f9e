/*
 * Switches one panel object on and off from two buttons, and starts or stops the test modules
 * together with it. Whether the panel is open is read from that object's own active flag, so there
 * is no second flag to keep in step. Open and Close each collect the modules afresh and call
 * whichever of the two module interfaces a component has.
 */
#include "game/flow/test_panel/manual_test_panel.h"

#include "game/flow/test_panel/manual_test_modules.h"

namespace Game {

using namespace Engine;
using ManualTestTools::IInstantiatedButtonsManualTestModule;
using ManualTestTools::IManualTestModule;

REGISTER_TYPE(ManualTestPanel, "ManualTestPanel");

void ManualTestPanel::Describe(TypeBuilder<ManualTestPanel>& type) {
  type.Base<Behaviour>()
      .Field("_openButton", &ManualTestPanel::_openButton, Required)
      .Field("_closeButton", &ManualTestPanel::_closeButton, Required)
      .Field("_panel", &ManualTestPanel::_panel, Required)
      .Field("_modules", &ManualTestPanel::_modules)
      .Property("IsOpen", &ManualTestPanel::IsOpen)
      .Method("Open", &ManualTestPanel::Open)
      .Method("Close", &ManualTestPanel::Close);
}

void ManualTestPanel::OnCreate() {
  _openButton->onClick.Subscribe(this, &ManualTestPanel::Open);
  _closeButton->onClick.Subscribe(this, &ManualTestPanel::Close);
}

// Content names the modules' objects; a module is whichever of their components has a module's interface.
std::vector<Ref<Behaviour>> ManualTestPanel::Modules() const {
  std::vector<Ref<Behaviour>> found;
  for (const auto& named : _modules) {
    if (!named) continue;
    for (const auto& component : named->GetComponents<Behaviour>()) {
      // One test for both interfaces, so a component that has both is listed once here and Open
      // and Close then call it through each.
      if (component.As<IManualTestModule>() || component.As<IInstantiatedButtonsManualTestModule>())
        found.push_back(component);
    }
  }
  return found;
}

void ManualTestPanel::Open() {
  if (IsOpen()) return;
  _panel->SetActive(true);
  for (const auto& module : Modules()) {
    if (const auto single = module.As<IManualTestModule>()) single->Initialize();
    if (const auto generated = module.As<IInstantiatedButtonsManualTestModule>()) generated->Initialize();
  }
}

void ManualTestPanel::Close() {
  if (!IsOpen()) return;
  for (const auto& module : Modules()) {
    if (const auto single = module.As<IManualTestModule>()) single->Exit();
    if (const auto generated = module.As<IInstantiatedButtonsManualTestModule>()) generated->Exit();
  }
  // Last, so that the modules leave while their panel is still active, the reverse of the order in
  // Open.
  _panel->SetActive(false);
}

}  // namespace Game
