/*
 * Carries analytics events from content assets to the analytics SDK. An event gathers its
 * parameters, SendData passes them to the module data the event is attached to, and that hands
 * them to the SDK once Firebase is initialized. Listed events depend on AttachEvents having run
 * first, while NonReferencedGenericEvent loads the module data itself when it has none. What can't
 * be sent is reported as a warning in the log.
 */
#include "services/analytics/generic_event.h"

#include "services/analytics/firebase_initializer.h"

namespace CasualFirebase {

using Services::AnalyticsParameters;

REGISTER_TYPE(FirebaseAnalyticsModuleData, "CasualFirebase.FirebaseAnalyticsModuleData");
REGISTER_TYPE(FirebaseAnalyticsEventBase, "CasualFirebase.FirebaseAnalyticsEventBase");
REGISTER_TYPE(GenericEvent, "CasualFirebase.GenericEvent");
REGISTER_TYPE(NonReferencedGenericEvent, "CasualFirebase.NonReferencedGenericEvent");

void FirebaseAnalyticsModuleData::Describe(Engine::TypeBuilder<FirebaseAnalyticsModuleData>& type) {
  type.Base<Engine::Asset>().Field("EventList", &FirebaseAnalyticsModuleData::EventList);
}

bool FirebaseAnalyticsModuleData::IsFirebaseInitialized() { return FirebaseInitializer::IsInitialized(); }

void FirebaseAnalyticsModuleData::AttachEvents() {
  for (const auto& event : EventList) {
    if (!event) continue;
    // Set before the event is raised, because a handler may send at once and SendData drops
    // everything while _moduleData is null.
    event->SetFirebaseAnalyticsModuleData(this);
    event->OnAnalyticsInitialized.RaiseGuarded();
  }
}

// Returns false only when Firebase isn't initialized. A parameter without a value costs just that
// parameter: the event still goes out with the others.
bool FirebaseAnalyticsModuleData::SendCustomEvent(const std::string& eventName, const EventParameters& parameters) {
  if (!IsFirebaseInitialized()) {
    Engine::Log::Warning("{} Can not send firebase custom event, firebase initialized: False", GetType().Name());
    return false;
  }
  AnalyticsParameters sent;
  for (const auto& [key, value] : parameters) {
    if (value) {
      sent.push_back({key, *value});
    } else {
      Engine::Log::Warning("{} Item value is null, can not send analytics for item with key {}!", GetType().Name(),
                           key);
    }
  }
  Services::IAnalyticsSdk::Current().LogEvent(eventName, sent);
  OnDataSend.Raise();
  return true;
}

void FirebaseAnalyticsEventBase::Describe(Engine::TypeBuilder<FirebaseAnalyticsEventBase>& type) {
  type.Base<Engine::Asset>();
}

void FirebaseAnalyticsEventBase::SendData(const std::string& eventName, const EventParameters& parameters) {
  if (!_moduleData) {
    Engine::Log::Warning("Event not sent ! {} is null", Engine::TypeOf<FirebaseAnalyticsModuleData>().Name());
    return;
  }
  if (eventName.empty()) Engine::Log::Warning("Event name undefined !");
  _moduleData->SendCustomEvent(eventName, parameters);
  OnEventSent.Raise();
}

void GenericEvent::Describe(Engine::TypeBuilder<GenericEvent>& type) {
  type.Base<FirebaseAnalyticsEventBase>().Field("_currentEventName", &GenericEvent::_currentEventName);
}

// For type "egg", a none state, an empty name and amount 3 the list is type=egg, state without a
// value, amount="3". SendCustomEvent then drops state with a warning, while the empty name never
// gets that far. The amount travels as text, and 0 counts as present.
EventParameters GenericEvent::DefaultParameters(const EventText& type, const EventText& source, const EventText& state,
                                                const EventText& name, std::optional<int> amount) {
  EventParameters parameters;
  // None is not the empty text: it is passed on without a value, so that the send can say what it left out.
  const auto add = [&](const char* key, const EventText& value) {
    if (value.none)
      parameters.emplace_back(key, std::nullopt);
    else if (!value.text.empty())
      parameters.emplace_back(key, value.text);
  };
  add("type", type);
  add("source", source);
  add("state", state);
  add("name", name);
  if (amount) parameters.emplace_back("amount", std::to_string(*amount));
  return parameters;
}

void GenericEvent::SendEvent(const EventText& type, const EventText& source, const EventText& state,
                             const EventText& name, std::optional<int> amount) {
  SendData(_currentEventName, DefaultParameters(type, source, state, name, amount));
}

// The texts are taken by value because the load below may suspend, and the caller's temporaries
// could be gone by the time they are read.
Engine::Task<> NonReferencedGenericEvent::SendEventAsync(std::string eventName, EventText type, EventText source,
                                                         EventText state, EventText name, std::optional<int> amount) {
  if (eventName.empty()) co_return Engine::Log::Warning("Event name cant be null");
  // Loaded only while unset, so later calls reuse it. If the load yields null, SendData warns and
  // drops the event.
  if (!GetFirebaseAnalyticsModuleData()) {
    using Data = FirebaseAnalyticsModuleData;
    SetFirebaseAnalyticsModuleData(co_await FirebaseUtils::LoadAsync<Data>(Data::ResourcesConfigName));
  }
  SendData(eventName, DefaultParameters(type, source, state, name, amount));
}

}  // namespace CasualFirebase
