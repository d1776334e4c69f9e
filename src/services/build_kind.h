/*
 * Lets code branch at compile time on whether NDEBUG is defined.
 */
#pragma once

namespace Services {

#ifdef NDEBUG
inline constexpr bool IsDevelopmentBuild = false;
#else
inline constexpr bool IsDevelopmentBuild = true;
#endif

}  // namespace Services
