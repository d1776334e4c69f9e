#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

namespace Engine {

namespace Detail {
struct CancellationState;
}

/// Tells work that it is no longer wanted. A default token is never cancelled. Safe on any thread.
class CancellationToken {
 public:
  /// Keeps a callback registered for as long as it lives.
  using Registration = std::shared_ptr<void>;

  CancellationToken() = default;

  /// Cancelled when the game stops.
  static CancellationToken GameStopping();

  bool IsCancelled() const;
  void ThrowIfCancelled() const;
  /// `callback` runs on the cancelling thread, or at once if that has happened.
  [[nodiscard]] Registration OnCancel(std::function<void()> callback) const;

 private:
  friend class CancellationSource;

  std::shared_ptr<Detail::CancellationState> _state;
};

/// Copies share one state. Destroying a source doesn't cancel it.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled by any of `parents`.
  static CancellationSource Linked(std::initializer_list<CancellationToken> parents);

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel() const;
  /// In unscaled game time.
  void CancelAfter(float seconds) const;

 private:
  CancellationToken _token;
};

}  // namespace Engine
