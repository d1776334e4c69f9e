/*
 * Spells out layer names as compile-time strings, so that code needn't repeat the literals. The
 * text is what counts in a lookup by name, and it doesn't follow from the constant's name in each
 * case.
 */
#pragma once

/// The names of the physics layers.
namespace Framework::LayerMaskNames {

inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* TRANSPARENTFX = "Transparent_Fx";
// The one name here with a space in it.
inline constexpr const char* IGNORE_RAYCAST = "Ignore Raycast";
inline constexpr const char* WATER = "Water";
inline constexpr const char* UI = "UI";
inline constexpr const char* L_FLOOR = "FLOOR";
inline constexpr const char* L_FLOOR_CHARACTER = "FLOOR_CHARACTER";
inline constexpr const char* L_NON_FLOOR = "NON_FLOOR";
inline constexpr const char* L_IGNOREBOUNDS = "IGNOREBOUNDS";
inline constexpr const char* L_ZONE = "ZONE";
inline constexpr const char* L_CHARACTER_INTERACTIVE = "CHARACTER_INTERACTIVE";
inline constexpr const char* L_OBJECT_INTERACTIVE = "OBJECT_INTERACTIVE";
// The text has an underscore between BIG and OBJECT that the constant lacks.
inline constexpr const char* L_BIGOBJECT_INTERACTIVE = "BIG_OBJECT_INTERACTIVE";
inline constexpr const char* L_OBJECT_WITH_SELF = "OBJECT_WITH_SELF";
inline constexpr const char* L_OBSTACLE = "OBSTACLE";

}  // namespace Framework::LayerMaskNames
