#pragma once

namespace Framework::Core {

/// The store's own review window.
class RatingPopup {
 public:
  /// Connects to the store. Call it before asking.
  static void Initialize();
  /// The window opens some five seconds later, if the store agrees and the main scene is still there.
  static void RequestRatingWindow();
};

}  // namespace Framework::Core
