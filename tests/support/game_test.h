#ifndef VOSTREL_TESTS_SUPPORT_GAME_TEST_H
#define VOSTREL_TESTS_SUPPORT_GAME_TEST_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace Testing {

/// A running engine with the shipped content, a virtual clock and a data folder of its own, but no scene yet.
/// An error in the log fails the test unless `TakeError` claims it.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Loads a scene, written as the list of its objects. First-frame hooks wait for `Step`.
  Engine::Ref<Engine::Scene> Load(std::string_view objects, std::string_view name = "Test");
  /// Adds assets, written as a file of content/settings. They win over shipped ones of the same name.
  void AddSettings(std::string_view assets);
  /// Adds a content file, such as "templates/coin.yaml".
  void AddFile(std::string path, std::string_view text);
  /// Makes the start room a yard of `objects`, as saved and restored as the town is.
  void AddYard(std::string_view objects);

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until `condition` holds; false if it doesn't within `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Pauses, stops the engine and starts a new one with the same data folder and added files, and no scene.
  void Restart();
  /// As `Restart`, but the data folder keeps only what was saved by now, as a kill leaves it.
  void Kill();

  /// By name or the end of a path, active or not. Throws if there is none.
  Engine::GameObject& Find(std::string_view path);
  /// The component of that object. Throws if there is none.
  template <class T>
  T& Get(std::string_view path) {
    return *Find(path).GetComponent<T>();
  }

  /// Whether the renderer on `front` is drawn after the one on `back` in the frame as it stands; fails if either is
  /// not drawn at all.
  testing::AssertionResult DrawnInFront(std::string_view front, std::string_view back);

  /// Whether errors containing `text` were logged; they no longer fail the test.
  [[nodiscard]] bool TakeError(std::string_view text);
  /// How many messages of any level contain `text`.
  int CountLogged(std::string_view text);

  /// The names of the files that `action` saves, in the order that they reach the disk.
  std::vector<std::string> SavesOf(const std::function<void()>& action);
  /// From the next write of the file named `file` on, every write fails and leaves the old file, as if the game were
  /// killed just before that write, or with `written` just after it. It lasts until the engine stops; `Kill` then
  /// leaves the data folder as it was.
  void KillAt(std::string file, bool written = false);

  Engine::Runtime& GetRuntime() { return *_runtime; }
  const std::filesystem::path& DataDir() const { return options.dataDir; }

  /// Changes count from the next `Restart`.
  Engine::RuntimeOptions options;

 private:
  std::mutex _logMutex;
  std::vector<std::string> _messages, _errors;
  Engine::Log::Listener _listener;
  std::vector<std::pair<std::string, std::string>> _files;
  std::optional<Engine::Runtime> _runtime;

  void Stop();
  void Start();
};

}  // namespace Testing

#endif
