#include <benchmark/benchmark.h>

#include "engine/render/sprite.h"
#include "engine/render/stage.h"

namespace Engine {
namespace {

/// All in view, each moved and sorted by its height every frame. The aim is 1 ms and 5 draw calls.
void DrawListOfMovingSprites(benchmark::State& state) {
  Runtime runtime({});
  GameObject::CreatePersistent("Camera")->AddComponent<Camera>()->GetTransform().SetPosition(Vec3(0, 0, -10));
  const Ref<Picture> picture = Picture::Create(Texture::Create(64, 64));
  std::vector<Sprite*> sprites;
  for (int i = 0; i < state.range(); ++i) {
    sprites.push_back(GameObject::CreatePersistent("Sprite")->AddComponent<Sprite>());
    sprites.back()->SetPicture(picture);
  }

  int step = 0;
  for (auto _ : state) {
    for (Sprite* sprite : sprites) {
      step = (step + 7919) % 60013;
      const Vec2 position(step % 1200 / 100.0f - 6, step / 10000.0f - 3);
      sprite->GetTransform().SetLocalPosition(position);
      sprite->SetSortingOrder(static_cast<int>(position.y * -1000));
    }
    benchmark::DoNotOptimize(Service<Stage>().BuildFrame());
  }
  const DrawList& list = Service<Stage>().BuildFrame();
  state.counters["sprites"] = list.renderers.size();
  state.counters["draw_calls"] = list.DrawCalls();
}
BENCHMARK(DrawListOfMovingSprites)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
