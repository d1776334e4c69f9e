/*
 * Asks for the answer to a small sum before a tap may go on. `ParentalViewSystem::Show` loads the
 * gate's template, makes a copy and awaits `ParentalGate::ShowAsync`, which checks once a frame
 * for what the button handlers left behind: an answer in `_numbers`, or `_closed`. When the wait
 * ends, the gate's object is destroyed, the template unloaded and the cancellation source dropped.
 */
#include "crosspromo/parental_gate.h"

#include "engine/core/random.h"

namespace CrossPromo {

using Engine::Task;

void ParentalGate::Describe(Engine::TypeBuilder<ParentalGate>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_buttons", &ParentalGate::_buttons)
      .Field("_numberTexts", &ParentalGate::_numberTexts)
      .Field("_closeButton", &ParentalGate::_closeButton)
      .Field("allowedMistakes", &ParentalGate::allowedMistakes)
      .Method("ClickedNumber", &ParentalGate::ClickedNumber)
      .Method("CloseClicked", &ParentalGate::CloseClicked)
      .Property("Sum", &ParentalGate::Sum)
      .Property("AllowedMistakes", &ParentalGate::AllowedMistakes);
}
REGISTER_TYPE(ParentalGate, "CrossPromo.ParentalGate");

void ParentalGate::OnCreate() {
  _buttonAnimators.assign(_buttons.size() + 1, nullptr);
  _flashes.assign(_buttons.size(), {});
  for (std::size_t j = 0; j < _buttons.size(); ++j) {
    // An empty slot is skipped but keeps its index, so the other buttons still stand for their own
    // answers.
    if (!_buttons[j]) continue;
    _buttons[j]->onClick.Subscribe(this, [this, j] { ClickedNumber(static_cast<int>(j)); });
    _buttonAnimators[j] = _buttons[j]->GetComponent<Engine::Animator>();
  }
  if (_closeButton) _closeButton->onClick.Subscribe(this, &ParentalGate::CloseClicked);
  sum = GenerateMathOperation();
}

void ParentalGate::OnFirstFrame() {
  // The gate opens over a screen that takes back for itself; back must go to what is on top, or it would close the
  // screen under the gate and leave the gate up.
  Framework::Core::BackButtonHandler::Handler().AddHandler(this, Framework::Core::BackButtonHandler::PopUpsOrder);
}

int ParentalGate::GenerateMathOperation() {
  const int a = Engine::Random::Range(1, 9);
  // The bound is exclusive: for a = 3, b is 1 to 6; for a = 8 it can only be 1. The sum is thus 2
  // to 9.
  const int b = Engine::Random::Range(1, 10 - a);
  if (!_numberTexts.empty() && _numberTexts[0]) _numberTexts[0]->SetText(std::to_string(a));
  if (_numberTexts.size() > 1 && _numberTexts[1]) _numberTexts[1]->SetText(std::to_string(b));
  return a + b;
}

void ParentalGate::ClickedNumber(int number) {
  if (number < 0 || number >= static_cast<int>(_buttons.size())) return;
  if (_buttonAnimators[number]) _buttonAnimators[number]->SetTrigger("Tapped");
  _buttonIterator = number;
  _numbers.push_back(number + 1);
  // A wrong answer is taken back while mistakes are left, so `ShowAsync` goes on waiting. With one
  // mistake allowed and a sum of 7, a first 5 is removed; a second wrong answer stays and ends the
  // gate as not passed.
  if (_numbers.front() != sum && allowedMistakes > 0) {
    _numbers.erase(std::ranges::find(_numbers, number + 1));
    SubstractTry();
  }
}

void ParentalGate::SubstractTry() {
  // Stops the button's earlier flash, or two routines would set its colour at once.
  _flashes[_buttonIterator].Stop();
  if (const auto image = _buttons[_buttonIterator]->GetComponent<Engine::Image>()) {
    _flashes[_buttonIterator] = StartRoutine(WrongButtonColorLerp(image), "Flash");
  }
  --allowedMistakes;
}

Engine::Routine ParentalGate::WrongButtonColorLerp(Engine::Ref<Engine::Image> image) {
  constexpr Engine::Color red{1, 0, 0, 1};
  float t = 0;
  while (true) {
    // Twice the frame time makes the fade from red to white last half a second; the clamp makes it
    // end on exact white.
    t = Engine::Clamp01(t + 2 * Engine::Time::Delta());
    if (image) image->SetColor(red + (Engine::Color::White() - red) * t);
    if (t >= 1) break;
    co_await Engine::NextFrame();
  }
}

void ParentalGate::CloseClicked() {
  _numbers.clear();
  _closed = true;
}

Task<bool> ParentalGate::ShowAsync(Engine::CancellationToken token) {
  bool passed = false;
  try {
    while (_numbers.empty() && !_closed) {
      token.ThrowIfCancelled();
      co_await Engine::NextFrame();
    }
    // `_closed` is tested first because closing empties `_numbers`, and `front` needs an element.
    passed = !_closed && _numbers.front() == sum;
  } catch (...) {
    Engine::Destroy(GetGameObject());
    throw;
  }
  Engine::Destroy(GetGameObject());
  co_return passed;
}

Task<bool> ParentalViewSystem::Show() {
  if (IsVisible()) throw std::logic_error("Already visible!");
  _cancellationTokenSource.emplace();
  // Keeping the task is what lets `IsVisible` refuse a second gate until this one is done.
  _showTask = ShowGuarded(_cancellationTokenSource->Token());
  return *_showTask;
}

// A cancel counts as not passed. A `std::exception` is logged and held until the template and the
// source are released, then thrown on to the awaiter.
Task<bool> ParentalViewSystem::ShowGuarded(Engine::CancellationToken token) {
  bool passed = false;
  std::exception_ptr failure;
  try {
    passed = co_await ShowInternal(token);
  } catch (const Engine::Cancelled&) {
    passed = false;
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    failure = std::current_exception();
  }
  if (_templateProvider) _templateProvider->Unload();
  Dispose(false);
  if (failure) std::rethrow_exception(failure);
  co_return passed;
}

Task<bool> ParentalViewSystem::ShowInternal(Engine::CancellationToken token) {
  const Engine::Ref<Engine::GameObject> found =
      _templateProvider ? co_await _templateProvider->LoadTemplateAsync(_fileClient, token) : nullptr;
  if (!found) {
    Engine::Log::Error("Could not load parental gate prefab!");
    co_return false;
  }
  Engine::Log::Info("Loaded from bundle {}", _templateProvider->LoadedFromBundle() ? "True" : "False");
  const Engine::Ref<Engine::GameObject> made = Engine::Instantiate(*found);
  made->SetName(found->Name());
  const Engine::Ref<ParentalGate> gate = made->GetComponentInChildren<ParentalGate>();
  if (!gate) {
    Engine::Log::Error("Game object {} does not have a {} on it!", made->Name(), "ParentalGate");
    // `ShowAsync`, which removes the gate's object, is not reached here, so the copy is destroyed
    // by hand.
    Engine::Destroy(*made);
    co_return false;
  }
  made->MakePersistent();
  co_return co_await gate->ShowAsync(token);
}

void ParentalViewSystem::Dispose(bool cancel) {
  // Without a source there is nothing to end, so repeated calls do no harm.
  if (!_cancellationTokenSource) return;
  if (cancel) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
}

}  // namespace CrossPromo
