#pragma once

#include "crosspromo/banners.h"
#include "crosspromo/screens.h"
#include "crosspromo/translations.h"
#include "crosspromo/work.h"
#include "framework/core/popups/back_button_handler.h"

namespace CrossPromo {

class PromotionScreen;
class PromotionScreenGroupElement;

/// One game's tile in a section of the promotion screen: its icon, name and description, with markers for a free game,
/// one that is installed and a missing connection. It is busy from its creation until its icon is in.
class PromotionScreenGameElement : public WorkingBehaviour {
 public:
  static void Describe(Engine::TypeBuilder<PromotionScreenGameElement>& type);

  /// Waits for the tile's turn on the slicer, then loads the game's document and icon. Returns at once.
  void Initialize(TimeSlicer& slicer, std::shared_ptr<const GamesGroup> group, GameInfoReference reference,
                  Services::IFileClient& fileClient);
  void Click();
  Customizer GetCustomizer(const GameInfo& record) const;
  void UpdateTitle(const GameInfo& record);
  void ReleaseLoadedAssets();
  const std::optional<ResolvedGameInfo>& GameData() const { return _gameData; }
  bool Reported() const { return _reported; }
  Engine::RectTransform& Rect() { return *GetComponent<Engine::RectTransform>(); }

  Engine::Event<PromotionScreenGameElement&, const Customizer&> Impression, Clicked;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Task<> LoadAsync(TimeSlicer& slicer, GameInfoReference reference, Services::IFileClient& fileClient,
                           Engine::CancellationToken token);
  /// Gives this tile's cell to the grid's last tile and goes.
  void RemoveSelf();
  Engine::Routine SendImpressionWhenVisible();

  Engine::Ref<Engine::Image> _rawImage;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::GameObject> _isFreeMarker, _isInstalledMarker, _noInternetMarker;
  std::string _isFreePropertyKey = "is_free", _gameNamePropertyKey = "game_name",
              _gameDescriptionPropertyKey = "game_description";
  Engine::Ref<Engine::Text> _titleText, _descriptionText;
  std::optional<Engine::CancellationSource> _loadSource;
  std::optional<ResolvedGameInfo> _gameData;
  bool _reported = false;
};

/// A titled grid of one group's games, all of them, installed ones too; tiles load one after the other.
class PromotionScreenGroupElement : public Engine::Behaviour {
 public:
  static constexpr int SliceMilliseconds = 100;

  static void Describe(Engine::TypeBuilder<PromotionScreenGroupElement>& type);

  void Initialize(std::shared_ptr<const GamesGroup> group, Services::IFileClient& fileClient);
  void CreateInstance(std::shared_ptr<const GamesGroup> group, const GameInfoReference& reference,
                      Services::IFileClient& fileClient);
  /// Writes the grid's shape for normal or large tiles over whatever the template holds.
  void AdjustGrid(const GamesGroup& group);
  void HandleClick(PromotionScreenGameElement& tile, const Customizer& customizer);
  void HandleImpression(PromotionScreenGameElement& tile, const Customizer& customizer);

  const std::shared_ptr<const GamesGroup>& Group() const { return _group; }
  bool LargeIcons() const { return _largeIcons; }
  Engine::RectTransform& Rect() { return *GetComponent<Engine::RectTransform>(); }

  Engine::Event<PromotionScreenGroupElement&, PromotionScreenGameElement&, const Customizer&> Clicked, Impression;

 private:
  void OnDestroy() override;
  void UpdateTitle(const GamesGroup& group);
  Engine::Task<> TranslateTitle(std::string key, Engine::CancellationToken token);

  Engine::Ref<Engine::RectTransform> _itemsParent;
  std::string _randomizeItemsPropertyKey = "randomize_order";
  std::string _titleTranslationProperty = "translationKey";
  std::string _iconSizeProperty = "isLarge";
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::GameObject> _viewGameElement;
  bool _largeIcons = false;
  std::optional<Engine::CancellationSource> _cancellationTokenSource;
  TimeSlicer _slicer{SliceMilliseconds};
  std::shared_ptr<const GamesGroup> _group;
};

/// The top of the promotion screen: a large picture of one featured game after another, with its icon, name and
/// description in the device's language.
class PromotionScreenHeader : public WorkingBehaviour {
 public:
  struct AnimationEntry {
    static void Describe(Engine::TypeBuilder<AnimationEntry>& type);
    void SetIsVisible(bool visible) const;

    std::string _isVisibleAnimatorKey = "IsVisible";
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Image> BannerImage, IconImage;
  };

  static void Describe(Engine::TypeBuilder<PromotionScreenHeader>& type);

  /// Loads the group's games and starts showing them. Returns at once.
  void Initialize(PromotionScreen& screen, std::shared_ptr<const GamesGroup> group, Services::IFileClient& fileClient);
  /// The games it may feature: with an icon and a game banner, and not installed.
  std::vector<ResolvedGameInfo> FilterGames(const std::vector<ResolvedGameInfo>& games) const;
  Customizer GetCustomizer(const GameInfo& game) const;
  /// The game on screen, or the one on its way there.
  const ResolvedGameInfo* GetActiveGame() const;
  void Click();

  const std::shared_ptr<const GamesGroup>& Group() const { return _group; }
  const std::vector<ResolvedGameInfo>& Games() const { return _gameInfos; }
  int ActiveEntry() const { return _activeAnimationEntry; }
  /// Whether the slot on screen holds a picture.
  bool ShowsPicture() const;

  Engine::Event<PromotionScreenHeader&, const Customizer&> Impression, Clicked;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Task<> InitializeAsync(std::shared_ptr<const GamesGroup> group, Engine::CancellationToken token);
  void IterateGame();
  Engine::Task<> IterateGameAsync(int next, Engine::CancellationToken token);
  void CancelIteration();
  void DisposeOldBannerData(bool destroyCurrent);
  void ProgressEntry(std::shared_ptr<Engine::Texture> banner, std::shared_ptr<Engine::Texture> icon);
  Engine::Routine UpdateGameInfo(ResolvedGameInfo game);
  void UpdateGameInfoText(const GameInfo& game);
  /// Without games to feature, or offline, the header goes for good and the sections move up.
  void HideForGood();

  int _activeAnimationEntry = 0;
  std::optional<int> _activeGameIndex;
  Engine::Ref<Engine::Button> _button;
  float _changeDisplayedGameDelay = 4;
  std::vector<AnimationEntry> _entries;
  Services::IFileClient* _fileClient = nullptr;
  std::vector<ResolvedGameInfo> _gameInfos;
  std::string _randomizeItemsPropertyKey = "randomize_order", _orderNewGames = "order_new";
  std::string _titlePropertyKey = "game_name", _descriptionPropertyKey = "self_description",
              _isFreePropertyKey = "is_free", _newGamePropertyKey = "new_game";
  Engine::Ref<Engine::Animator> _gameInfoAnimator;
  Engine::Ref<Engine::GameObject> _isFreeMarker;
  Engine::Ref<Engine::Animator> _isFreeMarkerAnimator;
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<TranslatedText> _translatedDescriptionText;
  std::optional<Engine::CancellationSource> _tokenSource;
  std::shared_ptr<const GamesGroup> _group;
  Engine::Ref<PromotionScreen> _screen;
  std::vector<const GameInfo*> _impressions;
  Engine::RoutineHandle _textChange;
};

/// The full-screen list of the maker's games: the header, then a section for each group that asks to be here. Closes
/// with its close button, and with back.
class PromotionScreen : public Engine::Behaviour, public ICrossPromoScreen, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<PromotionScreen>& type);

  void Show(Services::IFileClient& fileClient, std::shared_ptr<const CrossPromoConfiguration> configuration) override;
  void Close();
  /// Lays the header and sections out again, once, unless the screen is being built.
  void UpdateLayout();
  PromotionScreenHeader& CreateHeaderGroup(std::shared_ptr<const GamesGroup> group, Services::IFileClient& fileClient);
  Engine::RectTransform& CreateGroup(std::shared_ptr<const GamesGroup> group, Services::IFileClient& fileClient);

  ClickedGameDelegate ClickedGame;
  ImpressionDelegate Impression;

 private:
  void OnFirstFrame() override;
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;
  void ClickedHeader(PromotionScreenHeader& header, const Customizer& customizer);
  void ImpressionHeader(PromotionScreenHeader& header, const Customizer& customizer);
  void HandleClickedOnGame(PromotionScreenGroupElement& section, PromotionScreenGameElement& tile,
                           const Customizer& customizer);
  void HandleGameImpression(PromotionScreenGroupElement& section, PromotionScreenGameElement& tile,
                            const Customizer& customizer);
  static Customizer Wrapped(const Customizer& customizer);

  std::string _headerGroupKey = "PromotionScreenHeader";
  Engine::Ref<Engine::GameObject> _groupElementTemplate;
  Engine::Ref<Engine::GameObject> _groupElementHeader;
  std::string _showPropertyKey = "show_in_promotion_screen";
  Engine::Ref<Engine::RectTransform> _groupsParent;
  Engine::Ref<Engine::Button> _closeButton;
  bool _isShowing = false;
  std::shared_ptr<const CrossPromoConfiguration> _configuration;
};

}  // namespace CrossPromo
