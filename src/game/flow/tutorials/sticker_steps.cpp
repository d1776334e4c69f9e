/*
 * Leads a new player through stickers in order: choose a pack, open it, turn three cards, go to
 * the books, open the first book, then put three stickers in their places. The steps hand over to
 * each other in three ways: direct calls such as ShowHand, events such as OnHiddenTutorial and
 * OnFound, and saved flags whose changes are listened to. Subscriptions are keyed on the listening
 * object, so UnsubscribeAll(this) also drops lambdas. The last part is no TutorialStep: one
 * behaviour loops a dragging hand for a single sticker, and a handler starts three of them in
 * turn.
 */
#include "game/flow/tutorials/sticker_steps.h"

#include "engine/tween/tweens.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/sticker_socket.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(TutorialFirstStickerPackSelecting, "TutorialFirstStickerPackSelecting");
REGISTER_TYPE(TutorialFirstStickerPackOpening, "TutorialFirstStickerPackOpening");
REGISTER_TYPE(TutorialStickerCard, "TutorialStickerCard");
REGISTER_TYPE(TutorialStickerCardsHandler, "TutorialStickerCardsHandler");
REGISTER_TYPE(TutorialGoToStickerBooks, "TutorialGoToStickerBooks");
REGISTER_TYPE(TutorialOpenFirstBook, "TutorialOpenFirstBook");
REGISTER_TYPE(TutorialMoveStickerToBook, "TutorialMoveStickerToBook");
REGISTER_TYPE(TutorialStickersToBookHandler, "TutorialStickersToBookHandler");

// A field without Required may be left empty, so new code must test it before use.
void TutorialFirstStickerPackSelecting::Describe(TypeBuilder<TutorialFirstStickerPackSelecting>& type) {
  type.Base<TutorialStep>()
      .Field("allCardsFlippedTutorial", &TutorialFirstStickerPackSelecting::allCardsFlippedTutorial)
      .Field("stickerPackButton", &TutorialFirstStickerPackSelecting::stickerPackButton, Required);
}

// Both early returns come before the base's own first frame, so a step that is done or skipped
// never gets that far.
void TutorialFirstStickerPackSelecting::OnFirstFrame() {
  if (IsDone()) return;
  // All cards turned at once skip this step.
  if (allCardsFlippedTutorial && allCardsFlippedTutorial->Value()) {
    SetDone();
    return;
  }
  TutorialStep::OnFirstFrame();
}

void TutorialFirstStickerPackSelecting::Begin() {
  ListenOnce(stickerPackButton, [this] {
    // The book manager may be absent; the tap still finishes the step then.
    if (const auto book = BookInteractManager::Instance()) book->Fade(false, false, "1");
    Finish();
  });
  Show({}, delay);
}

void TutorialFirstStickerPackOpening::Describe(TypeBuilder<TutorialFirstStickerPackOpening>& type) {
  type.Base<TutorialStep>()
      .Field("allCardsDone", &TutorialFirstStickerPackOpening::allCardsDone)
      .Field("tutorialGoToStickerBooks", &TutorialFirstStickerPackOpening::tutorialGoToStickerBooks)
      .Field("stickerPackButton", &TutorialFirstStickerPackOpening::stickerPackButton, Required)
      .Field("checkmarkButton", &TutorialFirstStickerPackOpening::checkmarkButton, Required);
}

// Either button finishes the step. Only the checkmark also records that all cards are done and
// asks for the hand towards the books, 3 s later.
void TutorialFirstStickerPackOpening::Begin() {
  checkmarkButton->onClick.Subscribe(this, [this] {
    // Finishing comes before ShowHand, which checks whether its hand is wanted at the moment of
    // the call, not when the delay is over.
    Finish();
    if (allCardsDone) allCardsDone->SetValue(true);
    if (tutorialGoToStickerBooks) tutorialGoToStickerBooks->ShowHand(tutorialGoToStickerBooksDelay);
  });
  stickerPackButton->onClick.Subscribe(this, &TutorialFirstStickerPackOpening::Finish);
  Show({}, delay);
}

void TutorialFirstStickerPackOpening::Unsubscribe() {
  checkmarkButton->onClick.UnsubscribeAll(this);
  stickerPackButton->onClick.UnsubscribeAll(this);
}

void TutorialStickerCard::Describe(TypeBuilder<TutorialStickerCard>& type) {
  type.Base<TutorialStep>()
      .Field("stickerCardButton", &TutorialStickerCard::stickerCardButton, Required)
      .Field("checkmarkButton", &TutorialStickerCard::checkmarkButton)
      .Method("ShowTutorialHand", &TutorialStickerCard::ShowTutorialHand);
}

// Listens without calling the base's first frame and shows no hand by itself: the cards handler
// decides when through ShowTutorialHand. A card tapped before its hand came out therefore counts
// too.
void TutorialStickerCard::OnFirstFrame() {
  if (IsDone()) return;
  stickerCardButton->onClick.Subscribe(this, &TutorialStickerCard::HandleCard);
  if (checkmarkButton) checkmarkButton->onClick.Subscribe(this, &TutorialStickerCard::HideTutorialHand);
}

void TutorialStickerCard::ShowTutorialHand() {
  if (IsWanted()) Show({}, _delay);
}

// The card is marked done before the event is raised, so listeners already see it finished, and
// the check above keeps a second tap from raising it again.
void TutorialStickerCard::HandleCard() {
  if (IsDone()) return;
  HideTutorialHand();
  OnHiddenTutorial.Raise();
}

// Ends the card without raising OnHiddenTutorial. That lets the checkmark close cards without each
// being counted as a tap; only HandleCard raises the event.
void TutorialStickerCard::HideTutorialHand() {
  Hide();
  SetDone();
  stickerCardButton->onClick.UnsubscribeAll(this);
  if (checkmarkButton) checkmarkButton->onClick.UnsubscribeAll(this);
}

void TutorialStickerCardsHandler::Describe(TypeBuilder<TutorialStickerCardsHandler>& type) {
  type.Base<TutorialStep>()
      .Field("firstStickerCardTutorial", &TutorialStickerCardsHandler::firstStickerCardTutorial, Required)
      .Field("secondStickerCardTutorial", &TutorialStickerCardsHandler::secondStickerCardTutorial, Required)
      .Field("thirdStickerCardTutorial", &TutorialStickerCardsHandler::thirdStickerCardTutorial, Required)
      .Field("gotoStickerBooksTutorial", &TutorialStickerCardsHandler::gotoStickerBooksTutorial)
      .Field("checkmarkButton", &TutorialStickerCardsHandler::checkmarkButton)
      .Property("CardsFlipped", &TutorialStickerCardsHandler::CardsFlipped);
}

// Each card's event starts the next card's hand and adds one to the count. The order of taps is
// free: tapping the second card first asks for the third's hand, and the step still ends only
// after three cards.
void TutorialStickerCardsHandler::Begin() {
  if (checkmarkButton) checkmarkButton->onClick.Subscribe(this, &TutorialStickerCardsHandler::HandleCheckmark);
  CancelAllCalls();
  CallLater("ShowFirstTutorial", 0, [this] { firstStickerCardTutorial->ShowTutorialHand(); });
  const std::array<Ref<TutorialStickerCard>, numberOfCards> cards{firstStickerCardTutorial, secondStickerCardTutorial,
                                                                  thirdStickerCardTutorial};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The array is captured by value because it is a local that is gone by the time a card is
    // tapped.
    cards[i]->OnHiddenTutorial.Subscribe(this, [this, cards, i] {
      cards[i]->OnHiddenTutorial.UnsubscribeAll(this);
      if (i + 1 < cards.size()) {
        // Drops a hand call still waiting for an earlier card, as when the first card is tapped
        // before its own call has run.
        CancelAllCalls();
        const Ref<TutorialStickerCard> next = cards[i + 1];
        CallLater(i == 0 ? "ShowSecondTutorial" : "ShowThirdTutorial", 0, [next] {
          if (next) next->ShowTutorialHand();
        });
      }
      CountFlippedCard();
    });
  }
}

// With taps alone the count goes 1, 2 and returns, then 3 goes on. It is reset at the end, so
// CardsFlipped reads 0 afterwards, not 3.
void TutorialStickerCardsHandler::CountFlippedCard() {
  // The checkmark jumps the count to three and counts once more, so three or more ends the step.
  if (++cardsFlipped < numberOfCards) return;
  cardsFlipped = 0;
  SetDone();
  if (gotoStickerBooksTutorial) gotoStickerBooksTutorial->ShowHand(goToStickerBooksDelay);
}

void TutorialStickerCardsHandler::HandleCheckmark() {
  checkmarkButton->onClick.UnsubscribeAll(this);
  cardsFlipped = numberOfCards;
  CountFlippedCard();
  // Each card is closed as well, or its hand would stay out. A hand call still waiting then finds
  // its card done and shows nothing.
  for (const auto& card : {firstStickerCardTutorial, secondStickerCardTutorial, thirdStickerCardTutorial}) {
    card->OnHiddenTutorial.UnsubscribeAll(this);
    card->HideTutorialHand();
  }
  if (gotoStickerBooksTutorial) gotoStickerBooksTutorial->ShowHand(goToStickerBooksDelay);
}

void TutorialGoToStickerBooks::Describe(TypeBuilder<TutorialGoToStickerBooks>& type) {
  type.Base<TutorialStep>()
      .Field("goToBookButton", &TutorialGoToStickerBooks::goToBookButton, Required)
      .Field("closeButton", &TutorialGoToStickerBooks::closeButton)
      .Field("adStickerButton", &TutorialGoToStickerBooks::adStickerButton);
}

void TutorialGoToStickerBooks::ShowHand(float delay) {
  if (IsWanted()) Show({}, delay);
}

// Only listens; the hand comes out when another step calls ShowHand. The close button ends the
// step just as the book button does, while the ad button only switches the hand's object off and
// leaves the step not done.
void TutorialGoToStickerBooks::Begin() {
  goToBookButton->onClick.Subscribe(this, &TutorialGoToStickerBooks::GoToBooks);
  if (closeButton) closeButton->onClick.Subscribe(this, &TutorialGoToStickerBooks::GoToBooks);
  if (adStickerButton) adStickerButton->onClick.Subscribe(this, [this] { _hand->GetGameObject().SetActive(false); });
}

void TutorialGoToStickerBooks::GoToBooks() {
  Hide();
  goToBookButton->onClick.UnsubscribeAll(this);
  if (closeButton) closeButton->onClick.UnsubscribeAll(this);
  SetDone();
}

void TutorialOpenFirstBook::Describe(TypeBuilder<TutorialOpenFirstBook>& type) {
  type.Base<TutorialStep>()
      .Field("firstStickerPackSelected", &TutorialOpenFirstBook::firstStickerPackSelected, Required)
      .Field("goToBooks", &TutorialOpenFirstBook::goToBooks, Required)
      .Field("bookButton", &TutorialOpenFirstBook::bookButton, Required);
}

// The hand has two ways in: at once if the first pack was chosen already, or at the first change
// of goToBooks. It has two ways out: the book button while the hand is visible, or a book opening
// by whatever means.
void TutorialOpenFirstBook::Begin() {
  bookButton->onClick.Subscribe(this, [this] {
    // Pressed while the hand isn't out, it isn't this step's doing.
    if (!IsHandVisible()) return;
    // Unsubscribed only here, past the check, so an early press leaves the button listened to for
    // a later one.
    bookButton->onClick.UnsubscribeAll(this);
    SetDone();
    Hide();
  });
  if (firstStickerPackSelected->Value()) Show({}, delay);
  goToBooks->ValueChanged.Subscribe(this, [this] {
    goToBooks->ValueChanged.UnsubscribeAll(this);
    if (IsWanted()) Show({}, delay);
  });
  if (const auto book = BookInteractManager::Instance())
    book->OnBookOpening.Subscribe(this, &TutorialOpenFirstBook::HandleBookOpening);
}

// Unlike the button, this doesn't ask for a visible hand, only that the first pack was chosen. A
// book opened before that leaves the step to come.
void TutorialOpenFirstBook::HandleBookOpening() {
  if (!firstStickerPackSelected->Value()) return;
  SetDone();
  Hide();
}

void TutorialMoveStickerToBook::Describe(TypeBuilder<TutorialMoveStickerToBook>& type) {
  type.Base<Behaviour>()
      .Field("socket", &TutorialMoveStickerToBook::socket, Required)
      .Field("done", &TutorialMoveStickerToBook::done, Required)
      .Field("shouldShowTutorial", &TutorialMoveStickerToBook::shouldShowTutorial)
      .Field("tutorialHand", &TutorialMoveStickerToBook::tutorialHand, Required)
      .Field("handImage", &TutorialMoveStickerToBook::handImage, Required)
      .Field("normalHand", &TutorialMoveStickerToBook::normalHand, Required)
      .Field("pressedHand", &TutorialMoveStickerToBook::pressedHand, Required)
      .Property("IsShowingHand", &TutorialMoveStickerToBook::IsShowingHand)
      .Method("Show", &TutorialMoveStickerToBook::Show);
}

// One round of the loop: the hand appears after 1 s, starts to move at 2 s, arrives at 3.5 s and
// hides, and Show runs again at 4.5 s. Each round checks the flags afresh, so setting `done` ends
// the loop.
void TutorialMoveStickerToBook::Show() {
  if (done->Value()) {
    Hide();
    return;
  }
  if (shouldShowTutorial && !shouldShowTutorial->Value()) return;
  // A drag stopped midway by Hide leaves the pressed picture on, so each round sets the normal one
  // first.
  ChangeHandSpriteToNormal();
  tutorialHand->Show(showDelay);
  // A repeated Show replaces the waiting move instead of adding a second one.
  CancelCalls("MoveStickerToTarget");
  CallLater("MoveStickerToTarget", moveDelay, &TutorialMoveStickerToBook::MoveStickerToTarget);
}

void TutorialMoveStickerToBook::MoveStickerToTarget() {
  Transform& hand = tutorialHand->GetTransform();
  ChangeHandSpriteToPressed();
  // Kept in a member so that hiding, disabling and destroying can reach the move while it runs.
  _move = Tweens::Move(hand, socket->GetTransform().Position(), moveDuration)
              .SetEase(Ease::InOutCirc)
              .OnComplete(this, &TutorialMoveStickerToBook::HideAndRestart);
}

void TutorialMoveStickerToBook::HideAndRestart() {
  ChangeHandSpriteToNormal();
  // Hides just the hand. This class's own Hide is what stops the loop, and here it has to go on.
  tutorialHand->Hide();
  CallLater("Show", 1, &TutorialMoveStickerToBook::Show);
}

// Drops both the waiting calls and the running move, since either would bring the loop round
// again.
void TutorialMoveStickerToBook::Hide() {
  CancelAllCalls();
  _move.Kill();
  tutorialHand->Hide();
}

// The flag is set first, so any later Show finds it and only hides.
void TutorialMoveStickerToBook::Save() {
  done->SetValue(true);
  Hide();
}

void TutorialMoveStickerToBook::ChangeHandSpriteToNormal() { handImage->SetPicture(normalHand); }

void TutorialMoveStickerToBook::ChangeHandSpriteToPressed() { handImage->SetPicture(pressedHand); }

// Between drags there is no live move, hence the test here and in OnDisable.
void TutorialMoveStickerToBook::OnEnable() {
  if (_move.IsAlive()) _move.Play();
}

void TutorialMoveStickerToBook::OnDisable() {
  if (_move.IsAlive()) _move.Pause();
}

// Stops what would call back into this object, but unlike Hide leaves the hand itself untouched.
void TutorialMoveStickerToBook::OnDestroy() {
  CancelAllCalls();
  _move.Kill();
}

void TutorialStickersToBookHandler::Describe(TypeBuilder<TutorialStickersToBookHandler>& type) {
  type.Base<Behaviour>()
      .Field("tutorialOpenFirstBook", &TutorialStickersToBookHandler::tutorialOpenFirstBook, Required)
      .Field("shouldShowTutorial", &TutorialStickersToBookHandler::shouldShowTutorial)
      .Field("firstStickerTutorial", &TutorialStickersToBookHandler::firstStickerTutorial, Required)
      .Field("secondStickerTutorial", &TutorialStickersToBookHandler::secondStickerTutorial, Required)
      .Field("thirdStickerTutorial", &TutorialStickersToBookHandler::thirdStickerTutorial, Required);
}

// If the tutorial isn't to be shown on the first frame, nothing is listened to at all. The book
// events switch this object on 1 s after a book opens and off as soon as it closes, so they have
// to reach it while it is off.
void TutorialStickersToBookHandler::OnFirstFrame() {
  if (shouldShowTutorial && !shouldShowTutorial->Value()) return;
  tutorialOpenFirstBook->ValueChanged.Subscribe(this, [this] { Start(0); });
  if (const auto book = BookInteractManager::Instance()) {
    book->OnBookOpening.Subscribe(
        this, [this] { CallLater("EnableThis", enableThisDelay, [this] { GetGameObject().SetActive(true); }); });
    book->OnBookClosing.Subscribe(this, [this] { GetGameObject().SetActive(false); });
  }
}

// Start and HandleFound call each other to pass over filled places: with the first two filled,
// Start(0) runs through to Start(2), which shows the third hand. With all three filled, no hand
// comes out.
void TutorialStickersToBookHandler::Start(int index) {
  const auto step = Steps()[static_cast<std::size_t>(index)];
  // A place filled already, as by buying its sticker, would never be found again: the hand would show for ever.
  if (step->Socket()->IsFound) return HandleFound(index);
  step->Show();
  step->Socket()->OnFound.Subscribe(this, [this, index] { HandleFound(index); });
}

// Only the shown step's place leads on: a sticker put elsewhere first changes nothing here.
void TutorialStickersToBookHandler::HandleFound(int index) {
  const auto step = Steps()[static_cast<std::size_t>(index)];
  // Saved and hidden before the next one starts, so two demonstrations don't run together.
  step->Save();
  step->Socket()->OnFound.UnsubscribeAll(this);
  // Index 2 is the last: 3 is not below the size of 3, so the chain ends there.
  if (index + 1 < static_cast<int>(Steps().size())) Start(index + 1);
}

}  // namespace Game
