#include "app/game.h"

#include "app/outside_services.h"
#include "engine/content/content.h"
#include "engine/platform/files.h"
#include "engine/text/fonts.h"
#include "framework/core/app/application_installer.h"
#include "game/flow/test_panel/manual_test_panel.h"
#include "services/build_kind.h"

namespace App {

namespace {

/// Over the main scene's interface, for the run.
void AddTestPanel() {
  const auto original = Engine::Content::LoadTemplate(Game::ManualTestPanel::TemplateName);
  const auto panel = Engine::Instantiate(*original);
  panel->SetName(original->Name());
  panel->MakePersistent();
}

}  // namespace

void Launch(Engine::Runtime& runtime, LaunchOptions options) {
  Engine::Files::RemoveUnfinishedWrites();
  Engine::Service<Engine::Fonts>().Prepare();
  runtime.BeforeFirstScene.Subscribe(&Framework::Core::ApplicationInstaller::Initialize);
  ConnectOutsideServices(runtime);
  if (Services::IsDevelopmentBuild || options.testPanel) runtime.AfterFirstScene.Subscribe(&AddTestPanel);
  runtime.Start("Main");
}

}  // namespace App
