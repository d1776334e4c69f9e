#include "engine/platform/lost_display.h"

#include <atomic>
#include <cstdlib>

#include "engine/engine.h"

// Last: its macros would clash with the engine's names.
#include <X11/Xlib.h>

namespace Engine {
namespace {

/// Errors may come on any thread that draws, and many in a row.
std::atomic<bool> refused = false;

/// A window destroyed from outside makes each later request on it fail. Xlib's own answer is to end the process on
/// the spot, which loses the child's progress: the game quits instead, as when its window is closed, and that saves.
int OnError(Display*, XErrorEvent* error) {
  if (!Runtime::Exists() || refused.exchange(true)) return 0;
  Log::Warning("The display refused a request (error {}), so the game saves and quits", error->error_code);
  // A paused game runs no frames, so the main thread quits at once rather than waiting for one.
  if (IsMainThread()) {
    Runtime::Current().Quit();
  } else {
    PostToMain([] { Runtime::Current().Quit(); });
  }
  return 0;
}

/// The connection itself is gone, killed from outside or with its server. Xlib ends the process when this returns,
/// so the save that a pause makes happens here, and waits for its files.
int OnLostConnection(Display*) {
  static bool saving = false;
  if (std::exchange(saving, true)) std::_Exit(1);  // the save itself touched the display
  Log::Warning("The display went away, so the game saves and ends");
  if (Runtime::Exists()) Runtime::Current().SetPaused(true);
  std::_Exit(1);
}

}  // namespace

void SaveIfTheDisplayGoesAway() {
  refused = false;
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnLostConnection);
}

}  // namespace Engine
