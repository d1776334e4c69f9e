#pragma once

#include <mutex>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace CrossPromo {

/// A view element that is busy loading its content.
class WorkingBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WorkingBehaviour>& type);

  bool IsWorking() const { return _isWorking; }
  /// Raises `StateChanged` only on a change.
  void SetIsWorking(bool working);
  Engine::Event<WorkingBehaviour&, bool> StateChanged;

 private:
  bool _isWorking = false;
};

/// Shows the busy state of a view element, from its first frame on.
class WorkReaction : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WorkReaction>& type);

 protected:
  virtual void Apply(bool working) = 0;

 private:
  void OnFirstFrame() override;

  Engine::Ref<WorkingBehaviour> _workingBehaviour;
};

/// With an animator flag.
class AnimateWork : public WorkReaction {
 public:
  static void Describe(Engine::TypeBuilder<AnimateWork>& type);

 private:
  void Apply(bool working) override;

  Engine::Ref<Engine::Animator> _loadingAnimator;
  std::string _isWorkingAnimatorKey = "IsLoading";
};

/// By switching objects on or off.
class SceneObjectEnabledWork : public WorkReaction {
 public:
  struct ActiveState {
    static void Describe(Engine::TypeBuilder<ActiveState>& type);
    void SetState() const;

    Engine::Ref<Engine::GameObject> Target;
    bool State = false;
  };

  static void Describe(Engine::TypeBuilder<SceneObjectEnabledWork>& type);

 private:
  void Apply(bool working) override;

  std::vector<ActiveState> _working, _notWorking;
};

/// Switches its objects on one after the other whenever it is enabled.
class AnimationChainEnableElements : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AnimationChainEnableElements>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Engine::Routine Chain();

  std::vector<Engine::Ref<Engine::GameObject>> objectsToEnable;
  float elementsPerSecond = 10;
};

/// Plays one of its idle triggers now and then, at an interval of its own.
class AnimationController : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AnimationController>& type);

  void ChooseRandomAnimation();
  void ChooseSpecificAnimation(const std::string& trigger);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Animator> anim;
  std::vector<std::string> idleAnimations;
  float animationInterval = 2;
  float randomIntervalValue = 0;
  bool useSoftIntervalRandomiser = false;
};

/// Spreads many loads over time: each wait takes the next slot of a fixed length.
class TimeSlicer {
 public:
  explicit TimeSlicer(int milliseconds);

  /// Unscaled, since the slicer was made.
  std::int64_t ElapsedMilliseconds() const;
  /// Lets the next wait end at once, unless the slicer is younger than one slot.
  void Reset();
  /// Waits on a timer till the slot.
  Engine::Task<> WaitDrifting(Engine::CancellationToken token);
  /// Waits frame by frame till the slot.
  Engine::Task<> WaitPerfect(Engine::CancellationToken token);

 private:
  /// The end of the reserved slot.
  std::int64_t Reserve();

  int _milliseconds;
  double _start;
  std::mutex _lock;
  std::int64_t _topStack = 0;
};

/// Sizes the chosen axes of `rect` to span its children, plus the bonus. Without children they become 0.
void UpdateSize(Engine::RectTransform* rect, float bonusWidth, float bonusHeight, bool width, bool height);
/// Lays the group out once, sizes it to its children and its padding, and switches it off again, so that it costs
/// nothing afterwards.
void UpdateLayoutOnce(Engine::LayoutGroup* layoutGroup, bool width, bool height);
/// The same for every group at and below `rect`, inner ones first.
void UpdateNestedLayoutOnce(Engine::RectTransform* rect, bool width, bool height);

/// Fits the image's picture into its parent, keeping its proportions and leaving `padding` of the parent free; a
/// quarter turn fits it across. The size it got; nothing changes without a parent.
Engine::Vec2 SizeToParent(Engine::Image& image, float padding);

/// Whether the two overlap on the screen; touching edges don't count.
bool WorldSpaceOverlaps(const Engine::RectTransform& overlapping, const Engine::RectTransform& overlapped);

}  // namespace CrossPromo
