#pragma once

#include "engine/ui/image.h"
#include "game/collections/skins/skinnable_item.h"
#include "game/ui/ui_buttons_handler.h"
#include "game/ui/widgets/sidebar.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class ActorHatch;
class Clock;
class Toy;
class UnlockableItem;

/// One look that a gift may unlock.
struct SkinablePair {
  static void Describe(Engine::TypeBuilder<SkinablePair>& type);

  /// The item's id, and its look's.
  std::string SkinId;
  Engine::Ref<Engine::Picture> SkinSprite;
  std::string LockedSkinId;
};

/// Knows every skinnable item, and which of their looks are locked and may be given away.
class SkinableItemsHandler : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SkinableItemsHandler>& type);

  /// Built once a game; gifts take entries out.
  std::vector<SkinablePair> LockedSkinableItems;
  std::vector<Engine::Ref<SkinableItemSettings>> SkinableItems;
  /// Endings of the look ids that may be given away.
  std::vector<std::string> WhiteListedIds;

  void Initialize();
};

struct SkinsSidebarButtonData : SidebarButtonData {
  static void Describe(Engine::TypeBuilder<SkinsSidebarButtonData>& type);

  bool IsLocked = false;
};

class SkinsSidebarButton : public SidebarButton {
 public:
  static void Describe(Engine::TypeBuilder<SkinsSidebarButton>& type);

  void Initialize(std::shared_ptr<SidebarButtonData> data) override;

 private:
  Engine::Ref<Engine::Image> lockedImage;
};

/// The looks of one item, with a lock on those that are not unlocked.
class SkinsSidebar : public Sidebar {
 public:
  static constexpr int FirstSkinLetterIndex = 2, FirstBracketIndex = 3;

  static void Describe(Engine::TypeBuilder<SkinsSidebar>& type);

  /// Every tap on a look, locked or not.
  Engine::Event<const std::string&, Engine::Ref<Engine::Picture>> OnClickedSkin;

  void InstantiateSkinsButtons(SkinableItemSettings& settings);
  const std::vector<Engine::Ref<SkinsSidebarButton>>& Buttons() const { return _instantiatedButtons; }

 protected:
  /// Its buttons come from the item selected, not from an asset.
  void InstantiateButtons() override {}

 private:
  void ButtonClicked(SidebarButton& button, const std::shared_ptr<SidebarButtonData>& data);

  std::vector<Engine::Ref<SkinsSidebarButton>> _instantiatedButtons;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
};

/// Opened by a tap on the chest: the room holds still, every skinnable item shows its button, and the sidebar lists
/// the looks of the item chosen. Locked looks are only tried on, and taken off again when the view closes.
class SetSkinsView : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SetSkinsView>& type);

  bool IsOpen() const { return _open; }
  Engine::Ref<SkinsSidebar> GetSidebar() const { return _skinsSidebar; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void Open();
  void Select(SkinnableItemBase& item);
  void ClickedSkin(const std::string& id, Engine::Ref<Engine::Picture> sprite);
  void ButtonClicked(UIButtonsHandler::ButtonType button);
  void ViewChanged(UIViewsHandler::UIViewType view);
  void Reset();
  void ListenToChest();
  void ListenToClosing();
  void DropSubscriptions();
  void UndoPreviews();

  void DisableRoom();
  void EnableRoom();

  Engine::Ref<Framework::Core::Clickable> clickable;
  Engine::Ref<SkinnableItemBase> skinableItem;
  Engine::Ref<SkinsSidebar> _skinsSidebarTemplate;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;

  Engine::Ref<SkinsSidebar> _skinsSidebar;
  std::vector<Engine::Ref<SkinnableItemBase>> _skinableItems;
  Engine::Ref<SkinnableItemBase> _selectedSkinnableItem;
  std::vector<Engine::Ref<Toy>> _activeToys;
  std::vector<Engine::Ref<Clock>> _disabledTimers;
  std::vector<Engine::Ref<UnlockableItem>> _interactables;
  std::vector<Engine::Ref<ActorHatch>> _actorHatches;
  bool _open = false;
};

}  // namespace Game
