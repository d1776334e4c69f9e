/*
 * Times fifty skeletons, each a chain of twenty bones, as their animation advances and their
 * pieces are read. The chain is generated as YAML text and registered under a content path, where
 * the asset loader then finds it by name, so registration has to come before the first load.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/skeleton_sprite.h"

namespace {

using namespace Engine;

constexpr int Skeletons = 50, Bones = 20;

/// A chain in which every bone carries a picture, and turns, slides and squashes.
std::string Chain() {
  std::string bones, slots, all;
  for (int i = 0; i < Bones; ++i) {
    // The first bone hangs from root and each later one from its predecessor, so i = 1 gives b1:
    // {parent: b0, at: [0, 10]}.
    bones += fmt::format("b{}: {{parent: {}, at: [0, 10]}}, ", i, i == 0 ? "root" : fmt::format("b{}", i - 1));
    slots += fmt::format("b{}: {{picture: dot}}, ", i);
    all += fmt::format(" b{}", i);
  }
  return fmt::format(R"(
bones: {{{0}}}
slots: {{{1}}}
skins: {{default: fx/particles}}
animations:
  sway:
   {2}.rotate: {{wave: 10, stagger: 0.05}}
   {2}.y: [0, 5, 0]
   {2}.squash: [1, 0.98, 1]
)",
                     bones, slots, all);
}

/// Target: 0.3 ms a frame, from the tracks to the placed pictures.
void PoseSkeletons(benchmark::State& state) {
  Runtime runtime({.dataDir = std::filesystem::temp_directory_path() / "vostrel-bench", .seed = 1});
  Content::AddFile("skeletons/chain.yaml", Chain());
  std::vector<Ref<SkeletonSprite>> skeletons;
  for (int i = 0; i < Skeletons; ++i) {
    const auto skeleton = skeletons.emplace_back(GameObject::CreatePersistent("Chain")->AddComponent<SkeletonSprite>());
    skeleton->SetData(Assets::Load<SkeletonData>("chain"));
    // Start times spread from 0 to 0.98, so the skeletons don't all share one pose.
    skeleton->Play(0, "sway", true)->time = static_cast<float>(i) / Skeletons;
  }
  if (skeletons[0]->Pieces().size() != Bones) return state.SkipWithError("the skeleton is incomplete");

  for ([[maybe_unused]] auto frame : state) {
    for (SkeletonSprite* skeleton : skeletons) {
      skeleton->Advance(Time::UnscaledDelta());
      benchmark::DoNotOptimize(skeleton->Pieces().data());
    }
  }
}
BENCHMARK(PoseSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
