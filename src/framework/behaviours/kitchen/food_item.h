#pragma once

#include "framework/behaviours/actions/action_animators.h"
#include "framework/behaviours/modules/effect_modules.h"
#include "framework/behaviours/props/particle_system_entity.h"
#include "framework/core/drag/draggable_event_subscriber.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

/// Food that can be cooked, burnt, plated, decorated, and eaten bite by bite when it is held over a mouth. The states
/// of the animator beside it are the bites; content wires `consuming` to that animator.
class FoodItem : public Core::DraggableEventSubscriber {
 public:
  struct CondimentTransformHandler {
    static void Describe(Engine::TypeBuilder<CondimentTransformHandler>& type);

    Engine::Vec2 localPosition{0, 0}, localScale{1, 1};
  };

  struct Condiment {
    static void Describe(Engine::TypeBuilder<Condiment>& type);

    bool IsShown() const { return spriteRenderer && spriteRenderer->Enabled(); }
    /// Nothing for a state that has no entry.
    void Place(int foodItemState) const;

    Engine::Ref<Core::KeyTag> keyTag;
    Engine::Ref<Engine::Sprite> spriteRenderer;
    Engine::Color color;
    /// One for each of the animator's states.
    std::vector<CondimentTransformHandler> positionAndScale;
    bool wasActivated = false;
  };

  /// It takes this long to cook, and as long again to burn.
  static constexpr float cookingTime = 4;
  static constexpr float destroyDelay = 0.5f;

  static void Describe(Engine::TypeBuilder<FoodItem>& type);

  Engine::Event<> OnCookingStarted, OnCookingEnded, OnConsuming, OnConsumed, OnOvercooked;
  FrameworkEvent<> cookingStarted, cookingEnded, consuming, consumed, overcooked;
  /// These get the mouth.
  TransformEvent OnSendConsumingTarget;
  FrameworkEventTransform sendConsumeTarget;

  /// It is eaten only on its plate, and can't be taken off that.
  bool isPlated = false;
  bool isCooked = false, isBurned = false;
  std::vector<Condiment> condiments;

  bool IsFull() const { return _animator && _animator->currentIndex() == 0; }
  /// The animator's state: how many bites are gone.
  int Bites() const { return State(); }

  // For a restore: they show what they set at once.
  void RestoreCooking(bool cooked, bool burned);
  void RestoreBites(int bites);

  void StartCooking();
  /// For the handler's `socketReceived`: starts cooking if that is an oven.
  void StartCookingIn(Engine::Ref<Core::Socket> socket);
  void StopCooking();
  void Overcook();

  /// Starts biting.
  void Consume();
  /// Shows the next bite.
  void Consume(bool /*auto*/);
  /// One bite.
  void DispatchConsumingEvent();
  void Discard();
  void PlaySound();
  // These tell whether there is such an effect.
  bool PlayEatingParticle() { return PlayEffect(_eatParticleSystem, eatPSEntity); }
  bool PlayCookedParticle() { return PlayEffect(_cookParticleSystem, cookedPSEntity); }
  bool PlayOvercookedParticle() { return PlayEffect(_overcookParticleSystem, overcookedPSEntity); }

  void EnableCondiment(Engine::Ref<Core::KeyTag> keyTag) { SetCondiments(keyTag, true); }
  void DisableCondiment(Engine::Ref<Core::KeyTag> keyTag) { SetCondiments(keyTag, false); }
  void EnableAllCondiments();
  void UpdateCondiments() { PlaceCondiments(State()); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnSocketEnter(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketExit(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketReceived(Core::Socket& socket) override;
  void OnSocketRemove(Core::Socket& socket) override;

 private:
  static bool PlayEffect(ActionModules::ActionModuleParticleSystemControl& control,
                         Engine::Ref<ParticleSystemEntity> entity);
  int State() const { return _animator ? _animator->currentIndex() : 0; }
  void EndCooking();
  void TintTo(Engine::Color color, float duration = cookingTime);
  Engine::Routine Bite();
  void DestroyDraggable();
  void HandleRespawned();
  void SetCondiments(Engine::Ref<Core::KeyTag> keyTag, bool shown);
  void Show(Condiment& condiment, bool shown);
  void PlaceCondiments(int state) const;

  /// Seconds between bites.
  float hoveringTime = 0.5f;
  bool respawnFull = true;
  /// The last state is left over, for good.
  bool stopOnLastState = false;
  /// Otherwise only `colorWhenCookedTransforms` change colour.
  bool recursiveCookColoring = true;
  std::vector<Engine::Ref<Engine::Transform>> colorWhenCookedTransforms;
  ActionModules::ActionModuleSpriteTint foodTintModule;
  Engine::Ref<ParticleSystemEntity> eatPSEntity, cookedPSEntity, overcookedPSEntity;
  Core::DefaultConsumeSounds consumeSound = Core::DefaultConsumeSounds::Default;
  Engine::Ref<Engine::AudioClip> customConsumeSound;
  Engine::Ref<Core::SocketTag> _plateTag, _ovenTag, _mouthTag;
  Engine::Color cookTint{210 / 255.0f, 125 / 255.0f, 108 / 255.0f},
      overcookTint{104 / 255.0f, 47 / 255.0f, 36 / 255.0f};

  Engine::Ref<Core::Socket> _plateSocket;
  Engine::Ref<Engine::BoxCollider> _boxCollider;
  Engine::Ref<Actions::ActionBaseAnimator> _animator;
  bool _isOverSocket = false, _ate = false;
  /// It still gets done, but no longer burns.
  bool _leftOven = false;
  Engine::RoutineHandle _biting;
  /// A module follows one target at a time, so each part has a copy of `foodTintModule`.
  std::deque<std::pair<Engine::Ref<Engine::Transform>, ActionModules::ActionModuleSpriteTint>> _tints;
  ActionModules::ActionModuleParticleSystemControl _eatParticleSystem, _cookParticleSystem, _overcookParticleSystem;
};

}  // namespace Framework::Extensions
