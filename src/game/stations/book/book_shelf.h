#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "framework/core/input/clickable.h"
#include "framework/save/save_manager.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

/// The shelf in the room that opens the stickers book. An open, shining book with a pack bobbing over it says that
/// packs or stickers wait; a closed one that nothing does.
class BookShelf : public Engine::Behaviour {
 public:
  enum class State { FirstEntry = 0, WithPacks = 1, WithoutPacks = 2 };

  static constexpr std::string_view BookSceneName = "Book 1";
  static constexpr float StickerMovementOffset = 1, StickerTapAnimationDuration = 1,
                         IdleStickerPackTweenYPosition = 0.25f, IdleStickerPackTweensDuration = 1.5f,
                         IdleStickerPackTweenZRotation = -6;

  static void Describe(Engine::TypeBuilder<BookShelf>& type);

  void Initialize();
  void UpdateBookState();
  State DetermineState();
  bool CheckFirstOpen() const;
  bool CheckNotOpenFirstTime() const;
  bool CheckUnOpenedPacks() const;
  void PlayShineParticleSystem();
  void StopShineParticleSystem();
  State GetState() const { return _state; }
  bool IsOpening() const { return _opening; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void ShowUnopenedPackGraphics();
  void PlayStickerPackIdleAnimation();
  void StartPackFloatAnimation();
  void StopFloatAnimation();
  void AnimateStickerOnTap();
  void OnPointerTap(const Framework::Core::UpInputData& data);
  void OpenBook();

  Engine::Ref<Engine::Picture> _openBookSprite, _closedBookSprite;
  Engine::Ref<Engine::Sprite> _bookIcon;
  Engine::Ref<Engine::ParticleSystem> _shineParticleSystem;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder;
  Engine::Ref<Game::StickerSpritesHolder> StickerSpritesHolder;
  Engine::Curve _stickerMovementCurve, _stickerScaleCurve;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Sprite> _firstStickerSpriteRenderer;
  Engine::Ref<Framework::Core::Managers::SaveSystem::SaveManager> _saveManager;
  std::vector<StickerPackJsonInfo> _packsJsonInfo;
  std::vector<StickerJsonInfo> _stickerJsonInfo;
  Engine::Vec3 _localStickerSize{1};
  State _state = State::WithoutPacks;
  Engine::Tween _idlePackRotateTween, _idlePackMoveTween;
  /// From a tap until the book has opened: further taps are not another way in.
  bool _opening = false;
};

}  // namespace Game
