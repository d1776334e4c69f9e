/*
 * Keeps the list of zones that a draggable is in up to date, and raises its pointer and zone
 * events. SendZoneEvents drives the zone side: it casts for blockers, compares the zones found
 * with `zones` as the last call left it, and passes the differences on as enters and exits, then
 * stays and drags. Because that list carries over between calls, each result depends on the one
 * before. Without an override the cast uses the draggable collider, which OnLoad looks up if none
 * was assigned. Handlers run in the middle of all this and may change the list, disable the
 * draggable or destroy a zone, hence the repeated checks.
 */
#include "framework/core/drag/draggable_base.h"

#include "engine/render/sprite.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/input/collider_fitting.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/sockets/tags.h"
#include "framework/core/sockets/zone.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "framework/utility/types/layer_mask_names.h"

namespace Framework::Core {

using namespace Engine;

REGISTER_TYPE(DraggableBase, "Framework.Core.DraggableBase");

namespace {

// Inactive children are searched too; otherwise sprites that were hidden could not be found again
// to be shown. It switches the whole object that holds the sprite, so other components on that
// object go with it.
void SetSpritesActive(const Component& root, bool active) {
  for (const Ref<Sprite>& sprite : root.GetComponentsInChildren<Sprite>(Inactive::Include)) {
    if (sprite) sprite->GetGameObject().SetActive(active);
  }
}

// Null both for a zone that is gone and for one without a group of its own.
Ref<SortingGroup> GroupOf(const ZoneEventData& entry) {
  return entry.Zone ? entry.Zone->GetComponent<SortingGroup>() : nullptr;
}

}  // namespace

void DraggableBase::Describe(TypeBuilder<DraggableBase>& type) {
  using Self = DraggableBase;
  type.Base<Behaviour>()
      .Field("pointerDown", &Self::pointerDown)
      .Field("pointerUp", &Self::pointerUp)
      .Field("pointerTap", &Self::pointerTap)
      .Field("draggableCollider", &Self::draggableCollider)
      .Field("supportCollider", &Self::supportCollider)
      .Field("draggableRigidbody2D", &Self::draggableRigidbody2D, FromSelf)
      .Field("sortingGroup", &Self::sortingGroup, FromSelf)
      .Field("xOffsetInHand", &Self::xOffsetInHand)
      .Field("yOffsetInHand", &Self::yOffsetInHand)
      .Field("dropSound", &Self::dropSound)
      .Field("dropSoundPitch", &Self::dropSoundPitch)
      .Field("customDropSound", &Self::customDropSound)
      .Field("respawnInterval", &Self::respawnInterval)
      .Field("ignoreGravity", &Self::ignoreGravity)
      .Field("canBeCarried", &Self::canBeCarried)
      .Field("inputCoolDown", &Self::inputCoolDown)
      .Field("destroyForever", &Self::destroyForever)
      .Field("destroyOnlyIfActive", &Self::destroyOnlyIfActive)
      .Field("gravityScale", &Self::gravityScale)
      .Field("kinematicWhenDown", &Self::kinematicWhenDown)
      .Field("resetScaleAndRotationOnDrag", &Self::resetScaleAndRotationOnDrag)
      .Field("resetScaleAndRotationDuration", &Self::resetScaleAndRotationDuration)
      .Field("keyTag", &Self::keyTag)
      .Field("muteNextDropsound", &Self::muteNextDropsound)
      .Field("skipNextTap", &Self::skipNextTap)
      .Property("IsInHand", &Self::IsInHand)
      .Property("WasDragged", &Self::WasDragged)
      .Property("IsRespawning", &Self::IsRespawning, &Self::SetIsRespawning)
      .Property("DestroyOnlyIfActive", &Self::DestroyOnlyIfActive, &Self::SetDestroyOnlyIfActive)
      .Property("GetLowestPoint", &Self::GetLowestPoint)
      .Method("SetCollider", &Self::SetCollider)
      .Method("SwapCollider", &Self::SwapCollider)
      .Method("ShowSprites", &Self::ShowSprites)
      .Method("HideSprites", &Self::HideSprites);
}

void DraggableBase::OnLoad() {
  // An assigned collider is kept; the search fills in just the empty references.
  if (!draggableCollider) draggableCollider = FirstCollider(*this, true);
  if (!supportCollider) supportCollider = FirstCollider(*this, false);
}

float DraggableBase::GetLowestPoint() const {
  const float y = GetTransform().Position().y;
  // The collider's centre less half its height: at y 3, with an offset of -0.5 and a half height
  // of 0.25, the result is 2.25. Without a support collider the object's own y stands in.
  return supportCollider ? y + supportCollider->Offset().y - supportCollider->GetBounds().Extents().y : y;
}

void DraggableBase::SwapCollider(Ref<Collider> collider) {
  // The old one goes off before the new one comes on, so passing the collider already in use
  // leaves it enabled. Passing null disables the old one and leaves none.
  if (draggableCollider) draggableCollider->SetEnabled(false);
  draggableCollider = collider;
  if (draggableCollider) draggableCollider->SetEnabled(true);
}

void DraggableBase::ShowSprites() { SetSpritesActive(*this, true); }

void DraggableBase::HideSprites() { SetSpritesActive(*this, false); }

bool DraggableBase::ShouldIgnoreBackground(Vec2 worldPosition, int, int pointerIndex) {
  return shouldIgnoreBackground.All(worldPosition, pointerIndex);
}

void DraggableBase::OnPointerDown(Vec2 worldPosition, int pointerIndex) {
  pointerDown.Invoke();
  onPointerDown.Raise({worldPosition, pointerIndex, this});
}

void DraggableBase::OnPointerUp(Vec2 worldPosition, int pointerIndex, bool isTap, bool discarded) {
  pointerUp.Invoke();
  onPointerUp.Raise({worldPosition, pointerIndex, isTap, discarded, this});
}

void DraggableBase::OnPointerHold(Vec2 worldPosition, int pointerIndex) {
  onPointerHold.Raise({worldPosition, pointerIndex, this});
}

void DraggableBase::OnPointerMoved(Vec2 worldPosition, int pointerIndex, Vec2 delta) {
  onPointerMoved.Raise({worldPosition, delta, pointerIndex, this});
}

void DraggableBase::OnPointerDrag(Vec2 worldPosition, int pointerIndex, Vec2 delta) {
  onPointerDrag.Raise({worldPosition, delta, pointerIndex, this});
}

void DraggableBase::OnPointerTap(Vec2 worldPosition, int pointerIndex) {
  onPointerTap.Raise({worldPosition, pointerIndex, true, false, this});
}

int DraggableBase::BonusOrderWhenHeld() {
  int bonus = 0;
  // Handlers write through the reference; with none attached the bonus stays 0.
  bonusOrderWhenHeld.Raise(bonus);
  return bonus;
}

void DraggableBase::SendZoneEvents(Vec2 worldPosition, int pointerID, int pointerIndex, bool isDrag, Vec2 delta,
                                   Draggable& draggable) {
  // While disabled, the list is left as it was, with no exits announced.
  if (!Enabled()) return;
  const DraggableEventData drag{draggable, worldPosition, delta};
  const BlockerCast cast = GetBlockersUnderMe(worldPosition, pointerID, pointerIndex, isDrag, delta);

  // Starts as every zone of the last call and loses those found again, so what remains has been
  // left. With A, B and C in the list and B and D under it now, D is entered, A and C remain here,
  // and C exits before A.
  Zones left = zones;
  for (const Ref<Zone>& zone : IBlockerExtensions::GetSortedBlockers<Zone>(cast.blockers)) {
    if (!zone) continue;
    if (const int index = GetIndexInLastZones(*zone); index >= 0) {
      // A zone it was already in gets fresh colliders, but keeps the time, position and rotation
      // recorded on entry.
      zones[index]->OverlapingColliders = cast.colliders;
      std::erase(left, zones[index]);
      continue;
    }
    const auto entry = std::make_shared<ZoneEventData>(
        ZoneEventData{zone, Time::Now(), GetTransform().Position(), GetTransform().Rotation(), cast.colliders});
    OnZoneEnter(*entry, drag);
    zones.push_back(entry);
  }

  // A handler may end the carry, which empties the list and has then announced the exits itself.
  const auto isEntered = [&](const auto& entry) { return std::ranges::find(zones, entry) != zones.end(); };
  // An entry is erased after its exit is announced, so a handler can still find that zone in the
  // list.
  for (auto entry = left.rbegin(); entry != left.rend(); ++entry) {
    if (!(*entry)->Zone || !isEntered(*entry)) continue;
    OnZoneExit(**entry, drag);
    std::erase(zones, *entry);
  }

  SortZonesBySortingOrder(zones);
  // Walks a copy, since a handler may change `zones` during the loop. Membership is checked again
  // before the drag because the stay just announced may have ended the carry.
  for (const auto& entry : Zones(zones)) {
    if (isEntered(entry)) OnZoneStay(*entry, drag);
    if (isDrag && isEntered(entry)) OnZoneDrag(*entry, drag);
  }
}

LayerMask DraggableBase::ZoneLayers() {
  // The mask is kept once found, so later changes to the input manager's mask are not picked up.
  // If there is a runner but no input manager yet, nothing is kept: this call gets all layers and
  // the next one looks again.
  if (!layerMask) {
    const auto runner = Managers::ManagerRunner::FindManagerRunner();
    if (!runner) {
      layerMask = LayerMask::Of({LayerMaskNames::L_ZONE});
    } else if (const auto input = runner->GetManager<Managers::InputManager>()) {
      layerMask = input->raycastLayerMask;
    }
  }
  return layerMask.value_or(LayerMask::All());
}

BlockerCast DraggableBase::GetBlockersUnderMe(Vec2 worldPosition, int pointerID, int pointerIndex, bool isDrag,
                                              Vec2 delta) {
  const LayerMask layers = ZoneLayers();
  // The override receives the pointer's details and the mask; the default cast ignores the pointer
  // and goes by where the draggable collider is.
  if (zoneCastOverride) return zoneCastOverride(worldPosition, pointerID, pointerIndex, isDrag, delta, layers);
  return IBlockerExtensions::CastColliderForBlockers(draggableCollider, layers);
}

int DraggableBase::GetIndexInLastZones(const Zone& zone) const {
  const auto found = std::ranges::find_if(zones, [&](const auto& entry) { return entry->Zone.Get() == &zone; });
  return found != zones.end() ? static_cast<int>(found - zones.begin()) : -1;
}

// Asked anew for every announcement, so a handler that disables the draggable silences the rest of
// the same pass.
bool DraggableBase::CanAnnounce(const ZoneEventData& zone) const { return IsAlive() && Enabled() && zone.Zone; }

void DraggableBase::OnZoneEnter(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!CanAnnounce(zone)) return;
  zone.Zone->OnDraggableEnter(zone, drag);
  onZoneEnter.Raise(zone, drag);
}

void DraggableBase::OnZoneExit(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!CanAnnounce(zone)) return;
  zone.Zone->OnDraggableExit(zone, drag);
  onZoneExit.Raise(zone, drag);
}

void DraggableBase::OnZoneStay(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!CanAnnounce(zone)) return;
  zone.Zone->OnDraggableStay(zone, drag);
  onZoneStay.Raise(zone, drag);
}

void DraggableBase::OnZoneDrag(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!CanAnnounce(zone)) return;
  zone.Zone->OnDraggableDrag(zone, drag);
  onZoneDrag.Raise(zone, drag);
}

void DraggableBase::OnZoneDrop(const ZoneEventData& zone, const DraggableEventData& drag) {
  if (!CanAnnounce(zone)) return;
  onZoneDrop.Raise(zone, drag);
  // The listeners above may have destroyed the draggable or the zone, so both are checked again.
  // Enabled() is not, so a listener that merely disables the draggable doesn't keep the drop from
  // the zone.
  if (IsAlive() && zone.Zone) zone.Zone->OnDraggableDrop(zone, drag);
}

void DraggableBase::SortZonesBySortingOrder(Zones& entries) {
  // With C in front of B and B in front of A, the list A, B, C becomes B, C, A in one call and C,
  // B, A in the next. A pair in which either zone lacks a group keeps its order.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const Ref<SortingGroup> previous = GroupOf(*entries[i - 1]), current = GroupOf(*entries[i]);
    // A zone's group is mostly nested in its station's or toy's, so its own order means something only beside its
    // siblings: the whole chain decides, as it does for drawing.
    if (previous && current && SortingGroupExtensions::IsInFront(current, previous)) entries[i - 1].swap(entries[i]);
  }
}

}  // namespace Framework::Core
