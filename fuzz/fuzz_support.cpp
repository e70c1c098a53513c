#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/paths.h"

namespace fuzz {

const std::string& scratch_dir() {
  static std::string dir = [] {
    char buf[] = "/tmp/velkora-fuzz-XXXXXX";
    const char* made = mkdtemp(buf);
    return std::string(made ? made : "/tmp") + "/";
  }();
  return dir;
}

std::string write_input(const char* rel, const uint8_t* data, size_t size) {
  std::string path = scratch_dir() + rel;
  size_t slash = path.rfind('/');
  vk::platform::dir_make(path.substr(0, slash).c_str());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return path;
}

}  // namespace fuzz
