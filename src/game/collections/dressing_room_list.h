#pragma once

#include "engine/engine.h"
#include "engine/tween/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/collections/cosmetics_info.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Engine {
class ParticleSystem;
}

namespace Game {

class Actor;
class ButtonAcquirePossession;
class CosmeticsBehaviour;
class DressingRoomElement;
class DressingRoomList;
class DressingRoomNewCosmeticsHolder;

/// One place of a carousel: a cosmetic, or none for "nothing worn", and the view it is shown with.
struct CosmeticsTemplatePair {
  Engine::Ref<CosmeticsInfo> Cosmetics;
  Engine::Ref<DressingRoomElement> Template;
};

/// Gives the icons of the cosmetics whose lower-case ID contains one of the identifiers another scale.
struct CosmeticsScaleExceptionClass {
  static void Describe(Engine::TypeBuilder<CosmeticsScaleExceptionClass>& type);

  std::vector<std::string> StringIdentifiersList;
  Engine::Vec3 NewLocalScale{1, 1, 1};
};

/// The view of one place of a carousel. On the centre node its cosmetic is worn: the icon rises onto the pet and fades.
class DressingRoomElement : public Engine::Behaviour {
 public:
  static constexpr float FADE_DURATION = 0.1f, EquipScale = 0.7f;

  static void Describe(Engine::TypeBuilder<DressingRoomElement>& type);

  Engine::Ref<CosmeticsInfo> CosmeticsInfo() const { return _cosmeticsInfo; }
  float IconInitialPosition() const { return _iconInitialPosition; }
  bool HasDisplay() const { return _hasDisplay; }
  bool IsLockShown() const;

  void Setup(DressingRoomList& list, Engine::Ref<Game::CosmeticsInfo> cosmetic);
  void Equip(float durationScale);
  void Unequip(float durationScale);
  void UpdateLock();
  /// A tap on it, or on its buy button while it is owned: it comes to the centre, and its lock is brought up to date.
  void Acquired();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void CosmeticAcquired();
  void TurnDrawingOrderOverrideOff();

  /// Its own place in the drawing order, if content gives it one.
  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::CanvasGroup> _group;
  /// How this one is had: a price, an ad, the album, or the time left on a loan.
  Engine::Ref<ButtonAcquirePossession> _buttonAcquirePossession;
  Engine::Ref<Engine::Button> _buttonEquipElement, gotoAlbumButton;
  Engine::Ref<Engine::Image> _icon, _display, _shadow, _lockImage;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Picture> _emptySprite;
  Engine::Ref<Engine::Transform> _toScale, _toOffset, _displayOffset;
  /// Later matches win.
  std::vector<CosmeticsScaleExceptionClass> _scaleExceptionsList;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;

  Engine::Ref<Game::CosmeticsInfo> _cosmeticsInfo;
  float _iconInitialPosition = 0;
  bool _hasDisplay = false;
  Engine::Ref<DressingRoomList> _dressingRoomList;
};

/// A carousel of the cosmetics of some slots, ending with an empty place that means nothing worn there. The element
/// on the centre node is the one the pet wears, owned or only tried on; a lock shows while it is not owned.
class DressingRoomList : public Engine::Behaviour {
 public:
  static constexpr float LockAnimationDuration = 0.4f, LockAnimationRotation = 20;

  static void Describe(Engine::TypeBuilder<DressingRoomList>& type);
  /// After every move of any carousel.
  static Engine::Event<DressingRoomList&>& OnAnyEvent();

  /// The new centre element, or null; +1 after next, -1 after previous, 0 otherwise.
  Engine::Event<DressingRoomList&, Engine::Ref<DressingRoomElement>, int> OnChangeCurrentElement;

  float AnimationDuration() const { return _animationDuration; }
  const std::vector<CosmeticsTemplatePair>& Entries() const { return _entries; }
  int SelectedIndex() const { return _selectedCosmeticIndex; }
  bool Shifting() const { return _shifting; }
  int HalfNodesCount() const { return static_cast<int>(_nodes.size()) / 2; }
  Engine::Ref<DressingRoomElement> CentreElement() const;
  bool IsLockShown() const;
  /// Which node shows it, or -1.
  int NodeOf(const DressingRoomElement& element) const;

  void Next(int amount);
  void Previous(int amount);
  void ChangeCurrent(DressingRoomElement& element);
  void UpdateLock(Engine::Ref<CosmeticsInfo> cosmetic);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  int Safe(int index) const;
  int EntryIndex(const CosmeticsInfo& cosmetic) const;
  void BuildEntries();
  void LoadCosmeticsList(int selected);
  void LoadInto(int node, int entry);
  void Slide(Engine::Ref<DressingRoomElement> element, int from, int to, bool closing);
  void Recentre();
  void HideLock();
  void TakeOffOwnSlots(CosmeticsBehaviour& worn);
  void BeforeActorChanged(CosmeticsBehaviour& display, Engine::Ref<Actor> previous);
  void ActorChanged(CosmeticsBehaviour& worn, Engine::Ref<Actor> actor);
  void PrepareUnload(CosmeticsBehaviour& display, Engine::Ref<Actor> actor);
  void AcquiredAnyPossession(PossessionInfo& possession);
  void StartValidation(CosmeticsBehaviour& display, Engine::Ref<Actor> actor);
  Engine::Routine Validate(Engine::Ref<CosmeticsBehaviour> display, Engine::Ref<Actor> actor);

  bool _defaultAtStart = false;
  Engine::Ref<CosmeticsInfoList> _cosmeticsList;
  std::vector<std::string> SlotNames;
  std::vector<Engine::Ref<DressingRoomElement>> _elementTemplates;
  Engine::Ref<Engine::Transform> _elementsParent, _nodesParent;
  int _bufferNodes = 2;
  float _animationDuration = 0.3f;
  Engine::Ref<Engine::Image> _lockImage;
  Engine::Curve _lockAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::ParticleSystem> _actorParticleSystem;
  Engine::Ref<DressingRoomNewCosmeticsHolder> _lastRewarded;

  std::vector<Engine::Ref<Engine::Transform>> _nodes;
  std::vector<Engine::Ref<DressingRoomElement>> _elements;
  std::vector<CosmeticsTemplatePair> _entries;
  int _selectedCosmeticIndex = 0;
  bool _shifting = false, _firstOnBeforeActorChange = true, _rewardLoadedInList = false;
  std::string _rewardId;
};

/// Shows itself only while its carousel is the one that moved last; without a carousel, only until any moves.
class DressingRoomButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DressingRoomButton>& type);

 private:
  void OnFirstFrame() override;
  void Moved(DressingRoomList& list);

  Engine::Ref<DressingRoomList> _list;
};

/// The buy button of the centre cosmetic of the carousel that moved last.
class CosmeticsUIBar : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CosmeticsUIBar>& type);

  Engine::Ref<Game::CosmeticsInfo> CosmeticsInfo() const { return _cosmeticsInfo; }
  Engine::Ref<ButtonAcquirePossession> Button() const { return _buttonAcquirePossession; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Changed(DressingRoomList& list, Engine::Ref<DressingRoomElement> element, int direction);
  void Setup(DressingRoomList& list, Engine::Ref<Game::CosmeticsInfo> cosmetic, int direction);

  Engine::Ref<DressingRoomList> _dressingRoomListTop, _dressingRoomListBottom;
  Engine::Ref<Engine::Transform> _buttonParent;
  Engine::Ref<ButtonAcquirePossession> _buttonTemplate;

  Engine::Ref<Game::CosmeticsInfo> _cosmeticsInfo;
  Engine::Ref<ButtonAcquirePossession> _buttonAcquirePossession;
  Engine::Ref<DressingRoomList> _currentDressingRoomList;
};

}  // namespace Game
