/*
 * Runs a full carousel of promoted games, one page per game, with tabs and arrows to move between
 * them. The screen is given its list first and then shown; it builds its pages once the viewport
 * has a width, so showing may finish some frames later. From then on the frame update drives
 * everything: clicks set a forced page, the content slides towards it, and the page closest to the
 * middle becomes the active one. Pages, tabs and games share one index, so their order must stay
 * the same. Each page loads its own picture in a cancellable task and passes download taps up to
 * the screen.
 */
#include "crosspromo/carousel.h"

#include "crosspromo/system.h"
#include "engine/render/texture.h"

namespace CrossPromo {

using Engine::Ref;
using Engine::Task;

namespace {

/// Centred across and stretched from the bottom to the top of the parent, as the content and each page are.
void AnchorAsPage(Engine::RectTransform& rect, float width, float x) {
  // Both horizontal anchors sit at the parent's middle, so `width` is the real width and `x` the
  // offset from that middle. Vertically the anchors span the parent, so a size delta of 0 means
  // its full height.
  rect.SetAnchors({0.5f, 0}, {0.5f, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({width, 0});
  rect.SetAnchoredPosition({x, 0});
}

}  // namespace

void CarouselTabItem::Describe(Engine::TypeBuilder<CarouselTabItem>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_activeMarker", &CarouselTabItem::_activeMarker)
      .Field("_button", &CarouselTabItem::_button)
      .Method("Click", &CarouselTabItem::Click)
      .Property("IsMarked", &CarouselTabItem::IsMarked);
}
REGISTER_TYPE(CarouselTabItem, "CrossPromo.CarouselTabItem");

void CarouselTabItem::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &CarouselTabItem::Click);
}

void CarouselTabItem::SetEnabled(bool enabled) {
  if (_activeMarker) _activeMarker->SetActive(enabled);
}

bool CarouselTabItem::IsMarked() const { return _activeMarker && _activeMarker->ActiveSelf(); }

// ---------------------------------------------------------------------------------------------------------------------

void CarouselScreenElement::Describe(Engine::TypeBuilder<CarouselScreenElement>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_abTextureProperty", &CarouselScreenElement::_abTextureProperty)
      .Field("_button", &CarouselScreenElement::_button)
      .Field("_rawImage", &CarouselScreenElement::_rawImage)
      .Field("_ratioFitter", &CarouselScreenElement::_ratioFitter)
      .Method("ClickedDownload", &CarouselScreenElement::ClickedDownload)
      .Property("ShowsPicture", &CarouselScreenElement::ShowsPicture)
      .Property("Game", [](CarouselScreenElement& self) {
        // Before Setup there is no game, and the property reads as an empty string.
        return self._targetGame ? self._targetGame->Info->PublicName : std::string();
      });
}
REGISTER_TYPE(CarouselScreenElement, "CrossPromo.CarouselScreenElement");

void CarouselScreenElement::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &CarouselScreenElement::ClickedDownload);
}

// The load resumes after its awaits and then touches this page's members, so it is cancelled here
// before the page goes. The picture was made for this page and is destroyed with it.
void CarouselScreenElement::OnDestroy() {
  if (_tokenSource) {
    _tokenSource->Cancel();
    _tokenSource.reset();
  }
  if (_rawImage) ClearPicture(*_rawImage);
}

// Takes the game and starts loading its picture; the image stays off until LoadAsync has one. With
// `syncLoad` the picture is decoded straight from the fetched file.
void CarouselScreenElement::Setup(Services::IFileClient* client, const ResolvedGameInfo& game, bool syncLoad) {
  GetGameObject().SetName(game.Info->BundleIdentifier);
  _targetGame = game;
  // Without a picture the image would cover the page's empty card in white.
  if (_rawImage) _rawImage->SetEnabled(false);
  // A second Setup stops the first one's load, so a late picture of the earlier game cannot land
  // on the new one.
  if (_tokenSource) _tokenSource->Cancel();
  _tokenSource.emplace();
  std::string key;
  if (const auto chosen = ChosenTexture(*game.Info, _abTextureProperty)) {
    key = chosen->key;
  } else {
    Engine::Log::Warning("Game {} have no {}", game.Info->PublicName, _abTextureProperty);
  }
  _loading = LoadAsync(client, std::move(key), syncLoad, _tokenSource->Token());
}

// The key is taken by value because the coroutine outlives the call that started it. After each
// await the token is checked before any member is used, since the page may have been destroyed or
// set up anew meanwhile.
Task<> CarouselScreenElement::LoadAsync(Services::IFileClient* client, std::string key, bool syncLoad,
                                        Engine::CancellationToken token) {
  try {
    std::shared_ptr<Engine::Texture> texture;
    if (syncLoad) {
      // The page that opens first is decoded here and now, so that it does not show empty for a frame longer.
      const auto path = co_await client->GetFileAsync(Services::GetFileParameters(key), token);
      token.ThrowIfCancelled();
      // No file ends the load without a log line; a file that is there but does not decode reaches
      // the error below.
      if (!path) co_return;
      if (std::optional<Engine::Bitmap> pixels = Engine::Bitmap::Load(*path)) {
        texture = Engine::Texture::Create(std::move(*pixels));
      }
    } else {
      texture = co_await Services::CreateTextureFromKeyAsync(client, key, token);
      token.ThrowIfCancelled();
    }
    if (!texture) {
      Engine::Log::Error("Failed to load {}!", key);
      co_return;
    }
    // The ratio is read before the texture is moved into the image, as the pointer is empty
    // afterwards.
    UpdateRatio(*texture);
    if (_rawImage) {
      SetPicture(*_rawImage, std::move(texture));
      _rawImage->SetEnabled(true);
    }
  } catch (const Services::InternetNotReachableException&) {
    // Offline a picture that is not kept already leaves its page empty; the page still browses and taps.
  } catch (const Engine::Cancelled&) {
  }
}

void CarouselScreenElement::UpdateRatio(const Engine::Texture& texture) {
  // A height of 0 would divide by zero, so the fitter then keeps its ratio. The casts matter: 600
  // by 800 gives 0.75, where whole numbers would give 0.
  if (_ratioFitter && texture.Height() > 0) {
    _ratioFitter->SetRatio(static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()));
  }
}

bool CarouselScreenElement::ShowsPicture() const { return _rawImage && HasPicture(*_rawImage); }

Customizer CarouselScreenElement::GetCusomizer(const GameInfo& game) const {
  return CustomizerOf("carouselscreenelement", game, _abTextureProperty);
}

void CarouselScreenElement::ClickedDownload() {
  if (_targetGame) DownloadClicked.Raise(*this, GetCusomizer(*_targetGame->Info));
}

// ---------------------------------------------------------------------------------------------------------------------

void CarouselScreen::Describe(Engine::TypeBuilder<CarouselScreen>& type) {
  // ForcedIndex reads -1 while no page is forced, which cannot be taken for a page.
  type.Base<Engine::Behaviour>()
      .Field("_closeButton", &CarouselScreen::_closeButton)
      .Field("_previous", &CarouselScreen::_previous)
      .Field("_next", &CarouselScreen::_next)
      .Field("_elementTemplate", &CarouselScreen::_elementTemplate)
      .Field("_scrollView", &CarouselScreen::_scrollView, Engine::Required)
      .Field("_tabsParentTransform", &CarouselScreen::_tabsParentTransform)
      .Field("_tabTemplate", &CarouselScreen::_tabTemplate)
      .Field("_snapSpeed", &CarouselScreen::_snapSpeed)
      .Field("_pageSound", &CarouselScreen::_pageSound)
      .Field("_output", &CarouselScreen::_output)
      .Method("Close", &CarouselScreen::Close)
      .Method("NextClicked", &CarouselScreen::NextClicked)
      .Method("PreviousClicked", &CarouselScreen::PreviousClicked)
      .Property("ActiveIndex", &CarouselScreen::ActiveIndex)
      .Property("ForcedIndex", [](CarouselScreen& self) { return self._forcedIndex.value_or(-1); })
      .Property("PageCount", [](CarouselScreen& self) { return static_cast<int>(self._elements.size()); })
      .Property("PageWidth", &CarouselScreen::PageWidth)
      .Property("ContentX", &CarouselScreen::ContentX)
      .Property("IsDragging", [](CarouselScreen& self) { return self._scrollView && IsDragging(*self._scrollView); })
      .Property("ActiveGame", [](CarouselScreen& self) {
        const int index = self._activeIndex;
        // The range check covers an empty list, for which the active index is still 0.
        return index >= 0 && index < std::ssize(self._shownGames) ? self._shownGames[index].Info->PublicName
                                                                  : std::string();
      });
}
REGISTER_TYPE(CarouselScreen, "CrossPromo.CarouselScreen");

// Has to run before Show, since Build makes its pages from this list.
void CarouselScreen::Setup(Services::IFileClient* fileClient, std::shared_ptr<const GamesGroup> group,
                           std::vector<ResolvedGameInfo> games, std::shared_ptr<const GameInfo> targetGame) {
  _fileClient = fileClient;
  _group = std::move(group);
  _shownGames = std::move(games);
  _targetGame = std::move(targetGame);
  // Games are matched by the identity of their Info, not by content. A target that is not in the
  // list opens the first page.
  const auto target =
      std::ranges::find_if(_shownGames, [&](const ResolvedGameInfo& game) { return game.Info == _targetGame; });
  _activeIndex = target == _shownGames.end() ? 0 : static_cast<int>(target - _shownGames.begin());
  // Forcing the opening page makes Build load that page's picture synchronously and start the
  // content on it, with no slide.
  _forcedIndex = _activeIndex;
}

void CarouselScreen::OnFirstFrame() {
  if (_closeButton) _closeButton->onClick.Subscribe(this, &CarouselScreen::Close);
  if (_previous) _previous->onClick.Subscribe(this, &CarouselScreen::PreviousClicked);
  if (_next) _next->onClick.Subscribe(this, &CarouselScreen::NextClicked);
  // Over the game, and over its popups too, back is for the carousel.
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, Framework::Core::BackButtonHandler::PopUpsOrder);
}

float CarouselScreen::MeasurePageWidth() {
  // Just made, the view has not been laid out yet: a layout may still size the viewport, and every page would get the
  // size it had before, or none.
  Engine::Service<Engine::Layouts>().UpdateAll();
  return _scrollView->Viewport().Size().x;
}

void CarouselScreen::Show(Services::IFileClient& fileClient, std::shared_ptr<const CrossPromoConfiguration>) {
  _fileClient = &fileClient;
  if (MeasurePageWidth() > 0) {
    Build();
  } else {
    // OnFrame measures again each frame and builds when the width is above 0.
    _waitingForWidth = true;
  }
}

void CarouselScreen::Build() {
  // Cleared first, so that OnFrame does not build the pages a second time.
  _waitingForWidth = false;
  Engine::RectTransform& content = _scrollView->Content();
  for (int i = 0; i < std::ssize(_shownGames); ++i) {
    if (_elementTemplate) {
      const Ref<CarouselScreenElement> page = Engine::Instantiate(*_elementTemplate, &content.GetTransform());
      page->GetGameObject().SetActive(true);
      page->GetTransform().SetLocalScale(1.0f);
      _elements.push_back(page);
      page->DownloadClicked.Subscribe(this, &CarouselScreen::DownloadClicked);
      page->Setup(_fileClient, _shownGames[i], _forcedIndex == i);
    }
    if (_tabTemplate && _tabsParentTransform) {
      const Ref<CarouselTabItem> tab = Engine::Instantiate(*_tabTemplate, &_tabsParentTransform->GetTransform());
      tab->GetGameObject().SetName(fmt::format("Tab {}", i + 1));
      tab->GetGameObject().SetActive(true);
      tab->GetTransform().SetLocalScale(1.0f);
      _tabInstances.push_back(tab);
      tab->Clicked.Subscribe(this, &CarouselScreen::ClickedTab);
    }
  }
  // Measured again now that the pages and tabs are in the layout, so the positions use the width
  // as it is with them.
  Place(MeasurePageWidth());
  // Comes after Place, because the position is worked out from the widths stored there.
  if (_forcedIndex) SetContentX(-GetPositionFromIndex(*_forcedIndex));
  UpdateActiveIndex(_activeIndex);
}

void CarouselScreen::Place(float width) {
  // Both widths are stored before anything is placed, as GetPositionFromIndex reads them.
  _containerWidth = width;
  _containedWidth = width * static_cast<float>(_shownGames.size());
  AnchorAsPage(_scrollView->Content(), _containedWidth, ContentX());
  for (int i = 0; i < std::ssize(_elements); ++i) {
    AnchorAsPage(Engine::RectTransform::Of(_elements[i]->GetGameObject()), width, GetPositionFromIndex(i));
  }
}

float CarouselScreen::ContentX() const { return _scrollView ? _scrollView->Content().AnchoredPosition().x : 0; }

void CarouselScreen::SetContentX(float x) {
  Engine::RectTransform& content = _scrollView->Content();
  content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

// The page's centre measured from the content's centre. With 3 pages of width 100 the content is
// 300 wide, and the pages sit at -100, 0 and 100. To bring a page to the middle the content moves
// to the negated value, so page 0 needs the content at 100.
float CarouselScreen::GetPositionFromIndex(int index) const {
  return _containerWidth * static_cast<float>(index) - (_containedWidth * 0.5f - _containerWidth * 0.5f);
}

int CarouselScreen::GetClosestIndex() const {
  int closest = 0;
  float nearest = std::numeric_limits<float>::infinity();
  const float x = ContentX();
  for (int i = 0; i < std::ssize(_shownGames); ++i) {
    const float distance = std::abs(-GetPositionFromIndex(i) - x);
    // Strictly less, so a tie goes to the lower index. With 3 pages of width 100, content at 50 is
    // as far from page 0 as from page 1 and gives 0; at 40 it gives 1.
    if (distance < nearest) {
      nearest = distance;
      closest = i;
    }
  }
  return closest;
}

// Brings the tabs and arrows in line with the page, then reports the game's impression the first
// time its page becomes active.
void CarouselScreen::UpdateActiveIndex(int index) {
  for (int i = 0; i < std::ssize(_tabInstances); ++i) _tabInstances[i]->SetEnabled(i == index);
  if (_previous) _previous->SetInteractable(index != 0);
  if (_next) _next->SetInteractable(index + 1 != std::ssize(_shownGames));
  // The arrows and tabs are set by now; with an empty list there is no game to report.
  if (index < 0 || index >= std::ssize(_shownGames)) return;
  const GameInfo& game = *_shownGames[index].Info;
  // Games are remembered by address for the life of this screen, so browsing back to a page does
  // not count again.
  if (std::ranges::find(_impressions, &game) != _impressions.end()) return;
  _impressions.push_back(&game);
  if (Impression && _group) {
    // Without a page template there are no pages to ask, and the customizer then carries just the
    // name.
    const Customizer customizer = index < std::ssize(_elements) ? _elements[index]->GetCusomizer(game)
                                                                : Customizer{.Name = "carouselscreenelement"};
    Impression(*_group, game, customizer);
  }
}

void CarouselScreen::OnFrame() {
  if (_waitingForWidth) {
    if (MeasurePageWidth() <= 0) return;
    Build();
  }
  if (_elements.empty()) return;
  // A drag takes over from a forced move. The active page, tabs and impressions wait until it
  // ends, and the snap then starts from wherever the content was left.
  if (IsDragging(*_scrollView)) {
    _forcedIndex.reset();
    return;
  }
  // This also runs during a forced move, so sliding from page 0 to page 2 can make page 1 active
  // on the way, with its sound and impression.
  if (const int closest = GetClosestIndex(); closest != _activeIndex) {
    _activeIndex = closest;
    UpdateActiveIndex(closest);
    if (_pageSound) _pageSound->Play(nullptr, _output);
  }
  const int target = _forcedIndex.value_or(_activeIndex);
  const float x = ContentX(), goal = -GetPositionFromIndex(target);
  float speed = _snapSpeed;
  if (!_forcedIndex) {
    // A free snap starts slower and speeds up near its goal. With a page width of 100, a distance
    // of 50 gives 0.5 and a quarter of the speed, 10 gives 0.8 and 0.64 of it. The lower bound
    // keeps the content moving when it was dragged far past the ends.
    const float t = Engine::Clamp(1 - std::abs(x - goal) / (_containerWidth * 0.5f), 0.5f, 1.0f);
    speed *= t * t;
  }
  const float moved = Engine::MoveTowards(x, goal, speed * Engine::Time::Delta());
  SetContentX(moved);
  // A step under half a unit ends the forced move; from the next frame the closest page is the
  // goal.
  if (std::abs(moved - x) < 0.5f) _forcedIndex.reset();
}

void CarouselScreen::NextClicked() {
  // `std::ssize` is signed, so an empty list gives a bound of -1 and the click does nothing; an
  // unsigned size would wrap round to a huge number.
  if (const int current = CurrentIndex(); current < std::ssize(_shownGames) - 1) _forcedIndex = current + 1;
}

void CarouselScreen::PreviousClicked() {
  if (const int current = CurrentIndex(); current > 0) _forcedIndex = current - 1;
}

void CarouselScreen::ClickedTab(CarouselTabItem& tab) {
  const auto found = std::ranges::find(_tabInstances, Ref(&tab));
  // Build adds tabs in the order of the games, so a tab's place in the list is its page's index.
  if (found != _tabInstances.end()) _forcedIndex = static_cast<int>(found - _tabInstances.begin());
}

void CarouselScreen::DownloadClicked(CarouselScreenElement& page, const Customizer& customizer) {
  if (ClickedGame && page.TargetGame()) ClickedGame(_group, *page.TargetGame(), customizer);
}

void CarouselScreen::Close() { Engine::Destroy(GetGameObject()); }

// One press does one thing: when the parental gate was given up, the carousel stays open.
void CarouselScreen::HandleBackButton() {
  // Back before the parental gate is up would close this screen and leave the gate to come up over the game.
  if (!CrossPromoSystem::GiveUpParentalGate()) Close();
}

}  // namespace CrossPromo
