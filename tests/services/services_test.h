/*
 * Gives service tests a list of the analytics events and a way to wait for engine tasks.
 * StartAnalytics subscribes and then steps the engine until Firebase is initialised, and
 * TakeEvents hands over the list and leaves it empty.
 */
#pragma once

#include "services/analytics/firebase_initializer.h"
#include "services/analytics/local_analytics.h"
#include "support/game_test.h"

namespace Testing {

/// Records what reaches the analytics stand-in.
class ServicesTest : public GameTest {
 protected:
  static Services::LocalAnalytics& Analytics() {
    return *Engine::Assets::Load<Services::LocalAnalytics>("LocalAnalytics");
  }

  void StartAnalytics() {
    Analytics().EventLogged.Subscribe([this](const std::string& name, Services::AnalyticsParameters parameters) {
      std::erase_if(parameters, [](const auto& parameter) { return parameter.name == "time_played"; });
      _events.push_back(Services::LocalAnalytics::Format(name, parameters));
    });
    // Comes after subscribing, so that events logged during initialisation are recorded too.
    Await(CasualFirebase::FirebaseInitializer::InitializeSystem());
  }

  /// Those since the last call, without their play time.
  std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

  template <class T>
  T Await(Engine::Task<T> task, float seconds = 20) {
    // Stepping lets the task go on; the limit is counted in game time.
    if (!StepUntil([&] { return task.IsDone(); }, seconds)) throw std::runtime_error("the task never ended");
    return task.Result();
  }

 private:
  std::vector<std::string> _events;
};

}  // namespace Testing
