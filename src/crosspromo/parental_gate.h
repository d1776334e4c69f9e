#pragma once

#include "crosspromo/template_provider.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/back_button_handler.h"

namespace CrossPromo {

/// A sum for grown-ups, and a row of numbered buttons: the button of the right answer lets the tap through. Back gives
/// up, as the close button does.
class ParentalGate : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<ParentalGate>& type);

  /// Whether the gate was passed; the gate's object goes when it ends.
  Engine::Task<bool> ShowAsync(Engine::CancellationToken token);

  /// Two addends, 1 to 8 and 1 to what keeps the sum at 9 or below; their sum.
  int GenerateMathOperation();
  /// The button at `number` stands for the answer `number` + 1.
  void ClickedNumber(int number);
  void CloseClicked();
  void SubstractTry();
  int Sum() const { return sum; }
  int AllowedMistakes() const { return allowedMistakes; }
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { CloseClicked(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Engine::Routine WrongButtonColorLerp(Engine::Ref<Engine::Image> image);

  std::vector<Engine::Ref<Engine::Button>> _buttons;
  std::vector<Engine::Ref<Engine::Text>> _numberTexts;
  Engine::Ref<Engine::Button> _closeButton;
  int allowedMistakes = 0;
  int sum = 0;
  int _buttonIterator = 0;
  std::vector<Engine::Ref<Engine::Animator>> _buttonAnimators;
  std::vector<int> _numbers;
  std::vector<Engine::RoutineHandle> _flashes;
  bool _closed = false;
};

/// Shows the parental gate when a tap would leave the game.
class ParentalViewSystem : public Engine::Tracked {
 public:
  ParentalViewSystem(Services::IFileClient& fileClient, Engine::Ref<TemplateProvider> templateProvider)
      : _fileClient(fileClient), _templateProvider(templateProvider) {}

  /// True when passed; false when the gate could not be shown, was closed or failed. Throws `std::logic_error`
  /// "Already visible!" while one is up.
  Engine::Task<bool> Show();
  void Dispose(bool cancel);
  bool IsVisible() const { return _showTask && !_showTask->IsDone(); }

 private:
  Engine::Task<bool> ShowGuarded(Engine::CancellationToken token);
  Engine::Task<bool> ShowInternal(Engine::CancellationToken token);

  Services::IFileClient& _fileClient;
  Engine::Ref<TemplateProvider> _templateProvider;
  std::optional<Engine::Task<bool>> _showTask;
  std::optional<Engine::CancellationSource> _cancellationTokenSource;
};

}  // namespace CrossPromo
