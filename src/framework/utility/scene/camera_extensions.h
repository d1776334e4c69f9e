#pragma once

#include "engine/render/camera.h"

namespace Framework::CameraExtensions {

// In world coordinates.
inline float LeftEdgeOfScreen(const Engine::Camera& camera) { return camera.ViewportToWorld(Engine::Vec2(0, 0)).x; }
inline float RightEdgeOfScreen(const Engine::Camera& camera) { return camera.ViewportToWorld(Engine::Vec2(1, 0)).x; }
inline float TopEdgeOfScreen(const Engine::Camera& camera) { return camera.ViewportToWorld(Engine::Vec2(0, 1)).y; }
inline float BottomEdgeOfScreen(const Engine::Camera& camera) { return camera.ViewportToWorld(Engine::Vec2(0, 0)).y; }

/// Drawing never lays the interface out, so a plain render will do.
inline void RenderWithoutUIUpdate(Engine::Camera& camera) { camera.Render(); }

}  // namespace Framework::CameraExtensions
