/*
 * Times a runtime step while many tweens run at once, half of them moving a transform and half
 * scaling one with an ease that overshoots.
 */
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

void UpdateRunningTweens(benchmark::State& state) {
  Runtime runtime({.dataDir = std::filesystem::temp_directory_path() / "vostrel-bench", .seed = 1});
  for (int i = 0; i < state.range(0); ++i) {
    Transform& transform = GameObject::CreatePersistent("Mover")->GetTransform();
    const float seconds = 1 + 0.1f * float(i % 7);
    const Tween tween = i % 2 ? Tweens::LocalMove(transform, Vec3(3, 2, 0), seconds)
                              : Tweens::Scale(transform, 2, seconds).SetEase(Ease::OutBack);
    // Endless loops keep the tweens running, so the load stays the same however many steps are
    // timed.
    tween.SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Step();
}

BENCHMARK(UpdateRunningTweens)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
