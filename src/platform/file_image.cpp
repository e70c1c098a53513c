/*
 * Reads a whole regular file into one allocated buffer that the object owns and frees, or leaves
 * it empty on any failure. pages_populate asks the system to make a range's whole pages resident
 * in one call.
 */
#include "platform/file_image.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#ifndef MADV_POPULATE_WRITE
// Defined here when the system headers lack it, so the call still compiles there.
#define MADV_POPULATE_WRITE 23
#endif

namespace vk::platform {

FileImage::FileImage(const char* path, size_t max_size) {
  if (!path || !*path) return;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
      static_cast<uint64_t>(st.st_size) <= max_size) {
    const size_t size = static_cast<size_t>(st.st_size);
    auto* buf = static_cast<uint8_t*>(std::malloc(size));
    size_t got = 0;
    // read may return fewer bytes than asked, so the loop keeps reading; an error or an early end
    // stops it, and the partly filled buffer is freed below.
    while (buf && got < size) {
      ssize_t n = ::read(fd, buf + got, size - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (buf && got == size) {
      data_ = buf;
      size_ = size;
    } else {
      std::free(buf);
    }
  }
  ::close(fd);
}

FileImage::~FileImage() {
  std::free(data_);
}

void pages_populate(void* p, size_t bytes) {
  static const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  // The range is rounded inward to whole pages: with 4096-byte pages, p = 5000 and 10000 bytes
  // give first 8192 and end 12288, so one page.
  const uintptr_t first = (at + page - 1) & ~(page - 1);
  const uintptr_t end = (at + bytes) & ~(page - 1);
  if (!p || end <= first) return;
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

}  // namespace vk::platform
