/*
 * Builds one sorted list of managers when the runner is created, then passes the engine's
 * callbacks on to them through Drive. Live runners also stand in a shared list, which
 * FindManagerRunner searches and which OnCreate and OnDestroy keep up to date. The manager list is
 * complete and sorted before the first HandleAwake, so a manager can look up the others from there
 * on.
 */
#include "framework/core/managers/manager_runner.h"

namespace Framework::Core::Managers {
namespace {

/// Oldest first.
std::vector<Engine::Ref<ManagerRunner>>& LiveRunners() {
  return Engine::Service<std::vector<Engine::Ref<ManagerRunner>>>();
}

}  // namespace

REGISTER_TYPE(ManagerBase, "Framework.Core.Managers.ManagerBase");
REGISTER_TYPE(ManagerRunner, "Framework.Core.Managers.ManagerRunner");

void ManagerBase::Describe(Engine::TypeBuilder<ManagerBase>& type) {
  type.Base<Engine::Asset>().Property("Order", &ManagerBase::Order);
}

void ManagerRunner::Describe(Engine::TypeBuilder<ManagerRunner>& type) {
  type.Base<Engine::Behaviour>()
      .Priority(-1000)
      .Field("uniqueManagers", &ManagerRunner::uniqueManagers)
      .Field("instanceManagers", &ManagerRunner::instanceManagers)
      .Property("RuntimeManagers", &ManagerRunner::RuntimeManagers);
}

Engine::Ref<ManagerRunner> ManagerRunner::FindManagerRunner(Engine::Ref<Engine::Scene> scene, bool returnAny) {
  const auto& runners = LiveRunners();
  for (const Engine::Ref<ManagerRunner>& runner : runners) {
    if (scene && runner->GetGameObject().GetScene() == scene) return runner;
  }
  // With a null scene the loop matches nothing, so the default call gives the oldest live runner.
  return returnAny && !runners.empty() ? runners.front() : nullptr;
}

Engine::Ref<ManagerBase> ManagerRunner::GetManager(const Engine::Type& type) const {
  for (ManagerBase* manager : _runtimeManagersList) {
    // Types are compared by identity, so a manager of a derived class is passed over here, while
    // the template overload accepts it through its dynamic_cast.
    if (manager && &manager->GetType() == &type) return manager;
  }
  return nullptr;
}

Engine::Ref<Engine::Transform> ManagerRunner::GetUIParent() const {
  // The parent is found by its place, so reordering the canvas's children changes what this
  // returns.
  constexpr int UiParentIndex = 3;
  for (const Engine::GameObject* root : GetGameObject().GetScene()->Roots()) {
    if (root->Name() == UI_CANVAS_NAME_ON_MAIN_SCENE) return root->GetTransform().Child(UiParentIndex);
  }
  Engine::Log::Error("{} UI Parent GameObject not found! Make sure UICanvas prefab is on the main scene!",
                     GetType().Name());
  return nullptr;
}

void ManagerRunner::OnCreate() {
  LiveRunners().emplace_back(this);
  for (const auto& manager : instanceManagers) _runtimeManagersList.push_back(Engine::Assets::Copy(*manager));
  _runtimeManagersList.insert(_runtimeManagersList.end(), uniqueManagers.begin(), uniqueManagers.end());
  // Managers of equal order keep their places: copies first, then unique ones, each in their
  // listed order.
  std::ranges::stable_sort(_runtimeManagersList, {}, [](const auto& manager) { return manager->Order(); });
  Drive(&ManagerBase::HandleAwake);
}

void ManagerRunner::OnFirstFrame() { Drive(&ManagerBase::HandleStart); }

void ManagerRunner::OnFrame() {
  OnBeforeUpdate.Raise();
  Drive(&ManagerBase::HandleUpdate);
}

void ManagerRunner::OnLateFrame() {
  // Raised before the managers' late updates, not after them.
  OnAfterUpdate.Raise();
  Drive(&ManagerBase::HandleLateUpdate);
}

void ManagerRunner::OnDestroy() {
  std::erase(LiveRunners(), this);
  for (const Engine::Ref<ManagerBase>& manager : _runtimeManagersList) {
    // Only the copies made in OnCreate are destroyed; unique managers belong to content.
    if (std::ranges::find(uniqueManagers, manager) == uniqueManagers.end()) Engine::Destroy(manager);
  }
}

void ManagerRunner::Drive(void (ManagerBase::*hook)(ManagerRunner&)) {
  for (const Engine::Ref<ManagerBase>& manager : _runtimeManagersList) {
    manager->managerRunner = this;
    std::invoke(hook, *manager, *this);
  }
}

}  // namespace Framework::Core::Managers
