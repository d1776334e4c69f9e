#pragma once

#include <sys/types.h>

namespace Testing {

/// A virtual display, which is this process's `DISPLAY` for as long as it lives.
class XServer {
 public:
  XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer();

  /// Asks every window to close, as a window manager's close button does.
  static void CloseWindows();

 private:
  pid_t _process;
};

}  // namespace Testing
