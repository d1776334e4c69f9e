#pragma once

namespace Engine {
class SoundGroup;
class MixerGroup;
}  // namespace Engine

namespace Game {

/// The sounds of the book's scene: sliding the shelf, opening a book, turning a sheet and sticking a sticker.
class BookSceneSoundsManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BookSceneSoundsManager>& type);
  static Engine::Ref<BookSceneSoundsManager> Instance() { return _instance; }

  void PlayScrollBooksSound() { Play(_scrollBooks); }
  void PlayEnterBookSound() { Play(_enterBookSound); }
  void PlayTurnBookPageSound() { Play(_turnBookPageSound); }
  void PlayPlaceStickerSound() { Play(_placeStickerSound); }

 private:
  void OnCreate() override;
  void Play(Engine::Ref<Engine::SoundGroup> group);

  static inline Engine::Ref<BookSceneSoundsManager> _instance;
  Engine::Ref<Engine::SoundGroup> _scrollBooks, _enterBookSound, _turnBookPageSound, _placeStickerSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
};

}  // namespace Game
