#include "flow/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/utility.h"
#include "flow/game_files.h"
#include "platform/paths.h"

namespace vk {

namespace {

bool write_whole(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool open_failure_is_missing() {
  return errno == ENOENT || errno == ENOTDIR;
}

long file_whole_read(const char* name, void* out, size_t cap, const size_t* sizes, int n,
                     uint32_t* stamp) {
  const char* path = data_path_make(name);
  if (!path[0]) return FILE_NOT_FOUND;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return open_failure_is_missing() ? FILE_NOT_FOUND : FILE_DAMAGED;
  struct stat st;
  long result = FILE_DAMAGED;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    for (int i = 0; i < n; ++i) {
      if (static_cast<long long>(sizes[i]) != st.st_size || sizes[i] > cap) continue;
      auto* p = static_cast<uint8_t*>(out);
      size_t done = 0;
      while (done < sizes[i]) {
        int want = static_cast<int>(sizes[i] - done > 65535 ? 65535 : sizes[i] - done);
        int got = block_read(fd, p + done, want);
        if (got <= 0) break;
        done += static_cast<size_t>(got);
      }
      if (done == sizes[i]) result = static_cast<long>(done);
      break;
    }
  }
  if (stamp) file_date_get(fd, stamp);
  ::close(fd);
  return result;
}

int file_blocks_write(const char* name, const void* const* blocks, const size_t* sizes, int n) {
  const char* made = data_path_make(name);
  if (!made[0]) return FILE_NOT_CREATED;
  std::string path = made;
  size_t slash = path.rfind('/');
  if (slash != std::string::npos && !platform::dir_make(path.substr(0, slash).c_str()))
    return FILE_NOT_CREATED;
  return file_blocks_write_at(path.c_str(), blocks, sizes, n);
}

namespace {

// Copies what the file at fd holds from offset on to out; true when all of it was copied.
bool tail_copy(int fd, off_t offset, int out) {
  if (::lseek(fd, offset, SEEK_SET) != offset) return false;
  uint8_t chunk[4096];
  for (;;) {
    const int got = block_read(fd, chunk, sizeof(chunk));
    if (got < 0) return false;
    if (got == 0) return true;
    if (!write_whole(out, chunk, static_cast<size_t>(got))) return false;
  }
}

// The n blocks, then the old file's bytes from keep_from on when keep_from is not negative,
// into the temporary file; which then takes the old file's place.
int temp_file_write(const char* path, const void* const* blocks, const size_t* sizes, int n,
                    off_t keep_from) {
  const std::string target = path;
  const std::string temp = target + ".new";
  // A temporary file left by a write that was cut off (the program killed in a save) goes first,
  // whatever its permissions; it never held anything the game had finished writing.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FILE_NOT_CREATED;
  bool ok = true;
  for (int i = 0; i < n && ok; ++i)
    ok = write_whole(fd, static_cast<const uint8_t*>(blocks[i]), sizes[i]);
  if (ok && keep_from >= 0) {
    const int old = ::open(path, O_RDONLY | O_CLOEXEC);
    if (old >= 0) {
      struct stat st;
      if (::fstat(old, &st) != 0 || !S_ISREG(st.st_mode))
        ok = false;
      else if (st.st_size > keep_from)
        ok = tail_copy(old, keep_from, fd);
      ::close(old);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return FILE_NOT_WRITTEN;
  }
  // The rename lives in the folder: until the folder is on the disk, a power cut can bring back
  // the old file or none at all.
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : target.substr(0, slash);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return FILE_WRITE_OK;
}

}  // namespace

int file_blocks_write_at(const char* path, const void* const* blocks, const size_t* sizes, int n) {
  return temp_file_write(path, blocks, sizes, n, -1);
}

int file_head_write_at(const char* path, const void* head, size_t size) {
  const void* blocks[] = {head};
  const size_t sizes[] = {size};
  return temp_file_write(path, blocks, sizes, 1, static_cast<off_t>(size));
}

}  // namespace vk
