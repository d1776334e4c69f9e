#include "app/game.h"

#include "app/outside_services.h"
#include "engine/platform/files.h"
#include "engine/text/fonts.h"
#include "framework/core/app/application_installer.h"

namespace App {

void Launch(Engine::Runtime& runtime) {
  Engine::Files::RemoveUnfinishedWrites();
  Engine::Service<Engine::Fonts>().Prepare();
  runtime.BeforeFirstScene.Subscribe(&Framework::Core::ApplicationInstaller::Initialize);
  ConnectOutsideServices(runtime);
  runtime.Start("Main");
}

}  // namespace App
