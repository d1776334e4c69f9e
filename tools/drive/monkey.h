#pragma once

#include "playthrough.h"

namespace Drive {

/// Plays like a small child: taps and drags with up to four fingers, mostly on live objects, with back, pauses and
/// clock jumps in between. It never confirms quitting, and ends with the game running and no finger down.
void Monkey(Playthrough& play, double seconds, std::uint64_t seed);

}  // namespace Drive
