#pragma once

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/core/input/pointer_input.h"
#include "framework/core/managers/manager_runner.h"

namespace Framework::Core::Managers {

/// Gives each touch to the UI object or the front-most world object under it, and remembers which one got it.
///
/// A dropped finger's object is released, as discarded, after the frame's updates; the rest of that touch goes nowhere.
class InputManager : public ManagerBase {
 public:
  /// The world position, the pointer id and the pointer index.
  using PointerEvent = Engine::Event<Engine::Vec2, int, int>;

  static void Describe(Engine::TypeBuilder<InputManager>& type);

  /// The layers of the hit test, and of draggables' search for zones.
  Engine::LayerMask raycastLayerMask = Engine::LayerMask::All();

  /// A hold that no object wants.
  PointerEvent pointerBackground;
  /// Around a down in the world, whether or not it hits anything.
  PointerEvent pointerBeforeDown, pointerDown;
  /// After the end of any touch.
  PointerEvent pointerUp;
  /// Every frame, also while input is off.
  Engine::Event<> inputHandled;
  /// Any one can veto a candidate at a world position, which lets the one behind have the touch.
  Engine::Predicates<IInput&, Engine::Vec2> shouldIgnoreIInput;

  int Order() const override { return ManagerOrder::INPUT_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;
  void HandleUpdate(ManagerRunner& runner) override;
  void HandleLateUpdate(ManagerRunner& runner) override;

  /// The world objects that fingers hold.
  std::vector<Engine::Ref<IInput>> GetInputs() const;
  /// Fingers on the world, also those that hold nothing.
  int InputsCount() const { return static_cast<int>(_world.bindings.size()); }
  /// Who would get a touch there, or null.
  Engine::Ref<IInput> GetObjectAtPosition(Engine::Vec2 position) const;
  /// The front-most target whose own area is there, or null: who gets a touch there but for the nearby offers.
  Engine::Ref<IInput> GetObjectUnderPosition(Engine::Vec2 position) const;
  /// Asked at each touch: when it finds nothing under it, the nearest offer has it; when it finds something, an offer
  /// that was drawn right there a moment ago in front of that. Each one is asked until it is removed or gone.
  void AddNearbyInput(INearbyInput& nearby);
  void RemoveNearbyInput(const INearbyInput& nearby);

  void DropAllInputs();
  void DropAllIInputs();
  void DropAllUIInputs();
  /// Drops the first finger that holds it, if any.
  void DropIInput(const IInput& input);
  void DropIInput(int pointerID) { _world.dropped.push_back(pointerID); }
  void DropUIInput(const UIInput& uiInput);
  void DropUIInput(int pointerID) { _ui.dropped.push_back(pointerID); }

  /// Hands the finger that holds `oldInput` over, releasing that at once. False if no finger holds it.
  bool SwitchInput(IInput& oldInput, IInput& input, Engine::Vec2 worldPosition);
  bool SwitchInput(UIInput& uIInput, IInput& input, Engine::Vec2 localPosition, int pointerID, int pointerIndex);
  /// A down without a hit test; `input` may be null. A finger that is bound already stays as it is.
  void AddExplicitInput(Engine::Ref<IInput> input, Engine::Vec2 worldPosition, int pointerID, int pointerIndex);

  void ToggleInputs(bool active, bool drop);
  bool InputsEnabled() const { return !_disabledInputs; }
  /// Drops every finger.
  void SwitchCamera(Engine::Ref<Engine::Camera> newCamera, Engine::Ref<Engine::Camera>& previousCamera);
  Engine::Ref<Engine::Camera> InputCamera() const { return _inputCamera; }

 private:
  /// Which finger holds which target, oldest first.
  template <class Target>
  struct Fingers {
    struct Binding {
      int pointerID;
      /// Null if the finger came down on nothing.
      Engine::Ref<Target> target;
      std::int64_t frame;
    };

    Binding* Find(int pointerID);
    std::optional<int> Holding(const Target& target) const;
    /// False if the finger is bound already.
    bool Bind(int pointerID, Engine::Ref<Target> target);
    std::optional<Binding> Take(int pointerID);
    void DropAll();
    void ReleaseDropped();
    void ReleaseIfStale(int pointerID);

    std::vector<Binding> bindings;
    std::vector<int> dropped;
  };

  void HandleTouch(const Engine::Touch& touch, int pointerIndex);
  void HandlePointerDown(Engine::Vec2 worldPosition, Engine::Vec2 screenPosition, int pointerID, int pointerIndex);
  void HandlePointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex);
  void HandlePointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex);
  void ReleaseStale(int pointerID);

  Engine::Ref<IInput> NearestOffer(Engine::Vec2 position, const Engine::Ref<IInput>& hit) const;

  std::vector<Engine::Ref<INearbyInput>> _nearby;
  Fingers<IInput> _world;
  Fingers<UIInput> _ui;
  bool _disabledInputs = false;
  Engine::Ref<Engine::Camera> _inputCamera;
};

}  // namespace Framework::Core::Managers
