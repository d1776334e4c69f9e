#pragma once

#include "engine/engine.h"

namespace Framework::Core {

class IHandleBackButton {
 public:
  virtual bool HandlesBack() const = 0;
  virtual void HandleBackButton() = 0;

 protected:
  ~IHandleBackButton() = default;
};

/// Gives a press of back to the latest handler of the highest order that wants it.
class BackButtonHandler : public Engine::Behaviour {
 public:
  static constexpr int ScenesOrder = 1, PopUpsOrder = 2;

  /// Made on first use; outlives scenes.
  static BackButtonHandler& Handler();

  /// A handler that is destroyed leaves by itself.
  void AddHandler(Engine::Ref<IHandleBackButton> handler, int order);
  void RemoveHandler(Engine::Ref<IHandleBackButton> handler);

 private:
  struct Entry {
    Engine::Ref<IHandleBackButton> handler;
    int order;
  };

  void OnFrame() override;

  static inline Engine::Ref<BackButtonHandler> _handler;
  /// By ascending order, then oldest first.
  std::vector<Entry> handlers;
};

}  // namespace Framework::Core
