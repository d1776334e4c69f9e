/*
 * Measures two costs of a large scene: stepping a frame and instantiating the objects. Both start
 * a Runtime, register the same small template and make Count copies of it, each a moving parent
 * with one child, so 20,000 objects.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"

namespace Engine {
namespace {

constexpr int Count = 10'000;

struct Drifter : Behaviour {
  static void Describe(TypeBuilder<Drifter>& type) { type.Base<Behaviour>().Field("speed", &Drifter::speed); }

  void OnFrame() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + speed * Time::Delta()); }

  Vec3 speed;
};
REGISTER_TYPE(Drifter, "Bench.Drifter");

const GameObject& DrifterTemplate() {
  Content::AddFile("templates/drifter.yaml", "{name: Drifter, Drifter: {speed: [1, 2]}, children: [{name: Child}]}");
  return *Content::LoadTemplate("drifter");
}

void Populate(const GameObject& original) {
  for (int i = 0; i < Count; ++i) Instantiate(original);
}

void SceneFrame10k(benchmark::State& state) {
  Runtime runtime({});
  Populate(DrifterTemplate());
  // The first step after creation stays out of both the timing and the allocation count.
  runtime.Step();
  const std::size_t before = AllocationCount();
  for (auto _ : state) runtime.Step();
  const std::size_t allocations = AllocationCount() - before;
  // The total over the timed steps, not an average per frame.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(SceneFrame10k)->Unit(benchmark::kMillisecond);

void SceneCreate10k(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      const Runtime runtime({});
      const GameObject& original = DrifterTemplate();
      state.ResumeTiming();
      Populate(original);
      // Paused before the block ends, so that tearing down the Runtime isn't timed.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(SceneCreate10k)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace Engine
