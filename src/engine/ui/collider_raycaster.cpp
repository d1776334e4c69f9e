/*
 * Finds the colliders under a screen point and adds a hit for each on a permitted layer, with the
 * camera's depth and the sorting values that rank it.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/ui/pointers.h"

namespace Engine {

REGISTER_TYPE(ColliderRaycaster, "ColliderRaycaster");

void ColliderRaycaster::Describe(TypeBuilder<ColliderRaycaster>& type) {
  type.Base<Behaviour>()
      .Field("camera", &ColliderRaycaster::_camera, FromSelf | Required)
      .Field("layers", &ColliderRaycaster::_layers);
}

void ColliderRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
  if (!_camera || !_camera->IsActiveAndEnabled()) return;
  const Vec2 point = _camera->ScreenToWorld(screenPoint);
  for (const Ref<Collider>& collider : Physics::OverlapPoint(point)) {
    GameObject& object = collider->GetGameObject();
    // The layer must be in both masks, so an object on a layer that the camera culls takes no hit.
    if (!(_layers & _camera->CullingMask()).Contains(object.Layer())) continue;
    // A sorting group above goes first, since it orders its members as one. With neither, layer
    // and order are 0.
    Ref<Sortable> look = object.GetComponentInParent<SortingGroup>();
    if (!look) look = object.GetComponentInChildren<Sortable>();
    hits.push_back({object,
                    _camera,
                    ToVec3(point, object.GetTransform().Position().z),
                    {_camera->Depth(), look ? look->GetSortingLayer().value : 0, look ? look->SortingOrder() : 0}});
  }
}

}  // namespace Engine
