#pragma once

#include "framework/core/sockets/socket.h"
#include "framework/touch_test.h"

namespace Testing {

/// Scenes with a floor and two templates: "box", a socketable unit square, and "seat", a socket 2 wide at (6, 5).
class SocketTest : public TouchTest {
 protected:
  using Socket = Framework::Core::Socket;
  using Handler = Framework::Core::DraggableSocketHandler;
  using Events = std::vector<std::string>;

  static constexpr Engine::Vec2 Seat{6, 5};

  SocketTest() { AddTemplates(); }

  void Play(std::string_view objects, std::string_view moreManagers = "") {
    Start(std::string(Floor) + std::string(objects), moreManagers);
    Wait(0.3f);  // Loose objects settle on the ground.
  }

  /// Starts again with a new engine, for the next row of a table.
  void Replay(std::string_view objects) {
    Restart();
    events.clear();
    Play(objects);
  }

  void DropAt(std::string_view object, Engine::Vec2 point) { Drag(PositionOf(object), point); }

  /// The name of the socket that it is in, or nothing.
  std::string SocketOf(std::string_view object) {
    const Engine::Ref<Socket> socket = Get<Handler>(object).CurrentSocket();
    return socket ? socket->Name() : "";
  }

  static auto IsAt(Engine::Vec2 point) {
    return testing::Truly([point](Engine::Vec2 actual) { return glm::distance(actual, point) < 0.01f; });
  }

 private:
  void AddTemplates() {
    AddSettings("Hat: {SocketTag: {}}");
    AddFile("templates/box.yaml", "{template: socketable, BoxCollider#touch: {size: [1, 1]}}");
    AddFile("templates/seat.yaml", "{template: socket, position: [6, 5], BoxCollider: {size: [2, 2]}}");
  }
};

}  // namespace Testing
