#include "app/game.h"

#include "app/outside_services.h"

namespace App {

void Launch(Engine::Runtime& runtime) {
  ConnectOutsideServices(runtime);
  runtime.Start("Main");
}

}  // namespace App
