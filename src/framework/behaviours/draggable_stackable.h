#pragma once

#include "engine/engine.h"

namespace Framework::Extensions {

/// A draggable that can be piled onto others of its kind.
class DraggableStackable : public Engine::Behaviour {
 public:
  /// True for every item of a pile, the bottom one included.
  bool IsInStack() const { return _isInStack; }
  void SetIsInStack(bool inStack) { _isInStack = inStack; }

 private:
  bool _isInStack = false;
};

}  // namespace Framework::Extensions
