#include "platform/single_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"

namespace vk::platform {

namespace {

constexpr int RAISE_SIGNAL = SIGUSR1;
volatile sig_atomic_t raise_arrived = 0;
volatile sig_atomic_t raise_taken = 0;

void on_raise(int) {
  raise_arrived = raise_arrived + 1;
}

void raise_handler_install() {
  struct sigaction sa {};
  sa.sa_handler = on_raise;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(RAISE_SIGNAL, &sa, nullptr);
}

// The process the lock file names; 0 when it names none.
pid_t holder_read(int fd) {
  char text[24] = {};
  ssize_t n = ::pread(fd, text, sizeof(text) - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  long pid = std::strtol(text, &end, 10);
  return pid > 1 && end != text ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor; the file stays
}

bool InstanceLock::lock_path(char* out, size_t cap) {
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  int n = run && run[0] == '/' && dir_exists(run)
              ? std::snprintf(out, cap, "%s/velkora.lock", run)
              : std::snprintf(out, cap, "/tmp/velkora-%ld.lock", static_cast<long>(getuid()));
  return n > 0 && static_cast<size_t>(n) < cap;
}

InstanceClaim InstanceLock::claim() {
  char path[4096];
  if (fd_ >= 0) return INSTANCE_FIRST;
  if (!lock_path(path, sizeof(path))) return INSTANCE_NO_LOCK;
  // Not through a link another user left in the shared temporary folder.
  int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != getuid()) {
    if (fd >= 0) ::close(fd);
    return INSTANCE_NO_LOCK;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    raise_handler_install();
    char text[24];
    int n = std::snprintf(text, sizeof(text), "%ld\n", static_cast<long>(getpid()));
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, text, static_cast<size_t>(n), 0) != n) {
      // The rule still holds; only the request to come forward cannot reach this copy.
    }
    return INSTANCE_FIRST;
  }
  const pid_t holder = holder_read(fd);
  ::close(fd);
  if (holder > 0) ::kill(holder, RAISE_SIGNAL);
  return INSTANCE_RUNNING;
}

bool InstanceLock::raise_requested() {
  if (raise_taken == raise_arrived) return false;
  raise_taken = raise_arrived;
  return true;
}

}  // namespace vk::platform
