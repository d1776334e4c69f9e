#pragma once

#include "engine/render/picture.h"
#include "game/flow/tutorials/tutorial_step.h"

namespace Game {

class StickerSocket;

/// Points at the first pack to choose, unless the cards were all turned at once before.
class TutorialFirstStickerPackSelecting : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialFirstStickerPackSelecting>& type);

 private:
  void OnFirstFrame() override;
  void Begin() override;

  Engine::Ref<Framework::SavableBoolValue> allCardsFlippedTutorial;
  Engine::Ref<Engine::Button> stickerPackButton;
  float delay = 1;
};

class TutorialGoToStickerBooks;

/// Points at the pack to open it.
class TutorialFirstStickerPackOpening : public TutorialStep {
 public:
  static constexpr float tutorialGoToStickerBooksDelay = 3;

  static void Describe(Engine::TypeBuilder<TutorialFirstStickerPackOpening>& type);

 private:
  void Begin() override;
  void Unsubscribe() override;

  Engine::Ref<Framework::SavableBoolValue> allCardsDone;
  Engine::Ref<TutorialGoToStickerBooks> tutorialGoToStickerBooks;
  Engine::Ref<Engine::Button> stickerPackButton, checkmarkButton;
  float delay = 1;
};

/// One card of the opened pack, pointed at in its turn.
class TutorialStickerCard : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialStickerCard>& type);

  Engine::Event<> OnHiddenTutorial;

  void ShowTutorialHand();
  void HideTutorialHand();

 private:
  void OnFirstFrame() override;
  void HandleCard();

  Engine::Ref<Engine::Button> stickerCardButton, checkmarkButton;
  float _delay = 1;
};

/// Leads from card to card, then to the books.
class TutorialStickerCardsHandler : public TutorialStep {
 public:
  static constexpr float goToStickerBooksDelay = 1;
  static constexpr int numberOfCards = 3;

  static void Describe(Engine::TypeBuilder<TutorialStickerCardsHandler>& type);

  int CardsFlipped() const { return cardsFlipped; }

 private:
  void Begin() override;
  void CountFlippedCard();
  void HandleCheckmark();

  Engine::Ref<TutorialStickerCard> firstStickerCardTutorial, secondStickerCardTutorial, thirdStickerCardTutorial;
  Engine::Ref<TutorialGoToStickerBooks> gotoStickerBooksTutorial;
  Engine::Ref<Engine::Button> checkmarkButton;
  int cardsFlipped = 0;
};

/// Points at the way to the books once the cards are turned.
class TutorialGoToStickerBooks : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialGoToStickerBooks>& type);

  /// Only while the step before is done and this one isn't.
  void ShowHand(float delay);

 private:
  void Begin() override;
  void GoToBooks();

  Engine::Ref<Engine::Button> goToBookButton, closeButton, adStickerButton;
};

/// Points at the first book on the shelf of books.
class TutorialOpenFirstBook : public TutorialStep {
 public:
  static void Describe(Engine::TypeBuilder<TutorialOpenFirstBook>& type);

 private:
  void Begin() override;
  void HandleBookOpening();

  Engine::Ref<Framework::SavableBoolValue> firstStickerPackSelected, goToBooks;
  Engine::Ref<Engine::Button> bookButton;
  float delay = 1;
};

/// Shows, again and again, a sticker being dragged from the deck onto its place.
class TutorialMoveStickerToBook : public Engine::Behaviour {
 public:
  static constexpr float showDelay = 1, moveDelay = 2, moveDuration = 1.5f;

  static void Describe(Engine::TypeBuilder<TutorialMoveStickerToBook>& type);

  Engine::Ref<StickerSocket> Socket() const { return socket; }
  bool IsShowingHand() const { return tutorialHand && tutorialHand->IsShowing; }

  void Show();
  void Hide();
  void Save();
  void MoveStickerToTarget();
  void HideAndRestart();
  void ChangeHandSpriteToNormal();
  void ChangeHandSpriteToPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Ref<StickerSocket> socket;
  Engine::Ref<Framework::SavableBoolValue> done, shouldShowTutorial;
  Engine::Ref<TutorialHandUI> tutorialHand;
  Engine::Ref<Engine::Image> handImage;
  Engine::Ref<Engine::Picture> normalHand, pressedHand;
  Engine::Tween _move;
};

/// Runs the three sticker demonstrations in turn once the first book is open; only the shown one's place moves it on.
class TutorialStickersToBookHandler : public Engine::Behaviour {
 public:
  static constexpr float enableThisDelay = 1;

  static void Describe(Engine::TypeBuilder<TutorialStickersToBookHandler>& type);

 private:
  void OnFirstFrame() override;
  void Start(int index);
  void HandleFound(int index);

  Engine::Ref<Framework::SavableBoolValue> tutorialOpenFirstBook, shouldShowTutorial;
  Engine::Ref<TutorialMoveStickerToBook> firstStickerTutorial, secondStickerTutorial, thirdStickerTutorial;
  std::array<Engine::Ref<TutorialMoveStickerToBook>, 3> Steps() const {
    return {firstStickerTutorial, secondStickerTutorial, thirdStickerTutorial};
  }
};

}  // namespace Game
