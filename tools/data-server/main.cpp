// Serves a folder of data files on loopback, as the maker's data server would, until stopped.

#include <csignal>
#include <iostream>

#include "data_server.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vostrel-data-server FOLDER\n";
    return 2;
  }
  // Blocked before the server's thread starts, so that only the wait below sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  Services::DataServer server;
  server.ServeFolder(std::filesystem::absolute(argv[1]));
  std::cout << "VOSTREL_DATA_SERVER=" << server.Url("config") << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  return 0;
}
