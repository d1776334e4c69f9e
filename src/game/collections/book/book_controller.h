#pragma once

#include "engine/ui/pointers.h"
#include "engine/ui/rect_transform.h"

namespace Game {

/// A book whose sheets are turned by dragging a corner across: from the right one to see the next spread, from the
/// left one to go back. Paper n shows pages 2n - 1 and 2n; papers count from 1.
class BookController : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::TypeBuilder<BookController>& type);

  /// The scene wires the sound of a turning sheet to it.
  Engine::WiredEvent<> OnPageTurned;

  int CurrentPaper() const { return _currentPaper; }
  int PaperCount() const { return static_cast<int>(papers.size()); }
  /// At once, without turning sheets.
  void JumpToPage(int page);
  /// Animated, as a drag does. False at either end, or while a sheet turns.
  bool TurnForward();
  bool TurnBack();
  bool IsTurning() const { return _turning; }
  static int PaperOfPage(int page) { return (page + 1) / 2; }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void ShowPaper(int paper);
  Engine::Routine Turn(int to, bool forward);

  std::vector<Engine::Ref<Engine::GameObject>> papers;
  /// The sheet drawn while it turns, over the spread: it folds about the spine.
  Engine::Ref<Engine::RectTransform> _turningSheet;
  /// Share of the book's width a drag must cross to turn a sheet.
  float _turnShare = 0.2f;
  float _turnDuration = 0.45f;
  int _currentPaper = 1;
  bool _turning = false;
  std::optional<int> _dragFromSide;
};

}  // namespace Game
