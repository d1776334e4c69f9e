/*
 * Turns the tools of an injury into a column of buttons, and decides which drop counts. The
 * handler fills the shared button data and hands it to the sidebar template, which has to happen
 * before the template is copied. When a tool is let go, the sidebar first switches the states
 * machine, then rejects the tool or lets it play its animation, and raises the matching event. A
 * charge is spent when that animation has ended, and new ones are earned with an ad or bought with
 * coins. The counters are savable values of the tools, not of the buttons.
 */
#include "game/stations/medical/medical_cabinet_sidebar.h"

#include "engine/platform/device.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/stations/medical/medical_cabinet_dragged_item.h"
#include "game/stations/medical/medical_cabinet_states.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

REGISTER_TYPE(MedicalCabinetSidebarButton, "MedicalCabinetSidebarButton");
REGISTER_TYPE(MedicalCabinetSidebar, "MedicalCabinetSidebar");
REGISTER_TYPE(MedicalCabinetSidebarHandler, "MedicalCabinetSidebarHandler");

void MedicalCabinetSidebarButton::Describe(TypeBuilder<MedicalCabinetSidebarButton>& type) {
  using Self = MedicalCabinetSidebarButton;
  type.Base<DraggableSidebarButton>()
      .Field("_unlockToolWithAd", &Self::_unlockToolWithAd, Required)
      .Field("_unlockToolWithCoins", &Self::_unlockToolWithCoins, Required)
      .Field("_checkmark", &Self::_checkmark, Required)
      .Field("_counter", &Self::_counter, Required)
      .Field("_counterText", &Self::_counterText, Required)
      .Field("_coinsCurrency", &Self::_coinsCurrency, Required)
      .Field("objectStateAnalytics", &Self::objectStateAnalytics);
}

void MedicalCabinetSidebarButton::Initialize(std::shared_ptr<SidebarButtonData> data, Ref<Camera> camera,
                                             Ref<GameObject> item, Ref<Transform> parent,
                                             Ref<Framework::SavableIntValue> charges) {
  Initialize(std::move(data), camera, item, parent);
  _healAttemptsCounter = charges;
  charges->ValueChanged.Subscribe(this, &MedicalCabinetSidebarButton::WriteCharges);
  if (charges->Value() != 0) return UpdateVisualState();
  // A tool without charges offers coins for the first 5 seconds. The delayed call then switches to
  // the ad if the device is online. A charge bought in the meantime refreshes the badge at once,
  // and the late call merely works out the same badge again.
  ShowOnly(_unlockToolWithCoins);
  CallLater("UpdateVisualState", SwitchToWatchAdModeDelay, &MedicalCabinetSidebarButton::UpdateVisualState);
}

void MedicalCabinetSidebarButton::ShowOnly(Ref<GameObject> badge) {
  for (const auto& other : {_unlockToolWithAd, _unlockToolWithCoins, _checkmark, _counter}) {
    other->SetActive(other == badge);
  }
}

void MedicalCabinetSidebarButton::ShowCheckMark() {
  ShowOnly(_checkmark);
  button->SetInteractable(false);
}

void MedicalCabinetSidebarButton::UpdateVisualState() {
  // The tick is itself the record that the tool has been used, so it is tested first. Otherwise a
  // later change of charges would bring the counter or an offer back.
  if (_checkmark->ActiveSelf()) return ShowCheckMark();
  // Offline, no ad can be shown, so coins are the offer that is left.
  if (!CanBeDragged()) return ShowOnly(Service<Device>().IsReachable() ? _unlockToolWithAd : _unlockToolWithCoins);
  ShowOnly(_counter);
  WriteCharges();
}

void MedicalCabinetSidebarButton::Button_OnClick() {
  DraggableSidebarButton::Button_OnClick();
  // While there are charges, a click buys nothing: the tool is there to be dragged.
  if (CanBeDragged()) return;
  if (_unlockToolWithAd->ActiveSelf()) {
    // The connection may have gone since the badge was drawn, so it is tested again. The refresh
    // below then corrects a badge that is out of date.
    if (Service<Device>().IsReachable() && AdsCaller::HasRewardedAdProvider()) {
      WatchAd(ToolId(), _healAttemptsCounter, this);
    }
    UpdateVisualState();
  } else if (_coinsCurrency->Value() >= ChargeCoinsPrice) {
    // The coins and the charge they buy are saved in one write: two would let a kill between them take the coins
    // alone.
    const Framework::ValuesSavedLast together;
    // With 45 coins, 25 are left and the tool gains one charge. With 19, this branch is not
    // reached and the click does nothing.
    _coinsCurrency->SetValue(_coinsCurrency->Value() - ChargeCoinsPrice);
    IncreaseCharges();
  }
}

// The arguments are taken by value because the coroutine lives on while the ad plays, after the
// caller has returned.
Task<> MedicalCabinetSidebarButton::WatchAd(std::string toolId, Ref<Framework::SavableIntValue> charges,
                                            Ref<MedicalCabinetSidebarButton> button) {
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::MiniGameReward, toolId,
                                                                AdsCaller::RewardedType::UnlockHealTool, toolId);
  if (!rewarded) co_return;
  if (button) {
    button->IncreaseCharges();
  } else {
    // With the button gone, there is no badge to refresh, and no purchase event is sent; the
    // charge alone is added.
    charges->SetValue(charges->Value() + 1);
  }
}

void MedicalCabinetSidebarButton::IncreaseCharges() {
  _healAttemptsCounter->SetValue(_healAttemptsCounter->Value() + 1);
  if (objectStateAnalytics) objectStateAnalytics->SendEvent(BoughtToolAnalytics, GetType().Name());
  UpdateVisualState();
}

void MedicalCabinetSidebarButton::DecreaseCharges() {
  // Held at 0, so that the counter cannot turn negative.
  _healAttemptsCounter->SetValue(std::max(_healAttemptsCounter->Value() - 1, 0));
  UpdateVisualState();
}

void MedicalCabinetSidebarButton::OnBeginDrag(PointerEvent& event) {
  DraggableSidebarButton::OnBeginDrag(event);
  if (CanBeDragged()) UpdateVisualState();
}

void MedicalCabinetSidebarButton::OnEndDrag(PointerEvent& event) {
  DraggableSidebarButton::OnEndDrag(event);
  if (!isDraggingScrollbar) UpdateVisualState();
}

// The sidebar hides when one finger's tool is taken, and then never hears of the release of another's.
void MedicalCabinetSidebarButton::OnDisable() {
  if (DraggedItem()) Destroy(*DraggedItem());
  SetEndDragProperties();
}

void MedicalCabinetSidebar::Describe(TypeBuilder<MedicalCabinetSidebar>& type) {
  type.Base<Sidebar>().Field("Camera", &MedicalCabinetSidebar::_camera);
}

void MedicalCabinetSidebar::Prepare(Ref<SidebarButtonsData> data, Ref<Camera> camera) {
  sidebarButtonsData = data;
  _camera = camera;
}

void MedicalCabinetSidebar::InstantiateButtons() {
  if (!sidebarButtonsData) return;
  _statesMachine = GetGameObject().GetScene()->FindComponent<Framework::Core::StatesMachine>();
  for (const auto& entry : sidebarButtonsData->sidebarButtons) {
    // The cast throws for an entry of any other kind, so the data must come from CreateSidebarData
    // or hold the same type.
    const auto& tool = dynamic_cast<const MedicalCabinetSidebarButtonData&>(*entry);
    const auto added = Instantiate(*buttonReference, buttonsHolder.Get()).As<MedicalCabinetSidebarButton>();
    // Dragged items are parented to the states machine and not to the sidebar, which hides while a
    // tool is at work.
    added->Initialize(entry, _camera, tool.itemToInstantiateOnDrag, _statesMachine->GetTransform(),
                      tool.healAttemptsCounter);
    added->OnDragEnd.Subscribe(this, [this, added] { HandleDragEnd(*added); });
    _instantiatedButtons.push_back(added);
    added->GetGameObject().SetName(fmt::format("Tool {}", _instantiatedButtons.size()));
  }
}

Ref<MedicalCabinetSidebarButton> MedicalCabinetSidebar::DueButton() const {
  // The number of ticked buttons is also the index of the next one, as they are ticked from the
  // top without gaps.
  return _correctlyDraggedButtons < std::ssize(_instantiatedButtons) ? _instantiatedButtons[_correctlyDraggedButtons]
                                                                     : nullptr;
}

void MedicalCabinetSidebar::ToggleCheckmarks(int count) {
  // Stops early when the tools run out: with 3 tools of which 2 are ticked, a count of 2 ticks
  // one.
  for (; count > 0 && DueButton(); --count, ++_correctlyDraggedButtons) DueButton()->ShowCheckMark();
}

void MedicalCabinetSidebar::HandleDragEnd(MedicalCabinetSidebarButton& button) {
  MedicalCabinetDraggedItem& item = *button.DraggedItem()->GetComponent<MedicalCabinetDraggedItem>();
  // Another finger's tool was first: it is at work, or has finished the cure.
  if (_isToolAtWork || !DueButton()) return item.DestroyItem();

  // That state subscribes to both sidebar events in its Begin, so the switch has to come before
  // either is raised.
  _statesMachine->GoToState<MedicalCabinetDragAndDropState>();
  // IDs are compared, not buttons. If a tool is listed twice, either copy will do, and the tick
  // goes to the one that is due.
  if (!button.DraggedOnDetector() || button.ToolId() != DueButton()->ToolId()) {
    OnWrongItemDragged.Raise(button);
    return item.DestroyItem();
  }
  // Keeps a second tool out until this one has finished. The flag falls in the handler below,
  // which runs when the item raises its last event.
  _isToolAtWork = true;
  item.OnEndMoveAnimationEnded.Subscribe(this, [this, used = Ref(&button)] {
    _isToolAtWork = false;
    Show();
    // Ticked before the event, whose listeners may already end the cure, and before the charge is
    // taken, so that the refresh in DecreaseCharges finds the tick in place.
    ToggleCheckmarks(1);
    OnCorrectItemDragged.Raise(*used);
    used->DecreaseCharges();
  });
  item.PlayEndDragAnimation();
  Hide();
}

void MedicalCabinetSidebarHandler::Describe(TypeBuilder<MedicalCabinetSidebarHandler>& type) {
  type.Base<Behaviour>()
      .Field("_medicalCabinetSidebar", &MedicalCabinetSidebarHandler::_medicalCabinetSidebar, Required)
      .Field("_sidebarButtonsData", &MedicalCabinetSidebarHandler::_sidebarButtonsData, Required)
      .Field("_camera", &MedicalCabinetSidebarHandler::_camera, Required)
      .Field("_actorHealth", &MedicalCabinetSidebarHandler::_actorHealth, Required);
}

// The data comes first: the copy of the template builds its buttons from it.
void MedicalCabinetSidebarHandler::Create(Transform& parent, const MedicalCabinetInjury& injury) {
  CreateSidebarData(injury);
  InstantiateSidebar(parent);
}

void MedicalCabinetSidebarHandler::CreateSidebarData(const MedicalCabinetInjury& injury) {
  // The tools together fill what is missing up to 1. If health starts at 0.25 and there are 3
  // tools, each adds 0.25.
  const float share = (1 - _actorHealth->DefaultValue()) / static_cast<float>(injury.CureTools().size());
  // The data object is reused, so the tools of an earlier patient have to go first.
  _sidebarButtonsData->sidebarButtons.clear();
  for (const Ref<MedicalCabinetHealTool>& tool : injury.CureTools()) {
    auto data = std::make_shared<MedicalCabinetSidebarButtonData>();
    data->id = tool->Name();
    data->sprite = tool->Sprite;
    data->itemToInstantiateOnDrag = tool->Template;
    data->healAttemptsCounter = tool->healAttemptsCounter;
    // The share is also written to the tool asset, where the states look it up. A tool that cures
    // several injuries thus holds the share of the latest one prepared.
    data->IncreaseProgressBy = tool->IncreaseHealthBy = share;
    _sidebarButtonsData->sidebarButtons.push_back(std::move(data));
  }
  _medicalCabinetSidebar->Prepare(_sidebarButtonsData, _camera);
}

}  // namespace Game
