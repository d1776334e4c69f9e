/*
 * Lays children out in a row or column so that `items` of them show, and slides to another page on
 * request. Init turns the children into `modules`, the list that all paging counts in, then calls
 * ShowPage, which lays the strip out or slides it and starts a timer. The timer ends in
 * ScrollComplete, which settles the tweens and tells the listeners. `isScrolling` is set between
 * the two: it turns page requests away and puts a rebuild off until the end.
 */
#include "framework/behaviours/props/scrollable.h"

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

// Kept only for its initializer, which defines the condition while the program's statics are set
// up.
[[maybe_unused]] const bool defined =
    RawConditions::DefinePresence<Scrollable>("is_scrollable", RawConditions::Search::SelfOrParents);

}  // namespace

REGISTER_TYPE(Scrollable, "Framework.Extensions.Scrollable");
REGISTER_ENUM(Scrollable::ScrollType, "Framework.Extensions.Scrollable+ScrollType", Horizontal, Vertical);
REGISTER_ENUM(Scrollable::EmptySockets, "Framework.Extensions.Scrollable+EmptySockets", Show, Hide, Ignore);

// ShowPage is listed twice because a method pointer carries no default argument: the lambda serves
// callers that give only a page.
void Scrollable::Describe(TypeBuilder<Scrollable>& type) {
  type.Base<Behaviour>()
      .Field("Scrolling", &Scrollable::Scrolling)
      .Field("Scrolled", &Scrollable::Scrolled)
      .Field("Previous", &Scrollable::Previous)
      .Field("Next", &Scrollable::Next)
      .Field("scrollType", &Scrollable::scrollType)
      .Field("spacing", &Scrollable::spacing)
      .Field("items", &Scrollable::items)
      .Field("scroll", &Scrollable::scroll)
      .Field("current", &Scrollable::current)
      .Field("loop", &Scrollable::loop)
      .Field("emptySockets", &Scrollable::emptySockets)
      .Field("ease", &Scrollable::ease)
      .Field("scrollStart", &Scrollable::scrollStart)
      .Field("scrollStop", &Scrollable::scrollStop)
      .Field("scrollVolume", &Scrollable::scrollVolume)
      .Field("duration", &Scrollable::duration)
      .Method("NextPage", &Scrollable::NextPage)
      .Method("PreviousPage", &Scrollable::PreviousPage)
      .Method("ShowPage", &Scrollable::ShowPage)
      .Method("Init", &Scrollable::Init)
      .Method("ActivateRange", &Scrollable::ActivateRange)
      .Method("ScrollComplete", &Scrollable::ScrollComplete)
      .Method("SocketContentChanged", &Scrollable::SocketContentChanged)
      .Method("ShowPage", [](Scrollable& self, int page) { self.ShowPage(page); });
}

void Scrollable::OnFirstFrame() {
  Init();
  for (const Transform* child : GetTransform().ChildSpan()) {
    for (Socket* socket : child->GetComponents<Socket>()) {
      socket->onReceivedHandlerBase.Subscribe(this, &Scrollable::SocketContentChanged);
      socket->onRemovedHandlerBase.Subscribe(this, &Scrollable::SocketContentChanged);
    }
  }
  // The layout that Init has just begun counts as a scroll; clearing the flag lets a page be asked
  // for at once.
  isScrolling = false;
}

// With Show an empty socket keeps its place, so a change of content can't alter the list.
void Scrollable::SocketContentChanged() {
  if (emptySockets != EmptySockets::Show) CallLater("Init", 0.01f);
}

void Scrollable::Init() {
  // Rebuilt in mid-scroll, the strip would hide everything and then refuse to show a page: it waits for the end.
  _rebuildDue = isScrolling;
  if (_rebuildDue) return;
  modules.clear();
  for (const Ref<Transform>& child : GetTransform().Children()) {
    // A socket only takes what content put below it at its own first frame, which a hidden one hasn't had.
    const Ref<Socket> socket = child->GetComponent<Socket>();
    const bool awaitsContent = socket && std::ranges::any_of(child->ChildSpan(), [](const Transform* held) {
                                 return held->GetComponent<SocketHandlerBase>() != nullptr;
                               });
    // With Ignore, a child left out is neither moved nor hidden. With Hide, it comes back once a
    // later rebuild lists it and LayOut finds it in view.
    if (emptySockets == EmptySockets::Show || !socket || socket->Count() > 0 || awaitsContent)
      modules.push_back({child});
    else if (emptySockets == EmptySockets::Hide)
      child->GetGameObject().SetActive(false);
  }
  // The list may have shrunk below the page that was shown.
  current = Count() <= items ? 0 : Clamp(current, 0, Count() - (loop ? 1 : items));
  // Forced, because the page is the same and would otherwise be skipped. Nothing slides, but the
  // timer runs and the scroll events are raised as after a real scroll.
  ShowPage(current, true);
}

void Scrollable::ShowPage(int page, bool force) {
  if (isScrolling) return;
  // With 5 children and 2 showing, the last page without `loop` is 3, so a request for 4 ends
  // there.
  if (!loop) page = Clamp(page, 0, std::max(Count() - items, 0));
  if (!force && (page == current || Count() <= items)) return;
  isScrolling = true;
  const bool moves = page != current;
  // Both read `current` as the page shown so far, so they must run before it changes below.
  moves ? Slide(page) : LayOut();
  tweener.Kill();
  tweener = Tweens::Timer(*this, duration).OnComplete(this, &Scrollable::ScrollComplete);
  // Before wrapping: with `loop`, going on from the last page to the first is still a step forward.
  lastScrollWasNext = page > current;
  current = Wrapped(page);
  if (moves) PlayAt(scrollStart, GetTransform().Parent(), scrollVolume);
  Announce(OnScrolling, Scrolling);
}

// The range takes in `min` but not `max`. The answer depends on the numbers alone, even for an
// index that has no item.
bool Scrollable::ActivateRange(int index, int min, int max) {
  const bool active = index >= min && index < max;
  if (index >= 0 && index < Count() && modules[index].item) modules[index].item->GetGameObject().SetActive(active);
  return active;
}

void Scrollable::Put(Transform& item, int place) const {
  Vec3 position = item.LocalPosition();
  position[scrollType == ScrollType::Horizontal ? 0 : 1] = static_cast<float>(place) * spacing;
  item.SetLocalPosition(position);
}

void Scrollable::LayOut() {
  for (int place = 0; place < Count(); ++place) {
    const Ref<Transform> item = modules[Wrapped(current + place)].item;
    if (!item) continue;
    if (place < items) Put(*item, place);
    item->GetGameObject().SetActive(place < items);
  }
}

// `i` counts from the lower of the two pages. With 2 showing, going from page 0 to 2 moves four
// items: from place 0 to -1, 1 to -1, 2 to 0, and 2 to 1.
void Scrollable::Slide(int page) {
  const int step = page - current;
  const bool forward = step > 0;
  for (int i = 0; i < Count(); ++i) {
    Module& module = modules[Wrapped(std::min(page, current) + i)];
    if (!module.item) continue;
    const bool shown = i < std::abs(step) + items;
    module.item->GetGameObject().SetActive(shown);
    if (!shown) continue;

    // Places -1 and `items` are just out of view. All move at one speed, so only some move all the time.
    const int later = std::min(i, items), earlier = std::max(-1, i - std::abs(step));
    const int from = forward ? later : earlier, to = forward ? earlier : later;
    // If that scroll lasts 0.5 s, a move of one place takes 0.25 s and one of two places 0.5 s.
    // `from - to` and `step` share their sign, so this is positive both ways.
    const float seconds = duration * static_cast<float>(from - to) / static_cast<float>(step);
    // What leaves the view goes first, and what comes in waits so as to arrive when the timer
    // ends: the fourth item above starts after 0.25 s.
    const bool startsAtOnce = forward ? to == -1 : from != -1;
    Put(*module.item, from);
    const auto move = scrollType == ScrollType::Horizontal ? &Tweens::LocalMoveX : &Tweens::LocalMoveY;
    module.tweener = move(*module.item, static_cast<float>(to) * spacing, seconds)
                         .SetDelay(startsAtOnce ? 0 : duration - seconds)
                         .SetEase(ease);
    if (to == -1 || to == items)
      module.tweener.OnComplete([item = module.item] { item->GetGameObject().SetActive(false); });
  }
}

// The flag falls before the events, so that a handler can start the next scroll at once.
void Scrollable::ScrollComplete() {
  isScrolling = false;
  tweener.Kill();
  // Loops over a copy, so that code run by the kills may rebuild `modules` meanwhile.
  for (const Module& module : std::vector(modules)) {
    module.tweener.Kill(true);
    Tweens::Kill(module.item);
  }
  Announce(OnScrolled, Scrolled);
  PlayAt(scrollStop, GetTransform().Parent(), scrollVolume);
  // With 5 children and 2 showing, OnNext carries true from page 2 on, as 2 + 2 >= 4.
  if (lastScrollWasNext)
    Announce(OnNext, Next, items + current >= Count() - 1);
  else
    Announce(OnPrevious, Previous, current <= 0);
  // If a handler has begun another scroll, Init only marks itself due again and waits for that
  // one's end.
  if (_rebuildDue) Init();
}

}  // namespace Framework::Extensions
