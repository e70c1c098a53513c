// One copy of the game per user: the lock lives in the runtime folder where there is one, stays
// after its holder leaves, and a later copy asks the holder to come forward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/single_instance.h"

namespace {

namespace fs = std::filesystem;
using namespace vk::platform;

struct RuntimeDir {
  std::string dir =
      (fs::temp_directory_path() / ("velkora-run-" + std::to_string(getpid()))).string();
  std::string kept = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  RuntimeDir() {
    fs::create_directories(dir);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  ~RuntimeDir() {
    if (kept.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    fs::remove_all(dir);
  }
};

TEST(SingleInstance, TheLockLivesInTheRuntimeFolderWhereThereIsOne) {
  RuntimeDir run;
  char path[4096];
  ASSERT_TRUE(InstanceLock::lock_path(path, sizeof(path)));
  EXPECT_EQ(std::string(path), run.dir + "/velkora.lock");
  // A runtime folder that does not exist, or a relative one, is no place for it.
  const std::string in_tmp = "/tmp/velkora-" + std::to_string(getuid()) + ".lock";
  for (const char* dir : {"/nonexistent/run", "relative"}) {
    setenv("XDG_RUNTIME_DIR", dir, 1);
    ASSERT_TRUE(InstanceLock::lock_path(path, sizeof(path)));
    EXPECT_EQ(std::string(path), in_tmp) << dir;
  }
}

TEST(SingleInstance, ALaterCopyFindsTheFirstAndAsksItForward) {
  RuntimeDir run;
  while (InstanceLock::raise_requested()) {
  }
  {
    InstanceLock first;
    ASSERT_EQ(first.claim(), INSTANCE_FIRST);
    EXPECT_FALSE(InstanceLock::raise_requested());
    InstanceLock second;
    EXPECT_EQ(second.claim(), INSTANCE_RUNNING);
    // The request is a signal to this process, the lock's holder; it arrives before kill returns.
    EXPECT_TRUE(InstanceLock::raise_requested());
    EXPECT_FALSE(InstanceLock::raise_requested());
  }
  // The holder has gone and its file stays, so the next copy locks the very same file.
  EXPECT_TRUE(fs::exists(run.dir + "/velkora.lock"));
  InstanceLock next;
  EXPECT_EQ(next.claim(), INSTANCE_FIRST);
  InstanceLock again;
  EXPECT_EQ(again.claim(), INSTANCE_RUNNING);
  EXPECT_TRUE(InstanceLock::raise_requested());
}

}  // namespace
