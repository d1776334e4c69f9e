#include "engine/core/ref.h"

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct SlotPool {
  std::mutex mutex;
  std::deque<Detail::Slot> slots;
  std::vector<Detail::Slot*> free;
};

/// Outlives every run, so that a handle kept from an earlier one reads as null.
SlotPool& Pool() {
  static SlotPool& pool = *new SlotPool;
  return pool;
}

}  // namespace

void Detail::ThrowNullReference() { throw NullReference(); }

Tracked::Tracked() {
  SlotPool& pool = Pool();
  const std::scoped_lock lock(pool.mutex);
  if (pool.free.empty()) {
    _slot = &pool.slots.emplace_back();
  } else {
    _slot = pool.free.back();
    pool.free.pop_back();
  }
  _slot->object = this;
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (!_slot) return;
  SlotPool& pool = Pool();
  const std::scoped_lock lock(pool.mutex);
  ++_slot->generation;
  _slot->object = nullptr;
  pool.free.push_back(std::exchange(_slot, nullptr));
}

}  // namespace Engine
