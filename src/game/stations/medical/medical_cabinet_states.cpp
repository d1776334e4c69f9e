/*
 * Runs a visit to the medical station as a chain of states. The intro picks the patient and an
 * injury, the waiting state opens the input, and from there a dropped tool or the heal bottle
 * raises the pet's health. Each of the two leads back to waiting, or to the outro once the pet is
 * healed, and the outro closes the scene. Later states read the patient and injury from the intro,
 * so they depend on its having begun. Health is a shared value: the drag and drop state reacts to
 * its change, while the bottle tests it directly.
 */
#include "game/stations/medical/medical_cabinet_states.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/sockets/socket_handler.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animation_info.h"
#include "game/collections/skeleton_skin_slot_attacher.h"
#include "game/stations/medical/fleas.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

namespace {

// Named, so that End can cancel a reset that is still pending.
constexpr std::string_view ResetCall = "ResetAnimation";

void Trace(const Component& state, std::string_view step) {
  Log::Info("<color=green>{} {}...</color>", state.GetType().Name(), step);
}

}  // namespace

REGISTER_TYPE(MedicalCabinetAnimator, "MedicalCabinetAnimator");
REGISTER_TYPE(MedicalCabinetBaseState, "MedicalCabinetBaseState");
REGISTER_TYPE(MedicalCabinetIntroState, "MedicalCabinetIntroState");
REGISTER_TYPE(MedicalCabinetWaitForUserInputState, "MedicalCabinetWaitForUserInputState");
REGISTER_TYPE(MedicalCabinetHealingState, "MedicalCabinetHealingState");
REGISTER_TYPE(MedicalCabinetDragAndDropState, "MedicalCabinetDragAndDropState");
REGISTER_TYPE(MedicalCabinetHealBottleState, "MedicalCabinetHealBottleState");
REGISTER_TYPE(MedicalCabinetOutroState, "MedicalCabinetOutroState");

void MedicalCabinetAnimator::Describe(TypeBuilder<MedicalCabinetAnimator>& type) {
  type.Base<Behaviour>()
      .Field("cabinetAnimator", &MedicalCabinetAnimator::cabinetAnimator, FromSelf | Required)
      .Method("PlayCabinetAnimation", &MedicalCabinetAnimator::PlayCabinetAnimation);
}

// Starts no animation itself: it waits IntroAnimationDuration and then raises the event that ends
// the intro.
void MedicalCabinetAnimator::PlayOpenSceneAnimation() {
  CallLater("DispatchIntroAnimationEnded", IntroAnimationDuration, [this] { OnIntroAnimationEnded.Raise(); });
}

void MedicalCabinetBaseState::Describe(TypeBuilder<MedicalCabinetBaseState>& type) {
  type.Base<State>()
      .Field("_skeletonSkinsSlotAttacher", &MedicalCabinetBaseState::_skeletonSkinsSlotAttacher,
             FromChildren | Required)
      .Field("_inputBlocker", &MedicalCabinetBaseState::_inputBlocker)
      .Field("objectStateAnalytics", &MedicalCabinetBaseState::objectStateAnalytics)
      .Field("_audioMixerGroup", &MedicalCabinetBaseState::_audioMixerGroup);
}

void MedicalCabinetBaseState::UnloadScene() { Scenes::UnloadAsync(Scenes::Find(MedicalCabinetSceneName)); }

MedicalCabinetIntroState& MedicalCabinetBaseState::Intro() const {
  return *Machine().GetState<MedicalCabinetIntroState>();
}

// Must not be called before the intro has picked an injury, as the reference would come from a
// null one.
const MedicalCabinetInjury& MedicalCabinetBaseState::Injury() const { return *Intro().CurrentInjury(); }

Skeleton& MedicalCabinetBaseState::Patient() const {
  return *_skeletonSkinsSlotAttacher->GetComponentInChildren<Skeleton>();
}

void MedicalCabinetBaseState::Report(std::string_view state, std::string_view name) const {
  // The analytics object is optional, and without it nothing is sent.
  if (objectStateAnalytics) objectStateAnalytics->SendEvent(TypeAnalytics, TypeAnalytics, state, name);
}

void MedicalCabinetBaseState::Play(Ref<SoundGroup> sound) const {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

void MedicalCabinetIntroState::Describe(TypeBuilder<MedicalCabinetIntroState>& type) {
  using Self = MedicalCabinetIntroState;
  type.Base<MedicalCabinetBaseState>()
      .Field("_medicalCabinetInjuriesBehaviour", &Self::_medicalCabinetInjuriesBehaviour, FromSelf | Required)
      .Field("_medicalCabinetSidebarHandler", &Self::_medicalCabinetSidebarHandler, FromSelf | Required)
      .Field("_medicalCabinetAnimator", &Self::_medicalCabinetAnimator, Required)
      .Field("_medicalCabinetVisualInjury", &Self::_medicalCabinetVisualInjury, FromSelf | Required)
      .Field("UIHolder", &Self::UIHolder, Required)
      .Field("_actorHealth", &Self::_actorHealth, Required)
      .Field("_camera", &Self::_camera, Required)
      .Property("Injury", [](Self& self) { return self._currentInjury ? self._currentInjury->Name() : ""; });
}

void MedicalCabinetIntroState::Begin() {
  // The value is shared and outlives the scene's states, so the result of an earlier cure has to
  // be cleared. The tools' shares are worked out from this same default.
  _actorHealth->SetValue(_actorHealth->DefaultValue());
  BlockInput(true);
  _inputManager = Framework::Core::Managers::FindManager<Framework::Core::Managers::InputManager>();
  // The camera in use until now is kept in _previousCamera for RestoreCamera to put back.
  _inputManager->SwitchCamera(_camera, _previousCamera);

  // A patient chosen by an earlier build is named by its earlier ID.
  const std::string id = ActorInfo::CurrentID(Preferences::GetString(SickPetId));
  Trace(*this, "SetCurrentActor " + id);
  _currentActor = ActorManager::Instance()->GetActorByID(id);
  // Nothing below works without a patient, so the scene closes. CurrentActor stays null, which the
  // close button and the bone lookup both allow for.
  if (!_currentActor) {
    Log::Error("{} Could not find actor with id {}!", GetType().Name(), id);
    return UnloadScene();
  }
  _currentInjury = _medicalCabinetInjuriesBehaviour->GetRandomInjury();
  ShowPatient();

  Trace(*this, "PlayIntroAnimation " + _currentInjury->Name());
  // Subscribed before the countdown starts, since this event is what moves the intro on.
  _medicalCabinetAnimator->OnIntroAnimationEnded.Subscribe(this, &MedicalCabinetIntroState::End);
  _medicalCabinetAnimator->PlayOpenSceneAnimation();
  Report(_currentInjury->Name(), _currentActor->Info->ActorName);
}

void MedicalCabinetIntroState::ShowPatient() {
  Trace(*this, "CloneActorSkeleton " + _currentActor->Info->ID);
  // The pet's current form goes on the skeleton first; the injury's marks and the sick animation
  // are then laid over it.
  _currentActor->Info->CurrentForm().ApplyTo(Patient());

  Trace(*this, "SetInjurySkinAttachement " + _currentInjury->Name());
  std::vector<SkeletonSkinSlotAtachementInfo> marks;
  // All the slots take their pictures from the injury's one skin. An injury without slots yields
  // an empty list, and is then shown by its animation and by the visual injury's object, if it has
  // one.
  for (const std::string& slot : _currentInjury->SlotNames) marks.push_back({_currentInjury->SkinName, slot});
  _skeletonSkinsSlotAttacher->SetAttachements(marks);
  PlaySickAnimation();
  _medicalCabinetVisualInjury->SetInjury(*_currentInjury);
}

// The sidebar is made here, before the first wait for input, because the healing states expect to
// find one in the scene.
void MedicalCabinetIntroState::End() {
  RestoreCamera();
  _medicalCabinetSidebarHandler->Create(*UIHolder, *_currentInjury);
  Machine().GoToState<MedicalCabinetWaitForUserInputState>();
}

void MedicalCabinetIntroState::RestoreCamera() {
  Ref<Camera> own;
  // The exchange empties _inputManager, so a second call does nothing and cannot switch the camera
  // again. The local reference merely takes the station's own camera, which is not needed any
  // more.
  if (const auto inputs = std::exchange(_inputManager, nullptr)) inputs->SwitchCamera(_previousCamera, own);
}

void MedicalCabinetWaitForUserInputState::Describe(TypeBuilder<MedicalCabinetWaitForUserInputState>& type) {
  type.Base<MedicalCabinetBaseState>()
      .Field("_uiHolder", &MedicalCabinetWaitForUserInputState::_uiHolder, Required)
      .Method("HideUI", &MedicalCabinetWaitForUserInputState::HideUI);
}

void MedicalCabinetWaitForUserInputState::Begin() {
  Trace(*this, "ShowUI");
  _uiHolder->SetActive(true);
  // The intro, or a tool at work, blocked the input; here it is given back, once the UI is on
  // screen.
  BlockInput(false);
}

void MedicalCabinetWaitForUserInputState::HideUI() {
  Trace(*this, "HideUI");
  _uiHolder->SetActive(false);
}

void MedicalCabinetHealingState::Describe(TypeBuilder<MedicalCabinetHealingState>& type) {
  type.Base<MedicalCabinetBaseState>()
      .Field("_actorHealth", &MedicalCabinetHealingState::_actorHealth, Required)
      .Field("_healingParticleSystem", &MedicalCabinetHealingState::_healingParticleSystem)
      .Field("_endParticleSystem", &MedicalCabinetHealingState::_endParticleSystem);
}

MedicalCabinetSidebar& MedicalCabinetHealingState::GetSidebar() const {
  // Inactive ones are included because the sidebar is hidden while a tool does its work. It does
  // not exist until the intro has ended, so this must not be called earlier.
  return *GetGameObject().GetScene()->FindComponent<MedicalCabinetSidebar>(Inactive::Include);
}

void MedicalCabinetHealingState::IncreaseHealth(float share) {
  // While the drag and drop state is subscribed, this change also sets off its CheckHealth, which
  // may move the machine to the outro.
  _actorHealth->SetValue(_actorHealth->Value() + share);
  Trace(*this, fmt::format("Increased health by {} to {}", share, _actorHealth->Value()));
}

void MedicalCabinetHealingState::PlayParticles() const {
  // Chosen by the health as it stands now, so it has to follow the increase. Either effect may be
  // unset.
  if (const auto particles = IsHealed() ? _endParticleSystem : _healingParticleSystem) particles->Play();
}

void MedicalCabinetDragAndDropState::Describe(TypeBuilder<MedicalCabinetDragAndDropState>& type) {
  type.Base<MedicalCabinetHealingState>().Field("_wrongToolActorSound",
                                                &MedicalCabinetDragAndDropState::_wrongToolActorSound);
}

// The End that comes first drops the old subscriptions and any pending reset. Without it, a second
// drop would be handled twice, and the first wince's timer would cut the second one short.
void MedicalCabinetDragAndDropState::Begin() {
  // A second finger may drop its tool while the pet still winces at the first.
  End();
  BlockInput(true);
  GetSidebar().OnCorrectItemDragged.Subscribe(this, &MedicalCabinetDragAndDropState::HandleCorrectButtonDragged);
  GetSidebar().OnWrongItemDragged.Subscribe(this, &MedicalCabinetDragAndDropState::HandleWrongButtonDragged);
  _actorHealth->ValueChanged.Subscribe(this, &MedicalCabinetDragAndDropState::CheckHealth);
}

// May be called when there is nothing to undo, as Begin does.
void MedicalCabinetDragAndDropState::End() {
  CancelCalls(ResetCall);
  GetSidebar().OnCorrectItemDragged.UnsubscribeAll(this);
  GetSidebar().OnWrongItemDragged.UnsubscribeAll(this);
  _actorHealth->ValueChanged.UnsubscribeAll(this);
  BlockInput(false);
}

void MedicalCabinetDragAndDropState::CheckHealth() {
  PlayParticles();
  if (!IsHealed()) return;
  // End comes before the switch because it unblocks the input, which the outro then blocks again.
  // The other way round, the player could touch the healed pet's station while it closes.
  End();
  Machine().GoToState<MedicalCabinetOutroState>();
}

void MedicalCabinetDragAndDropState::HandleCorrectButtonDragged(MedicalCabinetSidebarButton& button) {
  Log::Warning("<color=green>{} HandleCorrectButtonDragged {}...</color>", GetType().Name(), button.ToolId());
  const auto& tools = Injury().CureTools();
  // The button carries just the tool's ID, so the share is looked up among the injury's tools. An
  // ID that is not found adds no health.
  const auto used = std::ranges::find_if(tools, [&](const auto& tool) { return tool->Name() == button.ToolId(); });
  if (used != tools.end()) IncreaseHealth((*used)->IncreaseHealthBy);
  Report(CorrectToolDraggedAnalytics, button.ToolId());
  // If this tool completed the cure, CheckHealth has already gone on to the outro, and a reset
  // would pull the machine back to waiting.
  if (!IsHealed()) ResetAnimation();
}

void MedicalCabinetDragAndDropState::HandleWrongButtonDragged(MedicalCabinetSidebarButton& button) {
  Log::Warning("<color=green>{} HandleWrongButtonDragged...</color>", GetType().Name());
  const std::string& wince = Injury().WrongHealToolAnimationName;
  Patient().Play(0, wince, false);
  Play(_wrongToolActorSound);
  Report(WrongToolDraggedAnalytics, button.ToolId());
  // The input stays blocked for as long as the wince lasts; then the sick animation resumes and
  // the player may try again.
  CallLater(ResetCall, Patient().Duration(wince), &MedicalCabinetDragAndDropState::ResetAnimation);
}

void MedicalCabinetDragAndDropState::ResetAnimation() {
  PlaySickAnimation();
  End();
  Machine().GoToState<MedicalCabinetWaitForUserInputState>();
}

void MedicalCabinetHealBottleState::Describe(TypeBuilder<MedicalCabinetHealBottleState>& type) {
  type.Base<MedicalCabinetHealingState>();
}

void MedicalCabinetHealBottleState::Begin() {
  // The ad runs as a coroutine, so Begin returns at once and the rest happens in ShowAd when the
  // ad is over.
  if (Service<Device>().IsReachable() && AdsCaller::HasRewardedAdProvider()) ShowAd();
}

void MedicalCabinetHealBottleState::End() { Machine().GoToState<MedicalCabinetWaitForUserInputState>(); }

Task<> MedicalCabinetHealBottleState::ShowAd() {
  const bool rewarded =
      co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::MedicalCabinetCharges, "UseMedCabinetHealTool",
                                              AdsCaller::RewardedType::UseMedCabinetHealTool, GetType().Name());
  // A tool that another finger let go meanwhile may have finished the cure.
  if (IsHealed()) co_return;
  // Goes back to waiting whether or not the ad was watched to its reward, so that the player is
  // not stuck in this state.
  End();
  if (!rewarded) co_return;

  PlaySickAnimation();
  // The first tool's share can stand for all of them, because the sidebar handler gives every tool
  // the same one. With a share of 0.25, a bottle worth 2 tools would add 0.5.
  IncreaseHealth(BottleHealInjuriesCounter * Injury().CureTools().front()->IncreaseHealthBy);
  // Ticks as many tools as the bottle stood in for, so that the next one due matches the new
  // health. It stops by itself if fewer are left.
  GetSidebar().ToggleCheckmarks(BottleHealInjuriesCounter);
  // The controller is there only when the injury has fleas to show, hence the test.
  if (const auto fleas = Scenes::FindComponent<FleasController>()) fleas->Jump();
  // This state does not listen to the health value, so it has to test for the cure itself.
  if (IsHealed()) Machine().GoToState<MedicalCabinetOutroState>();
  PlayParticles();
}

void MedicalCabinetOutroState::Describe(TypeBuilder<MedicalCabinetOutroState>& type) {
  type.Base<MedicalCabinetBaseState>().Field("_healedSound", &MedicalCabinetOutroState::_healedSound);
}

void MedicalCabinetOutroState::Begin() {
  BlockInput(true);
  // A pending End means that the outro is already under way. Beginning again would discard the pet
  // from its socket and report the cure a second time.
  if (IsCallPending("End")) return;
  // An empty list takes the injury's marks off before the revived animation plays.
  _skeletonSkinsSlotAttacher->SetAttachements({});
  Patient().Play(0, Injury().HealedAnimationName, false);
  Intro().CurrentActor()->GetSocketHandler()->DiscardFromCurrentSocket(true);
  Play(_healedSound);
  // The delay leaves time for the animation and the sound before the scene goes.
  CallLater("End", UnloadSceneDelay, &MedicalCabinetOutroState::End);
  Report(HealedAnalytics);
}

}  // namespace Game
