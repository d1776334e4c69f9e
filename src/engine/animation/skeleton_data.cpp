/*
 * Stores what a skeleton file holds and finds skins and animations in it by name. SkeletonReader
 * fills the data when the file is parsed. Adopt lets an animation made for one rig play on another
 * and remembers the translated clip, while AnimationReference reads the notation that names such
 * an animation.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/animation/skeleton_reader.h"
#include "engine/render/picture.h"

namespace Engine {

REGISTER_TYPE(SkeletonData, "SkeletonData");
REGISTER_TYPE(AnimationReference, "AnimationReference");

// Looks up without adding empty entries. The pointer leads into this skin's own map, so it must
// not outlive the skin.
const Attachment* Skin::Find(int slot, std::string_view attachment) const {
  const auto ofSlot = _slots.find(slot);
  if (ofSlot == _slots.end()) return nullptr;
  const auto found = ofSlot->second.find(attachment);
  return found == ofSlot->second.end() ? nullptr : &found->second;
}

void Skin::Set(int slot, std::string attachment, const Attachment& value) {
  _slots[slot][std::move(attachment)] = value;
}

void Skin::Add(const Skin& other) {
  for (const auto& [slot, attachments] : other._slots) {
    for (const auto& [attachment, value] : attachments) Set(slot, attachment, value);
  }
}

void SkeletonData::Describe(TypeBuilder<SkeletonData>& type) {
  type.Base<Asset>().FromFiles("skeletons").Parse([](SkeletonData& data, const Node& file, ContentReader&) {
    SkeletonReader(file).Fill(data);
  });
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  // Of skins with the same name, the first in the file is found.
  const auto found = std::ranges::find(_skins, name, &Skin::name);
  return found == _skins.end() ? nullptr : &*found;
}

SkeletonClipPtr SkeletonData::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &SkeletonClip::name);
  return found == _clips.end() ? nullptr : *found;
}

SkeletonClipPtr SkeletonData::RequireClip(std::string_view name) const {
  SkeletonClipPtr clip = FindClip(name);
  if (!clip) Log::Error("The skeleton '{}' has no animation '{}'", Name(), name);
  return clip;
}

float SkeletonData::Duration(std::string_view animation) const {
  const SkeletonClipPtr clip = RequireClip(animation);
  return clip ? clip->duration : 0;
}

SkeletonClipPtr SkeletonData::Adopt(const SkeletonClipPtr& clip) const {
  // Rigs are compared by identity, so a clip of this very rig is returned without a copy.
  if (!clip || clip->rig == _rig) return clip;
  // The key shares ownership of the clip, so its address cannot be reused for another while the
  // entry exists.
  SkeletonClipPtr& adopted = _adopted[clip];
  // A clip that could not be translated stays null here, so the next call tries again.
  if (!adopted) Guarded(this, [&] { adopted = clip->For(_rig); });
  return adopted;
}

void AnimationReference::Describe(TypeBuilder<AnimationReference>& type) {
  type.Field("skeleton", &AnimationReference::skeleton)
      .Field("name", &AnimationReference::name)
      .Parse([](AnimationReference& reference, const Node& node, ContentReader& reader) {
        const std::string& text = node.Text();
        const size_t colon = text.find(':');
        // Starts over with no skeleton. "pet:Walk" splits at the first colon into pet and Walk.
        reference = {nullptr, colon == std::string::npos ? text : text.substr(colon + 1)};
        // Without a skeleton the name cannot be checked yet; that happens when some skeleton plays
        // it.
        if (colon == std::string::npos) return;
        reader.Read(node.WithText(text.substr(0, colon)), reference.skeleton);
        if (!reference.skeleton->FindClip(reference.name)) node.Fail(fmt::format("unknown animation '{}'", text));
      });
}

}  // namespace Engine
