// The data kit: writes a complete installation directory of the game (data files, maps,
// pictures, sounds, music and the program marker file) from the sources in data/.
#pragma once
#include <string>
#include <vector>

namespace datakit {

struct Kit {
  std::string dir;                 // the installation directory, ending in '/'
  std::string source;              // the data/ folder of the sources
  std::string error;               // what went wrong, when a writer fails
  std::vector<std::string> notes;  // what the writers report beside the files (printed)
};

// Writes everything; false with kit.error set on the first failure.
bool write_all(Kit& kit);
// The installation in kit.dir: a copy of `written` (one this run wrote already) when it names a
// folder, else written afresh; false with kit.error set.
bool write_or_copy(Kit& kit, const char* written);

// Writes one file below kit.dir (rel uses '/'); false with kit.error set.
bool write_file(Kit& kit, const std::string& rel, const void* data, size_t size);
bool write_file(Kit& kit, const std::string& rel, const std::string& bytes);

// The campaign scripts of data/campaigns as MAP/CAMPnn.VKT.
bool write_campaigns(Kit& kit);
// The ending backgrounds and photographs, and their palette banks DATA1/ENDINGP.VKD.
bool write_ending_pictures(Kit& kit);
bool write_ending_palettes(Kit& kit);

// The program's icon as DIR/hicolor/NxN/apps/velkora.png in each size of the icon theme; false
// with error set.
bool write_icons(const std::string& dir, std::string& error);

// The folders and the marker file that proves the directory is an installation.
bool write_tree(Kit& kit);

}  // namespace datakit
