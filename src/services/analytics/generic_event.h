#pragma once

#include "services/analytics/analytics_sdk.h"

namespace CasualFirebase {

class FirebaseAnalyticsEventBase;

/// Parameters on their way to the service. One without a value is left out there, with a warning.
using EventParameters = std::vector<std::pair<std::string, std::optional<Services::AnalyticsParameter::Value>>>;

/// The way from event assets to the service.
class FirebaseAnalyticsModuleData : public Engine::Asset {
 public:
  static constexpr const char* ResourcesConfigName = "FirebaseAnalyticsData";

  static void Describe(Engine::TypeBuilder<FirebaseAnalyticsModuleData>& type);
  static bool IsFirebaseInitialized();

  /// After each event that reached the service.
  Engine::Event<> OnDataSend;
  bool PrintSentEvents = false;

  void AttachEvents();
  /// Whether the event reached the service.
  bool SendCustomEvent(const std::string& eventName, const EventParameters& parameters = {});

 private:
  std::vector<Engine::Ref<FirebaseAnalyticsEventBase>> EventList;
};

/// An analytics event that is set up in content. What it sends before it is attached is dropped with a warning.
class FirebaseAnalyticsEventBase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<FirebaseAnalyticsEventBase>& type);

  /// Raised once it is attached, so a handler can send.
  Engine::Event<> OnAnalyticsInitialized;
  Engine::Event<> OnEventSent;

  /// Null until attached.
  Engine::Ref<FirebaseAnalyticsModuleData> GetFirebaseAnalyticsModuleData() const { return _moduleData; }
  void SetFirebaseAnalyticsModuleData(Engine::Ref<FirebaseAnalyticsModuleData> data) { _moduleData = data; }

 protected:
  FirebaseAnalyticsEventBase() = default;
  void SendData(const std::string& eventName, const EventParameters& parameters);

 private:
  Engine::Ref<FirebaseAnalyticsModuleData> _moduleData;
};

/// A parameter's value: any text, or a member of a registered enumeration, which goes by its name, or none. An empty
/// text leaves the parameter out; none is sent on as a parameter without a value, which the service is spared.
struct EventText {
  EventText() = default;
  EventText(std::nullopt_t) : none(true) {}
  /// A null pointer is none.
  EventText(const char* value) : text(value ? value : ""), none(!value) {}
  template <class T>
    requires std::is_constructible_v<std::string, const T&> && (!std::is_convertible_v<const T&, const char*>)
  EventText(const T& value) : text(value) {}
  template <class E>
    requires std::is_enum_v<E>
  EventText(E value) : text(Engine::EnumName(value)) {}

  std::string text;
  bool none = false;
};

/// An event with the five usual parameters. An empty text or an absent amount is left out.
class GenericEvent : public FirebaseAnalyticsEventBase {
 public:
  static void Describe(Engine::TypeBuilder<GenericEvent>& type);

  void SendEvent(const EventText& type, const EventText& source = {}, const EventText& state = {},
                 const EventText& name = {}, std::optional<int> amount = {});

 protected:
  static EventParameters DefaultParameters(const EventText& type, const EventText& source, const EventText& state,
                                           const EventText& name, std::optional<int> amount);

 private:
  std::string _currentEventName;
};

/// Is named at each call, and needn't be listed anywhere.
class NonReferencedGenericEvent : public GenericEvent {
 public:
  Engine::Task<> SendEventAsync(std::string eventName, EventText type, EventText source = {}, EventText state = {},
                                EventText name = {}, std::optional<int> amount = {});
};

}  // namespace CasualFirebase
