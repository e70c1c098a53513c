// Opening and reading the data files below the installation directory.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/shell.h"
#include "engine/utility.h"
#include "platform/sjis.h"
#include "world/world.h"

namespace vk {

namespace {

// "ファイル<path>" + what, naming the path without its drive, e.g. DATA2/UNIT1.VKD.
void file_report(const char* name, int where, const char* what) {
  // The prefix follows where: 1 and 2 choose a data directory, any other value uses the name
  // alone.
  char path[80];
  std::snprintf(path, sizeof(path), "%s%s",
                where == 1   ? "A:DATA1/"
                : where == 2 ? "A:DATA2/"
                             : "",
                name);
  char text[400];
  // The first two characters are dropped when there are at least two; e.g. A:DATA2/UNIT1.VKD is
  // shown as DATA2/UNIT1.VKD.
  std::snprintf(text, sizeof(text), "ファイル%s%s", path[0] && path[1] ? path + 2 : path, what);
  if (!error_box_shown(text))  // a tool's terminal reads UTF-8, not the game's own bytes
    std::fprintf(stderr, "%s\n", platform::sjis_to_utf8(text).c_str());
}

}  // namespace

int data_file_open(const char* name, int where) {
  int fd = data_file_open_quiet(name, where);
  if (fd < 0) file_report(name, where, "がありません");
  return fd;
}

void data_file_damaged(const char* name, int where) {
  file_report(name, where, "が壊れています");
}

int data_file_open_quiet(const char* name, int where) {
  std::string path;
  if (where == 1)
    path = std::string("A:DATA1/") + name;
  else if (where == 2)
    path = std::string("A:DATA2/") + name;
  else
    path = name;
  const char* full = data_path_make(path.c_str());
  // An empty path from data_path_make fails with -1 without trying to open.
  return full[0] ? ::open(full, O_RDONLY) : -1;
}

void data_file_close(int fd) {
  if (fd >= 0) ::close(fd);
}

bool data_file_read(int fd, long offset, void* out, size_t size) {
  if (fd < 0 || offset < 0) return false;
  size_t done = 0;
  auto* p = static_cast<char*>(out);
  // pread may return fewer bytes than asked, so reading goes on from the reached offset; end of
  // file or an error returns false, leaving out partly filled.
  while (done < size) {
    ssize_t n = ::pread(fd, p + done, size - done, offset + static_cast<long>(done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

int unit_file_open() {
  char name[] = "UNIT1.VKD";
  // Character 4 is the digit: era 0 reads UNIT1.VKD, any other era UNIT2.VKD.
  name[4] = static_cast<char>('1' + (opt_block.era != 0 ? 1 : 0));
  return data_file_open(name, 2);
}

}  // namespace vk
