#pragma once

#include "engine/render/sprite.h"
#include "framework/behaviours/modules/helper_modules.h"
#include "framework/behaviours/modules/transform_modules.h"
#include "framework/behaviours/props/particle_system_entity.h"
#include "framework/core/sockets/socket_handler.h"

namespace Framework::Extensions {

/// Shows a level by leaning a picture of the liquid into the camera's near plane, which cuts off its top. The cut stays
/// level however the vessel is turned. The picture should be white, with its pivot in the middle.
struct ModuleLiquidLevels {
  static void Describe(Engine::TypeBuilder<ModuleLiquidLevels>& type);

  static constexpr float TiltDegrees = 5;

  void Update(float angle);
  void Tint(Engine::Color color) const;

  Engine::Ref<Engine::Transform> target;
  /// From 0 to 1.
  float amount = 0;
  /// The travel in depth: 0.087 (the sine of the tilt) for each unit of the picture's height.
  float height = 0;
  /// Where the empty side is, in half turns from the top.
  float orientation = 0;
};

/// Shows a level by moving, scaling and fading a picture.
struct ModuleLiquidTransform {
  static void Describe(Engine::TypeBuilder<ModuleLiquidTransform>& type);

  void Update();
  void Tint(Engine::Color color) const;

  Engine::Ref<Engine::Transform> target;
  Engine::Vec2 minPosition{}, maxPosition{};
  Engine::Curve scale, alpha = Engine::Curve::Linear(0, 1, 1, 1);
  float amount = 0;

 private:
  /// With their alphas at first.
  std::vector<std::pair<Engine::Ref<Engine::Sprite>, float>> _sprites;
};

class LiquidItem;

/// Lends a stream of particles to the vessel that it fills, so that it is drawn inside, just behind the liquid.
class LentStream {
 public:
  /// Its order changes only if the vessel shows a level.
  void MoveInto(ParticleSystemEntity& stream, LiquidItem& vessel);
  /// Back to its place, as a child of `home`. Without an order it gets the one that it had.
  void PutBack(Engine::Transform& home, std::optional<int> order = {});

 private:
  Engine::Ref<Engine::Transform> _stream, _parent;
  Engine::Vec3 _position{}, _scale{};
  Engine::Quat _rotation{};
  int _order = 0;
};

/// A vessel of coloured liquid. Carried over another's socket it tilts and pours; over a mouth it is drunk.
class LiquidItem : public Engine::Behaviour {
 public:
  enum class LiquidVolume { Small, Medium, Large };
  /// The vessel, and the one that it pours into, if any.
  using Delegate = Engine::Event<LiquidItem&, Engine::Ref<Engine::Transform>>;

  static constexpr float DRINKING_SPEED = 0.25f, POURING_SPEED = 0.25f;
  static constexpr float SMALL_VOLUME_VALUE = 0.25f, MEDIUM_VOLUME_VALUE = 0.5f, LARGE_VOLUME_VALUE = 1;

  static void Describe(Engine::TypeBuilder<LiquidItem>& type);

  /// The ends also come when nothing had started.
  Delegate OnPourStart, OnPourEnd, OnDrinkStart, OnDrinkEnd;
  Engine::Event<LiquidItem&> OnBecameEmpty, OnBecameFull;
  FrameworkEvent<> PouringStart, PouringEnd, DrinkingStart, DrinkingEnd, BecameEmpty, BecameFull;

  ModuleLiquidLevels liqduiModuleLevels;
  ModuleLiquidTransform liquidModuleTransform;
  bool shouldAutoChangeAmount = false;
  float autoChangeAmountBy = 0;

  float Amount() const { return amount; }
  /// Within a thousandth of empty or full, it becomes that.
  void SetAmount(float value);
  /// From 0 to 1.
  float Percent() const;
  float Volume() const { return maxVolume; }
  bool IsEmpty() const { return Percent() == 0; }
  bool IsFull() const { return Percent() == 1; }
  Engine::Color GetColor() const { return currentColor; }
  void ChangeColor(Engine::Color newColor);
  void AutoSetContentVolume();

  // These return the change that was made.
  float AddAmount(float change, bool force = false) { return ChangeAmountInternal(change, {}, force); }
  /// One frame's worth of a rate. What comes in mixes its colour by volume.
  float ChangeAmount(float rate, std::optional<Engine::Color> tint = {}, bool force = false);

  void StartAutoFill() { StartAutoChange(pourSpeed); }
  void StartAutoEmpty() { StartAutoChange(-pourSpeed); }
  void StartAutoChange(float rate);
  void StopAutoChange() { shouldAutoChangeAmount = false; }

  void StartDrinking(bool silent = false);
  void StopDrinking();
  /// One frame of it. False when no more will flow.
  bool Pour();
  void StopPouring();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  float ChangeAmountInternal(float change, std::optional<Engine::Color> tint, bool force);
  void ShowColor();
  void ShowTop() const;
  void HandleSocketEnter(Core::Socket& socket, const Core::ZoneEventData&, const Core::DraggableEventData&);
  void HandleHold();
  void HandleTilted();
  void HandleBeforeSave();
  void PutPsBackInSelf() { _lent.PutBack(*_firstChild); }
  Engine::Ref<Engine::Transform> Receiver() const { return _targetLiquid ? &_targetLiquid->GetTransform() : nullptr; }

  LiquidVolume contentVolume = LiquidVolume::Medium;
  /// 0 goes by `contentVolume`.
  float maxVolume = 0;
  float amount = 1;
  float pourSpeed = POURING_SPEED;
  /// The tilt for pouring, clockwise.
  float rotation = -90;
  /// A respawn brings back the second; if that is clear, the first as it was at the start.
  Engine::Color currentColor, originalColor = Engine::Color::Clear();
  Core::SocketTags pouringSocketTags;
  Engine::Ref<ParticleSystemEntity> pouringParticleEntity;
  /// The first shows while it is full, and the second grows with the level.
  Engine::Ref<Engine::GameObject> topObject, splashObject;
  bool tintEntity = true, tintLevels = true, tintTransf = true;
  bool respawnFull = false, constantColor = false;
  /// Taken from the socket's position, it gives where the visual root goes to pour.
  Engine::Vec2 snapPoint{};
  Engine::Ref<Engine::AudioClip> pouringSound, drinkingSound;
  Engine::Ref<Core::SocketTag> _mouthTag;

  bool isPouring = false, isDrinking = false;
  ModuleDraggableSnap _snapModule;
  ActionModules::ActionModuleTransformRotation _rotateModule;
  Engine::Ref<Core::AudioController> _audioController;
  Engine::Ref<Engine::Transform> _firstChild;
  Engine::Ref<LiquidItem> _targetLiquid;
  LentStream _lent;
};

}  // namespace Framework::Extensions
