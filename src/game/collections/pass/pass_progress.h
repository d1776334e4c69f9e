#pragma once

#include <set>

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/collections/pass/pass_rewards.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class BuddyPassStar;
class ButtonFeedback;

/// The dates of the pass's window, in the preferences, in the invariant text that every reader of them parses.
namespace BuddyPassDates {
inline constexpr std::string_view ExpireDateKey = "BuddyPassExpireDate", ReactivateDateKey = "BuddyPassReactivateDate";
/// The earliest date, long past, for a missing or damaged text.
Engine::DateTime Read(std::string_view key);
/// Returns the date as it now reads back, to the whole second.
Engine::DateTime Write(std::string_view key, Engine::DateTime date);
/// Whole days, else hours, else minutes: "3d", "5h", "12m".
std::string Remaining(Engine::TimeSpan left);
/// Whether a saved text is a date that the pass can have written: one that reads, and from the year 1970 on.
bool IsReadable(std::string_view text);
}  // namespace BuddyPassDates

/// Declares what the pass's preferences may hold (its dates, tickets, level and claimed flags), so that a damaged one
/// is taken from the copy saved before it rather than ending the window or letting a prize be claimed twice.
void ExpectPassPreferences();

namespace BuddyPassScenes {
inline constexpr std::string_view CutSceneName = "CutScene";
/// Behind the fade, over the town, once it shows; nothing while the scene is asked for, loading or open.
void Open(std::string_view scene);
enum class SwapOrder { LoadFirst, UnloadFirst };
/// Behind the fade: by default `to` is loaded before `from` goes; with `UnloadFirst`, `from` is gone before `to`
/// loads.
Engine::Task<> Swap(std::string from, std::string to, SwapOrder order = SwapOrder::LoadFirst);
}  // namespace BuddyPassScenes

/// Runs the progress bar along the stars from where the player last left it to the tickets held now.
class BuddyPassLevelUpBehaviour : public Engine::Behaviour {
 public:
  static constexpr std::string_view InitialTokensKey = "TokensCurrency", BuddyPassLevelKey = "BuddyPassUnlockedLevels";

  static void Describe(Engine::TypeBuilder<BuddyPassLevelUpBehaviour>& type);

  /// When the fill animation ends.
  static Engine::Event<>& OnEndProgress();

  Engine::Event<int, int> OnCurrencyModified;
  Engine::Event<BuddyPassStar&, bool> OnUnlockedStarAdded;

  std::vector<Engine::Ref<BuddyPassStar>> TotalStars;
  std::set<const BuddyPassStar*> UnlockedStars;

  int GetStarIndex(int tickets) const;
  int GetLevelUpValueByIndex(int index) const { return RequiredToLevelUp() * (index + 1); }
  /// In star units: star k owns [k, k + 1] and lights at k + 0.5.
  float CalculateMaxValue(int tickets) const;
  void RefillBar(int tickets);
  void Progress(float& position);
  void SendLevelUpAnalytics(int level);
  int RequiredToLevelUp() const { return _premiumWheelDataHolder->requiredToLevelUp; }
  bool IsFilling() const { return _filling; }
  int UnlockedCount() const { return static_cast<int>(UnlockedStars.size()); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Routine Fill();
  void AddUnlocked(BuddyPassStar& star, bool playAudio);

  Engine::Ref<PremiumWheelDataHolder> _premiumWheelDataHolder;
  Engine::Ref<Framework::SavableIntValue> tokensCurrency;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  int _initialTokensAmount = 0;
  bool _filling = false;
};

/// The bubble over a star that tells how many tickets it needs.
class BuddyPassCurrencyStatus : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassCurrencyStatus>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void HandleCurrencyModified(int current, int required);
  void ShowBubble();

  Engine::Ref<BuddyPassStar> star;
  Engine::Ref<Engine::Button> starButton;
  Engine::Ref<Engine::Text> currentAmountField, requiredAmountField;
  Engine::Ref<Engine::GameObject> currencyStatusObject;
  Engine::Ref<BuddyPassLevelUpBehaviour> _buddyPassLevelUpBehaviour;
  bool _tapShows = true, _showing = false;
};

/// The pass's window in the town: its dates, and its button, which counts down to a return once the window is over.
class BuddyPassStateBehaviour : public Engine::Behaviour {
 public:
  static constexpr float ButtonIconAlphaWhenDisabled = 0.5f, ShowButtonDelay = 0.5f;

  static void Describe(Engine::TypeBuilder<BuddyPassStateBehaviour>& type);

  void Initialize();
  void OpenCutScene();
  bool IsVisible() const { return _isVisibile; }
  bool IsCountingDown() const { return _timer && _timer->ActiveSelf(); }

 private:
  void OnFirstFrame() override;
  void HandleUnlockedChanged();
  void SetDates();
  void WriteNewDates();
  void SetButtonState();
  void Enable();
  void SetIconAlpha(float alpha);
  Engine::Routine Appear();
  Engine::Routine Countdown();

  Engine::Ref<Engine::Text> _timerText;
  Engine::Ref<Framework::SavableBoolValue> _unlockedStatus;
  Engine::Ref<Engine::GameObject> _timer, _buttonIcon;
  bool reactivateTimer = false;
  double expireTime = 9, reactivateTime = 5;
  Engine::DateTime _buddyPassEndTime, _buddyReactivationTime;
  Engine::TimeSpan _remainingTime, _remainingTimeUntilReactivation;
  /// What opens the pass from the button; off while the window waits to come back.
  Engine::Ref<Engine::Behaviour> _loadScene;
  bool _isVisibile = false;
  Engine::RoutineHandle _countdown;
  Engine::Subscription _unlockedSubscription;
};

/// The time left in the pass, shown inside it; the label goes when the window is over.
class InsideBuddyPassTimer : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<InsideBuddyPassTimer>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Engine::Ref<Engine::GameObject> buddyPassParent;
  Engine::Ref<Engine::Text> buddyPassTimer;
  Engine::DateTime buddyPassEndTime;
  Engine::TimeSpan remainingTime;
  float timeCounter = 0;
  bool _started = false;
};

/// Unlocks something on a calendar day after the one the game was first played.
class SecondDayUnlocker : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SecondDayUnlocker>& type);
  virtual void Unlock() = 0;
  /// Whether `today` is another calendar day than the one recorded: a first run on 31 December unlocks on 1 January.
  static bool IsAnotherDay(int recordedDayOfYear, int todayDayOfYear);

 protected:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void CheckDay();

  Engine::Ref<Framework::SavableIntValue> GameDownloadDayOfTheYear;
};

class BuddyPassSecondDayUnlock : public SecondDayUnlocker {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassSecondDayUnlock>& type);
  void Unlock() override;

 private:
  Engine::Ref<Engine::GameObject> _holder;
  Engine::Ref<Framework::SavableBoolValue> _firstEntry, _unlockBuddyPass;
};

/// The pass's button among the HUD's menu buttons.
class BuddyPassMenuButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view OpenBuddyPassAnalyticsEventType = "OpenBuddyPassScene";

  static void Describe(Engine::TypeBuilder<BuddyPassMenuButton>& type);

  void UnlockButton();
  void OnButtonClick();

 private:
  void OnCreate() override;

  Engine::Ref<Framework::SavableBoolValue> _firstEntry, _unlockBuddyPass;
  Engine::Ref<ButtonFeedback> _button;
  Engine::Ref<CasualFirebase::GenericEvent> analytics;
  bool _unlocked = false;
  Engine::Subscription _firstEntrySubscription;
};

}  // namespace Game
