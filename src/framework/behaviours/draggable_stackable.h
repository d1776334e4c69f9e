#pragma once

#include "engine/render/sprite.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/sockets/socket_handler.h"

namespace Framework::Extensions {

/// A draggable that can be piled onto others of its kind. It needs a `Zone` on its own object to take them. An item on
/// a pile hangs below the visual root of the one it sits on, so carrying an item carries all that are above it.
class DraggableStackable : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DraggableStackable>& type);

  /// The wired events come first.
  FrameworkEventTransform ChildReceived, ChildRemoved;
  FrameworkEvent<> ReceivedInStack, RemovedFromStack;
  Engine::Event<DraggableStackable&> OnChildReceived, OnChildRemoved;
  Engine::Event<> OnReceivedInStack, OnRemovedFromStack;

  /// True for every item of a pile, the bottom one included.
  bool IsInStack() const { return _inStack; }
  void SetIsInStack(bool inStack) { _inStack = inStack; }
  Engine::Ref<DraggableStackable> StackableParent() const { return _stackableParent; }
  bool HasItemInStack() const { return GetItemInStack() != nullptr; }
  /// The one directly on top.
  Engine::Ref<DraggableStackable> GetItemInStack() const;
  /// This one, then each below it.
  std::vector<Engine::Ref<DraggableStackable>> ItemsInStackFromTop() const;
  bool HasDraggablesInSockets() const;
  bool CanStackOnTopOfThis() const { return canStackOnTopOfThis; }
  void SetCanStackOnTopOfThis(bool can) { canStackOnTopOfThis = can; }
  void SetCanStack(bool can) { canStack = can; }
  void SetStackLimit(int limit) { stackLimit = limit; }

  virtual bool ShouldGoIntoStack(Engine::Ref<DraggableStackable> stackTopItem) const;
  /// Doesn't ask `ShouldGoIntoStack`. A pile that is put back as a room loads makes no sound.
  void AddToStack(Engine::Ref<DraggableStackable> parent, bool silently = false);
  void BuildEditorStack();
  virtual void RemovedFirstChildFromStack(Engine::Ref<DraggableStackable> child);
  virtual void ResetProperties();
  void TintSprite(Engine::Color color);
  void ResetTint();
  void ToggleChildrenSockets(bool enable);
  void EnableChildrenSockets() { ToggleChildrenSockets(true); }
  void DisableChildrenSockets() { ToggleChildrenSockets(false); }
  void PlaySound() { PlayAt(stackingSound, GetTransform()); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void HandleZoneEnter(const Core::ZoneEventData& zone, const Core::DraggableEventData&);
  void HandleZoneExit(const Core::ZoneEventData& zone, const Core::DraggableEventData&);
  void HandleZoneDrop(const Core::ZoneEventData& zone, const Core::DraggableEventData&);
  void HandleRespawned();
  void HandleDestroyed();
  void LeavePile();

  Engine::Ref<Core::KeyTag> KeyTag;
  bool canStack = true, canStackOnTopOfThis = true;
  /// The tallest pile that this one may complete; -1 for any.
  int stackLimit = -1;
  Engine::Ref<Engine::AudioClip> stackingSound;
  float stackHeightOffset = 0.3f;
  /// Both items need it for the carried one to tint the top one.
  bool addTint = false;
  Engine::Color stackTopColor{0, 1, 0, 1};
  /// Piled up at the start, bottom first.
  std::vector<Engine::Ref<DraggableStackable>> editorStack;
  bool firstStart = true;

  /// The parent of the item on top.
  Engine::Ref<Engine::GameObject> stack;
  Engine::Ref<DraggableStackable> _stackableParent;
  bool _inStack = false, dragStarted = false;
  std::optional<Engine::Color> originalSpriteColor;
  std::vector<Engine::Ref<DraggableStackable>> _tinted;
  /// Null if the object is not fit for stacking.
  Engine::Ref<Core::Draggable> _draggable;
  Engine::Ref<Core::DraggableSocketHandler> _handler;
  Engine::Ref<Engine::SortingGroup> sortingGroup;
};

}  // namespace Framework::Extensions
