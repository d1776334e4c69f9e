/*
 * Puts the localization code through its paths: choosing a language, looking up a key, falling
 * back, shaping right-to-left text, checking files and updating components. The fixture writes
 * small JSON files and a settings entry that lists them, then restarts the game so that they are
 * what gets loaded. From there a test selects a language on the shared `Localization` instance and
 * reads the result through a static lookup, a scene component or the captured log. The last test
 * uses a fixture without those files and so checks the texts the game ships with.
 */
#include "engine/ui/canvas.h"
#include "framework/localization/localization_importer.h"
#include "framework/localization/localized_text.h"
#include "framework/localization/scriptable_localization_system.h"
#include "framework/utility/types/enum_helpers.h"
#include "support/game_test.h"

namespace LanguageLocalization::Core {
namespace {

using ShippedTextsTest = Testing::GameTest;

// Holds the trial texts and shortcuts for the current language. A test that needs other file
// contents calls `SetFile` for that language and restarts again, as the constructor has already
// started the game once.
class LocalizationTest : public Testing::GameTest {
 protected:
  /// The languages up to Hebrew, with two keys. Those not named here are empty.
  LocalizationTest() {
    // The gaps are on purpose, to be filled from the fallback; the shipped texts have none.
    options.checkContent = false;
    // The doubled backslash puts the two characters \n into the JSON, where they are an escape.
    // The loaded English text therefore has a real line break, which the tests expect as
    // "Buy\nnow".
    std::map<std::string, std::string> buy{
        {"English", "Buy\\nnow"}, {"Spanish", "Comprar"}, {"Arabic", "باب"}, {"Hebrew", "קנה"}};
    std::string files;
    // Walks the enum by number, so the languages up to Hebrew must have consecutive values from 0.
    // The files are listed in that same order.
    for (int position = 0; position <= static_cast<int>(Language::Hebrew); ++position) {
      const std::string name = Engine::EnumName(static_cast<Language>(position));
      // For a language that is not in the map, `buy[name]` inserts and returns an empty string.
      // Its file then has the key "Buy" with no text, which is a different case from having no
      // entry at all.
      SetFile(name, fmt::format(R"({{"key":"Buy","value":"{}"}},{{"key":"Title","value":"{}"}})", buy[name],
                                name == "Spanish" ? "Pueblo" : "Town"));
      files += fmt::format("trial/{}.json,", name);
    }
    // The list ends in a comma after the last file, which a YAML flow sequence permits.
    AddSettings(fmt::format("Localization: {{Localization: {{_inputFiles: [{}]}}}}", files));
    Restart();
  }

  // Wraps the entries in a complete language file. They are passed as raw JSON, so a test can hand
  // in something malformed, such as "oops", and get an unreadable file under the right name.
  void SetFile(const std::string& language, std::string_view entries) {
    AddFile(fmt::format("trial/{}.json", language),
            fmt::format(R"({{"languageName":"{}","entries":[{}]}})", language, entries));
  }

  static void Select(Language language) { Localization::Instance()->SelectLanguage(language); }
  static std::string Buy() { return Localization::GetLocalizedText("Buy"); }
  std::string Shown(std::string_view object) { return Get<Engine::TextBlock>(object).GetText(); }
};

// Restarts once for each device language, because the choice is made at startup. Plain "Chinese"
// names neither script and Polish is not among the game's languages, so both end in English.
TEST_F(LocalizationTest, TheDeviceChoosesTheLanguage) {
  std::map<std::string, Language> chosen{{"ChineseSimplified", Language::SimplifiedChinese},
                                         {"ChineseTraditional", Language::TraditionalChinese},
                                         {"Chinese", Language::English},
                                         {"Polish", Language::English}};
  // A device set to any of the game's languages, by the name the game gives it, plays in it.
  for (const Language language : Framework::EnumHelpers<Language>::Values()) {
    // `emplace` leaves a key that is already there alone, so the pairs written out above would win
    // over a language of the same name.
    chosen.emplace(Engine::EnumName(language), language);
  }
  for (const auto& [device, language] : chosen) {
    options.language = device;
    Restart();
    EXPECT_EQ(Localization::Instance()->SelectedLanguage(), language) << device;
  }
}

TEST_F(LocalizationTest, AnEmptyEntryFallsBackAndKeepsItsPrice) {
  Select(Language::German);
  EXPECT_EQ(Buy(), "Buy\nnow");
  // Counted straight after a single lookup, since the next lines look the key up again and could
  // add to the log.
  EXPECT_EQ(CountLogged("Could not find key Buy for current language German. Falling back to English with Buy"), 1);
  EXPECT_EQ(Localization::GetLocalizedInGameCurrency(50, "Buy"), "50 Buy\nnow");
  EXPECT_TRUE(Localization::KeyExist("Buy"));
}

// Turkish has no entry for the key, unlike German, whose entry is there but empty. So there is no
// fallback to English here: the key itself comes back in brackets and `KeyExist` is false, where
// for German it was true.
TEST_F(LocalizationTest, WhatHasNoEntryIsShownInBrackets) {
  EXPECT_EQ(Localization::GetLocalizedText("Sell") + Localization::GetLocalizedText(""), "[Sell][]");
  Select(Language::Turkish);
  EXPECT_EQ(Buy(), "[Buy]");
  EXPECT_FALSE(Localization::KeyExist("Buy"));
  // The result follows the order in which the languages were asked for, with an empty string for
  // one that has no entry.
  EXPECT_EQ(LocalizationImporter::GetLanguages("Buy", {Language::Turkish, Language::Spanish}),
            (std::vector<std::string>{"", "Comprar"}));
  // "ITL" matches "Title" from its second letter on, and in spite of the different case. The same
  // letters find nothing as a beginning, because the key starts with "T".
  EXPECT_TRUE(LocalizationImporter::GetLanguagesContains("ITL").contains("Title"));
  EXPECT_TRUE(LocalizationImporter::GetLanguagesStartsWith("ITL").empty());
}

// The expected strings are in display order, so the last letter of the word comes first. Arabic
// letters also change form with their neighbours, whereas the three Hebrew letters are only
// reversed.
TEST_F(LocalizationTest, ArabicAndHebrewComeShapedAndInDisplayOrder) {
  Select(Language::Arabic);
  // From the left: beh on its own, the final alef, the initial beh.
  EXPECT_EQ(Buy(), "\uFE8F\uFE8E\uFE91");
  // The price moves to the right of the word, where a right-to-left reader begins. In German it
  // stood on the left, as "50 Buy".
  EXPECT_EQ(Localization::GetLocalizedInGameCurrency(50, "Buy"), "\uFE8F\uFE8E\uFE91 50");
  Select(Language::Hebrew);
  EXPECT_EQ(Buy(), "\u05D4\u05E0\u05E7");
}

// Works on a settings asset of its own, not on the shared instance. Of the three selections just
// the first counts: the second repeats the current language and raises no event, and French is
// refused with a log entry and leaves Spanish selected.
TEST_F(LocalizationTest, AnUnsupportedLanguageIsIgnored) {
  AddSettings("Few: {Localization: {_supportedLanguages: [English, Spanish]}}");
  const auto settings = Engine::Assets::Load<Localization>("Few");
  int changes = 0;
  settings->Localize.Subscribe([&] { ++changes; });
  for (const Language language : {Language::Spanish, Language::Spanish, Language::French})
    settings->SelectLanguage(language);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(settings->SelectedLanguage(), Language::Spanish);
  EXPECT_EQ(CountLogged("French is not a supported language."), 1);
}

// Languages and files are matched by position. If an unreadable file were dropped from the list,
// the languages behind it would get their neighbours' texts, so Spanish must still answer with its
// own word.
TEST_F(LocalizationTest, AnUnreadableFileDoesNotShiftTheOthers) {
  options.checkContent = false;
  SetFile("German", "oops");
  Restart();
  Select(Language::Spanish);
  EXPECT_EQ(Buy(), "Comprar");
  EXPECT_TRUE(TakeError("trial/German.json"));
}

TEST_F(LocalizationTest, TheCheckFindsMissingAndRepeatedKeys) {
  options.checkContent = false;
  // Two faults in one file: "Buy" is there twice and "Title" is absent. Danish keeps the fixture's
  // empty entry for "Buy", which is reported in different words from an absent key.
  SetFile("German", R"({"key":"Buy"},{"key":"Buy"})");
  Restart();
  Engine::Findings findings;
  Localization::Instance()->Check(findings);
  Localization::CheckKey("Sell", findings);
  const std::vector<std::string> found = findings.Take();
  // A superset is enough, because the other languages with empty entries are reported as well.
  // Spanish has text for both keys and must not turn up at all.
  EXPECT_THAT(found, testing::IsSupersetOf({"trial/German.json repeats the key \"Buy\"",
                                            "trial/German.json lacks the key \"Title\"",
                                            "trial/Danish.json has no text for \"Buy\""}));
  EXPECT_THAT(found, testing::Contains(testing::HasSubstr("Sell")));
  EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("Spanish.json"))));
}

// Covers a plain label, a price tag, a mesh sign and a component with no text to write to.
// `InLine` turns the line break inside the translation into a space but leaves the one in the
// prefix, hence "\nBuy now!".
TEST_F(LocalizationTest, ComponentsFollowTheLanguageForAsLongAsTheyLive) {
  Load(R"(
    - name: Label
      Text: {}
      LocalizedText: {_key: Buy, InLine: true, prefixText: "\n", suffixText: "!"}
      LocalizedTextException: {Languages: [{Language: Spanish, TextPosition: [3, 4], FontSize: 20}]}
    - {name: Tag, Text: {}, LocalizedInGameCurrencyRichText: {_key: Title, Price: 5}}
    - {name: Sign, WorldText: {}, LocalizedMeshText: {_key: Title}}
    - {name: Bare, LocalizedText: {_key: Buy}}
  )");
  Step();
  EXPECT_EQ(Shown("Label") + Shown("Tag") + Shown("Sign"), "\nBuy now!5 TownTown");
  EXPECT_EQ(CountLogged("Missing Text component for"), 1);

  int retexts = 0;
  Get<LocalizedText>("Label").OnTextLocalized.Subscribe([&] { ++retexts; });
  // The label registered itself when it came up, so this is a second registration. Together with
  // the one language change it must give exactly two notifications.
  Localization::Instance()->AddOnLocalizeEvent(Get<LocalizedText>("Label"));
  // The tag is destroyed before the language changes, so the change must not reach a component
  // that is gone.
  Engine::DestroyNow(Find("Tag"));
  Select(Language::Spanish);
  EXPECT_EQ(retexts, 2);
  EXPECT_EQ(Shown("Label") + Shown("Sign"), "\nComprar!Pueblo");
  // The size and position come from the exception listed for Spanish, which is applied along with
  // the new text.
  EXPECT_EQ(Get<Engine::Text>("Label").FontSize(), 20);
  EXPECT_EQ(Get<Engine::RectTransform>("Label").AnchoredPosition(), Engine::Vec2(3, 4));
}

// The picture stands in for the text as long as the translation equals `OriginalTitle`. English
// gives "Town", so the logo is switched on and the title's canvas off; Spanish gives "Pueblo", and
// both are reversed.
TEST_F(LocalizationTest, AnUntranslatedTitleIsShownAsItsPicture) {
  Load(R"(
    - {name: Logo, active: false}
    - name: Title
      Canvas: {mode: Overlay}
      Text: {}
      LocalizedTitle: {_key: Title, OriginalTitle: Town, OriginalTitleImage: Logo}
  )");
  Step();
  EXPECT_TRUE(Find("Logo").ActiveSelf() && !Get<Engine::Canvas>("Title").Enabled());
  Select(Language::Spanish);
  EXPECT_TRUE(!Find("Logo").ActiveSelf() && Get<Engine::Canvas>("Title").Enabled());
  EXPECT_EQ(Shown("Title"), "Pueblo");
}

TEST_F(LocalizationTest, StringAssetsFollowASavedLanguage) {
  AddSettings(R"(
    Hello: {LocalizedScriptableString: {_defaultValue: Hello, Translations: [{Language: Polish, ValueToSet: Cześć}]}}
    ScriptableLocalizationSystem: {ScriptableLocalizationSystem: {_localizedScriptableStrings: Hello}}
  )");
  // Plays one start of the game and returns the text it would show. The save manager has to be
  // attached before `LoadFromSaveSystem`, which reads the saved language through it.
  const auto launch = [this] {
    Restart();
    const auto system = Framework::ScriptableLocalizationSystem::Load();
    system->SaveSystem = std::make_shared<Framework::PersistentDataSaveManager>();
    system->LoadFromSaveSystem();
    return Engine::Assets::Load<Framework::LocalizedScriptableString>("Hello")->Value();
  };
  EXPECT_EQ(launch(), "Hello");
  // Set after the first launch, when the system has its save manager. The second launch can know
  // about Polish only from what was saved, since it restarts before reading.
  Framework::ScriptableLocalizationSystem::Load()->SetLanguage(Engine::SystemLanguage::Polish);
  EXPECT_EQ(launch(), "Cześć");
}

TEST_F(ShippedTextsTest, EveryKeyIsTranslatedIntoEveryLanguage) {
  const auto texts = LocalizationImporter::GetLanguagesContains("");
  // Without this the loop below would pass on an empty result and prove nothing.
  ASSERT_FALSE(texts.empty());
  for (const auto& [key, translations] : texts) {
    // The size is asserted before the inner loop, which uses each language's enum value as an
    // index into the translations.
    ASSERT_EQ(translations.size(), Framework::EnumHelpers<Language>::Values().size()) << key;
    for (const Language language : Framework::EnumHelpers<Language>::Values()) {
      EXPECT_NE(translations[static_cast<size_t>(language)], "") << key << " in " << Engine::EnumName(language);
    }
  }
}

}  // namespace
}  // namespace LanguageLocalization::Core
