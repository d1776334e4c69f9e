/*
 * Plays clips on numbered tracks, with queues and cross-fades. Advance moves the current entry of
 * each track, collects what it passed as notices, starts queued entries whose time has come, and
 * raises the events last. A replaced entry hangs from its successor while it fades, so quick
 * changes form a chain that FadeIn and Apply follow recursively.
 */
#include "engine/animation/tracks.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(SkeletonClipPtr clip, bool loop, float mixDuration)
    : loop(loop), end(clip->duration), mixDuration(mixDuration), _clip(std::move(clip)) {}

float TrackEntry::ClipTime() const {
  const float span = Span();
  // With a start of 1, an end of 3 and a time of 5, the span is 2 and the place is 1 + 5 - 4 = 2.
  // An empty span takes the clamped path, which avoids dividing by zero.
  if (loop && span > 0) return start + time - span * std::floor(time / span);
  return start + std::clamp(time, 0.0f, span);
}

TrackEntryPtr Tracks::Play(int track, TrackEntryPtr entry) {
  Track& target = _tracks[track];
  target.queue.clear();
  Replace(target, entry);
  return entry;
}

TrackEntryPtr Tracks::Queue(int track, TrackEntryPtr entry, float delay) {
  const auto found = _tracks.find(track);
  if (found == _tracks.end()) return Play(track, std::move(entry));
  entry->_delay = delay;
  return found->second.queue.emplace_back(std::move(entry));
}

TrackEntryPtr Tracks::Current(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : found->second.current;
}

void Tracks::Replace(Track& track, TrackEntryPtr entry) {
  // An entry that was never seen has nothing to fade from.
  TrackEntryPtr& old = track.current;
  // If B and then C replace A before the next Advance, C fades from A and B is dropped.
  entry->_replaced = old && !old->_advanced ? old->_replaced : old;
  old = std::move(entry);
}

void Tracks::Advance(float seconds) {
  // Notices share ownership of their entries, which keeps the entry and its clip's event names
  // alive even if a handler clears the track.
  std::vector<Notice> notices;
  for (auto& [number, track] : _tracks) {
    const size_t earlier = notices.size();
    // Taken before the move, so the delay starts to count down in the frame after the one that
    // made the entry due.
    const bool waiting = !track.queue.empty() && track.queue.front()->_due;
    Advance(track.current, seconds, notices);
    if (track.queue.empty()) continue;

    // A loop is left where it next ends, not where it first did.
    TrackEntry& next = *track.queue.front();
    // Completion is the last notice an entry adds, so looking at the newest one is enough.
    const bool looped = notices.size() > earlier && !notices.back().event;
    next._due = waiting || (track.current->loop ? looped : track.current->_completed);
    if (waiting) next._delay -= seconds;
    if (next._due && next._delay <= 0) {
      Replace(track, std::move(track.queue.front()));
      track.queue.pop_front();
    }
  }

  for (const auto& [entry, event] : notices) {
    if (event) {
      OnEvent.RaiseGuarded(*entry, *event);
    } else {
      entry->OnComplete.RaiseGuarded(*entry);
      OnComplete.RaiseGuarded(*entry);
    }
  }
}

void Tracks::Advance(const TrackEntryPtr& entry, float seconds, std::vector<Notice>& notices) {
  const float before = entry->time, span = entry->Span();
  const float after = entry->time += seconds * entry->timeScale;
  const bool first = !std::exchange(entry->_advanced, true);
  FadeIn(*entry, seconds);

  const auto pass = [&](float loopBegan) {
    for (const auto& [clipTime, name] : entry->Clip().events) {
      if (clipTime < entry->start || clipTime > entry->end) continue;
      const float time = loopBegan + (clipTime - entry->start);
      // Covers times after `before` up to `after`. The first advance includes its starting time
      // too, or an event at 0 would be lost.
      if ((time > before || (first && time == before)) && time <= after) notices.push_back({entry, &name});
    }
  };

  bool completes = false;
  if (entry->loop && span > 0) {
    const float loopBefore = std::floor(before / span), loopAfter = std::floor(after / span);
    completes = loopAfter > loopBefore;
    pass(loopBefore * span);
    // With a span of 2, a step from 1.5 to 2.5 takes the end of one loop from the first pass and
    // the beginning of the next from this one.
    if (completes) pass(loopAfter * span);
  } else {
    pass(0);
    completes = entry->IsComplete() && !entry->_completed;
    // Follows the time both ways, so an entry that is set back can complete again.
    entry->_completed = entry->IsComplete();
  }
  if (completes) notices.push_back({entry, nullptr});
}

void Tracks::FadeIn(TrackEntry& entry, float seconds) {
  if (!entry._replaced) return;
  entry._mixTime += seconds;
  if (entry._mixTime >= entry.mixDuration) {
    entry._replaced.reset();
    return;
  }
  // Only the clock of a replaced entry runs on; it adds no notices.
  entry._replaced->time += seconds * entry._replaced->timeScale;
  FadeIn(*entry._replaced, seconds);
}

void Tracks::Apply(Pose& pose) const {
  for (const auto& [number, track] : _tracks) Apply(*track.current, pose);
}

void Tracks::Apply(const TrackEntry& entry, Pose& pose) {
  // Also keeps a mix duration of 0 away from the division below.
  if (!entry._replaced || entry._mixTime >= entry.mixDuration) return entry.Clip().Apply(entry.ClipTime(), pose);

  // Each side is posed over the lower tracks, so what only one of them moves fades to or from those.
  Pose fading = pose;
  Apply(*entry._replaced, fading);
  entry.Clip().Apply(entry.ClipTime(), pose);
  // At 0.1 seconds into a fade of 0.4, the old side still weighs 0.75.
  pose.BlendTowards(fading, 1 - entry._mixTime / entry.mixDuration);
}

}  // namespace Engine
