/*
 * Times saving and loading a scene of savable objects through SceneSaveSystem. FillScene builds
 * the same tree for both benchmarks, after a Runtime has been created for it to live in. The read
 * benchmark makes its bytes with one untimed save.
 */
#include <benchmark/benchmark.h>

#include "framework/save/savable.h"
#include "framework/save/scene_save_system.h"

namespace {

using namespace Engine;
using namespace Framework::Core::Managers::SaveSystem;

struct Keepsake {
  static void Describe(TypeBuilder<Keepsake>& type) {
    type.Field("name", &Keepsake::name).Field("level", &Keepsake::level).Field("position", &Keepsake::position);
  }

  std::string name = "Biscuit";
  int level = 3;
  Vec2 position{4, 1};
};

class Keeper : public SavableBehaviour<Keepsake> {
 public:
  // Hands out the record itself, not a copy, so a change made through the reference reaches this
  // component.
  Keepsake& State() override { return _state; }

 private:
  Keepsake _state;
};

/// A thousand objects with a small record each, on twenty shelves.
Scene& FillScene() {
  Scene& scene = Scenes::Persistent();
  for (int i = 0; i < 20; ++i) {
    const Ref<GameObject> shelf = GameObject::CreatePersistent(fmt::format("Shelf{}", i));
    shelf->AddComponent<SavableParent>();
    for (int j = 0; j < 50; ++j) {
      // The names restart on each shelf, so Thing0 occurs 20 times and the shelf tells them apart.
      // 20 shelves of 50 make the thousand.
      const Ref<GameObject> thing = GameObject::Create(fmt::format("Thing{}", j), &shelf->GetTransform());
      thing->AddComponent<SavableObject>();
      thing->AddComponent<Keeper>();
    }
  }
  return scene;
}

void Write1000SavableObjects(benchmark::State& state) {
  const Runtime runtime({});
  const Scene& scene = FillScene();
  SceneSaveSystem system;
  for (auto _ : state) benchmark::DoNotOptimize(system.Save(scene));
}

void Read1000SavableObjects(benchmark::State& state) {
  const Runtime runtime({});
  Scene& scene = FillScene();
  SceneSaveSystem system;
  const std::string bytes = system.Save(scene);
  // Loads into the scene that was saved, so the objects already exist when the first load starts.
  for (auto _ : state) system.Load(bytes, scene);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(Write1000SavableObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(Read1000SavableObjects)->Unit(benchmark::kMillisecond);

}  // namespace
