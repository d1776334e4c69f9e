/*
 * Collects what the game can learn about its machine: language, model, operating system and an
 * installation id. Unless the run is headless, construction reads them from the system; a language
 * named in the options is applied afterwards and wins. Whatever neither source supplies keeps its
 * default from the header.
 */
#include "engine/platform/device.h"

#include "engine/platform/preferences.h"

#include <sys/utsname.h>
#include <cstdlib>
#include <random>

namespace Engine {

// These names are also what the language option is compared with.
REGISTER_ENUM(SystemLanguage, "SystemLanguage", Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
              Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
              Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
              Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
              Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);

// Tries each code against the name with its region and without it. "pt_BR.UTF-8" is cut to "pt_BR"
// and then to "pt", which gives Portuguese. "zh_TW" would match the plain "zh" row too, so rows
// with a region have to stand above it. A name such as "C" matches none and gives Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  // The first that matches counts.
  // clang-format off
  static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
      {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional}, {"zh_MO", ChineseTraditional}, {"zh", Chinese}, {"af", Afrikaans}, {"ar", Arabic},
      {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"cs", Czech}, {"da", Danish},
      {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish}, {"fr", French},
      {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian},
      {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian},
      {"nb", Norwegian}, {"nn", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian},
      {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian},
      {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese}};
  // clang-format on
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view bare = withRegion.substr(0, withRegion.find_first_of("_-"));
  for (const auto& [code, language] : Codes) {
    if (code == withRegion || code == bare) return language;
  }
  return Unknown;
}

Device::Device() {
  const RuntimeOptions& options = Runtime::Current().Options();
  if (!options.headless) ReadFromSystem();
  if (options.language.empty()) return;

  // The game's own names for the two scripts of Chinese are taken too, so that every language it has can be asked for.
  std::string_view wanted = options.language;
  if (wanted == "SimplifiedChinese") wanted = "ChineseSimplified";
  if (wanted == "TraditionalChinese") wanted = "ChineseTraditional";
  for (const Enumerator& known : TypeOf<SystemLanguage>().Enumerators()) {
    // The name has to match exactly, including its capitals; if none does, the language found so
    // far stays.
    if (known.name != wanted) continue;
    _language = static_cast<SystemLanguage>(known.value);
    return;
  }
  Log::Error("\"{}\" is not the name of a language, such as English or ChineseSimplified", options.language);
}

void Device::ReadFromSystem() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty variable counts as unset. The first one with a value decides, even if its language
    // is Unknown: with LC_ALL at "C", a German LANG is not looked at.
    if (const char* locale = std::getenv(variable); locale && *locale) {
      _language = LanguageOfLocale(locale);
      break;
    }
  }

  if (utsname system{}; uname(&system) == 0) {
    _model = fmt::format("Computer ({})", system.machine);
    _operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }

  constexpr std::string_view IdentifierKey = "InstallationId";
  // Drawn only once and then kept in the preferences, so later runs get the same id.
  if (!Preferences::HasKey(IdentifierKey)) {
    std::random_device draw;
    // Four numbers of eight hex digits make 32 characters; the zero padding keeps that length when
    // a number is small, as 0xab becomes 000000ab.
    Preferences::SetString(IdentifierKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw()));
  }
  _uniqueIdentifier = Preferences::GetString(IdentifierKey);
}

Rect Device::SafeArea(Vec2 screenSize) const {
  // With y up, the bottom inset belongs to the lower corner. A screen of 1000 by 2000 with 50
  // covered below and 100 above leaves (0, 50) to (1000, 1900).
  return Rect::FromMinMax({_insets.left, _insets.bottom}, screenSize - Vec2(_insets.right, _insets.top));
}

void Device::OpenUrl(const std::string& url) {
  Log::Info("Opening {}", url);
  UrlOpened.RaiseGuarded(url);
}

}  // namespace Engine
