/*
 * Describes the stored build time as an asset field and finds the default asset by a fixed name,
 * which content has to match.
 */
#include "framework/utility/state/build_informations.h"

namespace Framework::Utility {

REGISTER_TYPE(BuildInformations, "Framework.Utility.BuildInformations");

void BuildInformations::Describe(Engine::TypeBuilder<BuildInformations>& type) {
  type.Base<Engine::Asset>().Field("_buildTimeAsString", &BuildInformations::_buildTimeAsString);
}

Engine::Ref<BuildInformations> BuildInformations::LoadDefault() {
  return Engine::Assets::Find<BuildInformations>("BuildInformations");
}

}  // namespace Framework::Utility
