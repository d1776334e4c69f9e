// Preloaded into the game by scripts/measure-window. It writes the wall clock, in seconds, to standard error when the
// first picture reaches the window, and with VOSTREL_MEASURE_QUIT set ends the game right there.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void* window) {
  using Swap = void (*)(void*);
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static bool shown = false;
  swap(window);
  if (shown) return;
  shown = true;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "first picture at %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
  if (std::getenv("VOSTREL_MEASURE_QUIT")) _exit(0);
}
