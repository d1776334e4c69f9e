#include "engine/platform/window.h"

#include <SDL.h>

#include <thread>

#include "engine/platform/input.h"
#include "engine/platform/lost_display.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto FrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FramesPerSecond;
/// A machine that cannot keep up draws fewer pictures; further behind than this, the game slows down instead.
constexpr int MostStepsPerPicture = 5;
/// A signal doesn't always interrupt a wait for events, so a hidden window still looks up this often.
constexpr int HiddenWaitMilliseconds = 250;
constexpr std::pair<std::int64_t, std::int64_t> Mouse{SDL_MOUSE_TOUCHID, 0};

int StepsPerPicture(int frameRate) {
  return frameRate > 0 ? Clamp(Time::FramesPerSecond / frameRate, 1, MostStepsPerPicture - 1) : 1;
}

Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Service<Screen>().Size(); }

constexpr std::string_view WidthKey = "WindowWidth", HeightKey = "WindowHeight";

/// Before SDL's video starts too, which keeps the handlers it finds and puts them back when it ends.
std::unique_ptr<GlContext> OpenWindowed(const char* title, Vec2Int size) {
  SaveIfTheDisplayGoesAway();
  return GlContext::CreateWindowed(title, size.x, size.y);
}

}  // namespace

Vec2Int Window::Fit(Vec2Int wanted, Vec2Int room) {
  Vec2 size = glm::max(Vec2(wanted), Vec2(1));
  if (size.x > size.y * MostAspect) size.x = size.y * MostAspect;
  if (size.x < size.y * LeastAspect) size.y = size.x / LeastAspect;
  if (room.x > 0 && room.y > 0) {
    const Vec2 space = Vec2(room) * ScreenShare;
    size *= std::min({1.0f, space.x / size.x, space.y / size.y});
  }
  // Grown back to the least size, but never past the room.
  const Vec2 least = room.x > 0 && room.y > 0 ? glm::min(Vec2(LeastSize), Vec2(room)) : Vec2(LeastSize);
  size *= std::max({1.0f, least.x / size.x, least.y / size.y});
  if (room.x > 0 && room.y > 0) size = glm::min(size, Vec2(room));
  return {RoundToInt(size.x), RoundToInt(size.y)};
}

Window::Window(const char* title, Vec2Int size) : _context(OpenWindowed(title, size)) {
  SDL_SetWindowMinimumSize(_context->Window(), LeastSize.x, LeastSize.y);
  SDL_GL_SetSwapInterval(1);
  SaveIfTheDisplayGoesAway();
  // The screen may be smaller than the size asked for: cut off by it, the window would hide the HUD's buttons.
  Apply(Fit(size, Room()));
}

void Window::Apply(Vec2Int size) {
  Vec2Int now;
  SDL_GetWindowSize(_context->Window(), &now.x, &now.y);
  _applied = size;
  if (now == size) return;
  SDL_SetWindowSize(_context->Window(), size.x, size.y);
  SDL_SetWindowPosition(_context->Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2Int Window::Room() const {
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(_context->Window());
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

void Window::RestoreSize() {
  const Vec2Int kept{Preferences::GetInt(WidthKey), Preferences::GetInt(HeightKey)};
  if (kept.x <= 0 || kept.y <= 0) return;
  Apply(Fit(kept, Room()));
  Service<Screen>().SetSize(PixelSize());
}

void Window::Resized() {
  SDL_Window* window = _context->Window();
  // A maximised or full-screen window takes what the screen gives it; only a size the player chose is kept.
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
  Vec2Int size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // The game's own choice, to fit the screen, is made afresh at each start.
  if (size == _applied) return;
  const Vec2Int fitted = Fit(size, {});
  if (fitted != size) SDL_SetWindowSize(window, fitted.x, fitted.y);
  _applied = fitted;
  Preferences::SetInt(WidthKey, fitted.x);
  Preferences::SetInt(HeightKey, fitted.y);
}

Vec2Int Window::PixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(_context->Window(), &size.x, &size.y);
  return size;
}

void Window::Run(const std::function<void()>& draw) {
  // Pausing is what saves the game, so it happens even if drawing fails.
  try {
    Loop(draw);
  } catch (...) {
    Runtime::Current().SetPaused(true);
    throw;
  }
  Runtime::Current().SetPaused(true);
}

void Window::Loop(const std::function<void()>& draw) {
  Runtime& runtime = Runtime::Current();
  auto due = SteadyClock::now();
  while (!runtime.IsQuitting()) {
    UpdateTextEntry();
    if (runtime.IsPaused()) SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (runtime.IsPaused()) {
      due = SteadyClock::now();
      continue;
    }

    Screen& screen = Service<Screen>();
    screen.SetSize(PixelSize());
    screen.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // A frame is run again only when a whole one behind, so a 60 Hz display's jitter never doubles or skips one.
    const auto now = SteadyClock::now();
    due = std::max(due, now - (MostStepsPerPicture - 1) * FrameLength);
    for (bool first = true; !runtime.IsQuitting() && (first || due <= now); first = false) {
      runtime.Step();
      due += FrameLength;
    }
    draw();
    SDL_GL_SwapWindow(_context->Window());
    std::this_thread::sleep_until(due + (StepsPerPicture(screen.targetFrameRate) - 1) * FrameLength);
  }
}

void Window::UpdateTextEntry() {
  const bool wanted = Service<Input>().IsTextEntryActive();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Handle(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  switch (event.type) {
    case SDL_QUIT:  // Also SIGINT and SIGTERM.
    case SDL_APP_TERMINATING: return Runtime::Current().Quit();
    case SDL_APP_WILLENTERBACKGROUND: return SetHidden(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetHidden(false);
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.repeat != 0);
    case SDL_TEXTINPUT: return Service<Input>().Type(event.text.text);
    case SDL_FINGERDOWN: return Press({finger.touchId, finger.fingerId}, {finger.x, finger.y});
    case SDL_FINGERMOTION: return Move({finger.touchId, finger.fingerId}, {finger.x, finger.y});
    case SDL_FINGERUP: return Release({finger.touchId, finger.fingerId}, {finger.x, finger.y});
    case SDL_MOUSEMOTION: return Move(Mouse, MousePosition(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Service<Input>().WheelTurned.RaiseGuarded(ToScreen(MousePosition(event.wheel.mouseX, event.wheel.mouseY)),
                                                       {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = MousePosition(event.button.x, event.button.y);
      return event.type == SDL_MOUSEBUTTONDOWN ? Press(Mouse, position) : Release(Mouse, position);
    }
  }
}

void Window::HandleWindowEvent(int kind) {
  Runtime& runtime = Runtime::Current();
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetHidden(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetHidden(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Resized();
    case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!runtime.IsPaused()) runtime.SetFocused(true);
  }
}

void Window::HandleKey(int key, bool repeated) {
  Input& input = Service<Input>();
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeated) input.PressBack();
  if (!input.IsTextEntryActive()) return;
  if (key == SDLK_BACKSPACE) input.Type("\b");
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.Type("\n");
}

void Window::SetHidden(bool hidden) {
  if (hidden == Runtime::Current().IsPaused()) return;
  if (hidden) {
    _fingers.clear();
    Service<Input>().CancelTouches();
  }
  Runtime::Current().SetPaused(hidden);
}

void Window::Press(Pointer pointer, Vec2 position) {
  if (std::ranges::count(_fingers, std::optional(pointer)) > 0) return Move(pointer, position);
  auto free = std::ranges::find(_fingers, std::optional<Pointer>());
  if (free == _fingers.end()) free = _fingers.emplace(free);
  *free = pointer;
  Service<Input>().Press(free - _fingers.begin(), ToScreen(position));
}

void Window::Move(Pointer pointer, Vec2 position) {
  const auto finger = std::ranges::find(_fingers, std::optional(pointer));
  if (finger != _fingers.end()) Service<Input>().Move(finger - _fingers.begin(), ToScreen(position));
}

void Window::Release(Pointer pointer, Vec2 position) {
  const auto finger = std::ranges::find(_fingers, std::optional(pointer));
  if (finger == _fingers.end()) return;
  Move(pointer, position);
  Service<Input>().Release(finger - _fingers.begin());
  finger->reset();
}

/// The mouse counts in the window's points, of which a dense display has fewer than pixels.
Vec2 Window::MousePosition(int x, int y) const {
  Vec2Int size;
  SDL_GetWindowSize(_context->Window(), &size.x, &size.y);
  return Vec2(x, y) / Vec2(size);
}

}  // namespace Engine
