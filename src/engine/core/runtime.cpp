/*
 * Builds, steps and tears down one run of the engine. The constructor makes the core services,
 * Start loads the first scene between two events, and Step takes one frame through a fixed order
 * of phases, hooks and scheduler work that ends in destruction. Services sit in a table indexed by
 * type, and a second list keeps the order they were made in, so that the destructor can free the
 * latest first.
 */
#include "engine/core/runtime.h"

#include "engine/async/scheduler.h"
#include "engine/content/asset_store.h"
#include "engine/core/clock.h"
#include "engine/core/frame_clock.h"
#include "engine/core/frame_freeze.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  if (_current) throw std::logic_error("the engine is running already");
  const auto installed = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  if (_options.contentDir.empty()) _options.contentDir = installed / "content";
  if (_options.bakedDir.empty()) _options.bakedDir = installed / "baked";
  // Must be set before the first Service call, which finds the run through it.
  _current = this;
  Service<FrameClock>();
  // Other threads read these, and only this one may make them.
  Service<Clock>();
  Service<Device>();
  Service<Scheduler>();
  Service<World>();
  Service<AssetStore>();
}

Runtime::~Runtime() {
  _stopping = true;
  Stopping.RaiseGuarded();
  Scheduler& scheduler = Service<Scheduler>();
  World& world = Service<World>();
  scheduler.StopThreads();
  world.DestroyEverything();
  Service<AssetStore>().DestroyAll();
  // Whatever the assets' last words created.
  world.DestroyEverything();
  scheduler.AbandonAll();
  world.FreeDestroyed();
  // A slot is cleared only after its service is gone, so a destructor can still reach the services
  // made before its own. One made meanwhile joins the back of the list and is freed next.
  while (!_owned.empty()) {
    const Owned service = _owned.back();
    _owned.pop_back();
    service.free(_services[service.index]);
    _services[service.index] = nullptr;
  }
  _current = nullptr;
}

void Runtime::Start(std::string_view firstScene) {
  BeforeFirstScene.RaiseGuarded();
  Scenes::Load(firstScene);
  AfterFirstScene.RaiseGuarded();
}

void Runtime::Step() {
  FrameClock& clock = Service<FrameClock>();
  Scheduler& scheduler = Service<Scheduler>();
  World& world = Service<World>();
  if (_options.waitForPool) scheduler.WaitForPool();

  clock.BeginFrame();
  // A frozen frame skips the phases, hooks and destruction, though the clock has already moved on.
  // Quitting overrides the freeze, so that the pause below is reached.
  if (Service<FrameFreeze>().frozen && !_quitting) return scheduler.RunFrame();
  On(Phase::Input).RaiseGuarded();
  world.BeginFrame();
  On(Phase::Pointers).RaiseGuarded();
  while (clock.NextFixedStep()) {
    world.RunHook(Behaviour::FixedStepHook);
    On(Phase::Physics).RaiseGuarded();
    scheduler.RunFixedStep();
  }
  On(Phase::BeforeFrame).RaiseGuarded();
  world.RunHook(Behaviour::FrameHook);
  scheduler.RunFrame();
  On(Phase::Tweens).RaiseGuarded();
  On(Phase::Animation).RaiseGuarded();
  world.RunHook(Behaviour::LateFrameHook);
  for (const Phase phase : {Phase::LateTweens, Phase::Layout, Phase::Particles, Phase::Audio, Phase::Visibility}) {
    On(phase).RaiseGuarded();
  }
  scheduler.RunEndOfFrame();
  if (_quitting) SetPaused(true);
  world.DestroyDue();
  // The locals of an abandoned task may still point into its owner.
  scheduler.AbandonOrphans();
  world.FreeDestroyed();
}

void Runtime::SetPaused(bool paused) {
  if (_paused == paused) return;
  if (paused) SetFocused(false);
  _paused = paused;
  Service<World>().Broadcast(&Behaviour::OnPause, paused);
  PauseChanged.RaiseGuarded(paused);
  // A paused game may be ended without notice: what its pause saved must be on disk before it goes on.
  if (paused) Files::FinishSaves();
  if (!paused) SetFocused(true);
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) Service<World>().Broadcast(&Behaviour::OnFocus, focused);
}

std::size_t Runtime::NextIndex() {
  // Indices belong to the process, not to the run: a type keeps its own when another run follows.
  static std::atomic<std::size_t> count = 0;
  const std::size_t index = count++;
  if (index >= std::tuple_size_v<decltype(_services)>) throw std::length_error("too many kinds of service");
  return index;
}

void* Runtime::Adopt(std::size_t index, void* service, void (*free)(void*)) {
  if (_services[index]) {
    // Provide has already released its pointer, so a refused service would leak if it weren't
    // freed here.
    free(service);
    throw std::logic_error("a service was provided after its first use");
  }
  _owned.push_back({index, free});
  return _services[index] = service;
}

}  // namespace Engine
