// datakit DIR [DATA_SOURCE_DIR]: writes a complete installation directory of the game into DIR.
// datakit --icons DIR: writes the program's icon into DIR/hicolor, the layout of the icon theme.
#include <cstdio>
#include <cstring>

#include "datakit.h"

namespace {

int usage(const char* why, const char* what) {
  std::fprintf(stderr,
               "datakit: %s%s\nusage: datakit DIR [DATA_SOURCE_DIR]\n       datakit --icons DIR\n",
               why, what);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc >= 2 && std::strcmp(argv[1], "--icons") == 0;
  // A word that starts like an option is a mistyped one, never a folder to write into.
  for (int i = icons ? 2 : 1; i < argc; ++i)
    if (argv[i][0] == '-') return usage("unknown argument ", argv[i]);
  if (icons ? argc != 3 : argc != 2 && argc != 3) return usage("wrong number of arguments", "");
  for (int i = 1; i < argc; ++i)
    if (!argv[i][0]) return usage("an empty folder name", "");
  if (icons) {
    std::string error;
    if (!datakit::write_icons(argv[2], error)) {
      std::fprintf(stderr, "datakit: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  datakit::Kit kit;
  kit.dir = argv[1];
  if (argc == 3) kit.source = argv[2];
  if (!datakit::write_all(kit)) {
    std::fprintf(stderr, "datakit: %s\n", kit.error.c_str());
    return 1;
  }
  for (const std::string& note : kit.notes) std::printf("%s\n", note.c_str());
  std::printf("datakit: wrote %s\n", kit.dir.c_str());
  return 0;
}
