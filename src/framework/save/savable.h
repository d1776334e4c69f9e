#pragma once

#include "serializer/binary_serializer.h"

namespace Framework::Core::Managers::SaveSystem {

/// A component whose state goes into the record of the nearest `SavableObject` on or above it.
class ISavableBehaviour {
 public:
  /// Unique within that object.
  virtual std::int64_t ID() const = 0;
  virtual void Save(BinarySerialization::BinarySerializer& binarySerializer,
                    BinarySerialization::SerializerOutput& output) = 0;
  virtual void Load(BinarySerialization::BinarySerializer& binarySerializer, int bytesLength,
                    BinarySerialization::SerializerInput& input) = 0;

 protected:
  ~ISavableBehaviour() = default;
};

/// An id for a savable behaviour that content gives none, to take in `OnLoad`: the hash of its type's name and of its
/// path below its `SavableObject`.
std::int64_t DefaultBehaviourId(const Engine::Component& behaviour);

/// Names an object in the save file. Without an `_id` in content it takes the path it is loaded at, so give one to an
/// object that is moved or renamed after players have saved it.
class UniqueIdComponent : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UniqueIdComponent>& type);

  const std::string& ID() const { return _id; }
  /// For clones, which start with the id of their original.
  void SetID(std::string id) { _id = std::move(id); }

 protected:
  void OnLoad() override;

 private:
  std::string _id;
};

/// Saved objects below it are put back directly under it. One with no such ancestor is restored as a root.
class SavableParent : public UniqueIdComponent {
 public:
  void Check(Engine::Findings& findings) const override;
};

/// One entry of the scene save file. Its position is not saved, unless one of its behaviours does that.
class SavableObject : public UniqueIdComponent {
 public:
  static void Describe(Engine::TypeBuilder<SavableObject>& type);

  bool DestroyIfNotInOldSave() const { return _destroyIfNotInOldSave; }

  void Save(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerOutput& output);
  void Load(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerInput& input);

  void Check(Engine::Findings& findings) const override;

 private:
  using Savables = std::vector<Engine::Ref<ISavableBehaviour>>;

  Savables Collect() const;
  const Savables& GetSavables();

  bool _destroyIfNotInOldSave = false;
  /// By ascending id. Collected at the first save or load; behaviours added later are not saved.
  std::optional<Savables> _savables;
};

/// The part of `SavableBehaviour` that doesn't depend on the state's type.
class SavableBehaviourBase : public Engine::Behaviour, public ISavableBehaviour {
 public:
  static void Describe(Engine::TypeBuilder<SavableBehaviourBase>& type);

  std::int64_t ID() const override { return _id; }

 protected:
  /// An override must call it.
  void OnLoad() override;

 private:
  std::int64_t _id = 0;
};

/// A component whose saved state is one value. Describe a subclass with `Base<SavableBehaviour<T>>()`.
template <class T>
class SavableBehaviour : public SavableBehaviourBase {
 public:
  /// Loading fills it in place.
  virtual T& State() = 0;

  void Save(BinarySerialization::BinarySerializer& binarySerializer,
            BinarySerialization::SerializerOutput& output) override {
    if (binarySerializer.Serialize(output, State())) return;
    Engine::Log::Error("Failed to serialize {}", Engine::TypeOf<T>().Name());
  }

  void Load(BinarySerialization::BinarySerializer& binarySerializer, int /*bytesLength*/,
            BinarySerialization::SerializerInput& input) override {
    if (!binarySerializer.TryPopulateObject(input, State()))
      Engine::Log::Error("Failed to deserialize {}", Engine::TypeOf<T>().Name());
    Restore();
  }

 protected:
  /// After a load, read or not, hands the state back to what it came from.
  virtual void Restore() {}
};

}  // namespace Framework::Core::Managers::SaveSystem
