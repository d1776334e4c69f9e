#pragma once

#include "engine/async/cancellation.h"
#include "engine/ui/controls.h"
#include "framework/utility/values/savable_value.h"

namespace Game::ManualTestTools {

/// One entry of the test panel. The panel calls `Initialize` when it shows it and `Exit` when it leaves it.
class IManualTestModule {
 public:
  virtual ~IManualTestModule() = default;
  virtual void Initialize() = 0;
  virtual void Execute() = 0;
  virtual void Exit() = 0;
};

/// An entry that makes its own buttons.
class IInstantiatedButtonsManualTestModule {
 public:
  virtual ~IInstantiatedButtonsManualTestModule() = default;
  virtual void Initialize() = 0;
  virtual void Exit() = 0;
};

/// An entry with one button, which runs `Execute`.
class ManualTestModule : public Engine::Behaviour, public IManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<ManualTestModule>& type);

  void Initialize() override { button->onClick.Subscribe(this, &ManualTestModule::Execute); }
  void Exit() override { button->onClick.UnsubscribeAll(this); }

 protected:
  Engine::Ref<Engine::Button> button;
};

/// An entry with a button per thing of a kind, made from `genericButton` under `contentHolder`.
class InstantiatedButtonsBase : public Engine::Behaviour, public IInstantiatedButtonsManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<InstantiatedButtonsBase>& type);

  /// The buttons stay.
  void Exit() override;

 protected:
  void AddButton(const std::string& label, std::function<void()> click);

  Engine::Ref<Engine::Transform> contentHolder;
  Engine::Ref<Engine::Button> genericButton;
  std::vector<Engine::Ref<Engine::Button>> buttonInstances;
};

/// Adds `_amount` to a currency: coins, fuel, stars or tickets.
class AddToCurrency : public ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<AddToCurrency>& type);
  void Execute() override { _currency->SetValue(_currency->Value() + _amount); }

 protected:
  Engine::Ref<Framework::SavableIntValue> _currency;
  int _amount = 1000;
};

class AddCoins : public AddToCurrency {
 public:
  static void Describe(Engine::TypeBuilder<AddCoins>& type) { type.Base<AddToCurrency>(); }
};
class AddFuel : public AddToCurrency {
 public:
  static void Describe(Engine::TypeBuilder<AddFuel>& type) { type.Base<AddToCurrency>(); }
};
class AddStars : public AddToCurrency {
 public:
  static void Describe(Engine::TypeBuilder<AddStars>& type) { type.Base<AddToCurrency>(); }
};

#define VOSTREL_TEST_MODULE(Name)                                                            \
  class Name : public ManualTestModule {                                                     \
   public:                                                                                   \
    static void Describe(Engine::TypeBuilder<Name>& type) { type.Base<ManualTestModule>(); } \
    void Execute() override;                                                                 \
  }

VOSTREL_TEST_MODULE(AddPowerups);
VOSTREL_TEST_MODULE(ConsumeFood);
VOSTREL_TEST_MODULE(DeletePlayerPrefs);
VOSTREL_TEST_MODULE(EndTimers);
VOSTREL_TEST_MODULE(OpenMedicalCabinet);
VOSTREL_TEST_MODULE(ToggleMemoryProfiler);
VOSTREL_TEST_MODULE(UnlockActors);
VOSTREL_TEST_MODULE(UnlockItems);
VOSTREL_TEST_MODULE(UnlockMiniGames);
VOSTREL_TEST_MODULE(UnlockRooms);

#undef VOSTREL_TEST_MODULE

/// Gives experience to the pets below their first evolution.
class EvolveActors : public ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<EvolveActors>& type);
  void Execute() override;

 private:
  int AddExperienceValue = 100;
};

class TogglePathfindingLines : public ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<TogglePathfindingLines>& type) { type.Base<ManualTestModule>(); }
  void Execute() override;

 private:
  bool _areLinesVisibile = false;
};

/// Shows or hides the line below which a finger should never be needed.
class ToggleOnSceenNoClickLine : public ManualTestModule {
 public:
  static constexpr std::string_view TopCanvasName = "TopCanvas";
  static constexpr float LinePositionPercentage = 15;

  static void Describe(Engine::TypeBuilder<ToggleOnSceenNoClickLine>& type) { type.Base<ManualTestModule>(); }
  void Execute() override;

 private:
  bool _shouldShow = false;
};

#define VOSTREL_BUTTONS_MODULE(Name)                                                                \
  class Name : public InstantiatedButtonsBase {                                                     \
   public:                                                                                          \
    static void Describe(Engine::TypeBuilder<Name>& type) { type.Base<InstantiatedButtonsBase>(); } \
    void Initialize() override;                                                                     \
  }

VOSTREL_BUTTONS_MODULE(UnlockActorsButttons);
VOSTREL_BUTTONS_MODULE(UnlockItemsButtons);
VOSTREL_BUTTONS_MODULE(UnlockRoomsButtons);

#undef VOSTREL_BUTTONS_MODULE

}  // namespace Game::ManualTestTools

namespace Game {

/// The tickets of the buddy pass.
class AddBuddyPassTickets : public ManualTestTools::ManualTestModule {
 public:
  static constexpr int Tickets = 80;
  static void Describe(Engine::TypeBuilder<AddBuddyPassTickets>& type);
  void Execute() override { TicketCurrency->SetValue(TicketCurrency->Value() + Tickets); }

 private:
  Engine::Ref<Framework::SavableIntValue> TicketCurrency;
};

class AddStickerPacks : public ManualTestTools::ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<AddStickerPacks>& type) { type.Base<ManualTestTools::ManualTestModule>(); }
  void Execute() override;
};

/// Plays the buddy pass's cutscene over the rooms, without the fade. A second press while it plays does nothing, as
/// two of it would each throw their rubbish and open the pass.
class ActivateSlime : public ManualTestTools::ManualTestModule {
 public:
  static constexpr std::string_view CutSceneName = "CutScene";

  static void Describe(Engine::TypeBuilder<ActivateSlime>& type) { type.Base<ManualTestTools::ManualTestModule>(); }
  void Execute() override;
};

/// Shows an ad of one network.
class TriggerAdBase : public ManualTestTools::ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<TriggerAdBase>& type) { type.Base<ManualTestTools::ManualTestModule>(); }
  void Execute() override { ShowAd(); }
  virtual void ShowAd() = 0;
};

/// Unlocks every look of every skinnable item in the loaded scenes.
class UnlockSkins : public ManualTestTools::ManualTestModule {
 public:
  static void Describe(Engine::TypeBuilder<UnlockSkins>& type) { type.Base<ManualTestTools::ManualTestModule>(); }
  void Execute() override;
};

/// Toggles the ad modules' column.
class AdsColumn : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<AdsColumn>& type);
  void makeAdsColumnVisible() {
    if (adsColumn) adsColumn->SetActive(!adsColumn->ActiveSelf());
  }

 private:
  Engine::Ref<Engine::GameObject> adsColumn;
};

}  // namespace Game

namespace Game {

/// Shows a rewarded ad of the network whose ad class is `AdT`, or says that there is none. A press cancels the show
/// that the same module's earlier press started.
template <class AdT>
class TriggerRewardedAd : public TriggerAdBase {
 public:
  void ShowAd() override;

 protected:
  /// As the log names the ad.
  virtual std::string_view AdName() const = 0;
};

/// Shows an interstitial of the network whose ad class is `AdT`, or says that there is none.
template <class AdT>
class TriggerInterstitialAd : public TriggerAdBase {
 public:
  void ShowAd() override;

 protected:
  virtual std::string_view AdName() const = 0;
};

}  // namespace Game
