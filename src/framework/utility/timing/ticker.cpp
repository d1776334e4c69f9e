/*
 * Turns frame times into tick counts.
 */
#include "framework/utility/timing/ticker.h"

namespace Framework::Utility {

REGISTER_TYPE(Ticker, "Framework.Utility.Ticker");

void Ticker::Describe(Engine::TypeBuilder<Ticker>& type) { type.Field("TickInterval", &Ticker::TickInterval); }

uint32_t Ticker::UpdateTicks(float deltaTime) {
  // An interval of 0 would keep the loop below from ending.
  if (TickInterval <= 0.0f) throw std::logic_error("Tick interval should be bigger than 0!");
  uint32_t count = 0;
  // An interval of 0.5 and a first frame of 1.2 give 2 ticks.
  for (_tick += deltaTime; _tick > TickInterval; _tick -= TickInterval) ++count;
  return count;
}

}  // namespace Framework::Utility
