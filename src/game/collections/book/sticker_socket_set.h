#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Framework {
class ValuesSavedLast;
}  // namespace Framework

namespace Game {

class ActorInfo;
class PossessionInfo;
class UIShine;
class StickerSocket;

/// One page: its places, and the prize that filling them all pays once.
class StickerSocketSet : public Engine::Behaviour {
 public:
  struct PageRewardPossessionInfo {
    static void Describe(Engine::TypeBuilder<PageRewardPossessionInfo>& type);
    int Amount = 0;
    Engine::Ref<PossessionInfo> PossessionInfoRewards;
  };
  struct PagePowerUpData {
    static void Describe(Engine::TypeBuilder<PagePowerUpData>& type);
    int Amount = 0;
    std::string id;
  };
  struct BookPageRewardsHolder {
    static void Describe(Engine::TypeBuilder<BookPageRewardsHolder>& type);
    std::vector<PageRewardPossessionInfo> ListOfPossessionInfoRewards;
    int AmountOfCoinsToGive = 0;
    Engine::Ref<Framework::SavableIntValue> Currency;
    std::vector<PagePowerUpData> PowerUps;
  };

  static constexpr float OpenPopupDelay = 0, CallUnloadBookDelay = 0.2f, fadeDuration = 0.5f, shineDuration = 1.5f;

  static void Describe(Engine::TypeBuilder<StickerSocketSet>& type);

  int Page = 0;
  std::vector<Engine::Ref<StickerSocket>> StickerSocketList;
  /// Told of the page's completion; the page manager gives it.
  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;

  bool IsComplete() const;
  /// Silently, at the scene's start, it only puts the prize's marks back.
  void CheckComplete(bool showPopup);
  void AfterPageCompleted(bool showPopup);
  std::string BookId() const;
  bool Celebrating() const { return _celebrating; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SocketFound() { CheckComplete(true); }
  void BadgePressed();
  /// One step of the celebration's fade: the overlay at that alpha, and the book held still under it.
  void SetCelebration(float alpha, bool fadingIn);
  void PayRewards();
  /// Pays under the hold of the values that the caller's changes share, and ends it before the note that the prize is
  /// owed goes.
  void PayRewards(std::optional<Framework::ValuesSavedLast>& together);
  /// The preference that says the page is full and its prize not paid yet.
  std::string PrizeOwedKey() const;
  void ShowPopup();
  /// Both close the book and take the town's camera to the egg, or to the pet that hatched from it.
  void MoveToHatch();
  void MoveToActor();

  Engine::Ref<Framework::SavableBoolValue> unlockMiniGame;
  BookPageRewardsHolder PossessionsRewardHolder;
  Engine::Ref<Engine::GameObject> _iconBadgeCheckImage;
  Engine::Ref<Engine::Button> _badgeButton;
  /// What the page gives, shown in the popup after it; a toy prize carries a `ToysID`.
  Engine::Ref<Engine::GameObject> _popupPrizeObject;
  bool _shouldShowButtonPrize = false;
  /// A page whose prize is a pet's egg shows the egg on the page and sends it to the town.
  bool _IsEggImage = false;
  Engine::Ref<Engine::GameObject> _EggImage;
  Engine::Ref<ActorInfo> _actorInfo;
  Engine::Ref<Engine::CanvasGroup> backgroundFade, foregroundFade;
  Engine::Ref<UIShine> shine;
  std::vector<Engine::Ref<Engine::Button>> buttonsToDisable;
  /// From a page's completion until its prize is paid.
  bool _celebrating = false;
  /// The prize just paid holds clothes won in the album: the popup's button leads to the dressing room.
  bool _openDressingRoom = false;
};

}  // namespace Game
