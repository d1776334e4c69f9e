#pragma once

#include "engine/animation/skeleton_data.h"

namespace Engine {

/// Reads a skeleton file and those it includes. A faulty skin or animation is logged and left out; anything else
/// throws `ContentError`.
class SkeletonReader {
 public:
  explicit SkeletonReader(const Node& file) { Include(file); }

  /// A file without slots or without skins is only a part of others, and leaves the data empty.
  void Fill(SkeletonData& data);

 private:
  using Section = std::vector<Node::Entry>;

  void Include(const Node& file);
  void ReadBone(const Node& name, const Node& bone);
  void ReadSlot(const Node& name, const Node& slot);
  int BoneOf(const Node& name) const;
  void TakeSheet(const Node& sheet, Skin& skin) const;
  void TakePicture(const Node& key, const Node& picture, Skin& skin) const;

  Section _bones, _slots, _skins, _animations, _always;
  std::optional<float> _mix;
  std::set<std::string> _including;

  std::shared_ptr<Rig> _rig = std::make_shared<Rig>();
  std::vector<std::set<std::string>> _shown;  ///< The attachments that each slot is ever asked to show.
};

}  // namespace Engine
