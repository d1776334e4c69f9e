#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace Game {

/// One entry of a sidebar; each kind of sidebar derives its own.
struct SidebarButtonData {
  static void Describe(Engine::TypeBuilder<SidebarButtonData>& type);
  virtual ~SidebarButtonData() = default;

  std::string id;
  Engine::Ref<Engine::Picture> sprite;
};

class SidebarButtonsData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SidebarButtonsData>& type);

  std::vector<std::shared_ptr<SidebarButtonData>> sidebarButtons;
};

class SidebarButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SidebarButton>& type);

  Engine::Event<SidebarButton&, const std::shared_ptr<SidebarButtonData>&> OnClick;

  virtual void Initialize(std::shared_ptr<SidebarButtonData> data);
  const std::shared_ptr<SidebarButtonData>& GetSidebarButtonData() const { return _sideBarButtonData; }

 protected:
  virtual void Button_OnClick() { OnClick.Raise(*this, _sideBarButtonData); }

  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> icon;

 private:
  std::shared_ptr<SidebarButtonData> _sideBarButtonData;
};

/// A panel of icon buttons over the game. Its object is active while it is shown.
class Sidebar : public Engine::Behaviour {
 public:
  static constexpr float ScaleTweenDuration = 0.1f;

  static void Describe(Engine::TypeBuilder<Sidebar>& type);

  /// Each follows its call by `ScaleTweenDuration`, unless another call comes first.
  Engine::Event<> OnShown, OnHidden;

  virtual void Show();
  virtual void Hide();

 protected:
  void OnCreate() override { InstantiateButtons(); }
  virtual void InstantiateButtons();

  Engine::Ref<Engine::Transform> buttonsHolder, content;
  Engine::Ref<SidebarButtonsData> sidebarButtonsData;
  Engine::Ref<SidebarButton> buttonReference;
  Engine::Ref<Engine::SoundGroup> openSound, closeSound;
  Engine::Ref<Engine::MixerGroup> audioMixerGroup;

 private:
  void BeginChange(const Engine::Event<>& announcement, Engine::Ref<Engine::SoundGroup> sound);

  Engine::Tween scaleTween;
};

}  // namespace Game
