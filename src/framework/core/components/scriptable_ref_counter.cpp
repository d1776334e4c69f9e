/*
 * Registers the shared counter as an asset type and exposes its count through a getter, without a
 * setter.
 */
#include "framework/core/components/scriptable_ref_counter.h"

namespace Framework::Core {

REGISTER_TYPE(ScriptableRefCounter, "Framework.Core.ScriptableRefCounter");

void ScriptableRefCounter::Describe(Engine::TypeBuilder<ScriptableRefCounter>& type) {
  type.Base<Engine::Asset>().Property("RefCount", &ScriptableRefCounter::RefCount);
}

}  // namespace Framework::Core
