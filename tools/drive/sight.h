#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
}

/// What a player can see of the game, and where a finger has to go.
namespace Drive {

/// The objects that a path names, active ones first. Its names must occur in this order on the way down to the
/// object, but others may lie between them; "(Clone)" is ignored.
std::vector<Engine::Ref<Engine::GameObject>> FindObjects(std::string_view path);

/// Where the object is, in pixels: its UI rectangle, or else its colliders, its pictures or its position.
Engine::Rect ScreenArea(const Engine::GameObject& object);
/// Where its own picture is drawn, in pixels; none without a picture or a camera that shows it.
std::optional<Engine::Rect> DrawnArea(const Engine::GameObject& object);
/// The same, among these cameras. Finding them walks every object, so whoever measures many at once finds them once.
Engine::Rect ScreenArea(const Engine::GameObject& object, std::span<const Engine::Ref<Engine::Camera>> cameras);
std::vector<Engine::Ref<Engine::Camera>> AllCameras();
bool IsOnScreen(Engine::Vec2 point);
/// What would get a touch there; null for the background. Without `nearby`, only what is there itself, not a pet that
/// takes a touch beside it.
Engine::Ref<Engine::GameObject> Receiver(Engine::Vec2 point, bool nearby = true);
/// A point at which a touch reaches the object, if any does.
std::optional<Engine::Vec2> TouchPoint(const Engine::GameObject& object);
/// Every active object that answers touches, on the screen or not.
std::vector<Engine::Ref<Engine::GameObject>> Touchables();

}  // namespace Drive
