#pragma once

#include "engine/ui/panel.h"

namespace Engine {

/// A screen of the interface, known by its object's name. One that starts hidden stays active, unseen, until the
/// components in it have had their first frame.
class View final : public Panel {
 public:
  static void Describe(TypeBuilder<View>& type);
  /// Active or not. Null, and logged, if there is none.
  static Ref<View> Find(std::string_view name);

  View() : Panel({}, {}) {}

  const std::string& ViewName() const { return Name(); }
  void Show(bool instant = false);
  void Hide(bool instant = false);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  bool DeactivatesWhenHidden() const override { return !_staysActive; }

  bool _startVisible = false;
  bool _staysActive = false;
};

/// Named messages between parts of the interface that don't know each other: `Service<UiMessages>()`.
class UiMessages {
 public:
  Event<const std::string&> Received;

  void Send(const std::string& message) const { Received.RaiseGuarded(message); }
};

/// Makes wired calls when a message is sent.
class UiMessageListener final : public Behaviour {
 public:
  static void Describe(TypeBuilder<UiMessageListener>& type);

  WiredEvent<> onReceived;

 private:
  void OnCreate() override;

  std::string _message;
};

}  // namespace Engine
