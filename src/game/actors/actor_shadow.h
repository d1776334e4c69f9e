#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Game {

class Actor;

/// Follows a pet's ground point, and spreads and fades as the pet rises. The shadows of all roaming pets share one
/// parent, so that they are drawn under every pet.
class ActorShadow : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorShadow>& type);

  /// Null until the shadow's first frame.
  static Engine::Ref<ActorShadow> GetShadow(const Actor& actor);

  Engine::Ref<Engine::Sprite> ShadowRenderer;
  bool UpdateShadowPosition = false, UpdateShadowScaleAndAlpha = false;
  /// Cleared by a station that places the shadow itself.
  bool ShouldReparentToSocket = false;

  Engine::Ref<Engine::SortingGroup> GetSortingGroup() const { return _sortingGroup; }

  /// Back under the shared parent, following again.
  void ResetShadow();
  /// `resetTransform` is a duration. It and `siblingIndex` are skipped when negative.
  void SetParentAndReset(Engine::Transform* parent, float resetTransform = 0, bool resetProperties = true,
                         int siblingIndex = -1, bool stopUpdates = true);
  /// Returns the move, which is empty when it is instant.
  Engine::Tween ResetTransform(float duration);
  void ResetProperties();
  void SetAlpha(float alpha) { ShadowRenderer->SetAlpha(alpha); }
  void StopUpdates() { UpdateShadowPosition = UpdateShadowScaleAndAlpha = false; }

 private:
  /// The height at which it has faded away.
  static constexpr float _maxDistanceBetweenBaseAndActor = 14;

  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void CreateSharedParent();

  static inline Engine::Ref<Engine::Transform> _shadowsParent;

  Engine::Ref<Actor> _actor;
  /// The share of the way to the ground point that it covers each frame.
  float _snappiness = 0.5f;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  float _lastPercentage = 0;
  float _originalAlpha = 1;
  Engine::Vec3 _originalScale{1, 1, 1};
};

}  // namespace Game
