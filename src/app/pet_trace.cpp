#include "app/pet_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/animation/skeleton_sprite.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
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
// its drawn box in the window's pixels from the top left.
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
  }
  std::fflush(_file->stream);
}

}  // namespace App
