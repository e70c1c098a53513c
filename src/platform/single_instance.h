// One copy of the game per user: the first copy holds a lock on a file in the user's own lock
// folder, /tmp/velkora-UID, the one place every copy of the user finds whatever its environment
// says (a copy started from a desktop launcher and one from a bare shell alike), and whichever
// display it runs on, as they all share the same saves. The lock file is never removed: a copy
// that unlinked it on leaving could let two later copies lock two different files. A second copy
// asks the first to come forward through the socket the first copy listens on beside the lock,
// in a folder no other user may enter, so the request reaches that copy and nothing else. When
// another user has taken the lock folder's name first, the lock moves to the player's own data
// folder under the home the system names for the user, which no one else can own, so that a
// second copy is still caught.
#pragma once
#include <cstddef>

namespace vk::platform {

enum InstanceClaim {
  INSTANCE_FIRST,    // the lock is ours
  INSTANCE_RUNNING,  // another copy holds it and has been asked to come forward
  INSTANCE_NO_LOCK,  // no lock can be made here: the game runs without the rule
};

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The lock in the user's lock folder.
  InstanceClaim claim();
  // The lock in the given folder instead (the tests' own), made the same way.
  InstanceClaim claim_in(const char* folder);
  // The lock in the first folder, or in the second (made only then, with its parents) when none
  // can be made in the first.
  InstanceClaim claim_in(const char* folder, const char* fallback);
  // True once for the requests of later copies to come forward since the last call; only the
  // copy holding the lock hears them.
  bool raise_requested();
  // The user's lock folder, the same for every copy of the user.
  static bool lock_folder(char* out, size_t cap);
  // The folder the lock moves to when the lock folder is not the user's: the player's data
  // folder under the user's home as the system names it, whatever the environment says.
  static bool fallback_folder(char* out, size_t cap);

 private:
  int fd_ = -1;      // the locked file
  int listen_ = -1;  // the socket later copies reach
  char socket_path_[108] = {};
};

}  // namespace vk::platform
