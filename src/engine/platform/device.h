#pragma once

#include "engine/engine.h"

namespace Engine {

// clang-format off
/// The languages a device can be set to. `Chinese` is Chinese without a script.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
  Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
  Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
  Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// What the game may know about the device it runs on: `Service<Device>()`.
///
/// Without a window it is an English, reachable desktop, the same on every machine, and tests and the driver set what
/// they need. The runtime's options may name the language.
class Device {
 public:
  enum class Type { Unknown, Handheld, Console, Desktop };

  /// Pixels at each edge of the screen that notches and system bars may cover.
  struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  Device();

  SystemLanguage Language() const { return _language; }
  void SetLanguage(SystemLanguage language) { _language = language; }

  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }

  float Dpi() const { return _dpi; }
  void SetDpi(float dpi) { _dpi = dpi; }

  /// The part of a screen of that size that is never covered, in pixels with y up.
  Rect SafeArea(Vec2 screenSize) const;
  void SetSafeInsets(Insets insets) { _insets = insets; }

  /// Whether there is a network. Any thread may ask.
  bool IsReachable() const { return _reachable; }
  void SetReachable(bool reachable) { _reachable = reachable; }

  const std::string& Model() const { return _model; }
  void SetModel(std::string model) { _model = std::move(model); }

  const std::string& OperatingSystem() const { return _operatingSystem; }
  std::string_view Platform() const { return "Linux"; }
  std::string_view ApplicationIdentifier() const { return "com.pelkar.vostrel"; }

  /// Names this installation. It is drawn at random and says nothing about the hardware or its owner.
  const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }

  /// Logs the address and raises `UrlOpened`; a platform that can show it listens there.
  void OpenUrl(const std::string& url);
  Event<const std::string&> UrlOpened;

 private:
  void ReadFromSystem();

  SystemLanguage _language = SystemLanguage::English;
  Type _type = Type::Desktop;
  float _dpi = 160.0f;
  Insets _insets;
  std::atomic<bool> _reachable = true;
  std::string _model = "Computer";
  std::string _operatingSystem = "Linux";
  std::string _uniqueIdentifier = std::string(32, '0');
};

}  // namespace Engine
