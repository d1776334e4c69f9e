/*
 * Plays the sounds of the book's scene through one mixer group: the public methods hand their own
 * sound group to Play. Other code finds the component through Instance(), which is set in
 * OnCreate, so it tests the result before it asks for a sound.
 */
#include "game/collections/book/book_scene_sounds_manager.h"

#include "engine/audio/sound_group.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BookSceneSoundsManager, "BookSceneSoundsManager");

void BookSceneSoundsManager::Describe(TypeBuilder<BookSceneSoundsManager>& type) {
  type.Base<Behaviour>()
      .Field("_scrollBooks", &BookSceneSoundsManager::_scrollBooks)
      .Field("_enterBookSound", &BookSceneSoundsManager::_enterBookSound)
      .Field("_turnBookPageSound", &BookSceneSoundsManager::_turnBookPageSound)
      .Field("_placeStickerSound", &BookSceneSoundsManager::_placeStickerSound)
      .Field("AudioMixerGroup", &BookSceneSoundsManager::AudioMixerGroup)
      .Method("PlayScrollBooksSound", &BookSceneSoundsManager::PlayScrollBooksSound)
      .Method("PlayEnterBookSound", &BookSceneSoundsManager::PlayEnterBookSound)
      .Method("PlayTurnBookPageSound", &BookSceneSoundsManager::PlayTurnBookPageSound)
      .Method("PlayPlaceStickerSound", &BookSceneSoundsManager::PlayPlaceStickerSound);
}

void BookSceneSoundsManager::OnCreate() {
  if (_instance) {
    Log::Warning("Multiple {} instances found! Only one instance should exist at a time!", "BookSceneSoundsManager");
  }
  // The latest instance wins: a second one logs the warning and still takes the place of the
  // first.
  _instance = this;
}

void BookSceneSoundsManager::Play(Ref<SoundGroup> group) {
  // A sound left unassigned is skipped silently.
  if (group) group->Play(GetTransform(), AudioMixerGroup);
}

}  // namespace Game
