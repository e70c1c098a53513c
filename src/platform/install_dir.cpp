#include "platform/install_dir.h"

#include <unistd.h>

#include "platform/paths.h"

#ifndef VK_INSTALL_DATADIR
#define VK_INSTALL_DATADIR ""
#endif
#ifndef VK_DATA_FROM_BINDIR
#define VK_DATA_FROM_BINDIR ""
#endif
#ifndef VK_DATA_FROM_TOOLDIR
#define VK_DATA_FROM_TOOLDIR ""
#endif

namespace vk::platform {

const char* const INSTALL_KEY = "SOFTWARE\\Quellbrook\\Velkora\\1.0";
const char* const INSTALL_VALUE = "dstpath";

namespace {

// The folder of the running program, ending in '/'; empty when the system does not say.
std::string program_folder() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string with_slash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

}  // namespace

std::string installed_folder() {
  // The game lies in the programs' folder and the maintainer's tools one level further down;
  // both reach the data folder by the paths the install rules laid out.
  const std::string here = program_folder();
  if (!here.empty()) {
    for (const char* rel : {VK_DATA_FROM_BINDIR, VK_DATA_FROM_TOOLDIR}) {
      if (!*rel) continue;
      std::string dir = with_slash(here + rel);
      if (dir_exists(dir.c_str())) return dir;
    }
  }
  std::string prefix = with_slash(VK_INSTALL_DATADIR);
  if (!prefix.empty() && dir_exists(prefix.c_str())) return prefix;
  return {};
}

void install_value_default(ConfigIni& config) {
  std::string value;
  if (config.get(INSTALL_KEY, INSTALL_VALUE, value) && !value.empty()) return;
  std::string dir = installed_folder();
  if (!dir.empty()) config.set(INSTALL_KEY, INSTALL_VALUE, dir);
}

}  // namespace vk::platform
