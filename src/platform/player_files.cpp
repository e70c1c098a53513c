#include "platform/player_files.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_image.h"
#include "platform/paths.h"

namespace vk::platform {

namespace {

// A folder of the installation and the one file of it the game writes (null: every file).
struct PlayerFile {
  const char* folder;
  const char* name;
};
constexpr PlayerFile PLAYER_FILES[] = {
    {"NEXT", nullptr},        // saved games, campaign saves, the carry-over TEMP.VKM
    {"MAP", "CAMP09.VKT"},    // the unlock table of the single maps
    {"DATA2", "OPTION.VKP"},  // the options
};

// Copies the next path component of p (after any separators) into out; its length, 0 at the end.
size_t component(const char*& p, char* out, size_t cap) {
  while (*p == '/' || *p == '\\') ++p;
  size_t n = 0;
  while (p[n] && p[n] != '/' && p[n] != '\\') ++n;
  if (n >= cap) n = 0;
  std::memcpy(out, p, n);
  out[n] = 0;
  p += n;
  return n;
}

}  // namespace

bool player_file(const char* rel) {
  char folder[64], name[64], more[8];
  const char* p = rel;
  if (!component(p, folder, sizeof(folder)) || !component(p, name, sizeof(name))) return false;
  if (component(p, more, sizeof(more)) || *p) return false;  // deeper than folder/name
  for (const PlayerFile& f : PLAYER_FILES)
    if (strcasecmp(folder, f.folder) == 0 && (!f.name || strcasecmp(name, f.name) == 0))
      return true;
  return false;
}

bool player_folder(char* out, size_t cap) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  int n = -1;
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  if (xdg && xdg[0] == '/')
    n = std::snprintf(out, cap, "%s/velkora/", xdg);
  else if (home && *home)
    n = std::snprintf(out, cap, "%s/.local/share/velkora/", home);
  return n > 0 && static_cast<size_t>(n) < cap;
}

bool install_writable(const char* dir, const char* path) {
  char folder[4096];
  size_t len = std::strlen(path);
  while (len > 0 && path[len - 1] != '/') --len;
  if (len == 0 || len >= sizeof(folder)) return ::access(dir, W_OK) == 0;
  std::memcpy(folder, path, len);
  folder[len] = 0;
  return dir_exists(folder) ? ::access(folder, W_OK) == 0 : ::access(dir, W_OK) == 0;
}

bool file_bring_over(const char* from, const char* to) {
  char temp[4096], folder[4096];
  size_t len = std::strlen(to);
  if (std::snprintf(temp, sizeof(temp), "%s.new", to) >= static_cast<int>(sizeof(temp)) ||
      len >= sizeof(folder))
    return false;
  std::memcpy(folder, to, len + 1);
  if (char* slash = std::strrchr(folder, '/')) *slash = 0;
  struct stat st;
  if (!folder[0] || ::stat(from, &st) != 0 || !S_ISREG(st.st_mode) || !dir_make(folder))
    return false;
  // The game's files are small; a larger one is no file of the game's to bring.
  FileImage image(from, 64u << 20);
  if (!image.ok() && st.st_size != 0) return false;
  FILE* out = std::fopen(temp, "wb");
  if (!out) return false;
  bool ok = image.size() == 0 || std::fwrite(image.data(), 1, image.size(), out) == image.size();
  ok = std::fflush(out) == 0 && ok;
  // The copy keeps the installation's date, which the lists of saved games show.
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ok = ok && ::futimens(fileno(out), times) == 0 && ::fsync(fileno(out)) == 0;
  ok = std::fclose(out) == 0 && ok;
  if (!ok || std::rename(temp, to) != 0) {
    ::unlink(temp);
    return false;
  }
  return true;
}

}  // namespace vk::platform
