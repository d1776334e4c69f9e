#pragma once

#include "engine/engine.h"

namespace Services::Dispatcher {

/// From any thread. Actions run in the order queued, and one queued by another waits for the frame after.
inline void RunOnMainThread(std::function<void()> action) { Engine::PostToMain(std::move(action)); }

}  // namespace Services::Dispatcher

namespace Ads::Core {

namespace AdSystemUtils {

float GetDPI();
/// Of `size` density-independent pixels.
int GetPixelsHeight(int size);

}  // namespace AdSystemUtils

/// For as long as it lives, game time stands still and frames run nothing but tasks.
class [[nodiscard]] GamePauser {
 public:
  GamePauser();
  ~GamePauser();
  GamePauser(const GamePauser&) = delete;
  GamePauser& operator=(const GamePauser&) = delete;

 private:
  bool _wasFrozen;
  float _timeScale;
};

namespace Helper {

/// `Engine::Service<Android>()`.
struct Android {
  enum VersionCodes { Kitkat = 19, Lollipop = 21, Marshmallow = 23, Nougat = 24, Oreo = 26, Pie = 28, Q = 29, R = 30 };

  /// For the platform to set. Absent on any other system.
  std::optional<int> apiLevel;
};

namespace AdsHelper {

const std::string& SystemDeviceUniqueIdentifier();
/// As 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

}  // namespace AdsHelper
}  // namespace Helper
}  // namespace Ads::Core
