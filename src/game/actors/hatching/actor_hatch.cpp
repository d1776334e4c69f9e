/*
 * Runs an egg through its saved states: countdown, taps, feeding, then a last tap that unlocks the
 * pet. Each step raises an event on which ActorHatchAnimations acts, and that class calls back
 * AskForFood, PrepareToLevelUp and LevelUp when its animations allow. Bottles drunk are kept in
 * the pet's record, not in the egg. All eggs share one Hatches service, which lists those in want
 * of milk and lines up those tapped for hatching, so an egg must take itself off both lists when
 * it goes.
 */
#include "game/actors/hatching/actor_hatch.h"

#include "framework/core/app/aplication_events.h"
#include "framework/save/save_manager.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/ui/currency/hatch_ads_handler.h"
#include "game/ui/popups_manager.h"
#include "game/ui/widgets/clock.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/remote_data.h"
#include "services/notifications/notifications_manager.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;
using Framework::Notifications::NotificationsManager;

namespace {

struct Hatches {
  std::vector<Ref<ActorHatch>> hungry;
  /// Ready ones that were tapped and have yet to hatch, oldest first.
  std::vector<Ref<ActorHatch>> clicked;
  Event<int> hungryModified;
};

// The reminder is wanted only while the player is away, so it is cancelled on return to the game
// and when the countdown ends.
void CancelReminder() {
  if (const auto reminders = NotificationsManager::Instance()) {
    reminders->CancelNotification(ActorHatch::HatchEggNotificationId);
  }
}

}  // namespace

REGISTER_TYPE(ActorHatch, "ActorHatch");
REGISTER_ENUM(ActorHatch::State, "ActorHatch+State", TimerRunning, WaitingForTaps, WaitingForFeed);

// ActorHatchAnimations hands the name "AskForFood" to CallLater without a function, so the name
// listed here and that string must stay equal.
void ActorHatch::Describe(TypeBuilder<ActorHatch>& type) {
  type.Base<Behaviour>()
      .Field("actor", &ActorHatch::actor, Required)
      .Field("EggInfo", &ActorHatch::_eggInfo, Required)
      .Field("state", &ActorHatch::state, Required)
      .Field("_clickable", &ActorHatch::_clickable, FromSelf | Required)
      .Field("_clock", &ActorHatch::_clock, FromChildren)
      .Field("remoteDataHolder", &ActorHatch::remoteDataHolder)
      .Field("ShouldNotRewardHatchEggDailyChallenge", &ActorHatch::ShouldNotRewardHatchEggDailyChallenge)
      .Property("State", &ActorHatch::GetState)
      .Property("IsHungry", &ActorHatch::IsHungry)
      .Property("ReadyToLevelUp", &ActorHatch::ReadyToLevelUp)
      .Method("AskForFood", &ActorHatch::AskForFood);
}

const std::vector<Ref<ActorHatch>>& ActorHatch::HungryHatches() { return Service<Hatches>().hungry; }

Event<int>& ActorHatch::OnHungryHatchesModified() { return Service<Hatches>().hungryModified; }

void ActorHatch::OnCreate() {
  if (const auto manager = ActorManager::Instance()) manager->AddHatch(*this);
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &ActorHatch::ScheduleReminder);
  AplicationEvents::Instance().OnFocus.Subscribe(this, [this] {
    if (GetState() == State::TimerRunning) CancelReminder();
  });
}

void ActorHatch::OnFirstFrame() {
  if (remoteDataHolder) remoteDataHolder->WhenReady(this, [this] { _eggInfo->FromJson(remoteDataHolder->Data()); });
  _dataHolder = actor->GetComponentInChildren<ActorDataHolder>(Inactive::Include);
  // The bottle count comes with the pet's record. Loading it can change what NeedsMilk answers, so
  // the state is applied again then.
  _dataHolder->OnLoaded.Subscribe(this, &ActorHatch::SetStateBasedOnSavableValue);
  _clickable->onPointerTap.Subscribe(this, &ActorHatch::OnPointerTap);
  if (_clock) {
    if (_clock->Clickable) _clock->Clickable->onPointerTap.Subscribe(this, &ActorHatch::OnPointerTap);
    _clock->OnTimeFinished.Subscribe(this, &ActorHatch::HandleTimeFinished);
    _clock->OnLoaded.Subscribe(this, [this] {
      if (GetState() == State::TimerRunning) SetToTimerRunningState();
    });
  }
  // Comes after the subscriptions and after _dataHolder is set, since entering the feeding state
  // makes the animations ask NeedsMilk.
  SetStateBasedOnSavableValue();
}

void ActorHatch::OnDestroy() {
  if (const auto manager = ActorManager::Instance()) manager->RemoveHatch(*this);
  // The lists outlive the egg. If it stayed at the front of clicked, the eggs behind it would
  // never find themselves first when the popups queue empties.
  std::erase(Service<Hatches>().clicked, this);
  SetListedAsHungry(false);
}

// Needs _dataHolder, so it can't be called before OnFirstFrame.
bool ActorHatch::NeedsMilk() const { return _dataHolder->Data().MilkBottles < _eggInfo->BottlesToGrow; }

void ActorHatch::SetStateBasedOnSavableValue() {
  switch (GetState()) {
    case State::TimerRunning: return SetToTimerRunningState();
    case State::WaitingForTaps: SetToWaitForTapsState(); break;
    case State::WaitingForFeed: SetToWaitForFeedState(); break;
    default: return Log::Warning("{} State not defined: {}!", GetType().ShortName(), state->Value());
  }
  // The room's save may be older than the state, and bring a countdown back.
  if (_clock) _clock->GetGameObject().SetActive(false);
}

void ActorHatch::SetToTimerRunningState() {
  OnSetToTimerRunningState.Raise();
  if (!_clock) return;
  // A restored timer that isn't counting either ran out while the game was closed, or was saved before it ever ran.
  if (const Framework::Core::Timer& timer = _clock->State(); !_clock->IsRunning() || timer.IsInvalid) {
    // An expiry time of MinValue marks a timer that never ran: it gets the full SecondsToHatch.
    // With any other expiry the wait is already over, and it starts with 0 seconds.
    const bool neverRan = timer.ExpireTime == DateTime::MinValue();
    _clock->StartTimer(neverRan ? static_cast<float>(_eggInfo->SecondsToHatch) : 0);
  }
  _clock->SetClickableActive(true);
}

void ActorHatch::HandleTimeFinished() {
  // A clock that ends in a later state must not throw the egg back to waiting for taps.
  if (GetState() != State::TimerRunning) return;
  // Written before OnHatchEgg is raised, because the jump which that event starts checks for
  // WaitingForTaps and would stop at once.
  state->SetValue(static_cast<int>(State::WaitingForTaps));
  OnHatchEgg.Raise();
  SaveJsonState();
  CancelReminder();
  _clock->GetGameObject().SetActive(false);
}

void ActorHatch::ScheduleReminder() {
  const auto reminders = NotificationsManager::Instance();
  if (!reminders || !_clock || _clock->IsExpired() || GetState() != State::TimerRunning) return;
  // Rounded up, so that it never calls the player back to an egg that isn't ready.
  reminders->ScheduleNotification(HatchEggNotificationId, ToInt(std::ceil(_clock->RemainingSeconds() / 60)));
}

void ActorHatch::OnPointerTap() {
  if (GetState() == State::WaitingForTaps) {
    // Counted before the event, as Crack picks its animation from the new count. The count isn't
    // saved: a restored egg starts again at 0.
    ++_tapsCount;
    OnReadyToCrack.Raise();
    if (_tapsCount >= _eggInfo->TapsToHatch) {
      SetToWaitForFeedState();
      state->SetValue(static_cast<int>(State::WaitingForFeed));
      SaveJsonState();
    }
  }
  if (GetState() == State::TimerRunning) return OfferSpeedUp();
  // The exchange clears the flag, so further taps can't queue the egg a second time.
  if (std::exchange(_readyToLevelUp, false)) QueueToHatch();
}

void ActorHatch::OfferSpeedUp() {
  if (!_clock) return;
  const Ref<Popup> popup = Service<Popups>().Get(HatchAdsHandler::PopUpName);
  popup->GetComponent<HatchAdsHandler>()->Initialize(*actor->Info, *_clock, actor->Info->ID);
  popup->Show();
  _clock->Pause();
}

// The first egg in line hatches at once. A later one waits until the popups queue empties while it
// is at the front, or until the view changes. With A and B tapped in turn, A goes now; its LevelUp
// takes it off the list, and B follows when the queue next empties.
void ActorHatch::QueueToHatch() {
  auto& clicked = Service<Hatches>().clicked;
  clicked.emplace_back(this);
  if (clicked.size() == 1) {
    OnReadyToLevelUp.Raise();
  } else {
    PopupsManager::OnEmptiedPopupsQueueList().Subscribe(this, &ActorHatch::ContinueUnlockingClickedHatches);
    if (const auto views = UIViewsHandler::Instance()) {
      views->OnUIViewChanged.Subscribe(this, &ActorHatch::StopWaitingAndHatch);
    }
  }

  const auto sender = Framework::Core::AnalyticsSender::Instance();
  if (const auto dailies = FindManager<DailyManager>(); sender && dailies) {
    sender->SendActorHatchEvent(actor->Info->Name(), dailies->Coins());
  }
  actor->SendStateAnalytics("UserInput", "Hatched");
  actor->SendStateAnalytics("UserInput", "Adult");
}

// The event reaches every waiting egg; only the one at the front may answer, which keeps the order
// of the taps.
void ActorHatch::ContinueUnlockingClickedHatches() {
  if (const auto& clicked = Service<Hatches>().clicked; !clicked.empty() && clicked.front() == this) {
    StopWaitingAndHatch();
  }
}

void ActorHatch::StopWaitingAndHatch() {
  // Both subscriptions go before the event is raised, or the other one could start the same
  // hatching again.
  PopupsManager::OnEmptiedPopupsQueueList().Unsubscribe(this, &ActorHatch::ContinueUnlockingClickedHatches);
  if (const auto views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.Unsubscribe(this, &ActorHatch::StopWaitingAndHatch);
  }
  OnReadyToLevelUp.Raise();
}

void ActorHatch::AskForFood() {
  if (!NeedsMilk()) return;
  SetListedAsHungry(true);
  OnAskForFood.Raise();
  _isHungry = true;
}

void ActorHatch::Feed() {
  if (!_isHungry) return;
  // Counted before OnFeed, because the animations ask NeedsMilk there to choose between sleep and
  // the last tap.
  ++_dataHolder->Data().MilkBottles;
  // Only the room keeps the bottles drunk, and it used to be written at the next pause or when the room unloaded: a
  // kill before then had the hatchling ask again for the milk that the child had given it.
  if (const auto saves = FindManager<SaveSystem::SaveManager>()) saves->SaveRoom();
  OnFeed.Raise();
  _isHungry = false;
  // With 2 bottles to grow, the first leaves the egg listed though it isn't asking, so Feed does
  // nothing until the next AskForFood. The second takes it off the list.
  SetListedAsHungry(NeedsMilk());
}

void ActorHatch::SetListedAsHungry(bool listed) {
  auto& hungry = Service<Hatches>().hungry;
  // Already as wanted: this keeps an egg from being listed twice, keeps its place in the order,
  // and spares listeners an event without a change.
  if (listed == (std::count(hungry.begin(), hungry.end(), this) > 0)) return;
  if (listed) {
    hungry.emplace_back(this);
  } else {
    std::erase(hungry, this);
  }
  OnHungryHatchesModified().Raise(HungryHatchesCount());
}

void ActorHatch::PrepareToLevelUp() {
  _readyToLevelUp = true;
  OnPreparedToLevelUp.Raise();
}

void ActorHatch::LevelUp() {
  // Makes way for the next tapped egg, which can only become the front of the line once this one
  // is gone.
  std::erase(Service<Hatches>().clicked, this);
  actor->SetBasePosition(Vec2(GetTransform().Position()) + Vec2(0, 0.5f));
  actor->GetActorAnimator()->SetState(ActorAnimationType::SuccessHatch);
  actor->ResetFallingProperties();
  {
    // The hatch throws the pet's coins onto the floor, which go in the game data: they reach the disk before the
    // hatch does, or a kill between the two writes would leave the pet hatched and its coins never thrown.
    const Framework::ValuesSavedLast coinsFirst;
    actor->Info->unlockSavableBoolValue->SetValue(true);
  }
  if (const auto dailies = FindManager<DailyManager>(); dailies && !ShouldNotRewardHatchEggDailyChallenge) {
    dailies->GetHatchEggDailyChallenge().AddToCurrent(1);
  }
  using Services::AdsCaller;
  if (const auto gate = Services::CooldownInterstitialAdsHandler::Instance()) {
    gate->ShowInterstitialAd(AdsCaller::WatchAdType::AnnoyUserAds, AdsCaller::ForcedAdReason,
                             AdsCaller::InterstitialType::ActorHatched, std::string(GetType().ShortName()));
  }
}

// Writes the values as they stand, so callers set the state first.
void ActorHatch::SaveJsonState() {
  auto* values = Framework::ServiceContainer::Instance().GetService<Framework::ScriptableValuesSystem>();
  if (!values) return Log::Warning("Could not found system");
  values->Save();
}

}  // namespace Game
