/*
 * Moves objects along one axis by reading the whole position, replacing one coordinate and writing
 * the vector back, so the other two stay as read. It also numbers an object's components and turns
 * a height into a sorting order.
 */
#include "framework/utility/scene/component_extensions.h"

namespace Framework::ComponentExtensions {
namespace {

using Engine::Vec3;

// The values 0 to 2 are used as indices into Vec3.
enum Axis { X, Y, Z };

Vec3 With(Vec3 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

void SetWorld(SceneObject object, Axis axis, float value) {
  object->GetTransform().SetPosition(With(object->GetTransform().Position(), axis, value));
}

void SetLocal(SceneObject object, Axis axis, float value) {
  object->GetTransform().SetLocalPosition(With(object->GetTransform().LocalPosition(), axis, value));
}

}  // namespace

int IndexOnGameObject(const Engine::Component& component) {
  if (&component == &component.GetTransform()) return 0;
  const auto behaviours = component.GetGameObject().Behaviours();
  const auto found = std::find(behaviours.begin(), behaviours.end(), &component);
  // Behaviours count from 1 because the transform takes 0; a component that isn't in the list
  // gives -1.
  return found != behaviours.end() ? static_cast<int>(found - behaviours.begin()) + 1 : -1;
}

void SetXPosition(SceneObject object, float value) { SetWorld(object, X, value); }
void SetYPosition(SceneObject object, float value) { SetWorld(object, Y, value); }
void SetZPosition(SceneObject object, float value) { SetWorld(object, Z, value); }
void SetLocalXPosition(SceneObject object, float value) { SetLocal(object, X, value); }
void SetLocalYPosition(SceneObject object, float value) { SetLocal(object, Y, value); }
void SetLocalZPosition(SceneObject object, float value) { SetLocal(object, Z, value); }

void SetPositionAndRotation(SceneObject object, Vec3 position, float rotation) {
  object->GetTransform().SetPosition(position);
  SetRotation(object, rotation);
}

void SetLocalPositionAndRotation(SceneObject object, Vec3 position, float rotation) {
  object->GetTransform().SetLocalPosition(position);
  SetLocalRotation(object, rotation);
}

int GetOrderByY(float y) {
  constexpr int FrontOrder = 31000;
  constexpr float ViewHeight = 7.68f;
  // Heights below 0 share order 31000. From 0 up the order falls by 31000 for every 7.68 units: 0
  // gives about 30996 and 3.84 about 15496. It isn't clamped, so it turns negative near 7.68.
  return y < 0 ? FrontOrder : Engine::ToInt(((y + 0.001f) / -ViewHeight + 1) * FrontOrder);
}

}  // namespace Framework::ComponentExtensions
