#pragma once

#include "engine/render/camera.h"
#include "framework/core/components/scroll_snap_rect.h"
#include "game/ui/widgets/sidebar.h"

namespace Game {

/// On a collider: hears of the items that are let go in it or above it.
class DraggableSidebarButtonDragDetector : public Engine::Behaviour {
 public:
  /// Gets the id of the item's button.
  Engine::Event<const std::string&> OnSidebarButtonDragEnded;

  void SetDraggedTarget(const std::string& draggedItemId) { OnSidebarButtonDragEnded.Raise(draggedItemId); }
};

/// A button of an upright sidebar. A drag to the right pulls an item out of it; any other scrolls the sidebar.
class DraggableSidebarButton : public SidebarButton,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
 public:
  /// In pixels.
  static constexpr float RequiredDistanceForDragTrigger = 100, RequiredYDistanceForScrollMovement = 15;

  static void Describe(Engine::TypeBuilder<DraggableSidebarButton>& type);

  Engine::Event<DraggableSidebarButton&> OnDragBegin;
  /// Only if an item came out. The listener takes the item over.
  Engine::Event<DraggableSidebarButton&> OnDragEnd;

  using SidebarButton::Initialize;
  virtual void Initialize(std::shared_ptr<SidebarButtonData> data, Engine::Ref<Engine::Camera> camera,
                          Engine::Ref<Engine::GameObject> item, Engine::Ref<Engine::Transform> parent);

  virtual bool CanBeDragged() const { return _canBeDragged; }
  void SetCanBeDragged(bool can) { _canBeDragged = can; }
  Engine::Ref<Engine::GameObject> DraggedItem() const { return _draggedItem; }
  /// Holds while `OnDragEnd` is raised.
  bool DraggedOnDetector() const { return _draggedOnDetector; }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 protected:
  virtual void SetEndDragProperties();

  bool isDraggingScrollbar = false;

 private:
  void Scroll(float y);

  Engine::Ref<Engine::GameObject> instantiateItem;
  Engine::Ref<Engine::Camera> cachedMainCamera;
  Engine::Ref<Engine::Transform> instanceParent;
  Engine::Ref<Framework::Core::ScrollSnapRect> scrollSnapRect;
  /// Where the drag began, and how high it was at the last step of scrolling.
  float beginDragX = 0, previousMousePosition = 0;
  Engine::Ref<Engine::GameObject> _draggedItem;
  bool _canBeDragged = true, _draggedOnDetector = false;
};

}  // namespace Game
