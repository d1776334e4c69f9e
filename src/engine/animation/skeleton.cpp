/*
 * Plays animations on a skeleton and works out its bones and pictures on demand. Changes to the
 * skin, tint or tracks just clear flags through Invalidate; BoneFrames then rebuilds the pose from
 * the tracks, and Pieces builds the pictures on top of it. Prepare applies the skin and first
 * animation named in content, once, before the first use that depends on them. While subscribed,
 * Advance moves the tracks on in the animation phase.
 */
#include "engine/animation/skeleton.h"

#include "engine/render/picture.h"

namespace Engine {

REGISTER_TYPE(Skeleton, "Skeleton");

// The fields are bound without their setters, so a skin or animation named in content takes effect
// in Prepare.
void Skeleton::Describe(TypeBuilder<Skeleton>& type) {
  type.Field("data", &Skeleton::_data)
      .Field("skin", &Skeleton::_skinName)
      .Field("animation", &Skeleton::_firstAnimation)
      .Field("loop", &Skeleton::_loop)
      .Field("timeScale", &Skeleton::_timeScale)
      .Field("tint", &Skeleton::_tint)
      .Property("AnimationName", &Skeleton::AnimationName)
      .Property("alpha", &Skeleton::Alpha, &Skeleton::SetAlpha)
      .Method("set_tint", &Skeleton::SetTint)
      .Method("SetSkin", &Skeleton::SetSkin)
      .Method("Play", [](Skeleton& self, const std::string& animation) { self.Play(0, animation, false); })
      .Method("Loop", [](Skeleton& self, const std::string& animation) { self.Play(0, animation, true); })
      .Method("QueueLoop", [](Skeleton& self, const std::string& animation) { self.Queue(0, animation, true); });
}

void Skeleton::CheckNames(Findings& findings) const {
  if (!_data) return;
  const auto report = [&](std::string_view what) {
    findings.Report(fmt::format("the skeleton '{}' has no {}", _data->Name(), what));
  };
  if (_data->Skins().empty()) report("slots or no skins");
  if (!_skinName.empty() && !_data->FindSkin(_skinName)) report(fmt::format("skin '{}'", _skinName));
  if (!_firstAnimation.empty() && !_data->FindClip(_firstAnimation))
    report(fmt::format("animation '{}'", _firstAnimation));
}

void Skeleton::Prepare() {
  // The flag is set before the calls below, because SetSkin and Play both come back here and would
  // otherwise recurse without end.
  if (std::exchange(_prepared, true) || !_data) return;
  SetSkin(_skinName);
  if (!_firstAnimation.empty()) Play(0, _firstAnimation, _loop);
}

void Skeleton::Invalidate() { _posed = _pieced = false; }

void Skeleton::SetData(Ref<SkeletonData> data, std::string skin) {
  _data = data;
  _skinName = std::move(skin);
  // Cleared so that Prepare does not start the old animation on the new data.
  _firstAnimation.clear();
  // Emptied here because SetSkin leaves the worn skin as it is when the new name is unknown.
  _skin = Skin();
  _tracks.Clear();
  _prepared = false;
  Prepare();
  // Needed even after Prepare, which returns before it invalidates anything if there is no data or
  // the skin is unknown.
  Invalidate();
}

const Skin& Skeleton::GetSkin() {
  Prepare();
  return _skin;
}

void Skeleton::SetSkin(const std::string& name) {
  const Skin* skin = _data->FindSkin(name);
  if (!skin && !name.empty()) return Log::Error("The skeleton '{}' has no skin '{}'", _data->Name(), name);
  _skinName = name;
  // With no skin of an empty name, this wears one without pictures, so Shown falls back on the
  // default skin.
  Wear(skin ? *skin : Skin());
}

void Skeleton::Wear(Skin skin) {
  // Has to come first: if Prepare ran later, it would put the skin named in content over this one.
  Prepare();
  _skin = std::move(skin);
  Invalidate();
}

SkeletonClipPtr Skeleton::FindClip(const AnimationReference& animation) const {
  // A reference that names no skeleton is looked up in this one's own data.
  return (animation.skeleton ? animation.skeleton : _data)->RequireClip(animation.name);
}

TrackEntryPtr Skeleton::MakeEntry(const AnimationReference& animation, bool loop) {
  if (!_data) return nullptr;
  SkeletonClipPtr clip = _data->Adopt(FindClip(animation));
  // The cross-fade time is that of this skeleton's rig, even for an animation borrowed from
  // another.
  return clip ? std::make_shared<TrackEntry>(std::move(clip), loop, _data->GetRig().mixDuration) : nullptr;
}

TrackEntryPtr Skeleton::Play(int track, const AnimationReference& animation, bool loop) {
  const TrackEntryPtr entry = MakeEntry(animation, loop);
  return entry ? GetTracks().Play(track, entry) : nullptr;
}

TrackEntryPtr Skeleton::Queue(int track, const AnimationReference& animation, bool loop, float delay) {
  const TrackEntryPtr entry = MakeEntry(animation, loop);
  return entry ? GetTracks().Queue(track, entry, delay) : nullptr;
}

// Whoever asks may change the tracks, so the pose is given up in advance. Ask again for each
// change: one made through a kept reference after the pose is built does not clear the flags.
Tracks& Skeleton::GetTracks() {
  Prepare();
  Invalidate();
  return _tracks;
}

std::string Skeleton::AnimationName() {
  Prepare();
  // Reads the tracks directly, since GetTracks would discard a pose that is still good.
  const TrackEntryPtr entry = _tracks.Current(0);
  return entry ? entry->Clip().name : std::string();
}

float Skeleton::Duration(const AnimationReference& animation) const {
  const SkeletonClipPtr clip = FindClip(animation);
  return clip ? clip->duration : 0;
}

void Skeleton::SetTint(Color tint) {
  _tint = tint;
  Invalidate();
}

void Skeleton::Advance(float seconds) { GetTracks().Advance(seconds * _timeScale); }

void Skeleton::StartAdvancing() {
  _advancing = Runtime::Current().On(Phase::Animation).Subscribe(&Owner(), [this] { Advance(Time::Delta()); });
}

void Skeleton::StopAdvancing() { Runtime::Current().On(Phase::Animation).Unsubscribe(_advancing); }

std::span<const Affine> Skeleton::BoneFrames() {
  Prepare();
  if (!_data) return {};
  // Until the next Invalidate, further calls return the bones already worked out.
  if (std::exchange(_posed, true)) return _bones;

  const Rig& rig = _data->GetRig();
  // Clips overwrite just what they animate, so the pose has to start from the setup each time.
  _pose.Reset(rig);
  _tracks.Apply(_pose);
  _bones.resize(rig.bones.size());
  for (int index = 0; const Rig::Bone& bone : rig.bones) {
    // Points at the bone's first number, so the channel names serve as offsets from it.
    const float* moved = &_pose.numbers[Pose::Index(index, Pose::X)];
    // Position and rotation are added, while scale is a factor: a setup scale of 2 with a number
    // of 0.5 gives 3, and 0 leaves it at 2.
    const Affine local =
        Mount{bone.setup.position + Vec2(moved[Pose::X], moved[Pose::Y]), bone.setup.rotation + moved[Pose::Rotation],
              bone.setup.scale * Vec2(1 + moved[Pose::ScaleX], 1 + moved[Pose::ScaleY])}
            .ToAffine();
    // Relies on parents coming before their children in the rig, so the parent's frame is already
    // in skeleton space.
    _bones[index++] = bone.parent < 0 ? local : _bones[bone.parent] * local;
  }
  return _bones;
}

std::optional<Affine> Skeleton::FindBone(std::string_view name) {
  // The name is looked up first, so an unknown bone does not cause the pose to be worked out.
  const std::optional<int> bone = _data ? _data->GetRig().FindBone(name) : std::nullopt;
  if (!bone) return std::nullopt;
  return BoneFrames()[*bone];
}

std::optional<Affine> Skeleton::FindBoneInWorld(std::string_view name) {
  const std::optional<Affine> bone = FindBone(name);
  if (!bone) return std::nullopt;
  // Applied from right to left: the bone's frame, then the magnification, then the owner's
  // transform.
  return Affine::Of(Owner().GetTransform().Matrix()) * Mount{.scale = Vec2(Magnification())}.ToAffine() * *bone;
}

const Attachment* Skeleton::Shown(int slot, const Skin* defaults) const {
  const std::string& wanted = _pose.slots[slot].attachment;
  if (wanted.empty()) return nullptr;
  // The name outranks the skin: the wanted attachment is sought in the worn skin and the default
  // one before the slot's own name is tried in either.
  for (const std::string* name : {&wanted, &_data->GetRig().slots[slot].name}) {
    for (const Skin* skin : {&_skin, defaults}) {
      if (const Attachment* found = skin ? skin->Find(slot, *name) : nullptr) return found;
    }
  }
  return nullptr;
}

std::span<const Skeleton::Piece> Skeleton::Pieces() {
  // This call also brings _pose and _bones up to date, which the loop and Shown read directly.
  if (BoneFrames().empty()) return {};
  if (std::exchange(_pieced, true)) return _pieces;

  const Rig& rig = _data->GetRig();
  const Skin* defaults = _data->FindSkin("default");
  _pieces.clear();
  for (int index = 0; index < std::ssize(rig.slots); ++index) {
    const Attachment* shown = Shown(index, defaults);
    if (!shown || !shown->picture) continue;
    const Rig::Slot& slot = rig.slots[index];
    const float* moved = &_pose.numbers[Pose::Index(rig, index, Pose::Red)];
    const Color color{Clamp01(slot.color.r + moved[Pose::Red]), Clamp01(slot.color.g + moved[Pose::Green]),
                      Clamp01(slot.color.b + moved[Pose::Blue]), Clamp01(slot.color.a + moved[Pose::Alpha])};
    // Tested before the tint is applied, so a skeleton faded out by its tint keeps its pieces and
    // its extent.
    if (color.a == 0) continue;
    _pieces.push_back({shown->picture, _bones[slot.bone] * slot.placement * shown->placement, color * _tint, index,
                       index + _pose.slots[index].forward});
  }

  // A slot that moves passes the one whose place it takes.
  const auto place = [](const Piece& piece) { return std::pair(piece.place, piece.place - piece.slot); };
  // The second part of the pair is how far the slot moved. Slot 1 moved by 2 has (3, 2) and comes
  // after slot 3 with (3, 0); slot 3 moved by -2 has (1, -2) and comes before slot 1. No two slots
  // share a pair, so the sort need not be stable.
  if (!std::ranges::is_sorted(_pieces, {}, place)) std::ranges::sort(_pieces, {}, place);
  return _pieces;
}

Rect Skeleton::Extent() {
  if (Pieces().empty()) return {};
  // Starts inside out, so the first piece sets both corners.
  Vec2 low(std::numeric_limits<float>::max()), high(-low);
  for (const Piece& piece : _pieces) {
    const Rect area = piece.frame.Around(piece.picture->Box());
    low = glm::min(low, area.Min());
    high = glm::max(high, area.Max());
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace Engine
