#include "monkey.h"

#include <random>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/pointers.h"
#include "sight.h"

namespace Drive {

using namespace Engine;

namespace {

/// Content marks the buttons that end the game with this tag.
constexpr std::string_view QuitTag = "Quit";

class Child : public Tracked {
 public:
  Child(Playthrough& play, std::uint64_t seed) : _play(play), _random(seed) {
    // What a press reaches shows only when the game handles it, which may be a frame or more after the child put the
    // finger down (a finger's press waits behind its last release), and by then a popup may lie there. Every button
    // is a control, which takes the press itself, so this hears each press that could end in a button's click.
    Service<Pointers>().Hook<IPointerDownHandler>().Subscribe(this, [this](IPointerDownHandler&, PointerEvent& event) {
      if (IsQuit(event.hit.object)) _pressedQuit = true;
    });
  }

  void Frame() {
    for (int id = 0; id < std::ssize(_fingers); ++id) {
      // The first finger is busy most of the time, the others now and then.
      if (_fingers[id].framesLeft > 0)
        Continue(id);
      else if (OnceIn(id == 0 ? 0.3 : 4.0 * id))
        Begin(id);
    }
    if (OnceIn(25)) Service<Input>().PressBack();
    if (OnceIn(60)) Service<Input>().Type("Mo\b\xc3\xb1");
    if (OnceIn(90)) LeaveForAWhile();
    Step();
  }

  void LetGo() {
    for (int id = 0; id < std::ssize(_fingers); ++id) {
      if (_fingers[id].framesLeft > 0) Service<Input>().Release(id);
    }
    Step();
    Step();
  }

 private:
  struct Finger {
    Vec2 position, goal;
    int framesLeft = 0;
  };

  /// Its own source, so that the game draws the same numbers whatever the child decides.
  float Share() { return static_cast<float>(_random() >> 40) / (1 << 24); }
  bool OnceIn(double seconds) { return Share() * seconds * Time::FramesPerSecond < 1; }
  Vec2 Anywhere() { return Service<Screen>().Size() * Vec2{Share(), Share()}; }

  Vec2 Somewhere() {
    if (Share() < 0.2f) return Anywhere();
    std::vector<Vec2> points;
    const std::vector<Ref<Camera>> cameras = AllCameras();
    for (const GameObject* object : Touchables()) {
      const Rect area = ScreenArea(*object, cameras);
      const Vec2 point = area.Min() + area.Size() * Vec2{0.2f + 0.6f * Share(), 0.2f + 0.6f * Share()};
      if (IsOnScreen(point)) points.push_back(point);
    }
    return points.empty() ? Anywhere() : points[_random() % points.size()];
  }

  static bool IsQuit(const GameObject* object) {
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
      if (at->GetGameObject().Tag() == QuitTag) return true;
    }
    return false;
  }
  static bool WouldQuit(Vec2 point) { return IsQuit(Receiver(point)); }

  void Step() {
    _play.Step();
    // A press that reached a quit button clicks it if the finger comes up there. Its release can't have been seen yet,
    // as a touch never ends in the frame it began; cancelling, which the input offers only for every finger at once,
    // lifts the whole hand before that, and a cancelled touch clicks nothing.
    if (!std::exchange(_pressedQuit, false)) return;
    Service<Input>().CancelTouches();
    for (Finger& finger : _fingers) finger.framesLeft = 0;
  }

  void Begin(int id) {
    const Vec2 start = Somewhere();
    if (WouldQuit(start)) return;
    const bool taps = Share() < 0.55f;
    _fingers[id] = {start, taps ? start : Somewhere(), taps ? 1 + ToInt(Share() * 7) : 5 + ToInt(Share() * 100)};
    Service<Input>().Press(id, start);
  }

  void Continue(int id) {
    Finger& finger = _fingers[id];
    finger.position = Lerp(finger.position, finger.goal, 0.15f);
    Service<Input>().Move(id, finger.position);
    if (--finger.framesLeft == 0) Service<Input>().Release(id);
  }

  void LeaveForAWhile() {
    constexpr double Minutes[] = {0, 0.1, 5, 90, 60 * 26, -30};
    _play.Game().SetPaused(true);
    Service<Clock>().Skip(TimeSpan::FromMinutes(Minutes[_random() % std::size(Minutes)]));
    _play.Game().SetPaused(false);
  }

  Playthrough& _play;
  std::mt19937_64 _random;
  std::array<Finger, 4> _fingers;
  bool _pressedQuit = false;
};

}  // namespace

void Monkey(Playthrough& play, double seconds, std::uint64_t seed) {
  Child child(play, seed + Time::FrameCount());
  const auto checkRunning = [&] {
    if (play.Game().IsQuitting()) throw Failure(fmt::format("the game quit: tag its quit button '{}'", QuitTag));
  };
  for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) {
    child.Frame();
    checkRunning();
  }
  child.LetGo();
  checkRunning();
}

}  // namespace Drive
