/*
 * Builds a panel's buttons from a data asset and opens and closes the panel. Each button is a copy
 * of one reference button, filled with its entry, and raises its click together with that entry.
 * Showing and hiding share one path that replaces the running tween and the pending announcement,
 * so the last call wins.
 */
#include "game/ui/widgets/sidebar.h"

#include "engine/render/picture.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(SidebarButtonData, "SidebarButtonData");
REGISTER_TYPE(SidebarButtonsData, "SidebarButtonsData");
REGISTER_TYPE(SidebarButton, "SidebarButton");
REGISTER_TYPE(Sidebar, "Sidebar");

void SidebarButtonData::Describe(TypeBuilder<SidebarButtonData>& type) {
  type.Field("id", &SidebarButtonData::id).Field("sprite", &SidebarButtonData::sprite);
}

void SidebarButtonsData::Describe(TypeBuilder<SidebarButtonsData>& type) {
  type.Base<Asset>().Field("sidebarButtons", &SidebarButtonsData::sidebarButtons);
}

void SidebarButton::Describe(TypeBuilder<SidebarButton>& type) {
  type.Base<Behaviour>().Field("button", &SidebarButton::button, FromSelf).Field("icon", &SidebarButton::icon);
}

void SidebarButton::Initialize(std::shared_ptr<SidebarButtonData> data) {
  _sideBarButtonData = std::move(data);
  if (icon) icon->SetPicture(_sideBarButtonData->sprite);
  if (!button) return;
  // `Initialize` may be called again with other data; removing the handler first keeps it at one
  // subscription, so that one press raises one click.
  button->onClick.Unsubscribe(this, &SidebarButton::Button_OnClick);
  button->onClick.Subscribe(this, &SidebarButton::Button_OnClick);
}

void Sidebar::Describe(TypeBuilder<Sidebar>& type) {
  type.Base<Behaviour>()
      .Field("buttonsHolder", &Sidebar::buttonsHolder)
      .Field("content", &Sidebar::content, Required)
      .Field("sidebarButtonsData", &Sidebar::sidebarButtonsData)
      .Field("buttonReference", &Sidebar::buttonReference)
      .Field("openSound", &Sidebar::openSound)
      .Field("closeSound", &Sidebar::closeSound)
      .Field("audioMixerGroup", &Sidebar::audioMixerGroup)
      .Method("Show", &Sidebar::Show)
      .Method("Hide", &Sidebar::Hide);
}

void Sidebar::InstantiateButtons() {
  if (!sidebarButtonsData) return;
  for (const auto& entry : sidebarButtonsData->sidebarButtons) {
    Instantiate(*buttonReference, buttonsHolder.Get())->Initialize(entry);
  }
}

void Sidebar::Show() {
  GetGameObject().SetActive(true);
  BeginChange(OnShown, openSound);
}

void Sidebar::Hide() {
  BeginChange(OnHidden, closeSound);
  // Attached after `BeginChange`, which has just put a new tween in `scaleTween`; set earlier, it
  // would go to the tween that `BeginChange` kills.
  scaleTween.OnComplete(this, [this] { GetGameObject().SetActive(false); });
}

void Sidebar::BeginChange(const Event<>& announcement, Ref<SoundGroup> sound) {
  // A hide left running would deactivate a sidebar that has been shown since.
  scaleTween.Kill();
  scaleTween = Tweens::Scale(*content, 1.0f, ScaleTweenDuration);
  // Drops an announcement still waiting: a `Show` 0.05 s after a `Hide` raises `OnShown` alone,
  // 0.1 s after the `Show`.
  CancelCalls("DispatchEvent");
  // The lambda keeps a reference, which holds because the callers pass member events and not
  // temporaries.
  CallLater("DispatchEvent", ScaleTweenDuration, [&announcement] { announcement.Raise(); });
  if (sound) sound->Play(GetTransform(), audioMixerGroup);
}

}  // namespace Game
