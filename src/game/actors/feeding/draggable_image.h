#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "framework/core/input/pointer_input.h"

namespace Game {

/// A picture on a canvas that follows a finger over the world and snaps back when it is let go. A touch finds it by a
/// collider on its object, wherever some UI catches that touch.
class DraggableImage : public Engine::Behaviour, public Framework::Core::UIInput {
 public:
  static constexpr int NoPointer = -99;

  static void Describe(Engine::TypeBuilder<DraggableImage>& type);

  Engine::Event<> OnPointerDown, OnPointerUp, OnPointerHold;
  /// Optional.
  Engine::Ref<Engine::Transform> ParentWhileDragged;
  /// With `MoveCameraOnHold`, it pushes the room's camera at the edges of the screen.
  Engine::Ref<Engine::Collider> DraggableCollider;
  bool MoveCameraOnHold = false;

  void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;

  bool InHand() const { return _currentPointerID != NoPointer; }
  bool IsHeldBy(int pointerID) const { return InHand() && _currentPointerID == pointerID; }
  /// Where a point of the screen lies on its canvas.
  Engine::Vec3 GetPointerInUI(Engine::Vec3 position) const;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override { RestorePosition(); }

 private:
  Engine::RectTransform& GetRect() const { return Engine::RectTransform::Of(GetGameObject()); }
  void RestorePosition();
  void MoveCamera();

  int _cameraLerpSpeed = 1;

  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::Camera> _cachedMainCamera;
  Engine::Ref<Engine::Transform> _parent;
  int _siblingIndex = 0;
  float _cameraMovementTriggerOffset = 0;
  /// From the finger to the picture.
  Engine::Vec2 _offset;
  /// Where it was when it was last picked up.
  std::optional<Engine::Vec2> _initialAnchoredPosition;
  int _currentPointerID = NoPointer;
};

}  // namespace Game
