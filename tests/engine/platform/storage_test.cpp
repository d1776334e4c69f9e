#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/game_test.h"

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

TEST_F(StorageTest, PreferencesThatCouldNotBeWrittenAreTriedAgain) {
  Files::SimulateWriteFailure(true);
  Preferences::SetInt("level", 4);
  EXPECT_FALSE(Preferences::Flush());
  Files::SimulateWriteFailure(false);
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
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
