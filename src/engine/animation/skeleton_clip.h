#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace Engine {

/// One animation of a rig. Its motions are sampled at load, so playing costs the same however they were written.
struct SkeletonClip {
  template <class Value>
  struct Timed {
    float time = 0;  ///< In seconds.
    Value value{};
  };

  /// Something about a slot that changes in steps. Before the first key it is left alone.
  template <class Value>
  struct Switch {
    int slot = 0;
    std::vector<Timed<Value>> keys;
  };

  std::string name;
  float duration = 1;  ///< In seconds, above 0.
  std::shared_ptr<const Rig> rig;

  std::vector<int> channels;   ///< The numbers of a pose that it moves.
  std::vector<float> samples;  ///< Two or more evenly spaced rows, each with a value for every channel.
  std::vector<Switch<std::string>> attachments;
  std::vector<Switch<int>> orders;
  std::vector<Timed<std::string>> events;  ///< In order of time.

  /// Overwrites what it animates and leaves the rest.
  void Apply(float seconds, Pose& pose) const;

  /// The same animation for a rig that has its bones and slots in other places. Throws if one that moves is missing.
  std::shared_ptr<const SkeletonClip> For(std::shared_ptr<const Rig> other) const;
};

using SkeletonClipPtr = std::shared_ptr<const SkeletonClip>;

}  // namespace Engine
