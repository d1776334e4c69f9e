#pragma once

#include "engine/ui/scroll_view.h"

namespace Framework::Core {

/// Lays out the children of a scroll view's content as pages, and snaps to one after a drag. From three pages on, the
/// first and the last are only margins and are never snapped to.
class ScrollSnapRect : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::TypeBuilder<ScrollSnapRect>& type);

  void LerpToElement(int index);
  void NextButton_OnClick() { LerpToElement(_currentElement + 1); }
  void PreviousButton_OnClick() { LerpToElement(_currentElement - 1); }
  int CurrentElement() const { return _currentElement; }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int Count() const { return static_cast<int>(_elementsPositions.size()); }
  /// How many elements at either end are never snapped to.
  int Margin() const { return Count() >= 3 ? 1 : 0; }
  void LayOutElements();
  void SetElement(int index);
  int GetNearestElement() const;
  void UpdateButtons();
  void SetUpSelectionIcons();
  void MarkSelected(int index);

  int _startingElement = 1;
  float _fastSwipeThresholdTime = 0.3f;
  int _fastSwipeThresholdDistance = 100;
  float _lerpToPositionDecelerationRate = 10;
  Engine::Ref<Engine::Button> _prevButton, _nextButton;
  Engine::Ref<Engine::Picture> _unselectedElement, _selectedElement;
  Engine::Ref<Engine::Transform> _elementSelectionIcons;

  Engine::Ref<Engine::ScrollView> _scrollRectComponent;
  Engine::Ref<Engine::RectTransform> _container;
  bool _scrollHorizontally = true;
  int _currentElement = 0;
  /// The content's position that centres each element.
  std::vector<Engine::Vec2> _elementsPositions;
  int _fastSwipeThresholdMaxLimit = 0;
  std::optional<Engine::Vec2> _lerpTo;
  bool _dragging = false;
  double _timeStamp = 0;
  Engine::Vec2 _startPosition{};
  /// Empty when no selection is shown.
  std::vector<Engine::Ref<Engine::Image>> _elementSelectionImages;
  int _previousElementSelectionIndex = -1;
};

}  // namespace Framework::Core
