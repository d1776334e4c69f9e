/*
 * Fills the popup with a row for each active challenge and runs the countdown to the next set. The
 * first frame finds the manager, subscribes to its draws and fills the list; every later draw
 * rebuilds it from nothing. A row is a snapshot taken in Setup, so progress made afterwards
 * doesn't reach it by itself.
 */
#include "game/economy/dailies/popup_dailys.h"

#include "game/economy/dailies/daily_manager.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using Engine::Required;

REGISTER_TYPE(ElementDailys, "ElementDailys");

void ElementDailys::Describe(Engine::TypeBuilder<ElementDailys>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_tglDone", &ElementDailys::_tglDone, Required)
      .Field("_imgIcon", &ElementDailys::_imgIcon, Required)
      .Field("_imgPercentage", &ElementDailys::_imgPercentage, Required)
      .Field("_imgTask", &ElementDailys::_imgTask, Required)
      .Field("_txtDescription", &ElementDailys::_txtDescription, Required)
      .Field("_txtCompletion", &ElementDailys::_txtCompletion, Required)
      .Field("_txtAmount", &ElementDailys::_txtAmount, Required);
}

void ElementDailys::Setup(const DailyChallengeBase& challenge) {
  const int current = challenge.Current, max = challenge.Max();
  _txtDescription->SetText(challenge.TextDescription());
  // Without a picture the row keeps the one from its template.
  if (const auto picture = challenge.TaskPicture()) _imgTask->SetPicture(picture);
  if (challenge.Icon) _imgIcon->SetPicture(challenge.Icon);
  _txtAmount->SetText(std::to_string(challenge.RewardCounter));
  _txtCompletion->SetText(fmt::format("{}/{}", current, max));
  _tglDone->SetEnabled(current >= max);
  // The comparison also guards the division, as a maximum of 0 counts as reached. A count of 5 out
  // of 20 fills 0.25, and 25 out of 20 stays at 1.
  _imgPercentage->SetFillAmount(current >= max ? 1 : static_cast<float>(current) / static_cast<float>(max));
}

REGISTER_TYPE(PopupDailys, "PopupDailys");

void PopupDailys::Describe(Engine::TypeBuilder<PopupDailys>& type) {
  type.Base<PopupBase>()
      .Field("_template", &PopupDailys::_template, Required)
      .Field("_parent", &PopupDailys::_parent, Required)
      .Field("_preferencesCountdownTimer", &PopupDailys::_preferencesCountdownTimer, Required);
}

void PopupDailys::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  _dailyManager = Framework::Core::Managers::FindManager<DailyManager>();
  _dailyManager->OnDailyChallengesDrawn.Subscribe(this, &PopupDailys::Refresh);
  // The current set may have been drawn before this popup existed, so waiting for the event isn't
  // enough.
  Refresh();
}

void PopupDailys::OnDestroy() {
  PopupBase::OnDestroy();
  // Sent when the popup goes away, not when it opens, and skipped if there is no sender.
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) analytics->SendPressedDailyMissionEvent();
}

void PopupDailys::Refresh() {
  // The timer is given the same preference key under which the manager stores the last reset.
  _preferencesCountdownTimer->Run(DailyManager::ChallengeKey);
  LoadDailyChallenges();
}

void PopupDailys::LoadDailyChallenges() {
  // Removed at once, so that the old rows are gone before the new ones join the same parent.
  for (Engine::Transform* row : _parent->Children()) Engine::DestroyNow(row->GetGameObject());
  for (const DailyChallengeBase* challenge : _dailyManager->ActiveDailyChallenges()) LoadDaily(*challenge);
}

void PopupDailys::LoadDaily(const DailyChallengeBase& challenge) {
  const Engine::Ref<ElementDailys> row = Engine::Instantiate(*_template, _parent);
  row->GetTransform().SetLocalScale(1.0f);
  row->Setup(challenge);
}

}  // namespace Game
