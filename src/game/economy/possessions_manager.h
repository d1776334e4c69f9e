#pragma once

#include "engine/core/date_time.h"
#include "framework/save/save_manager.h"
#include "game/economy/possession_info.h"

namespace Game {

/// Counts what the player holds. Its records are the game data's own list, so every change is in the next save.
class PossessionsManager : public Framework::Core::Managers::ManagerBase {
 public:
  using Possession = Framework::Core::Managers::SaveSystem::Possession;

  static void Describe(Engine::TypeBuilder<PossessionsManager>& type);

  Engine::Ref<PossessionInfos> Infos;
  Engine::Event<> OnPossessionAmountChanged;

  int Order() const override { return Framework::Core::Managers::ManagerOrder::POSSESSIONS_MANAGER; }
  void HandleAwake(Framework::Core::Managers::ManagerRunner& runner) override;

  /// Oldest first; each holds at least one.
  std::vector<Possession>& Possessions() const { return _saveManager->LoadPossessionJsonData(); }
  int GetPossessionAmount(std::string_view id) const;
  /// False when the saved possessions were lost along with their previous copy: what isn't held now may still be the
  /// player's.
  bool PossessionsKnown() const { return _saveManager->GameDataKnown(); }
  /// Null if none is held. Valid until the next change.
  Possession* TryGetPossession(std::string_view id) const;
  /// By the exact name of the class.
  bool HasPossessionType(std::string_view typeName) const;

  /// The held ones that are a `T`, and their definitions, in step.
  template <class T>
  void GetPossessionsOfType(std::vector<Possession>& records, std::vector<Engine::Ref<T>>& infos) const {
    records.clear();
    infos.clear();
    for (const Possession& record : Possessions()) {
      if (Engine::Ref<T> info; Infos->TryGetInfo(record.ID, info)) {
        records.push_back(record);
        infos.push_back(info);
      }
    }
  }

  /// Adds `amount`, which may be negative. False, and logged, for an id that `Infos` doesn't list.
  bool ModifyPossessionAmount(std::string id, int amount);
  /// Tells nobody.
  bool RemovePossession(std::string_view id);
  /// Counted from when the first one was acquired. What isn't held has expired.
  bool HasPossessionExpired(std::string_view id, float expirationTimeInHours, Engine::DateTime& purchaseDateTime) const;
  void SaveDefaultPossessions();
  /// Writes the game data now, without waiting for a pause.
  void SavePossessions() const { _saveManager->WriteGameData(); }

 private:
  Engine::Ref<Framework::Core::Managers::SaveSystem::SaveManager> _saveManager;
};

}  // namespace Game
