#pragma once

#include "framework/core/managers/manager_base.h"

namespace Framework::Core::Managers {

/// Owns a scene's managers and drives them in their order. It runs before other components, and is destroyed after.
class ManagerRunner : public Engine::Behaviour {
 public:
  static constexpr std::string_view UI_CANVAS_NAME_ON_MAIN_SCENE = "UICanvas";

  static void Describe(Engine::TypeBuilder<ManagerRunner>& type);

  /// The runner in `scene`; failing that, the oldest one if `returnAny`.
  static Engine::Ref<ManagerRunner> FindManagerRunner(Engine::Ref<Engine::Scene> scene = nullptr,
                                                      bool returnAny = true);

  Engine::Event<> OnBeforeUpdate, OnAfterUpdate;

  const std::vector<Engine::Ref<ManagerBase>>& RuntimeManagers() const { return _runtimeManagersList; }

  /// The first that is a `T`, or null.
  template <class T>
  Engine::Ref<T> GetManager() const {
    for (ManagerBase* manager : _runtimeManagersList) {
      if (T* match = dynamic_cast<T*>(manager)) return match;
    }
    return nullptr;
  }

  /// Leaves `field` alone if there is none.
  template <class T>
  bool FillManager(Engine::Ref<T>& field) const {
    const Engine::Ref<T> manager = GetManager<T>();
    if (manager) field = manager;
    return manager != nullptr;
  }

  /// The first of exactly this class, or null.
  Engine::Ref<ManagerBase> GetManager(const Engine::Type& type) const;
  /// Where the UI of the runner's scene goes. Null, and logged, if the scene has no canvas.
  Engine::Ref<Engine::Transform> GetUIParent() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void Drive(void (ManagerBase::*hook)(ManagerRunner&));

  /// Used as they are.
  std::vector<Engine::Ref<ManagerBase>> uniqueManagers;
  /// Copied for this runner.
  std::vector<Engine::Ref<ManagerBase>> instanceManagers;
  std::vector<Engine::Ref<ManagerBase>> _runtimeManagersList;
};

/// The `T` of the oldest runner, or null: how nearly everything reaches a manager.
template <class T>
Engine::Ref<T> FindManager() {
  const Engine::Ref<ManagerRunner> runner = ManagerRunner::FindManagerRunner();
  return runner ? runner->GetManager<T>() : nullptr;
}

}  // namespace Framework::Core::Managers
