// datakit DIR [DATA_SOURCE_DIR]: writes a complete installation directory of the game into DIR.
// datakit --icons DIR: writes the program's icon into DIR/hicolor, the layout of the icon theme.
#include <cstdio>
#include <cstring>

#include "datakit.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
    std::string error;
    if (!datakit::write_icons(argv[2], error)) {
      std::fprintf(stderr, "datakit: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: datakit DIR [DATA_SOURCE_DIR]\n       datakit --icons DIR\n");
    return 2;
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
