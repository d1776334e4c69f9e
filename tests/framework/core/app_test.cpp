/*
 * Runs start-up, saving, pausing and delayed starts in a simulated game, with settings and scenes
 * given as YAML text. The saving cases install the settings first and then queue writes, which can
 * be made to fail for every path or for those a filter picks. FinishSaves settles the queued
 * writes and the next Step lets the low disk warning react, so a check on the warning comes after
 * both.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/popup.h"
#include "framework/core/app/aplication_events.h"
#include "framework/core/app/application_installer.h"
#include "framework/core/app/lazy_starter.h"
#include "framework/core/app/low_disk_space_checker.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "support/game_test.h"

namespace Framework::Core {
namespace {

class LateRiser : public LazyStarter {
 public:
  std::vector<float> starts;

 private:
  void LazyStart() override { starts.push_back(Engine::Time::Now()); }
};
REGISTER_TYPE(LateRiser, "LateRiser");

class AppFrame : public Testing::GameTest {
 protected:
  void Install() {
    AddSettings("Acorns: {SavableIntValue: {_value: 5}}");
    ApplicationInstaller::Initialize();
  }
  // Looks the asset up on each call, so a check made after Restart reads the newly loaded value
  // and not one held from before.
  static SavableIntValue& Acorns() { return *Engine::Assets::Load<SavableIntValue>("Acorns"); }
  static void Save() { ServiceContainer::Instance().GetService<ScriptableValuesSystem>()->Save(); }
};

TEST_F(AppFrame, RestoresSavedValuesAndKeepsThemThroughAFailedWrite) {
  Install();
  Acorns().SetValue(8);
  Save();
  // The 8 has to be on disk before failures begin. The default is 5 and the failed write holds 9,
  // so reading 8 after the restart shows which save survived.
  Engine::Files::FinishSaves();
  Engine::Files::SimulateWriteFailure(true);
  Acorns().SetValue(9);
  EXPECT_NO_THROW(Save());

  Restart();
  ApplicationInstaller::Initialize();
  EXPECT_EQ(Acorns().Value(), 8);
  EXPECT_NE(ServiceContainer::Instance().GetService<ISaveSystem>(), nullptr);
}

TEST_F(AppFrame, FailedWritesShowThePopupOnceAndBlinkUntilTheFailedFileIsWritten) {
  Install();
  Load("- {template: app/camera}\n- {name: Ui, Canvas: {}, children: [{template: app/low_disk_warning}]}");
  Engine::Files::SimulateWriteFailure(true);
  Save();
  Save();
  Engine::Files::FinishSaves();
  Step();
  // Hidden popups count as well, so a second one opened by the second Save would be found even if
  // it were closed.
  EXPECT_EQ(Engine::Scenes::FindComponents<Engine::Popup>(Engine::Inactive::Include).size(), 1);
  EXPECT_TRUE(Find("Low Disk Warning").ActiveSelf());
  EXPECT_FALSE(LowDiskSpaceChecker::Instance->HasEnoughDiskSpace());

  // A second start in mid-blink must not leave two tweens fighting.
  Wait(0.5f);
  LowDiskSpaceChecker::Instance->ShowLowDiskSpaceWarning();
  const Engine::Image& icon = Get<Engine::Image>("Low Disk Warning/Icon");
  // Counted from the second start, alpha is 0 at 1 s, 1 at 2 s and 0 at 3 s. A tween left over
  // from the first start would be half a second out of step and pull these values off.
  for (const float alpha : {0, 1, 0}) {
    Wait(1);
    EXPECT_NEAR(icon.GetColor().a, alpha, 0.05f);
  }

  // A nearly full disk: the small files still fit, the values do not, and the warning stays.
  const auto values = Engine::Files::DataFolder() / PersistentDataSaveManager::GetFileName("ScriptableSystemSaveId");
  // Only the values file fails here, so the small file's success must not clear the warning.
  Engine::Files::SimulateWriteFailureWhere([&](const std::filesystem::path& path) { return path == values; });
  Engine::Preferences::SetInt("small", 1);
  Engine::Preferences::Flush();
  Engine::Files::FinishSaves();
  Step();
  EXPECT_TRUE(Find("Low Disk Warning").ActiveSelf());
  EXPECT_FALSE(LowDiskSpaceChecker::Instance->HasEnoughDiskSpace());

  Engine::Files::SimulateWriteFailure(false);
  Save();
  Engine::Files::FinishSaves();
  Step();
  EXPECT_FALSE(Find("Low Disk Warning").ActiveSelf());
  EXPECT_TRUE(LowDiskSpaceChecker::Instance->HasEnoughDiskSpace());
  EXPECT_EQ(Engine::Scenes::FindComponents<Engine::Popup>(Engine::Inactive::Include).size(), 1);
}

TEST_F(AppFrame, AFailedPreferencesWriteWarnsToo) {
  Install();
  Load("- {template: app/camera}\n- {name: Ui, Canvas: {}, children: [{template: app/low_disk_warning}]}");
  Engine::Files::SimulateWriteFailureWhere(
      [](const std::filesystem::path& path) { return path.filename() == "preferences.json"; });
  Engine::Preferences::SetInt("small", 1);
  Engine::Preferences::Flush();
  Engine::Files::FinishSaves();
  Step();
  EXPECT_EQ(Engine::Scenes::FindComponents<Engine::Popup>(Engine::Inactive::Include).size(), 1);
  EXPECT_TRUE(Find("Low Disk Warning").ActiveSelf());
}

// A failure before the warning exists, such as while the values load, still shows once it does.
TEST_F(AppFrame, AFailureBeforeTheWarningExistsShowsWhenItDoes) {
  Install();
  Engine::Files::SimulateWriteFailure(true);
  Engine::Preferences::SetInt("small", 1);
  Engine::Preferences::Flush();
  Engine::Files::FinishSaves();
  // Handles the failure while the scene has no warning; the step after Load must still show it.
  Step();
  Load("- {template: app/camera}\n- {name: Ui, Canvas: {}, children: [{template: app/low_disk_warning}]}");
  Step();
  EXPECT_TRUE(Find("Low Disk Warning").ActiveSelf());
}

TEST_F(AppFrame, PauseReachesEveryListenerEvenIfOneFails) {
  std::string heard;
  // The failing listener subscribes first, so the next one is heard only if the error is caught
  // between listeners.
  Managers::AplicationEvents::Instance().OnUnfocus.Subscribe([] { throw std::runtime_error("clumsy"); });
  Managers::AplicationEvents::Instance().OnUnfocus.Subscribe([&] { heard += "away "; });
  Managers::AplicationEvents::Instance().OnFocus.Subscribe([&] { heard += "back"; });
  GetRuntime().SetPaused(true);
  GetRuntime().SetPaused(false);
  EXPECT_EQ(heard, "away back");
  EXPECT_TRUE(TakeError("clumsy"));
}

TEST_F(AppFrame, LazyStartersWaitByPriority) {
  Load(R"(
- {name: High, LateRiser: {priority: High}}
- {name: Normal, LateRiser: {}}
- {name: Low, LateRiser: {priority: Low}}
- {name: Custom, LateRiser: {priority: Custom, customDelay: 1}})");
  // Runs well past the longest delay, 9 s, so a repeated start would add a second entry and fail
  // the match.
  Wait(20);
  for (const auto& [name, delay] : {std::pair{"High", 3.0f}, {"Normal", 6}, {"Low", 9}, {"Custom", 1}}) {
    EXPECT_THAT(Get<LateRiser>(name).starts, testing::ElementsAre(testing::FloatNear(delay, 0.05f))) << name;
  }
}

TEST_F(AppFrame, QualitySettingsReachTheScreen) {
  // neverSleep is not among these settings, so the manager is expected to turn it on by itself.
  Load("- {name: Managers, ManagerRunner: {uniqueManagers: [{QualitySettingsManager: {TargetFramerate: 30}}]}}");
  EXPECT_EQ(Engine::Service<Engine::Screen>().targetFrameRate, 30);
  EXPECT_TRUE(Engine::Service<Engine::Screen>().neverSleep);
}

}  // namespace
}  // namespace Framework::Core
