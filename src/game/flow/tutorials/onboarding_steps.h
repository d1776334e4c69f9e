#pragma once

#include "framework/core/input/clickable.h"
#include "game/flow/tutorials/hand_clear_of_buttons.h"
#include "game/flow/tutorials/tutorial_step.h"
#include "game/ui/ui_buttons_handler.h"

namespace Framework::Core {
class Draggable;
}

namespace Game {

class Actor;
class ActorHatch;
class ActorStateInfo;
class ActorStates;
class Clock;
class GoToCarFuelButton;
class Interactable;
class ShoppingAreaShopViewClickableEgg;
class ShoppingAreaShopViewConveyorBelt;
class Sofa;
class UnlockActor;
class UnlockableGiftBoxBase;
class UnlockableItem;
class WalkingController;

/// A step at a room item that may come in a gift box: once the box is tapped, or any item opened, it shows again.
class TutorialAtGiftBoxItem : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialAtGiftBoxItem>& type);

 protected:
  /// Called once the item has put out its box.
  void WatchGiftBox(UnlockableItem& item);
  void StopWatching();
  /// Whether it shows again after the box is opened.
  virtual bool ShowsAfterOpening() const { return true; }

  Engine::Ref<Framework::Core::Clickable> _giftBoxClickable;
  float _delay = 1;

 private:
  void HandleOpened();
};

/// Points at the book shelf once the step before is done, and again once its gift box (if it comes in one) is
/// opened.
class TutorialBookShelf : public TutorialAtGiftBoxItem {
 public:
  static void Describe(Engine::TypeBuilder<TutorialBookShelf>& type);

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void Unsubscribe() override;
  bool ShowsAfterOpening() const override { return ShouldShowTutorial(); }

  /// Optional: a shelf that is always there needs none.
  Engine::Ref<UnlockableItem> bookshelf;
  Engine::Ref<Framework::Core::Clickable> bookshelfClickable;
  HandClearOfButtons _clearOfButtons;
};

/// Points at the dresser once it is unlocked and its gift box opened.
class TutorialDresser : public TutorialAtGiftBoxItem {
 public:
  static void Describe(Engine::TypeBuilder<TutorialDresser>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void Unsubscribe() override;

  Engine::Ref<UnlockableItem> dresser;
  Engine::Ref<Framework::Core::Clickable> dresserClickable;
  HandClearOfButtons _clearOfButtons;
};

/// Points at the shops of the shopping street until one is tapped.
class TutorialShopBuilding : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialShopBuilding>& type);

 private:
  void Begin() override;
  void Unsubscribe() override;

  std::vector<Engine::Ref<Framework::Core::Clickable>> buildingClickables;
  float _delay = 1;
};

/// Points at what a gift box held, once the box is opened, until it is tapped.
class TutorialGiftBoxUnwrapped : public TutorialStep {
 public:
  static constexpr float ShowDelay = 1;

  static void Describe(Engine::TypeBuilder<TutorialGiftBoxUnwrapped>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override {}
  void OnDisable() override;
  void HandleUnlocked(UnlockableItem& item);
  void HandleOpened();
  void HandleTap();

  Engine::Ref<UnlockableItem> _unlockable;
  Engine::Ref<Framework::SavableBoolValue> _unwrapped;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<UnlockableGiftBoxBase> _giftBox;
};

/// Points at the first egg while it waits for taps, and again when it waits for the last one. Done is the cat's own
/// flag: once it has hatched, the step's object stays off.
class TutorialCatEgg : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialCatEgg>& type);

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void HandleFirstClick(UIButtonsHandler::ButtonType button);
  void HandleCatChanged();

  Engine::Ref<ActorHatch> _catHatch;
  Engine::Ref<Framework::SavableBoolValue> _cat;
};

/// Points at the sofa's gift box once the pet that unlocked it has its name, and later sends the cat to the sofa.
class TutorialSofaGiftBox : public TutorialStep {
 public:
  static constexpr float ShowTutorialXOffset = -0.4f, ShowTutorialYOffset = 1.5f, ShowActorToSofaDelay = 0.5f;
  static constexpr float FindRenamePopDelay = 1.9f;
  static constexpr std::string_view TriggerByActorId = "Actor_Cat";

  static void Describe(Engine::TypeBuilder<TutorialSofaGiftBox>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override {}
  void OnDisable() override;
  void HandleUnlocked(UnlockableItem& item);
  void FindRenamePop();
  void ShowAboveBox();
  void HandleBoxTapped();
  void HandleActorReceived();
  void HandleDogChanged();
  void ShowActorToSofaAnimation();

  Engine::Ref<UnlockableItem> _unlockable;
  std::vector<Engine::Ref<Interactable>> _interactables;
  Engine::Ref<Framework::SavableBoolValue> _dogUnlockable, _sofaUnwrapped;
  Engine::Ref<ActorStateInfo> _actorSleepyState;
  Engine::Ref<Framework::Core::Clickable> _giftBoxClickable;
  Engine::Ref<Actor> _triggerByActor;
  Engine::Ref<ActorStates> _triggerByActorStates;
};

/// Once a gift box is opened, makes the pet sleepy and walks it next to the sofa, then points there until the sofa
/// takes a pet.
class TutorialSofaPutToSleep : public TutorialStep {
 public:
  static constexpr float WalkToSofaDelay = 2;

  static void Describe(Engine::TypeBuilder<TutorialSofaPutToSleep>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override {}
  void OnLateFrame() override;
  void HandleUnlocked(UnlockableItem& item);
  void HandleOpened();
  void DelayedWalkTowardsSofa();
  void HandleReached();
  void HandleSofaReceived();
  void HandleClick(UIButtonsHandler::ButtonType button);
  void Stop();

  Engine::Vec2 _destination;
  Engine::Ref<UnlockableItem> _unlockable;
  Engine::Ref<Actor> _actor;
  Engine::Ref<Sofa> _sofa;
  Engine::Ref<ActorStateInfo> _actorSleepyState;
  Engine::Ref<WalkingController> _walkingController;
  Engine::Ref<Framework::Core::Draggable> _actorDraggable;
  Engine::Ref<ActorStates> _actorStates;
  Engine::Ref<UnlockableGiftBoxBase> _giftbox;
  HandClearOfButtons _clearOfButtons;
};

/// Points at an egg's clock when the egg is bought, twice at most for 10 s each, and only while online.
class TutorialSpeedUpHatchTimer : public TutorialStep {
 public:
  static constexpr float CancelTutorialDelay = 10;

  static void Describe(Engine::TypeBuilder<TutorialSpeedUpHatchTimer>& type);

  void ShowTutorial();
  void CancelTutorial();
  void ResetTutorial();

 private:
  void OnCreate() override;
  void OnFirstFrame() override {}
  void OnDestroy() override { ResetTutorial(); }
  void HandleTap();
  void HandleTimeFinished();

  Engine::Ref<UnlockActor> _unlockActor;
  Engine::Ref<Clock> _clock;
  bool _showingTutorial = false, _shownTutorialTwice = false;
};

/// Points at the ad button of the speed-up popup; the popup closed while online ends it.
class TutorialSpeedUpHatchTimerPopup : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialSpeedUpHatchTimerPopup>& type);

 private:
  void Begin() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Button> _watchAdButton;
  bool _started = false;
};

/// Points with a canvas hand at one button, after `_delay`, until it is pressed: the gift popup's fake gift button,
/// the try-a-game popup's button.
class TutorialPressButton : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialPressButton>& type);

 protected:
  void Begin() override;

  Engine::Ref<Engine::Button> _button;
  float _delay = 1;
};

class TutorialFakeGiftButton : public TutorialPressButton {
 public:
  static void Describe(Engine::TypeBuilder<TutorialFakeGiftButton>& type);
};

class TutorialTryMiniGame : public TutorialPressButton {
 public:
  static void Describe(Engine::TypeBuilder<TutorialTryMiniGame>& type);
};

/// Points at the fuel gauge each time it has enough for a trip, until it is pressed. It listens from its start even
/// while the step before is not done yet, since it starts with the gauge's first showing and then lives as long as
/// the town: the step before may be done meanwhile.
class TutorialFuelIndicator : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialFuelIndicator>& type);

 private:
  void OnFirstFrame() override;
  void Unsubscribe() override;
  void HandleEnoughFuel();

  Engine::Ref<Engine::Button> fuelButton;
  Engine::Ref<GoToCarFuelButton> fuelIndicator;
  float _delay = 1;
};

/// A belt egg's own hand, shown while the egg passes the check point.
class TutorialConveyourBeltEgg : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialConveyourBeltEgg>& type);

  void ShowTutorial();

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::Core::Clickable> eggClickable;
};

/// Shows each belt egg's hand while it is within `checkingDistance` of this point. The eggs are those the shop's belt
/// has last put out.
class TutorialCheckDistanceToEgg : public Engine::Behaviour {
 public:
  static constexpr float checkingDistance = 3;

  static void Describe(Engine::TypeBuilder<TutorialCheckDistanceToEgg>& type);

 private:
  struct Egg {
    Engine::Ref<Engine::Transform> giftOrigin;
    Engine::Ref<TutorialConveyourBeltEgg> tutorial;
  };

  void OnCreate() override;
  void OnFrame() override;
  bool IsWanted() const;
  void HandleEggsCreated(const std::vector<Engine::Ref<ShoppingAreaShopViewClickableEgg>>& eggs);

  Engine::Ref<Framework::SavableBoolValue> shouldShowTutorial, eggsDone, buildingsDone;
  Engine::Ref<ShoppingAreaShopViewConveyorBelt> conveyorBelt;
  Engine::Ref<Engine::Button> closeButton;
  std::vector<Egg> _eggsArray;
};

}  // namespace Game
