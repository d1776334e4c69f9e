#include <cstdio>

#include "app/game.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

int main() try {
  using namespace Engine;
  Window window("Vostrel", {1280, 720});
  Runtime runtime({.screenSize = window.PixelSize(), .headless = false});
  App::Launch(runtime);
  window.Run([] { Service<Graphics>().DrawToWindow(); });
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
