#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Framework {

class ServiceContainer;

/// A module's state, saved as one text under a name of its own.
class ISaveState {
 public:
  virtual ~ISaveState() = default;

  virtual std::string SaveIdentifier() const = 0;
  virtual std::string GetState() const = 0;
  /// Throws `DamagedStateError`, having changed nothing, for a text that `GetState` can't have produced. A state may
  /// instead load what is sound and throw `Engine::Files::DamagedValues` for the values it can't hold, which
  /// `MendState` then takes from the `older` state, where they are sound there; or, having found them all sound,
  /// `Engine::Files::MissingValues` when it lacks some that every save writes.
  virtual void LoadState(const std::string& state) = 0;
  /// Returns whether the `older` state held any that the state lacked, which it took.
  virtual bool MendState(const std::optional<std::string>& /*older*/) { return false; }
  virtual void LoadDefaultState() = 0;
};

class DamagedStateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A store of save states.
class ISaveSystem {
 public:
  virtual ~ISaveSystem() = default;

  virtual void SaveState(ISaveState& obj) = 0;
  /// Loads the default state when nothing usable is stored, and says so in `isDefault`.
  virtual void LoadState(ISaveState& obj, bool& isDefault) = 0;

  virtual void LoadState(ISaveState& obj) {
    bool isDefault = false;
    LoadState(obj, isDefault);
  }
};

/// Keeps each state in its own file in the data folder, saved on the writer thread (see `Engine::Files::Save`). A
/// damaged file is kept aside and its previous copy loaded.
class PersistentDataSaveManager : public ISaveSystem {
 public:
  static std::string GetFileName(std::string_view plainText);

  using ISaveSystem::LoadState;
  void SaveState(ISaveState& obj) override;
  void LoadState(ISaveState& obj, bool& isDefault) override;
};

/// Keeps each state as one entry of the preferences.
class PlayerPrefsSaveManager : public ISaveSystem {
 public:
  using ISaveSystem::LoadState;
  void SaveState(ISaveState& obj) override;
  void LoadState(ISaveState& obj, bool& isDefault) override;
};

namespace SaveSystemExtensions {

/// Saves every service that is a save state, through the container's `ISaveSystem`.
void SaveAll(const ServiceContainer& container);

}  // namespace SaveSystemExtensions
}  // namespace Framework
