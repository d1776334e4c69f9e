#pragma once

#include "engine/audio/sound_group.h"
#include "game/economy/unlockable_item_base.h"

namespace Game {

/// A button that makes an entrance a moment after it is unlocked.
class UnlockableUIButton : public UnlockableItemBase {
 public:
  static void Describe(Engine::TypeBuilder<UnlockableUIButton>& type);

  void Unlock() override;
  void PlayHighlightAnimation();

 private:
  void OnFirstFrame() override;

  /// It has an image, and is moved to the right for good.
  Engine::Ref<Engine::GameObject> buttonGO;
  /// Follows the flag on the first frame only.
  Engine::Ref<Engine::GameObject> objectsRoot;
  Engine::Ref<Engine::SoundGroup> animationSound;
  Engine::Ref<Engine::MixerGroup> audioMixerGroup;
};

}  // namespace Game
