#pragma once

#include "engine/tween/tweens.h"
#include "framework/behaviours/props/prop_support.h"

namespace Framework::Extensions {

/// Shows a few of its children at a time, in a row or a column, and slides from page to page.
class Scrollable : public Engine::Behaviour {
 public:
  enum class ScrollType { Horizontal, Vertical };
  /// What becomes of a child whose socket is empty: it keeps its place, is hidden, or is left as it is.
  enum class EmptySockets { Show, Hide, Ignore };

  static void Describe(Engine::TypeBuilder<Scrollable>& type);

  Engine::Event<> OnScrolling, OnScrolled;
  /// After a scroll: whether it is at the start, and whether it is within a place of the end.
  Engine::Event<bool> OnPrevious, OnNext;
  FrameworkEvent<> Scrolling, Scrolled, Previous, Next;

  void NextPage() { ShowPage(current + scroll); }
  void PreviousPage() { ShowPage(current - scroll); }
  /// `page` is the child to show first. Ignored during a scroll.
  void ShowPage(int page, bool force = false);
  /// Lists the children anew and lays them out, once any running scroll is over.
  void Init();
  bool ActivateRange(int index, int min, int max);
  void ScrollComplete();
  void SocketContentChanged();

 private:
  struct Module {
    Engine::Ref<Engine::Transform> item;
    Engine::Tween tweener;
  };

  void OnFirstFrame() override;
  int Count() const { return static_cast<int>(modules.size()); }
  int Wrapped(int index) const { return modules.empty() ? 0 : (index % Count() + Count()) % Count(); }
  void Put(Engine::Transform& item, int place) const;
  void LayOut();
  void Slide(int page);

  ScrollType scrollType = ScrollType::Horizontal;
  float spacing = 0.5f;
  /// How many show, how many a scroll moves by, and the first that shows.
  int items = 1, scroll = 1, current = 0;
  bool loop = false;
  EmptySockets emptySockets = EmptySockets::Show;
  Engine::Curve ease = Engine::Curve::EaseInOut(0, 0, 1, 1);
  Engine::Ref<Engine::AudioClip> scrollStart, scrollStop;
  float scrollVolume = 0;
  float duration = 0.5f;

  std::vector<Module> modules;
  bool isScrolling = false, lastScrollWasNext = false, _rebuildDue = false;
  Engine::Tween tweener;
};

}  // namespace Framework::Extensions
