#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/render/atlas_format.h"
#include "engine/render/graphics.h"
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

/// A page of the game's art drawn for the first time since it was released, against the same page drawn again: what
/// a frame pays for each page that comes into view. Every page of every atlas, each through a picture on it.
void PageOnFirstDraw(benchmark::State& state) {
  Runtime runtime({});
  const Ref<Camera> camera = GameObject::CreatePersistent("Camera")->AddComponent<Camera>();
  camera->GetTransform().SetPosition(Vec3(0, 0, -10));
  camera->SetTargetTexture(Texture::Create(64, 64));
  const Ref<Sprite> sprite = GameObject::CreatePersistent("Sprite")->AddComponent<Sprite>();
  std::vector<std::pair<std::string, std::size_t>> pages;  // A picture on each page, and the page's bytes.
  const std::filesystem::path& baked = runtime.Options().bakedDir;
  for (const auto& folder : std::filesystem::directory_iterator(baked)) {
    std::ifstream file(AtlasFormat::IndexPath(baked, folder.path().filename()));
    const AtlasFormat::Index index = AtlasFormat::ReadIndex(file);
    for (size_t page = 0; page < index.pages.size(); ++page) {
      const auto entry = std::ranges::find(index.entries, static_cast<int>(page), &AtlasFormat::Entry::page);
      if (entry != index.entries.end()) pages.emplace_back(entry->name, index.pages[page].Bytes());
    }
  }
  // Milliseconds on the wall clock and on this thread's processor, which other programs on a busy machine don't
  // stretch; the driver unpacks and copies a page on the thread that draws.
  const auto draw = [&] {
    const auto start = std::chrono::steady_clock::now();
    timespec processor{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
    Service<Graphics>().Render(*camera);
    glFinish();
    timespec after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return std::pair(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                     static_cast<double>(after.tv_sec - processor.tv_sec) * 1e3 +
                         static_cast<double>(after.tv_nsec - processor.tv_nsec) / 1e6);
  };
  double cold = 0, warm = 0, worst = 0, worstOnProcessor = 0, megabytes = 0;
  for (auto _ : state) {
    for (const auto& [name, bytes] : pages) {
      sprite->SetPicture(Assets::Load<Picture>(name));
      Assets::ReleaseUnused();
      const auto [first, firstOnProcessor] = draw();
      const auto [again, againOnProcessor] = draw();
      cold += first;
      warm += again;
      worst = std::max(worst, first - again);
      worstOnProcessor = std::max(worstOnProcessor, firstOnProcessor - againOnProcessor);
      megabytes += static_cast<double>(bytes) / 1e6;
    }
  }
  const auto perPage = static_cast<double>(pages.size() * state.iterations());
  state.counters["pages"] = static_cast<double>(pages.size());
  state.counters["first_draw_ms"] = cold / perPage;
  state.counters["again_ms"] = warm / perPage;
  state.counters["load_ms_per_MB"] = (cold - warm) / megabytes;
  state.counters["worst_load_ms"] = worst;
  state.counters["worst_load_cpu_ms"] = worstOnProcessor;
}
BENCHMARK(PageOnFirstDraw)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
