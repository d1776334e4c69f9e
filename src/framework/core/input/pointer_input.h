#pragma once

#include <optional>

#include "engine/engine.h"

// Positions are in world units. `pointerID` names a finger for as long as it is down, while `pointerIndex` is its place
// among this frame's touches.

namespace Framework::Core {

/// A world object that can be given a finger.
class IInput {
 public:
  virtual void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;
  /// `discarded`: the finger was taken away rather than lifted; the position and the index are zero then.
  virtual void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool discarded) = 0;
  virtual void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;
  /// False leaves this frame's hold to the background, where it slides the camera.
  virtual bool ShouldIgnoreBackground(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;

 protected:
  ~IInput() = default;
};

/// Offers a world object for a press that landed close by, as a small finger lands beside what it aims at, or where a
/// moving object was a moment ago.
class INearbyInput {
 public:
  struct Offer {
    Engine::Ref<IInput> input;
    /// From the press to the object, in world units.
    float distance = 0;
    /// The press is on where the object was drawn a moment ago: in front of what it passed over.
    bool wasThere = false;
  };

  /// None when the press at `worldPosition` is out of its reach, or it takes no finger now.
  virtual std::optional<Offer> OfferNear(Engine::Vec2 worldPosition) const = 0;

 protected:
  ~INearbyInput() = default;
};

/// A UI object that can be given a finger. It is found by a collider on its object.
class UIInput {
 public:
  virtual void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;
  virtual void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;
  virtual void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) = 0;

 protected:
  ~UIInput() = default;
};

/// A release sooner than this many seconds after the down is a tap.
inline constexpr float TapBias = 0.15f;

struct DownInputData {
  Engine::Vec2 worldPosition;
  int pointerIndex = 0;
  Engine::Ref<IInput> target;
};

struct HoldInputData {
  Engine::Vec2 worldPosition;
  int pointerIndex = 0;
  Engine::Ref<IInput> target;
};

struct UpInputData {
  Engine::Vec2 worldPosition;
  int pointerIndex = 0;
  bool isTap = false;
  bool discarded = false;
  Engine::Ref<IInput> target;
};

struct DragInputData {
  Engine::Vec2 worldPosition;
  /// Since the finger's last recorded position.
  Engine::Vec2 worldDelta;
  int pointerIndex = 0;
  Engine::Ref<IInput> target;
};

}  // namespace Framework::Core
