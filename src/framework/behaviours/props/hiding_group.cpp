/*
 * Hides objects around a socket while a draggable sits in it, and shows them again when it leaves.
 * On reception the member component picks places near the socket, filters their children and joins
 * a group on each match, adding the group if needed. A group keeps its targets inactive while it
 * has members, so an object hidden by two draggables reappears only when both have left. The
 * member remembers the groups it joined, and leaves them on removal or on its own destruction.
 */
#include "framework/behaviours/props/hiding_group.h"

#include "framework/behaviours/conditions/text_match.h"
#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

REGISTER_TYPE(HidingGroup, "Framework.Extensions.HidingGroup");
REGISTER_TYPE(HidingGroupMember, "Framework.Extensions.HidingGroupMember");
REGISTER_ENUM(HidingGroupMember::SelectParent, "Framework.Extensions.HidingGroupMember+SelectParent", CurrentParent,
              NthParent, Self);

void HidingGroup::Describe(TypeBuilder<HidingGroup>& type) {
  type.Base<Behaviour>()
      .Field("targets", &HidingGroup::targets)
      .Field("members", &HidingGroup::members)
      .Field("autoDestroy", &HidingGroup::autoDestroy)
      .Method("Add", &HidingGroup::Add)
      .Method("Remove", &HidingGroup::Remove)
      .Method("RemoveAll", &HidingGroup::RemoveAll)
      .Method("Refresh", &HidingGroup::Refresh)
      .StaticMethod("AddTransformToHidingGroup", &HidingGroup::AddTransformToHidingGroup);
}

Ref<HidingGroup> HidingGroup::AddTransformToHidingGroup(Ref<Transform> groupTarget, Ref<Transform> memberTarget) {
  // A group that was emptied earlier in this frame is still there, but on its way out.
  const auto groups = groupTarget->GetComponents<HidingGroup>();
  const auto usable = std::ranges::find_if(groups, [](const HidingGroup* group) { return !group->_spent; });
  const Ref<HidingGroup> group =
      usable != groups.end() ? *usable : groupTarget->GetGameObject().AddComponent<HidingGroup>();
  group->Add(memberTarget);
  return group;
}

void HidingGroup::OnLoad() {
  if (targets.empty()) targets.emplace_back(GetGameObject());
}

// A member is listed once however often it is added, so a single Remove is enough to end its hold.
void HidingGroup::Add(Ref<Transform> member) {
  if (std::ranges::count(members, member) == 0) members.push_back(member);
  Refresh();
}

void HidingGroup::Remove(Ref<Transform> member) {
  std::erase(members, member);
  Refresh();
}

// Targets are cleared before Refresh, which then finds nothing to switch back on.
void HidingGroup::RemoveAll() {
  members.clear();
  targets.clear();
  Refresh();
}

// Works on a copy of the targets, since activating an object can run code that changes the list.
// An empty group with autoDestroy removes itself; clearing its targets first means that a late
// call on the dying group cannot reveal an object which a newer group has hidden.
void HidingGroup::Refresh() {
  for (const Ref<GameObject>& target : std::vector(targets)) {
    if (target) target->SetActive(members.empty());
  }
  if (!members.empty() || !autoDestroy) return;
  targets.clear();
  _spent = true;
  Destroy(this);
}

void HidingGroupMember::Describe(TypeBuilder<HidingGroupMember>& type) {
  type.Base<Behaviour>()
      .Field("parent", &HidingGroupMember::parent)
      .Field("byName", &HidingGroupMember::byName)
      .Field("nth", &HidingGroupMember::nth)
      .Field("sensitiveSearch", &HidingGroupMember::sensitiveSearch)
      .Field("hideTypes", &HidingGroupMember::hideTypes)
      .Field("hideNames", &HidingGroupMember::hideNames)
      .StaticMethod("Apply", &HidingGroupMember::Apply);
}

Ref<HidingGroupMember> HidingGroupMember::Apply(Ref<GameObject> object, SelectParent parent, Names hideTypes,
                                                Names hideNames) {
  const Ref<HidingGroupMember> member = object->AddComponent<HidingGroupMember>();
  member->parent = parent;
  member->hideTypes = std::move(hideTypes);
  member->hideNames = std::move(hideNames);
  return member;
}

// Reports unknown type names because ShouldHide takes them as no match, so a misspelt one would
// otherwise go unnoticed.
void HidingGroupMember::Check(Findings& findings) const {
  for (const std::string& name : hideTypes) {
    if (!Type::Find(name)) findings.Report(fmt::format("there is no type {} to hide", name));
  }
}

void HidingGroupMember::OnCreate() {
  const auto handler = GetComponent<SocketHandlerBase>();
  if (!handler) return;
  handler->onReceivedBySocket.Subscribe(this, &HidingGroupMember::JoinGroups);
  handler->onRemovedFromSocket.Subscribe(this, &HidingGroupMember::LeaveGroups);
}

// For a socket at Room/Shelf/Slot, Self gives Slot and CurrentParent gives Shelf, while NthParent
// with nth 2 gives those children of Room that match byName. If the ancestor does not exist,
// nothing is hidden.
std::vector<Ref<Transform>> HidingGroupMember::PlacesAround(Transform& socket) const {
  if (parent == SelectParent::Self) return {&socket};
  const Ref<Transform> ancestor =
      TransformExtensions::GetNthParent(socket, parent == SelectParent::NthParent ? nth : 1);
  if (!ancestor) return {};
  if (parent == SelectParent::CurrentParent) return {ancestor};
  std::vector<Ref<Transform>> places = ancestor->Children();
  std::erase_if(places, [this](const Transform* place) {
    if (!sensitiveSearch) return !ContainsIgnoringCase(place->Name(), byName);
    return place->Name() != byName && LowerCased(place->Name()).find(byName) == std::string::npos;
  });
  return places;
}

// With hideTypes of Draggable and hideNames of cup and plate, BlueCup is hidden only if it has a
// Draggable or a type derived from it. Under CurrentParent the socket itself is among the children
// tested, so filters that match it hide it too.
bool HidingGroupMember::ShouldHide(const Transform& object) const {
  const auto isOnIt = [&](const std::string& name) {
    const Type* type = Type::Find(name);
    return type && std::ranges::any_of(object.GetComponents<Component>(),
                                       [&](const Component* part) { return part->GetType().IsA(*type); });
  };
  const auto isInName = [&](const std::string& word) { return ContainsIgnoringCase(object.Name(), word); };
  return (hideTypes.empty() || std::ranges::any_of(hideTypes, isOnIt)) &&
         (hideNames.empty() || std::ranges::any_of(hideNames, isInName));
}

void HidingGroupMember::JoinGroups(Socket& socket) {
  for (const Ref<Transform>& place : PlacesAround(socket.GetTransform())) {
    for (const Ref<Transform>& child : place->Children()) {
      if (child && ShouldHide(*child))
        hidingGroups.push_back(HidingGroup::AddTransformToHidingGroup(child, GetTransform()));
    }
  }
}

// The list is emptied before the groups are left, so a repeated call, such as the one from
// OnDestroy, finds nothing to do.
void HidingGroupMember::LeaveGroups() {
  for (const Ref<HidingGroup>& group : std::exchange(hidingGroups, {})) {
    if (group) group->Remove(GetTransform());
  }
}

}  // namespace Framework::Extensions
