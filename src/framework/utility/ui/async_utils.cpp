/*
 * Waits for a button press by subscribing a recorder to the buttons and looking at it once a
 * frame. The recorder lives in the coroutine's frame, so its subscriptions end with the wait,
 * whether by a press, cancellation or failure.
 */
#include "framework/utility/ui/async_utils.h"

namespace Framework::AsyncUtils {
namespace {

using Buttons = std::vector<Engine::Ref<Engine::Button>>;

/// Listens for as long as it lives.
struct PressRecorder : Engine::Tracked {
  explicit PressRecorder(Buttons toListen) : buttons(std::move(toListen)) {
    for (const auto& button : buttons) {
      if (button) button->onClick.Subscribe(this, [this, button] { selected = button; });
    }
  }

  // The handlers capture `this`, so they must not outlive it.
  ~PressRecorder() override {
    for (const auto& button : buttons) {
      if (button) button->onClick.UnsubscribeAll(this);
    }
  }

  Buttons buttons;
  Engine::Ref<Engine::Button> selected;
};

}  // namespace

Engine::Task<Engine::Ref<Engine::Button>> WaitForButtonPressAsync(Buttons toListen, Engine::CancellationToken token) {
  PressRecorder recorder(std::move(toListen));
  while (!recorder.selected) {
    // Reached only while nothing is selected, so a press already recorded wins over cancellation.
    token.ThrowIfCancelled();
    std::erase(recorder.buttons, nullptr);
    if (recorder.buttons.empty()) throw std::runtime_error("All buttons were destroyed");
    co_await Engine::NextFrame();
  }
  co_return recorder.selected;
}

}  // namespace Framework::AsyncUtils
