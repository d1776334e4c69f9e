#pragma once

#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

/// Keeps its targets inactive for as long as it has members.
class HidingGroup : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<HidingGroup>& type);

  /// Adds a group to `groupTarget` if it has none.
  static Engine::Ref<HidingGroup> AddTransformToHidingGroup(Engine::Ref<Engine::Transform> groupTarget,
                                                            Engine::Ref<Engine::Transform> memberTarget);

  void Add(Engine::Ref<Engine::Transform> member);
  void Remove(Engine::Ref<Engine::Transform> member);
  /// The targets stay hidden.
  void RemoveAll();
  void Refresh();

 private:
  void OnLoad() override;

  /// Its own object, unless content names others.
  std::vector<Engine::Ref<Engine::GameObject>> targets;
  std::vector<Engine::Ref<Engine::Transform>> members;
  /// It removes itself when the last member leaves.
  bool autoDestroy = true;
  bool _spent = false;
};

/// On a draggable: while it sits in a socket, hides some of the objects around that.
class HidingGroupMember : public Engine::Behaviour {
 public:
  /// Whose children are hidden: the socket's parent's, those of an ancestor's children, or the socket's own.
  enum class SelectParent { CurrentParent, NthParent, Self };
  using Names = std::vector<std::string>;

  static void Describe(Engine::TypeBuilder<HidingGroupMember>& type);

  static Engine::Ref<HidingGroupMember> Apply(Engine::Ref<Engine::GameObject> object, SelectParent parent,
                                              Names hideTypes, Names hideNames);

  void Check(Engine::Findings& findings) const override;

 private:
  void OnCreate() override;
  void OnDestroy() override { LeaveGroups(); }
  std::vector<Engine::Ref<Engine::Transform>> PlacesAround(Engine::Transform& socket) const;
  bool ShouldHide(const Engine::Transform& object) const;
  void JoinGroups(Core::Socket& socket);
  void LeaveGroups();

  SelectParent parent = SelectParent::CurrentParent;
  /// These three are for `NthParent`.
  std::string byName;
  int nth = 0;
  bool sensitiveSearch = false;
  /// An object must have one of the components, and one of the words in its name. An empty list lets all through.
  Names hideTypes, hideNames;

  std::vector<Engine::Ref<HidingGroup>> hidingGroups;
};

}  // namespace Framework::Extensions
