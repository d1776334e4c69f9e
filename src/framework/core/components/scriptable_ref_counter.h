/*
 * Wraps a reference counter in an asset, so that whatever refers to the same asset takes handles
 * from, reads and listens to one count.
 */
#pragma once

#include "framework/utility/collections/ref_counter.h"

namespace Framework::Core {

/// A counter that scenes share by name.
class ScriptableRefCounter : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableRefCounter>& type);

  RefCounter::Handle GetHandle() { return _counter.GetHandle(); }
  uint32_t RefCount() const { return _counter.RefCount(); }
  Engine::Event<RefCounter&, uint32_t>& CountChanged() { return _counter.CountChanged; }

 private:
  RefCounter _counter;
};

}  // namespace Framework::Core
