/*
 * Pays a reward line straight into its saved currency, or shows it as a picture with an amount.
 * DisplayReward resets the place and grows it with the amount hidden; PlayTextAnimation then
 * reveals the amount and shrinks the picture away.
 */
#include "game/actors/growth/currency_reward.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(CurrencyReward, "CurrencyReward");

void CurrencyRewardInfo::Credit() const {
  // The sum is made in double, so that 2147483647 + 30 doesn't overflow an int before ToInt gets
  // it.
  SavableIntValueCurrency->SetValue(ToInt(static_cast<double>(SavableIntValueCurrency->Value()) + Amount));
}

void CurrencyReward::Describe(TypeBuilder<CurrencyReward>& type) {
  type.Base<Behaviour>()
      .Field("rewardedAmount", &CurrencyReward::rewardedAmount, FromChildren | Required)
      .Field("rewardSprite", &CurrencyReward::rewardSprite, FromChildren | Required)
      .Field("moveTextYDistance", &CurrencyReward::moveTextYDistance)
      .Field("scaleMultiplier", &CurrencyReward::scaleMultiplier);
}

void CurrencyReward::DisplayReward(Ref<Picture> sprite, int amount, Vec2 scale) {
  // A shrink still running from the last reward would overwrite the picture's scale set below.
  KillTweens();
  rewardSprite->GetTransform().SetLocalScale(scale * scaleMultiplier);
  rewardSprite->SetPicture(sprite);
  rewardedAmount->SetText(fmt::format("+{}", amount));
  rewardedAmount->GetGameObject().SetActive(false);
  GetTransform().SetLocalScale(0);
  Tweens::Scale(GetTransform(), 1.0f, ScaleTweenDuration);
}

float CurrencyReward::PlayTextAnimation() {
  Transform& label = rewardedAmount->GetTransform();
  label.GetGameObject().SetActive(true);
  // An earlier play leaves the label risen and transparent, so position and alpha start afresh.
  label.SetLocalPosition(Vec3(0));
  rewardedAmount->SetColor(rewardedAmount->GetColor().WithAlpha(1));
  Tweens::LocalMoveY(label, moveTextYDistance, ScaleTweenDuration);
  Tweens::Fade(*rewardedAmount, 0, TextFadeDuration).SetDelay(ScaleTweenDuration);
  // The currency itself is on its way to the counter.
  Tweens::Scale(rewardSprite->GetTransform(), Vec2(0), TextFadeDuration);
  // The fade waits for the rise to end: 0.5 + 0.2 = 0.7 seconds.
  return ScaleTweenDuration + TextFadeDuration;
}

void CurrencyReward::KillTweens() {
  Tweens::Kill(GetTransform(), true);
  Tweens::Kill(rewardSprite->GetTransform());
  Tweens::Kill(rewardedAmount->GetTransform());
  // The fade runs on the text itself, not on its transform, and needs its own kill.
  Tweens::Kill(rewardedAmount);
}

}  // namespace Game
