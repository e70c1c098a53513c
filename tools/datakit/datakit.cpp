/*
 * Builds a game installation directory. write_all fills in a default source folder, creates the
 * folder tree and its marker file, then runs each writer in a fixed order, stopping at the first
 * failure with kit.error set. write_file joins kit.dir and a relative path directly, so write_tree
 * must run first to give kit.dir its trailing slash. write_or_copy instead copies a folder that an
 * earlier run wrote, when one is named.
 */
#include "datakit.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "map_source.h"
#include "music_midi.h"
#include "platform/paths.h"
#include "sheets_canvas.h"
#include "units.h"

namespace datakit {

namespace {
const char* const FOLDERS[] = {"DATA1",     "DATA2",    "MAP",       "NEXT",
                               "vlk_bmp16", "vlk_midi", "vlk_exData"};
}

bool write_file(Kit& kit, const std::string& rel, const void* data, size_t size) {
  std::string path = kit.dir + rel;
  size_t slash = path.rfind('/');
  // Makes the file's parent folder first; a path with no '/' at all (empty kit.dir, top-level
  // file) skips this step.
  if (slash != std::string::npos && !vk::platform::dir_make(path.substr(0, slash).c_str())) {
    kit.error = "cannot create the folder of " + path;
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    kit.error = "cannot write " + path;
    return false;
  }
  // A zero size skips fwrite, so an empty file is still created.
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  // fclose is evaluated before ok, so the file is closed even after a failed write, and a failed
  // close also counts as a failure.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) kit.error = "cannot write " + path;
  return ok;
}

bool write_file(Kit& kit, const std::string& rel, const std::string& bytes) {
  return write_file(kit, rel, bytes.data(), bytes.size());
}

bool write_tree(Kit& kit) {
  if (!kit.dir.empty() && kit.dir.back() != '/') kit.dir.push_back('/');
  if (!vk::platform::dir_make(kit.dir.c_str())) {
    kit.error = "cannot create " + kit.dir;
    return false;
  }
  for (const char* folder : FOLDERS) {
    std::string path = kit.dir + folder;
    if (!vk::platform::dir_make(path.c_str())) {
      kit.error = "cannot create " + path;
      return false;
    }
  }
  // The game only tests that this file exists; it is never opened or run.
  return write_file(kit, "Velkora.exe", std::string("Velkora installation marker\n"));
}

bool write_all(Kit& kit) {
  // With no source given, the build-time default folder is used.
  if (kit.source.empty()) kit.source = VK_DATA_SOURCE_DIR;
  if (!write_tree(kit)) return false;
  if (!write_music(kit)) return false;
  if (!write_units(kit)) return false;
  if (!write_sprite_sheets(kit)) return false;
  if (!write_opening_pictures(kit)) return false;
  if (!write_maps(kit)) return false;
  if (!write_campaigns(kit)) return false;
  if (!write_ending_pictures(kit) || !write_ending_palettes(kit)) return false;
  return true;
}

bool write_or_copy(Kit& kit, const char* written) {
  if (!written || !*written) return write_all(kit);
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(kit.dir, ec);
  // The copy runs only if the folders were created; both steps report through the same error code.
  if (!ec)
    fs::copy(written, kit.dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             ec);
  if (ec) {
    kit.error = std::string("cannot copy the installation ") + written + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace datakit
