/*
 * Advances game time by whole frames and cuts it into fixed steps. BeginFrame comes first, then
 * NextFixedStep is called until it returns false, which also returns Time::Delta to the frame's
 * length.
 */
#include "engine/core/time.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr double FixedSeconds = 0.02;

FrameClock& Frames() { return Service<FrameClock>(); }

}  // namespace

void FrameClock::BeginFrame() {
  ++frame;
  delta = scale * Time::UnscaledDelta();
  now += static_cast<double>(scale) / Time::FramesPerSecond;
}

bool FrameClock::NextFixedStep() {
  // Multiplied from the count, so that no rounding error builds up. With 4 steps done the next is
  // due at 0.1 s, and Tolerance admits it if the sum in now falls just short.
  inFixedStep = static_cast<double>(fixedSteps + 1) * FixedSeconds <= now + Tolerance;
  if (inFixedStep) ++fixedSteps;
  return inFixedStep;
}

float Time::Delta() {
  const FrameClock& clock = Frames();
  return clock.inFixedStep ? FixedDelta : clock.delta;
}

float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
double Time::PreciseNow() { return Frames().now; }
double Time::PreciseUnscaledNow() { return static_cast<double>(Frames().frame) / FramesPerSecond; }
std::int64_t Time::FrameCount() { return Frames().frame; }
float Time::Scale() { return Frames().scale; }
// A negative or NaN scale becomes 0.
void Time::SetScale(float scale) { Frames().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

float Time::FixedStepFraction() {
  return Clamp01(static_cast<float>(Frames().now / FixedSeconds - static_cast<double>(Frames().fixedSteps)));
}

}  // namespace Engine
