/*
 * Keeps the count of each possession as a record in the save manager's list, creating the record
 * with the first one and erasing it when none is left. Changes go through ModifyPossessionAmount,
 * which accepts only IDs listed in Infos and then raises the change event. The records also carry
 * the time of acquisition, from which expiry is worked out. HandleAwake has to run first, since
 * the list is reached through the save manager it finds.
 */
#include "game/economy/possessions_manager.h"

#include "framework/utility/timing/binary_date.h"

namespace Game {

using namespace Framework::Core::Managers;

namespace {

void WarnNotHeld(std::string_view id) { Engine::Log::Warning("Could not find {} in JsonPossessions!", id); }

}  // namespace

REGISTER_TYPE(PossessionsManager, "PossessionsManager");

void PossessionsManager::Describe(Engine::TypeBuilder<PossessionsManager>& type) {
  type.Base<ManagerBase>().Field("Infos", &PossessionsManager::Infos, Engine::Required);
}

void PossessionsManager::HandleAwake(ManagerRunner&) {
  _saveManager = FindManager<SaveSystem::SaveManager>();
  if (!_saveManager) throw std::logic_error("Could not find SaveManager !");
  SaveDefaultPossessions();
}

void PossessionsManager::SaveDefaultPossessions() {
  for (const Engine::Ref<PossessionInfo>& info : Infos->InfosList()) {
    // Gives one whatever the size of defaultCount: a value of 5 still adds a single one.
    if (info->defaultCount > 0 && GetPossessionAmount(info->ID) == 0) ModifyPossessionAmount(info->ID, 1);
  }
}

PossessionsManager::Possession* PossessionsManager::TryGetPossession(std::string_view id) const {
  const auto found = std::ranges::find(Possessions(), id, &Possession::ID);
  return found != Possessions().end() ? &*found : nullptr;
}

int PossessionsManager::GetPossessionAmount(std::string_view id) const {
  const Possession* record = TryGetPossession(id);
  return record ? record->Amount : 0;
}

bool PossessionsManager::HasPossessionType(std::string_view typeName) const {
  return std::ranges::count(Possessions(), typeName, &Possession::Type) > 0;
}

// The id is a copy, so it stays valid when the record it may have come from is erased. Taking 5
// from 3 leaves -2, which removes the record rather than keeping a debt.
bool PossessionsManager::ModifyPossessionAmount(std::string id, int amount) {
  const Engine::Ref<PossessionInfo> info = Infos->Find(id);
  if (!info) {
    Engine::Log::Error(
        "You're trying to add an unlisted Possession: {}. Please make sure you have the PossessionInfo of this "
        "possession added to the list of possessions on the PossessionsManager!",
        id);
    return false;
  }
  Possession* record = TryGetPossession(id);
  if (!record) {
    // The time is set only here, so adding to a held possession doesn't extend it.
    Possessions().push_back({id, 0, std::string(info->GetType().ShortName()), Framework::NowAsBinaryText()});
    record = &Possessions().back();
  }
  // Added as doubles, because the sum of two ints could overflow.
  record->Amount = Engine::ToInt(static_cast<double>(record->Amount) + amount);
  if (record->Amount <= 0) RemovePossession(id);
  OnPossessionAmountChanged.Raise();
  return true;
}

bool PossessionsManager::RemovePossession(std::string_view id) {
  const auto found = std::ranges::find(Possessions(), id, &Possession::ID);
  if (found == Possessions().end()) {
    WarnNotHeld(id);
    return false;
  }
  Possessions().erase(found);
  return true;
}

// When there is no record or no readable time, this returns true and purchaseDateTime stays at
// MinValue.
bool PossessionsManager::HasPossessionExpired(std::string_view id, float expirationTimeInHours,
                                              Engine::DateTime& purchaseDateTime) const {
  purchaseDateTime = Engine::DateTime::MinValue();
  Possession* record = TryGetPossession(id);
  if (!record) {
    WarnNotHeld(id);
    return true;
  }
  std::optional<Engine::DateTime> purchased = Framework::ParseBinaryText(record->DateTimePurchased);
  // Bought "later" than now, by a clock that has gone back: it would be held longer than it was bought for, so it
  // counts from now, and unless it is only a moment ahead, the record says so at the next save.
  if (const Engine::DateTime now = Engine::DateTime::Now(); purchased && *purchased > now) {
    if (*purchased - now > Framework::ClockSetBackAfter) record->DateTimePurchased = std::to_string(now.ToBinary());
    purchased = now;
  }
  if (!purchased) {
    Engine::Log::Warning("Date Time Purchased not provided for {}!", id);
    return true;
  }
  purchaseDateTime = *purchased;
  // The limit itself counts as expired: with 24 hours, one acquired at 10:00 expires at 10:00 the
  // next day.
  return Engine::DateTime::Now() - *purchased >= Engine::TimeSpan::FromHours(expirationTimeInHours);
}

}  // namespace Game
