#pragma once

#include "engine/engine.h"

namespace Framework::Core {

struct ReceivingSetting;

/// Somewhere code can put an object without knowing whether it is a socket or a floor.
class IHoldGameObject {
 public:
  virtual bool CanHold(Engine::GameObject& go) = 0;
  virtual bool IsHoldingMe(Engine::GameObject& go) = 0;
  virtual void HoldMe(Engine::GameObject& go, const ReceivingSetting* receivingSetting = nullptr) = 0;

 protected:
  ~IHoldGameObject() = default;
};

}  // namespace Framework::Core
