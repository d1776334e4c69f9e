#include "app/game.h"

namespace App {

void Launch(Engine::Runtime& runtime) { runtime.Start("Main"); }

}  // namespace App
