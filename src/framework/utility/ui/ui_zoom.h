#pragma once

#include "engine/ui/scroll_view.h"

namespace Framework {

/// Zooms a scroll view's content by pinch or wheel, about the point that is touched.
class UIZoom : public Engine::Behaviour,
               public Engine::IScrollHandler,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler {
 public:
  static void Describe(Engine::TypeBuilder<UIZoom>& type);

  Engine::Event<> ScaleChanged, PositionChanged, AnythingChanged;

  Engine::Ref<Engine::RectTransform> GetRectTransform() const { return _rectTransform; }
  /// Where the scale is heading.
  float DesiredScale() const { return _desiredScale; }

  /// `point` is in the rectangle's own space. Returns whether anything changed.
  bool HandleZoom(float delta, Engine::Vec2 point);
  void SetZoom(float scale);
  void SetPosition(Engine::Vec3 position);

  void OnPointerDown(Engine::PointerEvent& event) override { _pointers.push_back(event.pointerId); }
  void OnPointerUp(Engine::PointerEvent& event) override { std::erase(_pointers, event.pointerId); }
  void OnScroll(Engine::PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Engine::Vec2 LocalTouch(int pointerId) const;
  float Scale() const { return _rectTransform->GetTransform().LocalScale().x; }

  float _zoomSpeed = 0.1f;
  float _maxZoom = 10;
  float _minZoom = 0.1f;
  Engine::Ref<Engine::ScrollView> _scrollRect;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  float _animationDuration = 0.3f;

  /// In the order pressed.
  std::vector<int> _pointers;
  std::optional<float> _lastDistance;
  float _desiredScale = 0;
};

}  // namespace Framework
