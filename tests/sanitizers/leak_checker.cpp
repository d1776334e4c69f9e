#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <barrier>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The leak checker scans the thread-locals of every thread, those of a library opened late among them, whose blocks
// come from the checked heap. A runtime that guesses a block's bounds from the bytes before it reads the heap's own
// bookkeeping there whenever the block begins 16 bytes into a page, and the check dies scanning from an address that is
// none; the sanitizers' compiler is chosen for a runtime that asks its heap. Each thread first takes a different number
// of blocks of the same size, so that the threads' thread-locals land all over the pages they share: four rounds of 300
// meet such a block on almost every run, which then dies or scans for minutes.
TEST(LeakChecker, ScansTheThreadLocalsOfALibraryOpenedLate) {
  void* library = dlopen(LATE_THREAD_LOCALS, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  const auto reach = reinterpret_cast<long* (*)()>(dlsym(library, "LateThreadLocals"));
  ASSERT_TRUE(reach);
  constexpr int Threads = 300;
  for (int round = 0; round < 4; ++round) {
    std::barrier reached(Threads + 1), checked(Threads + 1);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
      threads.emplace_back([&, i] {
        std::vector<std::unique_ptr<long[]>> taken;
        for (int k = 0; k < i % 128; ++k) taken.push_back(std::make_unique<long[]>(3));
        reach()[0] = i;
        reached.arrive_and_wait();
        checked.arrive_and_wait();
      });
    }
    reached.arrive_and_wait();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    checked.arrive_and_wait();
  }
  dlclose(library);
}

}  // namespace
