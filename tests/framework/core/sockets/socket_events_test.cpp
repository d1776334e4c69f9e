/*
 * Records the events of sockets, boxes and zones as lines of text, in the order in which they are
 * raised, and compares them with the expected course of a drop, a push-out or a drag. Code events
 * arrive through the subscriptions made by Watch, wired ones through a component whose method the
 * scene's YAML calls. Both end in Heard, which can also run an action of the test inside the
 * event. The last test uses this to disturb a drop at each recorded event and then checks that
 * sockets and objects still agree.
 */
#include "framework/core/sockets/socket_test.h"
#include "framework/rooms/room_manager.h"

namespace Framework::Core {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// Lets wired events report to the test.
class SocketWitness : public Engine::Behaviour {
 public:
  // Wiring in YAML finds the method by the name given here, so `Log.Say("A wired enter")` raises
  // OnSaid with that text.
  static void Describe(Engine::TypeBuilder<SocketWitness>& type) {
    type.Base<Engine::Behaviour>().Method("Say",
                                          [](SocketWitness& self, std::string text) { self.OnSaid.Raise(text); });
  }

  Engine::Event<const std::string&> OnSaid;
};

REGISTER_TYPE(SocketWitness, "SocketWitness");

// Members of this class are destroyed before those of its base, so `watcher` ends the
// subscriptions while the engine still exists.
class SocketEvents : public Testing::SocketTest {
 protected:
  static constexpr std::string_view TwoBoxes = R"(
- {name: A, template: box, position: [2, 0.6]}
- {name: B, template: box, position: [10, 0.6]}
)";

  void PlayWithSeat(std::string_view socket, std::string_view managers = "") {
    // Doubled braces print as single ones, so an empty `socket` gives `Socket: {}`, a socket with
    // its default settings.
    Play(fmt::format("{}- {{name: Seat, template: seat, Socket: {{{}}}}}", TwoBoxes, socket), managers);
  }

  /// Notes the code events of a socket and of the boxes, and calls `afterEvent` after each.
  void Watch(std::initializer_list<std::string> boxes = {"A", "B"}) {
    Socket& socket = Get<Socket>("Seat");
    // The trailing `auto&...` takes whatever further arguments an event has, so one lambda serves
    // events of different shapes. `what` is copied because the subscription outlives this call.
    const auto ofSocket = [this](auto& event, std::string what) {
      event.Subscribe(watcher.get(), [this, what](Socket&, SocketHandlerBase& item, auto&...) {
        Heard(fmt::format("Seat {} {}", what, item.Name()));
      });
    };
    ofSocket(socket.onEnteringOverSocket, "entered by");
    ofSocket(socket.onExitingFromSocket, "left by");
    ofSocket(socket.onBeforeRecevingTry, "tries");
    ofSocket(socket.onReceivingHandlerBase, "receiving");
    ofSocket(socket.onAfterRecevingTry, "tried");
    ofSocket(socket.onReceivedHandlerBase, "received");
    ofSocket(socket.onRemovedHandlerBase, "removed");

    for (const std::string& name : boxes) {
      Handler& box = Get<Handler>(name);
      const auto ofBox = [&](auto& event, std::string what) {
        // `text` is built now and kept in the subscription, since `name` refers to the list passed
        // to Watch, which is gone when the event comes.
        event.Subscribe(watcher.get(), [this, text = name + " " + what] { Heard(text); });
      };
      ofBox(box.onOverSocketEnter, "enters");
      ofBox(box.onOverSocketExit, "exits");
      ofBox(box.onBeforeRecevingTry, "tries");
      ofBox(box.onReceivingBySocket, "receiving");
      ofBox(box.onAfterRecevingTry, "tried");
      ofBox(box.onReceivedBySocket, "received");
      ofBox(box.onRemovedFromSocket, "removed");
      ofBox(box.onSocketReceivingAction, "sees one coming");
      ofBox(box.onSocketReceivedAction, "saw one come");
      ofBox(box.onSocketRemovingAction, "sees one going");
      ofBox(box.onSocketRemovedAction, "saw one go");
      ofBox(box.draggable->OnBeginFall, "falls");
    }
  }

  void Heard(const std::string& event) {
    // Recorded first, so the event keeps its place in the list even if `afterEvent` raises further
    // events or destroys the sender.
    events.push_back(event);
    if (afterEvent) afterEvent(event);
  }

  Events Received() {
    // This takes the whole list, so events of other kinds are dropped with it. A test that needs
    // those must look at them before it calls this.
    Events received = TakeEvents();
    std::erase_if(received, [](const std::string& event) { return !event.starts_with("Seat received"); });
    return received;
  }

  // Empty unless a test sets it, and then Heard just records.
  std::function<void(const std::string&)> afterEvent;
  /// Owns the subscriptions, which must end before the engine does: destroying a scene empties its sockets.
  std::unique_ptr<Engine::Tracked> watcher = std::make_unique<Engine::Tracked>();
};

TEST_F(SocketEvents, ComeInOrderForADropIntoAFreeSocketAndADragOutOfIt) {
  // The delimiter is needed because the scene contains `")`, which would end a raw string without
  // one.
  Play(R"yaml(
- {name: Log, SocketWitness: {}}
- name: A
  template: box
  position: [2, 0.6]
  DraggableSocketHandler:
    socketEnter: Log.Say("A wired enter")
    socketExit: Log.Say("A wired exit")
    socketReceiving: Log.Say("A wired receiving")
    socketReceived: Log.Say("A wired received")
    socketRemove: Log.Say("A wired removed")
    SendEnterExitTarget: Log.Say("A hover target")
    SendReceiveRemoveTarget: Log.Say("A target")
- name: Seat
  template: seat
  Zone:
    SendEnterExitTarget: Log.Say("zone target")
    draggableEnter: Log.Say("zone wired enter")
    draggableExit: Log.Say("zone wired exit")
    draggableDrop: Log.Say("zone wired drop")
  Socket:
    draggableEnter: Log.Say("Seat wired enter")
    draggableExit: Log.Say("Seat wired exit")
    handlerReceiving: Log.Say("Seat wired receiving")
    handlerReceived: Log.Say("Seat wired received")
    handlerRemoved: Log.Say("Seat wired removed")
    SendEnterExitTarget: Log.Say("Seat hover target")
    SendReceiveRemoveTarget: Log.Say("Seat target")
)yaml");
  Get<SocketWitness>("Log").OnSaid.Subscribe(watcher.get(), [this](const std::string& text) { Heard(text); });
  Watch({"A"});

  Carry(PositionOf("A"), {6.4f, 5});
  // On a hover the socket's events come before the box's, and a code event comes before its wired
  // twin.
  EXPECT_EQ(TakeEvents(), (Events{"zone target", "Seat entered by A", "Seat wired enter", "Seat hover target",
                                  "A hover target", "A enters", "A wired enter", "zone wired enter"}));
  Up();
  // The release ends the hover first, so the exits come before the tries. For the receiving itself
  // the order turns round and the box hears of it before the socket. No "received" is in the list
  // yet, because the snap is still running.
  EXPECT_EQ(TakeEvents(),
            (Events{"zone target", "Seat left by A", "Seat wired exit", "Seat hover target", "A hover target",
                    "A exits", "A wired exit", "zone wired exit", "Seat tries A", "A tries", "A target", "A receiving",
                    "A wired receiving", "Seat receiving A", "Seat wired receiving", "Seat target", "Seat tried A",
                    "A tried", "zone wired drop"}));
  Wait(1);
  EXPECT_EQ(TakeEvents(), (Events{"A target", "A received", "A wired received", "Seat received A",
                                  "Seat wired received", "Seat target"}));
  EXPECT_EQ(ParentOf("A"), "Seat");
  EXPECT_THAT(PositionOf("A"), IsAt({6, 5.5f}));

  // Pressing does not take the box out of the socket. The removal comes with the first move, and
  // the socket's hover one step later.
  Down({6, 5.5f});
  EXPECT_EQ(TakeEvents(), (Events{"zone target", "zone wired enter"}));
  MoveTo({6.2f, 5.5f});
  EXPECT_EQ(TakeEvents(), (Events{"A target", "A removed", "A wired removed", "Seat removed A", "Seat target",
                                  "Seat wired removed"}));
  Step();
  EXPECT_EQ(TakeEvents(), (Events{"Seat entered by A", "A hover target", "A enters", "A wired enter"}));
}

TEST_F(SocketEvents, AFullSocketPushesOutItsOldestBeforeReceiving) {
  Play(std::string(TwoBoxes) + R"(
- name: Seat
  template: seat
  Socket: {maxAcceptedItems: 2, discardOldestItem: true}
  children: [{name: Old, template: box}, {name: Kept, template: box}]
)");
  // Carried before Watch is called, so the hover is not recorded and the list starts with the
  // release.
  Carry(PositionOf("A"), Seat);
  Watch({"A", "Old", "Kept"});
  Up();
  Wait(3);
  // Room is made between the try and the receive, so Old is out before A is announced. Kept, which
  // stays, is told of both changes.
  EXPECT_EQ(TakeEvents(), (Events{"Seat left by A", "A exits", "Seat tries A", "A tries", "Kept sees one going",
                                  "Old removed", "Kept saw one go", "Old falls", "Seat removed Old",
                                  "Kept sees one coming", "A receiving", "Seat receiving A", "Kept saw one come",
                                  "Seat tried A", "A tried", "A received", "Seat received A"}));
  EXPECT_EQ(SocketOf("Old"), "");
  EXPECT_LT(PositionOf("Old").y, 2.5f);
  EXPECT_GT(PositionOf("Old").y, 0);
  EXPECT_GT(Get<Engine::SortingGroup>("A").SortingOrder(), Get<Engine::SortingGroup>("Kept").SortingOrder());
}

TEST_F(SocketEvents, AFullSocketThatKeepsWhatItHasIsOnlyTried) {
  PlayWithSeat("");
  // B fills a default socket, so A is not announced as entering; its drop is tried, refused and
  // ends in a fall.
  Get<Socket>("Seat").HoldMe(Find("B"));
  Watch();
  DropAt("A", Seat);
  EXPECT_EQ(TakeEvents(), (Events{"Seat tries A", "A tries", "Seat tried A", "A tried", "A falls"}));
}

TEST_F(SocketEvents, AHoverOnlyObjectHoversButIsNotReceived) {
  PlayWithSeat("");
  Get<Handler>("A").tagData[0].hoverOnly = true;
  Watch();
  DropAt("A", Seat);
  // No "tried" follows the tries here: a hover-only drop stops earlier than a drop on a full
  // socket does.
  EXPECT_EQ(TakeEvents(), (Events{"Seat entered by A", "A enters", "Seat left by A", "A exits", "Seat tries A",
                                  "A tries", "A falls"}));
}

TEST_F(SocketEvents, WithoutATweenTheSnapEndsInsideTheReceive) {
  PlayWithSeat("");
  Watch();
  // HoldMe places the object without a tween, so "received" comes before "tried". After a drop it
  // comes later, when the snap ends.
  Get<Socket>("Seat").HoldMe(Find("A"));
  EXPECT_EQ(TakeEvents(), (Events{"Seat tries A", "A tries", "A receiving", "Seat receiving A", "A received",
                                  "Seat received A", "Seat tried A", "A tried"}));
}

TEST_F(SocketEvents, OverlappingSnapsEachAnnounceTheirOwnObject) {
  PlayWithSeat("maxAcceptedItems: -1");
  Watch();
  Carry(PositionOf("A"), {5.5f, 5}, 0);
  Carry(PositionOf("B"), {6.5f, 5}, 1);
  // Both boxes are let go before either snap has ended, so the second snap must not replace the
  // object that the first will announce.
  Up(0);
  Up(1);
  Wait(1);
  EXPECT_THAT(Received(), ElementsAre("Seat received A", "Seat received B"));
}

TEST_F(SocketEvents, ASaveDuringTheSnapAnnouncesItEarlyAndOnce) {
  AddFile("scenes/Empty.yaml", "- {name: Nothing}");
  AddSettings(R"(
Empty Room: {Room: {_roomUniqueId: empty, _staticHierarchy: Empty}}
One Room: {RoomManager: {_startRoom: Empty Room, _rooms: Empty Room}}
)");
  PlayWithSeat("receiveData: {snapDuration: 1}", "One Room");
  Watch();
  DropAt("A", {6.5f, 5});
  EXPECT_THAT(Received(), IsEmpty());
  const auto rooms = Managers::FindManager<Managers::RoomManager>();
  // The snap still has most of its second to run, yet it must be announced here. The wait below
  // passes its end, which must bring no second announcement but still put the box in its place.
  rooms->OnRoomBeforeSave.Raise(*rooms->CurrentRoom());
  EXPECT_THAT(Received(), ElementsAre("Seat received A"));
  Wait(2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(PositionOf("A"), IsAt({6, 5.5f}));
}

TEST_F(SocketEvents, AnObjectTakenBackDuringItsSnapIsNeverReceived) {
  PlayWithSeat("receiveData: {snapDuration: 1}");
  Watch();
  DropAt("A", Seat);
  DropAt("A", {2, 1.5f});
  Wait(2);
  // Checked before Received is called, because that empties the list.
  EXPECT_THAT(events, testing::Contains("Seat removed A"));
  EXPECT_THAT(Received(), IsEmpty());
  EXPECT_THAT(PositionOf("A"), IsAt({2, 1.5f}));
}

// Does each mischief inside each event of a drop into a full socket and a drag out of it. The sanitizers and the log
// catch a crash or an exception; afterwards sockets and objects must still agree on who is where.
TEST_F(SocketEvents, SurviveWhateverAListenerDoes) {
  constexpr std::string_view Scene = R"(
- {name: A, template: box, position: [2, 0.6]}
- {name: Spare, template: seat, position: [11, 5]}
- name: Seat
  template: seat
  Socket: {maxAcceptedItems: 2, discardOldestItem: true, receiveData: {snapAxisX: None}}
  children: [{name: Old, template: box, position: [-2, 0]}, {name: Kept, template: box, position: [2, 0]}]
)";
  // A mischief may destroy what these point to. They then test as false, which the checks below
  // rely on.
  Engine::Ref<Handler> a, old, kept;
  Engine::Ref<Socket> seat, spare;
  const auto play = [&] {
    // Ends the old subscriptions before Replay tears down the old scene. Its sockets are emptied
    // then, and their events would otherwise reach Heard and could set off `afterEvent` too early.
    watcher = std::make_unique<Engine::Tracked>();
    Replay(Scene);
    a = Get<Handler>("A"), old = Get<Handler>("Old"), kept = Get<Handler>("Kept");
    seat = Get<Socket>("Seat"), spare = Get<Socket>("Spare");
    Watch({"A", "Old", "Kept"});
    DropAt("A", Seat);
    Wait(0.2f);
    if (a) DropAt("A", {2, 1.5f});
  };
  // DestroyNow takes effect inside the event, while the code that raised it has yet to finish.
  const std::map<std::string, std::function<void()>> mischiefs{
      {"destroy the object", [&] { Engine::DestroyNow(a->GetGameObject()); }},
      {"destroy the oldest", [&] { Engine::DestroyNow(old->GetGameObject()); }},
      {"destroy the socket", [&] { Engine::DestroyNow(seat->GetGameObject()); }},
      {"re-parent the object", [&] { a->GetTransform().SetParent(nullptr); }},
      {"empty the socket", [&] { seat->TryToRemoveAll(true, true); }},
      {"move the object on", [&] { a->DiscardFromCurrentSocket(false), spare->HoldMe(a->GetGameObject()); }},
  };

  play();
  // The first run is undisturbed and supplies the moments, without duplicates. With at least 20 of
  // them and six mischiefs, 120 or more runs follow.
  const std::set<std::string> moments(events.begin(), events.end());
  ASSERT_GE(moments.size(), 20u);
  for (const std::string& moment : moments) {
    for (const auto& [name, mischief] : mischiefs) {
      SCOPED_TRACE(name + " at: " + moment);
      bool done = false;
      afterEvent = [&, &act = mischief](const std::string& event) {
        // `done` is set before the mischief acts, so the same event raised by the mischief itself
        // does not start it again.
        if (event == moment && !std::exchange(done, true)) act();
      };
      play();
      // The lambda refers to `done` of this pass, so it must be removed before the pass ends.
      afterEvent = nullptr;
      EXPECT_TRUE(done);
      for (const Handler* box : {a, old, kept}) {
        for (const Socket* socket : {seat, spare}) {
          // Membership is kept on both sides, in the socket's list and in the object's current
          // socket, and the two must match for each pair that still exists.
          if (box && socket) EXPECT_EQ(socket->HasElement(box), box->CurrentSocket() == socket) << box->Name();
        }
      }
      const auto last = std::find_if(events.rbegin(), events.rend(), [](const std::string& event) {
        return event == "Seat received A" || event == "Seat removed A";
      });
      // If A was announced at all and is not in Seat at the end, the last word about it must be
      // its removal, or listeners would still believe it is there.
      if (seat && last != events.rend() && !seat->HasElement(a)) EXPECT_EQ(*last, "Seat removed A");
    }
  }
}

}  // namespace
}  // namespace Framework::Core
