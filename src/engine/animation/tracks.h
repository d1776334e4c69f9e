#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton_clip.h"

namespace Engine {

/// One playing of an animation. Its fields may be changed at any moment; times are in seconds.
class TrackEntry {
 public:
  TrackEntry(SkeletonClipPtr clip, bool loop, float mixDuration);

  /// The end was reached, once for every frame in which a loop ends. A replaced entry never completes.
  Event<TrackEntry&> OnComplete;

  bool loop;
  float timeScale = 1;
  float time = 0;   ///< Since it began, through all its loops.
  float start = 0;  ///< The part of the animation that is played.
  float end;
  float mixDuration;  ///< Of the cross-fade from what it replaces.

  const SkeletonClip& Clip() const { return *_clip; }
  /// The place in the animation that shows.
  float ClipTime() const;
  bool IsComplete() const { return time >= Span(); }

 private:
  friend class Tracks;

  float Span() const { return std::max(end - start, 0.0f); }

  SkeletonClipPtr _clip;
  std::shared_ptr<TrackEntry> _replaced;  ///< Kept while it fades out.
  float _mixTime = 0;
  float _delay = 0;   ///< While queued: what is left to wait once it is due.
  bool _due = false;  ///< While queued: the entry before it has completed.
  bool _advanced = false;
  bool _completed = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// The animations a skeleton is playing. Tracks have any numbers; a higher one overrides what it animates.
class Tracks {
 public:
  Event<TrackEntry&> OnComplete;
  /// An event of the animation was passed.
  Event<TrackEntry&, const std::string&> OnEvent;

  /// Replaces what the track plays and forgets its queue.
  TrackEntryPtr Play(int track, TrackEntryPtr entry);
  /// Plays `delay` seconds after the entry before it completes, or at once on an empty track.
  TrackEntryPtr Queue(int track, TrackEntryPtr entry, float delay = 0);
  TrackEntryPtr Current(int track) const;
  void Clear(int track) { _tracks.erase(track); }
  void Clear() { _tracks.clear(); }

  /// Events are raised after every track has moved, so their handlers are free to play and clear.
  void Advance(float seconds);
  void Apply(Pose& pose) const;

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };

  struct Notice {
    TrackEntryPtr entry;
    const std::string* event;  ///< Null for completion.
  };

  static void Replace(Track& track, TrackEntryPtr entry);
  static void Advance(const TrackEntryPtr& entry, float seconds, std::vector<Notice>& notices);
  static void FadeIn(TrackEntry& entry, float seconds);
  static void Apply(const TrackEntry& entry, Pose& pose);

  std::map<int, Track> _tracks;
};

}  // namespace Engine
