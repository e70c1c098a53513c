// One copy of the game per user: the first copy holds a lock on a file in the user's runtime
// folder ($XDG_RUNTIME_DIR where it exists, else the temporary folder), whichever display it
// runs on, as they all share the same saves. The lock file is never removed: a copy that
// unlinked it on leaving could let two later copies lock two different files. A second copy
// asks the first to come forward, with a signal to the process the lock file names.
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

  InstanceClaim claim();
  // True once for each request of a later copy to come forward since the last call.
  static bool raise_requested();
  // The lock file: velkora.lock in the runtime folder, or velkora-UID.lock in /tmp.
  static bool lock_path(char* out, size_t cap);

 private:
  int fd_ = -1;
};

}  // namespace vk::platform
