/*
 * Shows one paper of a book at a time and changes papers either at once or behind a sheet that
 * folds over the spine. A drag is judged only at its two ends: where it starts picks a side, and
 * where it ends decides whether TurnForward or TurnBack starts the Turn routine. While `_turning`
 * is set no other turn begins. Jumping to a page stops the routine and resets what it would have
 * left behind.
 */
#include "game/collections/book/book_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BookController, "BookController");

void BookController::Describe(TypeBuilder<BookController>& type) {
  type.Base<Behaviour>()
      .Field("papers", &BookController::papers, Required)
      .Field("_turningSheet", &BookController::_turningSheet)
      .Field("_turnShare", &BookController::_turnShare)
      .Field("_turnDuration", &BookController::_turnDuration)
      .Field("OnPageTurned", &BookController::OnPageTurned)
      .Property("CurrentPaper", &BookController::CurrentPaper)
      .Method("TurnForward", [](BookController& self) { self.TurnForward(); })
      .Method("TurnBack", [](BookController& self) { self.TurnBack(); });
}

void BookController::OnFirstFrame() {
  if (_turningSheet) _turningSheet->GetGameObject().SetActive(false);
  ShowPaper(_currentPaper);
}

void BookController::ShowPaper(int paper) {
  // The inner max keeps the range valid for a book without papers, whose current paper is then 1.
  // With six papers, asking for 9 shows paper 6.
  _currentPaper = Clamp(paper, 1, std::max(PaperCount(), 1));
  for (int i = 0; i < PaperCount(); ++i) papers[i]->SetActive(i + 1 == _currentPaper);
}

void BookController::JumpToPage(int page) {
  // A stopped routine never reaches its last lines, so the flag and the sheet are reset here;
  // otherwise every later turn would be refused.
  StopRoutines("Turn");
  _turning = false;
  if (_turningSheet) _turningSheet->GetGameObject().SetActive(false);
  ShowPaper(PaperOfPage(page));
}

bool BookController::TurnForward() {
  if (_turning || _currentPaper >= PaperCount()) return false;
  StartRoutine(Turn(_currentPaper + 1, true), "Turn");
  return true;
}

bool BookController::TurnBack() {
  if (_turning || _currentPaper <= 1) return false;
  StartRoutine(Turn(_currentPaper - 1, false), "Turn");
  return true;
}

Routine BookController::Turn(int to, bool forward) {
  _turning = true;
  // Raised for turns without a sheet too, but not for jumps. CurrentPaper still gives the old
  // paper at this moment.
  OnPageTurned.Raise();
  if (!_turningSheet) {
    ShowPaper(to);
    _turning = false;
    co_return;
  }
  // The sheet lifts off one half of the spread, folds over the spine, and settles on the other.
  RectTransform& sheet = *_turningSheet;
  // A quarter of the width is the middle of one half: a book 800 wide gives 200 to either side of
  // the spine.
  const float half = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->Size().x / 4 : 200;
  sheet.GetGameObject().SetActive(true);
  sheet.GetTransform().SetLocalPosition({forward ? half : -half, 0, 0});
  sheet.GetTransform().SetLocalScale(Vec3(1));
  co_await Tweens::To(
      sheet, [] { return 1.0f; },
      [&sheet, half, forward](float x) {
        // As x runs from 1 to -1 the width shrinks to nothing at the spine and grows again beyond
        // it. Forward with half = 200, x = 0.5 puts a half-wide sheet at 100, and x = -0.5 at
        // -100.
        sheet.GetTransform().SetLocalScale({std::abs(x), 1, 1});
        sheet.GetTransform().SetLocalPosition({(forward ? half : -half) * x, 0, 0});
      },
      -1.0f, _turnDuration)
      .SetEase(Ease::InOutSine)
      .Finished();
  ShowPaper(to);
  sheet.GetGameObject().SetActive(false);
  _turning = false;
}

void BookController::OnBeginDrag(PointerEvent& event) {
  // Cleared first, so that a drag from elsewhere doesn't inherit the side of an earlier one.
  _dragFromSide.reset();
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  // Only a drag from near a corner turns a sheet.
  const Vec3 local = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.pressPosition));
  const Vec2 size = rect->Size();
  // In a book 800 by 600, a press counts from 120 above or below the centre, and more than 240 to
  // its left or right.
  if (std::abs(local.y) < size.y / 2 - size.y * 0.3f) return;
  if (local.x > size.x / 2 - size.x * 0.2f) _dragFromSide = 1;
  if (local.x < -size.x / 2 + size.x * 0.2f) _dragFromSide = -1;
}

void BookController::OnDrag(PointerEvent&) {}

void BookController::OnEndDrag(PointerEvent& event) {
  if (!_dragFromSide) return;
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const float from = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.pressPosition)).x;
  const float to = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(event.position)).x;
  // Signed share of the width: on a book 800 wide, a drag from x = 300 to 100 gives -0.25, which
  // passes a `_turnShare` of 0.2 and turns forward.
  const float crossed = (to - from) / rect->Size().x;
  if (*_dragFromSide > 0 && crossed < -_turnShare) TurnForward();
  if (*_dragFromSide < 0 && crossed > _turnShare) TurnBack();
  _dragFromSide.reset();
}

}  // namespace Game
