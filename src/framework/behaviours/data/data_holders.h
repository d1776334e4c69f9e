/*
 * Declares the value holders that content puts on objects, each a DataHolderBase for one value
 * type. Those that need nothing more are aliases; the others derive from it to change how values
 * match or to add operations on the list. An override of Matches takes effect through the base's
 * ValueExists, and the added operations share the base's list, cursor and events.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/picture.h"
#include "framework/behaviours/data/data_holder_base.h"
#include "framework/core/sockets/tags.h"

namespace Framework {

using DataHolderFloat = DataHolderBase<float>;
using DataHolderSprite = DataHolderBase<Engine::Ref<Engine::Picture>>;

class DataHolderKeyTag final : public DataHolderBase<Engine::Ref<Core::KeyTag>> {
 public:
  // DataHolderBase is the injected class name here, so it means the base with this holder's own
  // value type.
  static void Describe(Engine::TypeBuilder<DataHolderKeyTag>& type) { type.Base<DataHolderBase>(); }

 private:
  bool Matches(const Engine::Ref<Core::KeyTag>& held, const Engine::Ref<Core::KeyTag>& value) const override;
};

/// Colours match to two decimals.
class DataHolderColor final : public DataHolderBase<Engine::Color> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderColor>& type) { type.Base<DataHolderBase>(); }

 private:
  bool Matches(const Engine::Color& held, const Engine::Color& value) const override;
};

class DataHolderAudio final : public DataHolderBase<Engine::Ref<Engine::AudioClip>> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderAudio>& type);

  /// Leaves the cursor alone.
  void Play(int index, float volume, bool is3D, bool lockIt);
  // The read moves the cursor first, so repeated calls step through the clips and wrap round at
  // the end.
  void PlayNext(float volume, bool is3D, bool lockIt) { PlayAudio(GetValue(), volume, is3D, lockIt); }
  void PlayRandom(float volume, bool is3D, bool lockIt) { PlayAudio(GetRandomValue(), volume, is3D, lockIt); }
  void PlayAudio(Engine::Ref<Engine::AudioClip> clip, float volume, bool is3D, bool lockIt);
};

class DataHolderBool final : public DataHolderBase<bool> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderBool>& type);

  bool CheckAnyTrue() const { return CheckAtLeastTrue(1); }
  // Holds for an empty list, as no true values are still at least 0; CheckAnyTrue fails there, as
  // it needs 1.
  bool CheckAllTrue() const { return CheckAtLeastTrue(Count()); }
  /// That many or more, as its name says.
  bool CheckAtLeastTrue(int howMany) const { return std::count(values.begin(), values.end(), true) >= howMany; }
  void SetOneRandomTrue();
  /// Unannounced.
  void SwitchValue(int index, bool all);
};

class DataHolderInt final : public DataHolderBase<int> {
 public:
  // What becomes of a value past a bound: Clamp rests on that bound, Loop jumps to the other one,
  // and PingPong rests like Clamp but also sets `direction`.
  enum class ClampType { Clamp, Loop, PingPong };

  static void Describe(Engine::TypeBuilder<DataHolderInt>& type);

  // Becomes -1 when PingPong passes the upper bound and 1 when it passes the lower. The increment
  // methods don't multiply by it, so a caller passes a signed step.
  int direction = 1;

  void IncrementValue(int index, int increment);
  /// The change is announced before the value is brought within the bounds.
  void IncrementAndClampValue(int index, int increment, int clampMin, int clampMax, ClampType clampType);
};

class DataHolderString final : public DataHolderBase<std::string> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderString>& type);

  /// In any case of letters. Content calls it as `ValueExists` with a flag.
  bool AnyContains(const std::string& part) const;
};

// Acts on the objects that the entries refer to. Entries are fetched with At and not GetValue, so
// the cursor stays where it is and no holder event is raised.
class DataHolderTransform final : public DataHolderBase<Engine::Ref<Engine::Transform>> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderTransform>& type);

  void SetActive(int index, bool active);
  /// All the others get the opposite.
  void SetActiveExclusive(int index, bool active);
  // On an empty list, whatever index is drawn finds no entry in At, so nothing happens.
  void SetActiveRandom(bool active) { SetActive(Engine::Random::Range(0, Count()), active); }
  void SetActiveRandomExclusive(bool active) { SetActiveExclusive(Engine::Random::Range(0, Count()), active); }
  void SetPosition(int index, Engine::Vec2 position, bool local);
  void SetRotation(int index, float rotation, bool local);
  void SetUniformScale(int index, float scale);
  /// Always local.
  void SetFreeScale(int index, Engine::Vec2 scale, bool local);

 private:
  // Null both for an index outside the list and for an entry that is itself null, so callers need
  // a single test.
  Engine::Ref<Engine::Transform> At(int index) const { return Has(index) ? values[index] : nullptr; }
};

/// Without a transform, distances are from the holder itself.
class DataHolderVector2 final : public DataHolderBase<Engine::Vec2> {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderVector2>& type);

  // A point exactly at the range counts as inside; an index outside the list doesn't.
  bool IsInRange(int index, float range, Engine::Ref<Engine::Transform> from) const;
  Engine::Vec2 GetFurthest(Engine::Ref<Engine::Transform> from) const;
  Engine::Vec2 GetClosest(Engine::Ref<Engine::Transform> from) const;

 private:
  float Distance(Engine::Vec2 point, Engine::Ref<Engine::Transform> from) const;
};

}  // namespace Framework
