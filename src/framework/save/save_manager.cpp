#include "framework/save/save_manager.h"

#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "framework/core/app/aplication_events.h"

namespace Framework::Core::Managers::SaveSystem {

namespace Files = Engine::Files;

namespace {

std::filesystem::path GameDataPath() { return Files::DataFolder() / "gameData.json"; }

/// The first record whose `member` equals `key`, or null.
template <class List, class Key, class Member>
auto* FindBy(List& list, Member member, const Key& key) {
  const auto found = std::ranges::find(list, key, member);
  return found != list.end() ? &*found : nullptr;
}

/// Whether the file or its previous copy is there. One that can't be told counts as there.
bool SavedBefore(const std::filesystem::path& path) {
  std::error_code unknown;
  for (const std::filesystem::path& each : {path, Files::PreviousOf(path)}) {
    if (std::filesystem::exists(each, unknown) || unknown) return true;
  }
  return false;
}

/// Throws for a value that no save writes, which makes the whole file damaged.
void CheckGameData(const CommonJsonData& data) {
  const auto check = [](bool met, std::string_view what, const auto&... args) {
    if (!met) throw std::runtime_error(fmt::format(fmt::runtime(what), args...));
  };
  // A possession, or a kind of pack, is added only where there is none yet, and then counted up and down.
  const auto once = [](const auto& list, auto member, const auto& each) {
    return std::ranges::count(list, std::invoke(member, each), member) == 1;
  };
  for (const Possession& possession : data.jsonPossessionInfos) {
    check(possession.Amount >= 0, "{} of {} are held", possession.Amount, possession.ID);
    check(once(data.jsonPossessionInfos, &Possession::ID, possession), "{} is held twice", possession.ID);
  }
  for (const FoodDailyChallengeJsonData& daily : data.jsonFoodDailyChallengeData) {
    check(daily.currentCounter >= 0 && daily.rewardCount >= 0, "the daily {} counts below zero", daily.id);
  }
  for (const RewardedCoinJsonInfo& coin : data.rewardedCoinJsonInfos) {
    check(coin.value >= 0, "a coin on the floor is worth {}", coin.value);
  }
  for (const MiniGameJsonInfo& game : data.miniGameJsonInfos) {
    for (const MiniGamePowerUpJsonInfo& powerUp : game.powerUpJsonInfoList) {
      check(powerUp.count >= 0, "{} of the power-up {} are held", powerUp.count, powerUp.id);
    }
  }
  for (const StickerPackJsonInfo& pack : data.stickerPackInfos) {
    check(pack.Type >= StickerPackType::Common && pack.Type <= StickerPackType::Rare, "a pack of the kind {}",
          static_cast<int>(pack.Type));
    check(pack.PackCount >= 0, "{} packs of the kind {} wait", pack.PackCount, static_cast<int>(pack.Type));
    check(once(data.stickerPackInfos, &StickerPackJsonInfo::Type, pack), "the packs of the kind {} are counted twice",
          static_cast<int>(pack.Type));
  }
  for (const OpenStickersBookInfo& book : data.OpenStickersBookInfos) {
    for (const StickerJsonInfo& sticker : book.StickerJsonInfos) {
      using Kind = StickerInfoBase::StickerType;
      check(sticker.stickerType >= Kind::Common && sticker.stickerType <= Kind::Rare && sticker.page >= 0 &&
                sticker.position >= 0,
            "the sticker {} of book {} can't be", sticker.Id(), book.BookId);
    }
  }
}

}  // namespace

REGISTER_TYPE(SaveManager, "Framework.Core.Managers.SaveSystem.SaveManager");

void SaveManager::Describe(Engine::TypeBuilder<SaveManager>& type) {
  type.Base<ManagerBase>()
      .Field("_saveLocation", &SaveManager::_saveLocation)
      .Property("GameData", [](SaveManager& self) { return Engine::Json::Write(self._commonJsonData); });
}

void SaveManager::HandleAwake(ManagerRunner& runner) {
  const Engine::Ref<RoomManager> rooms = runner.GetManager<RoomManager>();
  if (!rooms) throw std::logic_error("Could not find RoomManager !");
  rooms->RegisterRoomProcessor(*this);
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &SaveManager::Unfocused);
  // This comes after the unfocus event, whose subscribers hand their progress over.
  Engine::Runtime::Current().PauseChanged.Subscribe(this, &SaveManager::HandlePauseChanged);
  ReadGameData();
}

void SaveManager::ProcessLoad(RoomStateData&, Engine::Ref<Engine::Scene> scene) {
  _wantsFreshScene = false;
  if (!scene || !scene->IsLoaded()) return;
  // A content error is the scene's fault, and leaves the file as it is.
  Files::Load(Files::DataFolder() / _saveLocation, [&](const std::string& bytes) {
    // The previous copy waits for the room to load afresh: read into what a damaged save left of it, it would keep
    // whatever it doesn't name as that save had it. The damaged save is aside by then, so the next load reads it.
    if (_wantsFreshScene) return;
    bool changed = false;
    try {
      _sceneSaveSystem.Load(bytes, *scene, &changed);
    } catch (const Engine::ContentError&) {
      throw;
    } catch (...) {
      _wantsFreshScene = changed;
      throw;
    }
  });
  if (!_wantsFreshScene) _restoredScene = scene;
}

void SaveManager::ProcessUnload(RoomStateData&, Engine::Ref<Engine::Scene> scene) { SaveScene(scene); }

void SaveManager::Unfocused() {
  Engine::Guarded(this, [this] { SaveScene(_restoredScene); });
}

void SaveManager::HandlePauseChanged(bool paused) {
  if (paused) WriteGameData();
}

void SaveManager::SaveScene(Engine::Ref<Engine::Scene> scene) {
  if (!scene || scene != _restoredScene || !scene->IsLoaded()) return;
  Files::Save(Files::DataFolder() / _saveLocation, _sceneSaveSystem.Save(*scene));
}

void SaveManager::ReadGameData() {
  const bool firstLaunch = !SavedBefore(GameDataPath());
  const CommonJsonData defaults = _commonJsonData;
  const auto parse = [&](const std::string& text) {
    // Into a copy of the defaults, so that damage half way through leaves them clean for the previous copy.
    CommonJsonData data = defaults;
    // Every save writes each list, so a file that is empty, or lacks one, has lost what the player had: it goes
    // aside for the previous copy, where reading it as a new player's would have that copy overwritten at the next
    // save.
    Engine::Json::ReadWhole(text, data);
    CheckGameData(data);
    _commonJsonData = std::move(data);
  };
  // Without a record, a player who has a room saved may own what the pets wear there.
  _gameDataKnown = Files::Load(GameDataPath(), parse, true) != Files::Generation::None ||
                   !SavedBefore(Files::DataFolder() / _saveLocation);
  if (firstLaunch) WriteGameData();
}

void SaveManager::WriteGameData() { Files::Save(GameDataPath(), Engine::Json::Write(_commonJsonData)); }

void SaveManager::SaveToyInfo(const ToyJsonInfo& toyJsonInfo) {
  std::ranges::replace_if(
      _commonJsonData.toyJsonInfos, [&](const ToyJsonInfo& toy) { return toy.id == toyJsonInfo.id; }, toyJsonInfo);
}

void SaveManager::SavePackInfo(StickerPackType type, int count) {
  if (auto* pack = FindBy(_commonJsonData.stickerPackInfos, &StickerPackJsonInfo::Type, type)) {
    pack->PackCount = Engine::ToInt(static_cast<double>(pack->PackCount) + count);
  } else {
    _commonJsonData.stickerPackInfos.push_back({type, count, ""});
  }
}

void SaveManager::SaveStickerInfo(const StickerJsonInfo& stickerJsonInfo, const std::string& bookId) {
  auto& books = _commonJsonData.OpenStickersBookInfos;
  if (!FindBy(books, &OpenStickersBookInfo::BookId, bookId)) books.push_back({{}, bookId});
  for (OpenStickersBookInfo& book : books) {
    if (book.BookId != bookId) continue;
    bool known = false;
    for (StickerJsonInfo& sticker : book.StickerJsonInfos) {
      if (sticker.Id() != stickerJsonInfo.Id()) continue;
      sticker.shown = stickerJsonInfo.shown;
      sticker.placed = stickerJsonInfo.placed;
      known = true;
    }
    if (!known) book.StickerJsonInfos.push_back(stickerJsonInfo);
  }
}

std::optional<std::vector<StickerJsonInfo>> SaveManager::LoadStickerInfo(std::string_view bookId) const {
  if (const auto* book = FindBy(_commonJsonData.OpenStickersBookInfos, &OpenStickersBookInfo::BookId, bookId)) {
    return book->StickerJsonInfos;
  }
  Engine::Log::Warning("Could not find sticker list for Book ID {}", bookId);
  return {};
}

std::vector<StickerJsonInfo> SaveManager::LoadStickerInfo() const {
  std::vector<StickerJsonInfo> stickers;
  for (const OpenStickersBookInfo& book : _commonJsonData.OpenStickersBookInfos) {
    stickers.insert(stickers.end(), book.StickerJsonInfos.begin(), book.StickerJsonInfos.end());
  }
  return stickers;
}

bool SaveManager::IsStickerDuplicate(std::string_view stickerId, std::string_view bookId) const {
  const auto* book = FindBy(_commonJsonData.OpenStickersBookInfos, &OpenStickersBookInfo::BookId, bookId);
  return book && FindBy(book->StickerJsonInfos, &StickerJsonInfo::Id, stickerId);
}

void SaveManager::SaveSkin(const std::string& id, std::vector<SkinJsonInfo> skinJsonInfos) {
  if (skinJsonInfos.empty()) {
    Engine::Log::Warning("{} Can not save skin with empty skin variants! Id: {}", GetType().Name(), id);
  } else if (auto* item = FindBy(_commonJsonData.skinsJsonInfos, &SkinsJsonInfo::id, id)) {
    item->skinJsonInfos = std::move(skinJsonInfos);
  } else {
    _commonJsonData.skinsJsonInfos.push_back({id, skinJsonInfos.front().id, skinJsonInfos});
  }
}

void SaveManager::SaveCurrentSkin(const std::string& id, const std::string& currentSkinId) {
  if (auto* item = FindBy(_commonJsonData.skinsJsonInfos, &SkinsJsonInfo::id, id)) {
    item->currentSkinId = currentSkinId;
  } else {
    _commonJsonData.skinsJsonInfos.push_back({id, currentSkinId, {}});
  }
}

std::string SaveManager::GetCurrentSkinId(std::string_view id) const {
  const auto* item = FindBy(_commonJsonData.skinsJsonInfos, &SkinsJsonInfo::id, id);
  return item ? item->currentSkinId : "";
}

void SaveManager::SaveSkinLockedState(std::string_view id, const std::string& currentId, bool locked) {
  auto* item = FindBy(_commonJsonData.skinsJsonInfos, &SkinsJsonInfo::id, id);
  if (!item || item->skinJsonInfos.empty()) return;
  if (!FindBy(item->skinJsonInfos, &SkinJsonInfo::id, currentId)) item->skinJsonInfos.push_back({currentId});
  for (SkinJsonInfo& variant : item->skinJsonInfos) {
    if (variant.id == currentId) variant.locked = locked;
  }
}

bool SaveManager::GetSkinLockedState(std::string_view id, std::string_view currentId) const {
  for (const SkinsJsonInfo& item : _commonJsonData.skinsJsonInfos) {
    if (item.id != id) continue;
    if (const auto* variant = FindBy(item.skinJsonInfos, &SkinJsonInfo::id, currentId)) return variant->locked;
  }
  return true;
}

}  // namespace Framework::Core::Managers::SaveSystem
