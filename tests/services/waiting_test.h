#pragma once

#include <thread>

#include "support/game_test.h"

namespace Testing {

/// For work on other threads, which takes real time.
class WaitingTest : public GameTest {
 protected:
  /// Gives the other threads a moment with each frame, so that game time doesn't run away from them.
  [[nodiscard]] bool Eventually(const std::function<bool()>& condition) {
    for (int frames = 0; frames < 20'000 && !condition(); ++frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
    return condition();
  }

  template <class T>
  T Await(const Engine::Task<T>& task) {
    EXPECT_TRUE(Eventually([&] { return task.IsDone(); }));
    return task.Result();
  }
};

}  // namespace Testing
