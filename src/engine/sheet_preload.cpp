/*
 * Decodes every sheet the catalogue loads on a background thread, so that the sheet loader can
 * later take ready surfaces by path instead of decoding them itself. sheets_preload_begin fills
 * the table and starts the thread; sheet_preloaded_take waits for that thread and hands each
 * surface out once; sheets_preload_end waits too and frees whatever nobody took.
 */
#include "engine/sheet_preload.h"

#include <cstdio>
#include <cstring>
#include <future>

#include "engine/bitmap.h"
#include "engine/catalogue.h"
#include "engine/utility.h"

namespace vk {

namespace {

// One sheet to decode: its full path, and the surface once decoded, null until then or if decoding
// failed.
struct Preload {
  char path[SHEET_PATH_LEN];
  Surface* surface;
};
Preload preloads[SHEET_COUNT];
int preload_count = 0;
// The decoding thread; it alone writes the surfaces of the table until it is waited for.
std::future<void> decoding;

// Runs on the decoding thread; preload_count and the paths are fixed before it starts.
void decode_all() {
  for (int i = 0; i < preload_count; ++i)
    preloads[i].surface = bitmap_file_decode(preloads[i].path);
}

}  // namespace

void sheets_preload_begin() {
  // Waits for and frees any earlier preload, so that two threads never write the same table.
  sheets_preload_end();
  for (int i = 0; i < sprite_catalogue_rows && preload_count < SHEET_COUNT; ++i) {
    const catalogue_row& r = sprite_catalogue[i];
    if ((r.op != CAT_LOAD && r.op != CAT_LOAD_COL) || !r.name || !*r.name) continue;
    // The same path the sheet loader makes for the sheet.
    char rel[SHEET_PATH_LEN];
    // A name too long for SHEET_PATH_LEN is cut short by snprintf and will then match no path the
    // loader asks for.
    std::snprintf(rel, sizeof(rel), "vlk_bmp16/%s.bmp", r.name);
    Preload& p = preloads[preload_count++];
    std::snprintf(p.path, sizeof(p.path), "%s", data_path_make(rel));
    p.surface = nullptr;
  }
  decoding = std::async(std::launch::async, decode_all);
}

Surface* sheet_preloaded_take(const char* path) {
  if (!decoding.valid() || !path || !*path) return nullptr;
  decoding.wait();
  for (int i = 0; i < preload_count; ++i) {
    Preload& p = preloads[i];
    if (p.surface && std::strcmp(p.path, path) == 0) {
      Surface* s = p.surface;
      // Nulled, so that the caller now owns the surface and sheets_preload_end does not free it.
      p.surface = nullptr;
      return s;
    }
  }
  return nullptr;
}

void sheets_preload_end() {
  // get() waits for the thread before its surfaces are freed.
  if (decoding.valid()) decoding.get();
  for (int i = 0; i < preload_count; ++i) surface_free(preloads[i].surface);
  preload_count = 0;
}

}  // namespace vk
