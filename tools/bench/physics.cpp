/*
 * Times Physics::OverlapPoint at random points among 2000 colliders, alternately boxes and
 * circles. The fixed seed repeats the same layout and points from run to run, and the counter
 * reports the average number of hits.
 */
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace Engine;

/// Unit-sized colliders scattered over a room of 200 by 8, so that a point lies in about one.
void PointQueryAmong2000Colliders(benchmark::State& state) {
  const Runtime runtime({});
  std::mt19937 random(1);
  const auto anywhere = [&] {
    // Braces evaluate from left to right, so x takes its random number before y.
    return Vec2{std::uniform_real_distribution(0.0f, 200.0f)(random),
                std::uniform_real_distribution(0.0f, 8.0f)(random)};
  };
  for (int i = 0; i < 2000; ++i) {
    const Ref<GameObject> object = GameObject::CreatePersistent("Thing");
    object->GetTransform().SetPosition(anywhere());
    if (i % 2 == 0) {
      object->AddComponent<BoxCollider>();
    } else {
      object->AddComponent<CircleCollider>();
    }
  }
  // Runs one query before the timing starts; its hits go into the total too.
  size_t found = Physics::OverlapPoint({}).size();
  for (auto _ : state) found += Physics::OverlapPoint(anywhere()).size();
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

BENCHMARK(PointQueryAmong2000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
