/*
 * Animates one reward row: it grows into view, its multiplier jumps onto the amount, the amount
 * counts up and the icon flies off. SetAmountText also stores the number shown, and the later
 * count starts from there, so it has to come first. The multiplier's jump starts the count when it
 * lands; the caller starts the other animations.
 */
#include "game/minigames/popups/currency_item.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float IntroSeconds = 0.5f, CountSeconds = 1, IconFlightSeconds = 0.3f;
constexpr float GlowAlpha = 0.7f, GlowSeconds = 0.9f;
constexpr float JumpSeconds = 1.2f, JumpHeight = 70, JumpScale = 1.5f, TurnDegrees = -50, TurnSeconds = 0.4f;
constexpr int TickEvery = 5;

Tween AndBack(Tween tween, Ease ease) { return tween.SetEase(ease).SetLoops(2, LoopType::Yoyo); }

}  // namespace

REGISTER_TYPE(CurrencyItem, "CurrencyItem");

void PlayGlow(Image& glow) { AndBack(Tweens::Fade(glow, GlowAlpha, GlowSeconds), Ease::OutQuad); }

void CurrencyItem::Describe(TypeBuilder<CurrencyItem>& type) {
  using Self = CurrencyItem;
  type.Field("rewardObject", &Self::rewardObject, Required)
      .Field("_amountText", &Self::_amountText, Required)
      .Field("_multiplierIndicator", &Self::_multiplierIndicator, Required)
      .Field("_multiplierText", &Self::_multiplierText, Required)
      .Field("_icon", &Self::_icon, Required)
      .Field("_iconEffect", &Self::_iconEffect, Required)
      .Field("_iconPath", &Self::_iconPath)
      .Field("_increaseCountSound", &Self::_increaseCountSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup);
}

void CurrencyItem::SetAmountText(int amount) {
  _amount = amount;
  _amountText->SetText(fmt::format("+{}", amount));
}

void CurrencyItem::SetRewardMultiplier(int multiplier) {
  _multiplierIndicator->SetActive(true);
  _multiplierText->SetText(fmt::format("x{}", multiplier));
}

void CurrencyItem::PlayIntroAnimation(float delay) {
  // Set at once rather than by the tween, so the row stays unseen during the delay.
  rewardObject->GetTransform().SetLocalScale(0.0f);
  Tweens::Scale(rewardObject->GetTransform(), 1.0f, IntroSeconds).SetDelay(delay);
}

void CurrencyItem::PlayMultiplierAnimation(int target) {
  Transform& multiplier = _multiplierText->GetTransform();
  Tweens::MoveX(multiplier, _amountText->GetTransform().Position().x, JumpSeconds)
      .SetEase(Ease::InOutExpo)
      .OnComplete([this, target] {
        _multiplierText->GetGameObject().SetActive(false);
        PlayAmountTextAnimation(target);
      });
  // The hop takes 0.6 seconds up and 0.6 down, landing just as the sideways move of 1.2 seconds
  // ends.
  AndBack(Tweens::LocalMoveY(multiplier, multiplier.LocalPosition().y + JumpHeight, JumpSeconds / 2), Ease::InExpo);
  AndBack(Tweens::Scale(multiplier, JumpScale, JumpSeconds / 2), Ease::InOutExpo);
  AndBack(Tweens::LocalRotate(multiplier, {0, 0, TurnDegrees}, TurnSeconds), Ease::InOutExpo);
}

void CurrencyItem::PlayAmountTextAnimation(int target) {
  // The exchange stores the target and passes on the old amount as the start, so a further count
  // would go on from here.
  CountUp(*_amountText, "+", std::exchange(_amount, target), target);
}

void CurrencyItem::CountUp(Text& label, std::string prefix, int from, int to) const {
  const auto show = [this, &label, prefix, shown = from](int value) mutable {
    label.SetText(prefix + std::to_string(value));
    // A value that is shown for several frames ticks only once, and the starting value not at all.
    // From 3 to 12 there is a tick at 5 and at 10, unless the tween skips over them.
    if (std::exchange(shown, value) != value && value % TickEvery == 0 && _increaseCountSound) {
      _increaseCountSound->Play(rewardObject->GetTransform(), _audioMixerGroup);
    }
  };
  Tweens::Count(
      label, [from] { return from; }, show, to, CountSeconds);
}

void CurrencyItem::PlayIconToTargetAnimation() {
  if (_iconPath.empty()) return;
  std::vector<Vec3> points;
  // Positions are read once, so moving a path point later doesn't bend a flight under way.
  for (const auto& point : _iconPath) points.push_back(point->Position());
  Tweens::Path(*_icon, points, IconFlightSeconds, {.type = PathType::CatmullRom}).OnComplete([icon = _icon] {
    icon->GetGameObject().SetActive(false);
  });
}

}  // namespace Game
