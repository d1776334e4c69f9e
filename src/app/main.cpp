#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "app/pet_trace.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "services/build_kind.h"

int main() try {
  using namespace Engine;
  // Software OpenGL starts a rasterising thread for every core, each with buffers of its own; a few keep up with the
  // game's window, and the memory of the rest is saved. A value that the player set stays.
  setenv("LP_NUM_THREADS", "4", 0);
  Window window("Vostrel", {1280, 720});
  Runtime runtime({.screenSize = window.PixelSize(), .headless = false});
  window.RestoreSize();
  App::Launch(runtime, {.testPanel = Services::IsDevelopmentBuild});
  App::PetTrace trace;
  window.Run([&trace] {
    Service<Graphics>().DrawToWindow();
    trace.Shown();
  });
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
