/*
 * Shows and hides a panel by starting transitions from its current state, and puts views that
 * begin hidden away at their first frame. Separately, a listener turns a named message into an
 * event that content can wire up.
 */
#include "engine/ui/view.h"

namespace Engine {

REGISTER_TYPE(View, "View");
REGISTER_TYPE(UiMessageListener, "UiMessageListener");

void View::Describe(TypeBuilder<View>& type) {
  type.Base<Panel>()
      .Priority(1000)  // The last to have its first frame.
      .Field("startVisible", &View::_startVisible)
      .Field("staysActive", &View::_staysActive)
      .Method("Show", [](View& view) { view.Show(); })
      .Method("Hide", [](View& view) { view.Hide(); });
}

Ref<View> View::Find(std::string_view name) {
  for (const Ref<GameObject>& object : Scenes::FindObjects(name, Inactive::Include)) {
    // Objects of that name without a view are passed over.
    if (const Ref<View> view = object->GetComponent<View>()) return view;
  }
  Log::Error("There is no view named \"{}\"", name);
  return nullptr;
}

void View::OnCreate() {
  // A view that was already told to show keeps its transition.
  if (_startVisible && GetState() == State::Hidden) Show(true);
}

void View::OnFirstFrame() {
  if (GetState() == State::Hidden && !_staysActive) GetGameObject().SetActive(false);
}

void View::Show(bool instant) {
  // No transition is needed, but the object may have been deactivated in the meantime.
  if (GetState() == State::Shown) return GetGameObject().SetActive(true);
  Begin(true, instant);
}

void View::Hide(bool instant) {
  if (GetState() != State::Hidden) Begin(false, instant);
}

void UiMessageListener::Describe(TypeBuilder<UiMessageListener>& type) {
  type.Base<Behaviour>()
      .Field("message", &UiMessageListener::_message, Required)
      .Field("onReceived", &UiMessageListener::onReceived);
}

void UiMessageListener::OnCreate() {
  Service<UiMessages>().Received.Subscribe(this, [this](const std::string& message) {
    if (message == _message) onReceived.Raise();
  });
}

}  // namespace Engine
