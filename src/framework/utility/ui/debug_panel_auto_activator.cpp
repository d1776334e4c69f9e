#include "engine/engine.h"

namespace Framework {
namespace {

/// Holds the settings of a scene's debug panel. The game ships without such a panel, so they have no effect.
class DebugPanelAutoActivator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DebugPanelAutoActivator>& type) {
    type.Base<Engine::Behaviour>()
        .Field("autoPopUp", &DebugPanelAutoActivator::_autoPopUp)
        .Field("popUpInEditor", &DebugPanelAutoActivator::_popUpInEditor);
  }

 private:
  bool _autoPopUp = true;
  bool _popUpInEditor = false;
};

REGISTER_TYPE(DebugPanelAutoActivator, "DebugPanelAutoActivator");

}  // namespace
}  // namespace Framework
