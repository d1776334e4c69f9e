/*
 * Gives the mole game its hit, miss and pop-up sounds on top of the sounds shared by mini-games,
 * each played through the base's Play. Callers reach it through Instance, which is empty until
 * OnCreate has run.
 */
#pragma once

#include "game/minigames/mini_game_sounds.h"

namespace Game {

class WhackTheMoleAudio : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleAudio>& type);
  static inline Engine::Ref<WhackTheMoleAudio> Instance;

  void PlayHitActorSound() const { Play(_hitActorSound); }
  void PlayHitMissSound() const { Play(_hitMissSound); }
  void PlayActorMockSound() const { Play(_actorMockSound); }

 private:
  void OnCreate() override;

  Engine::Ref<Engine::SoundGroup> _hitActorSound, _hitMissSound, _actorMockSound;
};

}  // namespace Game
