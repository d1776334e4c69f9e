/*
 * Builds the promotion screen and reports what is seen and tapped on it. Show walks through the
 * configuration's groups and clones a header for one of them and a section for each other group
 * that is to be shown; a section in turn clones a tile for each game. Tiles and header load their
 * documents and pictures in coroutines, whose token is cancelled when the element is set up anew
 * or destroyed. Clicks and impressions travel the other way, from tile to section to screen or
 * from header to screen, which wraps the placement in its own name before it calls the outside
 * callbacks.
 */
#include "crosspromo/promotion_screen.h"

#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "engine/text/right_to_left.h"
#include "engine/ui/canvas.h"
#include "services/files/asset_bundle.h"
#include "services/files/load_json.h"

namespace CrossPromo {

using Engine::Ref;
using Engine::Task;

namespace {

// Compares addresses, so a game is recognised only as the same document object, not as another
// copy with equal content.
bool Contains(const std::vector<const GameInfo*>& shown, const GameInfo& game) {
  return std::ranges::find(shown, &game) != shown.end();
}

// Null when the key is absent or its property isn't a string. The pointer leads into the
// properties, so it must not outlive them.
const std::string* StringOf(const HaveDynamicProperties& properties, std::string_view key) {
  const auto* found = TryGetProperty<StringDynamicProperty>(properties, key);
  return found ? &found->Value : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------

void PromotionScreenGameElement::Describe(Engine::TypeBuilder<PromotionScreenGameElement>& type) {
  type.Base<WorkingBehaviour>()
      .Field("_rawImage", &PromotionScreenGameElement::_rawImage)
      .Field("_button", &PromotionScreenGameElement::_button)
      .Field("_isFreeMarker", &PromotionScreenGameElement::_isFreeMarker)
      .Field("_isInstalledMarker", &PromotionScreenGameElement::_isInstalledMarker)
      .Field("_noInternetMarker", &PromotionScreenGameElement::_noInternetMarker)
      .Field("_isFreePropertyKey", &PromotionScreenGameElement::_isFreePropertyKey)
      .Field("_gameNamePropertyKey", &PromotionScreenGameElement::_gameNamePropertyKey)
      .Field("_gameDescriptionPropertyKey", &PromotionScreenGameElement::_gameDescriptionPropertyKey)
      .Field("_titleText", &PromotionScreenGameElement::_titleText)
      .Field("_descriptionText", &PromotionScreenGameElement::_descriptionText)
      .Method("Click", &PromotionScreenGameElement::Click)
      .Property("Reported", &PromotionScreenGameElement::Reported)
      .Property("ShowsPicture",
                [](PromotionScreenGameElement& self) { return self._rawImage && HasPicture(*self._rawImage); })
      .Property("Game", [](PromotionScreenGameElement& self) {
        return self._gameData ? self._gameData->Info->PublicName : std::string();
      });
}
REGISTER_TYPE(PromotionScreenGameElement, "CrossPromo.PromotionScreenGameElement");

void PromotionScreenGameElement::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &PromotionScreenGameElement::Click);
}

void PromotionScreenGameElement::OnDestroy() {
  ReleaseLoadedAssets();
  // A load still waiting for its turn, or for its files, ends quietly.
  if (_loadSource) _loadSource->Cancel();
}

// Can be called again on a tile in use. It first drops the old game, its picture and its markers,
// and cancels the old load before the new token source takes its place. The tile then counts as
// working until LoadAsync has come through, and taps do nothing until the game's document is
// there.
void PromotionScreenGameElement::Initialize(TimeSlicer& slicer, std::shared_ptr<const GamesGroup>,
                                            GameInfoReference reference, Services::IFileClient& fileClient) {
  _gameData.reset();
  ReleaseLoadedAssets();
  for (const auto& marker : {_noInternetMarker, _isFreeMarker, _isInstalledMarker}) {
    if (marker) marker->SetActive(false);
  }
  SetIsWorking(true);
  if (_loadSource) _loadSource->Cancel();
  _loadSource.emplace();
  LoadAsync(slicer, std::move(reference), fileClient, _loadSource->Token());
}

// The reference is taken by value, since it has to live as long as the coroutine; the slicer and
// the client are held by reference and must outlast the load. Cancellation ends it quietly, and a
// failure other than being offline is logged and thrown on.
Task<> PromotionScreenGameElement::LoadAsync(TimeSlicer& slicer, GameInfoReference reference,
                                             Services::IFileClient& fileClient, Engine::CancellationToken token) {
  try {
    // The section hands the same slicer to all its tiles, so they wait on one another's turns here
    // instead of all loading on their own.
    co_await slicer.WaitDrifting(token);
    std::optional<GameInfo> record =
        co_await Services::LoadObjectFromJsonAsync<GameInfo>(&fileClient, reference.GameInfoKey, token);
    if (!record) throw std::runtime_error("Could not get game info! " + reference.GameInfoKey);
    // From here on a tap is passed on, even though the picture is still to come. The reference is
    // moved only now, after the last use of its key.
    _gameData.emplace(std::make_shared<const GameInfoReference>(std::move(reference)),
                      std::make_shared<const GameInfo>(std::move(*record)));
    const GameInfo& info = *_gameData->Info;
    const std::string_view self = Engine::Service<Engine::Device>().ApplicationIdentifier();
    // An app that finds itself in the list takes the tile away before it asks for a picture.
    if (info.BundleIdentifier == self) {
      RemoveSelf();
      Engine::Log::Error("You have this game {} in promotion screen, please remove it!", self);
      co_return;
    }
    const auto icon = TryGetIcon(info);
    std::shared_ptr<Engine::Texture> texture =
        co_await Services::CreateTextureFromKeyAsync(&fileClient, icon ? icon->key : "", token);
    // Initialize may have run again during the wait, and it resets the game data that info points
    // into; OnDestroy cancels too. The check must therefore come before info or the tile's views
    // are touched again.
    token.ThrowIfCancelled();
    if (_rawImage) SetPicture(*_rawImage, std::move(texture));
    if (_titleText && _descriptionText) UpdateTitle(info);
    if (_isInstalledMarker) _isInstalledMarker->SetActive(IsAppInstalled(info));
    if (_isFreeMarker) {
      // The marker needs the property to be there and to be true; an absent one counts as not
      // free.
      const auto* free = TryGetProperty<BooleanDynamicProperty>(info, _isFreePropertyKey);
      _isFreeMarker->SetActive(free && free->Value);
    }
    SetIsWorking(false);
    // Started last, so that an impression is never counted for a tile that still lacks its picture
    // and texts.
    StartRoutine(SendImpressionWhenVisible(), "Impression");
  } catch (const Services::InternetNotReachableException&) {
    // Offline the tile stays busy, and says why.
    if (_noInternetMarker) _noInternetMarker->SetActive(true);
  } catch (const Engine::Cancelled&) {
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    throw;
  }
}

// Fills the gap with the last tile: of A, B, C and D, with B removed, D gets B's position. If this
// tile is itself the last one, it is merely given its own position before it goes. The tile must
// have a parent.
void PromotionScreenGameElement::RemoveSelf() {
  Engine::Transform& parent = *GetTransform().Parent();
  if (parent.ChildCount() > 0) {
    const Ref<Engine::RectTransform> last =
        parent.Children().back()->GetGameObject().GetComponent<Engine::RectTransform>();
    if (last) last->SetAnchoredPosition(Rect().AnchoredPosition());
  }
  Engine::Destroy(GetGameObject());
}

// A property that is absent or isn't a string shows up as a placeholder on the tile, so that the
// mistake in the document can be seen.
void PromotionScreenGameElement::UpdateTitle(const GameInfo& record) {
  const std::string* title = StringOf(record, _gameNamePropertyKey);
  const std::string* description = StringOf(record, _gameDescriptionPropertyKey);
  if (_titleText) _titleText->SetText(title ? *title : "MISSING_TITLE_KEY");
  if (_descriptionText) _descriptionText->SetText(description ? *description : "MISSING_DESCRIPTION_KEY");
}

// Looks every half second whether the tile overlaps the first canvas found among its parents, so a
// tile further down counts once it is scrolled into view. Without a canvas, or one without a
// rectangle, the routine ends and nothing is reported.
Engine::Routine PromotionScreenGameElement::SendImpressionWhenVisible() {
  const auto canvases = GetComponentsInParent<Engine::Canvas>();
  const Ref<Engine::RectTransform> area =
      canvases.empty() ? nullptr : canvases.front()->GetGameObject().GetComponent<Engine::RectTransform>();
  if (!area) co_return;
  while (!WorldSpaceOverlaps(*area, Rect())) co_await Engine::Seconds(0.5f);
  _reported = true;
  // The wait has no fixed end, and Initialize empties the game data, so it is checked again here.
  if (_gameData) Impression.Raise(*this, GetCustomizer(*_gameData->Info));
}

void PromotionScreenGameElement::Click() {
  if (_gameData && _gameData->Reference && _gameData->Info) Clicked.Raise(*this, GetCustomizer(*_gameData->Info));
}

Customizer PromotionScreenGameElement::GetCustomizer(const GameInfo& record) const {
  return CustomizerOf("gridelement", record, "game_icon");
}

void PromotionScreenGameElement::ReleaseLoadedAssets() {
  if (_rawImage) ClearPicture(*_rawImage);
}

// ---------------------------------------------------------------------------------------------------------------------

void PromotionScreenGroupElement::Describe(Engine::TypeBuilder<PromotionScreenGroupElement>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_itemsParent", &PromotionScreenGroupElement::_itemsParent)
      .Field("_randomizeItemsPropertyKey", &PromotionScreenGroupElement::_randomizeItemsPropertyKey)
      .Field("_titleTranslationProperty", &PromotionScreenGroupElement::_titleTranslationProperty)
      .Field("_iconSizeProperty", &PromotionScreenGroupElement::_iconSizeProperty)
      .Field("_titleText", &PromotionScreenGroupElement::_titleText)
      .Field("_viewGameElement", &PromotionScreenGroupElement::_viewGameElement)
      .Property("LargeIcons", &PromotionScreenGroupElement::LargeIcons)
      .Property("GroupKey",
                [](PromotionScreenGroupElement& self) { return self._group ? self._group->GroupKey : std::string(); });
}
REGISTER_TYPE(PromotionScreenGroupElement, "CrossPromo.PromotionScreenGroupElement");

// The items are copied because the group is const and shared with the configuration, while
// CheckRandomize gets a span it can reorder. The tiles are then made in the resulting order.
void PromotionScreenGroupElement::Initialize(std::shared_ptr<const GamesGroup> group,
                                             Services::IFileClient& fileClient) {
  UpdateTitle(*group);
  std::vector<GameInfoReference> references = group->Items;
  CheckRandomize(*group, std::span(references), _randomizeItemsPropertyKey);
  for (const GameInfoReference& reference : references) CreateInstance(group, reference, fileClient);
}

void PromotionScreenGroupElement::CreateInstance(std::shared_ptr<const GamesGroup> group,
                                                 const GameInfoReference& reference,
                                                 Services::IFileClient& fileClient) {
  // Set before a tile exists, since the screen asks the section for its group whenever a tile's
  // click or impression arrives.
  _group = group;
  if (!_viewGameElement || !_itemsParent) return;
  const Ref<Engine::GameObject> made = Engine::Instantiate(*_viewGameElement, &_itemsParent->GetTransform());
  // Named by place, so that a tester can point at the third tile of a section.
  made->SetName(fmt::format("{} {}", _viewGameElement->Name(), _itemsParent->GetTransform().ChildCount()));
  made->GetTransform().SetLocalScale({1, 1, 1});
  // Switched on explicitly, so that the template itself can be kept inactive.
  made->SetActive(true);
  const Ref<PromotionScreenGameElement> tile = made->GetComponent<PromotionScreenGameElement>();
  if (tile) {
    tile->Initialize(_slicer, group, reference, fileClient);
    tile->Clicked.Subscribe(this, &PromotionScreenGroupElement::HandleClick);
    tile->Impression.Subscribe(this, &PromotionScreenGroupElement::HandleImpression);
  }
  // Runs after each tile with the same group, so repeating it sets the same values again.
  AdjustGrid(*group);
}

// Chooses between two fixed grids by the group's icon size property; absent or false means small
// icons. Large ones take 4 * 230 + 3 * 60 = 1100 units across, small ones 5 * 185 + 4 * 50 = 1125,
// so both fill nearly the same width. Two rows of large icons are 40 + 2 * 230 + 60 + 40 = 600
// high with padding, of small ones 40 + 2 * 185 + 50 + 25 = 485.
void PromotionScreenGroupElement::AdjustGrid(const GamesGroup& group) {
  const auto* large = TryGetProperty<BooleanDynamicProperty>(group, _iconSizeProperty);
  _largeIcons = large && large->Value;
  const Ref<Engine::GridLayout> grid =
      _itemsParent ? _itemsParent->GetComponentInChildren<Engine::GridLayout>(Engine::Inactive::Include) : nullptr;
  if (!grid) return;
  struct Shape {
    int columns;
    float cell, spacing, top, bottom;
  };
  const Shape shape = _largeIcons ? Shape{4, 230, 60, 40, 40} : Shape{5, 185, 50, 40, 25};
  // The kind of constraint stays as it was set up; only its count changes.
  grid->SetConstraint(grid->GetConstraint(), shape.columns);
  grid->SetCellSize({shape.cell, shape.cell});
  grid->SetSpacing({shape.spacing, shape.spacing});
  // Starts from the present padding, so that left and right keep their values.
  Engine::Edges padding = grid->Padding();
  padding.top = shape.top;
  padding.bottom = shape.bottom;
  grid->SetPadding(padding);
}

void PromotionScreenGroupElement::UpdateTitle(const GamesGroup& group) {
  if (!_titleText) return;
  const std::string* key = StringOf(group, _titleTranslationProperty);
  if (!key) {
    _titleText->SetText("MISSING_TRANSLATION_KEY");
    return;
  }
  // The title is blank until its translation arrives, so that no earlier title stands over the new
  // group.
  _titleText->SetText("");
  // An earlier translation is cancelled first; otherwise its late answer could overwrite the newer
  // title.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.emplace();
  TranslateTitle(*key, _cancellationTokenSource->Token());
}

// The key is taken by value, as the string it came from belongs to the group and the coroutine may
// outlive the call. Without a translation system the title stays blank.
Task<> PromotionScreenGroupElement::TranslateTitle(std::string key, Engine::CancellationToken token) {
  TranslationSystem* translations = TranslationSystem::Instance();
  if (!translations) co_return;
  try {
    const std::optional<std::string> text = co_await translations->GetTranslator().GetTranslationAsync(
        Engine::Service<Engine::Device>().Language(), key, token);
    // The section may have been destroyed, or asked for another title, while the translation was
    // on its way; its text must not be touched then.
    token.ThrowIfCancelled();
    if (_titleText) _titleText->SetText(Engine::ShapeRightToLeft(text.value_or("")));
  } catch (const Engine::Cancelled&) {
  } catch (const Services::InternetNotReachableException&) {
    // Offline the section goes on without its title.
  }
}

void PromotionScreenGroupElement::OnDestroy() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

// Adds the section to what the tile reported, because the screen takes the group from the section
// and the game from the tile.
void PromotionScreenGroupElement::HandleClick(PromotionScreenGameElement& tile, const Customizer& customizer) {
  Clicked.Raise(*this, tile, customizer);
}

void PromotionScreenGroupElement::HandleImpression(PromotionScreenGameElement& tile, const Customizer& customizer) {
  Impression.Raise(*this, tile, customizer);
}

// ---------------------------------------------------------------------------------------------------------------------

void PromotionScreenHeader::AnimationEntry::Describe(Engine::TypeBuilder<AnimationEntry>& type) {
  // The animator is registered under the name "SlotAnimator", which differs from the member's;
  // whatever finds the field by name depends on that spelling.
  type.Field("_isVisibleAnimatorKey", &AnimationEntry::_isVisibleAnimatorKey)
      .Field("SlotAnimator", &AnimationEntry::Animator)
      .Field("BannerImage", &AnimationEntry::BannerImage)
      .Field("IconImage", &AnimationEntry::IconImage);
}

void PromotionScreenHeader::AnimationEntry::SetIsVisible(bool visible) const {
  if (Animator) Animator->SetBool(_isVisibleAnimatorKey, visible);
}

void PromotionScreenHeader::Describe(Engine::TypeBuilder<PromotionScreenHeader>& type) {
  type.Base<WorkingBehaviour>()
      .Field("_button", &PromotionScreenHeader::_button)
      .Field("_changeDisplayedGameDelay", &PromotionScreenHeader::_changeDisplayedGameDelay)
      .Field("_entries", &PromotionScreenHeader::_entries)
      .Field("_randomizeItemsPropertyKey", &PromotionScreenHeader::_randomizeItemsPropertyKey)
      .Field("_orderNewGames", &PromotionScreenHeader::_orderNewGames)
      .Field("_titlePropertyKey", &PromotionScreenHeader::_titlePropertyKey)
      .Field("_descriptionPropertyKey", &PromotionScreenHeader::_descriptionPropertyKey)
      .Field("_isFreePropertyKey", &PromotionScreenHeader::_isFreePropertyKey)
      .Field("_newGamePropertyKey", &PromotionScreenHeader::_newGamePropertyKey)
      .Field("_gameInfoAnimator", &PromotionScreenHeader::_gameInfoAnimator)
      .Field("_isFreeMarker", &PromotionScreenHeader::_isFreeMarker)
      .Field("_isFreeMarkerAnimator", &PromotionScreenHeader::_isFreeMarkerAnimator)
      .Field("_titleText", &PromotionScreenHeader::_titleText)
      .Field("_translatedDescriptionText", &PromotionScreenHeader::_translatedDescriptionText)
      .Method("Click", &PromotionScreenHeader::Click)
      .Property("ShowsPicture", &PromotionScreenHeader::ShowsPicture)
      .Property("ActiveEntry", &PromotionScreenHeader::ActiveEntry)
      .Property("GameCount", [](PromotionScreenHeader& self) { return static_cast<int>(self._gameInfos.size()); })
      .Property("ActiveGame", [](PromotionScreenHeader& self) {
        const ResolvedGameInfo* game = self.GetActiveGame();
        return game ? game->Info->PublicName : std::string();
      });
}
REGISTER_TYPE(PromotionScreenHeader, "CrossPromo.PromotionScreenHeader");

void PromotionScreenHeader::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &PromotionScreenHeader::Click);
}

// Before the games are loaded this starts nothing, as the list is empty. After a pause it goes on
// with the next game, since OnDisable leaves the list and the index alone.
void PromotionScreenHeader::OnEnable() { IterateGame(); }

void PromotionScreenHeader::OnDisable() {
  CancelIteration();
  DisposeOldBannerData(true);
}

void PromotionScreenHeader::OnDestroy() {
  CancelIteration();
  DisposeOldBannerData(true);
}

// The old cycle is stopped before its state is replaced, so that it can't go on with the new
// group's client. The impressions are forgotten too: they are bare pointers to the documents of
// the previous games.
void PromotionScreenHeader::Initialize(PromotionScreen& screen, std::shared_ptr<const GamesGroup> group,
                                       Services::IFileClient& fileClient) {
  _screen = &screen;
  SetIsWorking(true);
  CancelIteration();
  DisposeOldBannerData(true);
  _impressions.clear();
  _group = group;
  _fileClient = &fileClient;
  _tokenSource.emplace();
  InitializeAsync(std::move(group), _tokenSource->Token());
}

// Gets the games ready and starts the first cycle. If it is cancelled or the device is offline it
// ends quietly, and the header stays marked as working.
Task<> PromotionScreenHeader::InitializeAsync(std::shared_ptr<const GamesGroup> group,
                                              Engine::CancellationToken token) {
  try {
    const std::vector<ResolvedGameInfo> games = co_await LoadInfosAsync(group->Items, *_fileClient, token, true);
    token.ThrowIfCancelled();
    _gameInfos = FilterGames(games);
    CheckRandomize(*group, std::span(_gameInfos), _randomizeItemsPropertyKey);
    // Ordering comes after the shuffle, so that what CheckOrder arranges is not mixed up again.
    CheckOrder(*group, std::span(_gameInfos), _orderNewGames,
               [this](const ResolvedGameInfo& game) { return IsNewGame(game, _newGamePropertyKey); });
    if (_gameInfos.empty()) {
      HideForGood();
    } else if (IsActiveAndEnabled()) {
      // IterateGame cancels the very token this coroutine runs on. That is harmless only because
      // nothing is awaited or checked after it.
      IterateGame();
    }
  } catch (const Services::InternetNotReachableException&) {
  } catch (const Engine::Cancelled&) {
  }
}

std::vector<ResolvedGameInfo> PromotionScreenHeader::FilterGames(const std::vector<ResolvedGameInfo>& games) const {
  std::vector<ResolvedGameInfo> kept;
  for (const ResolvedGameInfo& game : games) {
    // Both pictures are required here because IterateGameAsync uses the two answers without
    // testing them. Apps already on the device are left out, as there is nothing to promote.
    if (TryGetIcon(*game.Info) && TryGetGameBanner(*game.Info) && !IsAppInstalled(*game.Info)) kept.push_back(game);
  }
  return kept;
}

// Stops both forms a cycle can take: a load under way, by its token, and the wait for the next
// game, by the name of the delayed call. Every new cycle begins with this, so two don't run side
// by side. The source is cancelled before it is dropped, so that holders of its token learn of it.
void PromotionScreenHeader::CancelIteration() {
  if (_tokenSource) {
    _tokenSource->Cancel();
    _tokenSource.reset();
  }
  CancelCalls("IterateGame");
}

void PromotionScreenHeader::IterateGame() {
  CancelIteration();
  if (_gameInfos.empty()) return;
  // Without a game on screen yet the first becomes the active one, so that a tap while its pictures load means it.
  const int next = BaseBanner::NextIndex(_activeGameIndex, static_cast<int>(_gameInfos.size()));
  _tokenSource.emplace();
  IterateGameAsync(next, _tokenSource->Token());
}

Task<> PromotionScreenHeader::IterateGameAsync(int next, Engine::CancellationToken token) {
  // A copy, which shares the documents and so keeps them alive even if the list is replaced during
  // the waits below.
  const ResolvedGameInfo game = _gameInfos[next];
  if (_isFreeMarker) {
    const auto* free = TryGetProperty<BooleanDynamicProperty>(*game.Info, _isFreePropertyKey);
    // The property's presence switches the marker on and its value drives the animator: with false
    // the object is active, but "IsVisible" is false.
    _isFreeMarker->SetActive(free != nullptr);
    if (free && _isFreeMarkerAnimator) _isFreeMarkerAnimator->SetBool("IsVisible", free->Value);
  }
  if (_gameInfoAnimator) {
    // Stops a text change still in its wait, which could otherwise write the previous game's text
    // over this one's.
    _textChange.Stop();
    _textChange = StartRoutine(UpdateGameInfo(game), "UpdateGameInfo");
  }
  bool cancelled = false, offline = false;
  try {
    // Both pictures are asked for at once; each failure is looked at, so that none goes unseen.
    const Task<std::shared_ptr<Engine::Texture>> iconLoad =
        Services::CreateTextureFromKeyAsync(_fileClient, TryGetIcon(*game.Info)->key, token);
    const Task<std::shared_ptr<Engine::Texture>> bannerLoad =
        Services::CreateTextureFromKeyAsync(_fileClient, TryGetGameBanner(*game.Info)->key, token);
    std::shared_ptr<Engine::Texture> icon, banner;
    std::exception_ptr failure;
    try {
      icon = co_await iconLoad;
    } catch (...) {
      failure = std::current_exception();
    }
    try {
      banner = co_await bannerLoad;
    } catch (...) {
      // If both loads fail, the icon's failure is kept.
      if (!failure) failure = std::current_exception();
    }
    // Set ahead of the checks, so that a game whose load failed or was cancelled has had its turn.
    // It must also precede the impression, because the screen then asks for the active game.
    _activeGameIndex = next;
    // Pictures that arrive for a cycle given up are dropped with it.
    if (token.IsCancelled()) throw Engine::Cancelled();
    if (failure) std::rethrow_exception(failure);
    // Clears the slots that are not on display, and so also the one about to be filled. With two
    // slots and 0 showing, 1 is cleared, filled and shown, while 0 keeps its picture to fade out
    // with until the next cycle.
    DisposeOldBannerData(false);
    ProgressEntry(std::move(banner), std::move(icon));
    // A game is reported the first time it is shown and not on later rounds, until Initialize
    // clears the list.
    if (!Contains(_impressions, *game.Info)) {
      _impressions.push_back(game.Info.get());
      Impression.Raise(*this, GetCustomizer(*game.Info));
    }
  } catch (const Services::InternetNotReachableException&) {
    offline = true;
  } catch (const Engine::Cancelled&) {
    cancelled = true;
  }
  if (offline) HideForGood();
  if (!cancelled && !offline) {
    // The delay begins when the pictures are in place, so loading adds to it: a delay of 5 seconds
    // and a load of 2 put the changes 7 seconds apart. The name must match the one that
    // CancelIteration cancels.
    CallLater("IterateGame", _changeDisplayedGameDelay, &PromotionScreenHeader::IterateGame);
  }
  SetIsWorking(false);
}

// Hides the current slot and moves to the next in a circle: with three slots, 2 is followed by (2
// + 1) % 3 = 0. The pictures are set before the slot is made visible, so that it doesn't appear
// with old ones. With a single slot the same one is hidden, refilled and shown.
void PromotionScreenHeader::ProgressEntry(std::shared_ptr<Engine::Texture> banner,
                                          std::shared_ptr<Engine::Texture> icon) {
  if (_entries.empty()) return;
  _entries[_activeAnimationEntry].SetIsVisible(false);
  _activeAnimationEntry = (_activeAnimationEntry + 1) % static_cast<int>(_entries.size());
  const AnimationEntry& entry = _entries[_activeAnimationEntry];
  if (entry.BannerImage) SetPicture(*entry.BannerImage, std::move(banner));
  if (entry.IconImage) SetPicture(*entry.IconImage, std::move(icon));
  entry.SetIsVisible(true);
}

void PromotionScreenHeader::DisposeOldBannerData(bool destroyCurrent) {
  for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
    if (!destroyCurrent && i == _activeAnimationEntry) continue;
    for (const auto& image : {_entries[i].BannerImage, _entries[i].IconImage}) {
      if (image) ClearPicture(*image);
    }
  }
}

bool PromotionScreenHeader::ShowsPicture() const {
  return !_entries.empty() && _entries[_activeAnimationEntry].BannerImage &&
         HasPicture(*_entries[_activeAnimationEntry].BannerImage);
}

// The game is taken by value because the routine outlives the call that started it. The caller has
// to make sure there is an animator.
Engine::Routine PromotionScreenHeader::UpdateGameInfo(ResolvedGameInfo game) {
  _gameInfoAnimator->SetTrigger("Execute");
  // The old text goes first.
  co_await Engine::Seconds(0.27f);
  if (_titleText) UpdateGameInfoText(*game.Info);
}

// The title is shown as it stands, whereas the description is a key that the text component is
// given to translate. The title text must exist, which UpdateGameInfo checks.
void PromotionScreenHeader::UpdateGameInfoText(const GameInfo& game) {
  const std::string* title = StringOf(game, _titlePropertyKey);
  _titleText->SetText(title ? *title : "MISSING_TITLE_KEY");
  if (const std::string* description = StringOf(game, _descriptionPropertyKey);
      description && _translatedDescriptionText) {
    _translatedDescriptionText->UpdateKey(*description);
  }
}

// Lists a picture only if it has several variants. With one icon and two banners the result holds
// just "game_banner", marked as the main choice, so GetABIndex for the header's full path gives
// the banner's variant.
Customizer PromotionScreenHeader::GetCustomizer(const GameInfo& game) const {
  Customizer customizer{.Name = "header"};
  for (const auto& [property, isMain] : {std::pair{"game_icon", false}, std::pair{"game_banner", true}}) {
    if (const auto chosen = TryGetAbTexture(game, property); chosen && chosen->multiple) {
      customizer.Customizations.push_back({property, chosen->key, chosen->index, isMain});
    }
  }
  return customizer;
}

// Null before the first game has become active. The range is checked because a newly loaded list
// may be shorter than the one the index was set for: index 4 with three games gives null. The
// pointer leads into the list and ends with it.
const ResolvedGameInfo* PromotionScreenHeader::GetActiveGame() const {
  if (_gameInfos.empty() || !_activeGameIndex || *_activeGameIndex >= static_cast<int>(_gameInfos.size())) {
    return nullptr;
  }
  return &_gameInfos[*_activeGameIndex];
}

void PromotionScreenHeader::Click() {
  const ResolvedGameInfo* game = GetActiveGame();
  if (_group && game) Clicked.Raise(*this, GetCustomizer(*game->Info));
}

// Switching the object off also runs OnDisable, which ends the cycle and clears the pictures. The
// screen is then asked to lay itself out again, to close the gap.
void PromotionScreenHeader::HideForGood() {
  GetTransform().SetLocalScale({0, 0, 0});
  GetGameObject().SetActive(false);
  SetIsWorking(false);
  if (_screen) _screen->UpdateLayout();
}

// ---------------------------------------------------------------------------------------------------------------------

void PromotionScreen::Describe(Engine::TypeBuilder<PromotionScreen>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_headerGroupKey", &PromotionScreen::_headerGroupKey)
      .Field("_groupElementTemplate", &PromotionScreen::_groupElementTemplate)
      .Field("_groupElementHeader", &PromotionScreen::_groupElementHeader)
      .Field("_showPropertyKey", &PromotionScreen::_showPropertyKey)
      .Field("_groupsParent", &PromotionScreen::_groupsParent)
      .Field("_closeButton", &PromotionScreen::_closeButton)
      .Method("Close", &PromotionScreen::Close);
}
REGISTER_TYPE(PromotionScreen, "CrossPromo.PromotionScreen");

void PromotionScreen::OnFirstFrame() {
  if (_closeButton) _closeButton->onClick.Subscribe(this, &PromotionScreen::Close);
  // Over the game and its popups, back is for this screen, as a child expects.
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, Framework::Core::BackButtonHandler::PopUpsOrder);
}

// Creates the groups in the configuration's order, leaving out those without the show flag. A null
// configuration gives an empty screen. The flag _isShowing holds back UpdateLayout meanwhile: a
// header that finds no games may hide itself before the loop is done, and the layout is worked out
// once at the end anyway.
void PromotionScreen::Show(Services::IFileClient& fileClient,
                           std::shared_ptr<const CrossPromoConfiguration> configuration) {
  _configuration = std::move(configuration);
  _isShowing = true;
  if (_configuration) {
    for (const GamesGroup& group : _configuration->Groups) {
      if (!IsFlagSet(group, _showPropertyKey)) continue;
      if (group.GroupKey == _headerGroupKey) {
        CreateHeaderGroup(GroupOf(_configuration, group), fileClient);
      } else {
        CreateGroup(GroupOf(_configuration, group), fileClient);
      }
    }
  }
  _isShowing = false;
  if (_groupsParent) UpdateNestedLayoutOnce(_groupsParent, false, true);
}

// The header template and the groups' parent must be set, and the template must carry a
// PromotionScreenHeader, since none of them is tested.
PromotionScreenHeader& PromotionScreen::CreateHeaderGroup(std::shared_ptr<const GamesGroup> group,
                                                          Services::IFileClient& fileClient) {
  const Ref<Engine::GameObject> made = Engine::Instantiate(*_groupElementHeader, &_groupsParent->GetTransform());
  made->SetName(_groupElementHeader->Name());
  made->GetTransform().SetLocalScale({1, 1, 1});
  // Has to come before Initialize. OnEnable calls IterateGame, which cancels the current token
  // even without games, and so would end the load that Initialize starts.
  made->SetActive(true);
  PromotionScreenHeader& header = *made->GetComponent<PromotionScreenHeader>();
  header.Initialize(*this, std::move(group), fileClient);
  header.Clicked.Subscribe(this, &PromotionScreen::ClickedHeader);
  header.Impression.Subscribe(this, &PromotionScreen::ImpressionHeader);
  return header;
}

Engine::RectTransform& PromotionScreen::CreateGroup(std::shared_ptr<const GamesGroup> group,
                                                    Services::IFileClient& fileClient) {
  const Ref<Engine::GameObject> made = Engine::Instantiate(*_groupElementTemplate, &_groupsParent->GetTransform());
  // Named after its group, as a tester knows them.
  made->SetName(group->GroupKey);
  made->GetTransform().SetLocalScale({1, 1, 1});
  made->SetActive(true);
  PromotionScreenGroupElement& section = *made->GetComponent<PromotionScreenGroupElement>();
  // Subscribed before Initialize, which creates the tiles and starts their loads, so that no
  // report from them is missed.
  section.Clicked.Subscribe(this, &PromotionScreen::HandleClickedOnGame);
  section.Impression.Subscribe(this, &PromotionScreen::HandleGameImpression);
  section.Initialize(std::move(group), fileClient);
  return section.Rect();
}

void PromotionScreen::UpdateLayout() {
  if (!_isShowing && _groupsParent) UpdateNestedLayoutOnce(_groupsParent, false, true);
}

void PromotionScreen::Close() { Engine::Destroy(GetGameObject()); }

// A press that the parental gate takes is used up by it, and the screen stays open for the next
// one.
void PromotionScreen::HandleBackButton() {
  // Back before the parental gate is up would close this screen and leave the gate to come up over the game.
  if (!CrossPromoSystem::GiveUpParentalGate()) Close();
}

// Puts the screen in front of the placement's path, so "header" becomes "promotionscreen.header".
// The placement is copied, so that the result doesn't depend on the event's argument staying
// alive.
Customizer PromotionScreen::Wrapped(const Customizer& customizer) {
  return {.Name = "promotionscreen", .Children = std::make_shared<const Customizer>(customizer)};
}

// The event carries only the placement, so the game is read from the header, which must still have
// it as the active one.
void PromotionScreen::ClickedHeader(PromotionScreenHeader& header, const Customizer& customizer) {
  const ResolvedGameInfo* game = header.GetActiveGame();
  if (game && ClickedGame) ClickedGame(header.Group(), *game, Wrapped(customizer));
}

void PromotionScreen::ImpressionHeader(PromotionScreenHeader& header, const Customizer& customizer) {
  const ResolvedGameInfo* game = header.GetActiveGame();
  if (!game) {
    // The header makes a game active before it raises its impression, so reaching this means that
    // order was broken.
    Engine::Log::Error("This should never happen!");
    return;
  }
  if (Impression) Impression(*header.Group(), *game->Info, Wrapped(customizer));
}

void PromotionScreen::HandleClickedOnGame(PromotionScreenGroupElement& section, PromotionScreenGameElement& tile,
                                          const Customizer& customizer) {
  if (tile.GameData() && ClickedGame) ClickedGame(section.Group(), *tile.GameData(), Wrapped(customizer));
}

// The tile's data is looked at again here because it is empty while a tile has no loaded game.
void PromotionScreen::HandleGameImpression(PromotionScreenGroupElement& section, PromotionScreenGameElement& tile,
                                           const Customizer& customizer) {
  if (tile.GameData() && Impression) Impression(*section.Group(), *tile.GameData()->Info, Wrapped(customizer));
}

}  // namespace CrossPromo
