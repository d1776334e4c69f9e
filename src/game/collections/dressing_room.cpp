/*
 * Runs the room where one pet at a time is dressed, from the tap that opens it to the fade that
 * leaves it. Clothes go on the real pet and on its double on screen together, even those not
 * owned, so each way out has to bring the pet back to clothes it may keep. A change of pet shuts
 * the input, tells the carousels, waits, then redraws the double and opens the input again.
 * Closing follows the same pattern and ends in a delayed unload. The carousels take part only
 * through the scene's events and its static instance.
 */
#include "game/collections/dressing_room.h"

#include <charconv>

#include "engine/tween/tweens.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/input/clickable.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/socket_handler.h"
#include "framework/save/save_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_info.h"
#include "game/actors/actor_manager.h"
#include "game/actors/growth/actor_evolution_data.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/unlocking/actor_navigator.h"
#include "game/actors/walking/walking_controller.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/economy/shop/button_buy_possession.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "game/ui/widgets/jiggler.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using namespace Framework::Core::Managers;

namespace {

// Names for the delayed calls, by which one still waiting can be cancelled before it is asked for
// again.
constexpr std::string_view ChangeGraphicsCall = "ChangeActorGraphics", UnloadCall = "UnloadCurrentScene";

}  // namespace

REGISTER_TYPE(DressingRoomNewCosmeticsHolder, "DressingRoomNewCosmeticsHolder");
REGISTER_TYPE(DressingBase, "DressingBase");
REGISTER_TYPE(DressingRoomScene, "DressingRoomScene");
REGISTER_TYPE(DressingRoom, "DressingRoom");

void DressingRoomNewCosmeticsHolder::Describe(TypeBuilder<DressingRoomNewCosmeticsHolder>& type) {
  type.Base<Asset>()
      .Field("PossessionInfo", &DressingRoomNewCosmeticsHolder::PossessionInfo)
      .Property("Count", [](const DressingRoomNewCosmeticsHolder& self) {
        return static_cast<int>(self.PossessionInfo.size());
      });
}

void DressingBase::Describe(TypeBuilder<DressingBase>& type) {
  type.Base<Behaviour>()
      .Field("_closeButton", &DressingBase::_closeButton, Required)
      .Field("_cosmeticsBehaviour", &DressingBase::_cosmeticsBehaviour, Required)
      .Field("_blockInputImage", &DressingBase::_blockInputImage, Required)
      .Field("_unloadZoomedInScene", &DressingBase::_unloadZoomedInScene, FromSelf | Required)
      .Field("_thisRoomCamera", &DressingBase::_thisRoomCamera, Required)
      .Property("InputEnabled", &DressingBase::InputEnabled);
}

// The camera that was in use is kept in _previousCamera, so that OnDestroy can give it back to the
// input manager.
void DressingBase::OnFirstFrame() {
  UnloadZoomedInScene::SetTownCameraEnabled(false);
  _inputManager = FindManager<InputManager>();
  if (_inputManager) _inputManager->SwitchCamera(_thisRoomCamera, _previousCamera);
  _closeButton->onClick.Subscribe(this, &DressingBase::CloseButton_OnClick);
}

void DressingBase::OnDestroy() {
  // While the whole program stops, other objects may be gone already, so nothing is handed back.
  if (Runtime::Current().IsStopping()) return;
  if (_inputManager) {
    // SwitchCamera also needs somewhere to put the camera it replaces; here that is the room's
    // own, which is no longer wanted.
    Ref<Camera> own;
    _inputManager->SwitchCamera(_previousCamera, own);
  }
  // The counterpart of what DressingRoomScene::OnCreate sets up: the back handler goes and the
  // popups answer the back button again.
  BackButtonHandler::Handler().RemoveHandler(this);
  RemoveButtonsEventListeners();
  Service<Popups>().EnableBack();
}

// Applies the pet's current form to the double's skeleton, then sets the attachments again from
// the double's own cosmetics, and loops the idle animation if the form has one. It leaves
// _actorInfo set, which the derived room needs for its portrait.
void DressingBase::ChangeActorGraphics() {
  const Ref<Actor> actor = CurrentActor();
  if (!actor) return;
  _actorInfo = actor->Info;
  const ActorEvolutionData& form = _actorInfo->CurrentForm();
  const Ref<Skeleton> skeleton = _cosmeticsBehaviour->GetGameObject().GetComponentInChildren<Skeleton>();
  if (!skeleton) return;
  form.ApplyTo(*skeleton);
  _cosmeticsBehaviour->SetAttachements(_cosmeticsBehaviour->SkinSlotsAttachementInfos());
  if (form.EvolutionAnimationInfo) {
    if (const AnimationReference idle = form.EvolutionAnimationInfo->GetAnimationAsset(ActorAnimationType::Idle))
      skeleton->Play(0, idle, true);
  }
}

// The listeners go first, so a second tap can't start closing again. The call is virtual: in the
// dressing room it silences the next and previous buttons too.
void DressingBase::CloseButton_OnClick() {
  RemoveButtonsEventListeners();
  PrepareSceneUnload();
}

void DressingBase::EnableRoomInput() {
  _closeButton->SetInteractable(true);
  _blockInputImage->GetGameObject().SetActive(false);
}

void DressingBase::DisableRoomInput() {
  _closeButton->SetInteractable(false);
  _blockInputImage->GetGameObject().SetActive(true);
}

// Unsubscribing first leaves one subscription, even though OnFirstFrame has already made it.
void DressingBase::AddButtonsEventListeners() {
  _closeButton->onClick.Unsubscribe(this, &DressingBase::CloseButton_OnClick);
  _closeButton->onClick.Subscribe(this, &DressingBase::CloseButton_OnClick);
}

void DressingBase::RemoveButtonsEventListeners() {
  _closeButton->onClick.Unsubscribe(this, &DressingBase::CloseButton_OnClick);
}

// Reached from the close button and from the back button. It shuts the input, lets the carousels
// react, and unloads after a wait: 0.3 seconds normally, 0.9 when something not owned is on, so
// that their validation can play.
void DressingBase::PrepareSceneUnload() {
  DisableRoomInput();
  // Read before the event is raised, because the listeners start taking tried-on clothes off and
  // the answer could change.
  const bool preview = _cosmeticsBehaviour->HasInvalidCosmeticsOn();
  OnPrepareUnloadScene.Raise(*_cosmeticsBehaviour, CurrentActor());
  // Clothes that were only tried on are not reported as used.
  if (!preview) SendAnalytics();
  // The back button can ask again while the unload is waiting; cancelling restarts the wait
  // instead of queuing a second unload.
  CancelCalls(UnloadCall);
  CallLater(UnloadCall, preview ? DressingRoomScene::UnloadDelayAfterPreview : DressingRoomScene::UnloadDelay,
            &DressingBase::UnloadCurrentScene);
}

void DressingBase::UnloadCurrentScene() {
  // Shut once more, because a change of pet that was still waiting when closing began ends by
  // opening the input.
  DisableRoomInput();
  // Asked while another fade runs, the unload would be dropped and the room left shut to touches for good: it asks
  // again a moment later.
  if (!UnloadZoomedInScene::FadeIsFreeElseRetry(*this, UnloadCall, &DressingBase::UnloadCurrentScene)) return;
  _unloadZoomedInScene->UnloadScene(SceneName(), true);
}

void DressingRoomScene::Describe(TypeBuilder<DressingRoomScene>& type) {
  type.Base<DressingBase>()
      .Field("_actorPortrait", &DressingRoomScene::_actorPortrait, Required)
      .Field("_nextActorButton", &DressingRoomScene::_nextActorButton, Required)
      .Field("_previousActorButton", &DressingRoomScene::_previousActorButton, Required)
      .Field("_actorNavigatorTransform", &DressingRoomScene::_actorNavigatorTransform, Required)
      .Field("_actorSpriteScale", &DressingRoomScene::_actorSpriteScale)
      .Field("_colliderSwipeDetectors", &DressingRoomScene::_colliderSwipeDetectors)
      .Field("changeClothGroup", &DressingRoomScene::changeClothGroup)
      .Field("ineligibleClothGroup", &DressingRoomScene::ineligibleClothGroup)
      .Field("audioMixerGroup", &DressingRoomScene::audioMixerGroup)
      .Field("AlbumRewards", &DressingRoomScene::AlbumRewards)
      .Field("_actorTeleportLocation", &DressingRoomScene::_actorTeleportLocation)
      .Field("_satisfiedState", &DressingRoomScene::_satisfiedState)
      .Property("CurrentActorIndex", &DressingRoomScene::CurrentActorIndex)
      .Property("ActorCount", [](const DressingRoomScene& scene) { return static_cast<int>(scene._actors.size()); })
      .Property("CurrentActorId",
                [](const DressingRoomScene& scene) {
                  const Ref<Actor> actor = scene.CurrentActor();
                  return actor && actor->Info ? actor->Info->ID : std::string();
                })
      .Property("WornIds", [](const DressingRoomScene& scene) {
        // Joins the ids the double wears with commas: two ids a and b give "a,b", and nothing worn
        // gives "none".
        std::string ids;
        for (const std::string& id : scene.Display().GetCosmeticsIDs()) ids += (ids.empty() ? "" : ",") + id;
        return ids.empty() ? std::string("none") : ids;
      });
}

// Null when no pet is loaded. Otherwise the index must be in range, which NextActor and
// PreviousActor keep by wrapping it.
Ref<Actor> DressingRoomScene::CurrentActor() const {
  if (_actors.empty()) return nullptr;
  return _actors.at(static_cast<size_t>(_currentActorIndex));
}

void DressingRoomScene::OnCreate() {
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  Service<Popups>().DisableBack();
  // The carousels look the room up through this in their own OnCreate; one created before it is
  // set would subscribe to none of the room's events.
  _instance = this;
}

void DressingRoomScene::OnFirstFrame() {
  DressingBase::OnFirstFrame();
  _nextActorButton->onClick.Subscribe(this, &DressingRoomScene::NextActor);
  _previousActorButton->onClick.Subscribe(this, &DressingRoomScene::PreviousActor);
  ButtonBuyPossession::OnAlbumPageRequested().Subscribe(this, &DressingRoomScene::OpenBookScene);

  if (const auto actors = ActorManager::Instance()) _actors = actors->LoadedUnlockedActors();
  SaveInitialCosmetics();
  // With a single pet there is nowhere to go, so the navigator is hidden.
  _actorNavigatorTransform->GetGameObject().SetActive(_actors.size() > 1);

  _previousActor = CurrentActor();
  // Opens on the pet the navigator was showing; if that one isn't among the loaded pets, the index
  // stays at 0.
  if (const auto navigator = ActorNavigator::Instance()) {
    const Ref<ActorInfo> shown = ActorNavigator::CurrentActorInfo();
    const auto at = std::find_if(_actors.begin(), _actors.end(), [&](const auto& a) { return a && a->Info == shown; });
    if (at != _actors.end()) _currentActorIndex = static_cast<int>(at - _actors.begin());
  }
  // Nothing has been tried on yet, so the short wait is enough.
  ChangeActor(false);
}

void DressingRoomScene::OnDestroy() {
  DressingBase::OnDestroy();
  // Cleared only if it is still this room, so that the reference to a room opened since isn't
  // lost.
  if (_instance == this) _instance = nullptr;
  if (Runtime::Current().IsStopping()) return;
  // The portrait goes with the scene, and an animation still running on it would have no target.
  Tweens::Kill(_actorPortrait->GetTransform());
  for (const auto& actor : _actors) {
    if (actor && actor->GetCosmeticsBehaviour()) actor->GetCosmeticsBehaviour()->InitialDressingRoomCosmetics = {};
  }
  const Ref<Actor> current = CurrentActor();
  if (!current) return;
  PutActorBackInRoom(*current);
  // The list it fell back on is empty now, so clothes it was only trying on just come off.
  if (const auto worn = current->GetCosmeticsBehaviour()) worn->ValidateCosmetics();
  // What was bought here is written at once, and what the pets wear only with the room: write the room now, or a game
  // ended before its next save would keep the clothes bought but not worn.
  if (const auto saves = FindManager<SaveSystem::SaveManager>()) saves->SaveRoom();
}

// Sends the pet to the teleport location by way of the satisfied state: the need it had is
// remembered, the state is forced to satisfied while roaming and socket are reset, and then the
// need is forced back. A pet without a current state is left satisfied. Roaming aims 0.1 below the
// location, so a y of 2.0 gives 1.9.
void DressingRoomScene::PutActorBackInRoom(Actor& actor) {
  const Ref<ActorStates> states = actor.GetActorStates();
  const Ref<ActorStateInfo> need = states ? states->CurrentState : nullptr;
  if (states && _satisfiedState) states->ForceSwitchToState(_satisfiedState);
  if (actor.ActorAI) {
    actor.ActorAI->StopRoaming();
    actor.ActorAI->StartRoamingToPosition({_actorTeleportLocation.x, _actorTeleportLocation.y - 0.1f});
  }
  if (const auto socket = actor.GetSocketHandler()) socket->DiscardFromCurrentSocket(false);
  if (states && need) states->ForceSwitchToState(need);
  actor.TeleportToPosition(_actorTeleportLocation);
}

// Runs when the room opens and again after a cosmetic is acquired. Each pet is validated first,
// then what it still wears is merged into its fallback list, slot by slot.
void DressingRoomScene::SaveInitialCosmetics() {
  for (const auto& actor : _actors) {
    const Ref<CosmeticsBehaviour> worn = actor ? actor->GetCosmeticsBehaviour() : nullptr;
    if (!worn) continue;
    worn->ValidateCosmetics();
    auto& kept = worn->InitialDressingRoomCosmetics;
    for (const auto& cosmetic : worn->Cosmetics) {
      bool sameSlot = false;
      for (auto& own : kept) {
        if (own->SlotName != cosmetic->SlotName) continue;
        sameSlot = true;
        // A slot already in the list changes only for an owned piece: with hat A kept, wearing an
        // owned hat B replaces it, while a hat B on trial leaves A there.
        if (cosmetic->IsAcquired()) own = cosmetic;
      }
      if (!sameSlot) kept.push_back(cosmetic);
    }
  }
  // The carousels validate the double separately from the pet, so it needs a fallback list of its
  // own.
  if (const Ref<Actor> current = CurrentActor(); current && current->GetCosmeticsBehaviour())
    _cosmeticsBehaviour->InitialDressingRoomCosmetics = current->GetCosmeticsBehaviour()->InitialDressingRoomCosmetics;
}

void DressingRoomScene::NextActor() {
  if (_actors.empty()) return;
  _previousActor = CurrentActor();
  // Wraps at the end: with three pets, 2 becomes (2 + 1) % 3 = 0.
  _currentActorIndex = (_currentActorIndex + 1) % static_cast<int>(_actors.size());
  ChangeActor(_cosmeticsBehaviour->HasInvalidCosmeticsOn());
}

void DressingRoomScene::PreviousActor() {
  if (_actors.empty()) return;
  _previousActor = CurrentActor();
  const int count = static_cast<int>(_actors.size());
  // The count is added because % keeps the sign in C++: with three pets, 0 becomes (0 - 1 + 3) % 3
  // = 2, where -1 % 3 would stay -1.
  _currentActorIndex = (_currentActorIndex - 1 + count) % count;
  ChangeActor(_cosmeticsBehaviour->HasInvalidCosmeticsOn());
}

// Expects the index to have moved already. That is why the event carries _previousActor: the
// clothes to take off belong to the pet being left, not to CurrentActor.
void DressingRoomScene::ChangeActor(bool delayed) {
  DisableRoomInput();
  OnBeforeActorChanged.Raise(*_cosmeticsBehaviour, _previousActor);
  // A preview is taken off first, which the longer wait leaves time for.
  if (delayed) {
    // A change still waiting is dropped, so the graphics are not swapped before the preview is
    // off.
    CancelCalls(ChangeGraphicsCall);
    CallLater(ChangeGraphicsCall, ChangeActorGraphicsDelay, &DressingRoomScene::ChangeActorGraphics);
  } else {
    CallLater(ChangeGraphicsCall, ChangeActorQuickDelay, &DressingRoomScene::ChangeActorGraphics);
  }
}

void DressingRoomScene::ChangeActorGraphics() {
  const Ref<Actor> actor = CurrentActor();
  if (!actor) return;
  // Goes first because it fills _actorInfo for the portrait below. At this point the double still
  // has the previous pet's clothes on, which the next step replaces.
  DressingBase::ChangeActorGraphics();
  const Ref<CosmeticsBehaviour> worn = actor->GetCosmeticsBehaviour();
  // A prize just won in the album is not put on over a bare pet: the carousel it belongs to takes off only what its
  // own slots had on, so that the clothes of the other carousel stay on.
  // The double wears what this pet wears, and nothing of the pet before.
  if (worn) {
    _cosmeticsBehaviour->Cosmetics = worn->Cosmetics;
    _cosmeticsBehaviour->SetAttachements(_cosmeticsBehaviour->SkinSlotsAttachementInfos());
  }
  ActorNavigator::StartChangeActorSpriteAnimation(_actorPortrait, _actorInfo, _actorSpriteScale, 0, 0,
                                                  ActorSpriteAnimationScale, ShowDuration, HideDuration);
  // Raised once the double is dressed. The carousels answer by bringing the matching piece to
  // their centre, and that equips it through this scene.
  if (worn) OnActorChanged.Raise(*worn, actor);
  EnableRoomInput();
}

void DressingRoomScene::EnableRoomInput() {
  DressingBase::EnableRoomInput();
  _nextActorButton->SetInteractable(true);
  _previousActorButton->SetInteractable(true);
  // Blocking the room for an actor change turns the swipe areas off; without this the carousels would stop answering
  // swipes for the rest of the visit.
  for (const auto& detector : _colliderSwipeDetectors) {
    if (detector) detector->SetCheckForSwipes(true);
  }
}

// The swipe areas are switched off one by one along with the buttons, so a swipe can't move a
// carousel while the pet is being swapped.
void DressingRoomScene::DisableRoomInput() {
  DressingBase::DisableRoomInput();
  _nextActorButton->SetInteractable(false);
  _previousActorButton->SetInteractable(false);
  for (const auto& detector : _colliderSwipeDetectors) {
    if (detector) detector->SetCheckForSwipes(false);
  }
}

void DressingRoomScene::AddButtonsEventListeners() {
  // Through removal first, each button keeps one subscription; with two, a tap would skip a pet.
  RemoveButtonsEventListeners();
  DressingBase::AddButtonsEventListeners();
  _nextActorButton->onClick.Subscribe(this, &DressingRoomScene::NextActor);
  _previousActorButton->onClick.Subscribe(this, &DressingRoomScene::PreviousActor);
}

void DressingRoomScene::RemoveButtonsEventListeners() {
  DressingBase::RemoveButtonsEventListeners();
  _nextActorButton->onClick.Unsubscribe(this, &DressingRoomScene::NextActor);
  _previousActorButton->onClick.Unsubscribe(this, &DressingRoomScene::PreviousActor);
}

// Reports the names of everything on the double, with the id of the pet it stands for.
// PrepareSceneUnload asks for it only when nothing on trial is worn.
void DressingRoomScene::SendAnalytics() {
  const auto analytics = AnalyticsSender::Instance();
  const Ref<Actor> actor = CurrentActor();
  if (!analytics || !actor || !actor->Info) return;
  std::vector<std::string> names;
  for (const auto& worn : _cosmeticsBehaviour->Cosmetics) names.push_back(worn->Name_);
  analytics->SendClothUsedEvent(names, actor->Info->ID);
}

// Dresses the real pet as well as the double, whether or not the piece is owned. A piece on trial
// therefore stays on the pet until ValidateCosmetics is called for it.
void DressingRoomScene::EquipCosmetics(Ref<CosmeticsInfo> info) {
  if (!info) return;
  if (const Ref<Actor> actor = CurrentActor(); actor && actor->GetCosmeticsBehaviour())
    actor->GetCosmeticsBehaviour()->AddCosmetic(info);
  _cosmeticsBehaviour->AddCosmetic(info);
  // Ownership picks the sound; if that group isn't set, nothing plays.
  if (const Ref<SoundGroup> sound = info->IsAcquired() ? changeClothGroup : ineligibleClothGroup)
    sound->Play(GetTransform(), audioMixerGroup);
  Jiggler::JiggleTransformScale(&_cosmeticsBehaviour->GetTransform(), JiggleDuration);
}

void DressingRoomScene::UnequipCosmetics(Ref<CosmeticsInfo> info) {
  if (!info) return;
  if (const Ref<Actor> actor = CurrentActor(); actor && actor->GetCosmeticsBehaviour())
    actor->GetCosmeticsBehaviour()->RemoveCosmetic(info);
  _cosmeticsBehaviour->RemoveCosmetic(info);
  Jiggler::JiggleTransformScale(&_cosmeticsBehaviour->GetTransform(), JiggleDuration);
}

void DressingRoomScene::OpenBookScene(CosmeticsInfo& info) {
  const Ref<FadeToBlack> fade = FadeToBlack::Instance;
  if (!fade || !Scenes::Exists(BookInteractManager::BookSceneName)) return;
  // Stays shut, since this room is unloaded during the fade.
  DisableRoomInput();
  _goToBookcosmeticsInfo = &info;
  // Leaving for the book skips the carousels' undoing of a try-on, and the room forgets what the pet owns and wore
  // as it goes: put that back now, or the pet would come out bare.
  if (const Ref<Actor> actor = CurrentActor(); actor && actor->GetCosmeticsBehaviour())
    actor->GetCosmeticsBehaviour()->ValidateCosmetics();
  // from_chars reads leading digits only: "12" gives 12 and "3b" gives 3, while an empty text, a
  // leading space or a number too big for an int fails.
  int page = 0;
  const std::string& text = info.albumPage;
  // A page that isn't a number opens the book at its first page.
  if (std::from_chars(text.data(), text.data() + text.size(), page).ec != std::errc{}) page = 1;
  std::string bookId = info.albumId.empty() ? "1" : info.albumId;
  fade->LoadSceneWithFade(
      std::string(BookInteractManager::BookSceneName),
      [] {
        UnloadZoomedInScene::SetTownCameraEnabled(true);
        if (const Ref<Scene> room = Scenes::Find(DressingRoomSceneName)) Scenes::UnloadAsync(room);
      },
      [delay = fade->FadeOutDuration(), bookId, page] {
        // The room may be gone by now, so this uses only copied values and the book's own
        // instance. The book makes the delayed call itself, after the fade-out time.
        const Ref<BookInteractManager> book = BookInteractManager::Instance();
        if (!book) return;
        book->CallLater("OpenCosmeticsPage", delay, [book = book.Get(), bookId, page] {
          book->Fade(true, true, bookId);
          book->MoveToCardPage(page, bookId);
        });
      });
}

void DressingRoom::Describe(TypeBuilder<DressingRoom>& type) {
  type.Base<Behaviour>().Field("_clickable", &DressingRoom::_clickable, Required);
}

void DressingRoom::OnFirstFrame() {
  _clickable->onPointerTap.Subscribe(this, [this](const auto&) { Open(); });
}

void DressingRoom::Open() {
  const Ref<FadeToBlack> fade = FadeToBlack::Instance;
  const Ref<Scene> open = Scenes::Find(DressingRoomScene::DressingRoomSceneName);
  // A second tap does nothing once the room is loaded, nor does any tap without a fader or when
  // the scene doesn't exist.
  if (!fade || (open && open->IsLoaded()) || !Scenes::Exists(DressingRoomScene::DressingRoomSceneName)) return;
  fade->LoadSceneWithFade(std::string(DressingRoomScene::DressingRoomSceneName));
}

}  // namespace Game
