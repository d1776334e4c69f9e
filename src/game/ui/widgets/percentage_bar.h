#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Sprite;
class TextBlock;
}  // namespace Engine

namespace Game {

/// A bar in the world: a sliced sprite, with its pivot at the left end, drawn at a share of its full width.
class PercentageBar : public Engine::Behaviour {
 public:
  enum class RoundingMode { None = 0, Floor = 1, Ceiling = 2, Round = 3 };

  static void Describe(Engine::TypeBuilder<PercentageBar>& type);

  /// The last `current` given to `SetValue`.
  float Value() const { return _value; }
  /// A share, 1 for full; not clamped.
  float Percent() const { return _percent; }

  void SetValue(float maximum, float current, bool animate);
  void SetPercent(float percent, bool animate);
  void SetPercent(std::string_view text, float percent, bool animate);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Engine::Vec2 FullSize();
  void Fill(float share, bool animate);
  void WriteText(std::string_view defaultTemplate, std::initializer_list<float> numbers);
  std::string FormatNumber(float number) const;

  Engine::Ref<Engine::Sprite> _sprite, _highlight;
  Engine::Ref<Engine::TextBlock> _text;
  /// `{0}` is the maximum or the percentage, `{1}` the current value.
  std::string _textTemplate;
  std::string _floatFormat;
  float _percentMultiply = 100;
  RoundingMode _roundingMode = RoundingMode::None;

  float _value = 0, _percent = 0;
  std::optional<Engine::Vec2> _size;
  Engine::Tween _spriteTween, _highlightTween;
};

}  // namespace Game
