/*
 * Polls the touches in the pointer phase and finds the press listeners under each finger that goes
 * down. They are kept by finger id, so the release reaches the same listeners wherever the finger
 * has gone since.
 */
#include "engine/physics/presses.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Engine::Detail {
namespace {

void Tell(const std::vector<Ref<IPressListener>>& listeners, void (IPressListener::*call)()) {
  for (const Ref<IPressListener>& listener : listeners) {
    if (listener) Guarded(listener.Identity(), [&] { (listener.Get()->*call)(); });
  }
}

}  // namespace

Presses::Presses() { Runtime::Current().On(Phase::Pointers).Subscribe(this, &Presses::Poll); }

Presses::Listeners Presses::ListenersAt(Vec2 screenPoint) {
  // Whatever is drawn last is on top.
  std::vector<Ref<Camera>> cameras = Scenes::FindComponents<Camera>();
  std::ranges::stable_sort(cameras, std::greater(), [](const Camera* camera) { return camera->Depth(); });
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->Enabled() || camera->TargetTexture()) continue;
    const LayerMask layers = camera->CullingMask() & Physics::DefaultLayers();
    for (const Ref<Collider>& collider : Physics::OverlapPoint(camera->ScreenToWorld(screenPoint), layers)) {
      Listeners listeners = collider->GetComponents<IPressListener>();
      const Ref<Rigidbody> body = collider->AttachedRigidbody();
      // A collider's own listeners come first; its body's are asked only if it has none.
      if (listeners.empty() && body) listeners = body->GetComponents<IPressListener>();
      if (!listeners.empty()) return listeners;
    }
    // A camera that clears paints over those drawn before it, so nothing beneath can be pressed.
    if (camera->Clears()) break;
  }
  return {};
}

void Presses::Poll() {
  const std::span<const Touch> live = Service<Input>().Touches();
  // Works on a copy, since listeners run inside the loop and the span only views the input's list.
  for (const Touch& touch : std::vector(live.begin(), live.end())) {
    if (touch.phase == Touch::Phase::Began) {
      Tell(_held[touch.fingerId] = ListenersAt(touch.position), &IPressListener::OnPress);
    } else if (touch.IsOver()) {
      if (const auto held = _held.extract(touch.fingerId)) Tell(held.mapped(), &IPressListener::OnRelease);
    }
  }
}

}  // namespace Engine::Detail
