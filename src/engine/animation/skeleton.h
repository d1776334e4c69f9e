#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/animation/tracks.h"

namespace Engine {

/// A skeleton that wears a skin and plays animations: all that `SkeletonSprite`, in the world, and `SkeletonImage`,
/// in the UI, have in common. It is ready for use at any time, also on an inactive object, where its time stands
/// still. An unknown name is logged and changes nothing.
class Skeleton {
 public:
  /// A picture of the current pose.
  struct Piece {
    Picture* picture;
    Affine frame;  ///< In skeleton space.
    Color color;
    int slot;
    int place;  ///< In the drawing order: that of its slot, unless an animation has moved it.
  };

  static void Describe(TypeBuilder<Skeleton>& type);
  virtual ~Skeleton() = default;

  /// The component that this is part of.
  virtual Behaviour& Owner() const = 0;

  Ref<SkeletonData> Data() const { return _data; }
  /// Starts afresh, with nothing playing; subscriptions to the tracks stay.
  void SetData(Ref<SkeletonData> data, std::string skin = {});

  const Skin& GetSkin();
  const std::string& SkinName() const { return _skinName; }
  /// An empty name leaves only the default skin.
  void SetSkin(const std::string& name);
  /// Wears a skin composed at run time.
  void Wear(Skin skin);

  /// These return null if there is no such animation.
  TrackEntryPtr Play(int track, const AnimationReference& animation, bool loop);
  TrackEntryPtr Play(int track, const std::string& animation, bool loop) {
    return Play(track, {nullptr, animation}, loop);
  }
  TrackEntryPtr Queue(int track, const AnimationReference& animation, bool loop, float delay = 0);
  TrackEntryPtr Queue(int track, const std::string& animation, bool loop, float delay = 0) {
    return Queue(track, {nullptr, animation}, loop, delay);
  }
  Tracks& GetTracks();
  /// What track 0 plays, or nothing.
  std::string AnimationName();
  /// In seconds.
  float Duration(const AnimationReference& animation) const;
  float Duration(const std::string& animation) const { return Duration({nullptr, animation}); }
  /// Stops every animation.
  void SetToSetupPose() { GetTracks().Clear(); }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float timeScale) { _timeScale = timeScale; }
  Color Tint() const { return _tint; }
  void SetTint(Color tint);
  float Alpha() const { return _tint.a; }
  void SetAlpha(float alpha) { SetTint(_tint.WithAlpha(alpha)); }

  /// The engine calls it every frame. The pose is worked out when it is next asked for.
  void Advance(float seconds);

  bool HasBone(std::string_view name) const { return _data && _data->GetRig().FindBone(name); }
  /// In skeleton space, whose unit is a world unit; nothing for an unknown bone.
  std::optional<Affine> FindBone(std::string_view name);
  /// The same in world space.
  std::optional<Affine> FindBoneInWorld(std::string_view name);
  /// Of every bone, in skeleton space.
  std::span<const Affine> BoneFrames();
  /// Back to front.
  std::span<const Piece> Pieces();
  /// Around the pieces, in skeleton space.
  Rect Extent();

 protected:
  /// From skeleton space to that of the owner's transform.
  virtual float Magnification() const { return 1; }

  void StartAdvancing();
  void StopAdvancing();
  void CheckNames(Findings& findings) const;

 private:
  void Prepare();
  void Invalidate();
  TrackEntryPtr MakeEntry(const AnimationReference& animation, bool loop);
  SkeletonClipPtr FindClip(const AnimationReference& animation) const;
  const Attachment* Shown(int slot, const Skin* defaults) const;

  Ref<SkeletonData> _data;
  std::string _skinName;
  std::string _firstAnimation;
  bool _loop = true;
  float _timeScale = 1;
  Color _tint;

  bool _prepared = false, _posed = false, _pieced = false;
  Skin _skin;
  Tracks _tracks;
  Subscription _advancing = Subscription::None;
  Pose _pose;
  std::vector<Affine> _bones;
  std::vector<Piece> _pieces;
};

}  // namespace Engine
