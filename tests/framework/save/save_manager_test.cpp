/*
 * Tests the two save files: `gameData.json` for what the player owns, and `savefile.bin` for the
 * state of the rooms' objects. Pausing writes both, as does a restart of the game, and a launch
 * reads them back. Beside each there may be a `.previous` copy, which is used when the newer file
 * is damaged, and a `.damaged` one, which keeps the unreadable contents. Many tests therefore run
 * through the same cycle: launch, change something, pause or restart, tamper with the files,
 * launch again and compare. The last two tests need no room and use the save manager's records
 * directly.
 */
#include "framework/save/save_manager.h"

#include "engine/platform/files.h"
#include "framework/core/app/aplication_events.h"
#include "framework/rooms/room_test.h"
#include "framework/save/saved_number.h"
#include "serializer/bytes.h"

namespace Framework::Core::Managers::SaveSystem {
namespace {

using namespace Engine;
using BinarySerialization::Bytes;
using testing::HasSubstr;
using testing::Optional;

class SaveManagers : public Testing::RoomTest {
 protected:
  // Replaces the empty hall with one that has a single saved object, whose number shows whether a
  // save was restored.
  SaveManagers() { AddFile("scenes/Hall.yaml", "- {name: Jar, SavableObject: {}, SavedNumber: {}}"); }

  SaveManager& Saves() { return *FindManager<SaveManager>(); }
  // Refers into the component of the loaded scene, so it has to be fetched again after a reload or
  // restart.
  int& Jar() { return Get<Testing::SavedNumber>("Jar").number.a; }
  // Empty when there is no such file, which the tests use to tell a missing file from one without
  // contents.
  std::optional<std::string> File(std::string_view name) { return Files::Read(DataDir() / name); }
};

// The game data is there straight after a first launch, with its lists empty but present. The
// scene's file appears only once a room has been saved.
TEST_F(SaveManagers, StartWithEveryKeyAndNoSceneSave) {
  Launch();
  EXPECT_EQ(File("gameData.json"),
            R"({"jsonPossessionInfos":[],"jsonFoodDailyChallengeData":[],"rewardedCoinJsonInfos":[],)"
            R"("nonPurchasableActorsUnlocked":false,"miniGameJsonInfos":[],"stickerPackInfos":[],"toyJsonInfos":[],)"
            R"("OpenStickersBookInfos":[],"skinsJsonInfos":[]})");
  EXPECT_FALSE(File("savefile.bin"));
}

// Compares the text exactly, so the order of the keys and the way numbers are written count as
// well. The fractions used, such as 0.25 and -2.5, are exact in binary and come back as the same
// digits.
TEST_F(SaveManagers, ReadAndWriteEveryRecordUnchanged) {
  const std::string json =
      R"({"jsonPossessionInfos":[{"ID":"crème","Amount":2,"Type":"Food","DateTimePurchased":"01/02/2025 03:04:05"}],)"
      R"("jsonFoodDailyChallengeData":[{"id":"c","rewardType":1,"currentCounter":2,"activeFoodId":"f",)"
      R"("performActionActiveIndex":3,"rewardedFoodId":"g","rewardCount":4,"isComplete":true,"requiredTarget":5}],)"
      R"("rewardedCoinJsonInfos":[{"position":{"x":1.5,"y":0.25},"value":6}],"nonPurchasableActorsUnlocked":true,)"
      R"("miniGameJsonInfos":[{"name":"m","powerUpJsonInfoList":[{"id":"p","unlocked":true,"count":7}]}],)"
      R"("stickerPackInfos":[{"Type":3,"PackCount":8,"BookId":""}],)"
      R"("toyJsonInfos":[{"id":"t","isLocked":true,"isPlaced":false,"position":{"x":-2.5,"y":0.5}}],)"
      R"("OpenStickersBookInfos":[{"StickerJsonInfos":[{"bookId":"1","stickerType":2,"page":3,"position":4,)"
      R"("shown":true,"placed":false}],"BookId":"1"}],)"
      R"("skinsJsonInfos":[{"id":"bed","currentSkinId":"red","skinJsonInfos":[{"id":"red","locked":false}]}]})";
  Files::Write(DataDir() / "gameData.json", json);
  Launch();
  // Removed so that the comparison can't be met by the file the test itself wrote.
  std::filesystem::remove(DataDir() / "gameData.json");
  PauseAndResume();
  EXPECT_EQ(File("gameData.json"), json);
}

TEST_F(SaveManagers, KeepTheRoomOverAReloadAndARestart) {
  Launch();
  Jar() = 4;
  Rooms().ReloadCurrentRoom();
  Settle();
  // Checks the 4 that came back from the reload and leaves 5 behind. The restart then has to save
  // this newer value by itself, without a pause.
  EXPECT_EQ(Jar()++, 4);
  Restart();
  Launch();
  EXPECT_EQ(Jar(), 5);
}

TEST_F(SaveManagers, SetDamagedFilesAsideAndStart) {
  // The JSON is well formed, but a number stands where a list belongs. The whole file is rejected:
  // the flag before it must not be taken over, so it reads as false below.
  const std::string json = R"({"nonPurchasableActorsUnlocked":true,"toyJsonInfos":7})";
  Files::Write(DataDir() / "gameData.json", json);
  Files::Write(DataDir() / "savefile.bin", "rubbish");
  // Only `Wake`, so that the subscription is in place before the room loads. A failed restore must
  // still end in exactly one "loaded".
  Wake();
  Rooms().RoomLoaded.Subscribe(Note("loaded"));
  Settle();
  EXPECT_EQ(CountLogged("Could not restore Hall"), 1);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(Saves().GetNonPurchasableActorsUnlockedStatus());

  PauseAndResume();
  EXPECT_EQ(File("gameData.json.damaged"), json);
  EXPECT_EQ(File("savefile.bin.damaged"), "rubbish");
  // The damaged save was moved aside, not kept in place, so the pause could write a new one.
  EXPECT_TRUE(File("savefile.bin"));
}

TEST_F(SaveManagers, DamagedFilesComeBackAsTheirPreviousSave) {
  Launch();
  Jar() = 4;
  Saves().SavePackInfo(StickerPackType::Rare, 1);
  // The pause and the restart each save. That leaves a previous copy which already has the 4 and
  // the pack, and which is still whole when the newer files are cut short.
  PauseAndResume();
  Restart();
  for (const char* name : {"savefile.bin", "gameData.json"}) {
    const std::string saved = *File(name);
    Files::Write(DataDir() / name, saved.substr(0, saved.size() - 3));
  }
  Launch();
  EXPECT_EQ(CountLogged("Could not restore Hall"), 1);
  EXPECT_EQ(Jar(), 4);
  EXPECT_THAT(Saves().LoadPacksInfo(), testing::ElementsAre(testing::Field(&StickerPackJsonInfo::PackCount, 1)));
  EXPECT_TRUE(File("savefile.bin.damaged"));
  EXPECT_TRUE(File("gameData.json.damaged"));
}

TEST_F(SaveManagers, ReadThePreviousCopyIntoAFreshRoomWhenDamageIsFoundPartWay) {
  AddFile("scenes/Hall.yaml", R"(
- {name: Jar, SavableObject: {_id: jar}, SavedNumber: {_id: 1, number: {a: 3}}}
- {name: Cap, SavableObject: {_id: cap}, SavedNumber: {_id: 1, number: {a: 3}}}
)");
  // An object's entry: its id, no parent, and a record of one number, of the data type given.
  const auto entry = [](std::string_view id, std::string_view type, int number) {
    return fmt::format(
        "| 04 {} | 01 | 1E 00 00 00 | 01 00 00 00 | 01 00 00 00 00 00 00 00 | 0E 00 00 00 "
        "| 0A 00 00 00 01 2A 03 00 00 {} {:02X} 00 00 00 ",
        id, type, number);
  };
  constexpr std::string_view jar = "6A 00 61 00 72 00", cap = "63 00 61 00 70 00", number = "06", unknown = "63";
  // The jar is read before the cap is found damaged, and the copy before it doesn't name the jar.
  const std::string damaged = Bytes("02 00 00 00 " + entry(jar, number, 7) + entry(cap, unknown, 8));
  const std::string previous = Bytes("01 00 00 00 " + entry(cap, number, 1));
  const std::string damagedToo = Bytes("02 00 00 00 " + entry(cap, number, 1) + entry(jar, unknown, 9));
  const struct {
    std::string olderCopy;
    // The scene itself gives both objects the number 3, so a 3 means that nothing was restored. In
    // the first case the jar must not keep the 7 read before the damage was found. In the second
    // both copies are damaged, and not even the cap's 1 may remain.
    int jar, cap;
  } cases[] = {{previous, 3, 1}, {damagedToo, 3, 3}};
  for (const auto& [olderCopy, jarNumber, capNumber] : cases) {
    // Clears what the round before set aside, so that the checks below see this round's files.
    for (const char* kept : {"savefile.bin.damaged", "savefile.bin.previous.damaged"}) {
      std::filesystem::remove(DataDir() / kept);
    }
    // Written after the restart that ended the last round, which may have saved files of its own.
    Files::Write(DataDir() / "savefile.bin", damaged);
    Files::Write(DataDir() / "savefile.bin.previous", olderCopy);
    Wake();
    Rooms().RoomLoaded.Subscribe(Note("loaded"));
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    // The room is loaded by now; the extra frames give a second "loaded" the chance to show up, if
    // there were one.
    Settle();
    EXPECT_EQ(Get<Testing::SavedNumber>("Jar").number.a, jarNumber);
    EXPECT_EQ(Get<Testing::SavedNumber>("Cap").number.a, capNumber);
    // Inactive objects are included, so a jar left over from the first attempt would be counted.
    EXPECT_EQ(Scenes::FindObjects("Jar", Inactive::Include).size(), 1u);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(File("savefile.bin.damaged"), damaged);
    // The older copy is set aside only if it was damaged too. A good one was used and has no
    // `.damaged` file.
    EXPECT_EQ(File("savefile.bin.previous.damaged"), olderCopy == previous ? std::nullopt : std::optional(olderCopy));
    // Has to be emptied, as the next round waits for the first entry.
    events.clear();
    Restart();
  }
}

// Most of these texts are valid JSON, so parsing alone would not reject them: what matters is that
// a key is missing or that a value can't come from a save. For each one the previous copy must be
// used, the bad text kept aside, and the next save must not push it into the place of the good
// copy.
TEST_F(SaveManagers, SetAsideGameDataThatLacksWhatEverySaveWritesAndKeepItsPreviousCopy) {
  Launch();
  Saves().SavePackInfo(StickerPackType::Rare, 2);
  PauseAndResume();
  Restart();
  const std::string good = *File("gameData.json");
  // Replaces one passage of the good save. `replace` would throw at `npos`, so a passage that
  // isn't found gives a marker text. The passages depend on how the save is written: without
  // spaces, and with `skinsJsonInfos` last, which is why its comma goes with it.
  const auto changed = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string("not in the save") : text.replace(at, from.size(), to);
  };
  // Among them are a file with nothing but a byte order mark, lists and counts that are null,
  // negative amounts, and a type out of range. Where an item is there twice, the second entry has
  // 0, so a reader that let the last one win would lose what the player has.
  const std::string damages[] = {
      "",
      "\xEF\xBB\xBF",
      "{}",
      changed(R"(,"skinsJsonInfos":[])", ""),
      changed(R"("toyJsonInfos":[])", R"("toyJsonInfos":null)"),
      changed(R"("jsonPossessionInfos":[])",
              R"("jsonPossessionInfos":[{"ID":"hat","Amount":-1,"Type":"CosmeticsInfo","DateTimePurchased":""}])"),
      changed(R"("jsonPossessionInfos":[])",
              R"("jsonPossessionInfos":[{"ID":"pizza","Amount":null,"Type":"FoodInfo","DateTimePurchased":""}])"),
      changed(R"("jsonPossessionInfos":[])",
              R"("jsonPossessionInfos":[{"ID":"pizza","Amount":3,"Type":"FoodInfo","DateTimePurchased":""},)"
              R"({"ID":"pizza","Amount":0,"Type":"FoodInfo","DateTimePurchased":""}])"),
      changed(R"("Type":3)", R"("Type":9)"),
      changed(R"("PackCount":2)", R"("PackCount":-1)"),
      changed(R"("PackCount":2)", R"("PackCount":null)"),
      changed(R"({"Type":3,"PackCount":2,"BookId":""})",
              R"({"Type":3,"PackCount":2,"BookId":""},{"Type":3,"PackCount":0,"BookId":""})"),
      changed(R"("OpenStickersBookInfos":[])",
              R"("OpenStickersBookInfos":[{"StickerJsonInfos":[{"bookId":"1","stickerType":0,"page":-1,)"
              R"("position":1,"shown":true,"placed":true}],"BookId":"1"}])"),
  };
  for (const std::string& damage : damages) {
    // Starts each round from an empty folder, so neither a room's save nor a file set aside
    // earlier can affect the result.
    for (const auto& file : std::filesystem::directory_iterator(DataDir())) std::filesystem::remove_all(file);
    Files::Write(DataDir() / "gameData.json.previous", good);
    Files::Write(DataDir() / "gameData.json", damage);
    Launch();
    EXPECT_THAT(Saves().LoadPacksInfo(), testing::ElementsAre(testing::Field(&StickerPackJsonInfo::PackCount, 2)))
        << damage;
    EXPECT_TRUE(Saves().GameDataKnown());
    EXPECT_EQ(File("gameData.json.damaged"), damage);
    // The save after it is the previous copy's record, and leaves that copy as it was.
    PauseAndResume();
    EXPECT_EQ(File("gameData.json"), good);
    EXPECT_EQ(File("gameData.json.previous"), good);
    Restart();
  }
}

// At a first launch there are no files, and owning nothing is then a known fact. With a room's
// save present, the player has played before, so unreadable game data with no previous copy means
// that the answer is unknown.
TEST_F(SaveManagers, KnowWhatIsOwnedFromTheGameDataOrAtAFirstLaunch) {
  Launch();
  EXPECT_TRUE(Saves().GameDataKnown());
  PauseAndResume();
  Restart();
  // Lost with its previous copy, while the room's save is there: what the player owns isn't known.
  Files::Write(DataDir() / "gameData.json", "{}");
  std::filesystem::remove(DataDir() / "gameData.json.previous");
  Launch();
  EXPECT_FALSE(Saves().GameDataKnown());
}

TEST_F(SaveManagers, SaveNoRoomBeforeItsRestore) {
  Launch();
  Jar() = 4;
  Restart();
  Wake();
  // Stops between two steps of loading: the scene is there, but its save has not been applied. The
  // 0 asserted next proves that this moment was caught. Saving now would replace the stored 4 with
  // 0, so the pause must leave the room out.
  ASSERT_TRUE(StepUntil([] { return Scenes::Find("Hall") != nullptr; }));
  ASSERT_EQ(Jar(), 0);
  PauseAndResume();
  Settle();
  EXPECT_EQ(Jar(), 4);
}

// A number below zero makes saving the scene fail. The old scene file must stay as it was, and the
// game data must still be written.
TEST_F(SaveManagers, WriteTheGameDataLastWhateverBecameOfTheScene) {
  Launch();
  PauseAndResume();
  const auto goodSave = File("savefile.bin");
  Jar() = -1;
  // Adds coins while the game is losing focus. They reach the file only if the game data is
  // written after such listeners have run.
  AplicationEvents::Instance().OnUnfocus.Subscribe(&Saves(), [this] { Saves().SaveRewardedCoins({{{}, 77}}); });
  PauseAndResume();
  EXPECT_TRUE(TakeError("negative"));
  EXPECT_EQ(File("savefile.bin"), goodSave);
  EXPECT_THAT(File("gameData.json"), Optional(HasSubstr(R"("value":77)")));
}

TEST_F(SaveManagers, KeepTheLastSaveWhenTheDiskIsFull) {
  Launch();
  // Gives both files a first version, so there is something that a failed write could spoil.
  PauseAndResume();
  const auto files = [this] { return std::array{File("savefile.bin"), File("gameData.json")}; };
  const auto before = files();
  Jar() = 4;
  Saves().SavePackInfo(StickerPackType::Rare, 1);
  Files::SimulateWriteFailure(true);
  PauseAndResume();
  EXPECT_EQ(files(), before);

  Files::SimulateWriteFailure(false);
  // Nothing changed since the failed attempt, so both files differ now only if the unsaved changes
  // were kept for the next save.
  PauseAndResume();
  EXPECT_NE(files()[0], before[0]);
  EXPECT_NE(files()[1], before[1]);
}

TEST_F(SaveManagers, UpdateKnownToysPacksAndStickersInPlace) {
  Wake();
  Saves().SaveToysInfos({{"ball"}});
  Saves().SaveToyInfo({"ball", true});
  // A single toy is only updated, never added, so the unknown "kite" leaves the list at one entry.
  Saves().SaveToyInfo({"kite"});
  ASSERT_EQ(Saves().LoadToysInfos().size(), 1u);
  EXPECT_TRUE(Saves().LoadToysInfos()[0].isLocked);

  Saves().SavePackInfo(StickerPackType::Rare, 3);
  Saves().SavePackInfo(StickerPackType::Mixed, 1);
  // Counts are added to a pack of the same type: 3 - 1 = 2. The pack keeps its place in the list,
  // so it is still at index 0.
  Saves().SavePackInfo(StickerPackType::Rare, -1);
  ASSERT_EQ(Saves().LoadPacksInfo().size(), 2u);
  EXPECT_EQ(Saves().LoadPacksInfo()[0].PackCount, 2);

  using enum StickerInfoBase::StickerType;
  Saves().SaveStickerInfo({{"1", Rare, 2, 3}}, "1");
  Saves().SaveStickerInfo({{"2", Common, 2, 3}}, "2");
  // Has the book, page and position of the sticker saved first, so it updates that one. The two
  // flags are taken over, but the type stays `Rare`.
  Saves().SaveStickerInfo({{"1", Common, 2, 3, true, true}}, "1");
  ASSERT_EQ(Saves().LoadStickerInfo().size(), 2u);
  const StickerJsonInfo first = Saves().LoadStickerInfo("1").value().at(0);
  EXPECT_TRUE(first.shown && first.placed && first.stickerType == Rare);
  EXPECT_TRUE(Saves().IsStickerDuplicate("123", "1"));
  EXPECT_FALSE(Saves().IsStickerDuplicate("123", "2"));
  EXPECT_FALSE(Saves().LoadStickerInfo("3"));
}

TEST_F(SaveManagers, LockEverySkinThatWasNotSavedOpen) {
  Wake();
  Saves().SaveSkin("bed", {});
  EXPECT_EQ(Saves().GetCurrentSkinId("bed"), "");
  // Nothing was saved for "sofa" by `SaveSkin`, so this call and the next have nothing to change,
  // and the skin still reads as locked.
  Saves().SaveCurrentSkin("sofa", "green");
  Saves().SaveSkinLockedState("sofa", "green", false);
  EXPECT_TRUE(Saves().GetSkinLockedState("sofa", "green"));

  Saves().SaveSkin("bed", {{"red", false}, {"blue", true}});
  EXPECT_EQ(Saves().GetCurrentSkinId("bed"), "red");
  // "blue" was saved as locked and "gold" not at all, yet both read as locked. As "bed" is known,
  // either can be opened, unlike the skin of the unknown "sofa".
  for (const std::string variant : {"blue", "gold"}) {
    EXPECT_TRUE(Saves().GetSkinLockedState("bed", variant));
    Saves().SaveSkinLockedState("bed", variant, false);
    EXPECT_FALSE(Saves().GetSkinLockedState("bed", variant));
  }
}

}  // namespace
}  // namespace Framework::Core::Managers::SaveSystem
