/*
 * Registers the mole game's three sounds as data fields and puts the created object into the
 * shared Instance that the holes and the game play sounds through.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_audio.h"

namespace Game {

REGISTER_TYPE(WhackTheMoleAudio, "WhackTheMoleAudio");

void WhackTheMoleAudio::Describe(Engine::TypeBuilder<WhackTheMoleAudio>& type) {
  type.Base<MiniGameSounds>()
      .Field("_hitActorSound", &WhackTheMoleAudio::_hitActorSound)
      .Field("_hitMissSound", &WhackTheMoleAudio::_hitMissSound)
      .Field("_actorMockSound", &WhackTheMoleAudio::_actorMockSound);
}

// A second object leaves the first one in place.
void WhackTheMoleAudio::OnCreate() {
  if (!Instance) Instance = this;
}

}  // namespace Game
