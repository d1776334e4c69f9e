/*
 * Shared ground for the interface tests: it builds a scene from YAML, feeds in touches and
 * compares screen rectangles. Every touch helper runs a frame after its event, so a tap spans two
 * frames. Rectangles are x, y, width, height in pixels, with y growing upwards from the
 * bottom-left corner.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/game_test.h"

namespace Engine {

/// A camera and a canvas of 1280 by 720, where a unit is a pixel.
class CanvasTest : public Testing::GameTest {
 protected:
  /// `children` is the inside of a YAML flow list.
  void LoadCanvas(std::string_view children, std::string_view canvas = "{}") {
    // Doubled braces come out of fmt as single ones; `canvas` and `children` are pasted in
    // unescaped, so both must already be valid YAML.
    Load(
        fmt::format("[{{name: Camera, position: [3, 3.84, -10], Camera: {{}}}},"
                    " {{name: Canvas, Canvas: {}, children: [{}]}}]",
                    canvas, children));
    Step();
  }

  Rect ScreenRect(std::string_view name) { return Get<RectTransform>(name).ScreenRect(); }

  void ExpectRects(std::initializer_list<std::pair<const char*, Rect>> expected) {
    for (const auto& [name, rect] : expected) {
      const Rect actual = ScreenRect(name);
      EXPECT_THAT((std::vector{actual.x, actual.y, actual.width, actual.height}),
                  testing::Pointwise(testing::FloatNear(0.02f), {rect.x, rect.y, rect.width, rect.height}))
          << name;
    }
  }

  void Press(Vec2 point, int finger = 0) {
    Service<Input>().Press(finger, point);
    Step();
  }
  void Move(Vec2 point, int finger = 0) {
    Service<Input>().Move(finger, point);
    Step();
  }
  void Release(int finger = 0) {
    Service<Input>().Release(finger);
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(std::string_view name) { Tap(ScreenRect(name).Center()); }
};

}  // namespace Engine
