/*
 * Drives the carousels of clothes: a ring of entries shown through a row of fixed nodes, where the
 * piece at the centre node is the one being worn. A tap on an element asks its carousel to move;
 * the carousel slides the elements, and arriving at or leaving the centre equips or unequips
 * through the dressing room scene. The scene's events tell a carousel to load a pet's clothes or
 * to undo a try-on. Each change of centre is also announced to the bar, which swaps its acquire
 * button, and each move to the markers, which show the carousel moved last.
 */
#include "game/collections/dressing_room_list.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/actors/actor.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/collections/dressing_room.h"
#include "game/economy/shop/button_acquire_possession.h"
#include "game/ui/widgets/jiggler.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::AnalyticsSender;

namespace {

constexpr std::string_view ValidationRoutine = "Validate", EnableShiftingCall = "EnableShifting";

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Held as a service so that the carousels share one event, and a marker can hear them without
// knowing them.
struct CarouselEvents {
  Event<DressingRoomList&> moved;
};

// For parts that are optional in the template and may not be set.
void KillTweens(const Ref<Transform>& transform) {
  if (transform) Tweens::Kill(*transform);
}

}  // namespace

REGISTER_TYPE(CosmeticsScaleExceptionClass, "CosmeticsScaleExceptionClass");
REGISTER_TYPE(DressingRoomElement, "DressingRoomElement");
REGISTER_TYPE(DressingRoomList, "DressingRoomList");
REGISTER_TYPE(DressingRoomButton, "DressingRoomButton");
REGISTER_TYPE(CosmeticsUIBar, "CosmeticsUIBar");

// The element.

void CosmeticsScaleExceptionClass::Describe(TypeBuilder<CosmeticsScaleExceptionClass>& type) {
  type.Field("StringIdentifiersList", &CosmeticsScaleExceptionClass::StringIdentifiersList)
      .Field("NewLocalScale", &CosmeticsScaleExceptionClass::NewLocalScale);
}

void DressingRoomElement::Describe(TypeBuilder<DressingRoomElement>& type) {
  type.Base<Behaviour>()
      .Field("_canvas", &DressingRoomElement::_canvas, FromSelf)
      .Field("_group", &DressingRoomElement::_group, FromSelf | Required)
      .Field("_buttonAcquirePossession", &DressingRoomElement::_buttonAcquirePossession)
      .Field("_buttonEquipElement", &DressingRoomElement::_buttonEquipElement, Required)
      .Field("gotoAlbumButton", &DressingRoomElement::gotoAlbumButton)
      .Field("_icon", &DressingRoomElement::_icon, Required)
      .Field("_title", &DressingRoomElement::_title)
      .Field("_display", &DressingRoomElement::_display)
      .Field("_emptySprite", &DressingRoomElement::_emptySprite)
      .Field("_shadow", &DressingRoomElement::_shadow)
      .Field("_lockImage", &DressingRoomElement::_lockImage, Required)
      .Field("_toScale", &DressingRoomElement::_toScale)
      .Field("_toOffset", &DressingRoomElement::_toOffset, Required)
      .Field("_displayOffset", &DressingRoomElement::_displayOffset)
      .Field("_scaleExceptionsList", &DressingRoomElement::_scaleExceptionsList)
      .Field("currencyChangedAnalytics", &DressingRoomElement::currencyChangedAnalytics);
}

void DressingRoomElement::OnCreate() {
  // Acquired serves both for a tap and for a purchase: either way the element is brought to the
  // centre.
  _buttonEquipElement->onClick.Subscribe(this, &DressingRoomElement::Acquired);
  if (_buttonAcquirePossession) {
    _buttonAcquirePossession->OnClickedButton_PossessionAvailable.Subscribe(this, &DressingRoomElement::Acquired);
    // It starts only once it has its cosmetic; the empty place never gives it one.
    _buttonAcquirePossession->SetEnabled(false);
  }
  if (gotoAlbumButton) gotoAlbumButton->GetGameObject().SetActive(false);
}

void DressingRoomElement::OnFirstFrame() { Jiggler::JiggleTransformScale(&GetTransform(), 0.5f); }

// The cosmetic belongs to the catalogue and outlives this element, so its event must let go of the
// element. The animations are killed because they act on parts that go with it.
void DressingRoomElement::OnDestroy() {
  Tweens::Kill(GetTransform());
  KillTweens(&_icon->GetTransform());
  Tweens::Kill(*_group);
  KillTweens(_toScale);
  if (_display) {
    Tweens::Kill(_display->GetTransform());
    Tweens::Kill(*_display);
  }
  if (_cosmeticsInfo) _cosmeticsInfo->OnAcquired.UnsubscribeAll(this);
  if (_buttonAcquirePossession) _buttonAcquirePossession->GetButton().onClick.UnsubscribeAll(this);
}

// The lock's parent is what UpdateLock switches on and off, so that is what is asked here.
bool DressingRoomElement::IsLockShown() const {
  return _lockImage->GetTransform().Parent()->GetGameObject().ActiveSelf();
}

// Fills a new element either with a cosmetic or, for null, as the empty place that stands for
// wearing nothing. Both ways set _iconInitialPosition, the height the icon returns to in Unequip,
// and end with the icon placed there.
void DressingRoomElement::Setup(DressingRoomList& list, Ref<Game::CosmeticsInfo> cosmetic) {
  _dressingRoomList = &list;
  _cosmeticsInfo = cosmetic;
  if (cosmetic) {
    if (_buttonAcquirePossession) {
      // The cosmetic must be in place before the button is enabled, because the button starts with
      // it.
      _buttonAcquirePossession->info = cosmetic;
      _buttonAcquirePossession->SetEnabled(true);
    }
    cosmetic->OnAcquired.Subscribe(this, &DressingRoomElement::CosmeticAcquired);
    GetGameObject().SetName("Element : " + cosmetic->Name());
    _hasDisplay = cosmetic->HasDisplay && _display;
    // A piece shown on a stand rests at the stand's offset, if there is one; otherwise the icon's
    // own height in the template counts.
    const Ref<Transform> rest = _hasDisplay && _displayOffset ? _displayOffset : Ref(&_icon->GetTransform());
    _iconInitialPosition = rest->LocalPosition().y;
    if (_display) _display->GetGameObject().SetActive(_hasDisplay);
    if (cosmetic->Sprite) _icon->SetPicture(cosmetic->Sprite);
    if (gotoAlbumButton && !cosmetic->IsAcquired() && cosmetic->unlockFromAlbum) {
      gotoAlbumButton->GetGameObject().SetActive(true);
      gotoAlbumButton->onClick.Subscribe(this, [this] {
        if (const auto scene = DressingRoomScene::Instance()) scene->OpenBookScene(*_cosmeticsInfo);
      });
    }
    const std::string id = Lowered(cosmetic->ID);
    for (const CosmeticsScaleExceptionClass& exception : _scaleExceptionsList) {
      for (const std::string& identifier : exception.StringIdentifiersList) {
        // A match anywhere in the id is enough. Only the id is lowered, so the identifiers have to
        // be written in lower case, and if several match, the last one sets the scale.
        if (id.find(identifier) != std::string::npos) _icon->GetTransform().SetLocalScale(exception.NewLocalScale);
      }
    }
    if (_title) _title->SetText(cosmetic->Name_);
  } else {
    if (_buttonAcquirePossession) {
      // With no cosmetic to offer, the plain click is used to bring the empty place to the centre.
      _buttonAcquirePossession->GetButton().onClick.Subscribe(this, &DressingRoomElement::Acquired);
      _buttonAcquirePossession->HideAllButtons();
    }
    GetGameObject().SetName("Element : Empty");
    _hasDisplay = false;
    _iconInitialPosition = _icon->GetTransform().LocalPosition().y;
    if (_display) _display->GetGameObject().SetActive(false);
    if (_emptySprite) _icon->SetPicture(_emptySprite);
    if (_shadow) _shadow->GetGameObject().SetActive(false);
    if (_title) _title->SetText("Empty");
  }
  UpdateLock();
  Transform& icon = _icon->GetTransform();
  icon.SetLocalPosition({icon.LocalPosition().x, _iconInitialPosition, icon.LocalPosition().z});
}

void DressingRoomElement::UpdateLock() {
  // The empty place has nothing to own, so it shows no lock.
  _lockImage->GetTransform().Parent()->GetGameObject().SetActive(_cosmeticsInfo && !_cosmeticsInfo->IsAcquired());
}

void DressingRoomElement::Acquired() {
  if (_dressingRoomList) _dressingRoomList->ChangeCurrent(*this);
  UpdateLock();
}

// Unsubscribes first so that one element handles one purchase, then moves the piece to the centre
// and redraws its lock. The analytics get the price as a negative amount: a price of 100 is sent
// as -100.
void DressingRoomElement::CosmeticAcquired() {
  _cosmeticsInfo->OnAcquired.UnsubscribeAll(this);
  Acquired();
  if (!_cosmeticsInfo->UnlockWithAd() && currencyChangedAnalytics)
    currencyChangedAnalytics->SendEvent("Coin", "Cosmetic", "", _cosmeticsInfo->SkinName, -_cosmeticsInfo->Price);
}

void DressingRoomElement::TurnDrawingOrderOverrideOff() {
  if (_canvas) _canvas->SetOverridesSorting(false);
}

// Puts the piece on pet and double and plays its rise. The factor s stretches all the times: 1 for
// a normal move, 0.01 when a list is loaded and the piece should be in place practically at once.
// The empty place returns early, so centring it adds nothing.
void DressingRoomElement::Equip(float s) {
  const auto scene = DressingRoomScene::Instance();
  if (!_dressingRoomList || !_cosmeticsInfo || !scene) return;
  const float d = _dressingRoomList->AnimationDuration(), f = s * FADE_DURATION;
  TurnDrawingOrderOverrideOff();
  scene->EquipCosmetics(_cosmeticsInfo);
  if (_toScale) Tweens::Scale(*_toScale, EquipScale, d * s);
  if (_hasDisplay) {
    Tweens::Scale(_display->GetTransform(), EquipScale, f);
    Tweens::Fade(*_display, 0, f);
  }
  // The icon rises onto the pet and fades out there; the button answers again once it has arrived.
  Tweens::LocalMoveY(_icon->GetTransform(), _toOffset->LocalPosition().y, d * s).OnComplete(this, [this] {
    TurnDrawingOrderOverrideOff();
    if (_buttonAcquirePossession) _buttonAcquirePossession->EnableButtonInteractability();
  });
  // The fade starts 0.1 before the rise ends: with a duration of 0.5 and s of 1, after 0.4.
  // Durations under 0.1 start it at once instead of giving a negative delay.
  Tweens::Fade(*_group, 0, f).SetDelay(std::max(d - 0.1f, 0.0f) * s);
  if (_buttonAcquirePossession) _buttonAcquirePossession->DisableButtonInteractability();
}

// Equip in reverse: the piece comes off and the icon sinks back to its resting height. The
// animation runs even without a scene, unlike in Equip.
void DressingRoomElement::Unequip(float s) {
  if (!_dressingRoomList || !_cosmeticsInfo) return;
  const float d = _dressingRoomList->AnimationDuration(), f = s * FADE_DURATION;
  TurnDrawingOrderOverrideOff();
  if (const auto scene = DressingRoomScene::Instance()) scene->UnequipCosmetics(_cosmeticsInfo);
  if (_toScale) Tweens::Scale(*_toScale, 1.0f, d * s);
  if (_hasDisplay) {
    // The stand waits until the icon is nearly back before it reappears.
    const float delay = std::max(d - 0.1f, 0.0f) * s;
    Tweens::Scale(_display->GetTransform(), 1.0f, f).SetDelay(delay);
    Tweens::Fade(*_display, 1, f).SetDelay(delay);
  }
  Tweens::LocalMoveY(_icon->GetTransform(), _iconInitialPosition, d * s);
  Tweens::Fade(*_group, 1, f);
}

// The carousel.

Event<DressingRoomList&>& DressingRoomList::OnAnyEvent() { return Service<CarouselEvents>().moved; }

void DressingRoomList::Describe(TypeBuilder<DressingRoomList>& type) {
  type.Base<Behaviour>()
      .Field("_defaultAtStart", &DressingRoomList::_defaultAtStart)
      .Field("_cosmeticsList", &DressingRoomList::_cosmeticsList)
      .Field("SlotNames", &DressingRoomList::SlotNames)
      .Field("_elementTemplates", &DressingRoomList::_elementTemplates)
      .Field("_elementsParent", &DressingRoomList::_elementsParent, Required)
      .Field("_nodesParent", &DressingRoomList::_nodesParent, Required)
      .Field("_bufferNodes", &DressingRoomList::_bufferNodes)
      .Field("_animationDuration", &DressingRoomList::_animationDuration)
      .Field("_lockImage", &DressingRoomList::_lockImage, Required)
      .Field("_lockAnimationCurve", &DressingRoomList::_lockAnimationCurve)
      .Field("_actorParticleSystem", &DressingRoomList::_actorParticleSystem)
      .Field("_lastRewarded", &DressingRoomList::_lastRewarded)
      .Property("SelectedIndex", &DressingRoomList::SelectedIndex)
      .Property("Shifting", &DressingRoomList::Shifting)
      .Property("IsLockShown", &DressingRoomList::IsLockShown)
      .Property("EntryCount", [](const DressingRoomList& list) { return static_cast<int>(list.Entries().size()); })
      .Property("CentreId",
                [](const DressingRoomList& list) {
                  const auto centre = list.CentreElement();
                  return centre && centre->CosmeticsInfo() ? centre->CosmeticsInfo()->ID : std::string("none");
                })
      .Method("NextOne", [](DressingRoomList& list) { list.Next(1); })
      .Method("PreviousOne", [](DressingRoomList& list) { list.Previous(1); });
}

// Looks for a prize belonging to this carousel, then prepares the nodes and entries. The elements
// themselves come later, when the scene announces the pet.
void DressingRoomList::OnCreate() {
  if (_lastRewarded) {
    for (const auto& possession : _lastRewarded->PossessionInfo) {
      std::string id = Lowered(possession->ID);
      std::replace(id.begin(), id.end(), '_', '-');
      const auto slot = std::find_if(SlotNames.begin(), SlotNames.end(), [&](const std::string& name) {
        // Ids and slot names are compared in lower case, with underscores in the id turned to
        // hyphens: "Gold_Hat" becomes "gold-hat" and matches a slot named "Hat". The first match
        // wins, and the id is kept in its original spelling for the exact comparisons later.
        return id.find(Lowered(name)) != std::string::npos;
      });
      if (slot == SlotNames.end()) continue;
      _rewardId = possession->ID;
      break;
    }
  }
  _nodes = _nodesParent->Children();
  // Runs parallel to _nodes: the same index gives a place and the element now standing there, or
  // null.
  _elements.assign(_nodes.size(), nullptr);
  BuildEntries();
  HideLock();
  if (const auto scene = DressingRoomScene::Instance()) {
    scene->OnBeforeActorChanged.Subscribe(this, &DressingRoomList::BeforeActorChanged);
    scene->OnActorChanged.Subscribe(this, &DressingRoomList::ActorChanged);
    scene->OnPrepareUnloadScene.Subscribe(this, &DressingRoomList::PrepareUnload);
  }
  PossessionInfo::OnAcquiredAnyPossession().Subscribe(this, &DressingRoomList::AcquiredAnyPossession);
}

void DressingRoomList::OnDestroy() {
  // A prize is put forward on one visit only; left here, it would come up again on the next.
  if (_lastRewarded) _lastRewarded->PossessionInfo.clear();
  PossessionInfo::OnAcquiredAnyPossession().UnsubscribeAll(this);
  if (const auto scene = DressingRoomScene::Instance()) {
    scene->OnBeforeActorChanged.UnsubscribeAll(this);
    scene->OnActorChanged.UnsubscribeAll(this);
    scene->OnPrepareUnloadScene.UnsubscribeAll(this);
  }
  KillTweens(_lockImage->GetTransform().Parent());
}

// Builds the ring in catalogue order, keeping the cosmetics whose slot this carousel serves. A
// prize already won goes in ahead of them, and the empty place comes last.
void DressingRoomList::BuildEntries() {
  for (const auto& child : _elementsParent->Children()) Destroy(child->GetGameObject());
  if (!_cosmeticsList) return;
  const int templates = static_cast<int>(_elementTemplates.size());
  for (const auto& cosmetic : _cosmeticsList->Infos) {
    const auto slot = std::find(SlotNames.begin(), SlotNames.end(), cosmetic->SlotName);
    const int s = slot == SlotNames.end() ? -1 : static_cast<int>(slot - SlotNames.begin());
    // The slot's position picks the template, and slots beyond the last template share that one:
    // with two templates, slot 2 gives min(2, 1) = 1. An unknown slot gives -1 and is skipped.
    const int t = std::min(s, templates - 1);
    if (t < 0 || !_elementTemplates[t]) continue;
    if (!_rewardId.empty() && !_rewardLoadedInList) {
      if (const auto reward = _cosmeticsList->GetCosmeticsByID(_rewardId); reward && reward->IsAcquired()) {
        _entries.push_back({reward, _elementTemplates[t]});
        _rewardLoadedInList = true;
      }
    }
    // Keeps the prize, which went in ahead of its turn, from being listed again when the loop
    // reaches it.
    const bool listed = std::any_of(_entries.begin(), _entries.end(),
                                    [&](const auto& entry) { return entry.Cosmetics->ID == cosmetic->ID; });
    // The pass's prizes are offered only once won. The album's are shown before that too, locked: their album
    // button is the way to the page that awards them, and it shows only while they are not yet won.
    if (!cosmetic->UnlockableFromBuddyPass || cosmetic->IsAcquired()) {
      if (!listed) _entries.push_back({cosmetic, _elementTemplates[t]});
    }
  }
  // Must stay last: ActorChanged finds the empty place at size - 1, and an index of -1 wraps round
  // to it.
  if (templates > 0) _entries.push_back({nullptr, _elementTemplates[0]});
}

// Wraps any index into the ring, negative ones too: with 5 entries, -1 gives 4 and 7 gives 2. An
// empty ring gives 0, which is no valid entry, so callers check for that before they index.
int DressingRoomList::Safe(int index) const {
  const int count = static_cast<int>(_entries.size());
  if (count == 0) return 0;
  return ((index % count) + count) % count;
}

// Compares by name. The -1 for a piece not listed is usable as it is: LoadCosmeticsList wraps it
// to the last entry.
int DressingRoomList::EntryIndex(const CosmeticsInfo& cosmetic) const {
  const auto at = std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) {
    return entry.Cosmetics && entry.Cosmetics->Name() == cosmetic.Name();
  });
  return at == _entries.end() ? -1 : static_cast<int>(at - _entries.begin());
}

Ref<DressingRoomElement> DressingRoomList::CentreElement() const {
  return _elements.empty() ? nullptr : _elements[static_cast<size_t>(HalfNodesCount())];
}

bool DressingRoomList::IsLockShown() const { return _lockImage->GetTransform().Parent()->GetGameObject().ActiveSelf(); }

// -1 for an element that is no longer in the row, such as one already slid out.
int DressingRoomList::NodeOf(const DressingRoomElement& element) const {
  const auto at = std::find(_elements.begin(), _elements.end(), Ref(&element));
  return at == _elements.end() ? -1 : static_cast<int>(at - _elements.begin());
}

// Makes an element for the wrapped entry and stands it at the node. It does nothing if the ring is
// empty or the entry has no template, so a node may stay null.
void DressingRoomList::LoadInto(int node, int entry) {
  if (_entries.empty()) return;
  const CosmeticsTemplatePair& pair = _entries[static_cast<size_t>(Safe(entry))];
  if (!pair.Template) return;
  const Ref<DressingRoomElement> element = Instantiate(*pair.Template, Placement{.parent = _elementsParent.Get()});
  element->GetTransform().SetLocalScale({1, 1, 1});
  element->Setup(*this, pair.Cosmetics);
  element->GetTransform().SetPosition(_nodes[static_cast<size_t>(node)]->Position());
  _elements[static_cast<size_t>(node)] = element;
}

// Rebuilds the row around the selected entry, without sliding. The centre piece is equipped here
// too, so loading a list also dresses the pet.
void DressingRoomList::LoadCosmeticsList(int selected) {
  _selectedCosmeticIndex = Safe(selected);
  for (const auto& child : _elementsParent->Children()) Destroy(child->GetGameObject());
  std::fill(_elements.begin(), _elements.end(), nullptr);
  const int count = static_cast<int>(_nodes.size()), half = HalfNodesCount();
  // Two nodes at each end stay free as buffers. With 9 nodes and the centre at 4, nodes 2 to 6 get
  // the entries from selected - 2 to selected + 2.
  for (int n = 2; n <= count - 3; ++n) LoadInto(n, _selectedCosmeticIndex + n - half);
  if (const Ref<DressingRoomElement> centre = CentreElement()) {
    centre->Equip(0.01f);
    UpdateLock(centre->CosmeticsInfo());
    OnChangeCurrentElement.Raise(*this, centre, 0);
  }
}

// Moves one element between nodes and lets the centre decide about clothes: arriving there equips,
// leaving it unequips. With from and to both at the centre it equips again. A closing element is
// one going into a buffer to be destroyed.
void DressingRoomList::Slide(Ref<DressingRoomElement> element, int from, int to, bool closing) {
  if (!element) return;
  _elements[static_cast<size_t>(to)] = element;
  const int half = HalfNodesCount();
  Tween move = Tweens::Move(element->GetTransform(), _nodes[static_cast<size_t>(to)]->Position(), _animationDuration);
  if (to == half) {
    element->Equip(1);
    UpdateLock(element->CosmeticsInfo());
  } else if (from == half) {
    element->Unequip(1);
  }
  if (!closing) return;
  // It slides out of sight into a buffer node, and goes when it gets there.
  _shifting = true;
  move.OnComplete(this, [this, to] {
    if (const Ref<DressingRoomElement> gone = std::exchange(_elements[static_cast<size_t>(to)], nullptr))
      Destroy(gone->GetGameObject());
    // Moves count the index on without wrapping, so it is brought back into the ring here.
    _selectedCosmeticIndex = Safe(_selectedCosmeticIndex);
    _shifting = false;
  });
  // Opens the carousel again after the same time by a second way, so that it doesn't depend on the
  // animation's end alone.
  CallLater(EnableShiftingCall, _animationDuration, [this] { _shifting = false; });
}

// Moves the ring on by up to _bufferNodes places: new elements are loaded into the right buffer,
// then the whole row slides left. With 9 nodes, 2 buffers, the centre at 4 and an amount of 1,
// node 7 gets entry selected + 3, node 2 slides to 1 and goes, and node 7 ends at 6.
void DressingRoomList::Next(int amount) {
  if (_shifting || _entries.empty() || amount <= 0) return;
  const int b = _bufferNodes, c = std::min(b, amount), n = static_cast<int>(_nodes.size()), h = HalfNodesCount();
  for (int i = 0; i < c; ++i) LoadInto(n - b + i, _selectedCosmeticIndex + i + n - h - b);
  _selectedCosmeticIndex += c;
  // The row is taken out whole and refilled by Slide, so an element written to its new node can't
  // overwrite one still to be moved.
  const std::vector<Ref<DressingRoomElement>> before = std::exchange(_elements, decltype(_elements)(_nodes.size()));
  // Goes from left to right, so the old centre is unequipped before the new one is equipped.
  for (int i = 0; b + i < n; ++i) Slide(before[static_cast<size_t>(b + i)], b + i, b - c + i, i < c);
  for (int i = n - b; i < n; ++i) _elements[static_cast<size_t>(i)] = nullptr;
  OnChangeCurrentElement.Raise(*this, CentreElement(), 1);
  OnAnyEvent().Raise(*this);
}

// The mirror of Next. With 9 nodes, 2 buffers and the centre at 4, an amount of 1 loads entry
// selected - 3 into node 1, then node 6 slides to 7 and goes. New elements go to node 1 and then
// 0, so this counts on no more than two buffers.
void DressingRoomList::Previous(int amount) {
  if (_shifting || _entries.empty() || amount <= 0) return;
  const int b = _bufferNodes, c = std::min(b, amount), n = static_cast<int>(_nodes.size()), h = HalfNodesCount();
  for (int i = 0; i < c; ++i) LoadInto(1 - i, _selectedCosmeticIndex - i + h + b - n);
  _selectedCosmeticIndex -= c;
  const std::vector<Ref<DressingRoomElement>> before = std::exchange(_elements, decltype(_elements)(_nodes.size()));
  // Goes from right to left, which again takes the old centre off before the new one goes on.
  for (int from = n - 1 - b, handled = 0; from >= 0; --from, ++handled)
    Slide(before[static_cast<size_t>(from)], from, from + c, handled < c);
  for (int i = 0; i < b; ++i) _elements[static_cast<size_t>(i)] = nullptr;
  OnChangeCurrentElement.Raise(*this, CentreElement(), -1);
  OnAnyEvent().Raise(*this);
}

// Equips the centre piece again without moving the row. This is how a tap on the centre puts back
// a piece that validation has taken off.
void DressingRoomList::Recentre() {
  const int half = HalfNodesCount();
  const Ref<DressingRoomElement> centre = CentreElement();
  if (!centre) return;
  Slide(centre, half, half, false);
  OnChangeCurrentElement.Raise(*this, centre, 0);
  OnAnyEvent().Raise(*this);
}

// Turns the element's distance from the centre into a move: with the centre at 4, node 6 gives
// Next(2) and node 3 gives Previous(1). An element farther off than the buffers can supply is
// ignored.
void DressingRoomList::ChangeCurrent(DressingRoomElement& element) {
  const int node = NodeOf(element);
  if (node < 0) return;
  const int d = node - HalfNodesCount();
  if (std::abs(d) > _bufferNodes) return;
  if (d > 0) return Next(d);
  if (d < 0) return Previous(-d);
  Recentre();
}

void DressingRoomList::HideLock() {
  Transform& lock = *_lockImage->GetTransform().Parent();
  Tweens::Kill(lock);
  // A swing stopped halfway would leave the lock tilted the next time it shows.
  lock.SetLocalRotation({});
  lock.GetGameObject().SetActive(false);
}

// Shows the lock for a piece not owned and swings it from upright; the old swing is killed first
// so the two don't pull against each other. The empty place and owned pieces hide it.
void DressingRoomList::UpdateLock(Ref<CosmeticsInfo> cosmetic) {
  if (!cosmetic || cosmetic->IsAcquired()) return HideLock();
  Transform& lock = *_lockImage->GetTransform().Parent();
  lock.GetGameObject().SetActive(true);
  Tweens::Kill(lock);
  lock.SetLocalRotation({});
  Tweens::LocalRotate(lock, {0, 0, LockAnimationRotation}, LockAnimationDuration).SetEase(_lockAnimationCurve);
}

void DressingRoomList::BeforeActorChanged(CosmeticsBehaviour& display, Ref<Actor> previous) {
  // The first event comes from the room's own opening, when no pet has been left yet and there is
  // nothing to undo.
  if (std::exchange(_firstOnBeforeActorChange, false)) {
    if (_defaultAtStart) Recentre();
    return;
  }
  if (display.HasInvalidCosmeticsOn()) StartValidation(display, previous);
}

void DressingRoomList::StartValidation(CosmeticsBehaviour& display, Ref<Actor> actor) {
  // A new validation replaces one still waiting, so the clothes are not taken off twice.
  StopRoutines(ValidationRoutine);
  StartRoutine(Validate(&display, actor), ValidationRoutine);
}

// Undoes a try-on with some show: the lock swings, then the particles play as the piece comes off.
// Each carousel looks at its own centre only; if that is owned, the piece on trial is another's,
// and this one just plays the particles. The pet is handed in because the scene may have moved on
// to the next one during the wait.
Routine DressingRoomList::Validate(Ref<CosmeticsBehaviour> display, Ref<Actor> actor) {
  _selectedCosmeticIndex = Safe(_selectedCosmeticIndex);
  const Ref<CosmeticsInfo> centre =
      _entries.empty() ? nullptr : _entries[static_cast<size_t>(_selectedCosmeticIndex)].Cosmetics;
  if (centre && !centre->IsAcquired()) {
    UpdateLock(centre);
    co_await Seconds(LockAnimationDuration);
    if (_actorParticleSystem) _actorParticleSystem->Play();
    // What was only tried on comes off both: the double and the pet it stood for.
    if (display) display->ValidateCosmetics();
    if (actor && actor->GetCosmeticsBehaviour()) actor->GetCosmeticsBehaviour()->ValidateCosmetics();
    HideLock();
  } else if (_actorParticleSystem) {
    _actorParticleSystem->Play();
  }
}

// Brings the carousel in line with the pet now shown: a prize just won comes first, then the first
// worn piece of this carousel's slots, then the empty place.
void DressingRoomList::ActorChanged(CosmeticsBehaviour& worn, Ref<Actor>) {
  if (!_rewardId.empty()) {
    for (const auto& cosmetic : _cosmeticsList->Infos) {
      if (cosmetic->ID != _rewardId) continue;
      if (!cosmetic->IsAcquired()) break;
      // Cleared so that the prize is put on one pet only, not on each one visited afterwards.
      _rewardId.clear();
      // The prize goes on in place of what this carousel's slots had on, and of nothing else: the clothes of the other
      // carousel stay on the pet.
      TakeOffOwnSlots(worn);
      LoadCosmeticsList(EntryIndex(*cosmetic));
      break;
    }
    return;
  }
  for (const auto& cosmetic : worn.Cosmetics) {
    if (std::find(SlotNames.begin(), SlotNames.end(), cosmetic->SlotName) == SlotNames.end()) continue;
    LoadCosmeticsList(EntryIndex(*cosmetic));
    if (_defaultAtStart) Recentre();
    // Leaves the loop at once, because loading equips the piece and that may change the very list
    // being walked.
    return;
  }
  LoadCosmeticsList(static_cast<int>(_entries.size()) - 1);
  if (_defaultAtStart) Recentre();
}

void DressingRoomList::TakeOffOwnSlots(CosmeticsBehaviour& worn) {
  const auto scene = DressingRoomScene::Instance();
  if (!scene) return;
  // A copy, since unequipping takes pieces out of the pet's own list while this goes through them.
  const std::vector<Ref<CosmeticsInfo>> on = worn.Cosmetics;
  for (const auto& cosmetic : on) {
    if (cosmetic && std::find(SlotNames.begin(), SlotNames.end(), cosmetic->SlotName) != SlotNames.end())
      scene->UnequipCosmetics(cosmetic);
  }
}

// The room is closing. The lock is stilled, and if something on trial is worn, validation starts
// within the longer wait the scene allows for it.
void DressingRoomList::PrepareUnload(CosmeticsBehaviour& display, Ref<Actor> actor) {
  Transform& lock = *_lockImage->GetTransform().Parent();
  Tweens::Kill(lock);
  lock.SetLocalRotation({});
  if (display.HasInvalidCosmeticsOn()) StartValidation(display, actor);
}

// Hears of every possession acquired and drops those that aren't cosmetics. Only a carousel with
// the piece at its centre hides its lock and reports the unlocking.
void DressingRoomList::AcquiredAnyPossession(PossessionInfo& possession) {
  const Ref<CosmeticsInfo> cosmetic = Ref(&possession).As<CosmeticsInfo>();
  if (!cosmetic || _entries.empty()) return;
  _selectedCosmeticIndex = Safe(_selectedCosmeticIndex);
  const Ref<CosmeticsInfo> centre = _entries[static_cast<size_t>(_selectedCosmeticIndex)].Cosmetics;
  if (!centre) return;
  if (centre == cosmetic) {
    HideLock();
    if (const auto analytics = AnalyticsSender::Instance()) analytics->SendClothUnlockedEvent(cosmetic->Name_);
  }
  // The new piece now counts as owned, so the fallback lists are worked out again; otherwise the
  // next validation would go by the old ones.
  if (const auto scene = DressingRoomScene::Instance()) scene->SaveInitialCosmetics();
}

// The marker of a carousel.

void DressingRoomButton::Describe(TypeBuilder<DressingRoomButton>& type) {
  type.Base<Behaviour>().Field("_list", &DressingRoomButton::_list);
}

void DressingRoomButton::OnFirstFrame() {
  DressingRoomList::OnAnyEvent().Subscribe(this, &DressingRoomButton::Moved);
  // Until a carousel has moved, only a marker without a list is shown; after that, the one whose
  // list moved last.
  GetGameObject().SetActive(!_list);
}

void DressingRoomButton::Moved(DressingRoomList& list) { GetGameObject().SetActive(_list == &list); }

// The bar.

void CosmeticsUIBar::Describe(TypeBuilder<CosmeticsUIBar>& type) {
  type.Base<Behaviour>()
      .Field("_dressingRoomListTop", &CosmeticsUIBar::_dressingRoomListTop, Required)
      .Field("_dressingRoomListBottom", &CosmeticsUIBar::_dressingRoomListBottom, Required)
      .Field("_buttonParent", &CosmeticsUIBar::_buttonParent, Required)
      .Field("_buttonTemplate", &CosmeticsUIBar::_buttonTemplate, Required);
}

void CosmeticsUIBar::OnCreate() {
  _dressingRoomListTop->OnChangeCurrentElement.Subscribe(this, &CosmeticsUIBar::Changed);
  _dressingRoomListBottom->OnChangeCurrentElement.Subscribe(this, &CosmeticsUIBar::Changed);
}

void CosmeticsUIBar::OnDestroy() {
  if (_dressingRoomListTop) _dressingRoomListTop->OnChangeCurrentElement.UnsubscribeAll(this);
  if (_dressingRoomListBottom) _dressingRoomListBottom->OnChangeCurrentElement.UnsubscribeAll(this);
}

// Direction is 1 after Next, -1 after Previous and 0 when the row was loaded or centred again. No
// element at the centre means no button.
void CosmeticsUIBar::Changed(DressingRoomList& list, Ref<DressingRoomElement> element, int direction) {
  if (!element) {
    if (_buttonAcquirePossession) std::exchange(_buttonAcquirePossession, nullptr)->DestroyButton();
    return;
  }
  Setup(list, element->CosmeticsInfo(), direction);
}

void CosmeticsUIBar::Setup(DressingRoomList& list, Ref<Game::CosmeticsInfo> cosmetic, int direction) {
  // Worked out before _currentDressingRoomList changes, because both the old button's exit and the
  // new one's entry depend on it.
  const bool otherList = _currentDressingRoomList != &list;
  if (const Ref<ButtonAcquirePossession> shown = std::exchange(_buttonAcquirePossession, nullptr)) {
    if (otherList) {
      shown->DestroyButtonWithDisappearAnimation();
    } else if (direction != 0) {
      shown->DestroyButtonWithSwitchAnimation(direction);
    } else {
      // Same carousel and no movement: the button is replaced without animation.
      shown->DestroyButton();
    }
  }
  if (!cosmetic) return;
  _cosmeticsInfo = cosmetic;
  _buttonAcquirePossession = Instantiate(*_buttonTemplate, Placement{.parent = _buttonParent.Get()});
  // Set before the button is activated, so that it starts with its cosmetic.
  _buttonAcquirePossession->info = cosmetic;
  // A tap on the button of something owned selects it again, which also shows the lock once a loan has run out.
  _buttonAcquirePossession->OnClickedButton_PossessionAvailable.Subscribe(this, [list = Ref(&list)] {
    // The centre is looked up at the time of the tap, not remembered from now, so the element may
    // have been rebuilt in between.
    if (const Ref<DressingRoomElement> centre = list ? list->CentreElement() : nullptr) centre->Acquired();
  });
  _buttonAcquirePossession->GetGameObject().SetActive(true);
  if (otherList) {
    _buttonAcquirePossession->ShowButtonWithAppearAnimation();
  } else if (direction != 0) {
    _buttonAcquirePossession->ShowButtonWithSwitchAnimation(direction);
  }
  _currentDressingRoomList = &list;
}

}  // namespace Game
