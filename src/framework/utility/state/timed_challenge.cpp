/*
 * Restores the time of the last completion from saved text, turning a parse failure into
 * DamagedStateError with the same message.
 */
#include "framework/utility/state/timed_challenge.h"

namespace Framework::Utility {

void TimedChallenge::LoadState(const std::string& state) {
  try {
    _lastChallenge = Engine::DateTime::Parse(state);
  } catch (const std::invalid_argument& error) {
    throw DamagedStateError(error.what());
  }
}

}  // namespace Framework::Utility
