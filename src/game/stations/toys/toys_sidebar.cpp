/*
 * Fills the sidebar with a button for each catalogue entry, turns a sideways drag on a button into
 * a carried toy, and restores the saved toys when a room loads. The entries are the shared state:
 * ToysActivator updates them from the save, a button marks its entry as placed when its toy is let
 * go, and PlaceItemBack reverses that. Buttons subscribe only to their entry's unlocking, so
 * Release and PlaceItemBack redraw them after a placement changes. Entries and toys are matched by
 * id.
 */
#include "game/stations/toys/toys_sidebar.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/components/scroll_snap_rect.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_camera.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_manager.h"
#include "game/stations/toys/toy.h"
#include "game/ui/widgets/pulsating.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;
using Framework::Core::ScrollSnapRect;

REGISTER_TYPE(RayToysSidebarButton, "RayToysSidebarButton");
REGISTER_TYPE(ToysSidebarButton, "ToysSidebarButton");
REGISTER_TYPE(ToysSidebar, "ToysSidebar");
REGISTER_TYPE(ToysActivator, "ToysActivator");

void RayToysSidebarButton::Describe(TypeBuilder<RayToysSidebarButton>& type) {
  type.Base<Behaviour>().Field("_rays", &RayToysSidebarButton::_rays);
}

void RayToysSidebarButton::EnableAndDisableRay(bool enable) {
  for (const auto& ray : _rays) ray->SetActive(enable);
}

void ToysSidebarButton::Describe(TypeBuilder<ToysSidebarButton>& type) {
  type.Base<SidebarButton>()
      .Field("lockedImage", &ToysSidebarButton::lockedImage, Required)
      .Field("lockedClickSound", &ToysSidebarButton::lockedClickSound)
      .Field("audioMixerGroup", &ToysSidebarButton::audioMixerGroup)
      .Field("selectedAnimation", &ToysSidebarButton::selectedAnimation, FromChildren | Required);
}

// Stowed toys are inactive, so the search includes those. Callers must be ready for null.
Ref<Toy> ToysSidebarButton::FindItemById(std::string_view id) {
  for (const auto& toy : Scenes::FindComponents<Toy>(Inactive::Include)) {
    if (toy->id == id) return toy;
  }
  Log::Warning("ToysSidebarButton Could not find toy with id {}", id);
  return nullptr;
}

void ToysSidebarButton::Initialize(std::shared_ptr<SidebarButtonData> data) {
  // Cast before the next line gives `data` away. The data must be a ToysSidebarButtonData, as the
  // entry is used right after.
  _entry = std::dynamic_pointer_cast<ToysSidebarButtonData>(data);
  SidebarButton::Initialize(std::move(data));
  _scrollSnapRect = GetComponentInParent<ScrollSnapRect>(Inactive::Include);
  _entry->unlockScriptable->ValueChanged.Subscribe(this, &ToysSidebarButton::UpdateVisualState);
  UpdateVisualState();
}

void ToysSidebarButton::UpdateVisualState() {
  // There is nothing to draw before Initialize has set the entry.
  if (!_entry) return;
  lockedImage->SetActive(_entry->IsLocked());
  // A locked toy and one already placed get the same alpha; the lock image tells them apart.
  icon->SetColor(
      Color::White().WithAlpha(_entry->IsLocked() || _entry->IsPlaced ? PlacedOnSceneAlpha : NotPlacedOnSceneAlpha));
}

void ToysSidebarButton::Highlight(bool on) {
  if (const auto rays = GetComponent<RayToysSidebarButton>()) rays->EnableAndDisableRay(on);
  on ? selectedAnimation->StartPulsating() : selectedAnimation->StopPulsating(true);
}

void ToysSidebarButton::Button_OnClick() {
  SidebarButton::Button_OnClick();
  // A locked toy only makes its sound, and a placed one brings the camera to it. For a toy still
  // in the list nothing is added to the base class's click.
  if (_entry->IsLocked()) {
    if (lockedClickSound) lockedClickSound->Play(GetTransform(), audioMixerGroup);
  } else if (const auto toy = _entry->IsPlaced ? FindItemById(_entry->id) : nullptr) {
    FindManager<MainCameraManager>()->MainRoomCameraController()->TweenCamera(toy->GetTransform().Position().x, true,
                                                                              2);
  }
}

void ToysSidebarButton::OnBeginDrag(PointerEvent& event) {
  // Marked even if no toy can be taken out, because OnDrag also measures scrolling from here.
  _dragMark = event.position;
  if (_entry->IsLocked() || _entry->IsPlaced) return;
  _draggedToy = FindItemById(_entry->id);
  if (_draggedToy) OnStartedButtonDrag.Raise(*_draggedToy);
}

void ToysSidebarButton::OnDrag(PointerEvent& event) {
  const Vec2 moved = event.position - _dragMark;
  // Before the toy is out, only a move to the right beyond the trigger distance takes it. Once
  // out, it follows the finger in every direction.
  if (_toyIsOut || moved.x > RequiredDistanceForDragTrigger) {
    // Stays false when OnBeginDrag found no toy to take, and the sideways drag then does nothing.
    _toyIsOut = _draggedToy != nullptr;
    if (_toyIsOut) _draggedToy->CarryTo(Camera::Main()->ScreenToWorld(event.position));
  } else if (_scrollSnapRect && std::abs(moved.y) > RequiredYDistanceForScrollMovement) {
    moved.y > 0 ? _scrollSnapRect->NextButton_OnClick() : _scrollSnapRect->PreviousButton_OnClick();
    // Each further step needs the full distance again. Were that 50, a finger seen at 60 and then
    // at 100 would step once, the second point being only 40 from the new mark. The mark's x
    // stays, so sideways movement still counts from the start.
    _dragMark.y = event.position.y;
  }
}

void ToysSidebarButton::OnEndDrag(PointerEvent& event) {
  if (_scrollSnapRect) _scrollSnapRect->OnEndDrag(event);
  Release();
}

void ToysSidebarButton::Release() {
  // Both members are cleared at once, so a second call does nothing. A drag that never brought the
  // toy out ends on the next line, with the entry unchanged.
  const Ref<Toy> toy = std::exchange(_draggedToy, nullptr);
  if (!std::exchange(_toyIsOut, false) || !toy) return;
  // Has to come before the position is read, because letting go over a pet can move the toy down
  // to the pet's floor.
  toy->EndCarry();
  _entry->IsPlaced = true;
  _entry->ToyPosition = toy->GetTransform().Position();
  UpdateVisualState();
  OnEndedButtonDrag.Raise(*toy);
}

void ToysSidebar::Describe(TypeBuilder<ToysSidebar>& type) {
  type.Base<Sidebar>()
      .Field("toysSidebarButtonsData", &ToysSidebar::toysSidebarButtonsData, Required)
      .Field("closeButton", &ToysSidebar::closeButton, Required)
      .Property("IsTutorialMode", [](ToysSidebar& sidebar) { return sidebar.IsTutorialMode; })
      .Method("FocusToy", &ToysSidebar::FocusToy);
}

void ToysSidebar::InstantiateButtons() {
  for (const auto& entry : Catalogue().sidebarButtons) {
    const auto made = Instantiate(*buttonReference, buttonsHolder.Get()).As<ToysSidebarButton>();
    made->GetGameObject().SetName(entry->id + " Button");
    made->Initialize(entry);
    // Raised at the end of Release, when the toy has its final position for the record.
    made->OnEndedButtonDrag.Subscribe(this, [](Toy& toy) { toy.SaveRecord(true); });
    _buttons.push_back(made);
  }
  closeButton->onClick.Subscribe(this, &ToysSidebar::Close);
}

void ToysSidebar::Close() {
  HighlightOnly({});
  Hide();
}

// Back went past the open list to the title. The list now answers back while it is shown, as a popup does: it is
// put last among them each time it opens, so a popup opened over it still closes first.
void ToysSidebar::Show() {
  Sidebar::Show();
  _shown = true;
  auto& back = Framework::Core::BackButtonHandler::Handler();
  // Removed first, so that showing a list that is already open doesn't register it twice.
  back.RemoveHandler(this);
  back.AddHandler(this, Framework::Core::BackButtonHandler::PopUpsOrder);
}

void ToysSidebar::Hide() {
  _shown = false;
  Framework::Core::BackButtonHandler::Handler().RemoveHandler(this);
  Sidebar::Hide();
}

void ToysSidebar::FocusToy(const std::string& id, float delay) {
  // The id is captured by value, as the caller's string may be gone when the delay is over.
  CallLater("FocusToyInternal", delay, [this, id] { HighlightOnly(id); });
}

void ToysSidebar::HighlightOnly(std::string_view id) {
  const auto list = buttonsHolder->GetComponentInParent<ScrollSnapRect>(Inactive::Include);
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    const bool focused = _buttons[i]->GetSidebarButtonData()->id == id;
    _buttons[i]->Highlight(focused);
    // The index in `_buttons` serves as the element's index in the list, so the two must stay in
    // the same order.
    if (focused && list) list->LerpToElement(i);
  }
}

void ToysSidebar::PlaceItemBack(Toy& toy) {
  Catalogue().UpdateToyInfo(toy.id, false, {});
  toy.SaveRecord(false);
  // Redrawn only after the catalogue was updated, since the buttons read their state from it.
  for (const auto& button : _buttons) button->UpdateVisualState();
  // StartPlaying turns pets away while this is set, so it must be cleared before the toy is next
  // taken out.
  toy.IsGoingInSidebar = false;
}

void ToysActivator::Describe(TypeBuilder<ToysActivator>& type) {
  type.Base<Behaviour>().Field("toysSidebarButtonsData", &ToysActivator::toysSidebarButtonsData, Required);
}

void ToysActivator::OnCreate() {
  if (const auto rooms = FindManager<RoomManager>()) rooms->RoomLoaded.Subscribe(this, &ToysActivator::ActivateToys);
}

void ToysActivator::ActivateToys() {
  // Held by reference, so that a record inserted below goes into the list the save manager handed
  // out and not into a copy.
  auto& records = FindManager<SaveSystem::SaveManager>()->LoadToysInfos();
  for (const auto& entry : toysSidebarButtonsData->sidebarButtons) {
    auto record =
        std::find_if(records.begin(), records.end(), [&](const auto& saved) { return saved.id == entry->id; });
    // Also a toy that is newer than the save, which could otherwise never be saved.
    if (record == records.end()) record = records.insert(record, {.id = entry->id});
    // The catalogue is updated even if the scene has no toy with this id.
    toysSidebarButtonsData->UpdateToyInfo(entry->id, record->isPlaced, record->position);
    if (const auto toy = ToysSidebarButton::FindItemById(entry->id)) {
      record->isPlaced ? toy->PlaceAt(record->position) : toy->Stow();
    }
  }
}

}  // namespace Game
