#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Small values kept between runs, in "preferences.json" in the data folder. A key holds one value of one type; asking
/// for another type gives the fallback. Changes reach the disk on `Flush`, after the game pauses and when it stops.
/// Main thread only.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Saves pending changes (see `Files::Save`). Those that fail are saved again at the next flush.
void Flush();

/// What the keys that match `pattern` (in which one `*` stands for any text) may hold, checked as the file is read,
/// and at once for what was read before. A value that fails, or is of another type, is damage: the file is kept aside
/// and that key takes its value from the previous copy, where it passes there; else `fallback`, or else it is missing.
void ExpectInt(std::string pattern, std::function<bool(int)> holds, std::optional<int> fallback = {});
void ExpectText(std::string pattern, std::function<bool(std::string_view)> holds);

}  // namespace Engine::Preferences
