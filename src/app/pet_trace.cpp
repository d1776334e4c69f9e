#include "app/pet_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/animation/skeleton_sprite.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/input/blocker.h"
#include "framework/core/input/input_manager.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/walking/walking_ai.h"
#include "game/ui/popups_manager.h"
#include "game/ui/ui_views_handler.h"

namespace App {

using namespace Engine;

Ref<Camera> DrawingCamera(int layer, std::span<const Ref<Camera>> cameras) {
  Ref<Camera> front;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->IsActiveAndEnabled() || camera->TargetTexture() || !camera->CullingMask().Contains(layer)) continue;
    if (!front || camera->Depth() >= front->Depth()) front = camera;
  }
  return front;
}

struct PetTrace::File {
  std::FILE* stream;
};

PetTrace::PetTrace() {
  const char* path = std::getenv("VOSTREL_TRACE_PETS");
  if (!path || !*path) return;
  if (std::FILE* stream = std::fopen(path, "w")) _file = new File{stream};
}

PetTrace::~PetTrace() {
  if (!_file) return;
  std::fclose(_file->stream);
  delete _file;
}

// One line per picture, "shown SECONDS WIDTH HEIGHT VIEW POPUP" with the wall clock's seconds, the number of the
// view that the game is in and whether a popup is up, then one per pet, "pet NAME LEFT TOP RIGHT BOTTOM HELD WALKING",
// its drawn box in the window's pixels from the top left, and "bubble NAME LEFT TOP RIGHT BOTTOM" for where its reward
// bubble is tapped while it waits for that, and "cover NAME LEFT TOP RIGHT BOTTOM" for the touch area of each thing
// that takes presses drawn in front of it there, then one per object that a finger holds, "finger NAME".
void PetTrace::Shown() {
  if (!_file) return;
  const Ref<Game::ActorManager> actors = Game::ActorManager::Instance();
  if (!actors) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const Vec2 pixels = Service<Screen>().Size();
  const Ref<Game::UIViewsHandler> views = Game::UIViewsHandler::Instance();
  const Ref<Game::PopupsManager> popups = Game::PopupsManager::Instance();
  std::fprintf(_file->stream, "shown %lld.%09ld %.0f %.0f %d %d\n", static_cast<long long>(now.tv_sec), now.tv_nsec,
               pixels.x, pixels.y, views ? static_cast<int>(views->CurrentView) : -1,
               popups && popups->ShowingAnyPopup() ? 1 : 0);
  const std::vector<Ref<Camera>> cameras = Scenes::FindComponents<Camera>();
  const auto inputs = Framework::Core::Managers::FindManager<Framework::Core::Managers::InputManager>();
  for (const Ref<Game::Actor>& actor : actors->LoadedUnlockedActors()) {
    if (!actor || !actor->GetGameObject().ActiveInHierarchy()) continue;
    const Ref<Transform> graphics = actor->GraphicsTransform();
    const Ref<SkeletonSprite> skeleton = graphics ? graphics->GetComponent<SkeletonSprite>() : nullptr;
    const Ref<Camera> camera = skeleton ? DrawingCamera(skeleton->GetGameObject().Layer(), cameras) : nullptr;
    if (!camera) continue;
    const Bounds drawn = skeleton->WorldBounds();
    const Vec3 low = camera->WorldToScreen(drawn.Min()), high = camera->WorldToScreen(drawn.Max());
    const Ref<Game::WalkingAI> walker = actor->GetComponent<Game::WalkingAI>();
    std::fprintf(_file->stream, "pet %s %.1f %.1f %.1f %.1f %d %d\n", actor->GetGameObject().Name().c_str(), low.x,
                 pixels.y - high.y, high.x, pixels.y - low.y, actor->InHand() ? 1 : 0,
                 walker && walker->IsWalking() ? 1 : 0);
    const auto print = [&](const char* kind, const Ref<Camera>& seen, const Bounds& area) {
      const Vec3 bottom = seen->WorldToScreen(area.Min()), top = seen->WorldToScreen(area.Max());
      std::fprintf(_file->stream, "%s %s %.1f %.1f %.1f %.1f\n", kind, actor->GetGameObject().Name().c_str(), bottom.x,
                   pixels.y - top.y, top.x, pixels.y - bottom.y);
    };
    const Ref<Framework::Core::Draggable> own = actor->GetDraggable();
    if (inputs && own) {
      using namespace Framework::Core;
      const Ref<SortingGroup> group = own->GetSortingGroup();
      for (IBlocker* blocker :
           IBlockerExtensions::BoxCastForBlockers(drawn.center, drawn.size, 0, inputs->raycastLayerMask).blockers) {
        const Ref<Collider> area = blocker->GetCollider();
        if (blocker == own.Get() || !dynamic_cast<IInput*>(blocker) || !area) continue;
        if (Framework::SortingGroupExtensions::IsInFront(blocker->GetSortingGroup(), group))
          print("cover", camera, area->GetBounds());
      }
    }
    const Ref<Game::ActorCurrencyRewardsHandler> rewards = actor->ActorCurrencyRewardsBubble;
    const Ref<Collider> bubble = rewards ? rewards->GetComponent<Collider>() : nullptr;
    const Ref<Camera> over = bubble ? DrawingCamera(bubble->GetGameObject().Layer(), cameras) : nullptr;
    if (over && bubble->IsActiveAndEnabled()) print("bubble", over, bubble->GetBounds());
  }
  if (inputs) {
    for (const Ref<Framework::Core::IInput>& input : inputs->GetInputs()) {
      if (const Ref<Component> held = input.As<Component>())
        std::fprintf(_file->stream, "finger %s\n", held->GetGameObject().Name().c_str());
    }
  }
  std::fflush(_file->stream);
}

}  // namespace App
