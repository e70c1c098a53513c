// One copy of the game per user: the lock lives in one folder whatever the environment says,
// stays after its holder leaves, and a later copy asks the holder, and only the holder, to come
// forward.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/single_instance.h"

namespace {

namespace fs = std::filesystem;
using namespace vk::platform;

// A lock folder of the test's own, so that a game or another test run of the user is left alone.
struct LockFolder {
  std::string dir =
      (fs::temp_directory_path() / ("velkora-lock-" + std::to_string(getpid()))).string();
  LockFolder() { fs::remove_all(dir); }
  ~LockFolder() { fs::remove_all(dir); }
};

// The variable of the environment as it was, given back at the end.
struct EnvKept {
  std::string name, value;
  bool had;
  explicit EnvKept(const char* n) : name(n), had(std::getenv(n) != nullptr) {
    if (had) value = std::getenv(n);
  }
  ~EnvKept() {
    if (had)
      setenv(name.c_str(), value.c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};

TEST(SingleInstance, EveryCopyOfTheUserFindsTheSameLockWhateverItsEnvironment) {
  EnvKept run("XDG_RUNTIME_DIR"), tmp("TMPDIR");
  const std::string own = "/tmp/velkora-" + std::to_string(getuid());
  LockFolder other;
  fs::create_directories(other.dir);
  struct Case {
    const char* name;
    const char* runtime;  // nullptr: not set
    const char* temp;
  };
  const Case cases[] = {
      {"a desktop launcher's runtime folder", other.dir.c_str(), nullptr},
      {"a shell without a runtime folder", nullptr, nullptr},
      {"a runtime folder that is not there", "/nonexistent/run", nullptr},
      {"a relative runtime folder", "relative", nullptr},
      {"a temporary folder of the shell's own", nullptr, other.dir.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.runtime)
      setenv("XDG_RUNTIME_DIR", c.runtime, 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    if (c.temp)
      setenv("TMPDIR", c.temp, 1);
    else
      unsetenv("TMPDIR");
    char folder[4096];
    ASSERT_TRUE(InstanceLock::lock_folder(folder, sizeof(folder)));
    EXPECT_EQ(std::string(folder), own);
  }
}

TEST(SingleInstance, ALaterCopyFindsTheFirstAndAsksItForward) {
  LockFolder run;
  {
    InstanceLock first;
    ASSERT_EQ(first.claim_in(run.dir.c_str()), INSTANCE_FIRST);
    EXPECT_FALSE(first.raise_requested());
    // The folder is the user's alone.
    struct stat st;
    ASSERT_EQ(stat(run.dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    InstanceLock second;
    EXPECT_EQ(second.claim_in(run.dir.c_str()), INSTANCE_RUNNING);
    EXPECT_FALSE(second.raise_requested()) << "only the holder hears the request";
    EXPECT_TRUE(first.raise_requested());
    EXPECT_FALSE(first.raise_requested());
    // Two more copies ask again: the holder comes forward once for them.
    InstanceLock third, fourth;
    EXPECT_EQ(third.claim_in(run.dir.c_str()), INSTANCE_RUNNING);
    EXPECT_EQ(fourth.claim_in(run.dir.c_str()), INSTANCE_RUNNING);
    EXPECT_TRUE(first.raise_requested());
    EXPECT_FALSE(first.raise_requested());
  }
  // The holder has gone and its file stays, so the next copy locks the very same file.
  EXPECT_TRUE(fs::exists(run.dir + "/velkora.lock"));
  InstanceLock next;
  EXPECT_EQ(next.claim_in(run.dir.c_str()), INSTANCE_FIRST);
  InstanceLock again;
  EXPECT_EQ(again.claim_in(run.dir.c_str()), INSTANCE_RUNNING);
  EXPECT_TRUE(next.raise_requested());
}

// A copy that was killed leaves its socket behind, and a lock file of the old kind names a
// process: the next holder listens anew, and a later copy's request reaches the holder in its
// own process and no process a lock file names.
TEST(SingleInstance, TheRequestReachesTheHolderAloneNotTheProcessTheFileNames) {
  LockFolder run;
  fs::create_directories(run.dir);
  std::ofstream(run.dir + "/velkora.raise") << "left by a killed copy";
  // A bystander that the request to come forward, were it a signal to it, would end.
  const pid_t bystander = fork();
  ASSERT_GE(bystander, 0);
  if (bystander == 0) {
    signal(SIGUSR1, SIG_DFL);
    for (;;) pause();
  }
  std::ofstream(run.dir + "/velkora.lock") << bystander << "\n";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    InstanceLock lock;
    const bool first = lock.claim_in(run.dir.c_str()) == INSTANCE_FIRST;
    const char c = first ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1 || !first) _exit(2);
    for (int i = 0; i < 500; ++i) {
      if (lock.raise_requested()) _exit(0);
      usleep(10000);
    }
    _exit(1);  // no request came in five seconds
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y') << "the holder did not get the lock";
  close(ready[0]);
  close(ready[1]);
  // The lock file is the holder's now; it names the bystander again, as an old one would.
  std::ofstream(run.dir + "/velkora.lock") << bystander << "\n";
  InstanceLock later;
  EXPECT_EQ(later.claim_in(run.dir.c_str()), INSTANCE_RUNNING);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder was not asked";
  EXPECT_EQ(waitpid(bystander, &status, WNOHANG), 0) << "the bystander was reached";
  kill(bystander, SIGKILL);
  waitpid(bystander, &status, 0);
}

// When another user has made the lock folder first (or left a file in its place), the lock moves
// to the fallback folder, where a second copy is still caught; the taken folder is left alone.
TEST(SingleInstance, ALockFolderTakenByAnotherUserMovesTheLockToTheFallback) {
  LockFolder run;
  fs::create_directories(run.dir);
  const std::string taken = run.dir + "/taken", file = run.dir + "/file",
                    fallback = run.dir + "/fallback";
  fs::create_directories(taken);
  // As root the folder can be given to another user, as a stranger on the machine would leave it.
  const bool strange = getuid() == 0 && chown(taken.c_str(), 65534, 65534) == 0;
  std::ofstream(file) << "";
  std::vector<std::string> places{file};
  if (strange) places.push_back(taken);
  for (const std::string& place : places) {
    SCOPED_TRACE(place);
    InstanceLock first, second;
    EXPECT_EQ(first.claim_in(place.c_str(), fallback.c_str()), INSTANCE_FIRST);
    EXPECT_EQ(second.claim_in(place.c_str(), fallback.c_str()), INSTANCE_RUNNING);
    EXPECT_TRUE(first.raise_requested());
    EXPECT_TRUE(fs::exists(fallback + "/velkora.lock"));
    EXPECT_FALSE(fs::exists(taken + "/velkora.lock"));
  }
  // A lock folder of the user's own keeps the lock; the fallback is not asked.
  const std::string own = run.dir + "/own", unused = run.dir + "/unused";
  InstanceLock lock;
  EXPECT_EQ(lock.claim_in(own.c_str(), unused.c_str()), INSTANCE_FIRST);
  EXPECT_FALSE(fs::exists(unused));
}

// The fallback lies in the player's data folder under the home the system names for the user.
TEST(SingleInstance, TheFallbackIsTheUsersDataFolderWhateverHomeSays) {
  EnvKept home("HOME");
  setenv("HOME", "/nonexistent-home", 1);
  char folder[4096];
  ASSERT_TRUE(InstanceLock::fallback_folder(folder, sizeof(folder)));
  EXPECT_EQ(std::string(folder).rfind("/nonexistent-home", 0), std::string::npos) << folder;
  EXPECT_NE(std::string(folder).find("/.local/share/velkora"), std::string::npos) << folder;
}

// A lock folder that is not a folder of the user's own is no place for the lock.
TEST(SingleInstance, NoLockInAPlaceThatIsNotTheUsersOwnFolder) {
  LockFolder run;
  fs::create_directories(run.dir);
  const std::string target = run.dir + "/elsewhere", link = run.dir + "/link",
                    file = run.dir + "/file";
  fs::create_directories(target);
  fs::create_symlink(target, link);
  std::ofstream(file) << "";
  for (const std::string& place : {link, file}) {
    SCOPED_TRACE(place);
    InstanceLock lock;
    EXPECT_EQ(lock.claim_in(place.c_str()), INSTANCE_NO_LOCK);
  }
  EXPECT_FALSE(fs::exists(target + "/velkora.lock")) << "the lock went through the link";
}

}  // namespace
