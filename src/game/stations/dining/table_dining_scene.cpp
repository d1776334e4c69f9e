/*
 * Takes over the screen for the dining scene and hands it back at the end. On the first frame it
 * swaps cameras, holds back the town's input, builds the plates and joins the back button
 * handlers. The close button, the back button and, after a delay, the last fed pet all lead to the
 * same unloading. Destruction then undoes the takeover, using the camera remembered at the start.
 */
#include "game/stations/dining/table_dining_scene.h"

#include "engine/audio/audio_source.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/shop/popup_purchase_possessions.h"
#include "game/stations/dining/table.h"
#include "game/stations/dining/table_dining_actors.h"
#include "game/stations/dining/table_dining_plates.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/popups_manager.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using namespace Framework::Core::Managers;

namespace {

constexpr std::string_view UnloadCall = "UnloadScene";

}  // namespace

REGISTER_TYPE(TableDiningScene, "TableDiningScene");

void TableDiningScene::Describe(TypeBuilder<TableDiningScene>& type) {
  type.Base<Behaviour>()
      .Field("_closeButton", &TableDiningScene::_closeButton, Required)
      .Field("_sceneUnloadDelay", &TableDiningScene::_sceneUnloadDelay)
      .Field("DiningSceneCamera", &TableDiningScene::DiningSceneCamera, Required)
      .Field("_plates", &TableDiningScene::_plates, FromSelf | Required)
      .Field("_actors", &TableDiningScene::_actors, FromSelf | Required);
}

void TableDiningScene::OnFirstFrame() {
  // Instance already points to the newcomer when the older scene object is destroyed.
  Destroy(std::exchange(Instance, this).Get());
  _actors->AllActorsWereFed.Subscribe(
      this, [this] { CallLater(UnloadCall, _sceneUnloadDelay, &TableDiningScene::UnloadScene); });

  UnloadZoomedInScene::SetTownCameraEnabled(false);
  _inputManager = FindManager<InputManager>();
  _inputManager->shouldIgnoreIInput.Subscribe(this, &TableDiningScene::ShouldIgnoreInput);
  // The second argument receives the camera that was in use, which OnDestroy needs to switch back.
  _inputManager->SwitchCamera(DiningSceneCamera, _previousCamera);

  _plates->OnClickedOnPlusSign.Subscribe(this, &TableDiningScene::OfferFood);
  // Building raises the placement events at once, so the plates' listeners must have subscribed by
  // now. That is why it waits for the first frame.
  _plates->CreateAllPlates();

  Service<Popups>().DisableBack();
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  _closeButton->onClick.Subscribe(this, &TableDiningScene::UnloadScene);
  if (const auto popups = PopupsManager::Instance()) popups->HideAndDestroyAllPopupsInstantly();
}

void TableDiningScene::OnDestroy() {
  // A null input manager means the takeover never happened, so there is nothing to hand back.
  if (!_inputManager || Runtime::Current().IsStopping()) return;
  Ref<Camera> own;
  _inputManager->SwitchCamera(_previousCamera, own);
  Service<Popups>().EnableBack();
  if (const auto analytics = AnalyticsSender::Instance()) {
    analytics->SendFoodQuantityEvent(static_cast<int>(FindManager<PossessionsManager>()->Possessions().size()));
  }
}

void TableDiningScene::UnloadScene() {
  // Closing by hand during the delay after the last feeding would otherwise leave a second
  // unloading pending.
  CancelCalls(UnloadCall);
  UnloadZoomedInScene::Unload(Table::DiningSceneName, true);
}

void TableDiningScene::OfferFood() {
  _inputManager->DropAllUIInputs();
  const Ref<Popup> shop = TryGetPopup(PopupPurchasePossessions::PopUpName);
  if (!shop) return;
  // Food cannot be picked up behind the shop. The colliders come back when the popup is destroyed,
  // so they are switched off only once a shop has been found.
  _plates->DisablePlatesColliders();
  shop->SetTargetCanvas(DiningSceneCanvas);
  shop->Show();
  shop->GetComponent<PopupBase>()->OnDestroyPopup.Subscribe(_plates.Get(), &TableDiningPlates::EnablePlatesColliders);
}

}  // namespace Game
