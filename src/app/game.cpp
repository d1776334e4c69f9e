/*
 * Hangs the start-up work on the runtime's signals around the first scene, then starts the scene
 * "Main". The subscriptions have to be made before that last call, or the first scene would come
 * without them. The test panel is a persistent copy of a template, added after the first scene.
 */
#include "app/game.h"

#include "app/outside_services.h"
#include "engine/content/content.h"
#include "engine/platform/files.h"
#include "engine/text/fonts.h"
#include "framework/core/app/application_installer.h"
#include "game/collections/pass/pass_progress.h"
#include "game/flow/test_panel/manual_test_panel.h"

namespace App {

void AddTestPanel() {
  const auto original = Engine::Content::LoadTemplate(Game::ManualTestPanel::TemplateName);
  const auto panel = Engine::Instantiate(*original);
  panel->SetName(original->Name());
  panel->MakePersistent();
}

void Launch(Engine::Runtime& runtime, LaunchOptions options) {
  Engine::Files::RemoveUnfinishedWrites();
  Game::ExpectPassPreferences();
  Engine::Service<Engine::Fonts>().Prepare();
  runtime.BeforeFirstScene.Subscribe(&Framework::Core::ApplicationInstaller::Initialize);
  ConnectOutsideServices(runtime);
  if (options.testPanel) runtime.AfterFirstScene.Subscribe(&AddTestPanel);
  runtime.Start("Main");
}

}  // namespace App
