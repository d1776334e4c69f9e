/*
 * Fills one pet's card and answers its button. SetInfo has to run before the first frame, because
 * OnFirstFrame subscribes the button only when a pet has been given. From then on the saved hatch
 * flag decides between the locked and the unlocked look. A press leads to an owned pet, refuses
 * the sale with a sound, or goes on to Buy, which sets that same flag and redraws the card with
 * the methods that OnFirstFrame uses.
 */
#include "game/actors/unlocking/unlock_actor_button.h"

#include "engine/text/right_to_left.h"
#include "engine/tween/tweens.h"
#include "framework/localization/localization.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/camera_glide.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/hatching/egg_info.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/actors/unlocking/actor_menu.h"
#include "game/economy/possession_info.h"
#include "game/ui/popups/shared_popups.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

namespace {

void HideMenu() { Service<Popups>().Hide(UnlockActorsUIHandler::PopUpName); }

}  // namespace

REGISTER_TYPE(UnlockActorButton, "UnlockActorButton");

// The sounds, the mixer group, the analytics event and the remote data are not marked as Required.
// Play, Buy and SetInfo therefore test the sound, the event and the remote data for null before
// they use them.
void UnlockActorButton::Describe(TypeBuilder<UnlockActorButton>& type) {
  using Self = UnlockActorButton;
  type.Base<Behaviour>()
      .Field("coinsCount", &Self::coinsCount, Required)
      .Field("_priceObject", &Self::_priceObject, Required)
      .Field("_nameObject", &Self::_nameObject, Required)
      .Field("_experienceObject", &Self::_experienceObject, Required)
      .Field("unlockButton", &Self::unlockButton, FromSelf | Required)
      .Field("priceText", &Self::priceText, Required)
      .Field("levelText", &Self::levelText, Required)
      .Field("_nameText", &Self::_nameText, Required)
      .Field("hatchImage", &Self::hatchImage, Required)
      .Field("actorImage", &Self::actorImage, Required)
      .Field("actorShadowImage", &Self::actorShadowImage, Required)
      .Field("PercentageBar", &Self::PercentageBar, Required)
      .Field("_mask", &Self::_mask, Required)
      .Field("_purchaseSound", &Self::_purchaseSound)
      .Field("_insufficientFundsSound", &Self::_insufficientFundsSound)
      .Field("_genericSound", &Self::_genericSound)
      .Field("_errorSound", &Self::_errorSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("currencyChangedAnalytics", &Self::currencyChangedAnalytics)
      .Field("remoteDataHolder", &Self::remoteDataHolder);
}

// Shows the price at once from the info at hand, and again when the remote data is ready, since
// that can overwrite the cost in the shared info.
void UnlockActorButton::SetInfo(Ref<ActorInfo> actorInfo, float scaleDelayStart) {
  _actorInfo = actorInfo;
  _scaleDelay = scaleDelayStart;
  hatchImage->SetPicture(_actorInfo->EggSprite);
  actorImage->SetPicture(PortraitOf(*_actorInfo));
  // Reads the cost when it runs, not when it is made, so the same lambda serves before and after
  // the remote values are loaded.
  const auto showPrice = [this] { priceText->SetText(std::to_string(_actorInfo->CurrencyCost)); };
  showPrice();
  _nameObject->SetActive(StageOf(*_actorInfo) == LifeStage::Pet);
  if (!remoteDataHolder) return;
  remoteDataHolder->WhenReady(this, [this, showPrice] {
    // Ready does not imply that there is data: without it the values already in the info stay.
    if (remoteDataHolder->Data()) _actorInfo->FromJson(*remoteDataHolder->Data());
    showPrice();
  });
}

void UnlockActorButton::OnFirstFrame() {
  if (!_actorInfo) return;
  unlockButton->onClick.Subscribe(this, &UnlockActorButton::UnlockButton_OnClick);
  if (!_actorInfo->unlockHatchSavableBoolValue->Value()) return ShowLockedLook();
  ShowUnlockedLook();
  ShowLevelAndName();
}

// Egg and portrait exclude each other. The price needs a cost above zero as well, so an egg with
// cost 0 shows neither price nor experience.
void UnlockActorButton::ShowStage(bool owned) {
  hatchImage->GetGameObject().SetActive(!owned);
  _priceObject->SetActive(!owned && _actorInfo->CurrencyCost > 0);
  actorImage->GetGameObject().SetActive(owned);
  _experienceObject->SetActive(owned);
}

// A walking pet in form 0 has a shadow and no mask, a flying one in form 0 has both, and any pet
// from form 1 on has the mask but no shadow.
void UnlockActorButton::ShowUnlockedLook() {
  ShowStage(true);
  const bool evolved = _actorInfo->actorExperienceInfo->GetEvolutionFormIndex() > 0;
  actorShadowImage->GetGameObject().SetActive(!evolved);
  _mask->SetEnabled(_actorInfo->CanFly || evolved);
}

// Three cases: an egg that is not for sale (cost 0 or less) is faded, one that the player can
// afford pulses, and one that is too dear stays plain.
void UnlockActorButton::ShowLockedLook() {
  ShowStage(false);
  _mask->SetEnabled(false);
  if (_actorInfo->CurrencyCost <= 0) {
    hatchImage->SetColor(hatchImage->GetColor().WithAlpha(AlphaForLockedEggs));
    actorShadowImage->GetGameObject().SetActive(false);
  } else if (coinsCount->Value() >= _actorInfo->CurrencyCost) {
    Tweens::Scale(_priceObject->GetTransform(), PulseScale, PulseDuration)
        .SetDelay(_scaleDelay * 0.1f)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

// A pet that is not found, or has no experience component, counts as level 1 with an empty bar.
// Otherwise the bar shows the share of the cap: 30 of 120 fills 0.25. The casts keep the division
// from being cut to a whole number.
void UnlockActorButton::ShowLevelAndName() {
  const Ref<Actor> actor = ActorManager::Instance()->GetActorByID(_actorInfo->ID);
  const Ref<ActorExperience> experience = actor ? actor->GetActorExperience() : nullptr;
  levelText->SetText(std::to_string(experience ? experience->GetExperienceLevel() : 1));
  PercentageBar->SetFillAmount(experience ? static_cast<float>(experience->GetExperienceValue()) /
                                                static_cast<float>(experience->GetExperienceCapValue())
                                          : 0);

  const std::string offered = LanguageLocalization::Core::Localization::GetLocalizedText(_actorInfo->NameKey);
  const Ref<ActorDataHolder> holder = actor ? actor->GetComponentInChildren<ActorDataHolder>() : nullptr;
  const std::string nickname = holder ? holder->Data().Nickname : "";
  // The offered name is stored as it is displayed, and a typed one in reading order.
  _nameText->SetText(nickname.empty() || nickname == offered ? offered : ShapeRightToLeft(nickname));
}

// The order of the tests matters. Ownership comes first, so that an owned pet is never refused for
// its price. A cost of 0 or less comes before the coin test, which it would otherwise pass, giving
// the egg away.
void UnlockActorButton::UnlockButton_OnClick() {
  if (_actorInfo->unlockSavableBoolValue->Value() || _actorInfo->unlockHatchSavableBoolValue->Value()) {
    // If neither pet nor egg is found, the menu stays open and only the sound is heard.
    if (const Ref<Transform> target = ActorManager::Instance()->FindPetOrEgg(*_actorInfo)) {
      HideMenu();
      GlideCameraTo(target->Position().x);
    }
    Play(_genericSound);
  } else if (_actorInfo->CurrencyCost <= 0) {
    Play(_errorSound);
  } else if (coinsCount->Value() < _actorInfo->CurrencyCost) {
    Play(_insufficientFundsSound);
    Log::Info("Not enough coins: {}", coinsCount->Value());
    Service<Popups>().Show(PopupNotEnoughCoins::PopUpName);
    HideMenu();
  } else {
    Buy();
  }
}

// Expects the caller to have checked the coins. The price is read once, so that the sum taken and
// the sum reported agree: with 500 coins and a price of 200, 300 remain and -200 is sent.
void UnlockActorButton::Buy() {
  const int price = _actorInfo->CurrencyCost;
  _actorInfo->unlockHatchSavableBoolValue->SetValue(true);
  ShowUnlockedLook();
  ShowLevelAndName();
  coinsCount->SetValue(coinsCount->Value() - price);
  HideMenu();
  Play(_purchaseSound);
  if (currencyChangedAnalytics) currencyChangedAnalytics->SendEvent("Coin", "Actor", "", _actorInfo->ID, -price);
}

void UnlockActorButton::Play(Ref<SoundGroup> sound) {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

// Needs the picture that SetInfo sets. The factor is multiplied onto the present scale, so a
// second call for the same picture would enlarge it again.
void UnlockActorButton::FitSpriteInImage() {
  Transform& image = actorImage->GetTransform();
  image.SetLocalScale(image.LocalScale() * PossessionInfo::FitFactor(*actorImage->GetPicture()));
  PossessionInfo::SetImagePivotAndPosition(*actorImage);
}

}  // namespace Game
