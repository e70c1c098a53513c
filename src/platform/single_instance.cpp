#include "platform/single_instance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"

namespace vk::platform {

namespace {

constexpr const char* LOCK_NAME = "velkora.lock";
constexpr const char* SOCKET_NAME = "velkora.raise";

// The folder made for the user alone, or found so: a real folder (not a link another user left
// in the shared temporary folder) that is the user's own, which no one else may enter.
bool folder_own(const char* folder) {
  if (::mkdir(folder, 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (::lstat(folder, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
  return (st.st_mode & 077) == 0 || ::chmod(folder, 0700) == 0;
}

// The socket's address in the folder; false when the path does not fit one.
bool socket_address(const char* folder, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof(addr));
  addr.sun_family = AF_UNIX;
  const int n = std::snprintf(addr.sun_path, sizeof(addr.sun_path), "%s/%s", folder, SOCKET_NAME);
  return n > 0 && static_cast<size_t>(n) < sizeof(addr.sun_path);
}

// The holder's socket: one a killed copy left is replaced, which only the holder of the lock
// does. -1 when none can be made: the rule still holds, only the requests cannot arrive.
int socket_listen(const sockaddr_un& addr) {
  ::unlink(addr.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A later copy's request: a connection, which is all the holder needs to hear. It never waits,
// not even on a holder whose queue is full.
void socket_ask(const sockaddr_un& addr) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
    // The holder listens nowhere: it cannot be asked, and still holds the lock.
  }
  ::close(fd);
}

}  // namespace

InstanceLock::~InstanceLock() {
  if (listen_ >= 0) {
    // Still the holder here, so the socket is ours to take away.
    ::unlink(socket_path_);
    ::close(listen_);
  }
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor; the file stays
}

bool InstanceLock::lock_folder(char* out, size_t cap) {
  const int n = std::snprintf(out, cap, "/tmp/velkora-%ld", static_cast<long>(getuid()));
  return n > 0 && static_cast<size_t>(n) < cap;
}

bool InstanceLock::fallback_folder(char* out, size_t cap) {
  passwd entry;
  passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(getuid(), &entry, buf, sizeof(buf), &found) != 0 || !found || !found->pw_dir ||
      found->pw_dir[0] != '/')
    return false;
  const int n = std::snprintf(out, cap, "%s/.local/share/velkora", found->pw_dir);
  return n > 0 && static_cast<size_t>(n) < cap;
}

InstanceClaim InstanceLock::claim() {
  char folder[64], fallback[4096];
  if (!lock_folder(folder, sizeof(folder))) return INSTANCE_NO_LOCK;
  if (!fallback_folder(fallback, sizeof(fallback))) return claim_in(folder);
  return claim_in(folder, fallback);
}

InstanceClaim InstanceLock::claim_in(const char* folder, const char* fallback) {
  const InstanceClaim first = claim_in(folder);
  if (first != INSTANCE_NO_LOCK) return first;
  // Only now is the fallback made: its parents as the game's first start makes the player's
  // folder, the folder itself by the claim, the user's alone.
  char parent[4096];
  const int n = std::snprintf(parent, sizeof(parent), "%s", fallback);
  char* slash =
      n > 0 && static_cast<size_t>(n) < sizeof(parent) ? std::strrchr(parent, '/') : nullptr;
  if (!slash) return first;
  *slash = 0;
  if (slash != parent && !dir_make(parent)) return first;
  return claim_in(fallback);
}

InstanceClaim InstanceLock::claim_in(const char* folder) {
  if (fd_ >= 0) return INSTANCE_FIRST;
  char path[4096];
  sockaddr_un addr;
  const int n = std::snprintf(path, sizeof(path), "%s/%s", folder, LOCK_NAME);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof(path) || !socket_address(folder, addr) ||
      !folder_own(folder))
    return INSTANCE_NO_LOCK;
  int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != getuid()) {
    if (fd >= 0) ::close(fd);
    return INSTANCE_NO_LOCK;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    listen_ = socket_listen(addr);
    std::snprintf(socket_path_, sizeof(socket_path_), "%s", addr.sun_path);
    return INSTANCE_FIRST;
  }
  ::close(fd);
  socket_ask(addr);
  return INSTANCE_RUNNING;
}

bool InstanceLock::raise_requested() {
  if (listen_ < 0) return false;
  bool asked = false;
  for (int fd; (fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    ::close(fd);
    asked = true;
  }
  return asked;
}

}  // namespace vk::platform
