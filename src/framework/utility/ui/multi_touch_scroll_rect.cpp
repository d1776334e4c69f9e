/*
 * Shows the base scroll view one made-up pointer on handhelds: the drag events only record what
 * each finger did, and OnFrame moves that pointer by the mean of their deltas. On desktops the
 * events pass straight through, and on other device types they are dropped.
 */
#include "framework/utility/ui/multi_touch_scroll_rect.h"

#include "engine/platform/device.h"

namespace Framework {
namespace {

using DeviceType = Engine::Device::Type;

bool IsOn(DeviceType type) { return Engine::Service<Engine::Device>().GetType() == type; }

}  // namespace

REGISTER_TYPE(MultiTouchScrollRect, "MultiTouchScrollRect");

void MultiTouchScrollRect::OnBeginDrag(Engine::PointerEvent& event) {
  if (IsOn(DeviceType::Handheld)) {
    _pointers.push_back({event.pointerId, {}});
    // Only the first finger begins the base drag; its event seeds the position that OnFrame moves
    // from then on.
    if (_pointers.size() == 1) ScrollView::OnBeginDrag(_average = event);
    Engine::Log::Info("Begin!");
  } else if (IsOn(DeviceType::Desktop)) {
    ScrollView::OnBeginDrag(event);
  }
}

void MultiTouchScrollRect::OnDrag(Engine::PointerEvent& event) {
  if (IsOn(DeviceType::Handheld)) {
    _average.pressHit = event.hit;
    for (Finger& finger : _pointers) {
      if (finger.pointerId == event.pointerId) finger.delta = event.delta;
    }
  } else if (IsOn(DeviceType::Desktop)) {
    ScrollView::OnDrag(event);
    PositionChanged.Raise();
  }
}

void MultiTouchScrollRect::OnEndDrag(Engine::PointerEvent& event) {
  if (IsOn(DeviceType::Handheld)) {
    std::erase_if(_pointers, [&](const Finger& finger) { return finger.pointerId == event.pointerId; });
    // Lifting one of several fingers must not end the drag for the rest.
    if (_pointers.empty()) ScrollView::OnEndDrag(_average);
  } else if (IsOn(DeviceType::Desktop)) {
    ScrollView::OnEndDrag(event);
  }
}

void MultiTouchScrollRect::OnFrame() {
  if (_pointers.empty()) return;
  Engine::Vec2 sum;
  // Taking a delta leaves zero behind, so a finger that sends no event before the next frame adds
  // no motion. Deltas of 10 and 20 move the position by 15.
  for (Finger& finger : _pointers) sum += std::exchange(finger.delta, {});
  _average.position += sum / static_cast<float>(_pointers.size());
  ScrollView::OnDrag(_average);
  PositionChanged.Raise();
}

void MultiTouchScrollRect::OnDisable() {
  _pointers.clear();  // Their releases won't arrive.
  ScrollView::OnDisable();
}

}  // namespace Framework
