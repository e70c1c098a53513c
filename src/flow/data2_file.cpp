#include "flow/data2_file.h"

#include <fcntl.h>

#include <cstdio>
#include <string>

#include "engine/utility.h"
#include "platform/sjis.h"

namespace vk {

int data2_file_open(const char* name) {
  std::string rel = std::string("A:DATA2/") + name;
  const char* path = data_path_make(rel.c_str());
  int fd = path[0] ? open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) {
    // The host's terminal reads UTF-8, not the game's Shift-JIS.
    char line[1200];
    std::snprintf(line, sizeof(line), "%s ファイルがありません", path[0] ? path : rel.c_str());
    std::printf("%s\n", platform::sjis_to_utf8(line).c_str());
    std::fflush(stdout);
  }
  return fd;
}

}  // namespace vk
