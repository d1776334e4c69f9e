#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <sstream>

#include "drive/playthrough.h"
#include "drive/scenario.h"
#include "engine/core/date_time.h"
#include "engine/render/stage.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/stations/interactable.h"

namespace {

using namespace Engine;
using SteadyClock = std::chrono::steady_clock;

double Milliseconds(SteadyClock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// The real game on a virtual clock, played as a scenario plays it from a first launch into the town, where all twelve
/// pets have hatched. Frames run as a window runs them, without the drawing itself.
class Town {
 public:
  Town()
      : _dataDir(std::filesystem::temp_directory_path() / fmt::format("vostrel-bench-town-{}", getpid())),
        _play(Options(_dataDir)),
        _interpreter(_play) {
    Log::SetPrintLevel(Log::Level::Warning);
    Play("include full_town.steps");
    if (Pets().size() != 12) throw std::runtime_error(fmt::format("{} pets in the town", Pets().size()));
  }

  ~Town() {
    _play.Close();
    std::filesystem::remove_all(_dataDir);
  }

  Town(const Town&) = delete;
  Town& operator=(const Town&) = delete;

  Drive::Playthrough& Play() { return _play; }

  /// Lines of a scenario; `include` finds the shared steps of the scenarios.
  void Play(const std::string& lines) {
    std::istringstream text(lines);
    const auto steps = std::filesystem::canonical(_play.Game().Options().contentDir).parent_path() / "tests" /
                       "scenarios" / "steps" / "bench";
    _interpreter.Run(text, steps);
  }

  static const std::vector<Ref<Game::Actor>>& Pets() { return Game::ActorManager::Instance()->LoadedUnlockedActors(); }

 private:
  static RuntimeOptions Options(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    return {.dataDir = dataDir,
            .seed = 1,
            .virtualClockStart = DateTime(2026, 6, 1, 12, 0, 0).Ticks(),
            .language = "English"};
  }

  std::filesystem::path _dataDir;
  Drive::Playthrough _play;
  Drive::Interpreter _interpreter;
};

/// The time this thread has spent on a processor, which other programs on a busy machine don't stretch.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Milliseconds of frames, on the wall clock and on the processor.
struct FrameTimes {
  std::vector<double> wall, processor;
  std::size_t mostDrawCalls = 0;

  /// One frame as a window shows it: the update, then the draw list.
  void Run(Runtime& runtime) {
    const auto start = SteadyClock::now();
    const double startOnProcessor = ProcessorMilliseconds();
    runtime.Step();
    const DrawList& list = Service<Stage>().BuildFrame();
    wall.push_back(Milliseconds(SteadyClock::now() - start));
    processor.push_back(ProcessorMilliseconds() - startOnProcessor);
    mostDrawCalls = std::max(mostDrawCalls, list.DrawCalls());
  }

  void Clear() {
    wall.clear();
    processor.clear();
  }

  void Report(benchmark::State& state) const;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

void FrameTimes::Report(benchmark::State& state) const {
  state.counters["p99_ms"] = Percentile(wall, 0.99);
  state.counters["worst_ms"] = std::ranges::max(wall);
  state.counters["cpu_p99_ms"] = Percentile(processor, 0.99);
  state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
}

/// A minute of play in which nobody touches anything. Targets: 1 ms on average, 4 ms at the 99th percentile, 40 draw
/// calls at most.
void TownFrame(benchmark::State& state) {
  Town town;
  Runtime& runtime = town.Play().Game();
  FrameTimes times;
  std::size_t moving = 0;
  std::vector<Vec3> positions;
  for (const Game::Actor* pet : Town::Pets()) positions.push_back(pet->GetTransform().Position());
  for (auto _ : state) {
    times.Run(runtime);
    state.PauseTiming();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Vec3 now = Town::Pets()[i]->GetTransform().Position();
      moving += now != std::exchange(positions[i], now);
    }
    state.ResumeTiming();
  }
  town.Play().CheckLog();
  times.Report(state);
  // How many of the twelve move in an average frame.
  state.counters["pets_moving"] = static_cast<double>(moving) / static_cast<double>(times.wall.size());
}
BENCHMARK(TownFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// The same minute in the play yard, with a pet in every station there that one of the twelve is free for: whoever
/// leaves is put back at once. Nobody shoots the cannon's or the slingshot's, which climb out by themselves.
void TownFrameInTheYard(benchmark::State& state) {
  Town town;
  town.Play("reveal Treehouse\nwait 1");
  Runtime& runtime = town.Play().Game();
  std::vector<Ref<Game::Interactable>> stations;
  // The treehouse's rope swing and the see-saw's two seats are stations of their own.
  for (const char* name : {"BallPit", "Treehouse", "Sandbox", "Pool", "Trampoline", "ConfettiBooth", "Cannon",
                           "Slingshot", "SeeSaw", "Swing", "Treadmill", "RockingHorse"}) {
    const Ref<GameObject> station = Scenes::FindObject(name);
    if (!station) throw std::runtime_error(fmt::format("no {} in the town", name));
    for (const auto& seat : station->GetTransform().GetComponentsInChildren<Game::Interactable>()) {
      stations.push_back(seat);
    }
  }
  // There are more seats than pets: each empty one takes the next pet that is free.
  const auto seat = [&] {
    const auto& pets = Town::Pets();
    std::size_t next = 0;
    for (const auto& station : stations) {
      if (station->Occupant()) continue;
      while (next < pets.size() && (pets[next]->InSocket() || pets[next]->InAir())) ++next;
      if (next == pets.size()) return;
      station->GetSocket()->TryToReceive(pets[next++]->GetGameObject());
    }
  };
  FrameTimes times;
  int frame = 0;
  std::size_t occupied = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      state.PauseTiming();
      seat();
      state.ResumeTiming();
    }
    times.Run(runtime);
    state.PauseTiming();
    for (const auto& station : stations) occupied += station->Occupant() != nullptr;
    state.ResumeTiming();
  }
  town.Play().CheckLog();
  times.Report(state);
  // How many of them hold a pet in an average frame.
  state.counters["in_use"] = static_cast<double>(occupied) / static_cast<double>(times.wall.size());
}
BENCHMARK(TownFrameInTheYard)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// Moments that do more than usual in one frame, saves among them. The target is no frame over 16 ms.
constexpr std::pair<const char*, const char*> Moments[] = {
    {"popups", R"steps(
given Shell "OpenPopup(Purchase Food)"
wait 1
tap "Purchase Food/Close"
wait 0.6
given Shell "OpenPopup(Popup Dailys)"
wait 1
tap "Popup Dailys/Close"
wait 0.6
tap "Settings Button"
wait 0.8
back
wait 0.6
given Shell "OpenPopup(Rate Us)"
wait 1.6
tap "Rate Us/Close"
wait 0.6
)steps"},
    // Pays, and writes the game data at once.
    {"purchase", R"steps(
given Shell "OpenPopup(Purchase Food)"
wait 1
tap "Purchase Food/Pizza"
wait 0.5
tap "Purchase Food/Close"
wait 0.6
)steps"},
    // Each coin saves the coins as it lands.
    {"coins", R"steps(
given CoinShower "set_Value(true)"
wait 2.5
repeat 5
  tap "Floor Coin(Clone)"
  wait 0.4
done
wait 2
)steps"},
};

void PlayMoments(benchmark::State& state) {
  Town town;
  town.Play("wait 2");
  FrameTimes times;
  town.Play().frame = [&](Runtime& runtime) { times.Run(runtime); };
  for (auto _ : state) {
    for (const auto& [name, lines] : Moments) {
      times.Clear();
      town.Play(lines);
      state.counters[fmt::format("{}_worst_ms", name)] = std::ranges::max(times.wall);
      state.counters[fmt::format("{}_worst_cpu_ms", name)] = std::ranges::max(times.processor);
    }
  }
  // The whole save, as when the window is hidden; no frame is shown meanwhile.
  const auto start = SteadyClock::now();
  town.Play("pause");
  state.counters["pause_save_ms"] = Milliseconds(SteadyClock::now() - start);
  town.Play("resume");
  town.Play().CheckLog();
  state.counters["draw_calls"] = static_cast<double>(times.mostDrawCalls);
}

void TownMoments(benchmark::State& state) { PlayMoments(state); }
BENCHMARK(TownMoments)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same on a disk whose every sync takes the argument's milliseconds, as a cheap phone's flash does. It needs the
/// slow-sync library preloaded (`LD_PRELOAD=build/release/bin/libslow-sync.so`). The target is still no frame over
/// 16 ms: saves are written on a thread of their own.
void TownMomentsOnSlowSync(benchmark::State& state) {
  auto* delay = static_cast<std::atomic<int>*>(dlsym(RTLD_DEFAULT, "vostrel_sync_delay_ms"));
  if (!delay) return state.SkipWithError("libslow-sync.so is not preloaded");
  const int before = delay->exchange(static_cast<int>(state.range(0)));
  PlayMoments(state);
  delay->store(before);
}
BENCHMARK(TownMomentsOnSlowSync)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
