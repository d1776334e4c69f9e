/*
 * Runs a whole engine inside each test, in a temporary data folder and from a fixed time and seed.
 * The log listener collects messages all the while, and errors left unclaimed at the end become
 * test failures. Files added by a test are remembered as well as handed to the engine, because
 * Stop destroys the runtime and Start has to give them to the next one. Restart and Kill are built
 * on that pair and differ in what they leave in the data folder.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/render/stage.h"

namespace Testing {
namespace {

/// Noon on 1 June 2026.
constexpr std::int64_t StartTicks = 639'159'120'000'000'000;

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp overwrites the six X's in place, so it needs a string that can be changed.
  std::string path = std::filesystem::temp_directory_path() / "vostrel-test-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("can't make a temporary folder");
  return path;
}

}  // namespace

// Members are initialised in the order of the header: the listener is there before the runtime is
// created, so errors during startup count too.
GameTest::GameTest()
    : options{.dataDir = MakeTemporaryFolder(),
              .seed = 1,
              .virtualClockStart = StartTicks,
              .language = "English",
              .checkContent = true},
      _listener([this](Engine::Log::Level level, std::string_view message) {
        // Messages can come from other threads while the test reads the lists.
        const std::scoped_lock lock(_logMutex);
        _messages.emplace_back(message);
        if (level == Engine::Log::Level::Error) _errors.emplace_back(message);
      }) {
  Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
  _runtime.emplace(options);
}

GameTest::~GameTest() {
  // The engine goes first, so that errors from shutting down are still reported and it no longer
  // uses the folder when that is deleted.
  _runtime.reset();
  for (const std::string& error : _errors) ADD_FAILURE() << "unexpected error in the log: " << error;
  // With an error code remove_all reports a failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(options.dataDir, ignored);
}

Engine::Ref<Engine::Scene> GameTest::Load(std::string_view objects, std::string_view name) {
  AddFile(fmt::format("scenes/{}.yaml", name), objects);
  return Engine::Scenes::Load(name);
}

void GameTest::AddSettings(std::string_view assets) {
  // The count of added files makes the name unique: the first file gets test0, and the list only
  // grows.
  AddFile(fmt::format("settings/test{}.yaml", _files.size()), assets);
}

void GameTest::AddFile(std::string path, std::string_view text) {
  // Copies the path before the next line moves it away.
  _files.emplace_back(path, text);
  Engine::Content::AddFile(std::move(path), std::string(text));
}

void GameTest::AddYard(std::string_view objects) {
  // The area reaches from 0 to 60 across and from 0 to 7.68 up. Nothing is loaded yet.
  AddSettings(R"(
Yard: {Room: {_roomUniqueId: yard, _staticHierarchy: Yard, _roomAreas: [YardArea], _defaultCameraPositionInRoom: 0}}
YardArea: {RoomArea: {_bounds: {center: [30, 3.84], size: [60, 7.68]}}}
RoomManager: {RoomManager: {_startRoom: Yard, _rooms: Yard}}
)");
  AddFile("scenes/Yard.yaml", objects);
}

void GameTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _runtime->Step();
}

void GameTest::Wait(float seconds) { Step(Engine::CeilToInt(seconds * Engine::Time::FramesPerSecond - 0.001f)); }

bool GameTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // Tests the condition before each frame and once more after the last, so one that already holds
  // costs no frame.
  for (int frames = Engine::ToInt(seconds * Engine::Time::FramesPerSecond); !condition(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

void GameTest::Restart() {
  Stop();
  Start();
}

void GameTest::Kill() {
  namespace fs = std::filesystem;
  // Saves already asked for count as written, so they must reach the disk before the copy is made.
  Engine::Files::FinishSaves();
  const fs::path kept = DataDir().string() + ".killed";
  fs::remove_all(kept);
  fs::copy(DataDir(), kept, fs::copy_options::recursive);
  Stop();
  // Whatever stopping wrote is what a killed game never gets to write.
  fs::remove_all(DataDir());
  // The copy lies beside the data folder, so a rename is enough to put it in its place.
  fs::rename(kept, DataDir());
  Start();
}

void GameTest::Stop() {
  // The runtime keeps the start it was created with, so a difference from options means that the
  // test has set a new one.
  const std::int64_t start = *_runtime->Options().virtualClockStart;
  // Time goes on, unless the test chose another start.
  if (options.virtualClockStart == start) options.virtualClockStart = Engine::Service<Engine::Clock>().UtcNow().Ticks();
  // Pausing comes while the engine still runs, so that the game can react to it. The clock above
  // also has to be read before the reset.
  _runtime->SetPaused(true);
  _runtime.reset();
}

void GameTest::Start() {
  _runtime.emplace(options);
  for (const auto& [path, text] : _files) Engine::Content::AddFile(path, text);
}

Engine::GameObject& GameTest::Find(std::string_view path) {
  Engine::GameObject* object = Engine::Scenes::FindObject(path, Engine::Inactive::Include);
  if (!object) throw std::runtime_error(fmt::format("there is no object '{}'", path));
  return *object;
}

testing::AssertionResult GameTest::DrawnInFront(std::string_view front, std::string_view back) {
  // Renderers are listed in drawing order, so a higher index is further in front.
  const std::vector<const Engine::Renderer*>& drawn = Engine::Service<Engine::Stage>().BuildFrame().renderers;
  const auto place = [&](std::string_view path) -> std::ptrdiff_t {
    const Engine::Ref<Engine::Renderer> renderer = Find(path).GetComponent<Engine::Renderer>();
    // An object without a renderer looks for null, isn't found and counts as not drawn.
    const auto found = std::ranges::find(drawn, renderer ? &*renderer : nullptr);
    return found == drawn.end() ? -1 : found - drawn.begin();
  };
  const std::ptrdiff_t a = place(front), b = place(back);
  if (a < 0 || b < 0) return testing::AssertionFailure() << (a < 0 ? front : back) << " is not drawn";
  if (a < b) return testing::AssertionFailure() << front << " is drawn behind " << back;
  return testing::AssertionSuccess();
}

bool GameTest::TakeError(std::string_view text) {
  const std::scoped_lock lock(_logMutex);
  // Claims every match at once, so a second call with the same text is false unless the error was
  // logged again. CountLogged still sees it, as _messages is left alone.
  return std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

int GameTest::CountLogged(std::string_view text) {
  const std::scoped_lock lock(_logMutex);
  return static_cast<int>(std::ranges::count_if(_messages, [&](const auto& m) { return m.find(text) != m.npos; }));
}

std::vector<std::string> GameTest::SavesOf(const std::function<void()>& action) {
  Engine::Files::FinishSaves();
  std::mutex mutex;
  std::vector<std::string> written;
  // Used only to listen in: it returns false, so no write fails. Finishing the saves before and
  // after keeps earlier ones out and gets all of the action's in.
  Engine::Files::SimulateWriteFailureWhere([&](const std::filesystem::path& path) {
    const std::scoped_lock lock(mutex);
    written.push_back(path.filename().string());
    return false;
  });
  action();
  Engine::Files::FinishSaves();
  // Must be unset before returning, since it refers to local variables.
  Engine::Files::SimulateWriteFailureWhere(nullptr);
  return written;
}

void GameTest::KillAt(std::string file, bool written) {
  Engine::Files::FinishSaves();
  // The writer thread asks, one write at a time.
  Engine::Files::SimulateWriteFailureWhere(
      [file = std::move(file), written, killed = false](const std::filesystem::path& path) mutable {
        // For writes a, b, c and file b, a succeeds and both others fail; with written, b succeeds
        // too and only c fails.
        if (killed) return true;
        killed = path.filename() == file;
        return killed && !written;
      });
}

}  // namespace Testing
