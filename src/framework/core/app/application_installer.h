#pragma once

#include "framework/utility/state/save_system.h"

namespace Framework::Core {

/// The file-per-state save system, with a failed write turned into the low-disk warning.
class CustomPersistentDataSave : public PersistentDataSaveManager {
 public:
  void SaveState(ISaveState& state) override;
};

namespace ApplicationInstaller {

/// Before the first scene: registers the save system and restores every savable value.
void Initialize();

}  // namespace ApplicationInstaller
}  // namespace Framework::Core
