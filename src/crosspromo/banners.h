#pragma once

#include "crosspromo/promotion.h"
#include "crosspromo/template_provider.h"
#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace CrossPromo {

using ImpressionDelegate = std::function<void(const GamesGroup&, const GameInfo&, const Customizer&)>;
using ClickedGameDelegate =
    std::function<void(std::shared_ptr<const GamesGroup>, const ResolvedGameInfo&, const Customizer&)>;

/// A downloaded picture as an image shows it; `ClearPicture` lets go of it again.
void SetPicture(Engine::Image& image, std::shared_ptr<Engine::Texture> texture);
/// Whether the image held a downloaded picture, which is now destroyed.
bool ClearPicture(Engine::Image& image);
bool HasPicture(const Engine::Image& image);
/// The device's language as the promotions' files name it: "English", "French".
std::string LanguageName();
/// Whether the game's entry says it is new, or else its document; neither means no.
bool IsNewGame(const ResolvedGameInfo& game, std::string_view key);

/// A view that shows one group of the configuration: it subscribes to the group's key, loads the apps' documents, keeps
/// those it may show, lets the view fetch their pictures ahead, then hands the list on.
class GroupLoader : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GroupLoader>& type);

  const std::shared_ptr<const GamesGroup>& Group() const { return _group; }
  const std::vector<ResolvedGameInfo>& ShownGames() const { return _shownGames; }
  int ShownGameCount() const { return static_cast<int>(_shownGames.size()); }
  CrossPromoConfigTracker* ConfigTracker() const { return _tracker; }
  void SetConfigTracker(CrossPromoConfigTracker* tracker) { _tracker = tracker; }
  Services::IFileClient* FileClient() const { return _fileClient; }
  void SetFileClient(Services::IFileClient* client) { _fileClient = client; }

  void InitializeList(const std::vector<ResolvedGameInfo>& games);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Subscribe();
  void Unsubscribe();

  virtual bool ShouldShow(const GamesGroup& group) = 0;
  virtual Engine::Task<> PrepareAsync(const GamesGroup&, Engine::CancellationToken) { co_return; }
  virtual bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info);
  virtual void UseShownGames() = 0;

  bool IsNewGame(const ResolvedGameInfo& game) const;

  std::string _groupKey;
  std::string _newGamePropertyKey = "new_game";
  int _shownGamesNumber = 4;
  std::string _enabledPropertyKey = "enabled";
  std::string _randomizeItemsPropertyKey = "randomize_order";
  std::string _orderNewGames = "order_new";

 private:
  Engine::Task<> Updated(std::shared_ptr<const GamesGroup> group);

  std::shared_ptr<const GamesGroup> _group;
  std::vector<ResolvedGameInfo> _shownGames;
  CrossPromoConfigTracker* _tracker = nullptr;
  Services::IFileClient* _fileClient = nullptr;
  CrossPromoConfigTracker::Subscription _subscription;
};

/// A banner: shows its list while it may, and says each time it comes up whether it had anything to show.
class BaseBanner : public GroupLoader {
 public:
  static void Describe(Engine::TypeBuilder<BaseBanner>& type);

  bool CanShow() const { return _canShow; }
  void SetCanShow(bool show);
  bool IsLoaded() const { return _loaded; }

  ImpressionDelegate Impression;
  ClickedGameDelegate ClickedGame;
  Engine::Event<bool> Display;

  void DispatchImpressionGameEvent(const GameInfo& game, const Customizer& customizer);
  void SendDisplayEvent(bool shown) { Display.Raise(shown); }

 protected:
  bool ShouldShow(const GamesGroup&) override { return true; }
  void UseShownGames() override;
  void RaiseClicked(const ResolvedGameInfo& game, const Customizer& customizer);

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  /// The cycling kinds: stops the cycle in progress and its next call.
  void CancelIteration();
  /// The token of a new cycle, the earlier one stopped.
  Engine::CancellationToken BeginIteration();

 public:
  /// The game after the active one, wrapping; the first when none is active yet, which then becomes the active one.
  static int NextIndex(std::optional<int>& active, int count);

 protected:
  std::string _isVisibleAnimatorKey = "IsVisible";
  float _changeDisplayedGameDelay = 2;
  std::optional<Engine::CancellationSource> _tokenSource;

 private:
  bool _loaded = false;
  bool _canShow = false;
};

/// The picture the A/B property chooses for this install.
std::optional<AbTexture> ChosenTexture(const GameInfo& info, std::string_view property);
/// A customizer named `name` with the A/B choice of `property` when it has several options.
Customizer CustomizerOf(std::string name, const GameInfo& info, std::string_view property, bool isMain = true);

/// A small icon in a corner that shows the group's apps in turn, its frame following each picture's size.
class CornerBanner : public BaseBanner {
 public:
  struct AnimationEntry {
    static void Describe(Engine::TypeBuilder<AnimationEntry>& type);
    void SetIsVisible(bool visible) const;

    std::string _isVisibleAnimatorKey = "IsVisible";
    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::Image> Image;
  };

  static void Describe(Engine::TypeBuilder<CornerBanner>& type);

  void Clicked();
  std::optional<int> ActiveGameIndex() const { return _activeGameIndex; }
  int ActiveEntry() const { return _activeAnimationEntry; }
  /// Whether the slot on screen holds a picture.
  bool ShowsPicture() const;
  bool GetIconTexture(const GameInfo& game, std::string& key) const;
  Customizer GetCusomizer(const GameInfo& game) const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
  Engine::Task<> PrepareAsync(const GamesGroup& group, Engine::CancellationToken token) override;
  void Activate() override;
  void Deactivate() override;
  virtual void HandleClicked(const ResolvedGameInfo& game);
  virtual std::string AnalyticsKey() const { return "cornerbanner"; }

  Engine::Task<> FetchIconsAsync();

  std::string _abTextureProperty = "corner_icon";

 private:
  void IterateGame();
  Engine::Task<> IterateGameAsync(Engine::CancellationToken token);
  void DisposeOldBannerData(bool destroyCurrent);
  void ProgressEntry(std::shared_ptr<Engine::Texture> texture);
  void SetVisibleAnimated(bool visible);
  Engine::Routine ResizeTargetRect(float scaleX, float scaleY);

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Button> _bufferOneButton, _bufferTwoButton;
  std::vector<AnimationEntry> _entries;
  int _activeAnimationEntry = 0;
  std::optional<int> _activeGameIndex;
  std::vector<const GameInfo*> _impressions;
  float _defaultRezolutionWidth = 300, _defaultRezolutionHeight = 300;
  Engine::Ref<Engine::RectTransform> _rectToScale;
  Engine::Vec2 _defaultSize;
};

/// A corner banner of games that also have a wide picture; a tap opens the carousel screen on the game.
class CarouselBanner : public CornerBanner {
 public:
  static void Describe(Engine::TypeBuilder<CarouselBanner>& type);

 protected:
  bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
  Engine::Task<> PrepareAsync(const GamesGroup& group, Engine::CancellationToken token) override;
  std::string AnalyticsKey() const override { return "carousel"; }

 private:
  std::string _abCarouselBannerTextureProperty = "carousel_banner";
};

/// A wide strip that shows the group's apps in turn.
class HorizontalBanner : public BaseBanner {
 public:
  static void Describe(Engine::TypeBuilder<HorizontalBanner>& type);

  void Clicked();
  std::optional<int> ActiveGameIndex() const { return _activeGameIndex; }
  Customizer GetCusomizer(const GameInfo& game) const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
  void UseShownGames() override;
  void Activate() override;
  void Deactivate() override;

 private:
  void IterateGame();
  Engine::Task<> IterateGameAsync(Engine::CancellationToken token);
  void DisposeOldBannerData();
  void SetImagesActive(bool active);

  Engine::Ref<Engine::Image> rawImageBanner;
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<Engine::Button> smallBannerButton;
  std::optional<int> _activeGameIndex;
  std::vector<const GameInfo*> _impressions;
};

/// One app's tile of the vertical banner.
class VerticalBannerElement : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<VerticalBannerElement>& type);

  void Setup(const ResolvedGameInfo& game, Services::IFileClient* client);
  void UnSetup();
  void SetVisible(bool visible);
  void Click();
  Customizer GetCustomizer() const;
  const std::optional<ResolvedGameInfo>& Game() const { return _game; }
  Engine::RectTransform& Rect() { return *GetComponent<Engine::RectTransform>(); }

  Engine::Event<VerticalBannerElement&, const Customizer&> Clicked, Impression;

 private:
  void OnFirstFrame() override;
  Engine::Task<> LoadIconAsync(Services::IFileClient* client, std::string key, Engine::CancellationToken token);

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::GameObject> _isFreeMarker;
  std::string _isVisibleKey = "IsVisible", _offsetKey = "Offset";
  Engine::Ref<Engine::Image> _rawTexture;
  std::string _isFreePropertyKey = "is_free";
  std::optional<Engine::CancellationSource> _loadTextureSource;
  std::optional<ResolvedGameInfo> _game;
};

/// The vertical banner's more-games tile.
class VerticalBannerWebViewElement : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<VerticalBannerWebViewElement>& type);

  void SetTexture(std::shared_ptr<Engine::Texture> texture);
  void SetVisible(bool visible);
  void Click() { Clicked.Raise(*this); }
  Engine::RectTransform& Rect() { return *GetComponent<Engine::RectTransform>(); }

  Engine::Event<VerticalBannerWebViewElement&> Clicked;

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Image> _rawTexture;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Animator> _animator;
  std::string _isVisibleKey = "IsVisible", _offsetKey = "Offset";
};

/// A side list: the more-games tile, then a tile for each app, opening with a little overshoot.
class VerticalBanner : public BaseBanner {
 public:
  static void Describe(Engine::TypeBuilder<VerticalBanner>& type);

  Engine::Event<VerticalBanner&> ClickedOnWebViewElement;
  const std::vector<Engine::Ref<VerticalBannerElement>>& UsedElements() const { return _usedElements; }
  bool IsOpening() const { return _animateRoutine.IsRunning(); }

  float BottomSpace = 30, Spacing = 20, TopSpace = 30;

 protected:
  void OnFirstFrame() override;
  bool ShouldShow(const GamesGroup& group) override;
  bool ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) override;
  Engine::Task<> PrepareAsync(const GamesGroup& group, Engine::CancellationToken token) override;
  void Activate() override;
  void Deactivate() override;

 private:
  Engine::Routine AnimateSizeDelta(float desiredHeight);
  Engine::Ref<VerticalBannerElement> GetElementInstance();
  void CreateWebViewInstance();
  void Clicked(VerticalBannerElement& tile, const Customizer& customizer);
  void OnImpression(VerticalBannerElement& tile, const Customizer& customizer);

  Engine::Ref<Engine::GameObject> _elementTemplate;
  Engine::Ref<Engine::RectTransform> _parent;
  Engine::Ref<Engine::GameObject> _webViewElementTemplate;
  std::shared_ptr<Engine::Texture> _webViewTexture;
  std::string _webViewTextureKey = "web_icon";
  std::deque<Engine::Ref<VerticalBannerElement>> _unusedElements;
  std::vector<Engine::Ref<VerticalBannerElement>> _usedElements;
  Engine::Ref<VerticalBannerWebViewElement> _webViewElementInstance;
  Engine::RoutineHandle _animateRoutine;
};

/// Loads one kind of banner's view when it is wanted, and switches it on and off.
template <class T>
class BannerSystem : public Engine::Tracked {
 public:
  BannerSystem(Services::IFileClient* fileClient, CrossPromoConfigTracker* tracker,
               Engine::Ref<TemplateProvider> provider)
      : _fileClient(fileClient), _templateProvider(provider), _tracker(tracker) {
    if (!fileClient) throw Engine::ArgumentNull("fileClient");
    if (!tracker) throw Engine::ArgumentNull("tracker");
  }
  ~BannerSystem() override { UnloadBanner(_templateProvider); }

  bool Show() const { return _show; }
  void SetShow(bool show) {
    if (show == _show) return;
    _show = show;
    if (show) SetLoadBanner(true);
    if (_screen) _screen->SetCanShow(_show);
  }
  bool LoadBanner() const { return _loadBanner; }
  void SetLoadBanner(bool load) {
    if (load == _loadBanner) return;
    _loadBanner = load;
    if (!load) {
      UnloadBanner(_templateProvider);
    } else if (_templateProvider) {
      _loading = LoadBannerAsync(_templateProvider, _fileClient);
    }
  }
  T* Screen() const { return _screen.Get(); }
  /// The template may come later, as the corner banner's does; a banner already wanted then loads at once.
  void SetProvider(Engine::Ref<TemplateProvider> provider) {
    if (_templateProvider) UnloadBanner(_templateProvider);
    _templateProvider = provider;
    if ((_show || _loadBanner) && provider) _loading = LoadBannerAsync(provider, _fileClient);
  }
  /// The load in progress or the last one.
  Engine::Task<> Loading() const { return _loading; }

  Engine::Event<T&> Loaded;
  Engine::Event<bool> Display;

 private:
  void UnloadBanner(const Engine::Ref<TemplateProvider>& provider) {
    if (_loadBannerCancellationTokenSource) {
      _loadBannerCancellationTokenSource->Cancel();
      _loadBannerCancellationTokenSource.reset();
    }
    if (_screen) Engine::Destroy(_screen->GetGameObject());
    _screen = nullptr;
    if (provider) provider->Unload();
  }

  Engine::Task<> LoadBannerAsync(Engine::Ref<TemplateProvider> provider, Services::IFileClient* fileClient) {
    _loadBannerCancellationTokenSource.emplace();
    const Engine::CancellationToken token = _loadBannerCancellationTokenSource->Token();
    try {
      const Engine::Ref<Engine::GameObject> found = co_await provider->LoadTemplateAsync(*fileClient, token);
      token.ThrowIfCancelled();
      if (!found) {
        Engine::Log::Error("Could not load corner banner prefab!");
        provider->Unload();
        co_return;
      }
      const Engine::Ref<Engine::GameObject> made = Engine::Instantiate(*found);
      made->SetName(found->Name());
      const Engine::Ref<T> view = made->template GetComponentInChildren<T>();
      if (!view) {
        Engine::Log::Error("Game object {} does not have a {} on it!", made->Name(), "T");
        Engine::Destroy(*made);
        provider->Unload();
        co_return;
      }
      made->MakePersistent();
      _screen = view;
      view->SetConfigTracker(_tracker);
      view->SetFileClient(fileClient);
      view->SetCanShow(_show);
      view->Display.Subscribe(this, [this](bool shown) { Display.Raise(shown); });
      Loaded.Raise(*view);
    } catch (const Engine::Cancelled&) {
    }
  }

  Services::IFileClient* _fileClient;
  Engine::Ref<TemplateProvider> _templateProvider;
  CrossPromoConfigTracker* _tracker;
  Engine::Ref<T> _screen;
  bool _loadBanner = false;
  bool _show = false;
  std::optional<Engine::CancellationSource> _loadBannerCancellationTokenSource;
  Engine::Task<> _loading;
};

}  // namespace CrossPromo
