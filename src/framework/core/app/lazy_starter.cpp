/*
 * Schedules `LazyStart` on the component's first frame, after a delay chosen by its priority.
 */
#include "framework/core/app/lazy_starter.h"

namespace Framework::Core {

REGISTER_TYPE(LazyStarter, "Framework.Core.LazyStarter");
REGISTER_ENUM(LazyStarter::Priority, "Framework.Core.LazyStarter+Priority", High, Normal, Low, Custom);

void LazyStarter::Describe(Engine::TypeBuilder<LazyStarter>& type) {
  type.Base<Engine::Behaviour>()
      .Field("priority", &LazyStarter::priority)
      .Field("customDelay", &LazyStarter::customDelay);
}

void LazyStarter::OnFirstFrame() {
  // In the order of the `Priority` values, which serve as the index: Normal is 1 and gives 6
  // seconds.
  const std::array delays{HighPriorityDelay, NormalPriorityDelay, LowPriorityDelay, customDelay};
  CallLater("LazyStart", delays.at(static_cast<size_t>(priority)), &LazyStarter::LazyStart);
}

}  // namespace Framework::Core
