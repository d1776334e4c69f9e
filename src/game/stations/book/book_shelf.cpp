/*
 * Shows the sticker book on its shelf according to what the save holds, and opens the book scene
 * on a tap. Initialize has to run first, because it fetches the save manager and the pack's
 * resting scale that the later steps use. UpdateBookState then turns the answer of DetermineState
 * into pictures, motion and particles, and runs again when IsBookActionNecessary changes. A tap
 * sets _opening, lets a shown pack fly off, and ends in OpenBook, which hands the scene change to
 * the fade.
 */
#include "game/stations/book/book_shelf.h"

#include "engine/tween/tweens.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/managers/manager_runner.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(BookShelf, "BookShelf");
REGISTER_ENUM(BookShelf::State, "BookShelf+State", FirstEntry, WithPacks, WithoutPacks);

void BookShelf::Describe(TypeBuilder<BookShelf>& type) {
  type.Base<Behaviour>()
      .Field("_openBookSprite", &BookShelf::_openBookSprite, Required)
      .Field("_closedBookSprite", &BookShelf::_closedBookSprite, Required)
      .Field("_bookIcon", &BookShelf::_bookIcon, Required)
      .Field("_shineParticleSystem", &BookShelf::_shineParticleSystem)
      .Field("IsBookActionNecessary", &BookShelf::IsBookActionNecessary, Required)
      .Field("StickerPacksHolder", &BookShelf::StickerPacksHolder, Required)
      .Field("StickerSpritesHolder", &BookShelf::StickerSpritesHolder, Required)
      .Field("_stickerMovementCurve", &BookShelf::_stickerMovementCurve)
      .Field("_stickerScaleCurve", &BookShelf::_stickerScaleCurve)
      .Field("_clickable", &BookShelf::_clickable, FromSelf | Required)
      .Field("_firstStickerSpriteRenderer", &BookShelf::_firstStickerSpriteRenderer, Required)
      .Property("State", &BookShelf::GetState)
      .Property("IsOpening", &BookShelf::IsOpening);
}

void BookShelf::OnFirstFrame() {
  Initialize();
  UpdateBookState();
  StartPackFloatAnimation();
}

void BookShelf::Initialize() {
  _saveManager = FindManager<SaveManager>();
  // These two lists are snapshots taken once. CheckNotOpenFirstTime reads them, while the other
  // two checks load from the save manager on each call.
  _packsJsonInfo = _saveManager->LoadPacksInfo();
  _stickerJsonInfo = _saveManager->LoadStickerInfo();
  // Has to be read before a tap shrinks the pack to zero, since PlayStickerPackIdleAnimation
  // restores this scale.
  _localStickerSize = _firstStickerSpriteRenderer->GetTransform().LocalScale();
  // The new value is ignored: a change is just a signal to work the state out again.
  IsBookActionNecessary->ValueChanged.Subscribe(this, [this](auto&) { UpdateBookState(); });
  _clickable->onPointerTap.Subscribe(this, &BookShelf::OnPointerTap);
}

// The running tweens move these transforms and their callbacks use this shelf, so they must not
// outlive it.
void BookShelf::OnDestroy() {
  Tweens::Kill(&_bookIcon->GetTransform());
  Tweens::Kill(&_firstStickerSpriteRenderer->GetTransform());
}

// More than a query: for a player with neither packs nor stickers it also saves a first Mixed
// pack. The order of the checks matters, as a first visit must be caught before the general search
// for packs.
BookShelf::State BookShelf::DetermineState() {
  if (CheckFirstOpen()) {
    _saveManager->SavePackInfo(StickerPackType::Mixed, 1);
    // A pack given is on disk at once, so that a kill can't give it twice.
    _saveManager->WriteGameData();
    return State::FirstEntry;
  }
  if (CheckNotOpenFirstTime()) return State::FirstEntry;
  return CheckUnOpenedPacks() ? State::WithPacks : State::WithoutPacks;
}

// An entry with a PackCount of 0 doesn't count as a pack, so a list of used-up entries still
// passes as long as no sticker was saved either.
bool BookShelf::CheckFirstOpen() const {
  const auto packs = _saveManager->LoadPacksInfo();
  const bool anyPack = std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; });
  return !anyPack && _saveManager->LoadStickerInfo().empty();
}

// True for a player who already had a pack when the shelf started but no sticker yet, so the state
// stays FirstEntry on a return before any sticker is saved.
bool BookShelf::CheckNotOpenFirstTime() const {
  if (!_stickerJsonInfo.empty()) return false;
  return std::any_of(_packsJsonInfo.begin(), _packsJsonInfo.end(), [](const auto& pack) { return pack.PackCount > 0; });
}

// During the scripted phase the queue's own count replaces the saved packs. Either way, a sticker
// that was shown but not placed is enough: with no packs and one such sticker the result is true,
// and the book stays open.
bool BookShelf::CheckUnOpenedPacks() const {
  const StickerQueueHolder& queue = *StickerPacksHolder->StickerQueueHolder;
  if (!queue.InScriptedPhase()) {
    const auto packs = _saveManager->LoadPacksInfo();
    if (std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; })) return true;
  } else if (queue.AmountOfUnopenedStickers() != 0) {
    return true;
  }
  const auto stickers = _saveManager->LoadStickerInfo();
  return std::any_of(stickers.begin(), stickers.end(), [](const auto& s) { return s.shown && !s.placed; });
}

void BookShelf::UpdateBookState() {
  _state = DetermineState();
  switch (_state) {
    // Leaves the book's picture and particles as they are; its floating is started by
    // OnFirstFrame.
    case State::FirstEntry: ShowUnopenedPackGraphics(); break;
    case State::WithPacks:
      _bookIcon->SetPicture(_openBookSprite);
      ShowUnopenedPackGraphics();
      StartPackFloatAnimation();
      PlayShineParticleSystem();
      break;
    case State::WithoutPacks:
      _bookIcon->SetPicture(_closedBookSprite);
      _firstStickerSpriteRenderer->GetGameObject().SetActive(false);
      StopFloatAnimation();
      StopShineParticleSystem();
      break;
  }
}

void BookShelf::ShowUnopenedPackGraphics() {
  _firstStickerSpriteRenderer->SetPicture(StickerSpritesHolder->GetStickerPackSpriteByRarity(StickerPackType::Mixed));
  _firstStickerSpriteRenderer->GetGameObject().SetActive(true);
  PlayStickerPackIdleAnimation();
}

void BookShelf::PlayStickerPackIdleAnimation() {
  Transform& pack = _firstStickerSpriteRenderer->GetTransform();
  // The scale is restored even when the idle tweens are still running, because the return below
  // skips only their restart. Starting them again halfway would take the pack's current place as
  // the new end of the swing.
  pack.SetLocalScale(_localStickerSize);
  if (_idlePackRotateTween.IsAlive() || _idlePackMoveTween.IsAlive()) return;
  _idlePackMoveTween = Tweens::LocalMoveY(pack, IdleStickerPackTweenYPosition, IdleStickerPackTweensDuration)
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Yoyo);
  _idlePackRotateTween = Tweens::LocalRotate(pack, {0, 0, IdleStickerPackTweenZRotation}, IdleStickerPackTweensDuration)
                             .SetEase(Ease::Linear)
                             .SetLoops(-1, LoopType::Yoyo);
}

// Rises to 2.35 first, then swings between 2.35 and 2 without end. Older tweens on the book are
// killed first, or two of them would drive the same height.
void BookShelf::StartPackFloatAnimation() {
  Transform& book = _bookIcon->GetTransform();
  Tweens::Kill(&book);
  Tweens::LocalMoveY(book, 2.35f, 1.5f).OnComplete(this, [this] {
    Tweens::LocalMoveY(_bookIcon->GetTransform(), 2, 1.5f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  });
}

// Settles the book at 1.7, below the range in which it floats.
void BookShelf::StopFloatAnimation() {
  Transform& book = _bookIcon->GetTransform();
  Tweens::Kill(&book);
  Tweens::LocalMoveY(book, 1.7f, 0.75f);
}

void BookShelf::PlayShineParticleSystem() {
  if (_shineParticleSystem) _shineParticleSystem->Play();
}

void BookShelf::StopShineParticleSystem() {
  if (_shineParticleSystem) _shineParticleSystem->Stop();
}

void BookShelf::OnPointerTap(const Framework::Core::UpInputData&) {
  // A second tap while the pack flies away, or the book fades in, would open the book twice.
  if (_opening) return;
  _opening = true;
  // Without packs the pack sprite is hidden, so there is nothing to fly away and the book opens at
  // once.
  if (_state == State::WithoutPacks) return OpenBook();
  AnimateStickerOnTap();
}

void BookShelf::AnimateStickerOnTap() {
  Transform& pack = _firstStickerSpriteRenderer->GetTransform();
  // The endless idle tweens must go first, as the idle move would fight the flight over the same
  // local height.
  _idlePackMoveTween.Kill();
  _idlePackRotateTween.Kill();
  // The target is relative to where the bobbing left the pack: caught at 0.1, it flies to 1.1.
  Tweens::LocalMoveY(pack, pack.LocalPosition().y + StickerMovementOffset, StickerTapAnimationDuration)
      .SetEase(_stickerMovementCurve);
  // Movement and shrinking last equally long, so hanging the next step on this one tween is
  // enough.
  Tweens::Scale(pack, 0.0f, StickerTapAnimationDuration).SetEase(_stickerScaleCurve).OnComplete(this, [this] {
    _firstStickerSpriteRenderer->GetGameObject().SetActive(false);
    OpenBook();
  });
}

void BookShelf::OpenBook() {
  const Ref<Framework::Core::FadeToBlack> fade = Framework::Core::FadeToBlack::Instance;
  if (!fade || !Scenes::Exists(BookSceneName)) {
    // Without a fade or a scene to load, the flag is released so that a later tap can try again.
    _opening = false;
    return;
  }
  // A fade already under way would drop the load and leave the shelf opening for good, deaf to taps: it asks again a
  // moment later.
  if (fade->InTransition()) return CallLater("OpenBook", 0.1f, &BookShelf::OpenBook);
  // The callback holds a Ref and tests it, because the shelf may be destroyed with its room before
  // the load reports back.
  fade->LoadSceneWithFade(std::string(BookSceneName), {}, [shelf = Ref<BookShelf>(this)] {
    if (shelf) shelf->_opening = false;
  });
}

}  // namespace Game
