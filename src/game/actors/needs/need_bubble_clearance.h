#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas.h"

namespace Game {

/// Keeps a pet's need bubble on the screen and clear of the HUD. It slides sideways, away from the strips at the
/// screen's edges that the HUD's buttons cover, and stacks above the other bubbles held back at that edge rather than
/// covering them. For a pet out of view it is an edge bubble: it points the way to the pet and draws above the room.
/// The object it sits on keeps its place above the pet; only the bubble and the collider that is touched move.
class NeedBubbleClearance : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<NeedBubbleClearance>& type);

  /// Where the bubble's centre goes, in screen pixels, for a holder at `holderX`. Bounds that cross (a screen
  /// narrower than both strips and the bubble) leave it between them.
  static float ClearX(float holderX, float halfWidth, float screenWidth, float left, float right);
  /// Heights that a bubble may not take, from the lower to the upper, exclusive: it would cover a `NeedBubbleObstacle`.
  using Blocked = std::vector<std::pair<float, float>>;

  /// The heights of bubbles at one edge, given nearest pet first: each as high as it wants, but at least `spacing`
  /// above the one below it and above any `blocked` range it would fall in; none for those that would go above
  /// `highest`, which wait out of sight until there is room.
  static std::vector<std::optional<float>> Stack(const std::vector<float>& wanted, float spacing, float highest,
                                                 const Blocked& blocked = {});

  /// How far the bubble is slid, in world units.
  float Shift() const { return _shift; }
  /// How far it is moved down: below an obstacle over it, or, negative, up to its place among the other bubbles at
  /// its edge, which stack upwards.
  float Drop() const { return _drop; }
  /// Whether it waits out of sight, with no room left at its edge.
  bool IsCrowdedOut() const { return _crowdedOut; }
  /// -1 or 1 while it is an edge bubble that points to its pet off to the left or right; else 0.
  int Pointing() const { return _pointing; }

 private:
  /// Where a bubble would be this frame before any stacking, in world units.
  struct Wanted {
    float x = 0, y = 0;
    /// -1 or 1 when it is held back from the left or right edge of the screen.
    int side = 0;
    /// Whether its pet is out of view, off that edge.
    bool away = false;
    /// How far the pet is from the middle of the view; the nearest pet's bubble keeps its height.
    float distance = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  std::optional<Wanted> Want();
  /// Interface pixels to a screen pixel, as the HUD's canvas draws them.
  float HudScale();
  /// The pointer shows for an edge bubble, and the bubble draws above the room for one or if `overRoom`.
  void SetEdge(int pointing, bool overRoom);
  /// The heights that this bubble's centre may not take at `x`, for the obstacles that lie there, in world units.
  Blocked BlockedAt(float x);
  /// How far the bubble's picture reaches above and below its centre, in world units, at the largest it has been.
  void MeasureReach();

  Engine::Ref<Engine::Transform> _bubble;
  Engine::Ref<Engine::Collider> _collider;
  /// Shown beside the bubble on the pet's side while it is an edge bubble; drawn pointing right.
  Engine::Ref<Engine::Transform> _pointer;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  /// The bubble's own picture, whose size says how much room it takes among the obstacles; without it, a circle of
  /// `_radius`.
  Engine::Ref<Engine::Renderer> _picture;
  /// Half the bubble's width, and how far the pointer reaches beyond it, in world units.
  float _radius = 0.6f, _pointerLength = 0;
  /// The strips the HUD covers at the left and right edges, in the interface's units.
  float _leftMargin = 0, _rightMargin = 0;
  /// Where an edge bubble draws: above the room.
  Engine::SortingLayer _edgeLayer;
  int _edgeOrder = 0;

  Engine::Ref<Engine::Canvas> _hud;
  Engine::Vec2 _colliderOffset;
  Engine::Vec3 _bubbleHome;
  /// How far the pointer stands beside the bubble's centre.
  float _pointerX = 0;
  Engine::SortingLayer _layer;
  int _order = 0;
  float _reachAbove = 0, _reachBelow = 0;
  float _shift = 0, _drop = 0;
  int _pointing = 0;
  bool _overRoom = false;
  bool _crowdedOut = false;
};

/// A picture that need bubbles keep clear of, so that it can still be seen and tapped: a door, a card that tells
/// something. A bubble at the screen's edge stacks past it; a bubble over its pet that it lies above moves down below
/// it.
class NeedBubbleObstacle : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<NeedBubbleObstacle>& type);

  /// Where it is drawn, in world units; none while nothing of it is drawn.
  std::optional<Engine::Rect> Area() const;
  /// Those enabled now.
  static const std::vector<NeedBubbleObstacle*>& All();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Engine::Ref<Engine::Renderer> _picture;
};

}  // namespace Game
