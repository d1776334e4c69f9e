#include "engine/platform/window.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "support/game_test.h"
#include "x_server.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct RealWindow {
  Testing::XServer server;
  Window window{"Test", {1280, 720}};
};

class WindowTest : private RealWindow, public Testing::GameTest {
 protected:
  /// What is done to the window, and the entry of `seen` that it should lead to.
  struct Action {
    std::function<void()> act;
    std::string outcome;
  };

  static std::function<void()> Xdotool(std::string arguments) {
    return [=] { EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0); };
  }

  void SetUp() override {
    options.headless = false;
    Restart();
    Load("[{name: Camera, Camera: {}}]");
    GetRuntime().PauseChanged.Subscribe([this](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    Service<Screen>().Resized.Subscribe([this] { seen.push_back(fmt::format("width {}", Service<Screen>().Width())); });
    GetRuntime().On(Phase::BeforeFrame).Subscribe([this] { NoteInput(Service<Input>()); });
  }

  /// Does each action once the one before has had its outcome.
  void Play(std::deque<Action> actions) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string awaited;
    window.Run([&] {
      Service<Graphics>().DrawToWindow();
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "never saw " << awaited;
        GetRuntime().Quit();
      }
      if (actions.empty() || (!awaited.empty() && std::ranges::count(seen, awaited) == 0)) return;
      actions.front().act();
      awaited = actions.front().outcome;
      actions.pop_front();
    });
  }

  std::vector<std::string> seen;

 private:
  void NoteInput(const Input& input) {
    for (const Touch& touch : input.Touches()) {
      if (touch.phase != Touch::Phase::Began && !touch.IsOver()) continue;
      seen.push_back(
          fmt::format("{} {:.0f} {:.0f}", touch.IsOver() ? "up" : "down", touch.position.x, touch.position.y));
    }
    if (input.BackPressed()) seen.push_back("back");
    if (!input.TypedText().empty()) seen.push_back("typed " + input.TypedText());
  }
};

TEST_F(WindowTest, TakesClicksKeysAndResizesThenPausesWhenClosed) {
  Service<Input>().SetTextEntryActive(true);
  Play({{Xdotool("search --name Test mousemove --window %1 100 20 click 1"), "up 100 700"},
        {Xdotool("search --name Test windowfocus --sync %1 sleep 0.3 keydown --window 0 q keyup --window 0 q"),
         "typed q"},
        {Xdotool("key Escape"), "back"},
        {Xdotool("search --name Test windowsize %1 800 600"), "width 800"},
        {&Testing::XServer::CloseWindows, "pause"}});
  EXPECT_THAT(seen, ElementsAre("down 100 700", "up 100 700", "typed q", "back", "width 800", "pause"));
}

TEST_F(WindowTest, KeepsTheGamesShapesAndTheSizeChosenWithinTheScreen) {
  // Stretched wider than 21:9, it is brought back to it, and the size is kept for the next run.
  Play({{Xdotool("search --name Test windowsize %1 2000 600"), "width 1400"}, {[] { Runtime::Current().Quit(); }, ""}});
  EXPECT_EQ(Preferences::GetInt("WindowWidth"), 1400);
  EXPECT_EQ(Preferences::GetInt("WindowHeight"), 600);

  Window next("Next", {1280, 720});
  next.RestoreSize();
  EXPECT_EQ(next.PixelSize(), Vec2Int(1400, 600));

  // Asked for more than the screen of 1600 x 900 holds, it opens within it.
  Preferences::SetInt("WindowWidth", 3000);
  Preferences::SetInt("WindowHeight", 2000);
  Window big("Big", {2560, 1440});
  EXPECT_EQ(big.PixelSize(), Vec2Int(1440, 810));
  big.RestoreSize();
  EXPECT_EQ(big.PixelSize(), Vec2Int(1215, 810));
}

TEST(WindowSizes, FitTheGamesShapesAndTheScreen) {
  struct Case {
    Vec2Int wanted, room, fitted;
  } cases[] = {
      {{1280, 720}, {1920, 1080}, {1280, 720}},  // fits as it is
      {{1280, 720}, {1024, 768}, {922, 518}},    // 90% of a small screen, at its own shape
      {{1280, 720}, {1280, 720}, {1152, 648}},
      {{3000, 600}, {}, {1400, 600}},         // wider than 21:9
      {{600, 900}, {}, {600, 450}},           // narrower than 4:3
      {{100, 50}, {}, {480, 240}},            // never under the least size
      {{1280, 720}, {300, 200}, {300, 200}},  // nor past a screen smaller than that
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Window::Fit(c.wanted, c.room), c.fitted) << c.wanted.x << "x" << c.wanted.y << " in " << c.room.x;
  }
}

TEST_F(WindowTest, PausesWhileHiddenAndWhenTerminated) {
  Play({{Xdotool("search --name Test windowunmap --sync %1 sleep 1 windowmap %1 &"), "resume"},
        {[] { std::raise(SIGTERM); }, "pause"}});
  EXPECT_THAT(seen, ElementsAre("pause", "resume", "pause"));
}

// Another program destroys the window: the requests that follow fail, and the game quits as when it is closed.
TEST_F(WindowTest, QuitsAndSavesWhenItsWindowIsDestroyedFromOutside) {
  Play({{Xdotool("search --name Test windowclose %1"), "pause"}});
  EXPECT_THAT(seen, ElementsAre("pause"));
}

// Whether this program can start itself again: a user-mode emulator, without the kernel's help for programs of
// another processor, can't.
bool CanRunItselfAgain() {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl("/proc/self/exe", "self", "--gtest_list_tests", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another program kills the game's connection to the display, which ends the process: it saves first.
TEST_F(WindowTest, SavesBeforeTheEndWhenTheDisplayIsTakenAway) {
  if (!CanRunItselfAgain()) GTEST_SKIP() << "the process that plays it is this program started again";
  // The child that plays it runs this test again from the start, and finds the parent's name.
  const auto name = std::filesystem::temp_directory_path() / fmt::format("vostrel-lost-display-{}", getpid());
  setenv("VOSTREL_LOST_DISPLAY_MARKER", name.c_str(), 0);
  const std::filesystem::path marker = std::getenv("VOSTREL_LOST_DISPLAY_MARKER");
  std::filesystem::remove(marker);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        GetRuntime().PauseChanged.Subscribe([&](bool paused) {
          if (paused) Files::Save(marker, "saved");
        });
        Play({{Xdotool("search --name Test windowkill %1"), "never"}});
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(Files::Read(marker), "saved");
  std::filesystem::remove(marker);
}

TEST(NoDisplayTest, IsOneClearMessage) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_THAT(
      [] {
        Window("Test", {640, 480});
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needs a display")));
}

}  // namespace
}  // namespace Engine
