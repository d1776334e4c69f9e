/*
 * Gives an object its own copies of the assets it refers to by walking its described fields. Walk
 * descends by kind of type until it meets a reference; WalkReference then asks the delegate for a
 * copy, redirects the reference and walks on into the target. The RemapTable passed through all
 * these calls remembers what was met, which keeps shared assets shared and ends cycles.
 */
#include "framework/utility/scene/engine_object_extensions.h"

namespace Framework {

void InstantiateCommand::Finish() const {
  // The template gets its active state back before the copy starts. A default command holds two
  // empty references and does nothing, as BeginInstantiate wants for a template that was already
  // inactive.
  if (_prefab) _prefab->SetActive(true);
  if (_instance) _instance->SetActive(true);
}

namespace EngineObjectExtensions {
namespace {

using Engine::Type;

void Walk(RemapTable& remap, const Type& type, void* value, const CloneDelegate& clone);

void WalkReference(RemapTable& remap, const Type& type, void* reference, const CloneDelegate& clone) {
  Engine::Object* target = type.Ops().target(reference);
  if (!target) return;

  // A null entry also counts as met, so an asset the delegate declined isn't offered again.
  const auto [entry, isNew] = remap.met.try_emplace(target);
  if (auto* asset = dynamic_cast<Engine::Asset*>(target); asset && isNew) {
    entry->second = clone(*asset);
    if (entry->second) remap.copies.push_back(entry->second);
  }
  // Done before the recursion, which may add to the map and so invalidate `entry`. Since `target`
  // now is the copy, the walk below changes the copy's fields and leaves the source alone.
  if (entry->second) type.Ops().point(reference, target = entry->second);
  if (isNew) CloneScriptableSubAssets(remap, *target, clone);
}

void Walk(RemapTable& remap, const Type& type, void* value, const CloneDelegate& clone) {
  switch (type.GetKind()) {
    case Type::Kind::Reference: WalkReference(remap, type, value, clone); break;
    case Type::Kind::Record:
    case Type::Kind::Object:
      for (const Engine::Field* field : GetAllFields(type)) Walk(remap, *field->type, field->In(value), clone);
      break;
    case Type::Kind::List:
    case Type::Kind::Optional:
      for (size_t i = 0; i < type.Count(value); ++i) Walk(remap, *type.Element(), type.At(value, i), clone);
      break;
    case Type::Kind::Map:
      for (const std::string& key : type.Ops().keys(value)) {
        Walk(remap, *type.Element(), type.Ops().entry(value, key), clone);
      }
      break;
    case Type::Kind::Pointer:
      if (const Type::Instance pointee = type.Pointee(value); pointee.address) {
        Walk(remap, *pointee.type, pointee.address, clone);
      }
      break;
    default: break;
  }
}

}  // namespace

std::vector<const Engine::Field*> GetAllFields(const Type& type) {
  // Inherited fields come first, so each base that has any marks where a level ends.
  std::set<size_t, std::greater<>> levelStarts{0};
  // With bases of 2 and 5 fields and 7 in all, the starts are 5, 2, 0 and the order is 5 6, 2 3 4,
  // 0 1. A base that adds no fields shares its parent's size and merges with it in the set.
  for (const Type::BaseLink& base : type.Bases()) levelStarts.insert(base.type->Fields().size());

  std::vector<const Engine::Field*> fields;
  size_t end = type.Fields().size();
  for (const size_t start : levelStarts) {
    for (size_t i = start; i < end; ++i) fields.push_back(&type.Fields()[i]);
    end = start;
  }
  return fields;
}

void CloneScriptableSubAssets(RemapTable& remap, Engine::Object& object, const CloneDelegate& clone) {
  // Keeps an entry that is already there. A new one is null, so references back to the object
  // itself stay as they are.
  remap.met.try_emplace(&object);
  Walk(remap, object.GetType(), Engine::AddressOf(object), clone);
}

}  // namespace EngineObjectExtensions
}  // namespace Framework
