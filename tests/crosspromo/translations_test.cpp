/*
 * Tests how Translator merges default and language files from several folders, and how
 * TranslatedText puts the result on a label. The fixture serves small JSON tables, and lookups go
 * through the translator of the shared TranslationSystem. Tests switch the client offline or
 * change the device's language between lookups to check retries, cancellation and what a label
 * shows meanwhile.
 */
#include "crosspromo/translations.h"

#include "crosspromo/served_files.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "engine/text/right_to_left.h"

namespace CrossPromo {
namespace {

using Engine::SystemLanguage;

class Translations : public Testing::WaitingTest {
 protected:
  Translations() {
    // The order of the folders matters, as a later one overrides an earlier one. The first is
    // written with spaces around it, yet its files are served under plain Texts/Common, so the
    // lookups also rely on the name being trimmed.
    AddSettings(R"(
      Served: {CrossPromo.ServedFiles: {}}
      Translator:
        CrossPromo.Translator:
          DefaultTranslationFile: Default.json
          TranslationFolders: [" Texts/Common ", Texts/Games]
          FileClient: Served
          DevelopmentFileClient: Served)");
    Serve("Texts/Common/Default.json", {{"title", "More games"}, {"only_default", "Hello"}});
    Serve("Texts/Games/French.json", {{"title", "Plus de jeux"}, {"frog", "La grenouille"}});
    Serve("Texts/Common/French.json", {{"frog", "Une grenouille"}});
  }

  // Writes the pairs as the JSON form of TranslationData.
  void Serve(const std::string& key, std::vector<std::pair<std::string, std::string>> entries) {
    TranslationData data;
    for (auto& [k, v] : entries) data.Entries.push_back({k, v});
    Engine::Files::Write(DataDir() / "served" / key, Engine::Json::Write(data));
  }
  static Translator& Texts() { return TranslationSystem::Instance()->GetTranslator(); }
  static ServedFiles& Client() { return *Engine::Assets::Load<ServedFiles>("Served"); }
  // Gives "none" for a key without a text, which keeps it apart from an empty text.
  std::string Translate(SystemLanguage language, const std::string& key) {
    return Await(Texts().GetTranslationAsync(language, key, {})).value_or("none");
  }
};

TEST_F(Translations, TheLanguageLaysItsTextsOverTheDefaultsAndALaterFolderWins) {
  EXPECT_EQ(Translate(SystemLanguage::French, "title"), "Plus de jeux");
  // Both folders have a French "frog": Common says "Une grenouille", Games "La grenouille". Games
  // is listed later and wins.
  EXPECT_EQ(Translate(SystemLanguage::French, "frog"), "La grenouille");
  EXPECT_EQ(Translate(SystemLanguage::French, "only_default"), "Hello");
  EXPECT_EQ(Translate(SystemLanguage::French, "missing"), "none");
  // A language the server has no file for shows the default texts.
  EXPECT_EQ(Translate(SystemLanguage::Korean, "title"), "More games");
}

TEST_F(Translations, TwoTextsAskingAtOnceShareOneLoadOfEachFile) {
  const auto first = Texts().GetTranslationAsync(SystemLanguage::French, "title", {});
  const auto second = Texts().GetTranslationAsync(SystemLanguage::French, "frog", {});
  EXPECT_EQ(Await(first).value_or(""), "Plus de jeux");
  EXPECT_EQ(Await(second).value_or(""), "La grenouille");
  // The client notes every request it gets, so a count of 1 means that the second lookup joined
  // the load already running.
  EXPECT_EQ(std::ranges::count(Client().requested, "Texts/Games/French.json"), 1);
  EXPECT_EQ(std::ranges::count(Client().requested, "Texts/Common/Default.json"), 1);
}

TEST_F(Translations, OfflineAPreloadSaysNoAndTheNextRequestTriesAgain) {
  Client().offline = true;
  EXPECT_FALSE(Await(Texts().PreloadLanguageAsync(SystemLanguage::French)));
  EXPECT_EQ(CountLogged("Could not fetch translations for French because there is no connection!"), 1);
  Client().offline = false;
  // The failed attempt must not be remembered as an empty table, or this would not fetch again.
  EXPECT_TRUE(Await(Texts().PreloadLanguageAsync(SystemLanguage::French)));
  EXPECT_EQ(Translate(SystemLanguage::French, "title"), "Plus de jeux");
}

TEST_F(Translations, AChangedKeyCancelsTheEarlierLookupSoThatItCannotEndLastWithTheOldText) {
  // Loads the English table beforehand, so that a later lookup in it needs no download.
  EXPECT_TRUE(Await(Texts().PreloadLanguageAsync(SystemLanguage::English)));
  Engine::Service<Engine::Device>().SetLanguage(SystemLanguage::French);
  Load(R"(
- name: Label
  RectTransform: [300, 60]
  Text: {text: ""}
  CrossPromo.TranslatedText: {_key: title}
)");
  // One frame lets the label begin its French lookup without time to finish it.
  Step();
  // The French table is still on its way when the key changes to one of a table that is already here.
  Engine::Service<Engine::Device>().SetLanguage(SystemLanguage::English);
  Get<TranslatedText>("Label").UpdateKey("only_default");
  // Checked without stepping a frame: a key from a loaded table is shown within UpdateKey itself.
  EXPECT_EQ(Get<Engine::Text>("Label").GetText(), "Hello");
  // Waits until the French table is in, and then some frames more, so that a lookup still alive
  // would have replaced "Hello" with "Plus de jeux" by now.
  EXPECT_TRUE(Await(Texts().PreloadLanguageAsync(SystemLanguage::French)));
  Step(5);
  EXPECT_EQ(Get<Engine::Text>("Label").GetText(), "Hello");
}

TEST_F(Translations, AShownTextIsShapedForItsScriptAndStaysEmptyOffline) {
  Serve("Texts/Common/Arabic.json", {{"title", "ألعاب"}});
  Engine::Service<Engine::Device>().SetLanguage(SystemLanguage::Arabic);
  Load(R"(
- name: Label
  RectTransform: [300, 60]
  Text: {text: ""}
  CrossPromo.TranslatedText: {_key: title}
)");
  EXPECT_TRUE(Eventually([&] { return !Get<Engine::Text>("Label").GetText().empty(); }));
  EXPECT_EQ(Get<Engine::Text>("Label").GetText(), Engine::ShapeRightToLeft("ألعاب"));
  // Makes sure that shaping changes this text at all, as otherwise the check above would also pass
  // for an unshaped one.
  EXPECT_NE(Get<Engine::Text>("Label").GetText(), "ألعاب");

  Client().offline = true;
  // German has not been loaded yet, so its lookup needs the network. The label must end up empty
  // and not keep the Arabic text.
  Engine::Service<Engine::Device>().SetLanguage(SystemLanguage::German);
  Get<TranslatedText>("Label").UpdateKey("title");
  Step(5);
  EXPECT_EQ(Get<Engine::Text>("Label").GetText(), "");
}

}  // namespace
}  // namespace CrossPromo
