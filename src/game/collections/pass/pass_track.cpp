/*
 * Builds the columns of the pass and takes each prize from locked to paid. BuddyPassManager
 * creates the columns as soon as it is created and lists their stars in TotalStars, which the
 * progress bar, the scroll position and the VIP row then work on. SetProgress lights a star at its
 * half, and that makes the cells of its column claimable. A tap notes the claimed flag, and the
 * prize is paid when the button's closing tween ends, or earlier if the cell is disabled. The
 * scroll position and the collected cards follow through events. At the end stand the plain
 * buttons that open and close scenes and popups.
 */
#include "game/collections/pass/pass_track.h"

#include <limits>

#include "engine/platform/preferences.h"
#include "engine/tween/tween_components.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/managers/manager_runner.h"
#include "game/collections/pass/pass_progress.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/ui/banner_ads_manager.h"
#include "game/ui/widgets/ui_shine.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(BuddyPassBaseType, "BuddyPassBaseType");
REGISTER_TYPE(BuddyPassFreeType, "BuddyPassFreeType");
REGISTER_TYPE(BuddyPassVIPType, "BuddyPassVIPType");
REGISTER_TYPE(BuddyPassSpecialType, "BuddyPassSpecialType");
REGISTER_TYPE(ShowPopUp, "ShowPopUp");
REGISTER_TYPE(BuddyPassStar, "BuddyPassStar");
REGISTER_TYPE(BuddyPassManager, "BuddyPassManager");
REGISTER_TYPE(BuddyPassScrollRectPosition, "BuddyPassScrollRectPosition");
REGISTER_TYPE(BuddyPassVIPBoughtBehaviour, "BuddyPassVIPBoughtBehaviour");
REGISTER_TYPE(BuddyPassClickedRewardsManager, "BuddyPassClickedRewardsManager");
REGISTER_TYPE(BuddyPassRewardCollectedPopUp, "BuddyPassRewardCollectedPopUp");
REGISTER_TYPE(BuddyPassButtonPulseEffect, "BuddyPassButtonPulseEffect");
REGISTER_TYPE(ButtonBase, "ButtonBase");
REGISTER_TYPE(LoadScene, "LoadScene");
REGISTER_TYPE(UnloadScene, "UnloadScene");

namespace {

// A type of its own, so that Service<LevelUp>() means this event and not some other Event<>
// without arguments.
struct LevelUp : Event<> {};

/// The amount a cell shows, "+N", or none.
void SetAmountText(Text& text, const BuddyPassScriptableReward& reward) {
  // The amount interface is not a base of the reward class, so only a cast at run time can tell
  // whether this prize has one. An amount of 50 shows as "+50"; a prize without an amount switches
  // the text object off, so the template's sample text does not show.
  if (const auto counted = dynamic_cast<const IRewardHaveAmount*>(&reward)) {
    text.SetText("+" + std::to_string(counted->Value()));
  } else {
    text.GetGameObject().SetActive(false);
  }
}

// Also finds a cell that is switched off in the template. A missing cell stops the build with the
// names of the column and the kind, since the callers go on to use the result without a test.
template <class Cell>
Cell& FirstCell(GameObject& column, std::string_view what) {
  const auto cell = column.GetComponentInChildren<Cell>(Inactive::Include);
  if (!cell) throw std::runtime_error(fmt::format("{} has no {} cell", column.Name(), what));
  return *cell;
}

BuddyPassStar& StarOf(GameObject& column) {
  const auto star = column.GetComponentInChildren<BuddyPassStar>(Inactive::Include);
  if (!star) throw std::runtime_error(column.Name() + " has no star");
  return *star;
}

}  // namespace

// Columns.

BuddyPassStar& BuddyPassNormalColumn::CreateBuddyPassColumn(Transform& spawnLocation, int level) {
  // Both prizes are validated before the template is instantiated, so that nothing has been built
  // yet if one of them objects.
  vipScriptableReward->Validate();
  freeScriptableReward->Validate();
  GameObject& column = *Instantiate(*levelTemplate, &spawnLocation);
  column.SetName(fmt::format("Level {}", level));
  BuddyPassVIPType& vip = FirstCell<BuddyPassVIPType>(column, "VIP");
  vip.GetGameObject().SetName(fmt::format("VIP Side {}", level));
  if (vipSprite) vip.Icon().SetPicture(vipSprite);
  // The effect stays at size zero until UnlockRoutine lets it grow after a claim.
  vip.Effect().GetTransform().SetLocalScale(Vec3(0));
  // The cell must have its prize before its first frame, where it asks IsClaimed; without a prize
  // it would take itself for unclaimed.
  vip.Reward = vipScriptableReward;
  vip.Audio().SetClip(itemUnlockedClip);
  SetAmountText(vip.AmountText(), *vipScriptableReward);
  BuddyPassFreeType& free = FirstCell<BuddyPassFreeType>(column, "FREE");
  free.GetGameObject().SetName(fmt::format("FREE Side {}", level));
  if (freeSprite) free.Icon().SetPicture(freeSprite);
  free.Reward = freeScriptableReward;
  free.Audio().SetClip(itemUnlockedClip);
  SetAmountText(free.AmountText(), *freeScriptableReward);
  return StarOf(column);
}

// Builds a single cell where a normal column has two. No amount is written, so the amount text
// stays as the template has it.
BuddyPassStar& BuddyPassSpecialColumn::CreateBuddyPassColumn(Transform& spawnLocation, int level) {
  GameObject& column = *Instantiate(*levelTemplate, &spawnLocation);
  column.SetName(fmt::format("Level {}", level));
  BuddyPassSpecialType& special = FirstCell<BuddyPassSpecialType>(column, "special");
  special.GetGameObject().SetName(fmt::format("Special Side {}", level));
  if (specialRewardIcon) special.Icon().SetPicture(specialRewardIcon);
  special.Effect().GetTransform().SetLocalScale(Vec3(0));
  special.Reward = specialScriptableReward;
  special.Audio().SetClip(itemUnlockedClip);
  return StarOf(column);
}

// Cells.

void BuddyPassBaseType::Describe(TypeBuilder<BuddyPassBaseType>& type) {
  type.Base<Behaviour>()
      .Field("rewardIcon", &BuddyPassBaseType::rewardIcon, Required)
      .Field("rewardFrame", &BuddyPassBaseType::rewardFrame, Required)
      .Field("rewardButton", &BuddyPassBaseType::rewardButton, Required)
      .Field("rewardUnlocked", &BuddyPassBaseType::rewardUnlocked, Required)
      .Field("glowFrame", &BuddyPassBaseType::glowFrame, Required)
      .Field("glowEffect", &BuddyPassBaseType::glowEffect, Required)
      .Field("shine", &BuddyPassBaseType::shine)
      .Field("audioSource", &BuddyPassBaseType::audioSource, Required)
      .Field("rewardAmountText", &BuddyPassBaseType::rewardAmountText, Required)
      .Property("IsClaimable", &BuddyPassBaseType::IsClaimable)
      .Property("IsClaimed", &BuddyPassBaseType::IsClaimed)
      .Property("IsPending", &BuddyPassBaseType::IsPending);
}

// A GUID of the wrong length is logged but still gives a key, so the flag is written and read
// under the same text either way. The caller must make sure that Reward is set.
std::string BuddyPassBaseType::GetPrefsKey() const {
  if (!Reward->ValidGuid()) Log::Error("{} has invalid GUID", GetGameObject().Name());
  return Reward->ClaimedKey();
}

// Tests Reward first because GetPrefsKey reaches through it. The flag is read afresh at each call,
// so a claim made in another cell with the same prize shows here too.
bool BuddyPassBaseType::IsClaimed() const { return Reward && Preferences::GetInt(GetPrefsKey()) == 1; }

// This and UnlockAvailable can come in either order, since the star may light before or after the
// cell's first frame. Both therefore subscribe to the button, and _listening keeps it to one
// subscription.
void BuddyPassBaseType::OnFirstFrame() {
  _buddyPassClickedRewardsManager = Scenes::FindComponent<BuddyPassClickedRewardsManager>();
  if (IsClaimed()) {
    if (!_claimable) rewardButton->SetInteractable(false);
    return;
  }
  if (!_listening) {
    _listening = true;
    rewardButton->onClick.Subscribe(this, [this] {
      // The subscription lasts as long as the cell, so the tap itself must ask whether the prize
      // is open; before the star lights, or after a claim, it does nothing.
      if (_claimable) RewardButton_OnClick();
    });
  }
}

// Opens the cell for claiming, or shows the claimed mark if the prize was taken earlier. It may
// run more than once for a cell: for a VIP cell the star calls it and the lock routine calls it
// again.
void BuddyPassBaseType::UnlockAvailable() {
  if (IsClaimed()) {
    rewardUnlocked->SetActive(true);
    rewardButton->SetInteractable(false);
    return;
  }
  AnimateButtonScaling();
  rewardButton->SetInteractable(true);
  _claimable = true;
  if (!_listening) {
    _listening = true;
    rewardButton->onClick.Subscribe(this, [this] {
      if (_claimable) RewardButton_OnClick();
    });
  }
}

void BuddyPassBaseType::AnimateButtonScaling() {
  if (shine) shine->StartShine(0.5f);
  glowFrame->GetGameObject().SetActive(true);
  // An odd number of yoyo passes ends at the far value: five passes of one second go there, back,
  // there, back and there, so the glow is still at 1 after five seconds. An even number would
  // leave it where it began.
  Tweens::Fade(*glowFrame, 1, 1).SetLoops(5, LoopType::Yoyo).SetEase(Ease::InQuad);
  glowEffect->GetGameObject().SetActive(true);
  Tweens::Fade(*glowEffect, 0.2f, 1).SetLoops(5, LoopType::Yoyo).SetEase(Ease::InQuad);
  // The scale tween is kept in _tweens for KillTweens, while the two glow tweens are found again
  // by their targets.
  _tweens.push_back(ScaleObject(rewardButton->GetTransform(), ScaleTweenToValue, ScaleTweenDuration, Ease::OutQuad, 5,
                                LoopType::Yoyo));
}

// Hands the tween back so that the caller can store it or hang a completion on it.
Tween BuddyPassBaseType::ScaleObject(Transform& target, float scale, float duration, Ease ease, int loops,
                                     LoopType loopType) {
  return Tweens::Scale(target, scale, duration).SetEase(ease).SetLoops(loops, loopType);
}

// Turns a tap into a debt: the flag is noted and _pending is set, but the prize itself waits for
// GiveReward at the end of the scale tween. Clearing _claimable at once makes a second tap during
// that tween do nothing.
void BuddyPassBaseType::RewardButton_OnClick() {
  Preferences::SetInt(GetPrefsKey(), 1);
  _claimable = false;
  _pending = true;
  AnimateButtonToNormalState();
  rewardButton->SetInteractable(false);
}

// The pulses must be killed before the new tweens start, or two tweens would pull on the same
// scale and the same glow.
void BuddyPassBaseType::AnimateButtonToNormalState() {
  Tweens::Kill(&rewardButton->GetTransform());
  Tweens::Kill(glowEffect.Get());
  Tweens::Kill(glowFrame.Get());
  Tweens::Fade(*glowEffect, 0, 1).OnComplete(this, [this] { glowEffect->GetGameObject().SetActive(false); });
  Tweens::Fade(*glowFrame, 0, 1).OnComplete(this, [this] { glowFrame->GetGameObject().SetActive(false); });
  // The target size is 1 and NormalTweenToValue is the duration, despite its name. The payment
  // hangs on this tween's completion, so code that kills it must pay in its place, as OnDisable
  // does.
  _tweens.push_back(ScaleObject(rewardButton->GetTransform(), 1, NormalTweenToValue, Ease::InQuad, 1, LoopType::Restart)
                        .OnComplete(this, &BuddyPassBaseType::GiveReward));
}

void BuddyPassBaseType::GiveReward() {
  // Whichever comes first, this or OnDisable, clears _pending through Pay, so one tap is paid
  // once.
  if (!_pending) return;
  audioSource->Play();
  // The card is only for show: without a manager in the scene the prize is paid all the same.
  if (_buddyPassClickedRewardsManager) {
    _buddyPassClickedRewardsManager->SpawnRewardPopup.Raise(rewardFrame->GetPicture(), rewardIcon->GetPicture());
  }
  Pay();
  rewardUnlocked->SetActive(true);
}

void BuddyPassBaseType::Pay() {
  // Cleared before anything is given, so that a disable caused by the payout finds no debt left
  // and does not pay again.
  _pending = false;
  Reward->GiveReward();
  Reward->SendAnalytics();
  // The claimed flag was only noted at the tap, while a currency is saved the moment it changes: written together
  // here, a kill can neither lose the prize nor let it be claimed again.
  Preferences::Flush();
}

// Stops the tweens by target for the glows and by handle for the button's scale. The list is
// emptied so that the next enable starts with no dead handles.
void BuddyPassBaseType::KillTweens() {
  Tweens::Kill(glowEffect.Get());
  Tweens::Kill(glowFrame.Get());
  for (const Tween& tween : _tweens) tween.Kill();
  _tweens.clear();
}

void BuddyPassBaseType::OnDisable() {
  KillTweens();
  // Leaving the pass within half a second of a tap kills the tween that was to pay, while the flag already says
  // claimed: the prize would be lost for good. Pay it now instead, once.
  if (_pending) Pay();
}

void BuddyPassFreeType::Describe(TypeBuilder<BuddyPassFreeType>& type) { type.Base<BuddyPassBaseType>(); }

void BuddyPassVIPType::Describe(TypeBuilder<BuddyPassVIPType>& type) {
  type.Base<BuddyPassBaseType>()
      .Field("rewardEffect", &BuddyPassVIPType::rewardEffect, Required)
      .Field("rewardLockAnimation", &BuddyPassVIPType::rewardLockAnimation, Required)
      .Field("lockClip", &BuddyPassVIPType::lockClip)
      .Field("itemUnlockedClip", &BuddyPassVIPType::itemUnlockedClip)
      .Property("vipBought", [](BuddyPassVIPType& cell) { return cell.vipBought; })
      .Property("rewardLockIsUnlocked", [](BuddyPassVIPType& cell) { return cell.rewardLockIsUnlocked; });
}

// Does nothing until the VIP pass is held, so a lit star alone does not open this cell. The button
// is switched on before the base runs because the base switches it off again for a claimed prize.
void BuddyPassVIPType::UnlockAvailable() {
  if (!vipBought) return;
  rewardButton->SetInteractable(true);
  BuddyPassBaseType::UnlockAvailable();
}

// A prize claimed earlier gets no animation: its lock is hidden and its claimed mark is shown at
// once.
void BuddyPassVIPType::StartLockAnimation(bool playAudio) {
  if (IsClaimed()) {
    rewardLockAnimation->GetGameObject().SetActive(false);
    rewardUnlocked->SetActive(true);
    return;
  }
  StartRoutine(LockRoutine(playAudio), "Lock");
}

// May be started again for the same cell, by the star and by the purchase; rewardLockIsUnlocked
// lets the lock open once, while UnlockAvailable runs at the end each time.
Routine BuddyPassVIPType::LockRoutine(bool playAudio) {
  co_await Seconds(0.5f);
  if (!rewardLockIsUnlocked) {
    rewardLockAnimation->Play();
    rewardLockIsUnlocked = true;
    // The cell has one audio source for two sounds. From here it holds the lock's clip until a tap
    // puts the prize's clip back.
    audioSource->SetClip(lockClip);
    if (playAudio && lockClip) audioSource->Play();
  }
  UnlockAvailable();
}

// The clip is changed before the base runs, because the base starts the tween whose end plays
// whatever clip the source holds.
void BuddyPassVIPType::RewardButton_OnClick() {
  audioSource->SetClip(itemUnlockedClip);
  BuddyPassBaseType::RewardButton_OnClick();
  StartRoutine(UnlockRoutine(), "Unlock");
}

// Runs beside the payment and does not hold it up. Counted from the tap, the lock goes at once,
// the effect starts to grow at 1 s, plays from 2 s, starts to shrink at 4 s and is switched off at
// 5 s.
Routine BuddyPassVIPType::UnlockRoutine() {
  rewardLockAnimation->GetGameObject().SetActive(false);
  co_await Seconds(1);
  Transform& effect = rewardEffect->GetTransform();
  Tweens::Scale(effect, 1.0f, SCALE_IN_DURATION).SetEase(Ease::Linear);
  co_await Seconds(1);
  rewardEffect->Play();
  co_await Seconds(2);
  Tweens::Scale(effect, 0.0f, SCALE_OUT_DURATION).SetEase(Ease::Linear);
  co_await Seconds(1);
  rewardEffect->Kill();
  rewardEffect->GetGameObject().SetActive(false);
}

// The lock and the effect may still be running when the scene closes, so they are ended with the
// cell that started them.
void BuddyPassVIPType::OnDestroy() {
  Tweens::Kill(&rewardEffect->GetTransform());
  rewardEffect->Kill();
  rewardLockAnimation->Kill();
}

void BuddyPassSpecialType::Describe(TypeBuilder<BuddyPassSpecialType>& type) {
  type.Base<BuddyPassBaseType>().Field("rewardEffect", &BuddyPassSpecialType::rewardEffect, Required);
}

// The base takes the claim first; the routine adds only the show, and the prize does not depend on
// it.
void BuddyPassSpecialType::RewardButton_OnClick() {
  BuddyPassBaseType::RewardButton_OnClick();
  StartRoutine(SpecialRoutine(), "Special");
}

Routine BuddyPassSpecialType::SpecialRoutine() {
  co_await Seconds(2);
  Log::Warning("Implement SpecialUnlock");
  co_await Seconds(1);
  // The effect waits at no size from the start; it grows to be seen while it plays, and shrinks as it ends.
  Transform& effect = rewardEffect->GetTransform();
  Tweens::Scale(effect, 1.0f, 0.3f).SetEase(Ease::OutBack);
  rewardEffect->Play();
  co_await Seconds(2);
  Tweens::Scale(effect, 0.0f, 1);
  // Waits out the one-second shrink, so that the effect is not cut off while it can still be seen.
  co_await Seconds(1);
  rewardEffect->Kill();
}

// The star.

Event<>& BuddyPassStar::OnLevelUp() { return Service<LevelUp>(); }

// The three sides are optional because a normal column fills vipSide and freeSide and a special
// one fills specialSide; SetProgress chooses its path by which are set.
void BuddyPassStar::Describe(TypeBuilder<BuddyPassStar>& type) {
  type.Base<Behaviour>()
      .Field("starPercentageSlider", &BuddyPassStar::starPercentageSlider, Required)
      .Field("starImage", &BuddyPassStar::starImage, Required)
      .Field("coloredStar", &BuddyPassStar::coloredStar, Required)
      .Field("vipSide", &BuddyPassStar::vipSide)
      .Field("freeSide", &BuddyPassStar::freeSide)
      .Field("specialSide", &BuddyPassStar::specialSide)
      .Field("starText", &BuddyPassStar::starText)
      .Field("unlockedTextColor", &BuddyPassStar::unlockedTextColor)
      .Field("progressPS", &BuddyPassStar::progressPS, Required)
      .Field("progressEndVisual", &BuddyPassStar::progressEndVisual, Required)
      .Field("rays", &BuddyPassStar::rays, Required)
      .Property("StarIndex", [](BuddyPassStar& star) { return star.StarIndex; })
      .Property("IsLit", &BuddyPassStar::IsLit)
      .Property("Progress", &BuddyPassStar::Progress);
}

void BuddyPassStar::OnFirstFrame() {
  BuddyPassLevelUpBehaviour::OnEndProgress().Subscribe(this, &BuddyPassStar::HandleEndProgress);
}

// Answers the end of the fill once and then stops listening. Each star that has had its first
// frame hears the event, not just the one where the bar came to rest.
void BuddyPassStar::HandleEndProgress() {
  BuddyPassLevelUpBehaviour::OnEndProgress().Unsubscribe(this, &BuddyPassStar::HandleEndProgress);
  Tweens::Fade(*progressEndVisual, 0, EndLevelVisualFadeDuration).OnComplete(this, [this] {
    progressEndVisual->GetGameObject().SetActive(false);
  });
  progressPS->Stop();
}

// The number is the level, counted from 1: the star at place 0 of TotalStars gets 1.
void BuddyPassStar::SetStarNumber(int number) {
  if (!starText) return;
  starText->SetText(std::to_string(number));
  StarIndex = number;
}

// The picture itself is the lit state; no separate flag exists. Another change of starImage's
// picture would therefore make the star count as dark and light a second time.
bool BuddyPassStar::IsLit() const { return starImage->GetPicture() == coloredStar; }

// Takes this star's own share of the bar, from 0 to 1, and returns true only in the call that
// lights the star. Values of 0.3, 0.5, 0.8 and 1 in turn give false, true, false and false; the
// last one also ends the particles and hides the end visual.
bool BuddyPassStar::SetProgress(float value) {
  if (value > 0 && !progressPS->IsPlaying()) {
    progressEndVisual->GetGameObject().SetActive(true);
    progressPS->Play();
  }
  starPercentageSlider->SetValue(value);
  // Reads the value back from the slider, so that what counts is what the slider holds and not the
  // raw argument.
  if (starPercentageSlider->GetValue() >= 1 && progressPS->IsPlaying()) {
    progressEndVisual->GetGameObject().SetActive(false);
    progressPS->Stop();
    progressPS->Clear();
  }
  // The small margin lets a half that came out a rounding step too low still light the star. A
  // star that is already lit stops here, which keeps its cells from being opened again at each
  // step of the bar.
  if (starPercentageSlider->GetValue() < 0.5f - std::numeric_limits<float>::epsilon() || IsLit()) return false;
  starImage->SetPicture(coloredStar);
  if (starText) starText->SetColor(unlockedTextColor);
  // A special column ends here: its cell is opened, but the star does not punch, OnLevelUp is not
  // raised, and there is no lock to open.
  if (specialSide) {
    specialSide->UnlockAvailable();
    return true;
  }
  if (vipSide) vipSide->UnlockAvailable();
  if (freeSide) freeSide->UnlockAvailable();
  AnimateStar();
  OnLevelUp().Raise();
  // Runs when the pass was held before the star lit. If it is bought later, ApplyVipStatus opens
  // the locks of the stars already unlocked.
  if (vipSide && vipSide->vipBought) vipSide->StartLockAnimation(true);
  return true;
}

void BuddyPassStar::AnimateStar() {
  // The punch is given as the amount added to the scale, hence the minus 1: a size of 1.2 would be
  // a punch of 0.2.
  Tweens::PunchScale(starImage->GetTransform(), Vec3(PunchScaleTweenSize - 1), PunchscaleTweenDuration,
                     PunchscaleTweenVibrations, PunchscaleTweenElasticity);
  // The rays grow first; the turn and the shrink then start together. FastBeyond360 keeps a turn
  // of more than a full circle from being cut to the shortest way.
  Tweens::Scale(*rays, 1.0f, RaysScaleInDuration).OnComplete(this, [this] {
    Tweens::LocalRotate(*rays, {0, 0, RaysZRotationAmount}, RaysRotateDuration, RotateMode::FastBeyond360);
    Tweens::Scale(*rays, 0.0f, RaysScaleOutDuration).SetEase(Ease::InQuad);
  });
}

void BuddyPassStar::OnDestroy() {
  Tweens::Kill(progressEndVisual.Get());
  Tweens::Kill(rays.Get());
}

// The scene's builder.

void BuddyPassManager::Describe(TypeBuilder<BuddyPassManager>& type) {
  type.Base<Behaviour>()
      .Field("buddyPassSpawnLocation", &BuddyPassManager::buddyPassSpawnLocation, Required)
      .Field("buddyPassRewardsDatabase", &BuddyPassManager::buddyPassRewardsDatabase, Required)
      .Field("buddyPassLevelUpBehaviour", &BuddyPassManager::buddyPassLevelUpBehaviour, Required);
}

void BuddyPassManager::OnCreate() {
  // Built when created, so that the stars are there before the bar starts to fill.
  CreateLevels();
  // Banners and daily gifts are held back while the pass is open. What is switched off here must
  // be switched on again in OnDestroy.
  if (const auto banners = BannerAdsManager::Instance()) banners->HideBannerAds();
  _dailyManager = FindManager<DailyManager>();
  if (_dailyManager) _dailyManager->EnableDailyGifts = false;
}

// Stars must be added in level order, because the bar finds a star by its place: the one at place
// k owns the stretch from k to k + 1.
void BuddyPassManager::CreateLevels() {
  const auto& columns = buddyPassRewardsDatabase->ScriptableRewards();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    BuddyPassStar& star = columns[i]->CreateBuddyPassColumn(*buddyPassSpawnLocation, level);
    star.GetGameObject().SetName(fmt::format("Star {}", level));
    star.SetStarNumber(level);
    buddyPassLevelUpBehaviour->TotalStars.emplace_back(&star);
  }
}

// The manager found in OnCreate is used again, and tested, as it may be gone by the time the scene
// closes.
void BuddyPassManager::OnDestroy() {
  if (const auto banners = BannerAdsManager::Instance()) banners->TryShowBannerAds();
  if (_dailyManager) _dailyManager->EnableDailyGifts = true;
}

// The scroll position.

void BuddyPassScrollRectPosition::Describe(TypeBuilder<BuddyPassScrollRectPosition>& type) {
  type.Base<Behaviour>()
      .Field("scrollRect", &BuddyPassScrollRectPosition::scrollRect, Required)
      .Field("buddyPassLevelUpBehaviour", &BuddyPassScrollRectPosition::buddyPassLevelUpBehaviour, Required);
}

void BuddyPassScrollRectPosition::OnFirstFrame() { StartRoutine(Place()); }

// The share of the way to scroll, by unlocked stars out of two fewer than there are: with 12
// stars, 5 unlocked give 5 / 10 = 0.5, and 10 or more give 1. Fewer than three stars return 0, as
// the divisor would be zero or negative.
float BuddyPassScrollRectPosition::Ratio() const {
  const int stars = static_cast<int>(buddyPassLevelUpBehaviour->TotalStars.size());
  if (stars < 3) return 0;
  return Clamp01(static_cast<float>(buddyPassLevelUpBehaviour->UnlockedCount()) / static_cast<float>(stars - 2));
}

// Sets the starting position without a tween and only then listens for level-ups, so stars lit
// during the two frames of waiting do not each start a scroll. With none or one unlocked the view
// stays where it was.
Routine BuddyPassScrollRectPosition::Place() {
  co_await NextFrame();
  co_await NextFrame();
  if (buddyPassLevelUpBehaviour->UnlockedCount() > 1) {
    // A normalized position is a share of the content's width, so the new columns must be laid out
    // before it is set.
    Service<Layouts>().UpdateAll();
    scrollRect->SetNormalizedPosition(AxisX, Ratio());
  }
  BuddyPassStar::OnLevelUp().Subscribe(this, &BuddyPassScrollRectPosition::HandleLevelUp);
}

// The running scroll is killed first, or two tweens would set the position in turn. The new one
// starts from where the view is now, so a quick second level-up carries on without a jump.
void BuddyPassScrollRectPosition::HandleLevelUp() {
  _scroll.Kill();
  _scroll = Tweens::To(
      *scrollRect, [this] { return scrollRect->NormalizedPosition().x; },
      [this](float x) { scrollRect->SetNormalizedPosition(AxisX, x); }, Ratio(), AutoScrollDuration);
}

// The tween's functions hold a plain pointer to this object and must not outlive it.
void BuddyPassScrollRectPosition::OnDestroy() { _scroll.Kill(); }

// The VIP row.

void BuddyPassVIPBoughtBehaviour::Describe(TypeBuilder<BuddyPassVIPBoughtBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("buddyPassLevelUpBehaviour", &BuddyPassVIPBoughtBehaviour::buddyPassLevelUpBehaviour, Required)
      .Field("vipState", &BuddyPassVIPBoughtBehaviour::vipState, Required)
      .Field("vipUnlocked", &BuddyPassVIPBoughtBehaviour::vipUnlocked, Required)
      .Field("audioSource", &BuddyPassVIPBoughtBehaviour::audioSource);
}

// Subscribes on creation, so that stars unlocked before this object's own first frame are heard
// too.
void BuddyPassVIPBoughtBehaviour::OnCreate() {
  vipUnlocked->ValueChanged.Subscribe(this, [this](auto&) {
    // The sound belongs to the change of the value; a pass that was already held is applied on the
    // first frame in silence.
    if (audioSource) audioSource->Play();
    ApplyVipStatus();
  });
  buddyPassLevelUpBehaviour->OnUnlockedStarAdded.Subscribe(this, &BuddyPassVIPBoughtBehaviour::HandleUnlockedStarAdded);
}

void BuddyPassVIPBoughtBehaviour::OnFirstFrame() { ApplyVipStatus(); }

// Safe to call again: marking the cells repeats harmlessly, and a lock that has opened does not
// open twice. It needs TotalStars filled, which the manager does on creation, before this object's
// first frame.
void BuddyPassVIPBoughtBehaviour::ApplyVipStatus() {
  if (!vipUnlocked->Value()) return;
  vipState->SetActive(false);
  // A special column has no VIP cell: skip it rather than reach through nothing.
  for (const Ref<BuddyPassStar>& star : buddyPassLevelUpBehaviour->TotalStars) {
    if (star && star->VipSide()) star->VipSide()->vipBought = true;
  }
  // Comes after the marking, because the lock routine ends in UnlockAvailable, which turns back a
  // cell without vipBought. The locks open without sound here, as many may go at once.
  for (const BuddyPassStar* star : buddyPassLevelUpBehaviour->UnlockedStars) {
    if (star->VipSide()) star->VipSide()->StartLockAnimation(false);
  }
}

void BuddyPassVIPBoughtBehaviour::HandleUnlockedStarAdded(BuddyPassStar& star, bool playAudio) {
  // A cell already marked has had its lock started by ApplyVipStatus or by the star itself, so
  // only an unmarked one is handled.
  if (!vipUnlocked->Value() || !star.VipSide() || star.VipSide()->vipBought) return;
  star.VipSide()->vipBought = true;
  star.VipSide()->StartLockAnimation(playAudio);
}

void BuddyPassVIPBoughtBehaviour::OnDestroy() { Tweens::Kill(&vipState->GetTransform()); }

// The collected cards.

void BuddyPassClickedRewardsManager::Describe(TypeBuilder<BuddyPassClickedRewardsManager>& type) {
  type.Base<Behaviour>()
      .Field("rewardTemplate", &BuddyPassClickedRewardsManager::rewardTemplate, Required)
      .Field("itemUnlockedClip", &BuddyPassClickedRewardsManager::itemUnlockedClip)
      .Property("Cards", &BuddyPassClickedRewardsManager::Cards);
}

// Hidden by a scale of zero and not by being switched off, so the object stays active while it has
// no cards.
void BuddyPassClickedRewardsManager::OnCreate() {
  SpawnRewardPopup.Subscribe(this, &BuddyPassClickedRewardsManager::Spawn);
  OnCollectedReward.Subscribe(this, &BuddyPassClickedRewardsManager::HideMyself);
  GetTransform().SetLocalScale(Vec3(0));
}

void BuddyPassClickedRewardsManager::Spawn(Ref<Picture> frame, Ref<Picture> icon) {
  GetTransform().SetLocalScale(Vec3(1));
  BuddyPassRewardCollectedPopUp& card = *Instantiate(*rewardTemplate, &GetTransform());
  card.Initialize(frame, icon, itemUnlockedClip);
  spawnedCollectedPopups.emplace_back(&card);
}

void BuddyPassClickedRewardsManager::HideMyself(BuddyPassRewardCollectedPopUp& card) {
  // Empty references go out together with the collected card, so a card destroyed in some other
  // way cannot keep the panel open.
  std::erase_if(spawnedCollectedPopups, [&card](const auto& each) { return !each || each.Get() == &card; });
  if (spawnedCollectedPopups.empty()) GetTransform().SetLocalScale(Vec3(0));
}

void BuddyPassRewardCollectedPopUp::Describe(TypeBuilder<BuddyPassRewardCollectedPopUp>& type) {
  type.Base<Behaviour>()
      .Field("rewardFrame", &BuddyPassRewardCollectedPopUp::rewardFrame, Required)
      .Field("rewardIcon", &BuddyPassRewardCollectedPopUp::rewardIcon, Required)
      .Field("rewardButton", &BuddyPassRewardCollectedPopUp::rewardButton, Required)
      .Field("audioSource", &BuddyPassRewardCollectedPopUp::audioSource, Required);
}

// Called right after the card is made, before its first frame. A missing picture leaves the
// template's own in place.
void BuddyPassRewardCollectedPopUp::Initialize(Ref<Picture> frame, Ref<Picture> icon, Ref<AudioClip> clip) {
  if (frame) rewardFrame->SetPicture(frame);
  if (icon) rewardIcon->SetPicture(icon);
  audioSource->SetClip(clip);
}

void BuddyPassRewardCollectedPopUp::OnFirstFrame() {
  rewardButton->onClick.Subscribe(this, &BuddyPassRewardCollectedPopUp::RewardCollected);
  _buddyPassClickedRewardsManager = Scenes::FindComponent<BuddyPassClickedRewardsManager>();
  AnimateIn();
}

// Remembers the resting x, shifts the card by the offset and slides it back: with an offset of
// -500, a card at 40 would start at -460 and end at 40.
void BuddyPassRewardCollectedPopUp::AnimateIn() {
  Transform& card = GetTransform();
  const float x = card.LocalPosition().x;
  card.SetLocalPosition(card.LocalPosition() + Vec3(ANIMATE_IN_FROM_VALUE, 0, 0));
  Tweens::LocalMoveX(card, x, ANIMATE_IN_DURATION).SetEase(Ease::InOutQuad);
}

// The card stays tappable while it animates out, so _collecting keeps a second tap from starting
// the chain again. The frame is scaled in two steps, one after the other, and the end of the
// second closes the card.
void BuddyPassRewardCollectedPopUp::RewardCollected() {
  if (_collecting) return;
  _collecting = true;
  audioSource->Play();
  Transform& frame = rewardFrame->GetTransform();
  Tweens::Scale(frame, ANIMATE_OUT_END_VALUE_FIRST, ANIMATE_OUT_DURATION_FIRST)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, [this] {
        Tweens::Scale(rewardFrame->GetTransform(), ANIMATE_OUT_END_VALUE_SECOND, ANIMATE_OUT_DURATION_SECOND)
            .SetEase(Ease::InExpo)
            .OnComplete(this, &BuddyPassRewardCollectedPopUp::ClosePopup);
      });
}

// The event goes out before the card is destroyed, since the manager compares the card it is
// handed with those in its list.
void BuddyPassRewardCollectedPopUp::ClosePopup() {
  if (_buddyPassClickedRewardsManager) _buddyPassClickedRewardsManager->OnCollectedReward.Raise(*this);
  Destroy(GetGameObject());
}

void BuddyPassRewardCollectedPopUp::OnDestroy() {
  Tweens::Kill(&GetTransform());
  Tweens::Kill(&rewardFrame->GetTransform());
}

void BuddyPassButtonPulseEffect::Describe(TypeBuilder<BuddyPassButtonPulseEffect>& type) {
  type.Base<Behaviour>().Field("buddyPassButton", &BuddyPassButtonPulseEffect::buddyPassButton, Required);
}

void BuddyPassButtonPulseEffect::OnFirstFrame() {
  // A loop count of -1 repeats without end, so the handle is kept for OnDestroy. Each pass takes 2
  // s, which makes a full pulse of 4 s.
  _pulse = Tweens::Scale(buddyPassButton->GetTransform(), 0.8f, 2).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
}

void BuddyPassButtonPulseEffect::OnDestroy() { _pulse.Kill(); }

// Buttons.

void ButtonBase::Describe(TypeBuilder<ButtonBase>& type) {
  type.Base<Behaviour>().Field("button", &ButtonBase::button, Required);
}

// The button still reports taps while this behaviour is switched off, so the test lets others
// disable the action without touching the button.
void ButtonBase::OnFirstFrame() {
  button->onClick.Subscribe(this, [this] {
    if (IsActiveAndEnabled()) Button_OnClick();
  });
}

void LoadScene::Describe(TypeBuilder<LoadScene>& type) {
  type.Base<ButtonBase>()
      .Field("sceneName", &LoadScene::sceneName, Required)
      .Method("LoadSceneAsync", &LoadScene::LoadSceneAsync);
}

// Does nothing when no fade exists, as the fade is what loads the scene.
void LoadScene::LoadSceneAsync() {
  if (const auto fade = FadeToBlack::Instance) fade->LoadSceneWithFade(sceneName);
}

void ShowPopUp::Describe(TypeBuilder<ShowPopUp>& type) {
  type.Base<ButtonBase>().Field("popUpName", &ShowPopUp::popUpName);
}

void ShowPopUp::Button_OnClick() {
  // A popup name that is not known is passed over quietly.
  if (Service<Popups>().Exists(popUpName)) Service<Popups>().Show(popUpName);
}

void UnloadScene::Describe(TypeBuilder<UnloadScene>& type) {
  type.Base<ButtonBase>()
      .Field("sceneName", &UnloadScene::sceneName)
      .Method("UnloadSceneAsync", &UnloadScene::UnloadSceneAsync);
}

// A second tap during the fade is ignored through _closing. It is set only once a fade is known to
// exist, so a call without one does not block a later try.
void UnloadScene::UnloadSceneAsync() {
  const auto fade = FadeToBlack::Instance;
  if (_closing || !fade) return;
  _closing = true;
  // The button may itself be destroyed with the scene being unloaded, so the callback holds a
  // reference and tests it instead of using this.
  fade->UnloadSceneWithFade(sceneName, {}, [self = Ref<UnloadScene>(this)] {
    if (self) self->_closing = false;
  });
}

}  // namespace Game
