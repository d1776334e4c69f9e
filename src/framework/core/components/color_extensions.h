#pragma once

#include "engine/engine.h"

namespace Framework::Core::ColorExtensions {

Engine::Color Clamp(Engine::Color color);
/// Whether the colours are the same to two decimals.
bool Compare(Engine::Color a, Engine::Color b);

}  // namespace Framework::Core::ColorExtensions
