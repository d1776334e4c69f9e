/*
 * Pays out the prizes of the pass and describes the assets its track is made of. A cell in
 * pass_track.cpp drives each prize: it notes the claimed flag under ClaimedKey, calls GiveReward,
 * then SendAnalytics, and last flushes the preferences. The flag itself is only read here.
 * Possessions and power-ups live in their managers' own saves, so those kinds write to the disk
 * inside GiveReward, before that flush. The column and database assets hold the prizes level by
 * level, and PremiumWheelDataHolder::Check walks them to report settings that the other code could
 * not work with.
 */
#include "game/collections/pass/pass_rewards.h"

#include "engine/platform/preferences.h"
#include "framework/core/managers/manager_runner.h"
#include "game/collections/pass/pass_track.h"
#include "game/collections/skins/skin_unlock.h"
#include "game/collections/wheel/base_fortune_wheel.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/economy/possessions_manager.h"
#include "game/minigames/mini_games_manager.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(BuddyPassScriptableReward, "BuddyPassScriptableReward");
REGISTER_TYPE(BuddyPassCurrencyReward, "BuddyPassCurrencyReward");
REGISTER_TYPE(BuddyPassPossessionReward, "BuddyPassPossessionReward");
REGISTER_TYPE(BuddyPassMultiplePossessionsReward, "BuddyPassMultiplePossessionsReward");
REGISTER_TYPE(BuddyPassMultiplePossessionsReward::MultiplePossessionsRewardInfos,
              "BuddyPassMultiplePossessionsReward+MultiplePossessionsRewardInfos");
REGISTER_TYPE(BuddyPassPowerUpReward, "BuddyPassPowerUpReward");
REGISTER_TYPE(BuddyPassItemReward, "BuddyPassItemReward");
REGISTER_TYPE(BuddyPassSkinReward, "BuddyPassSkinReward");
REGISTER_TYPE(BuddyPassStickerPackReward, "BuddyPassStickerPackReward");
REGISTER_TYPE(BuddyPassScriptableBaseColumn, "BuddyPassScriptableBaseColumn");
REGISTER_TYPE(BuddyPassNormalColumn, "BuddyPassNormalColumn");
REGISTER_TYPE(BuddyPassSpecialColumn, "BuddyPassSpecialColumn");
REGISTER_TYPE(BuddyPassRewardsDatabase, "BuddyPassRewardsDatabase");
REGISTER_TYPE(PremiumWheelDataHolder, "PremiumWheelDataHolder");

namespace {

// Analytics texts of the pass, as the reports name them.
constexpr std::string_view Source = "BuddyPass", Earned = "Earned";

}  // namespace

// IsClaimed is a property and not a field, because it is worked out from the preferences at each
// call; the asset itself stores no claimed state.
void BuddyPassScriptableReward::Describe(TypeBuilder<BuddyPassScriptableReward>& type) {
  type.Base<Asset>()
      .Field("_GUID", &BuddyPassScriptableReward::_GUID)
      .Field("analytics", &BuddyPassScriptableReward::analytics)
      .Property("GUID", &BuddyPassScriptableReward::GUID)
      .Property("IsClaimed", &BuddyPassScriptableReward::IsClaimed);
}

// A GUID of abc would give the key BuddyPass_abc_Unlocked. Players' saved flags lie under this
// text, so a change to the prefix, the suffix or an asset's GUID makes a prize that was already
// claimed look unclaimed.
std::string BuddyPassScriptableReward::ClaimedKey() const {
  return std::string(ClaimedKeyPrefix) + _GUID + std::string(ClaimedKeySuffix);
}

// Exactly 1 counts as claimed, the value that the cell writes at the tap. Unlike the cell's own
// IsClaimed, this one does not log a GUID of the wrong length.
bool BuddyPassScriptableReward::IsClaimed() const { return Preferences::GetInt(ClaimedKey()) == 1; }

// currencyType is Required because both GiveReward and SendAnalytics reach through it without a
// test.
void BuddyPassCurrencyReward::Describe(TypeBuilder<BuddyPassCurrencyReward>& type) {
  type.Base<BuddyPassScriptableReward>()
      .Field("currencyRewardAmount", &BuddyPassCurrencyReward::currencyRewardAmount)
      .Field("currencyType", &BuddyPassCurrencyReward::currencyType, Required);
}

// Adds to the balance held at this moment: with 120 held and an amount of 50 it sets 170. No save
// call follows, unlike for possessions, since a savable value is saved when it changes.
void BuddyPassCurrencyReward::GiveReward() { currencyType->SetValue(currencyType->Value() + currencyRewardAmount); }

// The event asset is optional in the kinds that report: without one the prize is still paid and
// nothing is sent.
void BuddyPassCurrencyReward::SendAnalytics() {
  if (analytics) analytics->SendEvent(currencyType->Description, "BuddyPassReward", {}, Name(), currencyRewardAmount);
}

void BuddyPassPossessionReward::Describe(TypeBuilder<BuddyPassPossessionReward>& type) {
  type.Base<BuddyPassScriptableReward>()
      .Field("_possessionId", &BuddyPassPossessionReward::_possessionId)
      .Field("_amount", &BuddyPassPossessionReward::_amount);
}

void BuddyPassPossessionReward::GiveReward() {
  if (const auto possessions = FindManager<PossessionsManager>()) {
    possessions->ModifyPossessionAmount(_possessionId, _amount);
    // The prize is marked as claimed on the disk at once: what it gives must be there as soon, or a kill loses it.
    possessions->SavePossessions();
  }
}

// Reports the id and amount set in the asset, not the total that the player holds afterwards.
void BuddyPassPossessionReward::SendAnalytics() {
  if (analytics) analytics->SendEvent("BuddyPass.BuddyPassPossessionReward", Source, Earned, _possessionId, _amount);
}

void BuddyPassMultiplePossessionsReward::MultiplePossessionsRewardInfos::Describe(
    TypeBuilder<MultiplePossessionsRewardInfos>& type) {
  type.Field("possessionId", &MultiplePossessionsRewardInfos::possessionId)
      .Field("amount", &MultiplePossessionsRewardInfos::amount);
}

// An id of apple with an amount of 3 reads "apple: 3".
std::string BuddyPassMultiplePossessionsReward::MultiplePossessionsRewardInfos::ToString() const {
  return possessionId + ": " + std::to_string(amount);
}

void BuddyPassMultiplePossessionsReward::Describe(TypeBuilder<BuddyPassMultiplePossessionsReward>& type) {
  type.Base<BuddyPassScriptableReward>().Field("_multiplePossessionsRewardInfos",
                                               &BuddyPassMultiplePossessionsReward::_multiplePossessionsRewardInfos);
}

// Changes the amounts of the whole list first and saves once after the loop, so that a long list
// costs one write and its entries reach the disk together.
void BuddyPassMultiplePossessionsReward::GiveReward() {
  const auto possessions = FindManager<PossessionsManager>();
  // Without a manager there is nothing to change, so the save is skipped as well.
  if (!possessions) return;
  for (const auto& entry : _multiplePossessionsRewardInfos)
    possessions->ModifyPossessionAmount(entry.possessionId, entry.amount);
  // As for a single possession: on the disk together with the claimed mark.
  possessions->SavePossessions();
}

// Entries of 3 apple and 1 pear give "apple: 3, pear: 1, " with the last separator left on; an
// empty list gives an empty text.
std::string BuddyPassMultiplePossessionsReward::ListText() const {
  std::string text;
  for (const auto& entry : _multiplePossessionsRewardInfos) text += entry.ToString() + ", ";
  return text;
}

// Sends the whole list as one text and no number, since this kind has no single amount. For the
// same reason it is not an IRewardHaveAmount, and its cell hides the amount text.
void BuddyPassMultiplePossessionsReward::SendAnalytics() {
  if (analytics) analytics->SendEvent("BuddyPass.BuddyPassMultiplePossessionsReward", Source, Earned, ListText());
}

void BuddyPassPowerUpReward::Describe(TypeBuilder<BuddyPassPowerUpReward>& type) {
  type.Base<BuddyPassScriptableReward>()
      .Field("_powerUpAmount", &BuddyPassPowerUpReward::_powerUpAmount)
      .Field("_miniGameId", &BuddyPassPowerUpReward::_miniGameId)
      .Field("_powerUpId", &BuddyPassPowerUpReward::_powerUpId);
}

void BuddyPassPowerUpReward::GiveReward() {
  if (const auto games = FindManager<MiniGamesManager>()) {
    // A count is addressed by the mini-game and the power-up together, so both ids must be set in
    // the asset.
    games->ModifyPowerUpCountValue(_miniGameId, _powerUpId, _powerUpAmount);
    // As for food: on the disk before the claimed mark, which is written at once.
    games->GetSaveManager().WriteGameData();
  }
}

// The report names the power-up and the amount; the mini-game's id is not part of it.
void BuddyPassPowerUpReward::SendAnalytics() {
  if (analytics) analytics->SendEvent("BuddyPass.BuddyPassPowerUpReward", Source, Earned, _powerUpId, _powerUpAmount);
}

// GiveReward uses the flag without a test, hence Required.
void BuddyPassItemReward::Describe(TypeBuilder<BuddyPassItemReward>& type) {
  type.Base<BuddyPassScriptableReward>().Field("item", &BuddyPassItemReward::item, Required);
}

// Sets a state instead of adding to a count, so giving it a second time changes nothing.
void BuddyPassItemReward::GiveReward() { item->SetValue(true); }

void BuddyPassSkinReward::Describe(TypeBuilder<BuddyPassSkinReward>& type) {
  type.Base<BuddyPassScriptableReward>()
      .Field("_mainSkinId", &BuddyPassSkinReward::_mainSkinId)
      .Field("_unlockSkinId", &BuddyPassSkinReward::_unlockSkinId);
}

void BuddyPassSkinReward::GiveReward() {
  // Not a change to an existing record alone: an item the player has not met yet has none, and the look would be lost.
  UnlockSkin(_mainSkinId, _unlockSkinId);
}

// Reports "SkinUnlocked" where the other kinds that use Source send Earned, and names the look but
// not the room item it belongs to.
void BuddyPassSkinReward::SendAnalytics() {
  if (analytics) analytics->SendEvent({}, Source, "SkinUnlocked", _unlockSkinId);
}

void BuddyPassStickerPackReward::Describe(TypeBuilder<BuddyPassStickerPackReward>& type) {
  type.Base<BuddyPassScriptableReward>().Field("_amount", &BuddyPassStickerPackReward::_amount);
}

void BuddyPassStickerPackReward::GiveReward() {
  if (const auto gifts = FindManager<GiftsManager>()) gifts->GrantStickerPacks(_amount);
}

// A sticker pack prize has no id field, so the asset's name stands for it in the report.
void BuddyPassStickerPackReward::SendAnalytics() {
  if (analytics) analytics->SendEvent({}, Source, Earned, Name(), _amount);
}

void BuddyPassScriptableBaseColumn::Describe(TypeBuilder<BuddyPassScriptableBaseColumn>& type) {
  type.Base<Asset>().Field("itemUnlockedClip", &BuddyPassScriptableBaseColumn::itemUnlockedClip);
}

// The template and both prizes are Required because CreateBuddyPassColumn uses them without a
// test. The sprites may be left out, and the cell then keeps the picture of its template.
void BuddyPassNormalColumn::Describe(TypeBuilder<BuddyPassNormalColumn>& type) {
  type.Base<BuddyPassScriptableBaseColumn>()
      .Field("levelTemplate", &BuddyPassNormalColumn::levelTemplate, Required)
      .Field("vipSprite", &BuddyPassNormalColumn::vipSprite)
      .Field("freeSprite", &BuddyPassNormalColumn::freeSprite)
      .Field("vipScriptableReward", &BuddyPassNormalColumn::vipScriptableReward, Required)
      .Field("freeScriptableReward", &BuddyPassNormalColumn::freeScriptableReward, Required);
}

// As for a normal column, the icon alone may be missing: the template's picture then stays.
void BuddyPassSpecialColumn::Describe(TypeBuilder<BuddyPassSpecialColumn>& type) {
  type.Base<BuddyPassScriptableBaseColumn>()
      .Field("levelTemplate", &BuddyPassSpecialColumn::levelTemplate, Required)
      .Field("specialRewardIcon", &BuddyPassSpecialColumn::specialRewardIcon)
      .Field("specialScriptableReward", &BuddyPassSpecialColumn::specialScriptableReward, Required);
}

// The order of this list is the order of the levels. Moving an entry changes the level at which
// its prize is reached but not whether it is claimed, as the flag goes by GUID.
void BuddyPassRewardsDatabase::Describe(TypeBuilder<BuddyPassRewardsDatabase>& type) {
  type.Base<Asset>().Field("buddyPassScriptableRewards", &BuddyPassRewardsDatabase::buddyPassScriptableRewards);
}

void PremiumWheelDataHolder::Describe(TypeBuilder<PremiumWheelDataHolder>& type) {
  type.Base<Asset>()
      .Field("PremiumWheelItemSet", &PremiumWheelDataHolder::PremiumWheelItemSet)
      .Field("NonPremiumWheelItemSet", &PremiumWheelDataHolder::NonPremiumWheelItemSet)
      .Field("VipUnlocked", &PremiumWheelDataHolder::VipUnlocked, Required)
      .Field("WinningPremiumPass", &PremiumWheelDataHolder::WinningPremiumPass)
      .Field("TicketsPremiumPass", &PremiumWheelDataHolder::TicketsPremiumPass)
      .Field("requiredToLevelUp", &PremiumWheelDataHolder::requiredToLevelUp)
      .Field("buddyPassRewardsDatabase", &PremiumWheelDataHolder::buddyPassRewardsDatabase, Required)
      .Field("CurrencyPremiumPass", &PremiumWheelDataHolder::CurrencyPremiumPass, Required);
}

// Reports each problem and goes on, so that one run lists them together instead of stopping at the
// first.
void PremiumWheelDataHolder::Check(Findings& findings) const {
  // A level's threshold is this number times the level: at the default of 80, level 1 needs 80
  // tickets and level 2 needs 160. With zero or less the thresholds would no longer rise.
  if (requiredToLevelUp <= 0) findings.Report("requiredToLevelUp must be above 0");
  // The prize popup has a window for tickets and one for the VIP pass, and nothing for any other kind.
  for (const auto* set : {&PremiumWheelItemSet, &NonPremiumWheelItemSet}) {
    for (const Ref<FortuneWheelItem>& item : *set) {
      // Empty entries are passed over here; the last place of the plain set gets its own test
      // below.
      if (item && item->Type != TicketsPremiumPass && item->Type != WinningPremiumPass) {
        findings.Report(fmt::format("the premium wheel's prize {} is neither tickets nor the VIP pass",
                                    item->GetGameObject().Name()));
      }
    }
  }
  const auto& plain = NonPremiumWheelItemSet;
  // The order of the tests matters: back() may not be called on an empty vector, and the last
  // entry must exist before its Type is read.
  if (plain.empty() || !plain.back() || plain.back()->Type != WinningPremiumPass) {
    findings.Report("NonPremiumWheelItemSet must end with the VIP pass, which is won by tickets and never drawn");
  }
  // Without a database there are no columns to walk, and the findings above stand alone.
  if (!buddyPassRewardsDatabase) return;
  for (const auto& column : buddyPassRewardsDatabase->ScriptableRewards()) {
    std::vector<Ref<BuddyPassScriptableReward>> rewards;
    // The two kinds of column keep their prizes in different fields, so the kind is found by a
    // cast. An empty entry casts to null in both branches and yields no prizes. A new kind of
    // column needs its own branch here, or its prizes go unchecked.
    if (const auto normal = dynamic_cast<const BuddyPassNormalColumn*>(column.Get())) {
      rewards = {normal->freeScriptableReward, normal->vipScriptableReward};
    } else if (const auto special = dynamic_cast<const BuddyPassSpecialColumn*>(column.Get())) {
      rewards = {special->specialScriptableReward};
    }
    for (const auto& reward : rewards) {
      if (!reward) continue;
      // Only the length is tested: 32 characters of whatever kind pass.
      if (!reward->ValidGuid()) findings.Report(reward->Name() + " has a GUID that is not 32 characters long");
    }
  }
}

}  // namespace Game
