#pragma once

#include "engine/engine.h"
#include "services/files/file_client.h"

namespace Services::Http {

/// The request failed, timed out, was cut short or was answered with an unsuccessful status.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Request {
  std::string url;
  /// Gets the body of a successful response, piece by piece, on a pooled thread. Its exception ends the request.
  std::function<void(std::string_view)> write;
  /// On the main thread. Its exceptions are logged.
  ProgressDelegate progress;
  /// How long the server may stay silent, in real time.
  int timeoutSeconds = 30;
};

/// From the main thread. Speaks HTTP and HTTPS only, and checks certificates. Ends promptly when the game stops.
Engine::Task<> GetAsync(Request request, Engine::CancellationToken token);

}  // namespace Services::Http
