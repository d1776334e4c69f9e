/*
 * Starts an Xvfb child process and points `DISPLAY` at it, so that X connections opened afterwards
 * reach that server. The constructor blocks on a pipe until the server has written its display
 * number; the destructor unsets the variable, then ends the child and reaps it. `CloseWindows`
 * connects as a client of its own, finding the server through `DISPLAY`.
 */
#include "x_server.h"

#include <X11/Xlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <stdexcept>
#include <string>

namespace Testing {

XServer::XServer() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  _process = fork();
  if (_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1600x900x24", "-noreset", nullptr);
    _exit(1);
  }
  // The parent must drop its copy of the write end: if Xvfb can't start, the child's exit then
  // closes the pipe, and `read` returns 0 instead of waiting forever.
  close(ends[1]);
  // The server writes its number once it is ready.
  std::string display = ":";
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw std::runtime_error("cannot start Xvfb");
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
}

XServer::~XServer() {
  unsetenv("DISPLAY");
  kill(_process, SIGTERM);
  waitpid(_process, nullptr, 0);
}

void XServer::CloseWindows() {
  Display* display = XOpenDisplay(nullptr);
  Window root, parent, *windows;
  unsigned count;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  for (Window window : std::span(windows, count)) {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XFree(windows);
  XCloseDisplay(display);
}

}  // namespace Testing
