/*
 * Runs two kinds of tap that pour into `LiquidItem` vessels: a dispenser with timed taps, and a
 * basin whose water goes to a dish while one can be filled. Socket and pointer events start and
 * stop routines, which call `Flow` once a frame until the vessel stops changing. An old routine is
 * stopped before its handle gets a new one, so that a tap does not fill the same vessel twice at
 * once. A vessel that shows a level borrows the particle stream until it leaves the socket.
 */
#include "framework/behaviours/kitchen/taps.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

void SwitchSound(AudioController* controller, Ref<AudioClip> clip, bool play) {
  if (!controller) return;
  if (clip) controller->Source()->SetClip(clip);
  if (play) controller->Play();
}

// Without a sorting group there is no order to derive, and the empty result makes `PutBack`
// restore the one that the stream had. A zone at 4 gives 5.
std::optional<int> InFrontOfZone(const Socket& socket) {
  if (!socket.zone || !socket.zone->sortingGroup) return std::nullopt;
  return socket.zone->sortingGroup->SortingOrder() + 1;
}

/// One frame of a flow; false once the vessel takes or gives no more. While time stands still, nothing is decided.
bool Flow(LiquidItem* vessel, float rate, Color color) {
  // A frame of no length moves no liquid, so without the test for zero it would pass for a full or
  // empty vessel and end the routine. A null vessel ends it even then.
  return vessel && (Time::Delta() == 0 || !Approximately(vessel->ChangeAmount(rate, color), 0));
}

}  // namespace

REGISTER_TYPE(LiquidPouringMachine, "Framework.Extensions.LiquidPouringMachine");
REGISTER_TYPE(LiquidPouringMachine::JuiceTap, "Framework.Extensions.LiquidPouringMachine+JuiceTap");
REGISTER_TYPE(Sink, "Framework.Extensions.Sink");

void LiquidPouringMachine::JuiceTap::Describe(TypeBuilder<JuiceTap>& type) {
  type.Field("clickable", &JuiceTap::clickable)
      .Field("socket", &JuiceTap::socket, Required)
      .Field("particleSystem", &JuiceTap::particleSystem)
      .Field("color", &JuiceTap::color)
      .Field("isOn", &JuiceTap::isOn)
      .Field("withoutCupPouringSound", &JuiceTap::withoutCupPouringSound)
      .Field("withCupPouringSound", &JuiceTap::withCupPouringSound)
      .Field("BeginPouring", &JuiceTap::BeginPouring)
      .Field("EndPouring", &JuiceTap::EndPouring);
}

// `StartTap`, `StopTap` and `ToggleTap` have overloads, so their plain addresses would be
// ambiguous; the lambdas pick the ones that take an index.
void LiquidPouringMachine::Describe(TypeBuilder<LiquidPouringMachine>& type) {
  type.Base<Behaviour>()
      .Field("juiceTaps", &LiquidPouringMachine::juiceTaps)
      .Field("fillingSpeed", &LiquidPouringMachine::fillingSpeed)
      .Field("workDuration", &LiquidPouringMachine::workDuration)
      .Method("StartAllTaps", &LiquidPouringMachine::StartAllTaps)
      .Method("StopAllTaps", &LiquidPouringMachine::StopAllTaps)
      .Method("SetJuiceTapColor", &LiquidPouringMachine::SetJuiceTapColor)
      .Method("SetEveryJuiceTapColor", &LiquidPouringMachine::SetEveryJuiceTapColor)
      .Method("StartTap", [](LiquidPouringMachine& self, int index) { self.StartTap(index); })
      .Method("StopTap", [](LiquidPouringMachine& self, int index) { self.StopTap(index); })
      .Method("ToggleTap", [](LiquidPouringMachine& self, int index) { self.ToggleTap(index); });
}

void LiquidPouringMachine::OnFirstFrame() {
  // The handlers and routines keep the address of the tap inside the vector, so resizing
  // `juiceTaps` later could leave them pointing at freed memory.
  for (JuiceTap& tap : juiceTaps) {
    if (tap.particleSystem) tap.particleSystem->ChangeColor(tap.color);
    tap.owner = this;
    if (tap.withoutCupPouringSound) tap.soundAC = OwnSound(tap.withoutCupPouringSound, tap.socket->GetTransform());
    if (tap.clickable) tap.clickable->onPointerDown.Subscribe(this, [&tap] { tap.TogglePouring(); });
    tap.socket->onReceivedHandlerBase.Subscribe(this, [this, &tap] {
      SwitchSound(tap.soundAC, tap.withCupPouringSound, tap.isOn);
      if (tap.isOn) StartFilling(tap);
    });
    // The tap stays on when the cup has gone: only the filling ends, and the stream runs until
    // `timeOut` or a call closes it.
    tap.socket->onRemovedHandlerBase.Subscribe(this, [this, &tap] {
      tap.lent.PutBack(GetTransform(), InFrontOfZone(*tap.socket));
      SwitchSound(tap.soundAC, tap.withoutCupPouringSound, tap.isOn);
      tap.filling.Stop();
    });
  }
}

void LiquidPouringMachine::StartTap(JuiceTap& tap) {
  if (tap.isOn) return;
  // Announced before `isOn` changes, as in `StopTap`, so a listener here still sees the tap as
  // off.
  Announce(tap.BeginPouring, tap.OnBeginPouring, tap);
  tap.timeOut.Stop();
  tap.timeOut = StartRoutine(MachineWorking(&tap));
  if (tap.soundAC) tap.soundAC->Play();
  tap.isOn = true;
  if (tap.particleSystem) tap.particleSystem->GeneratedParticleSystem()->Play();
  // A cup put in while the tap was off has had its event already, and that handler did not start
  // the filling.
  if (tap.socket->Count() > 0) StartFilling(tap);
}

// `Fill` and `MachineWorking` both end by calling this, so a handle stopped here may be the
// caller's own; neither does anything afterwards. The stream stays lent, since only the cup's
// removal puts it back.
void LiquidPouringMachine::StopTap(JuiceTap& tap) {
  if (!tap.isOn) return;
  tap.timeOut.Stop();
  tap.filling.Stop();
  if (tap.soundAC) tap.soundAC->Stop();
  Announce(tap.EndPouring, tap.OnEndPouring, tap);
  if (tap.particleSystem) tap.particleSystem->GeneratedParticleSystem()->Stop();
  tap.isOn = false;
}

void LiquidPouringMachine::StartFilling(JuiceTap& tap) {
  const Ref<LiquidItem> cup = tap.socket->GetComponentInChildren<LiquidItem>();
  if (!cup) return;
  if (tap.particleSystem && !tap.particleSystem->GetComponent<SortingGroup>())
    Log::Error("Please put a SortingGroup on you psEntity");
  else if (tap.particleSystem && cup->liqduiModuleLevels.target)
    tap.lent.MoveInto(*tap.particleSystem, *cup);
  tap.filling.Stop();
  tap.filling = StartRoutine(Fill(&tap, cup));
}

Routine LiquidPouringMachine::Fill(JuiceTap* tap, Ref<LiquidItem> cup) {
  while (Flow(cup, fillingSpeed, tap->color)) co_await NextFrame();
  // A full cup closes the tap early. At a `fillingSpeed` of 0.25, an empty cup with a volume of
  // 0.5 takes about 2 seconds, less than the default `workDuration` of 5.
  StopTap(*tap);
}

Routine LiquidPouringMachine::MachineWorking(JuiceTap* tap) {
  // Counted from the opening of the tap; a cup that comes later does not extend it.
  co_await Seconds(workDuration);
  StopTap(*tap);
}

LiquidPouringMachine::JuiceTap* LiquidPouringMachine::TapAt(int index) {
  if (index >= 0 && index < std::ssize(juiceTaps)) return &juiceTaps[index];
  Log::Warning("There is no juiceTap with this index: {} ({})", index, Path());
  return nullptr;
}

void LiquidPouringMachine::StartTap(int index) {
  if (JuiceTap* tap = TapAt(index)) StartTap(*tap);
}

void LiquidPouringMachine::StopTap(int index) {
  if (JuiceTap* tap = TapAt(index)) StopTap(*tap);
}

void LiquidPouringMachine::ToggleTap(int index) {
  if (JuiceTap* tap = TapAt(index)) ToggleTap(*tap);
}

void LiquidPouringMachine::StartAllTaps() {
  for (JuiceTap& tap : juiceTaps) StartTap(tap);
}

void LiquidPouringMachine::StopAllTaps() {
  for (JuiceTap& tap : juiceTaps) StopTap(tap);
}

void LiquidPouringMachine::SetJuiceTapColor(int index, Color newColor) {
  JuiceTap* tap = TapAt(index);
  if (!tap) return;
  // `Fill` reads this on each frame, so a cup that is being filled gets the new colour too.
  tap->color = newColor;
  if (tap->particleSystem) tap->particleSystem->ChangeColor(newColor);
}

void LiquidPouringMachine::SetEveryJuiceTapColor(Color newColor) {
  for (JuiceTap& tap : juiceTaps) {
    if (tap.particleSystem) tap.particleSystem->ChangeColor(newColor);
  }
}

void Sink::Describe(TypeBuilder<Sink>& type) {
  type.Base<Behaviour>()
      .Field("tapClickable", &Sink::tapClickable)
      .Field("dishSocket", &Sink::dishSocket)
      .Field("psDefaultSortingOrder", &Sink::psDefaultSortingOrder)
      .Field("psEntity", &Sink::psEntity)
      .Field("color", &Sink::color)
      .Field("isOn", &Sink::isOn)
      .Field("sinkFillingSpeed", &Sink::sinkFillingSpeed)
      .Field("dishFillingSpeed", &Sink::dishFillingSpeed)
      .Field("withoutCupPouringSound", &Sink::withoutCupPouringSound)
      .Field("withCupPouringSound", &Sink::withCupPouringSound)
      .Field("BeginPouring", &Sink::BeginPouring)
      .Field("EndPouring", &Sink::EndPouring)
      .Field("startToEmptyDelay", &Sink::startToEmptyDelay)
      .Field("sinkEmptyingMultiplier", &Sink::sinkEmptyingMultiplier)
      .Method("StartSink", &Sink::StartSink)
      .Method("StopSink", &Sink::StopSink);
}

void Sink::OnFirstFrame() {
  if (withoutCupPouringSound) soundAC = OwnSound(withoutCupPouringSound, GetTransform());
  selfLiquidItem = GetComponent<LiquidItem>();
  if (tapClickable) tapClickable->onPointerTap.Subscribe(this, [this] { isOn ? StopSink() : StartSink(); });
  if (dishSocket) {
    dishSocket->onReceivedHandlerBase.Subscribe(this, &Sink::HandleDishReceived);
    dishSocket->onRemovedHandlerBase.Subscribe(this, &Sink::HandleDishRemoved);
  }
  if (isOn) StartSink();
}

void Sink::StartSink() {
  Announce(BeginPouring, OnBeginPouring);
  // Must come before `StartFillingDish`, which does nothing while the sink is off.
  isOn = true;
  if (soundAC) soundAC->Play();
  if (psEntity) psEntity->GeneratedParticleSystem()->Play();
  dishLiquidItem ? StartFillingDish() : StartBasin(true);
}

void Sink::StopSink() {
  Announce(EndPouring, OnEndPouring);
  isOn = false;
  if (soundAC) soundAC->Stop();
  if (psEntity) psEntity->GeneratedParticleSystem()->Stop();
  // Left running, `FillDish` would start to fill the basin at its end, with the tap closed.
  fillingDish.Stop();
  StartBasin(false);
}

void Sink::HandleDishReceived(Socket&, SocketHandlerBase& dish) {
  dishLiquidItem = dish.GetComponent<LiquidItem>();
  StartFillingDish();
  // Lent even while the tap is off, so the stream is already inside the dish when `StartSink`
  // plays it.
  if (psEntity && dishLiquidItem && dishLiquidItem->liqduiModuleLevels.target)
    _lent.MoveInto(*psEntity, *dishLiquidItem);
  SwitchSound(soundAC, withCupPouringSound, isOn);
}

void Sink::HandleDishRemoved() {
  // -99 asks for one above the zone's order; any other value is used as it is, so 10 puts the
  // stream at 10.
  _lent.PutBack(GetTransform(),
                psDefaultSortingOrder == OrderFromZone ? InFrontOfZone(*dishSocket) : psDefaultSortingOrder);
  dishLiquidItem = nullptr;
  SwitchSound(soundAC, withoutCupPouringSound, isOn);
  if (!isOn) return;
  fillingDish.Stop();
  StartBasin(true);
}

void Sink::StartFillingDish() {
  if (!dishLiquidItem || !isOn) return;
  fillingDish.Stop();
  fillingDish = StartRoutine(FillDish());
}

// Once the dish takes no more, the flow goes over to the basin, though the dish stays in its
// socket. `StartBasin` stops only `fillingSink`, so this routine outlives its own calls to it.
Routine Sink::FillDish() {
  StartBasin(false);
  while (Flow(dishLiquidItem, dishFillingSpeed, color)) co_await NextFrame();
  StartBasin(true);
}

// One handle serves both directions, so filling also cancels a drain that is still waiting out its
// delay.
void Sink::StartBasin(bool fill) {
  fillingSink.Stop();
  if (selfLiquidItem) fillingSink = StartRoutine(FillSink(fill));
}

// A speed of 0.2 with a multiplier of 0.5 fills at 0.2 and drains at 0.1 a second. Reaching full
// ends the routine but does not close the tap.
Routine Sink::FillSink(bool fill) {
  if (!fill) co_await Seconds(startToEmptyDelay);
  while (Flow(selfLiquidItem, sinkFillingSpeed * (fill ? 1 : -sinkEmptyingMultiplier), color)) co_await NextFrame();
}

}  // namespace Framework::Extensions
