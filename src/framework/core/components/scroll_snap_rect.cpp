/*
 * Turns a scroll view into a pager. On the first frame the pages are laid out and the content
 * position that centres each one is stored; the later steps work on those positions. A drag
 * cancels a running snap, and its end picks a page and sets _lerpTo, which OnFrame approaches
 * until it is close enough. The page buttons go through the same LerpToElement. _currentElement is
 * the page aimed at, while the selection icons follow the nearest page during motion.
 */
#include "framework/core/components/scroll_snap_rect.h"

namespace Framework::Core {
namespace {

using Engine::Vec2;

// Used as an upper bound, so that a long frame can't overshoot: rate 10 and a frame of 0.2 s give
// a share of 2, cut to 1.
constexpr float MinDecelerationValue = 1;
/// A squared distance.
constexpr float ElementToPositionDistanceOffset = 0.25f;

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

REGISTER_TYPE(ScrollSnapRect, "Framework.Core.ScrollSnapRect");

void ScrollSnapRect::Describe(Engine::TypeBuilder<ScrollSnapRect>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_startingElement", &ScrollSnapRect::_startingElement)
      .Field("_fastSwipeThresholdTime", &ScrollSnapRect::_fastSwipeThresholdTime)
      .Field("_fastSwipeThresholdDistance", &ScrollSnapRect::_fastSwipeThresholdDistance)
      .Field("_lerpToPositionDecelerationRate", &ScrollSnapRect::_lerpToPositionDecelerationRate)
      .Field("_prevButton", &ScrollSnapRect::_prevButton)
      .Field("_nextButton", &ScrollSnapRect::_nextButton)
      .Field("_unselectedElement", &ScrollSnapRect::_unselectedElement)
      .Field("_selectedElement", &ScrollSnapRect::_selectedElement)
      .Field("_elementSelectionIcons", &ScrollSnapRect::_elementSelectionIcons)
      .Property("CurrentElement", &ScrollSnapRect::CurrentElement)
      .Method("LerpToElement", &ScrollSnapRect::LerpToElement)
      .Method("NextButton_OnClick", &ScrollSnapRect::NextButton_OnClick)
      .Method("PreviousButton_OnClick", &ScrollSnapRect::PreviousButton_OnClick);
}

void ScrollSnapRect::OnFirstFrame() {
  _scrollRectComponent = GetComponentInChildren<Engine::ScrollView>();
  _container = _scrollRectComponent->Content();
  // Both axes or neither count as horizontal.
  _scrollHorizontally = _scrollRectComponent->Horizontal() || !_scrollRectComponent->Vertical();
  // The order matters: SetElement needs the stored positions, and MarkSelected needs the icon
  // images.
  LayOutElements();
  SetElement(_startingElement);
  SetUpSelectionIcons();
  MarkSelected(_currentElement);
  if (_nextButton) _nextButton->onClick.Subscribe(this, &ScrollSnapRect::NextButton_OnClick);
  if (_prevButton) _prevButton->onClick.Subscribe(this, &ScrollSnapRect::PreviousButton_OnClick);
  UpdateButtons();
}

void ScrollSnapRect::LayOutElements() {
  // Read before SetSize below, which overwrites the container's own height in a vertical view.
  const int size = Engine::ToInt(_scrollHorizontally ? GetComponentInChildren<Engine::RectTransform>()->Size().x
                                                     : _container->Size().y);
  const int count = _container->GetTransform().ChildCount();
  const int half = count * size / 2;
  const Vec2 along = _scrollHorizontally ? Vec2(1, 0) : Vec2(0, -1);
  _fastSwipeThresholdMaxLimit = size;
  _container->SetSize(_scrollHorizontally ? Engine::AxisX : Engine::AxisY, static_cast<float>(count * size));
  _container->SetAnchoredPosition(glm::abs(along) * static_cast<float>(half));
  for (int i = 0; i < count; ++i) {
    // Three pages of 1000 give half 1500 and horizontal positions -1000, 0 and 1000. The content
    // has to move the opposite way to centre them, so 1000, 0 and -1000 are stored.
    const Vec2 position = along * static_cast<float>(size / 2 - half + i * size);
    Engine::RectTransform::Of(_container->GetTransform().Child(i).GetGameObject()).SetAnchoredPosition(position);
    _elementsPositions.push_back(-position);
  }
}

void ScrollSnapRect::SetElement(int index) {
  if (Count() == 0) return Engine::Log::Warning("{} No elements to show!", GetType().Name());
  // Clamped to the whole list, without the margins that LerpToElement keeps.
  _currentElement = Engine::Clamp(index, 0, Count() - 1);
  _container->SetAnchoredPosition(_elementsPositions[_currentElement]);
}

void ScrollSnapRect::LerpToElement(int index) {
  if (Count() == 0) return;
  // With five pages the margin is 1 and the index is held to 1 to 3; with two pages it is held to
  // 0 to 1.
  _currentElement = Engine::Clamp(index, Margin(), Count() - 1 - Margin());
  _lerpTo = _elementsPositions[_currentElement];
}

void ScrollSnapRect::OnFrame() {
  if (!_lerpTo) return;
  // The view's own glide would pull against the snap.
  _scrollRectComponent->StopMovement();
  const float share = std::min(_lerpToPositionDecelerationRate * Engine::Time::Delta(), MinDecelerationValue);
  Vec2 position = glm::mix(_container->AnchoredPosition(), *_lerpTo, share);
  // The limit is squared, so the snap ends within half a unit and then lands on the exact
  // position.
  if (SquaredDistance(position, *_lerpTo) < ElementToPositionDistanceOffset) {
    position = *std::exchange(_lerpTo, std::nullopt);
    UpdateButtons();
  }
  _container->SetAnchoredPosition(position);
  MarkSelected(GetNearestElement());
}

void ScrollSnapRect::OnBeginDrag(Engine::PointerEvent&) {
  _lerpTo.reset();
  // Makes the next OnDrag count as the first, which records where and when the swipe began.
  _dragging = false;
}

void ScrollSnapRect::OnDrag(Engine::PointerEvent&) {
  if (std::exchange(_dragging, true)) return MarkSelected(GetNearestElement());
  _timeStamp = Engine::Time::PreciseUnscaledNow();
  _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(Engine::PointerEvent&) {
  const Vec2 moved = _container->AnchoredPosition() - _startPosition;
  // Positive means towards the next page: the content moves left in a horizontal view and up in a
  // vertical one.
  const float distance = _scrollHorizontally ? -moved.x : moved.y;
  // With pages of 1000 and the default thresholds, a move of -150 in 0.2 s goes one page on,
  // though the old page is still the nearest. A move of a full page or more goes to the nearest
  // page instead.
  const bool isFastSwipe = Engine::Time::PreciseUnscaledNow() - _timeStamp < _fastSwipeThresholdTime &&
                           std::abs(distance) > static_cast<float>(_fastSwipeThresholdDistance) &&
                           std::abs(distance) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  LerpToElement(isFastSwipe ? _currentElement + (distance > 0 ? 1 : -1) : GetNearestElement());
  _dragging = false;
}

int ScrollSnapRect::GetNearestElement() const {
  if (Count() == 0) return _currentElement;
  const auto distance = [at = _container->AnchoredPosition()](Vec2 position) { return SquaredDistance(position, at); };
  // On a tie the lower index wins.
  return static_cast<int>(std::ranges::min_element(_elementsPositions, {}, distance) - _elementsPositions.begin());
}

void ScrollSnapRect::UpdateButtons() {
  if (_nextButton) _nextButton->SetInteractable(_currentElement < Count() - 1 - Margin());
  if (_prevButton) _prevButton->SetInteractable(_currentElement > Margin());
}

void ScrollSnapRect::SetUpSelectionIcons() {
  if (!_unselectedElement || !_selectedElement) return;
  if (!_elementSelectionIcons || _elementSelectionIcons->ChildCount() != Count()) {
    return Engine::Log::Warning("Different count of elements and selection icons - will not show element selection");
  }
  for (int i = 0; i < Count(); ++i) {
    // A missing image is still added as null, to keep the indices in line with the pages;
    // MarkSelected skips it.
    if (!_elementSelectionImages.emplace_back(_elementSelectionIcons->Child(i).GetComponent<Engine::Image>())) {
      Engine::Log::Warning("Element selection icon at position {} is missing Image component", i);
    }
  }
}

void ScrollSnapRect::MarkSelected(int index) {
  if (_elementSelectionImages.empty() || index == _previousElementSelectionIndex) return;
  const auto show = [this](int icon, Engine::Ref<Engine::Picture> picture) {
    // The index is -1 before the first selection, when there is no old icon to reset.
    if (icon < 0 || !_elementSelectionImages[icon]) return;
    _elementSelectionImages[icon]->SetPicture(picture);
    _elementSelectionImages[icon]->SetNativeSize();
  };
  show(std::exchange(_previousElementSelectionIndex, index), _unselectedElement);
  show(index, _selectedElement);
}

}  // namespace Framework::Core
