#pragma once

#include "engine/animation/skeleton.h"
#include "engine/audio/sound_group.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class PopupOpen;
class PossessionInfos;
class Table;

/// Opens the food shop, and stocks a new player with some of everything.
class Fridge : public Engine::Behaviour {
 public:
  /// In seconds: one animation opens the door, holds it and closes it.
  static constexpr float OPEN_FRIDGE_ANIMATION_END = 0.7f, CLOSE_FRIDGE_TRACK_TIME = 1.2f;

  static void Describe(Engine::TypeBuilder<Fridge>& type);

  void PlayOpenFridgeAnimation();
  void PlayCloseFridgeAnimation();

 private:
  void OnFirstFrame() override;
  void GiveFirstFood();
  Engine::TrackEntry& MoveDoor(Engine::Ref<Engine::SoundGroup> sound);

  Engine::Ref<Table> _table;
  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  Engine::AnimationReference _openFridgeFull, _openFridgeEmpty;
  Engine::Ref<PopupOpen> _popupOpen;
  /// True until the first food has been given.
  Engine::Ref<Framework::SavableBoolValue> _firstEntry;
  Engine::Ref<PossessionInfos> _possessionInfos;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SoundGroup> _openDoor, _closeDoor;
};

}  // namespace Game
