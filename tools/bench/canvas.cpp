#include "engine/ui/canvas.h"

#include <benchmark/benchmark.h>

#include "engine/render/stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

/// A grid of labelled buttons, stepped and drawn while its camera slides. The aim is no layout and no shaping.
void UnchangedCanvas(benchmark::State& state) {
  Runtime runtime({});
  Transform& camera = GameObject::CreatePersistent("Camera")->AddComponent<Camera>()->GetTransform();
  Transform& canvas = GameObject::CreatePersistent("Canvas")->AddComponent<Canvas>()->GetTransform();
  Transform& grid = GameObject::Create("Grid", &canvas)->AddComponent<GridLayout>()->GetTransform();
  for (int i = 0; i < state.range(); ++i) {
    GameObject& button = *GameObject::Create("Button", &grid);
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    GameObject::Create("Label", &button.GetTransform())->AddComponent<Text>()->SetText(fmt::format("Buy {} coins", i));
  }
  const auto frame = [&] {
    camera.SetLocalPosition(Vec3(Time::FrameCount() % 100 * 0.1f, 0, -10));
    runtime.Step();
    benchmark::DoNotOptimize(Service<Stage>().BuildFrame());
  };
  frame();

  const std::size_t layouts = Service<Layouts>().RebuildCount(), shaped = Service<Fonts>().ShapedLineCount();
  for (auto _ : state) frame();
  state.counters["layouts"] = Service<Layouts>().RebuildCount() - layouts;
  state.counters["shaped_lines"] = Service<Fonts>().ShapedLineCount() - shaped;
  state.counters["draw_calls"] = Service<Stage>().BuildFrame().DrawCalls();
}
BENCHMARK(UnchangedCanvas)->Arg(60)->Unit(benchmark::kMillisecond);

/// What the first text of a run costs: finding the fonts, opening the main one and shaping.
void FirstText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Fonts().Shape(U"Play"));
}
BENCHMARK(FirstText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
