/*
 * Shows the games of a promotion group, either one at a time in a rotating picture or all together
 * in a vertical list of tiles. A change of the group runs GroupLoader::Updated, which loads the
 * games, filters them, lets the banner fetch its pictures and ends in UseShownGames. That
 * activates the banner if SetCanShow has allowed it, whichever of the two comes first. A rotating
 * banner then calls itself again by a timer, with a new cancellation token for each round, until
 * Deactivate stops it. Clicks and impressions leave through callbacks, with a Customizer that
 * tells which banner and picture variant was seen.
 */
#include "crosspromo/banners.h"

#include "crosspromo/work.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "services/files/asset_bundle.h"

namespace CrossPromo {

using Engine::Ref;
using Engine::Task;

// The picture that the image held is destroyed first, so a null texture leaves the image empty.
void SetPicture(Engine::Image& image, std::shared_ptr<Engine::Texture> texture) {
  ClearPicture(image);
  if (texture) image.SetPicture(Engine::Picture::Create(std::move(texture)));
}

// Detaches the picture before destroying it, so the image never points at a destroyed one. The
// picture must belong to this image alone: another image that shared it would lose it too. False
// means that there was nothing to clear.
bool ClearPicture(Engine::Image& image) {
  const Ref<Engine::Picture> picture = image.GetPicture();
  if (!picture) return false;
  image.SetPicture(nullptr);
  Engine::Destroy(*picture);
  return true;
}

bool HasPicture(const Engine::Image& image) { return image.GetPicture() != nullptr; }

std::string LanguageName() { return Engine::EnumName(Engine::Service<Engine::Device>().Language()); }

std::optional<AbTexture> ChosenTexture(const GameInfo& info, std::string_view property) {
  return TryGetAbTexture(info, property);
}

// The variant's key and index are added only where the property offers several textures. With a
// single one there is nothing to tell apart, and the result carries just the name.
Customizer CustomizerOf(std::string name, const GameInfo& info, std::string_view property, bool isMain) {
  Customizer customizer{.Name = std::move(name)};
  if (const auto chosen = TryGetAbTexture(info, property); chosen && chosen->multiple) {
    customizer.Customizations.push_back({std::string(property), chosen->key, chosen->index, isMain});
  }
  return customizer;
}

namespace {

/// The views come in bundles as well as built in: their own components may come along, never wired calls.
const bool ViewsMayComeInBundles = [] {
  // This runs for its side effect while static variables are set up; the returned value only gives
  // the constant something to hold. The order of such set-up between source files isn't fixed, so
  // nothing here may rely on another file's variables being ready.
  for (const char* type : {"Canvas",
                           "Button",
                           "Animator",
                           "PressSound",
                           "CrossPromo.CornerBanner",
                           "CrossPromo.CarouselBanner",
                           "CrossPromo.HorizontalBanner",
                           "CrossPromo.VerticalBanner",
                           "CrossPromo.VerticalBannerElement",
                           "CrossPromo.VerticalBannerWebViewElement",
                           "CrossPromo.ParentalGate",
                           "CrossPromo.PromotionScreen",
                           "CrossPromo.PromotionScreenHeader",
                           "CrossPromo.PromotionScreenGroupElement",
                           "CrossPromo.PromotionScreenGameElement",
                           "CrossPromo.CarouselScreen",
                           "CrossPromo.CarouselScreenElement",
                           "CrossPromo.CarouselTabItem",
                           "CrossPromo.TranslatedText",
                           "CrossPromo.AnimateWork",
                           "ScrollView",
                           "LocalizedText"}) {
    Services::AssetBundle::AllowComponent(type);
  }
  return true;
}();

// Compares addresses, not contents: the same game loaded again into another object counts as not
// yet shown.
bool Contains(const std::vector<const GameInfo*>& shown, const GameInfo& game) {
  return std::ranges::find(shown, &game) != shown.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------

void GroupLoader::Describe(Engine::TypeBuilder<GroupLoader>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_groupKey", &GroupLoader::_groupKey)
      .Field("_newGamePropertyKey", &GroupLoader::_newGamePropertyKey)
      .Field("_shownGamesNumber", &GroupLoader::_shownGamesNumber)
      .Field("_enabledPropertyKey", &GroupLoader::_enabledPropertyKey)
      .Field("_randomizeItemsPropertyKey", &GroupLoader::_randomizeItemsPropertyKey)
      .Field("_orderNewGames", &GroupLoader::_orderNewGames)
      .Property("ShownGameCount", &GroupLoader::ShownGameCount);
}

void GroupLoader::OnFirstFrame() { Subscribe(); }

void GroupLoader::OnDestroy() { Unsubscribe(); }

// The key and the tracker must be in place by now, or this throws. The callback holds a bare
// pointer to this object, so Unsubscribe has to run before the object goes; a class with an
// OnDestroy of its own must call it there, as the banners below do.
void GroupLoader::Subscribe() {
  if (_groupKey.empty()) throw std::invalid_argument("_groupKey");
  if (!_tracker) throw std::invalid_argument("CrossPromoConfigTracker");
  _subscription = _tracker->SubscribeGroupChange(
      [this](const std::shared_ptr<const GamesGroup>& group) { Updated(group); }, _groupKey);
}

// Clearing the handle lets this be called again, or without a Subscribe before it, and the tracker
// is then left alone.
void GroupLoader::Unsubscribe() {
  if (_tracker && _subscription) _tracker->UnsubscribeGroupChange(_subscription, _groupKey);
  _subscription = nullptr;
}

// The group's reference to the game is asked first, and its answer is final even when it is false:
// a reference with false and a game with true give false. The game's own property counts only
// where the reference has none, and with neither the game isn't new.
bool IsNewGame(const ResolvedGameInfo& game, std::string_view key) {
  if (const auto* own = TryGetProperty<BooleanDynamicProperty>(*game.Reference, key)) return own->Value;
  if (const auto* info = TryGetProperty<BooleanDynamicProperty>(*game.Info, key)) return info->Value;
  return false;
}

bool GroupLoader::IsNewGame(const ResolvedGameInfo& game) const {
  return CrossPromo::IsNewGame(game, _newGamePropertyKey);
}

// The shared pointer is taken by value so that the coroutine keeps its group alive over every
// wait, even when another update replaces _group meanwhile. PrepareAsync gets a plain reference to
// the group and depends on that.
Task<> GroupLoader::Updated(std::shared_ptr<const GamesGroup> group) {
  _group = group;
  if (const auto* enabled = TryGetProperty<BooleanDynamicProperty>(*group, _enabledPropertyKey);
      enabled && !enabled->Value) {
    Engine::Log::Info("Won t show {} group because its disabled", _groupKey);
    co_return;
  }
  if (!ShouldShow(*group)) co_return;
  try {
    std::vector<ResolvedGameInfo> games = co_await LoadInfosAsync(group->Items, *_fileClient, {});
    // Shuffling and ordering come before InitializeList because the list is cut at
    // _shownGamesNumber: the order decides which games get in, not just where they stand.
    CheckRandomize(*group, std::span(games), _randomizeItemsPropertyKey);
    CheckOrder(*group, std::span(games), _orderNewGames,
               [this](const ResolvedGameInfo& game) { return IsNewGame(game); });
    InitializeList(games);
    // Works on the list just built, so it can't move above InitializeList. If it throws for want
    // of internet, the new list stays in place but UseShownGames isn't reached; if loading the
    // games throws instead, the earlier list is still there.
    co_await PrepareAsync(*group, {});
    UseShownGames();
  } catch (const Services::InternetNotReachableException&) {
  }
}

// The limit counts accepted games, not those looked at. With a limit of 3 and five games of which
// the second is refused, the first, third and fourth are taken and the fifth is never asked about.
void GroupLoader::InitializeList(const std::vector<ResolvedGameInfo>& games) {
  _shownGames.clear();
  for (const ResolvedGameInfo& game : games) {
    if (ShouldShowGame(*game.Reference, *game.Info)) _shownGames.push_back(game);
    if (static_cast<int>(_shownGames.size()) >= _shownGamesNumber) break;
  }
}

// Keeps the running game from promoting itself, and leaves out games already installed. The
// banners' overrides test for their own pictures first and then call this one.
bool GroupLoader::ShouldShowGame(const GameInfoReference&, const GameInfo& info) {
  if (info.BundleIdentifier == Engine::Service<Engine::Device>().ApplicationIdentifier()) return false;
  // On a desktop the answer is always no; a platform that can tell says which of the maker's apps are here.
  return !IsAppInstalled(info);
}

// ---------------------------------------------------------------------------------------------------------------------

void BaseBanner::Describe(Engine::TypeBuilder<BaseBanner>& type) {
  type.Base<GroupLoader>()
      .Field("_isVisibleAnimatorKey", &BaseBanner::_isVisibleAnimatorKey)
      .Field("_changeDisplayedGameDelay", &BaseBanner::_changeDisplayedGameDelay)
      .Property("CanShow", &BaseBanner::CanShow);
}

// Before the first list has arrived this only stores the wish, and UseShownGames acts on it later.
// An unchanged value returns early, so a banner that is up isn't activated a second time.
void BaseBanner::SetCanShow(bool show) {
  if (show == _canShow) return;
  _canShow = show;
  if (!_loaded) return;
  if (show) {
    Activate();
  } else {
    Deactivate();
  }
}

// A banner that is up is taken down and put up again, so that it starts afresh with the new list.
// One that is loaded but not allowed to show needs nothing: the next SetCanShow(true) activates it
// with the list as it is then.
void BaseBanner::UseShownGames() {
  if (_loaded) {
    if (!_canShow) return;
    Deactivate();
  }
  _loaded = true;
  if (_canShow) Activate();
}

// A round is either loading its picture or waiting for the timer, so both have to be stopped: the
// token ends the load, and CancelCalls ends the wait. The name must match the one that the banners
// give to CallLater.
void BaseBanner::CancelIteration() {
  if (_tokenSource) {
    _tokenSource->Cancel();
    _tokenSource.reset();
  }
  CancelCalls("IterateGame");
}

// Cancelling the former round first keeps a single chain of rounds going: the old one sees its
// token cancelled and schedules no successor.
Engine::CancellationToken BaseBanner::BeginIteration() {
  CancelIteration();
  return _tokenSource.emplace().Token();
}

// With three games, an unset index becomes 0 and gives 0, then 0 gives 1, 1 gives 2, and 2 wraps
// round to 0. An empty list gives 0 as well, so the caller must check the count before using the
// result. Apart from setting an unset index, this doesn't advance it; the caller does so once the
// picture has loaded.
int BaseBanner::NextIndex(std::optional<int>& active, int count) {
  int next = 0;
  if (active) {
    next = *active + 1;
  } else {
    active = 0;
  }
  return next >= count ? 0 : next;
}

void BaseBanner::DispatchImpressionGameEvent(const GameInfo& game, const Customizer& customizer) {
  if (Impression && Group()) Impression(*Group(), game, customizer);
}

void BaseBanner::RaiseClicked(const ResolvedGameInfo& game, const Customizer& customizer) {
  if (ClickedGame) ClickedGame(Group(), game, customizer);
}

// ---------------------------------------------------------------------------------------------------------------------

void CornerBanner::AnimationEntry::Describe(Engine::TypeBuilder<AnimationEntry>& type) {
  type.Field("_isVisibleAnimatorKey", &AnimationEntry::_isVisibleAnimatorKey)
      .Field("SlotAnimator", &AnimationEntry::Animator)
      .Field("SlotImage", &AnimationEntry::Image);
}

void CornerBanner::AnimationEntry::SetIsVisible(bool visible) const {
  if (Animator) Animator->SetBool(_isVisibleAnimatorKey, visible);
}

void CornerBanner::Describe(Engine::TypeBuilder<CornerBanner>& type) {
  type.Base<BaseBanner>()
      .Field("_animator", &CornerBanner::_animator)
      .Field("_bufferOneButton", &CornerBanner::_bufferOneButton)
      .Field("_bufferTwoButton", &CornerBanner::_bufferTwoButton)
      .Field("_abTextureProperty", &CornerBanner::_abTextureProperty)
      .Field("_entries", &CornerBanner::_entries)
      .Field("_defaultRezolutionWidth", &CornerBanner::_defaultRezolutionWidth)
      .Field("_defaultRezolutionHeight", &CornerBanner::_defaultRezolutionHeight)
      .Field("_rectToScale", &CornerBanner::_rectToScale)
      .Method("Clicked", &CornerBanner::Clicked)
      .Property("ActiveEntry", &CornerBanner::ActiveEntry)
      .Property("ShowsPicture", &CornerBanner::ShowsPicture)
      .Property("ActiveGameIndex", [](CornerBanner& self) { return self._activeGameIndex.value_or(-1); })
      .Property("ActiveGame", [](CornerBanner& self) {
        // The index can be left over from a longer list, so it is checked against the present
        // count. Unset turns into -1, which gives an empty name.
        const int index = self._activeGameIndex.value_or(-1);
        return index >= 0 && index < self.ShownGameCount() ? self.ShownGames()[index].Info->PublicName : "";
      });
}
REGISTER_TYPE(CornerBanner, "CrossPromo.CornerBanner");

void CornerBanner::OnFirstFrame() {
  if (_animator) _animator->GetGameObject().SetActive(false);
  for (const auto& button : {_bufferOneButton, _bufferTwoButton}) {
    if (button) button->onClick.Subscribe(this, &CornerBanner::Clicked);
  }
  Subscribe();
  // ResizeTargetRect scales this size rather than the current one, so the factors of successive
  // pictures don't multiply.
  if (_rectToScale) _defaultSize = _rectToScale->SizeDelta();
  SetVisibleAnimated(false);
}

// Updates are cut off first and the round under way next, so that neither brings a new picture
// after the old ones are destroyed.
void CornerBanner::OnDestroy() {
  Unsubscribe();
  CancelIteration();
  DisposeOldBannerData(true);
}

// A picture for the player's language wins over the general one. For a property "icon" and a
// language named English, "icon_English" is tried first and then "icon". When both are missing,
// key keeps its old value, so it may be used only after true.
bool CornerBanner::GetIconTexture(const GameInfo& game, std::string& key) const {
  const auto chosen = ChosenTexture(game, _abTextureProperty + "_" + LanguageName());
  const auto found = chosen ? chosen : ChosenTexture(game, _abTextureProperty);
  if (!found) return false;
  key = found->key;
  return true;
}

Customizer CornerBanner::GetCusomizer(const GameInfo& game) const {
  return CustomizerOf(AnalyticsKey(), game, _abTextureProperty);
}

bool CornerBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
  std::string key;
  if (!GetIconTexture(info, key)) {
    Engine::Log::Warning("Game {} have no {} or {}_{}", info.PublicName, _abTextureProperty, _abTextureProperty,
                         LanguageName());
    return false;
  }
  return BaseBanner::ShouldShowGame(reference, info);
}

// Being offline is swallowed here, so the update goes on to UseShownGames and the rotation does
// the retrying.
Task<> CornerBanner::FetchIconsAsync() {
  try {
    // Goes through a copy, since another update may replace the shown games while a file is
    // awaited.
    for (const ResolvedGameInfo& game : std::vector(ShownGames())) {
      std::string key;
      if (GetIconTexture(*game.Info, key)) co_await FileClient()->GetFileAsync(Services::GetFileParameters(key), {});
    }
  } catch (const Services::InternetNotReachableException&) {
  }
}

Task<> CornerBanner::PrepareAsync(const GamesGroup&, Engine::CancellationToken) { co_await FetchIconsAsync(); }

// Forgetting the impressions means that each game is reported once per activation, not once per
// run. The animator's object is switched on before the first round because SetVisibleAnimated does
// nothing on an inactive one. The display event goes out even for an empty list, carrying false.
void CornerBanner::Activate() {
  if (!ShownGames().empty()) {
    if (_animator) _animator->GetGameObject().SetActive(true);
    _impressions.clear();
    IterateGame();
  }
  SendDisplayEvent(!ShownGames().empty());
}

void CornerBanner::Deactivate() {
  // Has to come before the object is switched off, after which SetVisibleAnimated would be
  // ignored.
  SetVisibleAnimated(false);
  if (_animator) _animator->GetGameObject().SetActive(false);
  CancelIteration();
  DisposeOldBannerData(true);
}

void CornerBanner::IterateGame() { IterateGameAsync(BeginIteration()); }

// One round of the rotation: pick the next game, load its picture, show it and book the next
// round. The round runs on by itself after IterateGame returns, so whatever may have changed
// during the load is either copied before it or guarded by the token.
Task<> CornerBanner::IterateGameAsync(Engine::CancellationToken token) {
  const int next = NextIndex(_activeGameIndex, ShownGameCount());
  bool cancelled = false;
  if (ShownGameCount() > 0) {
    // A copy, because the list may be replaced while the texture loads.
    const ResolvedGameInfo game = ShownGames()[next];
    std::string key;
    // The result needs no check: ShouldShowGame let in only games for which this same lookup
    // succeeded.
    GetIconTexture(*game.Info, key);
    try {
      std::shared_ptr<Engine::Texture> texture = co_await Services::CreateTextureFromKeyAsync(FileClient(), key, token);
      SetVisibleAnimated(true);
      // Set only now that the texture is here, so a click during the load still belongs to the
      // picture on view.
      _activeGameIndex = next;
      // The order lets the old picture stay while the new one comes in. With two entries and entry
      // 0 on view, this clears entry 1, then ProgressEntry hides 0 and fills 1. The picture in 0
      // is destroyed only in the next round. Clearing after ProgressEntry would take it away at
      // the moment of the change.
      DisposeOldBannerData(false);
      // The factors are relative to the default resolution: a texture 512 wide against a default
      // of 256 gives 2. A missing texture gives 1, which leaves the default size.
      const float width = texture ? texture->Width() / _defaultRezolutionWidth : 1;
      const float height = texture ? texture->Height() / _defaultRezolutionHeight : 1;
      ProgressEntry(std::move(texture));
      if (_rectToScale) StartRoutine(ResizeTargetRect(width, height), "Resize");
      if (!Contains(_impressions, *game.Info)) {
        _impressions.push_back(game.Info.get());
        DispatchImpressionGameEvent(*game.Info, GetCusomizer(*game.Info));
      }
    } catch (const Services::InternetNotReachableException&) {
      // Offline the picture stays, and the same game is tried again after the delay.
    } catch (const Engine::Cancelled&) {
      cancelled = true;
    }
  }
  // Both tests count: the flag catches a load that ended with Cancelled, and the token catches a
  // cancellation that came without the exception. Booking another round in either case would bring
  // a stopped banner back to life.
  if (!cancelled && !token.IsCancelled()) {
    CallLater("IterateGame", _changeDisplayedGameDelay, &CornerBanner::IterateGame);
  }
}

// Takes the entries in turn: two of them go 0, 1, 0. A single entry stays at 0 and gets its
// picture replaced in place.
void CornerBanner::ProgressEntry(std::shared_ptr<Engine::Texture> texture) {
  if (_entries.empty()) return;
  _entries[_activeAnimationEntry].SetIsVisible(false);
  _activeAnimationEntry = (_activeAnimationEntry + 1) % static_cast<int>(_entries.size());
  const AnimationEntry& entry = _entries[_activeAnimationEntry];
  if (entry.Image) SetPicture(*entry.Image, std::move(texture));
  entry.SetIsVisible(true);
}

// False spares the entry on view and is for the change between two games; true clears them all,
// for taking the banner down.
void CornerBanner::DisposeOldBannerData(bool destroyCurrent) {
  for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
    if (!destroyCurrent && i == _activeAnimationEntry) continue;
    if (_entries[i].Image) ClearPicture(*_entries[i].Image);
  }
}

// An inactive animator is skipped, which is why Activate switches its object on first and
// Deactivate switches it off last.
void CornerBanner::SetVisibleAnimated(bool visible) {
  if (_animator && _animator->GetGameObject().ActiveInHierarchy()) _animator->SetBool(_isVisibleAnimatorKey, visible);
}

// Each frame covers a share of what is left, ten times the frame's seconds: at 0.016 s that is 16
// percent. The clamp makes a frame of 0.1 s or longer land on the target instead of passing it.
// The share never quite closes the gap, so the loop ends when the squared distance is 0.1 or less,
// about 0.32 units. The rectangle is tested again after each wait, as it may be gone by then.
Engine::Routine CornerBanner::ResizeTargetRect(float scaleX, float scaleY) {
  const Engine::Vec2 target = _defaultSize * Engine::Vec2{scaleX, scaleY};
  while (_rectToScale && glm::dot(_rectToScale->SizeDelta() - target, _rectToScale->SizeDelta() - target) > 0.1f) {
    const Engine::Vec2 size = _rectToScale->SizeDelta();
    _rectToScale->SetSizeDelta(size + (target - size) * Engine::Clamp01(Engine::Time::Delta() * 10));
    co_await Engine::NextFrame();
  }
}

bool CornerBanner::ShowsPicture() const {
  return !_entries.empty() && _entries[_activeAnimationEntry].Image &&
         HasPicture(*_entries[_activeAnimationEntry].Image);
}

// Ignored until a picture is on view. The index is checked against the count because an update can
// shorten the list while the old picture still shows.
void CornerBanner::Clicked() {
  if (!_activeGameIndex || *_activeGameIndex < 0 || *_activeGameIndex >= ShownGameCount() || !ShowsPicture()) return;
  HandleClicked(ShownGames()[*_activeGameIndex]);
}

void CornerBanner::HandleClicked(const ResolvedGameInfo& game) { RaiseClicked(game, GetCusomizer(*game.Info)); }

// ---------------------------------------------------------------------------------------------------------------------

void CarouselBanner::Describe(Engine::TypeBuilder<CarouselBanner>& type) {
  type.Base<CornerBanner>().Field("_abCarouselBannerTextureProperty",
                                  &CarouselBanner::_abCarouselBannerTextureProperty);
}
REGISTER_TYPE(CarouselBanner, "CrossPromo.CarouselBanner");

// A game needs both pictures here, the wide one and the corner banner's icon.
bool CarouselBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
  if (!TryGetAbTexture(info, _abCarouselBannerTextureProperty)) {
    Engine::Log::Warning("Game {} have no {} ", info.PublicName, _abCarouselBannerTextureProperty);
    return false;
  }
  return CornerBanner::ShouldShowGame(reference, info);
}

Task<> CarouselBanner::PrepareAsync(const GamesGroup&, Engine::CancellationToken) {
  // Started before the wide pictures and awaited after them, so the two sets load side by side.
  // FetchIconsAsync swallows its own offline error, which leaves the loop below as the one that
  // can end the update that way.
  const Task<> icons = FetchIconsAsync();
  // Offline, the wide pictures' failure ends the group's update, so that the banner waits for the next one.
  for (const ResolvedGameInfo& game : std::vector(ShownGames())) {
    if (const auto wide = TryGetAbTexture(*game.Info, _abCarouselBannerTextureProperty)) {
      co_await FileClient()->GetFileAsync(Services::GetFileParameters(wide->key), {});
    }
  }
  co_await icons;
}

// ---------------------------------------------------------------------------------------------------------------------

void HorizontalBanner::Describe(Engine::TypeBuilder<HorizontalBanner>& type) {
  type.Base<BaseBanner>()
      .Field("rawImageBanner", &HorizontalBanner::rawImageBanner)
      .Field("backgroundImage", &HorizontalBanner::backgroundImage)
      .Field("smallBannerButton", &HorizontalBanner::smallBannerButton)
      .Method("Clicked", &HorizontalBanner::Clicked)
      .Property("ActiveGame", [](HorizontalBanner& self) {
        const int index = self._activeGameIndex.value_or(-1);
        return index >= 0 && index < self.ShownGameCount() ? self.ShownGames()[index].Info->PublicName : "";
      });
}
REGISTER_TYPE(HorizontalBanner, "CrossPromo.HorizontalBanner");

void HorizontalBanner::OnFirstFrame() {
  if (smallBannerButton) smallBannerButton->onClick.Subscribe(this, &HorizontalBanner::Clicked);
  SetImagesActive(false);
  Subscribe();
}

void HorizontalBanner::OnDestroy() {
  Unsubscribe();
  CancelIteration();
  DisposeOldBannerData();
}

Customizer HorizontalBanner::GetCusomizer(const GameInfo& game) const {
  return CustomizerOf("horizontalbanner", game, "horizontal_banner_icon");
}

bool HorizontalBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
  if (!TryGetHorizontalBanner(info)) {
    Engine::Log::Warning("Option horizontal_banner_icon not defined on game {}!", info.PublicName);
    // Refusing a game also takes down what is on view. UseShownGames puts the banner up again with
    // the new list if it may show.
    Deactivate();
    return false;
  }
  return BaseBanner::ShouldShowGame(reference, info);
}

void HorizontalBanner::UseShownGames() {
  _activeGameIndex = 0;
  BaseBanner::UseShownGames();
}

void HorizontalBanner::SetImagesActive(bool active) {
  for (const Ref<Engine::Image>& image : {rawImageBanner, backgroundImage}) {
    if (image) image->GetGameObject().SetActive(active);
  }
}

void HorizontalBanner::Activate() {
  if (!ShownGames().empty()) {
    _impressions.clear();
    SetImagesActive(true);
    IterateGame();
  }
  SendDisplayEvent(!ShownGames().empty());
}

// Also called from ShouldShowGame, possibly before anything was put up, so each step has to cope
// with having nothing to stop or clear. The round is cancelled before the picture is cleared, so
// that a load under way doesn't fill the image again.
void HorizontalBanner::Deactivate() {
  CancelIteration();
  DisposeOldBannerData();
  SetImagesActive(false);
}

void HorizontalBanner::DisposeOldBannerData() {
  if (rawImageBanner) ClearPicture(*rawImageBanner);
}

void HorizontalBanner::IterateGame() { IterateGameAsync(BeginIteration()); }

Task<> HorizontalBanner::IterateGameAsync(Engine::CancellationToken token) {
  const int next = NextIndex(_activeGameIndex, ShownGameCount());
  bool cancelled = false;
  if (ShownGameCount() > 0) {
    const ResolvedGameInfo game = ShownGames()[next];
    // Read without a check because ShouldShowGame refuses games that have no such picture.
    const std::string key = TryGetHorizontalBanner(*game.Info)->key;
    try {
      std::shared_ptr<Engine::Texture> texture = co_await Services::CreateTextureFromKeyAsync(FileClient(), key, token);
      _activeGameIndex = next;
      // There is one image and so no second entry to change over to. The old picture stays up
      // during the load and is destroyed just before the new one takes its place.
      DisposeOldBannerData();
      if (rawImageBanner) SetPicture(*rawImageBanner, std::move(texture));
      if (!Contains(_impressions, *game.Info)) {
        _impressions.push_back(game.Info.get());
        DispatchImpressionGameEvent(*game.Info, GetCusomizer(*game.Info));
      }
    } catch (const Services::InternetNotReachableException&) {
    } catch (const Engine::Cancelled&) {
      cancelled = true;
    }
  }
  // A cancelled round books no successor, or Deactivate would be undone by the timer.
  if (!cancelled && !token.IsCancelled()) {
    CallLater("IterateGame", _changeDisplayedGameDelay, &HorizontalBanner::IterateGame);
  }
}

void HorizontalBanner::Clicked() {
  if (!_activeGameIndex || *_activeGameIndex < 0 || *_activeGameIndex >= ShownGameCount()) return;
  const ResolvedGameInfo& game = ShownGames()[*_activeGameIndex];
  RaiseClicked(game, GetCusomizer(*game.Info));
}

// ---------------------------------------------------------------------------------------------------------------------

void VerticalBannerElement::Describe(Engine::TypeBuilder<VerticalBannerElement>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_animator", &VerticalBannerElement::_animator)
      .Field("_button", &VerticalBannerElement::_button)
      .Field("_isFreeMarker", &VerticalBannerElement::_isFreeMarker)
      .Field("_isVisibleKey", &VerticalBannerElement::_isVisibleKey)
      .Field("_offsetKey", &VerticalBannerElement::_offsetKey)
      .Field("_rawTexture", &VerticalBannerElement::_rawTexture)
      .Field("_isFreePropertyKey", &VerticalBannerElement::_isFreePropertyKey)
      .Method("Click", &VerticalBannerElement::Click)
      .Property("Game", [](VerticalBannerElement& self) { return self._game ? self._game->Info->PublicName : ""; });
}
REGISTER_TYPE(VerticalBannerElement, "CrossPromo.VerticalBannerElement");

void VerticalBannerElement::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &VerticalBannerElement::Click);
}

void VerticalBannerElement::SetVisible(bool visible) {
  if (_animator) _animator->SetBool(_isVisibleKey, visible);
}

// Tiles are reused, so everything that the previous game left is set again here, the free marker
// included. UnSetup must have run in between: replacing the token source doesn't itself call
// Cancel on the former load.
void VerticalBannerElement::Setup(const ResolvedGameInfo& game, Services::IFileClient* client) {
  SetVisible(false);
  if (_animator) _animator->SetFloat(_offsetKey, Engine::Random::Range(0.0f, 1.0f));
  if (_isFreeMarker) {
    const auto* free = TryGetProperty<BooleanDynamicProperty>(*game.Info, _isFreePropertyKey);
    // Missing and false count the same, and both hide the marker.
    _isFreeMarker->SetActive(free && free->Value);
  }
  _game = game;
  _loadTextureSource.emplace();
  const auto icon = TryGetIcon(*game.Info);
  LoadIconAsync(client, icon ? icon->key : "", _loadTextureSource->Token());
}

Task<> VerticalBannerElement::LoadIconAsync(Services::IFileClient* client, std::string key,
                                            Engine::CancellationToken token) {
  try {
    std::shared_ptr<Engine::Texture> texture = co_await Services::CreateTextureFromKeyAsync(client, key, token);
    // The tile may have been put away, and even given to another game, while the icon was loading.
    // Its picture and impression would then land on the wrong game.
    if (token.IsCancelled()) co_return;
    // Raised when the icon has arrived rather than in Setup, so a game whose icon couldn't be
    // loaded isn't reported as seen.
    Impression.Raise(*this, GetCustomizer());
    if (_rawTexture) SetPicture(*_rawTexture, std::move(texture));
  } catch (const Services::InternetNotReachableException&) {
  } catch (const Engine::Cancelled&) {
  }
}

// Cancels before clearing, so that a late icon can't fill a tile that has been put away. The game
// itself is kept until the next Setup.
void VerticalBannerElement::UnSetup() {
  if (_loadTextureSource) {
    _loadTextureSource->Cancel();
    _loadTextureSource.reset();
  }
  if (_rawTexture) ClearPicture(*_rawTexture);
}

void VerticalBannerElement::Click() { Clicked.Raise(*this, GetCustomizer()); }

Customizer VerticalBannerElement::GetCustomizer() const {
  return _game ? CustomizerOf("element", *_game->Info, "game_icon") : Customizer{.Name = "element"};
}

void VerticalBannerWebViewElement::Describe(Engine::TypeBuilder<VerticalBannerWebViewElement>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_rawTexture", &VerticalBannerWebViewElement::_rawTexture)
      .Field("_button", &VerticalBannerWebViewElement::_button)
      .Field("_animator", &VerticalBannerWebViewElement::_animator)
      .Field("_isVisibleKey", &VerticalBannerWebViewElement::_isVisibleKey)
      .Field("_offsetKey", &VerticalBannerWebViewElement::_offsetKey)
      .Method("Click", &VerticalBannerWebViewElement::Click);
}
REGISTER_TYPE(VerticalBannerWebViewElement, "CrossPromo.VerticalBannerWebViewElement");

void VerticalBannerWebViewElement::OnFirstFrame() {
  if (_button) _button->onClick.Subscribe(this, &VerticalBannerWebViewElement::Click);
  if (_animator) _animator->SetFloat(_offsetKey, Engine::Random::Range(0.0f, 1.0f));
}

void VerticalBannerWebViewElement::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (!_rawTexture) return;
  SetPicture(*_rawTexture, std::move(texture));
  // The size is fitted only when there is a picture; a null texture just leaves the image empty.
  if (HasPicture(*_rawTexture)) SizeToParent(*_rawTexture, 0);
}

void VerticalBannerWebViewElement::SetVisible(bool visible) {
  if (_animator) _animator->SetBool(_isVisibleKey, visible);
}

void VerticalBanner::Describe(Engine::TypeBuilder<VerticalBanner>& type) {
  type.Base<BaseBanner>()
      .Field("_elementTemplate", &VerticalBanner::_elementTemplate)
      .Field("_parent", &VerticalBanner::_parent)
      .Field("_webViewElementTemplate", &VerticalBanner::_webViewElementTemplate)
      .Field("_webViewTextureKey", &VerticalBanner::_webViewTextureKey)
      .Field("BottomSpace", &VerticalBanner::BottomSpace)
      .Field("Spacing", &VerticalBanner::Spacing)
      .Field("TopSpace", &VerticalBanner::TopSpace)
      .Property("IsOpening", &VerticalBanner::IsOpening);
}
REGISTER_TYPE(VerticalBanner, "CrossPromo.VerticalBanner");

void VerticalBanner::OnFirstFrame() {
  if (_parent) _parent->GetGameObject().SetActive(false);
  Subscribe();
}

// A group without the web view's texture property isn't shown at all. PrepareAsync relies on this
// when it reads the property without a check.
bool VerticalBanner::ShouldShow(const GamesGroup& group) {
  if (!TryGetProperty<TextureAssetDynamicProperty>(group, _webViewTextureKey)) {
    Engine::Log::Error("You should define {} on your side banner!", _webViewTextureKey);
    return false;
  }
  return true;
}

bool VerticalBanner::ShouldShowGame(const GameInfoReference& reference, const GameInfo& info) {
  if (!TryGetIcon(info)) {
    Engine::Log::Warning("Game {} have no GameIconKey", info.PublicName);
    return false;
  }
  return BaseBanner::ShouldShowGame(reference, info);
}

// The texture and the icons are fetched one after another, and the first offline error skips the
// rest. As it is swallowed here, the banner still opens, with the pictures it can get.
Task<> VerticalBanner::PrepareAsync(const GamesGroup& group, Engine::CancellationToken) {
  try {
    const auto* web = TryGetProperty<TextureAssetDynamicProperty>(group, _webViewTextureKey);
    _webViewTexture = co_await Services::CreateTextureFromKeyAsync(FileClient(), web->Value, {});
    for (const ResolvedGameInfo& game : std::vector(ShownGames())) {
      co_await FileClient()->GetFileAsync(Services::GetFileParameters(TryGetIcon(*game.Info)->key), {});
    }
  } catch (const Services::InternetNotReachableException&) {
  }
}

// Leaves the instance null when the template or parent is missing, or when the template has no
// such component. Activate then lays out the game tiles without it.
void VerticalBanner::CreateWebViewInstance() {
  if (!_webViewElementTemplate || !_parent) return;
  const Ref<Engine::GameObject> made = Engine::Instantiate(*_webViewElementTemplate, &_parent->GetTransform());
  made->GetTransform().SetLocalScale({1, 1, 1});
  made->SetActive(true);
  _webViewElementInstance = made->GetComponent<VerticalBannerWebViewElement>();
  if (!_webViewElementInstance) return;
  _webViewElementInstance->SetTexture(_webViewTexture);
  _webViewElementInstance->Clicked.Subscribe(
      this, [this](VerticalBannerWebViewElement&) { ClickedOnWebViewElement.Raise(*this); });
}

// Takes a tile that Deactivate put away before making a new one. Only new tiles are subscribed,
// since a reused one still has its handlers and a second subscription would report each click
// twice. The template and the parent must exist, which Activate checks.
Ref<VerticalBannerElement> VerticalBanner::GetElementInstance() {
  if (!_unusedElements.empty()) {
    Ref<VerticalBannerElement> tile = _unusedElements.front();
    _unusedElements.pop_front();
    tile->GetGameObject().SetActive(true);
    return tile;
  }
  const Ref<Engine::GameObject> made = Engine::Instantiate(*_elementTemplate, &_parent->GetTransform());
  made->SetActive(true);
  const Ref<VerticalBannerElement> tile = made->GetComponent<VerticalBannerElement>();
  tile->Clicked.Subscribe(this, &VerticalBanner::Clicked);
  tile->Impression.Subscribe(this, &VerticalBanner::OnImpression);
  made->GetTransform().SetLocalScale({1, 1, 1});
  return tile;
}

void VerticalBanner::Activate() {
  SendDisplayEvent(!ShownGames().empty());
  if (!_parent || !_elementTemplate) return;
  _parent->GetGameObject().SetActive(true);
  if (!_webViewElementInstance) CreateWebViewInstance();
  // y is the distance down from the top, so positions get its negative. With a top space of 10, a
  // web view tile 100 high, spacing 5, two game tiles 80 high and a bottom space of 20, the tiles
  // lie at -10, -115 and -200, and y ends at 280. The panel then opens to 300. Spacing isn't added
  // after the last game.
  float y = TopSpace;
  if (_webViewElementInstance) {
    _webViewElementInstance->Rect().SetAnchoredPosition({0, -TopSpace});
    _webViewElementInstance->SetVisible(false);
    y += _webViewElementInstance->Rect().Size().y + Spacing;
  }
  const std::vector<ResolvedGameInfo> games = ShownGames();
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Ref<VerticalBannerElement> tile = GetElementInstance();
    tile->Setup(games[i], FileClient());
    tile->Rect().SetAnchoredPosition({0, -y});
    y += tile->Rect().Size().y;
    if (i + 1 < games.size()) y += Spacing;
    _usedElements.push_back(tile);
  }
  // Kept so that Deactivate can stop the opening halfway.
  _animateRoutine = StartRoutine(AnimateSizeDelta(y + BottomSpace), "Open");
}

// Opens a little too far and settles back, then shows the tiles one by one. For a height of 300
// the overshoot is 20: the panel grows by 1200 a second to 320, in about 0.27 s, then shrinks by
// 150 a second to 300, in about 0.13 s. Speeds follow the height, so a taller panel takes just as
// long.
Engine::Routine VerticalBanner::AnimateSizeDelta(float desiredHeight) {
  const auto apply = [this](float height) { _parent->SetSize(Engine::AxisY, height); };
  apply(0);
  float y = 0;
  const float overshoot = desiredHeight / 15;
  while (y < desiredHeight + overshoot) {
    y += desiredHeight * 4 * Engine::Time::Delta();
    // Holds a long frame at the overshoot, so the panel's highest point doesn't depend on the
    // frame rate.
    if (y >= desiredHeight + overshoot) {
      y = desiredHeight + overshoot;
      apply(y);
      break;
    }
    apply(y);
    co_await Engine::NextFrame();
  }
  while (y > desiredHeight) {
    y = std::max(desiredHeight, y - desiredHeight * 0.5f * Engine::Time::Delta());
    apply(y);
    co_await Engine::NextFrame();
  }
  if (_webViewElementInstance) _webViewElementInstance->SetVisible(true);
  // Goes through a copy because the routine waits between tiles, and the list may change in that
  // time. A tile that is gone is passed over but still takes its 0.15 s.
  for (const Ref<VerticalBannerElement>& tile : std::vector(_usedElements)) {
    if (tile) tile->SetVisible(true);
    co_await Engine::Seconds(0.15f);
  }
}

// The opening is stopped before the tiles are put away, or it would go on making them visible.
// Tiles are switched off and kept for GetElementInstance rather than destroyed, while UnSetup
// frees their pictures. The web view tile isn't pooled: it stays under the parent and is used
// again by the next Activate.
void VerticalBanner::Deactivate() {
  if (_parent) _parent->GetGameObject().SetActive(false);
  _animateRoutine.Stop();
  for (const Ref<VerticalBannerElement>& tile : _usedElements) {
    if (!tile) continue;
    tile->UnSetup();
    tile->GetGameObject().SetActive(false);
    _unusedElements.push_back(tile);
  }
  _usedElements.clear();
}

// Wraps the tile's own customizer as a child, so the receiver sees "verticalbanner" outside and,
// within it, "element" with the icon's variant if there are several.
void VerticalBanner::Clicked(VerticalBannerElement& tile, const Customizer& customizer) {
  if (!tile.Game()) return;
  Customizer wrapped{.Name = "verticalbanner", .Children = std::make_shared<const Customizer>(customizer)};
  RaiseClicked(*tile.Game(), wrapped);
}

// Wrapped in the same way as a click, so an impression and a click on one tile carry matching
// descriptions. It differs in passing on the game's info alone, without the group's reference to
// it.
void VerticalBanner::OnImpression(VerticalBannerElement& tile, const Customizer& customizer) {
  if (!tile.Game()) return;
  Customizer wrapped{.Name = "verticalbanner", .Children = std::make_shared<const Customizer>(customizer)};
  DispatchImpressionGameEvent(*tile.Game()->Info, wrapped);
}

}  // namespace CrossPromo
