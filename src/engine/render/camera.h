#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace Engine {

/// An orthographic view along its object's z axis, onto the screen or a texture.
///
/// Screen points are pixels and viewport points are fractions, both from the bottom left; their z is the distance
/// in front of the camera.
class Camera : public Behaviour {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The enabled camera tagged "MainCamera", or else the first enabled one that draws to the screen. May be null.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  /// Cameras draw from the lowest depth up.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }
  /// Whether it starts from its background colour rather than from what lower cameras drew.
  bool Clears() const { return _clears; }
  void SetClears(bool clears) { _clears = clears; }
  float NearClipPlane() const { return _near; }
  void SetNearClipPlane(float distance) { _near = distance; }
  float FarClipPlane() const { return _far; }
  void SetFarClipPlane(float distance) { _far = distance; }
  /// Null for the screen.
  const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
  void SetTargetTexture(std::shared_ptr<Texture> target) { _target = std::move(target); }

  Vec2 PixelSize() const;
  float Aspect() const;
  /// In world units.
  Vec2 ViewSize() const { return {2 * _size * Aspect(), 2 * _size}; }

  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ViewportToWorld(Vec2 point) const { return ViewportToWorld(ToVec3(point)); }
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToViewport(Vec2 point) const { return WorldToViewport(ToVec3(point)); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / ToVec3(PixelSize(), 1)); }
  Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(ToVec3(point)); }
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * ToVec3(PixelSize(), 1); }
  Vec3 WorldToScreen(Vec2 point) const { return WorldToScreen(ToVec3(point)); }
  /// Takes what is in view, between the clip planes, to the cube from -1 to 1.
  Mat4 WorldToClip() const;

  /// Draws into the target texture now, enabled or not; `Graphics::Read` gives the pixels. Nothing without a target.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _size = 3.84f;
  float _depth = 0;
  float _near = 0.3f;
  float _far = 1000;
  LayerMask _cullingMask = LayerMask::All();
  Color _background = Color::Black();
  bool _clears = true;
  std::shared_ptr<Texture> _target;
};

}  // namespace Engine
