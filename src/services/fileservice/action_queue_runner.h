#pragma once

#include "engine/engine.h"

namespace Services {

/// Runs, every frame, what other threads have queued. A failing action leaves the rest for the next frame.
class ActionQueueRunner : public Engine::Behaviour {
 public:
  /// Shared, so that a thread that outlives the game still has somewhere to put its action.
  class Queue {
   public:
    /// From any thread.
    void Add(std::function<void()> action);
    /// Empty when there is none.
    std::function<void()> Take();

   private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
  };

  /// Once, after the first scene has loaded.
  static void InitializeOnLoad();
  /// Ask for it on the main thread.
  static std::shared_ptr<Queue> Actions();

 private:
  void OnFrame() override;
};

}  // namespace Services
