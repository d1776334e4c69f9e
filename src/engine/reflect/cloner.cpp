/*
 * Copies a group of objects in two passes, so references between them lead to the copies whatever
 * order the objects come in. `Pair` first notes each copy in its original's `_copy`; `CopyFields`
 * then walks the described fields and looks there to redirect references. The destructor clears
 * those notes, so the originals have to outlive the cloner.
 */
#include "engine/reflect/cloner.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

Cloner::~Cloner() {
  for (const Object* original : _originals) original->_copy = nullptr;
}

void Cloner::Pair(const Object& original, Object& copy) {
  original._copy = &copy;
  _originals.push_back(&original);
}

void Cloner::CopyFields() const {
  for (const Object* original : _originals)
    Copy(original->GetType(), AddressOf(*original->_copy), AddressOf(*original));
}

void Cloner::Copy(const Type& type, void* to, const void* from) {
  using Kind = Type::Kind;
  const Type::Operations& ops = type.Ops();
  // Assignment also brings along what a record keeps in members that aren't described.
  if (ops.assign) ops.assign(to, from);
  // Assigned links still lead to the original's targets, so a type that has some goes on to the
  // walk below.
  if (ops.assign && !type.HasLinks()) return;

  switch (type.GetKind()) {
    case Kind::Reference:
      // A target without a copy is outside the group, and the link to it is left alone.
      if (const Object* target = ops.target(from); target && target->_copy) ops.point(to, target->_copy);
      break;
    case Kind::Any: {
      const auto& value = *static_cast<const Value*>(from);
      if (const Object* target = value.GetObject(); target && target->_copy) {
        *static_cast<Value*>(to) = Value::OfObject(*value.GetType(), target->_copy);
      }
      break;
    }
    case Kind::List:
    case Kind::Optional:
      type.Resize(to, type.Count(from));
      for (std::size_t i = 0; i < type.Count(from); ++i) Copy(*type.Element(), type.At(to, i), type.At(from, i));
      break;
    case Kind::Map:
      for (const std::string& key : ops.keys(from)) {
        Copy(*type.Element(), ops.entry(to, key), ops.entry(const_cast<void*>(from), key));
      }
      break;
    case Kind::Pointer:
      if (const Type::Instance pointee = type.Pointee(from); pointee.type) {
        // Made with the pointee's own type, not the declared element type.
        Copy(*pointee.type, type.Emplace(to, *pointee.type).address, pointee.address);
      }
      break;
    default:
      for (const Field& field : type.Fields()) Copy(*field.type, field.In(to), field.In(from));
      // Last, so that the hook sees the fields already copied.
      if (type.GetKind() == Kind::Record && ops.afterDeserialize) ops.afterDeserialize(to);
  }
}

}  // namespace Engine
