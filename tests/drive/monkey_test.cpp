// The driver's small child, playing the whole game.

#include <unistd.h>

#include <gtest/gtest.h>

#include "drive/monkey.h"
#include "engine/content/content.h"
#include "engine/core/date_time.h"
#include "engine/platform/input.h"
#include "engine/ui/controls.h"

namespace Drive {
namespace {

using namespace Engine;

class MonkeyTest : public testing::Test {
 protected:
  MonkeyTest()
      : play({.dataDir = data,
              .seed = 3,
              .virtualClockStart = DateTime(2026, 6, 1, 12, 0, 0).Ticks(),
              .language = "English",
              .waitForPool = true}) {
    play.Wait(1);
  }
  static void SetUpTestSuite() { Log::SetPrintLevel(Log::Level::Warning); }
  ~MonkeyTest() override {
    play.Close();
    std::filesystem::remove_all(data);
  }

  /// A quit button over the whole title, which the game shows or hides as each frame begins: so what lies under a
  /// finger when the game handles its press, or its release, is not what lay there a moment before.
  Ref<GameObject> AddBlinkingQuit() {
    Content::AddFile("scenes/Blinking Quit.yaml", R"(
- name: Over All
  Canvas: {order: 1000}
  children: [{name: Leave, tag: Quit, RectTransform: fill, Image: {}, Button: {}}]
)");
    Scenes::Load("Blinking Quit");
    const Ref<GameObject> leave = Scenes::FindObject("Leave");
    Runtime::Current().On(Phase::Input).Subscribe([leave] {
      if (leave) leave->SetActive(!leave->ActiveSelf());
    });
    return leave;
  }

  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / fmt::format("vostrel-monkey-test-{}", getpid());
  Playthrough play;
};

TEST_F(MonkeyTest, NeverClicksAQuitButtonThatComesAndGoesUnderItsFingers) {
  const Ref<GameObject> leave = AddBlinkingQuit();
  int presses = 0, clicks = 0;
  leave->GetComponent<Button>()->onPress.Subscribe([&] { ++presses; });
  leave->GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
  const int start = Time::FrameCount();
  Monkey(play, 20, 3);
  EXPECT_GE(Time::FrameCount() - start, 20 * Time::FramesPerSecond);
  // Presses do reach it, and with them releases on it and drags that end on it.
  EXPECT_GT(presses, 10);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(std::ranges::all_of(Service<Input>().Touches(), &Touch::IsOver));
}

}  // namespace
}  // namespace Drive
