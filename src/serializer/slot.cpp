/*
 * Lets serializers treat a plain value, an optional and a pointer alike, by turning the slot's
 * address into that of the held value and creating or clearing that value on request.
 */
#include "serializer/slot.h"

namespace BinarySerialization {

using Kind = Engine::Type::Kind;

bool Slot::IsNullable() const { return _type.GetKind() == Kind::Optional || _type.GetKind() == Kind::Pointer; }

void* Slot::Get(const void* slot) const {
  void* address = const_cast<void*>(slot);
  switch (_type.GetKind()) {
    // An optional is handled as a list of at most one element.
    case Kind::Optional: return _type.Count(slot) > 0 ? _type.At(address, 0) : nullptr;
    case Kind::Pointer: return Upcast(_type.Pointee(slot), Held());
    default: return address;
  }
}

void* Slot::GetOrCreate(void* slot) const {
  if (void* held = Get(slot)) return held;
  if (_type.GetKind() == Kind::Pointer) return _type.Emplace(slot, Held()).address;
  _type.Resize(slot, 1);
  return _type.At(slot, 0);
}

void Slot::Reset(void* slot) const {
  if (_type.GetKind() == Kind::Optional) _type.Resize(slot, 0);
  if (_type.GetKind() == Kind::Pointer) _type.Reset(slot);
}

// A pointer may hold a derived object whose base part lies further on: a link offset of 16 moves
// the address by 16 bytes. A type with no link to the base gives null.
void* Upcast(const Engine::Type::Instance& instance, const Engine::Type& base) {
  if (!instance.type || instance.type == &base) return instance.address;
  for (const Engine::Type::BaseLink& link : instance.type->Bases()) {
    if (link.type == &base) return static_cast<std::byte*>(instance.address) + link.offset;
  }
  return nullptr;
}

}  // namespace BinarySerialization
