// Preloaded into the game, makes every sync as slow as on a cheap phone's flash, and can write down the syncs and
// renames it sees:
//
//   LD_PRELOAD=libslow-sync.so VOSTREL_SYNC_DELAY_MS=40 VOSTREL_SYNC_LOG=syncs.txt PROGRAM
//
// The delay is 40 ms unless the variable says otherwise; a program may also change it through the exported
// `vostrel_sync_delay_ms`. The log has a line per call: "sync PATH" or "rename FROM TO".

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

int StartingDelay() {
  const char* text = std::getenv("VOSTREL_SYNC_DELAY_MS");
  return text ? std::atoi(text) : 40;
}

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Note(const std::string& line) {
  static const char* path = std::getenv("VOSTREL_SYNC_LOG");
  static std::mutex mutex;
  if (!path) return;
  const std::scoped_lock lock(mutex);
  const int file = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
  close(file);
}

std::string PathOf(int descriptor) {
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, length) : "?";
}

}  // namespace

extern "C" {

std::atomic<int> vostrel_sync_delay_ms = StartingDelay();

int fsync(int descriptor) {
  static const auto real = Real<int (*)(int)>("fsync");
  std::this_thread::sleep_for(std::chrono::milliseconds(vostrel_sync_delay_ms.load()));
  Note("sync " + PathOf(descriptor));
  return real(descriptor);
}

int fdatasync(int descriptor) {
  static const auto real = Real<int (*)(int)>("fdatasync");
  std::this_thread::sleep_for(std::chrono::milliseconds(vostrel_sync_delay_ms.load()));
  Note("sync " + PathOf(descriptor));
  return real(descriptor);
}

int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  const int result = real(from, to);
  if (result == 0) Note(std::string("rename ") + from + " " + to);
  return result;
}
}
