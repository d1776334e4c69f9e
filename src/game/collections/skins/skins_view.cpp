/*
 * Runs the screen where the player tries and picks looks for room items, and lists the locked
 * looks that may be given away. A tap on the chest opens the view, which hides or disables much of
 * the room and shows the items' buttons; selecting an item builds a fresh sidebar with its looks,
 * and a click there goes to the item's SetSkin. Closing, by button or by change of view, goes
 * through Reset, which restores the room and undoes previews of locked looks. `_open` lets that
 * happen once per opening, and the lists filled by DisableRoom tell EnableRoom what to bring back.
 */
#include "game/collections/skins/skins_view.h"

#include "engine/core/log.h"
#include "engine/ui/view.h"
#include "framework/core/input/clickable.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/garbage.h"
#include "framework/save/save_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/economy/unlockable_item.h"
#include "game/stations/toys/toy.h"
#include "game/ui/widgets/clock.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Clickable;
using Framework::Core::GarbageItem;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(SkinablePair, "SkinablePair");
REGISTER_TYPE(SkinableItemsHandler, "SkinableItemsHandler");
REGISTER_TYPE(SkinsSidebarButtonData, "SkinsSidebarButtonData");
REGISTER_TYPE(SkinsSidebarButton, "SkinsSidebarButton");
REGISTER_TYPE(SkinsSidebar, "SkinsSidebar");
REGISTER_TYPE(SetSkinsView, "SetSkinsView");

void SkinablePair::Describe(TypeBuilder<SkinablePair>& type) {
  type.Field("SkinId", &SkinablePair::SkinId)
      .Field("SkinSprite", &SkinablePair::SkinSprite)
      .Field("LockedSkinId", &SkinablePair::LockedSkinId);
}

void SkinableItemsHandler::Describe(TypeBuilder<SkinableItemsHandler>& type) {
  type.Base<Asset>()
      .Field("SkinableItems", &SkinableItemsHandler::SkinableItems)
      .Field("WhiteListedIds", &SkinableItemsHandler::WhiteListedIds)
      .Property("LockedCount",
                [](const SkinableItemsHandler& self) { return static_cast<int>(self.LockedSkinableItems.size()); });
}

// Rebuilds the list from the saved flags. It is a snapshot: UnlockSkin does not touch it, so this
// has to run again before a look unlocked since then drops out. Without a save manager the list
// stays empty.
void SkinableItemsHandler::Initialize() {
  LockedSkinableItems.clear();
  const Ref<SaveManager> saves = FindManager<SaveManager>();
  if (!saves) return;
  for (const Ref<SkinableItemSettings>& settings : SkinableItems) {
    if (!settings || !settings->IncludeInHandler) continue;
    for (const auto& [variantId, preview] : settings->SkinsInfo()) {
      if (!saves->GetSkinLockedState(settings->id, variantId)) continue;
      // A look is listed if its id ends with one of the white-listed endings, so an empty white
      // list lets nothing through. The match is on plain text: the ending "2" accepts "Chair2" and
      // "Chair12" alike.
      const bool whiteListed = std::ranges::any_of(
          WhiteListedIds, [&variantId](const std::string& ending) { return variantId.ends_with(ending); });
      if (!whiteListed) continue;
      // A whole item and its parts carry the same variant ids, so one id can turn up under several
      // items. The first item in the order of `SkinableItems` wins, and its id is the one stored
      // in the pair.
      const bool listed = std::ranges::any_of(
          LockedSkinableItems, [&variantId](const SkinablePair& pair) { return pair.LockedSkinId == variantId; });
      // The item's id and the variant's id are the two that UnlockSkin takes.
      if (!listed) LockedSkinableItems.push_back({settings->id, preview, variantId});
    }
  }
}

void SkinsSidebarButtonData::Describe(TypeBuilder<SkinsSidebarButtonData>& type) {
  type.Base<SidebarButtonData>().Field("IsLocked", &SkinsSidebarButtonData::IsLocked);
}

void SkinsSidebarButton::Describe(TypeBuilder<SkinsSidebarButton>& type) {
  type.Base<SidebarButton>().Field("lockedImage", &SkinsSidebarButton::lockedImage);
}

void SkinsSidebarButton::Initialize(std::shared_ptr<SidebarButtonData> data) {
  const auto* skin = dynamic_cast<const SkinsSidebarButtonData*>(data.get());
  // Done before `data` is moved away, because `skin` points into it. Data of another kind hides
  // the lock picture.
  if (lockedImage) lockedImage->GetGameObject().SetActive(skin && skin->IsLocked);
  SidebarButton::Initialize(std::move(data));
}

void SkinsSidebar::Describe(TypeBuilder<SkinsSidebar>& type) {
  type.Base<Sidebar>().Field("objectStateAnalytics", &SkinsSidebar::objectStateAnalytics);
}

// Replaces the buttons with those of the given item. The locked state is read when a button is
// made, so a look unlocked later shows its lock until the buttons are made again.
void SkinsSidebar::InstantiateSkinsButtons(SkinableItemSettings& settings) {
  const Ref<SaveManager> saves = FindManager<SaveManager>();
  for (const Ref<SkinsSidebarButton>& button : _instantiatedButtons) {
    if (!button) continue;
    button->OnClick.UnsubscribeAll(this);
    Destroy(button->GetGameObject());
  }
  _instantiatedButtons.clear();
  const auto buttonTemplate = buttonReference.As<SkinsSidebarButton>();
  // Without a template of the right kind the sidebar is left empty, as the old buttons are already
  // gone.
  if (!buttonTemplate) return;
  for (const SerializableSkinableItemSettingsBase* variant : settings.GetBaseSkinsSettings()) {
    if (!variant->ShowInSideBar) continue;
    const Ref<SkinsSidebarButton> button = Instantiate(*buttonTemplate, buttonsHolder.Get());
    button->GetGameObject().SetName(variant->id);
    auto data = std::make_shared<SkinsSidebarButtonData>();
    data->id = variant->id;
    data->sprite = variant->skinPreview;
    // Without a save manager each look is shown as locked.
    data->IsLocked = !saves || saves->GetSkinLockedState(settings.id, variant->id);
    button->Initialize(data);
    button->OnClick.Subscribe(this, &SkinsSidebar::ButtonClicked);
    _instantiatedButtons.push_back(button);
  }
}

void SkinsSidebar::ButtonClicked(SidebarButton&, const std::shared_ptr<SidebarButtonData>& data) {
  const auto* skin = dynamic_cast<const SkinsSidebarButtonData*>(data.get());
  if (objectStateAnalytics && skin && !skin->IsLocked) {
    // The label is cut from the preview's text, its name followed by its type in brackets: from the third letter up
    // to three before the first bracket. A name too short for that gives no label rather than no look.
    const std::string text =
        data->sprite ? fmt::format("{} ({})", data->sprite->Name(), data->sprite->GetType().Name()) : std::string();
    // A missing bracket, as in the empty text of a look without a preview, gives npos, which
    // becomes -1 here and so leads to an empty label.
    const auto bracket = static_cast<std::ptrdiff_t>(text.find('('));
    const std::ptrdiff_t length = bracket - FirstBracketIndex;
    // The length is tested while still signed: a negative one would turn into a huge count in
    // substr and take in the rest of the text, brackets included.
    const std::string label = bracket >= 0 && length >= 0 ? text.substr(FirstSkinLetterIndex, length) : "";
    objectStateAnalytics->SendEvent(std::nullopt, "Customization Skin Button: " + label, "SkinChanged", data->id);
  }
  // Raised for locked looks too, since clicking one is how it is previewed.
  OnClickedSkin.Raise(data->id, data->sprite);
}

void SetSkinsView::Describe(TypeBuilder<SetSkinsView>& type) {
  type.Base<Behaviour>()
      .Field("clickable", &SetSkinsView::clickable, Required)
      .Field("skinableItem", &SetSkinsView::skinableItem)
      .Field("_skinsSidebarTemplate", &SetSkinsView::_skinsSidebarTemplate, Required)
      .Field("objectStateAnalytics", &SetSkinsView::objectStateAnalytics)
      .Property("IsOpen", &SetSkinsView::IsOpen);
}

void SetSkinsView::OnFirstFrame() {
  // Inactive items are collected as well, because whether an item is active is tested later, at
  // each opening and selection.
  _skinableItems = Scenes::FindComponents<SkinnableItemBase>(Inactive::Include);
  ListenToChest();
}

// The view may go while a locked look is still on show, so previews are undone here as well as in
// Reset.
void SetSkinsView::OnDestroy() {
  DropSubscriptions();
  UndoPreviews();
}

// Unsubscribing first keeps this to one subscription however often it is called; a second one
// would run Open twice for one tap.
void SetSkinsView::ListenToChest() {
  clickable->onPointerTap.UnsubscribeAll(this);
  clickable->onPointerTap.Subscribe(this, [this](const auto&) { Open(); });
}

void SetSkinsView::ListenToClosing() {
  if (const Ref<UIButtonsHandler> buttons = UIButtonsHandler::Instance()) {
    buttons->OnClick.UnsubscribeAll(this);
    buttons->OnClick.Subscribe(this, &SetSkinsView::ButtonClicked);
  }
  if (const Ref<UIViewsHandler> views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.UnsubscribeAll(this);
    views->OnUIViewChanged.Subscribe(this, &SetSkinsView::ViewChanged);
  }
}

// Drops the chest and the closing events along with the items, so a caller that keeps the view
// running, as Select does, has to subscribe to all of them again.
void SetSkinsView::DropSubscriptions() {
  if (clickable) clickable->onPointerTap.UnsubscribeAll(this);
  if (const Ref<UIButtonsHandler> buttons = UIButtonsHandler::Instance()) buttons->OnClick.UnsubscribeAll(this);
  if (const Ref<UIViewsHandler> views = UIViewsHandler::Instance()) views->OnUIViewChanged.UnsubscribeAll(this);
  if (_skinsSidebar) _skinsSidebar->OnClickedSkin.UnsubscribeAll(this);
  for (const Ref<SkinnableItemBase>& item : _skinableItems) {
    if (item) item->OnSelectedSkinableItem.UnsubscribeAll(this);
  }
}

void SetSkinsView::Open() {
  const Ref<UIViewsHandler> views = UIViewsHandler::Instance();
  if (!views || views->CurrentView == UIViewsHandler::UIViewType::SkinsView) return;
  if (objectStateAnalytics) {
    objectStateAnalytics->SendEvent(std::nullopt, "Clicked On Chest", "Played", GetGameObject().Name());
  }
  DisableRoom();
  views->ShowSkinsView();
  // Set after the switch of view, so a change reported during ShowSkinsView finds it still false
  // and Reset does nothing.
  _open = true;
  // Done must bring the room back also when no item has been chosen yet.
  ListenToClosing();
  for (const Ref<SkinnableItemBase>& item : _skinableItems) {
    if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
    // Shown before subscribing, because ShowSelectSkinUI raises OnSelectedSkinableItem: the other
    // way round, each item would be selected in turn as its button appears.
    item->ShowSelectSkinUI();
    item->OnSelectedSkinableItem.UnsubscribeAll(this);
    item->OnSelectedSkinableItem.Subscribe(this, &SetSkinsView::Select);
  }
  clickable->onPointerTap.UnsubscribeAll(this);
  // The preset item is shown once more now that the selections are listened to, so this time the
  // event reaches Select, which makes the sidebar for it. That holds for an active item among
  // those collected.
  if (skinableItem) {
    skinableItem->ShowSelectSkinUI();
    if (_skinsSidebar) _skinsSidebar->Show();
  }
}

void SetSkinsView::Select(SkinnableItemBase& item) {
  // This runs inside OnSelectedSkinableItem of the tapped item, so the subscription being served
  // is dropped and made again while the event is still being raised.
  DropSubscriptions();
  Transform* parent = nullptr;
  if (_skinsSidebar) {
    // The parent is read before the old sidebar is destroyed, so that the new one takes its place
    // under it. The first sidebar goes under the skins view itself.
    parent = _skinsSidebar->GetTransform().Parent().Get();
    Destroy(_skinsSidebar->GetGameObject());
  } else if (const Ref<UIViewsHandler> views = UIViewsHandler::Instance(); views && views->SkinsView) {
    parent = &views->SkinsView->GetTransform();
  }
  _skinsSidebar = Instantiate(*_skinsSidebarTemplate, parent);

  ListenToClosing();
  // Taps on the chest are ignored while the view is open, but it is listened to again all the same.
  ListenToChest();
  _skinsSidebar->OnClickedSkin.Subscribe(this, &SetSkinsView::ClickedSkin);
  // Every subscription was dropped, the items' selections too, so those are made again as well: without them the
  // button of another item would select nothing while the view stays open.
  for (const Ref<SkinnableItemBase>& other : _skinableItems) {
    if (other && other->GetGameObject().ActiveInHierarchy()) {
      other->OnSelectedSkinableItem.Subscribe(this, &SetSkinsView::Select);
    }
  }

  _skinsSidebar->Show();
  _selectedSkinnableItem = item;
  if (item.skinableItemSettings) _skinsSidebar->InstantiateSkinsButtons(*item.skinableItemSettings);
}

// SetSkin decides what the click means: an unlocked look is stored as current, a locked one is
// just shown until UndoPreviews.
void SetSkinsView::ClickedSkin(const std::string& id, Ref<Picture>) {
  if (_selectedSkinnableItem) _selectedSkinnableItem->SetSkin(id);
}

// Closing by this button may also change the view, and so call Reset a second time; `_open` makes
// the later call do nothing.
void SetSkinsView::ButtonClicked(UIButtonsHandler::ButtonType button) {
  if (button == UIButtonsHandler::ButtonType::HideSkinsUI) Reset();
}

void SetSkinsView::ViewChanged(UIViewsHandler::UIViewType view) {
  if (view != UIViewsHandler::UIViewType::SkinsView) Reset();
}

void SetSkinsView::Reset() {
  // Once closed, the view still hears every change of view. Running the reset again then would bring back what the
  // last opening hid, such as a toy that the player has since put away.
  if (!_open) return;
  _open = false;
  if (_skinsSidebar) _skinsSidebar->Hide();
  EnableRoom();
  UndoPreviews();
  for (const Ref<SkinnableItemBase>& item : _skinableItems) {
    if (!item) continue;
    // The selection is dropped for inactive items too, as one may have been switched off since it
    // was subscribed.
    item->OnSelectedSkinableItem.UnsubscribeAll(this);
    item->HideSelectSkinUI();
  }
  ListenToChest();
}

// Goes through all collected items and not just the selected one, because selecting another item
// leaves the preview on the former. CurrentSkinId still names the last unlocked look, so setting
// it also clears the locked mark.
void SetSkinsView::UndoPreviews() {
  for (const Ref<SkinnableItemBase>& item : _skinableItems) {
    if (item && item->CurrentSkinIsLocked()) item->SetSkin(item->CurrentSkinId());
  }
}

// Hides the room and remembers what EnableRoom can't find again by itself. Items, toys and hatches
// replace their lists at each opening, while the clocks are added to theirs.
void SetSkinsView::DisableRoom() {
  _interactables = Scenes::FindComponents<UnlockableItem>();
  for (const Ref<UnlockableItem>& item : _interactables) {
    for (const Ref<Clickable>& button : item->GetComponentsInChildren<Clickable>(Inactive::Include)) {
      button->SetEnabled(false);
    }
  }
  _activeToys = Scenes::FindComponents<Toy>();
  for (const Ref<Toy>& toy : _activeToys) {
    // The toy lets go of its actors while it is still active; EnableRoom brings the actors back
    // through the ActorManager.
    toy->DiscardActors();
    toy->GetGameObject().SetActive(false);
  }
  if (const Ref<ActorManager> actors = ActorManager::Instance()) {
    for (const Ref<Actor>& actor : actors->LoadedUnlockedActors()) {
      if (!actor) continue;
      actor->GetGameObject().SetActive(false);
      if (const Ref<ActorShadow> shadow = ActorShadow::GetShadow(*actor)) shadow->GetGameObject().SetActive(false);
    }
  }
  for (const Ref<Clock>& clock : Scenes::FindComponents<Clock>()) {
    // A clock that isn't running is neither hidden nor recorded, so closing the view does not make
    // it appear.
    if (!clock->IsRunning()) continue;
    clock->GetGameObject().SetActive(false);
    _disabledTimers.push_back(clock);
  }
  _actorHatches = Scenes::FindComponents<ActorHatch>();
  for (const Ref<ActorHatch>& hatch : _actorHatches) hatch->GetGameObject().SetActive(false);
  for (const Ref<GarbageItem>& garbage : Scenes::FindComponents<GarbageItem>(Inactive::Include)) {
    garbage->GetGameObject().SetActive(false);
  }
}

// Entries of the remembered lists are tested for null, as objects may have been destroyed while
// the view was open. Actors are not remembered but asked for again, so one loaded in the meantime
// is activated too.
void SetSkinsView::EnableRoom() {
  for (const Ref<UnlockableItem>& item : _interactables) {
    if (!item) continue;
    for (const Ref<Clickable>& button : item->GetComponentsInChildren<Clickable>(Inactive::Include)) {
      button->SetEnabled(true);
    }
  }
  if (const Ref<ActorManager> actors = ActorManager::Instance()) {
    for (const Ref<Actor>& actor : actors->LoadedUnlockedActors()) {
      if (!actor) continue;
      actor->GetGameObject().SetActive(true);
      if (const Ref<ActorShadow> shadow = ActorShadow::GetShadow(*actor)) shadow->GetGameObject().SetActive(true);
    }
  }
  for (const Ref<Toy>& toy : _activeToys) {
    if (toy) toy->GetGameObject().SetActive(true);
  }
  for (const Ref<Clock>& clock : _disabledTimers) {
    if (clock) clock->GetGameObject().SetActive(true);
  }
  // DisableRoom appends to this list, so without clearing it the next closing would also show
  // clocks from earlier openings.
  _disabledTimers.clear();
  for (const Ref<ActorHatch>& hatch : _actorHatches) {
    if (hatch) hatch->GetGameObject().SetActive(true);
  }
  // Garbage was not remembered either, so the search has to include inactive objects: those hidden
  // by DisableRoom would not be found otherwise.
  for (const Ref<GarbageItem>& garbage : Scenes::FindComponents<GarbageItem>(Inactive::Include)) {
    garbage->GetGameObject().SetActive(true);
  }
}

}  // namespace Game
