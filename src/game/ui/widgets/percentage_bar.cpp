/*
 * Shows a share as the width of a sprite and as text. SetValue and both forms of SetPercent go
 * through Fill, which resizes the sprite at once or over time with a highlight travelling along
 * its end, and then set the text. The numeric ones build it from a template, with each number
 * rounded and formatted on the way in. The sprite's designed width stands for full, so FullSize
 * has to record it before the first resize.
 */
#include "game/ui/widgets/percentage_bar.h"

#include "engine/render/sprite.h"
#include "engine/text/text_block.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float FillSeconds = 1;

/// Reads "F2" and "0.00" as two decimals, "0.##" as up to two and "00" as at least two digits.
std::string FormatWith(std::string_view format, float number) {
  if (format.size() == 2 && (format[0] == 'F' || format[0] == 'f') && std::isdigit(format[1])) {
    return fmt::format("{:.{}f}", number, format[1] - '0');
  }
  // An empty format, or one with other characters such as "F10", falls back to at most seven
  // significant digits.
  if (format.empty() || format.find_first_not_of("0#.") != std::string_view::npos) {
    return fmt::format("{:.7g}", number);
  }
  const std::string_view whole = format.substr(0, format.find('.'));
  // The min keeps substr within the string when there is no point: "00" would ask for position 3,
  // so 2 is used and the fraction comes out empty.
  const std::string_view fraction = format.substr(std::min(whole.size() + 1, format.size()));
  // The width covers the whole text, so the decimals, the point and a minus sign are added to the
  // zeros. "00.0#" gives 2 + 2 + 1 = 5, which prints 3.5 as "03.50", and -3.5 gets 6 for "-03.50".
  const auto width = std::ranges::count(whole, '0') + fraction.size() + !fraction.empty() + (number < 0);
  std::string text = fmt::format("{:0{}.{}f}", number, width, fraction.size());
  // Each # allows one trailing zero to go: under "0.0#" the number 2 is first "2.00" and then
  // "2.0".
  for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.ends_with('0'); --optional) {
    text.pop_back();
  }
  // Under "0.##" the number 2 has been cut down to "2." by now.
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

REGISTER_TYPE(PercentageBar, "PercentageBar");
REGISTER_ENUM(PercentageBar::RoundingMode, "PercentageBar+RoundingMode", None, Floor, Ceiling, Round);

void PercentageBar::Describe(TypeBuilder<PercentageBar>& type) {
  type.Base<Behaviour>()
      .Field("_sprite", &PercentageBar::_sprite)
      .Field("_text", &PercentageBar::_text)
      .Field("_highlight", &PercentageBar::_highlight)
      .Field("_textTemplate", &PercentageBar::_textTemplate)
      .Field("_floatFormat", &PercentageBar::_floatFormat)
      .Field("_percentMultiply", &PercentageBar::_percentMultiply)
      .Field("_roundingMode", &PercentageBar::_roundingMode)
      .Property("Value", &PercentageBar::Value)
      .Property("Percent", &PercentageBar::Percent)
      .Method("SetValue", &PercentageBar::SetValue)
      .Method("SetPercent", [](PercentageBar& bar, float percent, bool animate) { bar.SetPercent(percent, animate); });
}

void PercentageBar::OnCreate() {
  if (_sprite) FullSize();
  // An animated fill may have started before creation, and its highlight has to stay visible.
  if (_highlight) _highlight->GetGameObject().SetActive(_highlightTween.IsAlive());
}

void PercentageBar::OnDestroy() {
  _spriteTween.Kill();
  _highlightTween.Kill();
}

// Taken on first use, since a bar may be set before its object has ever been active.
Vec2 PercentageBar::FullSize() {
  if (!_size) _size = _sprite->Size();
  return *_size;
}

void PercentageBar::SetValue(float maximum, float current, bool animate) {
  _value = current;
  // A maximum of zero shows an empty bar instead of dividing by it.
  Fill(maximum == 0 ? 0 : current / maximum, animate);
  WriteText("{1}/{0}", {maximum, current});
}

void PercentageBar::SetPercent(float percent, bool animate) {
  Fill(percent, animate);
  WriteText("{0}%", {_percentMultiply * percent});
}

void PercentageBar::SetPercent(std::string_view text, float percent, bool animate) {
  Fill(percent, animate);
  if (_text) _text->SetText(text);
}

void PercentageBar::Fill(float share, bool animate) {
  _percent = share;
  if (!_sprite) return;
  const Vec2 from = _sprite->Size();
  // A share of 0.25 brings a bar 400 wide to 100, at its present height. NaN is drawn as empty,
  // since it would spoil the sprite's size.
  const Vec2 to{Lerp(0.0f, FullSize().x, std::isnan(share) ? 0 : share), from.y};
  // An earlier fill still running would fight over the width, also when the new size is set at
  // once.
  Tweens::Kill(_sprite);
  _highlightTween.Kill();
  if (_highlight) _highlight->GetGameObject().SetActive(animate);
  if (!animate) return _sprite->SetSize(to);

  _spriteTween = Tweens::Property(*_sprite, &Sprite::Size, &Sprite::SetSize, to, FillSeconds);
  if (!_highlight) return;
  // With the bar's pivot at its left end, a width is also the x of its right end. The highlight
  // therefore moves from the old width to the new one, in the same time as the sprite.
  _highlight->GetTransform().SetLocalPosition(Vec3(from.x, 0, 0));
  _highlightTween = Tweens::LocalMoveX(_highlight->GetTransform(), to.x, FillSeconds).OnComplete(this, [this] {
    _highlight->GetGameObject().SetActive(false);
  });
}

void PercentageBar::WriteText(std::string_view defaultTemplate, std::initializer_list<float> numbers) {
  if (!_text) return;
  if (_textTemplate.empty()) _textTemplate = defaultTemplate;
  std::string text = _textTemplate;
  int index = 0;
  for (const float number : numbers) {
    const std::string slot = fmt::format("{{{}}}", index++);
    // A slot may occur several times. The search ends because a formatted number contains no
    // braces.
    for (std::size_t at; (at = text.find(slot)) != std::string::npos;) {
      text.replace(at, slot.size(), FormatNumber(number));
    }
  }
  _text->SetText(text);
}

std::string PercentageBar::FormatNumber(float number) const {
  // Rounding comes before formatting, so 66.7 with Floor and the format "0.0" reads "66.0".
  switch (_roundingMode) {
    case RoundingMode::None: break;
    case RoundingMode::Floor: number = std::floor(number); break;
    case RoundingMode::Ceiling: number = std::ceil(number); break;
    case RoundingMode::Round: number = Round(number); break;
  }
  return FormatWith(_floatFormat, number);
}

}  // namespace Game
