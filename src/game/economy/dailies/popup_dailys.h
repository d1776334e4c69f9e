#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "framework/core/timers/player_prefs_countdown_timer.h"

namespace Game {

class DailyChallengeBase;
class DailyManager;

/// One row of the list of challenges. It shows the state at the time of `Setup`.
class ElementDailys : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ElementDailys>& type);

  void Setup(const DailyChallengeBase& challenge);

 private:
  Engine::Ref<Engine::Image> _tglDone, _imgIcon, _imgPercentage;
  /// Shows what is asked for, to those who can't read.
  Engine::Ref<Engine::Image> _imgTask;
  Engine::Ref<Engine::Text> _txtDescription, _txtCompletion, _txtAmount;
};

/// Lists the day's challenges and counts down to the next ones.
class PopupDailys : public Framework::Core::PopupBase {
 public:
  static void Describe(Engine::TypeBuilder<PopupDailys>& type);

  /// Replaces the rows.
  void LoadDailyChallenges();
  void LoadDaily(const DailyChallengeBase& challenge);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Refresh();

  Engine::Ref<ElementDailys> _template;
  Engine::Ref<Engine::Transform> _parent;
  Engine::Ref<Framework::Core::PlayerPrefsCountdownTimer> _preferencesCountdownTimer;
  Engine::Ref<DailyManager> _dailyManager;
};

}  // namespace Game
