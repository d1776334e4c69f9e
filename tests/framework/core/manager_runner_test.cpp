/*
 * Checks that a runner drives its managers in order through awake, start, update and late update,
 * and that scenes share some managers and own others. Each manager writes its calls to a Story
 * kept as a service, so lines from different managers fall into one sequence. The fixture's
 * settings supply both groups, and the scene text names them.
 */
#include "framework/core/managers/manager_runner.h"

#include "support/game_test.h"

namespace Framework::Core::Managers {
namespace {

using Story = std::vector<std::string>;

// Reports each call with its own order number, which identifies the manager in the story.
struct TellingManager : ManagerBase {
  static void Describe(Engine::TypeBuilder<TellingManager>& type) {
    // Exposing order as a field lets the settings give each manager its number.
    type.Base<ManagerBase>().Field("order", &TellingManager::order);
  }

  int Order() const override { return order; }
  void Tell(std::string_view what) const { Engine::Service<Story>().push_back(fmt::format("{} {}", what, order)); }
  void HandleAwake(ManagerRunner&) override { Tell("awake"); }
  void HandleStart(ManagerRunner&) override { Tell("start"); }
  void HandleUpdate(ManagerRunner&) override { Tell("update"); }
  void HandleLateUpdate(ManagerRunner&) override { Tell("late"); }

  int order = 0;
};
REGISTER_TYPE(TellingManager, "Test.TellingManager");

class Runner : public Testing::GameTest {
 protected:
  Runner() { AddSettings("{Shared: {TellingManager: {order: 1}}, Private: {TellingManager: {order: 2}}}"); }

  static constexpr const char* Scene =
      "- {name: Runner, ManagerRunner: {uniqueManagers: Shared, instanceManagers: Private}}";
};

TEST_F(Runner, DrivesItsManagersInTheirOrder) {
  Load(Scene);
  Get<ManagerRunner>("Runner").OnAfterUpdate.Subscribe([] { Engine::Service<Story>().push_back("after"); });
  Step();
  EXPECT_THAT(Engine::Service<Story>(), testing::ElementsAre("awake 1", "awake 2", "start 1", "start 2", "update 1",
                                                             "update 2", "after", "late 1", "late 2"));
}

TEST_F(Runner, IsFoundByItsSceneAndTakesOnlyItsOwnCopiesWithIt) {
  const auto first = Load(Scene, "First"), second = Load(Scene, "Second"), empty = Load("[]", "Empty");
  const auto oldest = ManagerRunner::FindManagerRunner(first, false);
  // Kept as a local because the runner goes away with its scene further down.
  const auto managers = ManagerRunner::FindManagerRunner(second, false)->RuntimeManagers();
  // An empty scene falls back to the oldest runner only when the flag is true.
  EXPECT_EQ(ManagerRunner::FindManagerRunner(empty, true), oldest);
  EXPECT_EQ(ManagerRunner::FindManagerRunner(empty, false), nullptr);
  EXPECT_EQ(FindManager<TellingManager>(), managers[0]);
  // Index 0 is the shared manager, index 1 the copy made for each runner.
  EXPECT_NE(oldest->RuntimeManagers()[1], managers[1]);

  Engine::Scenes::UnloadAsync(second);
  Step();
  EXPECT_TRUE(managers[0]);
  EXPECT_FALSE(managers[1]);
}

}  // namespace
}  // namespace Framework::Core::Managers
