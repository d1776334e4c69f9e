#pragma once

namespace Framework::Core {

/// What an object sounds like when it lands.
enum class DefaultDropSounds {
  Default = 0,
  Glass = 10,
  Heavy = 15,
  Wood = 20,
  Clothes = 25,
  Paper = 30,
  Food = 35,
  Plastic = 40,
  Metal = 45,
  LightMetal = 50,
  Ball = 55,
  Custom = 99,
  None = 100,
};

}  // namespace Framework::Core
