#pragma once

#include "crosspromo/banners.h"
#include "crosspromo/screens.h"
#include "engine/audio/sound_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/popups/back_button_handler.h"

namespace CrossPromo {

/// One page's tab under the carousel: a tap steers the carousel there, and the page on screen has its tab marked.
class CarouselTabItem : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CarouselTabItem>& type);

  void Click() { Clicked.Raise(*this); }
  /// Marks the tab of the page on screen.
  void SetEnabled(bool enabled);
  bool IsMarked() const;

  Engine::Event<CarouselTabItem&> Clicked;

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::GameObject> _activeMarker;
  Engine::Ref<Engine::Button> _button;
};

/// One page of the carousel: a game's wide picture, kept at its proportions, and its download button.
class CarouselScreenElement : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CarouselScreenElement>& type);

  /// Starts loading the picture; `syncLoad` decodes it as soon as the file is here, for the page that opens first.
  void Setup(Services::IFileClient* client, const ResolvedGameInfo& game, bool syncLoad);
  void ClickedDownload();
  Customizer GetCusomizer(const GameInfo& game) const;
  void UpdateRatio(const Engine::Texture& texture);

  const std::optional<ResolvedGameInfo>& TargetGame() const { return _targetGame; }
  bool ShowsPicture() const;
  /// Ends when the picture is in, or is known not to come.
  Engine::Task<> Loading() const { return _loading; }

  Engine::Event<CarouselScreenElement&, const Customizer&> DownloadClicked;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Task<> LoadAsync(Services::IFileClient* client, std::string key, bool syncLoad,
                           Engine::CancellationToken token);

  std::string _abTextureProperty = "carousel_banner";
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _rawImage;
  Engine::Ref<Engine::AspectFitter> _ratioFitter;
  std::optional<ResolvedGameInfo> _targetGame;
  std::optional<Engine::CancellationSource> _tokenSource;
  Engine::Task<> _loading;
};

/// The carousel banner's games side by side, a page each, opened on the game that was tapped. A drag moves the pages
/// with the finger and, let go, they glide to the nearest page, faster as it comes near; the tabs and the previous
/// and next buttons steer them to a page at an even speed. Back closes it, as its close button does.
class CarouselScreen : public Engine::Behaviour, public ICrossPromoScreen, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<CarouselScreen>& type);

  /// What to show; called before `Show`. A target that is not among the games opens the first page.
  void Setup(Services::IFileClient* fileClient, std::shared_ptr<const GamesGroup> group,
             std::vector<ResolvedGameInfo> games, std::shared_ptr<const GameInfo> targetGame);
  /// Makes the pages and tabs. The configuration is not needed.
  void Show(Services::IFileClient& fileClient, std::shared_ptr<const CrossPromoConfiguration> configuration) override;

  void Close();
  void NextClicked();
  void PreviousClicked();
  void ClickedTab(CarouselTabItem& tab);
  void DownloadClicked(CarouselScreenElement& page, const Customizer& customizer);

  /// Where page `index` sits in the content; the content shows it when its own x is the opposite.
  float GetPositionFromIndex(int index) const;
  /// The page nearest to the view, the lower on a tie; 0 without pages.
  int GetClosestIndex() const;
  void UpdateActiveIndex(int index);
  static bool IsDragging(const Engine::ScrollView& scrollView) { return scrollView.IsDragging(); }

  int ActiveIndex() const { return _activeIndex; }
  std::optional<int> ForcedIndex() const { return _forcedIndex; }
  /// The width of a page, once the view has been laid out.
  float PageWidth() const { return _containerWidth; }
  float ContentX() const;
  const std::vector<ResolvedGameInfo>& ShownGames() const { return _shownGames; }
  const std::vector<Engine::Ref<CarouselScreenElement>>& Pages() const { return _elements; }
  const std::vector<Engine::Ref<CarouselTabItem>>& Tabs() const { return _tabInstances; }

  ClickedGameDelegate ClickedGame;
  ImpressionDelegate Impression;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;

  /// The viewport's width, once laid out.
  float MeasurePageWidth();
  void Build();
  /// Sizes and places the content and the pages for page width `width`.
  void Place(float width);
  /// The page that the buttons count from.
  int CurrentIndex() const { return _forcedIndex.value_or(GetClosestIndex()); }
  void SetContentX(float x);

  Engine::Ref<Engine::Button> _closeButton, _previous, _next;
  Engine::Ref<CarouselScreenElement> _elementTemplate;
  std::vector<ResolvedGameInfo> _shownGames;
  std::shared_ptr<const GameInfo> _targetGame;
  std::shared_ptr<const GamesGroup> _group;
  std::vector<const GameInfo*> _impressions;
  Engine::Ref<Engine::ScrollView> _scrollView;
  Engine::Ref<Engine::RectTransform> _tabsParentTransform;
  Engine::Ref<CarouselTabItem> _tabTemplate;
  int _activeIndex = 0;
  Services::IFileClient* _fileClient = nullptr;
  float _containedWidth = 0;
  float _containerWidth = 0;
  float _snapSpeed = 1500;
  std::optional<int> _forcedIndex;
  std::vector<Engine::Ref<CarouselTabItem>> _tabInstances;
  std::vector<Engine::Ref<CarouselScreenElement>> _elements;
  /// Played as another page comes to the middle.
  Engine::Ref<Engine::SoundGroup> _pageSound;
  Engine::Ref<Engine::MixerGroup> _output;
  /// `Show` came before the view had a width: the pages are made once it has one.
  bool _waitingForWidth = false;
};

}  // namespace CrossPromo
