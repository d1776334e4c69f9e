/*
 * Decides when the buddy pass may be entered, how long each window of it lasts and how its star
 * bar fills. The unlocker and the town's widgets share their state through stored dates and
 * observable values, and ask for a scene through one queue that waits for the screen fade. A
 * window begins when its end and return dates are written, and those dates then drive the button,
 * the countdown and the timer inside the pass. Inside, the level-up behaviour animates the bar
 * from the ticket count saved at the last visit to the present one, and saves the new count as it
 * is destroyed.
 */
#include "game/collections/pass/pass_progress.h"

#include <cmath>
#include <limits>

#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/utility/timing/coroutine_runner.h"
#include "game/collections/pass/pass_track.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/ui/ui_views_handler.h"
#include "game/ui/widgets/button_feedback.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(BuddyPassLevelUpBehaviour, "BuddyPassLevelUpBehaviour");
REGISTER_TYPE(BuddyPassCurrencyStatus, "BuddyPassCurrencyStatus");
REGISTER_TYPE(BuddyPassStateBehaviour, "BuddyPassStateBehaviour");
REGISTER_TYPE(InsideBuddyPassTimer, "InsideBuddyPassTimer");
REGISTER_TYPE(SecondDayUnlocker, "SecondDayUnlocker");
REGISTER_TYPE(BuddyPassSecondDayUnlock, "BuddyPassSecondDayUnlock");
REGISTER_TYPE(BuddyPassMenuButton, "BuddyPassMenuButton");

namespace {

using BuddyPassScenes::CutSceneName;

// A type of its own gives this event its own service, so listeners reach it through
// `OnEndProgress` without holding the behaviour.
struct EndProgress : Event<> {};

/// The scene asked for behind the fade that has not loaded yet.
struct PendingPassScene {
  // Empty means that nothing is pending; `Open` turns down every request while a name stands here.
  std::string name;
};

// The name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone.
Routine LoadWhenFadeIsFree(std::string name) {
  // Over the town, not the title. The fade may not be made yet when the town's buttons are, and one under way, such
  // as the title's into the town, would drop this one.
  const auto ready = [] {
    const auto views = UIViewsHandler::Instance();
    return FadeToBlack::Instance && !FadeToBlack::Instance->InTransition() && views && views->InGameView();
  };
  while (!ready()) co_await NextFrame();
  const auto fade = FadeToBlack::Instance;
  // The scene may have come by another way during the wait. The pending name has to be cleared on
  // this path too, or `Open` would refuse every later request.
  if (!fade || Scenes::Find(name)) {
    Service<PendingPassScene>().name.clear();
    co_return;
  }
  // The name stays pending until the fade's callback runs, so taps made during the fade are still
  // dropped.
  fade->LoadSceneWithFade(name, {}, [] { Service<PendingPassScene>().name.clear(); });
}

void LoadBehindFade(std::string_view scene) { BuddyPassScenes::Open(scene); }

}  // namespace

// One way in at a time: the unlock, the town's button and a quick second tap would otherwise each load the scene.
// Until the cutscene is in the content, the pass opens at once.
void BuddyPassScenes::Open(std::string_view scene) {
  std::string name(scene == CutSceneName && !Scenes::Exists(CutSceneName) ? PremiumWheelDataHolder::BuddyPassSceneName
                                                                          : scene);
  auto& pending = Service<PendingPassScene>();
  if (!pending.name.empty() || Scenes::Find(name)) return;
  // Set before the routine starts, so that a second call in the same frame already finds it. It is
  // a copy, since `name` is moved away on the next line.
  pending.name = name;
  Framework::CoroutineRunner::StartCoroutineStatic(LoadWhenFadeIsFree(std::move(name)));
}

// Replaces one scene with another under a single fade, waiting first for any fade under way.
// `LoadFirst` has both scenes open for a moment, while `UnloadFirst` lets the old one go before
// the new one comes. Without a fade nothing is swapped, and a `from` that is not open is simply
// not unloaded.
Task<> BuddyPassScenes::Swap(std::string from, std::string to, SwapOrder order) {
  while (FadeToBlack::Instance && FadeToBlack::Instance->InTransition()) co_await NextFrame();
  if (!FadeToBlack::Instance) co_return;
  // Shared between this task and the fade's callback, so the flag stays valid for whichever of
  // them lasts longer.
  const auto covered = std::make_shared<bool>(false);
  FadeToBlack::Instance->FadeIn([covered] { *covered = true; }, false);
  while (!*covered) co_await NextFrame();
  if (order == SwapOrder::LoadFirst) co_await Scenes::LoadAsync(to);
  if (const Ref<Scene> scene = Scenes::Find(from)) co_await Scenes::UnloadAsync(scene);
  // Each pass scene keeps the day's gift away while it is open, and lets it come again as it goes: the gift would pop
  // up over the scene that came first, or before the next one has come. It is held off again here.
  if (const auto daily = FindManager<DailyManager>()) daily->EnableDailyGifts = false;
  if (order == SwapOrder::UnloadFirst) co_await Scenes::LoadAsync(to);
  // Looked up afresh, because the fade may have gone during the loads awaited above.
  if (FadeToBlack::Instance) FadeToBlack::Instance->FadeOut();
}

// Text that does not parse becomes the minimum date, which every comparison with the present takes
// as long past: a damaged end date closes the window and does not leave it open for ever.
DateTime BuddyPassDates::Read(std::string_view key) {
  return DateTime::TryParse(Preferences::GetString(key)).value_or(DateTime::MinValue());
}

// Returns the date as it was stored, not as it was passed in, since the text form may hold less
// detail.
DateTime BuddyPassDates::Write(std::string_view key, DateTime date) {
  Preferences::SetString(key, date.ToString());
  return Read(key);
}

// Shows only the largest unit that is not zero, cut down and not rounded: 1 day and 23 hours give
// "1d", 59 minutes give "59m", and anything under a minute gives "0m".
std::string BuddyPassDates::Remaining(TimeSpan left) {
  if (left.Days() > 0) return std::to_string(left.Days()) + "d";
  if (left.Hours() > 0) return std::to_string(left.Hours()) + "h";
  return std::to_string(left.Minutes()) + "m";
}

// Parsing alone is not enough: a date before 1970 is refused as well.
bool BuddyPassDates::IsReadable(std::string_view text) {
  const std::optional<DateTime> date = DateTime::TryParse(text);
  return date && date->Year() >= 1970;
}

// Declares which values the pass's stored keys may hold. The rules have to match what the readers
// and writers of this code use, so a new special value must be allowed here too.
void ExpectPassPreferences() {
  for (const std::string_view key : {BuddyPassDates::ExpireDateKey, BuddyPassDates::ReactivateDateKey}) {
    Preferences::ExpectText(std::string(key), &BuddyPassDates::IsReadable);
  }
  // Only a claim writes the flag, and only as 1: one that holds anything else was claimed.
  Preferences::ExpectInt(
      fmt::format("{}*{}", BuddyPassScriptableReward::ClaimedKeyPrefix, BuddyPassScriptableReward::ClaimedKeySuffix),
      [](int flag) { return flag == 0 || flag == 1; }, 1);
  Preferences::ExpectInt(std::string(BuddyPassLevelUpBehaviour::InitialTokensKey),
                         [](int tickets) { return tickets >= 0; });
  // -1 is allowed because `Fill` takes it to mean that no level has been reported yet.
  Preferences::ExpectInt(std::string(BuddyPassLevelUpBehaviour::BuddyPassLevelKey),
                         [](int level) { return level >= -1; });
}

// The level-up behaviour.

Event<>& BuddyPassLevelUpBehaviour::OnEndProgress() { return Service<EndProgress>(); }

// `tokensCurrency` is required and used without a test, whereas `objectStateAnalytics` may be left
// out and is tested before it is used.
void BuddyPassLevelUpBehaviour::Describe(TypeBuilder<BuddyPassLevelUpBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("_premiumWheelDataHolder", &BuddyPassLevelUpBehaviour::_premiumWheelDataHolder, Required)
      .Field("tokensCurrency", &BuddyPassLevelUpBehaviour::tokensCurrency, Required)
      .Field("objectStateAnalytics", &BuddyPassLevelUpBehaviour::objectStateAnalytics)
      .Property("IsFilling", &BuddyPassLevelUpBehaviour::IsFilling)
      .Property("UnlockedCount", &BuddyPassLevelUpBehaviour::UnlockedCount);
}

// Finds the first star whose level-up value is still above the tickets. With values of 10, 20 and
// 30, 9 tickets give 0, exactly 10 give 1, and 30 or more stay on the last star, 2. An empty track
// would give -1, which `OnFirstFrame` keeps `Fill` from meeting.
int BuddyPassLevelUpBehaviour::GetStarIndex(int tickets) const {
  const int stars = static_cast<int>(TotalStars.size());
  for (int i = 0; i < stars; ++i) {
    if (tickets < GetLevelUpValueByIndex(i)) return i;
  }
  return stars - 1;
}

// Turns tickets into a place on the bar, where the whole part is a star's index and the rest is
// that star's own fill. The first level covers only half a unit, from 0 to 0.5, and each later one
// a full unit from index - 0.5 to index + 0.5, so the levels join without a jump. With 10 tickets
// a level and index 1, 14 tickets have a share of 0.4 and stand at 0.9.
float BuddyPassLevelUpBehaviour::CalculateMaxValue(int tickets) const {
  const int required = RequiredToLevelUp();
  const int index = GetStarIndex(tickets);
  const float share = Clamp01(static_cast<float>(tickets - required * index) / static_cast<float>(required));
  return index == 0 ? 0.5f * share : static_cast<float>(index) - 0.5f + share;
}

// Both filling methods may report the same star many times; the set lets the event through only
// the first time.
void BuddyPassLevelUpBehaviour::AddUnlocked(BuddyPassStar& star, bool playAudio) {
  if (UnlockedStars.insert(&star).second) OnUnlockedStarAdded.Raise(star, playAudio);
}

// Puts the bar at once where the last visit left it. At 2.3, stars 0 and 1 are full and star 2
// stands at 0.3. The stars are announced without sound, because the player has seen them earned
// before.
void BuddyPassLevelUpBehaviour::RefillBar(int tickets) {
  const float position = CalculateMaxValue(tickets);
  const int whole = static_cast<int>(std::floor(position));
  for (int k = 0; k < whole && k < static_cast<int>(TotalStars.size()); ++k) {
    TotalStars[k]->SetProgress(1);
    AddUnlocked(*TotalStars[k], false);
  }
  if (whole < static_cast<int>(TotalStars.size()) && TotalStars[whole]->SetProgress(position - whole)) {
    AddUnlocked(*TotalStars[whole], false);
  }
}

// Draws the bar at `position` and then moves `position` on by the frame's time, so the bar gains
// one star a second.
void BuddyPassLevelUpBehaviour::Progress(float& position) {
  const int whole = static_cast<int>(std::floor(position));
  const int stars = static_cast<int>(TotalStars.size());
  // A frame seldom ends exactly on a whole number. Going from 1.99 to 2.01, star 1 was last drawn
  // at 0.99 and would stay there if it were not filled up here.
  if (whole > 0 && whole - 1 < stars) TotalStars[whole - 1]->SetProgress(1);
  const float share = position - static_cast<float>(whole);
  position += Time::Delta();
  if (whole < stars && TotalStars[whole]->SetProgress(share)) AddUnlocked(*TotalStars[whole], true);
}

void BuddyPassLevelUpBehaviour::OnFirstFrame() {
  // The track's builder has appended the stars when it was created; an empty track has no bar to fill.
  if (TotalStars.empty()) return;
  StartRoutine(Fill(), "Fill");
  // Gives the bubbles their numbers. They subscribe when they are created, so raising this on the
  // first frame reaches them.
  OnCurrencyModified.Raise(tokensCurrency->Value(), RequiredToLevelUp());
}

// Shows the old progress, pauses, then runs the bar up to the present tickets. Stars reached by
// the moving bar are announced with sound.
Routine BuddyPassLevelUpBehaviour::Fill() {
  _filling = true;
  _initialTokensAmount = Preferences::GetInt(InitialTokensKey);
  if (_initialTokensAmount != 0) {
    RefillBar(_initialTokensAmount);
    co_await Seconds(1);
  } else {
    co_await Seconds(2);
  }
  float start = CalculateMaxValue(_initialTokensAmount);
  const float end = CalculateMaxValue(tokensCurrency->Value());
  while (start < end) {
    Progress(start);
    co_await NextFrame();
  }
  // The last step of the loop may have carried `start` past the goal, so the bar is drawn once
  // more exactly at `end`. This also draws it when there was nothing to gain.
  start = end;
  Progress(start);
  // Cleared before the event, so that a listener asking `IsFilling` finds the bar at rest.
  _filling = false;
  OnEndProgress().Raise();

  const int reported = Preferences::GetInt(BuddyPassLevelKey, -1);
  // Only the highest new star is reported. If 1 was the last level reported and stars 0 to 4 are
  // unlocked, a single event goes out for 4, and the levels between are not sent later.
  int highest = -1;
  for (const BuddyPassStar* star : UnlockedStars) {
    if (star->StarIndex > reported && star->StarIndex > highest) highest = star->StarIndex;
  }
  if (highest != -1) SendLevelUpAnalytics(highest);
}

// The level is stored even when no analytics is set, so adding it later does not report old
// levels.
void BuddyPassLevelUpBehaviour::SendLevelUpAnalytics(int level) {
  if (objectStateAnalytics) objectStateAnalytics->SendEvent("BuddyPass.BuddyPassLevelUpBehaviour", {}, {}, {}, level);
  Preferences::SetInt(BuddyPassLevelKey, level);
  Preferences::Flush();
}

// The count saved here is where `Fill` starts on the next visit.
void BuddyPassLevelUpBehaviour::OnDestroy() {
  Preferences::SetInt(InitialTokensKey, tokensCurrency->Value());
  Preferences::Flush();
}

// The bubble of a star.

void BuddyPassCurrencyStatus::Describe(TypeBuilder<BuddyPassCurrencyStatus>& type) {
  type.Base<Behaviour>()
      .Field("star", &BuddyPassCurrencyStatus::star, Required)
      .Field("starButton", &BuddyPassCurrencyStatus::starButton, Required)
      .Field("currentAmountField", &BuddyPassCurrencyStatus::currentAmountField, Required)
      .Field("requiredAmountField", &BuddyPassCurrencyStatus::requiredAmountField, Required)
      .Field("currencyStatusObject", &BuddyPassCurrencyStatus::currencyStatusObject, Required);
}

void BuddyPassCurrencyStatus::OnCreate() {
  _buddyPassLevelUpBehaviour = Scenes::FindComponent<BuddyPassLevelUpBehaviour>();
  if (_buddyPassLevelUpBehaviour) {
    _buddyPassLevelUpBehaviour->OnCurrencyModified.Subscribe(this, &BuddyPassCurrencyStatus::HandleCurrencyModified);
  }
  starButton->onClick.Subscribe(this, &BuddyPassCurrencyStatus::ShowBubble);
  // Scaled to nothing rather than deactivated; `ShowBubble` only has to scale it up.
  currencyStatusObject->GetTransform().SetLocalScale(Vec3(0));
}

void BuddyPassCurrencyStatus::HandleCurrencyModified(int current, int required) {
  // A star's price is its index times the tickets for one level: at 10 a level star 3 asks for 30,
  // so with 31 tickets its button is switched off. `ShowBubble` checks `_tapShows` as well.
  if (required * star->StarIndex < current) {
    _tapShows = false;
    starButton->SetInteractable(false);
  }
  currentAmountField->SetText(std::to_string(current));
  requiredAmountField->SetText(std::to_string(required * star->StarIndex));
}

// The bubble rises for 1 second, rests for 2 and sinks for 1. `_showing` holds for those 4
// seconds, so that another tap does not start rival tweens on the same transform.
void BuddyPassCurrencyStatus::ShowBubble() {
  if (!_tapShows || _showing) return;
  _showing = true;
  Transform& bubble = currencyStatusObject->GetTransform();
  Tweens::Scale(bubble, 1.0f, 0.4f).SetEase(Ease::OutBack);
  Tweens::LocalMoveY(bubble, 60, 1).SetEase(Ease::OutElastic).OnComplete(this, [this] {
    Transform& shown = currencyStatusObject->GetTransform();
    Tweens::LocalMoveY(shown, 0, 1).SetDelay(2).SetEase(Ease::OutCirc).OnComplete(this, [this] { _showing = false; });
    Tweens::Scale(shown, 0.0f, 0.4f).SetDelay(2).SetEase(Ease::OutExpo);
  });
}

// The tweens may still be running when the scene closes, and would go on moving a transform that
// is being destroyed.
void BuddyPassCurrencyStatus::OnDestroy() { Tweens::Kill(&currencyStatusObject->GetTransform()); }

// The window in the town.

void BuddyPassStateBehaviour::Describe(TypeBuilder<BuddyPassStateBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("_timerText", &BuddyPassStateBehaviour::_timerText, Required)
      .Field("_unlockedStatus", &BuddyPassStateBehaviour::_unlockedStatus, Required)
      .Field("_timer", &BuddyPassStateBehaviour::_timer, Required)
      .Field("_buttonIcon", &BuddyPassStateBehaviour::_buttonIcon, Required)
      .Field("reactivateTimer", &BuddyPassStateBehaviour::reactivateTimer)
      .Field("expireTime", &BuddyPassStateBehaviour::expireTime)
      .Field("reactivateTime", &BuddyPassStateBehaviour::reactivateTime)
      .Field("_loadScene", &BuddyPassStateBehaviour::_loadScene, Required)
      .Property("IsVisible", &BuddyPassStateBehaviour::IsVisible)
      .Property("IsCountingDown", &BuddyPassStateBehaviour::IsCountingDown)
      .Method("Initialize", &BuddyPassStateBehaviour::Initialize);
}

// A pass that is already unlocked goes straight to its dates. Otherwise the button is hidden and
// no dates are written, so the window does not start to run before the unlock.
void BuddyPassStateBehaviour::OnFirstFrame() {
  if (_unlockedStatus->Value()) return Initialize();
  _buttonIcon->SetActive(false);
  _timer->SetActive(false);
  _isVisibile = false;
  _unlockedSubscription = _unlockedStatus->ValueChanged.Subscribe(this, [this](auto&) { HandleUnlockedChanged(); });
}

void BuddyPassStateBehaviour::HandleUnlockedChanged() {
  // Dropped first, so that the cutscene is asked for only once however often the value changes
  // afterwards.
  _unlockedStatus->ValueChanged.Unsubscribe(_unlockedSubscription);
  OpenCutScene();
  Initialize();
}

void BuddyPassStateBehaviour::Initialize() {
  SetDates();
  SetButtonState();
}

void BuddyPassStateBehaviour::OpenCutScene() { LoadBehindFade(CutSceneName); }

void BuddyPassStateBehaviour::SetDates() {
  // No stored end date means that the pass has never had a window, so the first one starts now.
  if (!Preferences::HasKey(BuddyPassDates::ExpireDateKey)) return WriteNewDates();
  _buddyPassEndTime = BuddyPassDates::Read(BuddyPassDates::ExpireDateKey);
  _buddyReactivationTime = BuddyPassDates::Read(BuddyPassDates::ReactivateDateKey);
  Log::Info("Buddy Pass Expire Date: {0}", _buddyPassEndTime.ToString());
  Log::Info("Buddy Pass Reactivation Date: {0}", _buddyReactivationTime.ToString());
}

// Starts a new window from this moment, both at the first unlock and whenever the wait for a
// return is over. The return is counted from the window's end: with 7 days open and 3 days of
// waiting, the dates lie 7 and 10 days ahead.
void BuddyPassStateBehaviour::WriteNewDates() {
  const DateTime now = DateTime::Now();
  _buddyPassEndTime = now.AddDays(expireTime);
  _buddyReactivationTime = now.AddDays(expireTime + reactivateTime);
  Log::Info("Buddy Pass Expire Date: {0}", _buddyPassEndTime.ToString());
  Log::Info("Buddy Pass Reactivate Date: {0}", _buddyReactivationTime.ToString());
  // Kept as they read back, so that every reader of the keys counts to the same second.
  _buddyPassEndTime = BuddyPassDates::Write(BuddyPassDates::ExpireDateKey, _buddyPassEndTime);
  _buddyReactivationTime = BuddyPassDates::Write(BuddyPassDates::ReactivateDateKey, _buddyReactivationTime);
  Preferences::Flush();
}

// Picks one of three states: the window is open, it is closed for good because `reactivateTimer`
// is off, or it waits to come back. A wait that ended while the game was closed opens a new window
// at once.
void BuddyPassStateBehaviour::SetButtonState() {
  const DateTime now = DateTime::Now();
  _remainingTime = _buddyPassEndTime - now;
  if (_remainingTime.TotalSeconds() > 0) {
    Enable();
    _timer->SetActive(false);
    return;
  }
  _remainingTimeUntilReactivation = _buddyReactivationTime - now;
  if (!reactivateTimer) {
    _buttonIcon->SetActive(false);
    _timer->SetActive(false);
    return;
  }
  if (_remainingTimeUntilReactivation.TotalSeconds() <= 0) {
    WriteNewDates();
    return Enable();
  }
  // While waiting, the icon stays in sight but dimmed, beside the time left. The scale is set by
  // hand because `Appear`, which otherwise brings it to 1, does not run here.
  _loadScene->SetEnabled(false);
  _timer->SetActive(true);
  _buttonIcon->SetActive(true);
  GetTransform().SetLocalScale(Vec3(1));
  SetIconAlpha(ButtonIconAlphaWhenDisabled);
  _timerText->SetText(BuddyPassDates::Remaining(_remainingTimeUntilReactivation));
  if (_remainingTimeUntilReactivation.Hours() == 0) _countdown = StartRoutine(Countdown());
}

void BuddyPassStateBehaviour::SetIconAlpha(float alpha) {
  // Inactive images are included, or one switched on later would show with its old alpha.
  for (const Ref<Image>& image : _buttonIcon->GetComponentsInChildren<Image>(Inactive::Include)) image->SetAlpha(alpha);
}

void BuddyPassStateBehaviour::Enable() {
  _countdown.Stop();
  _loadScene->SetEnabled(true);
  // A button already in sight does not play its entrance again.
  if (_isVisibile) return;
  StartRoutine(Appear());
}

Routine BuddyPassStateBehaviour::Appear() {
  Tweens::Scale(GetTransform(), 1.0f, ShowButtonDelay).SetEase(Ease::OutElastic);
  _buttonIcon->SetActive(true);
  SetIconAlpha(1);
  co_await Seconds(ShowButtonDelay);
  co_await NextFrame();
  // Set only after the entrance has played out, so `IsVisible` is still false while the button
  // grows.
  _isVisibile = true;
}

// Refreshes once a minute, which is enough since minutes are the smallest unit shown. The stored
// date is read again on each pass, and when the wait is over the new dates are written before the
// button is enabled.
Routine BuddyPassStateBehaviour::Countdown() {
  while (true) {
    if (_remainingTimeUntilReactivation.TotalSeconds() <= 0) {
      WriteNewDates();
      Enable();
      _timer->SetActive(false);
      co_return;
    }
    _remainingTimeUntilReactivation = BuddyPassDates::Read(BuddyPassDates::ReactivateDateKey) - DateTime::Now();
    _timerText->SetText(BuddyPassDates::Remaining(_remainingTimeUntilReactivation));
    co_await Seconds(60);
  }
}

// The time left, inside the pass.

void InsideBuddyPassTimer::Describe(TypeBuilder<InsideBuddyPassTimer>& type) {
  type.Base<Behaviour>()
      .Field("buddyPassParent", &InsideBuddyPassTimer::buddyPassParent, Required)
      .Field("buddyPassTimer", &InsideBuddyPassTimer::buddyPassTimer, Required);
}

void InsideBuddyPassTimer::OnFirstFrame() {
  buddyPassEndTime = BuddyPassDates::Read(BuddyPassDates::ExpireDateKey);
  Log::Info("Buddy Pass Expire Date: {0}", buddyPassEndTime.ToString());
  remainingTime = buddyPassEndTime - DateTime::Now();
  if (remainingTime.TotalSeconds() > 0) buddyPassTimer->SetText(BuddyPassDates::Remaining(remainingTime));
  _started = true;
}

void InsideBuddyPassTimer::OnFrame() {
  // Until the first frame has read the end date there is nothing to count to, and the test below
  // could hide a pass that is still open.
  if (!_started) return;
  remainingTime = buddyPassEndTime - DateTime::Now();
  if (remainingTime.TotalSeconds() <= 0) {
    // The end is checked on every frame, while the text changes only twice a second.
    buddyPassParent->SetActive(false);
    return;
  }
  timeCounter += Time::Delta();
  if (timeCounter > 0.5f) {
    // Taking off the interval and not resetting to zero keeps the remainder, so 0.51 carries 0.01
    // into the next half second.
    timeCounter -= 0.5f;
    buddyPassTimer->SetText(BuddyPassDates::Remaining(remainingTime));
  }
}

// The second-day unlock.

void SecondDayUnlocker::Describe(TypeBuilder<SecondDayUnlocker>& type) {
  type.Base<Behaviour>().Field("GameDownloadDayOfTheYear", &SecondDayUnlocker::GameDownloadDayOfTheYear, Required);
}

bool SecondDayUnlocker::IsAnotherDay(int recordedDayOfYear, int todayDayOfYear) {
  // Not "later in the year": a first run on 31 December would then wait a whole year, since 1 January has a smaller
  // number than the day recorded.
  return recordedDayOfYear != -1 && recordedDayOfYear != todayDayOfYear;
}

void SecondDayUnlocker::OnCreate() {
  // Stored dates show that the pass was unlocked before, so the day no longer matters here: only a
  // window still open unlocks it.
  if (Preferences::HasKey(BuddyPassDates::ExpireDateKey)) {
    if (BuddyPassDates::Read(BuddyPassDates::ExpireDateKey) > DateTime::Now()) Unlock();
    return;
  }
  // -1 stands for no day recorded yet. Today is written only then, as writing it at each start
  // would push the unlock away for ever.
  if (GameDownloadDayOfTheYear->Value() == -1) GameDownloadDayOfTheYear->SetValue(DateTime::Now().DayOfYear());
  CheckDay();
}

// Covers a game left in the background overnight, which would otherwise need a restart to notice
// the new day.
void SecondDayUnlocker::OnFocus(bool focused) {
  if (focused) CheckDay();
}

void SecondDayUnlocker::CheckDay() {
  if (IsAnotherDay(GameDownloadDayOfTheYear->Value(), DateTime::Now().DayOfYear())) Unlock();
}

void BuddyPassSecondDayUnlock::Describe(TypeBuilder<BuddyPassSecondDayUnlock>& type) {
  type.Base<SecondDayUnlocker>()
      .Field("_holder", &BuddyPassSecondDayUnlock::_holder, Required)
      .Field("_firstEntry", &BuddyPassSecondDayUnlock::_firstEntry, Required)
      .Field("_unlockBuddyPass", &BuddyPassSecondDayUnlock::_unlockBuddyPass, Required);
}

// May be called many times, as each return to the game on a later day leads here. The first-entry
// flag lets the cutscene be asked for once, and the check on the holder keeps the rest from being
// repeated.
void BuddyPassSecondDayUnlock::Unlock() {
  if (_firstEntry->Value()) {
    // Held off before the scene is asked for, so that the gift does not pop up during the wait for
    // the fade.
    if (const auto daily = FindManager<DailyManager>()) daily->EnableDailyGifts = false;
    _firstEntry->SetValue(false);
    LoadBehindFade(CutSceneName);
  }
  if (!_holder->ActiveInHierarchy()) {
    _holder->SetActive(true);
    _unlockBuddyPass->SetValue(true);
  }
}

// The menu button.

void BuddyPassMenuButton::Describe(TypeBuilder<BuddyPassMenuButton>& type) {
  type.Base<Behaviour>()
      .Field("_firstEntry", &BuddyPassMenuButton::_firstEntry, Required)
      .Field("_unlockBuddyPass", &BuddyPassMenuButton::_unlockBuddyPass, Required)
      .Field("_button", &BuddyPassMenuButton::_button, FromSelf | Required)
      .Field("analytics", &BuddyPassMenuButton::analytics);
}

void BuddyPassMenuButton::OnCreate() {
  if (Preferences::HasKey(BuddyPassDates::ExpireDateKey)) {
    if (BuddyPassDates::Read(BuddyPassDates::ExpireDateKey) > DateTime::Now()) {
      UnlockButton();
    } else {
      // The window is over, so the button starts hidden and does not listen for the first entry.
      GetGameObject().SetActive(false);
    }
    return;
  }
  // An unlocked pass whose dates went with the preferences gets a new window at this start, and its first entry, long
  // over, never changes again: waiting for that would leave the button, which the day's unlock shows, deaf to taps.
  if (_unlockBuddyPass->Value()) return UnlockButton();
  GetGameObject().SetActive(false);
  _firstEntrySubscription = _firstEntry->ValueChanged.Subscribe(this, [this](auto&) { UnlockButton(); });
}

void BuddyPassMenuButton::UnlockButton() {
  _firstEntry->ValueChanged.Unsubscribe(_firstEntrySubscription);
  GetGameObject().SetActive(true);
  _unlockBuddyPass->SetValue(true);
  // A second subscription would open the scene and send the analytics twice for one tap.
  if (_unlocked) return;
  _unlocked = true;
  _button->OnButtonFinishedAnimation.Subscribe(this, &BuddyPassMenuButton::OnButtonClick);
}

// Runs when the button's press animation has finished. The player may have left the town's view by
// then, so the view is checked here and again before the fade starts.
void BuddyPassMenuButton::OnButtonClick() {
  // Switched off while the window waits to come back.
  if (!IsActiveAndEnabled()) return;
  const auto views = UIViewsHandler::Instance();
  if (!views || !views->InGameView()) return;
  LoadBehindFade(PremiumWheelDataHolder::BuddyPassSceneName);
  if (analytics) analytics->SendEvent(OpenBuddyPassAnalyticsEventType, "BuddyPassMenuButton");
}

}  // namespace Game
