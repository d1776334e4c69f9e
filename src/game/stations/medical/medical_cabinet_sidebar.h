#pragma once

#include "engine/ui/text.h"
#include "game/stations/draggable_sidebar_button.h"
#include "game/stations/medical/medical_cabinet_injury.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Framework::Core {
class StatesMachine;
}

namespace Game {

struct MedicalCabinetSidebarButtonData : SidebarButtonData {
  Engine::Ref<Engine::GameObject> itemToInstantiateOnDrag;
  Engine::Ref<Framework::SavableIntValue> healAttemptsCounter;
  float IncreaseProgressBy = 0;
};

/// One tool. It shows its charges, the way to get another when there are none, or a tick once it has been used.
class MedicalCabinetSidebarButton : public DraggableSidebarButton {
 public:
  static constexpr float SwitchToWatchAdModeDelay = 5;
  static constexpr int ChargeCoinsPrice = 20;
  static constexpr char BoughtToolAnalytics[] = "BoughtHealTool";

  static void Describe(Engine::TypeBuilder<MedicalCabinetSidebarButton>& type);

  using DraggableSidebarButton::Initialize;
  void Initialize(std::shared_ptr<SidebarButtonData> data, Engine::Ref<Engine::Camera> camera,
                  Engine::Ref<Engine::GameObject> item, Engine::Ref<Engine::Transform> parent,
                  Engine::Ref<Framework::SavableIntValue> charges);

  const std::string& ToolId() const { return GetSidebarButtonData()->id; }
  bool CanBeDragged() const override { return _healAttemptsCounter->Value() > 0; }

  void ShowCheckMark();
  void IncreaseCharges();
  void DecreaseCharges();
  void UpdateVisualState();

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  /// Holds the charges itself, so that they are paid even if the scene has closed.
  static Engine::Task<> WatchAd(std::string toolId, Engine::Ref<Framework::SavableIntValue> charges,
                                Engine::Ref<MedicalCabinetSidebarButton> button);

  void OnDisable() override;
  void Button_OnClick() override;
  void ShowOnly(Engine::Ref<Engine::GameObject> badge);
  void WriteCharges() { _counterText->SetText(std::to_string(_healAttemptsCounter->Value())); }

  Engine::Ref<Engine::GameObject> _unlockToolWithAd, _unlockToolWithCoins, _checkmark, _counter;
  Engine::Ref<Engine::Text> _counterText;
  Engine::Ref<Framework::SavableIntValue> _coinsCurrency;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Framework::SavableIntValue> _healAttemptsCounter;
};

/// The tools of one injury, which have to be used from the top down.
class MedicalCabinetSidebar : public Sidebar {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetSidebar>& type);

  /// When the tool has done its work.
  Engine::Event<MedicalCabinetSidebarButton&> OnCorrectItemDragged;
  /// When it is let go out of turn, or beside the pet.
  Engine::Event<MedicalCabinetSidebarButton&> OnWrongItemDragged;

  /// For the template, before it is copied.
  void Prepare(Engine::Ref<SidebarButtonsData> data, Engine::Ref<Engine::Camera> camera);
  /// Ticks off the tools that are due next.
  void ToggleCheckmarks(int count);

 private:
  void InstantiateButtons() override;
  /// Null once all are ticked off.
  Engine::Ref<MedicalCabinetSidebarButton> DueButton() const;
  void HandleDragEnd(MedicalCabinetSidebarButton& button);

  Engine::Ref<Engine::Camera> _camera;
  std::vector<Engine::Ref<MedicalCabinetSidebarButton>> _instantiatedButtons;
  int _correctlyDraggedButtons = 0;
  bool _isToolAtWork = false;
  Engine::Ref<Framework::Core::StatesMachine> _statesMachine;
};

/// Makes the sidebar for an injury, and shares the cure out among its tools.
class MedicalCabinetSidebarHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetSidebarHandler>& type);

  void Create(Engine::Transform& parent, const MedicalCabinetInjury& injury);
  void CreateSidebarData(const MedicalCabinetInjury& injury);
  void InstantiateSidebar(Engine::Transform& parent) { Engine::Instantiate(*_medicalCabinetSidebar, &parent); }

 private:
  Engine::Ref<MedicalCabinetSidebar> _medicalCabinetSidebar;
  Engine::Ref<SidebarButtonsData> _sidebarButtonsData;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Framework::Utility::ScriptableFloatValue> _actorHealth;
};

}  // namespace Game
