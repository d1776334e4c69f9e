/*
 * Turns a skeleton's description into a rig, clips and skins. Include first gathers the sections
 * of the file and of those it includes into merged lists, and Fill then builds from these. The
 * order in Fill matters: slots look up bones, clips are read against the finished rig, and sheets
 * are searched only for the attachments that slots and clips were found to show.
 */
#include "engine/animation/skeleton_reader.h"

#include "engine/animation/clip_reader.h"
#include "engine/animation/motion_reader.h"
#include "engine/render/picture.h"

namespace Engine {
namespace {

using namespace Notation;

/// A namesake is replaced where it stands, so that an override doesn't change the order of bones or slots.
void Merge(const Node& entries, std::vector<Node::Entry>& section) {
  // An entry is replaced whole, not key by key: an override that gives only a bone's `at` drops
  // the earlier parent and rotation.
  for (const Node::Entry& entry : entries.Entries()) {
    const auto same = std::ranges::find(section, entry.key.Text(), [](const Node::Entry& e) { return e.key.Text(); });
    if (same == section.end()) {
      section.push_back(entry);
    } else {
      *same = entry;
    }
  }
}

// A lone number serves both axes, so a `scale` of 2 means (2, 2).
Vec2 ReadPair(const Node& node, float absent) {
  return node.IsList() ? ContentReader().Read<Vec2>(node) : Vec2(ReadFloat(node, absent));
}

Mount ReadMount(const Node& node) {
  return {ReadPair(node["at"], 0) / PictureUnitsPerWorldUnit, ReadFloat(node["rotate"]), ReadPair(node["scale"], 1)};
}

// The result refers into `map` or to `absent`, so both must outlive its use.
const Node& ValueOr(const Node& map, std::string_view key, const Node& absent) {
  const Node* value = map.Find(key);
  return value ? *value : absent;
}

template <class F>
void LoggingFaults(F read) {
  // Nothing but ContentError is caught, and what `read` did before the throw stays done. Callers
  // therefore add their result to the data as the last step.
  try {
    read();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

void SkeletonReader::Include(const Node& file) {
  RejectOtherKeys(file, {"include", "mix", "bones", "slots", "skins", "animations", "always"});
  // Includes are merged before the file's own sections, so a file overrides what it includes, and
  // a later include overrides an earlier one.
  for (const Node& name : OneOrMany(file["include"])) {
    const std::string path = fmt::format("skeletons/{}.yaml", name.Text());
    if (!Content::Exists(path)) name.Fail(fmt::format("there is no {}", path));
    // The set holds just the chain of includes being read. Two branches may include the same file,
    // but one that leads back to itself fails instead of recursing forever.
    if (!_including.insert(path).second) name.Fail(fmt::format("{} includes itself", path));
    Include(Content::ReadYaml(path));
    _including.erase(path);
  }
  if (const Node* mix = file.Find("mix")) _mix = ReadFloat(*mix);
  Merge(file["bones"], _bones);
  Merge(file["slots"], _slots);
  Merge(file["skins"], _skins);
  Merge(file["animations"], _animations);
  Merge(file["always"], _always);
}

void SkeletonReader::Fill(SkeletonData& data) {
  if (_slots.empty() || _skins.empty()) return;

  if (_mix) _rig->mixDuration = *_mix;
  // The root takes index 0 before any bone is read: bones without a parent hang from it, and an
  // entry named "root" changes its setup in place.
  _rig->bones.push_back({"root"});
  for (const auto& [name, bone] : _bones) ReadBone(name, bone);
  for (const auto& [name, slot] : _slots) ReadSlot(name, slot);
  data._rig = _rig;

  std::map<std::string, Node> animations;
  for (const auto& [name, animation] : _animations) animations[name.Text()] = animation;
  for (const Node::Entry& entry : _animations) {
    // An animation whose name starts with an underscore gets no clip of its own but stays in the
    // map handed to ReadClip.
    if (entry.key.Text().starts_with('_')) continue;
    LoggingFaults([&] { data._clips.push_back(ReadClip(entry.key.Text(), animations, _always, _rig)); });
  }
  // Must run before the skins are read, or sheets would not be searched for attachments that only
  // a clip switches to.
  for (const SkeletonClipPtr& clip : data._clips) {
    for (const auto& [slot, keys] : clip->attachments) {
      for (const auto& key : keys) _shown[slot].insert(key.value);
    }
  }

  for (const Node::Entry& entry : _skins) {
    LoggingFaults([&] {
      Skin skin(entry.key.Text());
      for (const Node& source : OneOrMany(entry.value)) {
        if (source.IsScalar()) {
          TakeSheet(source, skin);
        } else {
          for (const auto& [key, picture] : source.Entries()) TakePicture(key, picture, skin);
        }
      }
      data._skins.push_back(std::move(skin));
    });
  }
}

void SkeletonReader::ReadBone(const Node& name, const Node& bone) {
  RejectOtherKeys(bone, {"parent", "at", "rotate", "scale"});
  if (name.Text() == "root") {
    _rig->bones[0].setup = ReadMount(bone);
  } else {
    // BoneOf finds only bones already added, so a parent has to be listed before its children.
    _rig->bones.push_back({name.Text(), bone.Find("parent") ? BoneOf(bone["parent"]) : 0, ReadMount(bone)});
  }
}

void SkeletonReader::ReadSlot(const Node& name, const Node& node) {
  if (!node.IsScalar()) RejectOtherKeys(node, {"bone", "picture", "show", "at", "rotate", "scale", "color", "alpha"});
  // A slot written as a plain name sits on that bone. In a map, a missing `bone` or `picture`
  // falls back to the slot's own name.
  Rig::Slot slot{.name = name.Text(),
                 .bone = BoneOf(node.IsScalar() ? node : ValueOr(node, "bone", name)),
                 .placement = ReadMount(node).ToAffine(),
                 .picture = ValueOr(node, "picture", name).Text()};
  if (const Node* color = node.Find("color")) ContentReader().Read(*color, slot.color);
  slot.color.a = ReadFloat(node["alpha"], slot.color.a);
  slot.attachment = AttachmentName(slot, node["show"].Text());
  // Grows in step with the rig's slots, so one index serves both lists.
  _shown.push_back({slot.name, slot.attachment});
  _rig->slots.push_back(std::move(slot));
}

int SkeletonReader::BoneOf(const Node& name) const {
  const auto bone = _rig->FindBone(name.Text());
  if (!bone) name.Fail(fmt::format("unknown bone '{}'", name.Text()));
  return *bone;
}

void SkeletonReader::TakeSheet(const Node& sheet, Skin& skin) const {
  bool tookAny = false;
  for (int index = 0; const Rig::Slot& slot : _rig->slots) {
    for (const std::string& attachment : _shown[index]) {
      // For a slot `arm` with the picture `limb`, attachment `arm` is sought as `limb` and
      // attachment `bent` as `limb-bent`.
      const std::string variant = attachment == slot.name ? "" : "-" + attachment;
      if (const Ref<Picture> picture =
              Assets::Find<Picture>(fmt::format("{}/{}{}", sheet.Text(), slot.picture, variant))) {
        skin.Set(index, attachment, {picture});
        tookAny = true;
      }
    }
    ++index;
  }
  // A sheet may lack pictures for some slots; only one that matches none is a fault.
  if (!tookAny) sheet.Fail(fmt::format("'{}' has no picture that is named like a slot", sheet.Text()));
}

void SkeletonReader::TakePicture(const Node& key, const Node& picture, Skin& skin) const {
  const std::string& text = key.Text();
  // A slot's full name wins over the split: `arm-left` is that slot if it exists, otherwise
  // attachment `left` of slot `arm`. Only the first dash divides.
  const size_t dash = _rig->FindSlot(text) ? std::string::npos : text.find('-');
  const auto slot = _rig->FindSlot(text.substr(0, dash));
  if (!slot) key.Fail(fmt::format("unknown slot '{}'", text.substr(0, dash)));

  if (picture.IsMap()) RejectOtherKeys(picture, {"picture", "at", "rotate", "scale"});
  skin.Set(*slot, dash == std::string::npos ? text : text.substr(dash + 1),
           {ContentReader().Read<Ref<Picture>>(picture.IsMap() ? picture["picture"] : picture),
            ReadMount(picture).ToAffine()});
}

}  // namespace Engine
