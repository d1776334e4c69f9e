#pragma once

#include <cstdint>

/// Game time, in seconds. It advances by whole frames, whatever the display and the wall clock do.
namespace Engine::Time {

inline constexpr int FramesPerSecond = 60;
inline constexpr float FixedDelta = 0.02f;

/// The length of this frame, scaled; `FixedDelta` during a fixed step.
float Delta();
constexpr float UnscaledDelta() { return 1.0f / FramesPerSecond; }
float Now();
float UnscaledNow();
double PreciseNow();
double PreciseUnscaledNow();
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);
/// How far the frame is past the last fixed step, from 0 to 1.
float FixedStepFraction();

}  // namespace Engine::Time
