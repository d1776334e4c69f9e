#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "framework/localization/localized_text.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/data_assets.h"

namespace Game {

class GenericPopup : public Framework::Core::PopupBase {};

class PopupExitGame : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "PopupExitGame";

  static void Describe(Engine::TypeBuilder<PopupExitGame>& type);

  /// True while the popup exists.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> ExitBoolValue;

  void ExitGame() { Engine::Runtime::Current().Quit(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

/// Shows one hint at random, and lets the player turn hints off.
class PopupHint : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "Hints";

  static void Describe(Engine::TypeBuilder<PopupHint>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::SavableBoolValue> _showHints;
  /// An entry that is a localization key is translated.
  Engine::Ref<StringListScriptable> _textScriptable;
  Engine::Ref<Engine::Text> _hintText;
  Engine::Ref<Engine::Toggle> _doNotShowAgainToggle;
};

class HintSystemHandler : public Engine::Behaviour {
 public:
  static constexpr std::string_view POPUP_NAME = PopupHint::PopUpName;

  static void Describe(Engine::TypeBuilder<HintSystemHandler>& type);

  void ShowHintPopup();

 private:
  Engine::Ref<Framework::SavableBoolValue> _showHints;
};

/// Says that there are too few coins, until coins are earned while it is open (by an ad inside it): then it says that.
class PopupNotEnoughCoins : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "PopupNotEnoughCoins";

  static void Describe(Engine::TypeBuilder<PopupNotEnoughCoins>& type);

  bool SaysCoinsWereEarned() const { return _earned; }

 private:
  void OnFirstFrame() override;
  void Check(Engine::Findings& findings) const override;
  void GoToStore();
  void HandleCoinsChanged();

  Engine::Ref<Engine::Button> goToStoreButton;
  Engine::Ref<Framework::SavableIntValue> _coins;
  Engine::Ref<LanguageLocalization::Core::LocalizedText> _title, _message;
  std::string _earnedTitleKey, _earnedMessageKey;
  int _coinsWhenOpened = 0;
  bool _earned = false;
};

class PopupNotEnoughStars : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "PopupNotEnoughStars";
};

}  // namespace Game
