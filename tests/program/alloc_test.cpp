// No heap allocation while the clock runs: over the busiest half day of every kit map (its first,
// when the planned missions take off, meet and bomb), the tick loop with its redraws and battle
// windows asks the heap for nothing, and neither does the window's own frame loop. Every
// allocation of this test program goes through the counting operator new below, and every
// malloc, calloc and realloc of the game's code through the wrappers the link puts in their
// place (-Wl,--wrap); only the ticks and the frames are counted.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "autoplay.h"
#include "datakit.h"
#include "harness/harness.h"
#include "harness/kit_install.h"
#include "platform/sdl_backend.h"

extern "C" {
void* __real_malloc(std::size_t n);
void* __real_calloc(std::size_t n, std::size_t size);
void* __real_realloc(void* p, std::size_t n);
void* __wrap_malloc(std::size_t n);
void* __wrap_calloc(std::size_t n, std::size_t size);
void* __wrap_realloc(void* p, std::size_t n);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
bool tracing = false;  // VK_ALLOC_TRACE: the call chain of each counted allocation on stderr

void note() {
  if (!counting.load(std::memory_order_relaxed)) return;
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing) {
    counting = false;
    void* frames[24];
    const int n = backtrace(frames, 24);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    write(STDERR_FILENO, "--\n", 3);
    counting = true;
  }
}

void* take(std::size_t n) {
  note();
  if (void* p = __real_malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* __wrap_malloc(std::size_t n) {
  note();
  return __real_malloc(n);
}
void* __wrap_calloc(std::size_t n, std::size_t size) {
  note();
  return __real_calloc(n, size);
}
void* __wrap_realloc(void* p, std::size_t n) {
  note();
  return __real_realloc(p, n);
}

void* operator new(std::size_t n) {
  return take(n);
}
void* operator new[](std::size_t n) {
  return take(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  note();
  return __real_malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  note();
  return __real_malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

class TickAllocations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = harness::temp_dir("alloc");
    datakit::Kit kit;
    kit.dir = dir_;
    ok_ = harness::kit_install(kit);
  }
  static void TearDownTestSuite() {
    autoplay::session_end();
    harness::remove_tree(dir_);
  }
  static std::string dir_;
  static bool ok_;
};
std::string TickAllocations::dir_;
bool TickAllocations::ok_ = false;

TEST_F(TickAllocations, NoneInTheFirstHalfDayOfEveryKitMap) {
  ASSERT_TRUE(ok_);
  tracing = std::getenv("VK_ALLOC_TRACE") != nullptr;
  for (int map = 1; map <= 8; ++map) {
    SCOPED_TRACE(map);
    autoplay::Options opt;
    opt.install = dir_;
    opt.map = map;
    std::string message;
    ASSERT_TRUE(autoplay::prepare(opt, message)) << message;
    long ticks = 0;
    allocations = 0;
    counting = true;
    while (autoplay::tick()) ++ticks;
    counting = false;
    EXPECT_GT(ticks, 3000);  // the half day ran to its end
    EXPECT_EQ(allocations.load(), 0);
  }
}

// The window's loop as the game runs it while the clock runs (messages, present, waits), on SDL's
// dummy video driver, which needs no display, for longer than any periodic check of the backend.
TEST(WindowLoopAllocations, NoneWhileTheClockRuns) {
  const std::string config = harness::temp_dir("alloc-config");
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    auto window = vk::platform::make_sdl_backend();
    ASSERT_TRUE(window->window_create("Velkora"));
    std::vector<uint32_t> frame(vk::platform::SCREEN_W * vk::platform::SCREEN_H, 0x204060);
    window->present(frame.data(), vk::platform::SCREEN_W);
    vk::platform::Msg msg;
    allocations = 0;
    counting = true;
    const uint64_t start = window->now_ms();
    int frames = 0;
    while (window->now_ms() - start < 700) {
      while (window->peek_message(msg)) {
      }
      window->present(frame.data(), vk::platform::SCREEN_W);
      window->wait_message(10);
      ++frames;
    }
    counting = false;
    EXPECT_GT(frames, 10);
    EXPECT_EQ(allocations.load(), 0);
    window->window_destroy();
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("XDG_CONFIG_HOME");
  harness::remove_tree(config);
}

}  // namespace
