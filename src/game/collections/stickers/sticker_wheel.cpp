/*
 * Picks the pack that a spin wins and turns the wheel to it. On its first frame the wheel reads
 * the saved stickers, builds a weighted generator from them and creates packs that already hold
 * their stickers. A spin asks the scripted queue for a kind first and the generator after that,
 * aims at a pack of that kind, then spends a token. A preference key ties the spent token to its
 * unopened pack: PaidSpinOpened clears it, and RefundUnopenedSpin clears it and returns the token.
 * The stick remembers the pack it last touched.
 */
#include "game/collections/stickers/sticker_wheel.h"

#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "framework/save/save_manager.h"
#include "framework/utility/collections/list_extensions.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/stickers/popup_stickers_system_sounds_handler.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FortuneWheel, "FortuneWheel");
REGISTER_TYPE(FortuneWheelStick, "FortuneWheelStick");

namespace {

/// Set while a spin paid with a token has a pack that was not opened yet.
constexpr std::string_view PaidSpinKey = "StickerWheelUnopenedSpin";

}  // namespace

FortuneWheelPercentagePackTypeGenerator::FortuneWheelPercentagePackTypeGenerator(
    std::vector<StickerPacksHolder::StickerPackTypeInfos>& packInfos, std::vector<StickerJsonInfo> stickerJsonInfos)
    : _packInfos(packInfos), _stickerJsonInfos(std::move(stickerJsonInfos)) {
  SetCurrentAndTotalStickersCounts();
}

// Counts records, not distinct stickers, so a sticker recorded twice counts twice.
int FortuneWheelPercentagePackTypeGenerator::GetStickerCountByType(StickerType type) const {
  return static_cast<int>(
      std::count_if(_stickerJsonInfos.begin(), _stickerJsonInfos.end(),
                    [type](const StickerJsonInfo& sticker) { return sticker.stickerType == type; }));
}

void FortuneWheelPercentagePackTypeGenerator::SetCurrentAndTotalStickersCounts() {
  for (StickerPacksHolder::StickerPackTypeInfos& info : _packInfos) {
    switch (info.Type) {
      case StickerPackType::Common:
      case StickerPackType::Mixed:
      case StickerPackType::Special:
      case StickerPackType::Rare:
        // The count is taken from the records given at construction. Stickers won later don't
        // change it until a new generator is built.
        info.CurrentStickersCount = static_cast<float>(GetStickerCountByType(RarityOfPack(info.Type)));
        break;
      default:
        // An unknown kind keeps the count it had, and the loop goes on with the other packs.
        Log::Warning("{} Could not set current count for stickers of type {}!",
                     "FortuneWheelPercentagePackTypeGenerator", static_cast<int>(info.Type));
    }
  }
}

// Scales the weights to shares of 100 and finds the share that the roll falls into. Weights of 30,
// 10 and 40 sum to 80 and become 37.5, 12.5 and 50: a roll of 37 takes the first kind, 38 to 50
// the second, and 51 to 100 the third.
StickerPackType FortuneWheelPercentagePackTypeGenerator::PackTypeForRoll(int roll) const {
  float sum = 0;
  for (const auto& info : _packInfos) sum += info.CalculatePercentage();
  for (auto& info : _packInfos) info.RealPercentage = info.CalculatePercentage() / sum * 100;
  std::optional<StickerPackType> chosen;
  float total = 0;
  const auto r = static_cast<float>(roll);
  for (std::size_t i = 0; i < _packInfos.size(); ++i) {
    const float share = _packInfos[i].RealPercentage;
    // The first share is open at its top end, the later ones at their bottom end.
    if (i == 0 ? r < share : (total < r && r <= total + share)) chosen = _packInfos[i].Type;
    total += share;
  }
  // A roll that no share takes gives Common. So do an empty list and weights that are all zero,
  // whose shares become NaN and fail every comparison.
  return chosen.value_or(StickerPackType::Common);
}

void FortuneWheel::Describe(TypeBuilder<FortuneWheel>& type) {
  type.Base<WheelSpinner>()
      .Field("_spinTokens", &FortuneWheel::_spinTokens, Required)
      .Field("_wheelHolderTransform", &FortuneWheel::_wheelHolderTransform, Required)
      .Field("_wheelTransform", &FortuneWheel::_wheelTransform, Required)
      .Field("_wheelImageTransform", &FortuneWheel::_wheelImageTransform, Required)
      .Field("_stickerPacksHoldersArray", &FortuneWheel::_slots, Required)
      .Field("_wheelIdleAnimationSpeed", &FortuneWheel::_wheelIdleAnimationSpeed)
      .Field("_wheelQuickSpinSpinsNumber", &FortuneWheel::_wheelQuickSpinSpinsNumber)
      .Field("_wheelAreas", &FortuneWheel::_wheelAreas)
      .Field("_initialDirection", &FortuneWheel::_wheelInitialDirection)
      .Field("_rotateWheelAnimationDuration", &FortuneWheel::_wheelRotateAnimationDuration)
      .Field("_wheelQuickSpinAnimationCurve", &FortuneWheel::_wheelQuickSpinAnimationCurve)
      .Field("_spinWheenSoundLowPitchValue", &FortuneWheel::_lowPitchValue)
      .Field("_spinWheenSoundHighPitchValue", &FortuneWheel::_highPitchValue)
      .Field("_spinWheelSoundAnimationCurve", &FortuneWheel::_soundAnimationCurve)
      .Method("PlayQuickSpinAnimation", &FortuneWheel::PlayQuickSpinAnimation)
      .Method("RotateWheelHolderToFaceMousePosition", &FortuneWheel::RotateWheelHolderToFaceMousePosition);
}

void FortuneWheel::RotateWheelHolderToFaceMousePosition() {
  const auto touches = Service<Input>().Touches();
  const Ref<Camera> camera = Camera::Main();
  if (touches.empty() || !camera) return;
  const Vec3 point = camera->ScreenToWorld(touches.front().position);
  const Vec3 holder = _wheelHolderTransform->Position();
  // Only x and y of the pointer are used. Its z is taken as 0, whatever depth the camera gives.
  const Vec3 facing(point.x - holder.x, point.y - holder.y, -holder.z);
  // A pointer right on the holder gives no direction, and normalizing a zero vector would yield
  // NaN.
  if (glm::length(facing) < 1e-6f) return;
  // The turn that takes the holder's up axis onto the way to the pointer, the shorter way round.
  const Vec3 up(0, 1, 0), to = glm::normalize(facing);
  const Vec3 axis = glm::cross(up, to);
  // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
  const float cosine = Clamp(glm::dot(up, to), -1.0f, 1.0f);
  // The cross product vanishes when the two directions are parallel, which leaves no axis:
  // pointing up needs no turn, and pointing down takes a half turn about z. Otherwise, a pointer
  // straight to the right in the holder's plane gives the axis (0, 0, -1) and a cosine of 0, a
  // quarter turn clockwise.
  const Quat turn = glm::length(axis) < 1e-6f
                        ? (cosine > 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)))
                        : glm::angleAxis(std::acos(cosine), glm::normalize(axis));
  _wheelHolderTransform->SetRotation(turn);
  CheckCurrentDirection();
}

void FortuneWheel::OnFirstFrame() {
  _popup = GetComponentInParent<PopupStickersSystem>();
  if (!_popup) _popup = PopupStickersSystem::Instance();
  // Must be set before the two setup calls below, which both read it. The generator that the first
  // of them builds is needed by GetPackType once the scripted sets run out.
  _stickerPacksHolder = _popup->StickerPacksHolder();
  WheelSpinner::OnFirstFrame();
  SetupStickerPacksData();
  InstantiateStickerPacks();
}

void FortuneWheel::SetupStickerPacksData() {
  const auto saved = _stickerPacksHolder->GetSaveManager().LoadStickerInfo();
  _stickerPacksHolder->SetStickersTotalCount();
  // Running the setup again replaces the generator, and so counts the saved stickers afresh.
  _packGenerator.emplace(_stickerPacksHolder->stickerPackInfos, saved);
}

void FortuneWheel::InstantiateStickerPacks() {
  for (const Ref<Transform>& slot : _slots) DestroyChildren(slot);
  // The old entries refer to packs just destroyed, so the list is emptied even when there is no
  // slot to fill.
  _instantiatedStickerPacks.clear();
  if (_slots.empty()) return;
  Transform& first = *_slots.front();
  for (const Ref<StickerPack>& pack : _stickerPacksHolder->stickerPacks) {
    _instantiatedStickerPacks.push_back(Instantiate(*pack, &first));
  }
  const Ref<StickerPack> common = _stickerPacksHolder->GetStickerPackOfType(StickerPackType::Common);
  // Areas without a pack of their own get common ones: 4 packs on a wheel of 6 areas bring 2 more.
  // Without a common pack the list stays shorter than the wheel.
  while (common && static_cast<int>(_instantiatedStickerPacks.size()) < _wheelAreas) {
    _instantiatedStickerPacks.push_back(Instantiate(*common, &first));
  }
  PlaceItems(_instantiatedStickerPacks);
  for (const Ref<StickerPack>& pack : _instantiatedStickerPacks) {
    // Each pack draws its own unlocked book, so neighbours can hold stickers of different books.
    std::vector<StickerInfo> stickers = _stickerPacksHolder->GetRandomStickersByStickerPackType(
        pack->packType, _stickerPacksHolder->GetRandomUnlockedBookId());
    Framework::ListExtensions::Shuffle(stickers);
    pack->stickerInfos = std::move(stickers);
  }
}

StickerPackType FortuneWheel::GetPackType() {
  StickerQueueHolder& queue = *_popup->StickerQueueHolder();
  if (queue.HasObtainableSets()) {
    // Passing -1 only looks at the next set, so a spin by itself doesn't use up the queue. A null
    // set falls through to the weighted choice.
    if (const auto* next = queue.GetNextObtainableSet(-1)) return next->PackType;
  }
  return _packGenerator->GetPercentageBasedPackType();
}

void FortuneWheel::PlayQuickSpinAnimation() {
  // This random area stands only if no pack on the wheel has the wanted kind. Otherwise the first
  // match replaces it, so among several common packs the one with the lowest index is chosen.
  int area = Random::Range(0, _wheelAreas);
  const StickerPackType kind = GetPackType();
  for (int i = 0; i < static_cast<int>(_instantiatedStickerPacks.size()) && i < _wheelAreas; ++i) {
    if (_instantiatedStickerPacks[i]->packType == kind) {
      area = i;
      break;
    }
  }
  BeginSpin(area);
  // The token is spent on the disk at once, while the pack it wins is only held by the pointer until it is opened:
  // noted with the token, so that a spin whose pack a kill or a quit took can be given back.
  // The note reaches the disk before the token spent, or a kill between the two writes would lose the token.
  const Framework::ValuesSavedLast noteFirst;
  // A spin without a token leaves no note of its own, as there would be nothing to give back.
  if (_spinTokens->Value() > 0) Preferences::SetInt(PaidSpinKey, 1);
  _spinTokens->SetValue(std::max(_spinTokens->Value() - 1, 0));
  Preferences::Flush();
  OnStartedQuickSpinAnimation.Raise();
}

// To be called once the won pack is opened. While the note stays, RefundUnopenedSpin would return
// the token for a pack already received.
void FortuneWheel::PaidSpinOpened() {
  if (!Preferences::HasKey(PaidSpinKey)) return;
  Preferences::DeleteKey(PaidSpinKey);
  Preferences::Flush();
}

void FortuneWheel::RefundUnopenedSpin() {
  if (Preferences::GetInt(PaidSpinKey) != 1) return;
  // Removing the note makes the refund happen once: a spin takes 3 tokens to 2, the refund makes
  // it 3 again, and a second call finds no note and returns early.
  Preferences::DeleteKey(PaidSpinKey);
  _spinTokens->SetValue(_spinTokens->Value() + 1);
  Preferences::Flush();
}

void FortuneWheel::CheckCurrentDirection() {
  const float z = _wheelTransform->Rotation().z;
  const float delta = z - _lastZRotation;
  // Stored before the gap test, so the gap applies to the change between two calls. A slow drift
  // in steps below it never adds up to a change of direction.
  _lastZRotation = z;
  if (std::abs(delta) < DirectionCheckGap) return;
  const Direction direction = delta > 0 ? Direction::Right : Direction::Left;
  // Listeners hear only of a reversal: three calls in a row with z rising raise the event once at
  // most.
  if (direction == _currentDirection) return;
  _currentDirection = direction;
  OnWheelChangedDirection.Raise(direction);
}

// Gives null when there is no sounds handler, so the wheel can also spin silently.
Ref<AudioSource> FortuneWheel::PlaySpinSound() {
  const auto sounds = PopupStickersSystemSoundsHandler::Instance();
  return sounds ? sounds->PlaySpinFortuneWheelSound() : nullptr;
}

void FortuneWheel::StopSpinSound() {
  if (const auto sounds = PopupStickersSystemSoundsHandler::Instance()) sounds->StopSpinFortuneWheelSound();
}

void FortuneWheelStick::Describe(TypeBuilder<FortuneWheelStick>& type) { type.Base<WheelStick>(); }

// Looks the popup up on each call and keeps no reference to it; without a popup there is no wheel.
Ref<WheelSpinner> FortuneWheelStick::Wheel() const {
  const Ref<PopupStickersSystem> popup = PopupStickersSystem::Instance();
  return popup ? Ref<WheelSpinner>(popup->FortuneWheel()) : nullptr;
}

void FortuneWheelStick::KeepItemAt(int area) {
  const Ref<PopupStickersSystem> popup = PopupStickersSystem::Instance();
  const Ref<FortuneWheel> wheel = popup ? popup->FortuneWheel() : nullptr;
  // The last pack touched is handed to the lookup along with the area, and is itself the result
  // when there is no wheel.
  _result = wheel ? ItemAt(wheel->Packs(), area, _lastHitStickerPack) : _lastHitStickerPack;
}

bool FortuneWheelStick::TakeItem(Collider& other) {
  const Ref<StickerPack> pack = other.GetComponent<StickerPack>();
  // A collider without a pack is turned down and leaves the last touched pack as it was, so
  // KeepItemAt can still use it.
  if (!pack) return false;
  _lastHitStickerPack = pack;
  return true;
}

}  // namespace Game
