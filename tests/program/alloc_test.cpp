// No heap allocation while the clock runs: over the busiest half day of every kit map (its first,
// when the planned missions take off, meet and bomb), the tick loop with its redraws and battle
// windows asks the heap for nothing. Every allocation of this test program goes through the
// counting operator new below; only the ticks are counted.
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
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) {
  return take(n);
}
void* operator new[](std::size_t n) {
  return take(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  note();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  note();
  return std::malloc(n ? n : 1);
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

}  // namespace
