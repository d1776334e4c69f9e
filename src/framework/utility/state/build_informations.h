#pragma once

#include "engine/engine.h"

namespace Framework::Utility {

/// The settings that say which build this is.
class BuildInformations : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<BuildInformations>& type);

  /// Null when the settings are missing.
  static Engine::Ref<BuildInformations> LoadDefault();

  const std::string& BuildTimeAsString() const { return _buildTimeAsString; }
  void SetBuildTimeAsString(std::string text) { _buildTimeAsString = std::move(text); }

 private:
  std::string _buildTimeAsString;
};

}  // namespace Framework::Utility
