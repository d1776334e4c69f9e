#pragma once

#include "engine/audio/sound_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/actors/actor_info.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

/// One pet in the menu: it sells the egg, or leads to the pet or egg that the player owns.
class UnlockActorButton : public Engine::Behaviour {
 public:
  static constexpr float AlphaForLockedEggs = 0.5f;
  static constexpr float PulseScale = 1.15f, PulseDuration = 0.75f;

  static void Describe(Engine::TypeBuilder<UnlockActorButton>& type);

  /// The price starts to pulse after `scaleDelayStart` tenths of a second.
  void SetInfo(Engine::Ref<ActorInfo> actorInfo, float scaleDelayStart);
  void UnlockButton_OnClick();
  /// Enlarges the portrait so that its borders fall outside, and puts its pivot on its parent's origin.
  void FitSpriteInImage();

 private:
  void OnFirstFrame() override;
  void ShowStage(bool owned);
  void ShowUnlockedLook();
  void ShowLockedLook();
  void ShowLevelAndName();
  void Buy();
  void Play(Engine::Ref<Engine::SoundGroup> sound);

  Engine::Ref<Framework::SavableIntValue> coinsCount;
  Engine::Ref<Engine::GameObject> _priceObject, _nameObject, _experienceObject;
  Engine::Ref<Engine::Button> unlockButton;
  Engine::Ref<Engine::Text> priceText, levelText, _nameText;
  Engine::Ref<Engine::Image> hatchImage, actorImage, actorShadowImage, PercentageBar;
  /// Crops the portraits that are too big for the card.
  Engine::Ref<Engine::Behaviour> _mask;
  Engine::Ref<Engine::SoundGroup> _purchaseSound, _insufficientFundsSound, _genericSound, _errorSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<Services::ActorsInfoRemoteData> remoteDataHolder;

  Engine::Ref<ActorInfo> _actorInfo;
  float _scaleDelay = 0;
};

}  // namespace Game
