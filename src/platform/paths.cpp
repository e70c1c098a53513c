#include "platform/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/player_files.h"

namespace vk::platform {

namespace {

// Finds the entry of dir whose name equals name without regard to case; copies its real name.
bool match_component(const char* dir, const char* name, char* real, size_t cap) {
  DIR* d = opendir(dir[0] ? dir : ".");
  if (!d) return false;
  bool found = false;
  while (struct dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name) == 0 && std::strlen(e->d_name) < cap) {
      std::strcpy(real, e->d_name);
      found = true;
      if (std::strcmp(e->d_name, name) == 0) break;  // an exact match wins
    }
  }
  closedir(d);
  return found;
}

// Joins dir and rel, each component of rel matched without regard to case.
bool resolve_below(const char* dir, const char* rel, char* out, size_t cap) {
  if (cap == 0) return false;
  size_t len = std::strlen(dir);
  if (len + 1 >= cap) return false;
  std::memcpy(out, dir, len);
  out[len] = 0;
  for (size_t i = 0; i < len; ++i)
    if (out[i] == '\\') out[i] = '/';
  if (len > 0 && out[len - 1] != '/') {
    out[len++] = '/';
    out[len] = 0;
  }
  const char* p = rel;
  char comp[256];
  char real[256];
  while (*p) {
    while (*p == '/' || *p == '\\') ++p;
    if (!*p) break;
    size_t n = 0;
    while (p[n] && p[n] != '/' && p[n] != '\\') ++n;
    if (n >= sizeof(comp)) return false;
    std::memcpy(comp, p, n);
    comp[n] = 0;
    p += n;
    const char* use = comp;
    if (std::strcmp(comp, ".") != 0 && std::strcmp(comp, "..") != 0) {
      struct stat st;
      char probe_dir[4096];
      if (len >= sizeof(probe_dir)) return false;
      std::memcpy(probe_dir, out, len);
      probe_dir[len] = 0;
      // Take the name as written when it exists; otherwise look for it in another case.
      char full[4096];
      if (len + n + 1 > sizeof(full)) return false;
      std::memcpy(full, out, len);
      std::memcpy(full + len, comp, n + 1);
      if (stat(full, &st) != 0 && match_component(probe_dir, comp, real, sizeof(real))) use = real;
    }
    size_t ul = std::strlen(use);
    if (len + ul + 2 > cap) return false;
    std::memcpy(out + len, use, ul);
    len += ul;
    if (*p) out[len++] = '/';
    out[len] = 0;
  }
  return true;
}

}  // namespace

bool path_resolve(const char* dir, const char* rel, char* out, size_t cap) {
  if (!resolve_below(dir, rel, out, cap)) return false;
  if (!player_file(rel) || install_writable(dir, out)) return true;
  char home[4096], mine[4096];
  if (!player_folder(home, sizeof(home)) || !resolve_below(home, rel, mine, sizeof(mine)))
    return true;
  // Reads find the player's copy first. A file only the installation holds (the unlock table
  // the kit ships) is brought over the first time it is named, so that reading it and writing
  // it again both work as they do in a folder of one's own; where it cannot be, the
  // installation's copy is still read.
  if (!file_exists(mine) && file_exists(out) && !file_bring_over(out, mine)) return true;
  if (std::strlen(mine) >= cap) return false;
  std::memcpy(out, mine, std::strlen(mine) + 1);
  return true;
}

bool file_exists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool dir_exists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool dir_readable(const char* path) {
  DIR* d = opendir(path);
  if (!d) return false;
  closedir(d);
  return true;
}

bool dir_make(const char* path) {
  char buf[4096];
  size_t len = std::strlen(path);
  if (len == 0 || len >= sizeof(buf)) return false;
  std::memcpy(buf, path, len + 1);
  for (size_t i = 1; i <= len; ++i) {
    if (buf[i] == '/' || buf[i] == 0) {
      char keep = buf[i];
      buf[i] = 0;
      if (mkdir(buf, 0755) != 0 && errno != EEXIST) return false;
      buf[i] = keep;
    }
  }
  return dir_exists(path);
}

}  // namespace vk::platform
