#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/game_test.h"

#include <sys/stat.h>

namespace Engine {
namespace {

using StorageTest = Testing::GameTest;
using DeviceTest = Testing::GameTest;

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const auto path = Files::DataFolder() / "deep/save";
  const std::string bytes("old\0bytes", 9);
  EXPECT_FALSE(Files::Read(path));
  Files::Write(path, bytes);

  Files::SimulateWriteFailure(true);
  EXPECT_THROW(Files::Write(path, "new bytes"), IoError);
  EXPECT_EQ(Files::Read(path), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

  Files::SimulateWriteFailure(false);
  EXPECT_THROW(Files::Write(path / "below a file", ""), IoError);
  EXPECT_THROW(Files::Read(path.parent_path()), IoError);
}

// A kill between creating the temporary file and renaming it leaves the temporary file behind.
TEST_F(StorageTest, WritesThatAKillCutShortAreSweptAwayAndNothingElse) {
  const std::filesystem::path folder = Files::DataFolder();
  const std::vector<std::string> kept = {"save.json",         "save.json.tmp-",
                                         "save.json.tmp-abc", "save.json.tmp-ab_de!",
                                         "notes.tmp-1234567", "save.json.damaged"};
  const std::vector<std::string> swept = {"save.json.tmp-Ab3dE9", "cache/entry.tmp-ZZZZZZ"};
  for (const auto& name : kept) Files::Write(folder / name, name);
  for (const auto& name : swept) Files::Write(folder / name, name);

  Files::RemoveUnfinishedWrites();
  for (const auto& name : kept) EXPECT_EQ(Files::Read(folder / name), name);
  for (const auto& name : swept) EXPECT_FALSE(Files::Read(folder / name)) << name;
  EXPECT_EQ(CountLogged("Removed 2 unfinished writes"), 1);

  std::filesystem::remove_all(folder);
  Files::RemoveUnfinishedWrites();
}

TEST_F(StorageTest, PreferencesSurviveARestartWithOneTypeToAKey) {
  Preferences::SetString("count", "many");
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetString("name", "\"Zoë\"");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "\"Zoë\"");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, PausingSavesPreferencesIncludingThoseSetBecauseOfIt) {
  Preferences::SetInt("before", 1);
  GetRuntime().PauseChanged.Subscribe([] { Preferences::SetInt("during", 2); });
  GetRuntime().SetPaused(true);
  EXPECT_THAT(*Files::Read(DataDir() / "preferences.json"), testing::HasSubstr(R"("before":1,"during":2)"));
}

TEST_F(StorageTest, PreferencesThatCouldNotBeWrittenAreTriedAgainAndReported) {
  const auto path = DataDir() / "preferences.json";
  std::vector<std::string> heard;
  Files::SaveFinished().Subscribe([&](const std::filesystem::path& saved, const std::optional<std::string>& error) {
    heard.push_back(saved.filename().string() + (error ? " failed" : " saved"));
  });
  Files::SimulateWriteFailure(true);
  Preferences::SetInt("level", 4);
  Preferences::Flush();
  Files::FinishSaves();
  Step();
  EXPECT_THAT(heard, testing::ElementsAre("preferences.json failed"));
  EXPECT_TRUE(Files::FailedSaves().contains(path));

  Files::SimulateWriteFailure(false);
  Preferences::Flush();
  Files::FinishSaves();
  Step();
  EXPECT_THAT(heard, testing::ElementsAre("preferences.json failed", "preferences.json saved"));
  EXPECT_TRUE(Files::FailedSaves().empty());
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
}

// Saves queued faster than the disk takes them: each file ends with its latest bytes, the one before kept as its
// previous copy, and a pause waits for all of them.
TEST_F(StorageTest, SavesLandInOrderWithTheLatestWinningByThePausesEnd) {
  const auto first = DataDir() / "first.bin", second = DataDir() / "second.bin";
  Files::Save(first, "1");
  Files::FinishSaves();
  for (int i = 2; i <= 50; ++i) {
    Files::Save(first, std::to_string(i));
    Files::Save(second, std::to_string(-i));
  }
  GetRuntime().SetPaused(true);
  EXPECT_EQ(Files::Read(first), "50");
  EXPECT_EQ(Files::Read(second), "-50");
  // Which of the earlier ones was on disk last depends on how fast the disk is.
  const int previous = std::stoi(Files::Read(Files::PreviousOf(first)).value_or("0"));
  EXPECT_TRUE(previous >= 1 && previous < 50) << previous;
}

// A kill between keeping the previous copy and renaming the new file leaves both names on one file.
TEST_F(StorageTest, ASaveAfterAKillBetweenItsRenamesLeavesNothingBehind) {
  const auto path = DataDir() / "values.json";
  Files::Save(path, "1");
  Files::FinishSaves();
  std::filesystem::create_hard_link(path, Files::PreviousOf(path));
  Files::Save(path, "2");
  Files::FinishSaves();
  EXPECT_EQ(Files::Read(path), "2");
  EXPECT_EQ(Files::Read(Files::PreviousOf(path)), "1");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir()), {}), 2);
}

// What stands in the previous copy's place but is no file would leave the file without a fallback for good: the next
// save sets it aside and keeps a real copy there.
TEST_F(StorageTest, APreviousCopyThatIsNoFileIsSetAsideByTheNextSave) {
  const auto path = DataDir() / "values.json";
  const auto previous = Files::PreviousOf(path);
  const std::map<std::string, std::function<void()>> odd = {
      {"a folder", [&] { std::filesystem::create_directories(previous / "inside"); }},
      {"a link to itself", [&] { std::filesystem::create_symlink(previous.filename(), previous); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(previous.c_str(), 0600), 0); }},
  };
  for (const auto& [kind, make] : odd) {
    SCOPED_TRACE(kind);
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    make();
    Files::Save(path, "1");
    Files::Save(path, "2");
    Files::FinishSaves();
    EXPECT_EQ(Files::Read(path), "2");
    const bool plain = std::filesystem::is_regular_file(std::filesystem::symlink_status(previous));
    EXPECT_TRUE(plain);
    if (!plain) continue;
    EXPECT_EQ(Files::Read(previous), "1");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(previous.string() + ".damaged")));
    // And so a damaged file has its fallback again.
    Files::Write(path, "garbage");
    std::string parsed;
    const auto parse = [&](const std::string& bytes) {
      if (bytes == "garbage") throw std::runtime_error("not a number");
      parsed = bytes;
    };
    EXPECT_EQ(Files::Load(path, parse), Files::Generation::Previous);
    EXPECT_EQ(parsed, "1");
  }
  EXPECT_EQ(CountLogged("values.json.previous is damaged (it is not a plain file) and was kept aside"), 3);
}

// Whatever is in a saved file's place that the game can't have written is set aside unparsed, and the previous copy
// comes back; without one, nothing loads and the next save takes the place.
TEST_F(StorageTest, AnUnusableSavedFileIsSetAsideAndItsPreviousCopyLoads) {
  const auto path = DataDir() / "values.json";
  const std::map<std::string, std::function<void()>> unusable = {
      {"damaged", [&] { Files::Write(path, "garbage"); }},
      {"a folder", [&] { std::filesystem::create_directories(path / "inside"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"too large",
       [&] {
         Files::Write(path, "good");
         std::filesystem::resize_file(path, Files::MaxSavedBytes + 1);
       }},
  };
  for (const auto& [kind, make] : unusable) {
    std::filesystem::remove_all(DataDir());
    Files::Save(path, "good 1");
    Files::FinishSaves();
    Files::Save(path, "good 2");
    Files::FinishSaves();
    std::filesystem::remove(path);
    make();
    std::vector<std::string> parsed;
    const auto parse = [&](const std::string& bytes) {
      parsed.push_back(bytes);
      if (!bytes.starts_with("good")) throw std::runtime_error("not good");
    };
    EXPECT_EQ(Files::Load(path, parse), Files::Generation::Previous) << kind;
    EXPECT_EQ(parsed.back(), "good 1") << kind;
    EXPECT_EQ(parsed.size(), kind == "damaged" ? 2 : 1) << kind << ": read before it was checked";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << kind;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".damaged"))) << kind;

    Files::Save(path, "good 3");
    EXPECT_EQ(Files::Load(path, parse), Files::Generation::Current) << kind;
    EXPECT_EQ(parsed.back(), "good 3") << kind;
  }

  std::filesystem::remove_all(DataDir());
  Files::Write(path, "garbage");
  EXPECT_EQ(Files::Load(path, [](const std::string&) { throw std::runtime_error("not good"); }),
            Files::Generation::None);
  EXPECT_EQ(Files::Load(path, [](const std::string&) { ADD_FAILURE(); }), Files::Generation::None);
  EXPECT_EQ(CountLogged("kept aside"), 6);
}

// A file that reads whole but holds a value it can't is kept aside like any damaged one, and the values that it holds
// soundly stay: only the damaged ones are taken from the copy before it.
TEST_F(StorageTest, AFileWithDamagedValuesIsKeptAsideAndMendedFromTheCopyBeforeIt) {
  const auto path = DataDir() / "values.json";
  Files::Save(path, "older");
  Files::Save(path, "newer");
  Files::FinishSaves();
  std::vector<std::string> parsed;
  std::optional<std::optional<std::string>> mendedFrom;
  const auto parse = [&](const std::string& bytes) {
    parsed.push_back(bytes);
    if (bytes == "newer") throw Files::DamagedValues("coins can't be -1");
  };
  const auto mend = [&](const std::optional<std::string>& older) {
    mendedFrom = older;
    return false;
  };

  EXPECT_EQ(Files::Load(path, parse, false, mend), Files::Generation::Mended);
  EXPECT_EQ(parsed, std::vector<std::string>{"newer"});
  EXPECT_EQ(mendedFrom, std::optional<std::string>("older"));
  EXPECT_EQ(Files::Read(path.string() + ".damaged"), "newer");
  EXPECT_EQ(CountLogged("coins can't be -1) and was kept aside"), 1);
  // The copy before it stays the previous copy through the next save, which can't be the damaged one.
  Files::Save(path, "mended");
  Files::FinishSaves();
  EXPECT_EQ(Files::Read(Files::PreviousOf(path)), "older");

  // Without a copy before it, the mend has nothing to take from; without a mend, the file is damaged as a whole.
  std::filesystem::remove_all(DataDir());
  Files::Write(path, "newer");
  EXPECT_EQ(Files::Load(path, parse, false, mend), Files::Generation::Mended);
  ASSERT_TRUE(mendedFrom);
  EXPECT_EQ(*mendedFrom, std::nullopt);
  Files::Save(path, "older");
  Files::Save(path, "newer");
  EXPECT_EQ(Files::Load(path, parse), Files::Generation::Previous);
}

// A file that lacks values which every save writes is damaged only if the copy before it holds them.
TEST_F(StorageTest, AFileThatLacksWhatItsPreviousCopyHoldsIsKeptAsideAndMended) {
  const auto path = DataDir() / "values.json";
  const auto parse = [](const std::string& bytes) {
    if (bytes.find("coins") == std::string::npos) throw Files::MissingValues("it may lack the coins");
  };
  const auto mend = [](const std::optional<std::string>& older) {
    return older && older->find("coins") != std::string::npos;
  };
  struct Case {
    std::optional<std::string> previous;
    Files::Generation loaded;
  };
  for (const Case& each : {Case{"coins 5", Files::Generation::Mended}, Case{"fuel 5", Files::Generation::Current},
                           Case{std::nullopt, Files::Generation::Current}}) {
    std::filesystem::remove_all(DataDir());
    if (each.previous) Files::Write(Files::PreviousOf(path), *each.previous);
    Files::Write(path, "fuel 6");
    EXPECT_EQ(Files::Load(path, parse, false, mend), each.loaded) << each.previous.value_or("none");
    EXPECT_EQ(std::filesystem::exists(path.string() + ".damaged"), each.loaded == Files::Generation::Mended);
  }
  EXPECT_EQ(CountLogged("values.json is damaged (it lacks values that the copy before it holds)"), 1);
}

// What the game declares of its keys: a damaged value comes back from the previous copy where it reads there, else
// as its fallback, else missing; the other keys keep what the damaged file held.
TEST_F(StorageTest, DamagedPreferencesValuesAreTakenFromThePreviousCopyOrLeftOut) {
  const auto declare = [] {
    Preferences::ExpectText("date", [](std::string_view text) { return text.starts_with("20"); });
    Preferences::ExpectInt(
        "prize_*_claimed", [](int flag) { return flag == 0 || flag == 1; }, 1);
  };
  const auto file = DataDir() / "preferences.json";
  const std::string older = R"({"ints":{"prize_a_claimed":1},"texts":{"date":"2027"}})";
  const std::string damaged =
      R"({"ints":{"prize_a_claimed":99,"prize_b_claimed":1,"level":4},"texts":{"date":"soon"},"floats":{}})";
  struct Case {
    std::string name;
    bool previous, declaredFirst;
    std::string date;
  };
  for (const Case& each : {Case{"with the previous copy, declared first", true, true, "2027"},
                           Case{"with the previous copy, declared after the read", true, false, "2027"},
                           Case{"without it", false, true, "none"}}) {
    Restart();
    std::filesystem::remove_all(DataDir());
    if (each.previous) Files::Write(Files::PreviousOf(file), older);
    Files::Write(file, damaged);
    if (each.declaredFirst) declare();
    EXPECT_EQ(Preferences::GetInt("level"), 4) << each.name;
    if (!each.declaredFirst) declare();
    EXPECT_EQ(Preferences::GetString("date", "none"), each.date) << each.name;
    EXPECT_EQ(Preferences::GetInt("prize_a_claimed"), 1) << each.name;
    EXPECT_EQ(Preferences::GetInt("prize_b_claimed"), 1) << each.name;
    EXPECT_EQ(Preferences::GetInt("level"), 4) << each.name;
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged) << each.name;
    // The mended keys are written at the next flush, beside the previous copy that they came from.
    Preferences::Flush();
    Files::FinishSaves();
    EXPECT_EQ(Files::Read(Files::PreviousOf(file)), each.previous ? std::optional(older) : std::nullopt) << each.name;
  }
  EXPECT_EQ(CountLogged("Preferences date is left out"), 1);
  EXPECT_EQ(CountLogged("Preferences date is \"2027\" again"), 2);
}

// A section that every save writes, a declared key that every save since the first writes, and a value of its
// section's kind: each missing is damage, and comes back from the previous copy where it is sound there.
TEST_F(StorageTest, PreferencesThatLackWhatTheirPreviousCopyHoldsTakeItFromThere) {
  const auto file = DataDir() / "preferences.json";
  const std::string older =
      R"({"ints":{"level":2,"prize_a_claimed":1,"volume":1},"floats":{"played":3.5},"texts":{"date":"2027"}})";
  struct Case {
    std::string damage, ints;
    int level, prize, volume;
    bool damaged = true;
  };
  for (const Case& each : {
           Case{"no ints", "", 2, 1, 1},
           Case{"the ints null", R"("ints":null,)", 2, 1, 1},
           Case{"the ints a list", R"("ints":[3],)", 2, 1, 1},
           Case{"the level missing", R"("ints":{"prize_a_claimed":1,"volume":0},)", 2, 1, 0},
           Case{"the claimed flag missing", R"("ints":{"level":3,"volume":0},)", 3, 1, 0},
           Case{"a text for the level", R"("ints":{"level":"3","prize_a_claimed":1,"volume":0},)", 2, 1, 0},
           Case{"a text for the volume", R"("ints":{"level":3,"prize_a_claimed":1,"volume":"loud"},)", 3, 1, 1},
           // Undeclared keys may be deleted.
           Case{"the volume missing", R"("ints":{"level":3,"prize_a_claimed":1},)", 3, 1, -9, false},
       }) {
    SCOPED_TRACE(each.damage);
    Restart();
    std::filesystem::remove_all(DataDir());
    Files::Write(Files::PreviousOf(file), older);
    const std::string damaged = "{" + each.ints + R"("floats":{"played":4.5},"texts":{"date":"2028"}})";
    Files::Write(file, damaged);
    Preferences::ExpectText("date", [](std::string_view text) { return text.starts_with("20"); });
    Preferences::ExpectInt("level", [](int level) { return level >= -1; });
    Preferences::ExpectInt(
        "prize_*_claimed", [](int flag) { return flag == 0 || flag == 1; }, 1);
    EXPECT_EQ(Preferences::GetInt("level", -9), each.level);
    EXPECT_EQ(Preferences::GetInt("prize_a_claimed", -9), each.prize);
    EXPECT_EQ(Preferences::GetInt("volume", -9), each.volume);
    EXPECT_EQ(Preferences::GetFloat("played"), 4.5f);
    EXPECT_EQ(Preferences::GetString("date"), "2028");
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), each.damaged ? std::optional(damaged) : std::nullopt);
  }
  EXPECT_EQ(CountLogged("Preferences level was missing, and is 2 again, as saved before"), 4);
}

TEST_F(StorageTest, DamagedPreferencesComeBackAsTheirPreviousSave) {
  Preferences::SetInt("level", 3);
  Preferences::Flush();
  Files::FinishSaves();
  Preferences::SetInt("level", 4);
  Restart();
  Files::Write(DataDir() / "preferences.json", "{\"ints\":{\"level\":5");
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(CountLogged("read from its previous copy"), 1);
}

TEST_F(StorageTest, EachDamagedPreferencesFileIsKeptAside) {
  for (const char* damaged : {"{\"ints\":{\"level\":4},", "[]"}) {
    Restart();
    Files::Write(DataDir() / "preferences.json", damaged);
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  }
  EXPECT_EQ(CountLogged("kept aside"), 2);
  EXPECT_EQ(Files::Read(DataDir() / "preferences.json.damaged"), "{\"ints\":{\"level\":4},");
  EXPECT_EQ(Files::Read(DataDir() / "preferences.json.damaged2"), "[]");
}

TEST_F(DeviceTest, TheLanguageComesFromTheLocaleOrTheOptions) {
  using enum SystemLanguage;
  for (const auto& [locale, language] : std::map<std::string, SystemLanguage>{{"pt_BR.UTF-8", Portuguese},
                                                                              {"zh_TW", ChineseTraditional},
                                                                              {"zh", Chinese},
                                                                              {"C", Unknown},
                                                                              {"fil_PH", Unknown}}) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
  options.language = "Hebrew";
  Restart();
  EXPECT_EQ(Service<Device>().Language(), Hebrew);
  options.language = "Elvish";
  Restart();
  EXPECT_TRUE(TakeError("Elvish"));
}

}  // namespace
}  // namespace Engine
