#include "engine/sprite.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/bitmap.h"
#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/sheet_preload.h"
#include "engine/utility.h"
#include "engine/video.h"

namespace vk {

sprite_info_rec spriteInfo[SPRITE_COUNT];
int sheet_next = 0;
char sheet_files[SHEET_SLOTS][SHEET_PATH_LEN];
int16_t sprite_next = 0;
int night_flag = 0;
int16_t blink_phase = 0;

// Aircraft pictures: {id, column, y, width, height}, column and width in 8-pixel units. Fighters
// take 4 columns and bombers 8, 31 rows each, flowed in rows of 32 pixels over the upper half of
// the 640 x 400 sheet, so that each point-mirrored copy (the second picture of the same aircraft)
// lies in the lower half and never overlaps another picture. The picture archives hold every
// picture in the same size, which the data sheets place by. Each nation's block lists its
// fighters first; the last sheet carries three nations; the missiles are 4 x 8 in one row.
const plane_place_rec plane_sprite_places[] = {
    {1, 0, 0, 4, 31},     {2, 4, 0, 4, 31},     {3, 8, 0, 4, 31},     {4, 12, 0, 4, 31},
    {5, 16, 0, 4, 31},    {6, 20, 0, 4, 31},    {7, 24, 0, 4, 31},    {8, 28, 0, 4, 31},
    {9, 32, 0, 4, 31},    {10, 36, 0, 4, 31},   {11, 40, 0, 4, 31},   {12, 44, 0, 4, 31},
    {13, 48, 0, 4, 31},   {14, 52, 0, 4, 31},   {15, 56, 0, 4, 31},   {16, 60, 0, 4, 31},
    {17, 64, 0, 4, 31},   {18, 68, 0, 4, 31},   {19, 72, 0, 4, 31},   {20, 76, 0, 4, 31},
    {21, 0, 32, 4, 31},   {22, 4, 32, 4, 31},   {23, 8, 32, 4, 31},   {24, 12, 32, 4, 31},
    {25, 16, 32, 4, 31},  {26, 20, 32, 4, 31},  {27, 24, 32, 4, 31},  {28, 28, 32, 4, 31},
    {29, 32, 32, 8, 31},  {30, 40, 32, 8, 31},  {31, 48, 32, 8, 31},  {32, 56, 32, 8, 31},
    {33, 64, 32, 8, 31},  {34, 72, 32, 8, 31},  {35, 0, 64, 8, 31},   {36, 8, 64, 8, 31},
    {37, 16, 64, 8, 31},  {38, 24, 64, 8, 31},  {39, 32, 64, 8, 31},  {40, 40, 64, 8, 31},
    {41, 48, 64, 8, 31},  {42, 56, 64, 8, 31},  {43, 64, 64, 8, 31},  {44, 72, 64, 8, 31},
    {45, 0, 96, 8, 31},   {46, 8, 96, 8, 31},   {47, 16, 96, 8, 31},  {0, 0, 0, 0, 0},
    {51, 0, 0, 4, 31},    {52, 4, 0, 4, 31},    {53, 8, 0, 4, 31},    {54, 12, 0, 4, 31},
    {55, 16, 0, 4, 31},   {56, 20, 0, 4, 31},   {57, 24, 0, 4, 31},   {58, 28, 0, 4, 31},
    {59, 32, 0, 4, 31},   {60, 36, 0, 4, 31},   {61, 40, 0, 4, 31},   {62, 44, 0, 4, 31},
    {63, 48, 0, 4, 31},   {64, 52, 0, 4, 31},   {65, 56, 0, 4, 31},   {66, 60, 0, 4, 31},
    {67, 64, 0, 4, 31},   {68, 68, 0, 4, 31},   {69, 72, 0, 4, 31},   {70, 76, 0, 4, 31},
    {71, 0, 32, 4, 31},   {72, 4, 32, 4, 31},   {73, 8, 32, 4, 31},   {74, 12, 32, 4, 31},
    {75, 16, 32, 4, 31},  {76, 20, 32, 4, 31},  {77, 24, 32, 8, 31},  {78, 32, 32, 8, 31},
    {79, 40, 32, 8, 31},  {80, 48, 32, 8, 31},  {81, 56, 32, 8, 31},  {82, 64, 32, 8, 31},
    {83, 72, 32, 8, 31},  {84, 0, 64, 8, 31},   {85, 8, 64, 8, 31},   {86, 16, 64, 8, 31},
    {87, 24, 64, 8, 31},  {88, 32, 64, 8, 31},  {89, 40, 64, 8, 31},  {90, 48, 64, 8, 31},
    {91, 56, 64, 8, 31},  {92, 64, 64, 8, 31},  {93, 72, 64, 8, 31},  {0, 0, 0, 0, 0},
    {101, 0, 0, 4, 31},   {102, 4, 0, 4, 31},   {103, 8, 0, 4, 31},   {104, 12, 0, 4, 31},
    {105, 16, 0, 4, 31},  {106, 20, 0, 4, 31},  {107, 24, 0, 4, 31},  {108, 28, 0, 4, 31},
    {109, 32, 0, 4, 31},  {110, 36, 0, 4, 31},  {111, 40, 0, 4, 31},  {112, 44, 0, 4, 31},
    {113, 48, 0, 4, 31},  {114, 52, 0, 4, 31},  {115, 56, 0, 4, 31},  {116, 60, 0, 4, 31},
    {117, 64, 0, 4, 31},  {118, 68, 0, 4, 31},  {119, 72, 0, 4, 31},  {120, 76, 0, 4, 31},
    {121, 0, 32, 4, 31},  {122, 4, 32, 4, 31},  {123, 8, 32, 4, 31},  {124, 12, 32, 4, 31},
    {125, 16, 32, 8, 31}, {126, 24, 32, 8, 31}, {127, 32, 32, 8, 31}, {128, 40, 32, 8, 31},
    {129, 48, 32, 8, 31}, {130, 56, 32, 8, 31}, {131, 64, 32, 8, 31}, {132, 72, 32, 8, 31},
    {133, 0, 64, 8, 31},  {134, 8, 64, 8, 31},  {135, 16, 64, 8, 31}, {136, 24, 64, 8, 31},
    {137, 32, 64, 8, 31}, {138, 40, 64, 8, 31}, {139, 48, 64, 8, 31}, {140, 56, 64, 8, 31},
    {0, 0, 0, 0, 0},      {151, 0, 0, 4, 31},   {152, 4, 0, 4, 31},   {153, 8, 0, 4, 31},
    {154, 12, 0, 4, 31},  {155, 16, 0, 4, 31},  {156, 20, 0, 4, 31},  {157, 24, 0, 4, 31},
    {158, 28, 0, 4, 31},  {159, 32, 0, 8, 31},  {160, 40, 0, 8, 31},  {161, 48, 0, 8, 31},
    {162, 56, 0, 8, 31},  {163, 64, 0, 8, 31},  {164, 72, 0, 4, 31},  {165, 76, 0, 4, 31},
    {166, 0, 32, 4, 31},  {167, 4, 32, 4, 31},  {168, 8, 32, 4, 31},  {169, 12, 32, 4, 31},
    {170, 16, 32, 4, 31}, {171, 20, 32, 4, 31}, {172, 24, 32, 4, 31}, {173, 28, 32, 4, 31},
    {174, 32, 32, 8, 31}, {175, 40, 32, 8, 31}, {176, 48, 32, 8, 31}, {177, 56, 32, 8, 31},
    {178, 64, 32, 4, 31}, {179, 68, 32, 4, 31}, {180, 72, 32, 4, 31}, {181, 76, 32, 4, 31},
    {182, 0, 64, 4, 31},  {183, 4, 64, 4, 31},  {184, 8, 64, 4, 31},  {185, 12, 64, 4, 31},
    {186, 16, 64, 4, 31}, {187, 20, 64, 8, 31}, {188, 28, 64, 8, 31}, {189, 36, 64, 8, 31},
    {190, 44, 64, 8, 31}, {0, 0, 0, 0, 0},      {201, 19, 11, 4, 8},  {202, 23, 11, 4, 8},
    {203, 27, 11, 4, 8},  {204, 31, 11, 4, 8},  {205, 35, 11, 4, 8},  {206, 39, 11, 4, 8},
    {207, 43, 11, 4, 8},  {208, 47, 11, 4, 8},  {0, 0, 0, 0, 0},      {-1, 0, 0, 0, 0},
};
const int plane_sprite_place_rows = sizeof(plane_sprite_places) / sizeof(plane_sprite_places[0]);

namespace {

void sprite_unbind(sprite_info_rec& s) {
  s.surface = nullptr;
  s.lpssNo = -1;
}

// Defines one sprite on the sheet of slot (or unbound when the slot has no surface).
void sprite_define(int n, int left, int top, int width, int height, int opaque, int slot) {
  if (n < 0 || n >= SPRITE_COUNT) return;
  sprite_info_rec& s = spriteInfo[n];
  s.opaque = static_cast<int16_t>(opaque);
  s.width = static_cast<int16_t>(width);
  s.height = static_cast<int16_t>(height);
  s.left = left;
  s.top = top;
  s.right = left + width;
  s.bottom = top + height;
  Surface* surf = slot >= 0 && slot < SHEET_SLOTS ? lpSprite[slot] : nullptr;
  s.surface = surf;
  s.lpssNo = surf ? slot : -1;
}

// The slot of the sheet loaded last, or -1 when the last load failed.
int last_sheet = -1;
// A sheet that cannot be had leaves its pictures undrawn, and the panes built of them show
// whatever was there before: the first such sheet of a load is reported as a data file is.
bool sheet_failure_reported = false;

void sheet_failure_report(const char* rel, bool exists) {
  if (sheet_failure_reported) return;
  sheet_failure_reported = true;
  char text[SHEET_PATH_LEN + 40];
  std::snprintf(text, sizeof(text), exists ? "ファイル%sが壊れています" : "ファイル%sがありません",
                rel);
  error_box(text);
}

int load_named(const char* name) {
  if (!name || !*name) return last_sheet;
  if (sheet_next >= SHEET_SLOTS) {
    last_sheet = -1;
    return -1;
  }
  char rel[SHEET_PATH_LEN];
  std::snprintf(rel, sizeof(rel), "vlk_bmp16/%s.bmp", name);
  // data_dir joined with the name, each component matched without regard to case.
  const char* found = data_path_make(rel);
  char path[SHEET_PATH_LEN];
  std::snprintf(path, sizeof(path), "%s", found);
  Surface* s = nullptr;
  if (path[0]) {
    s = sheet_preloaded_take(path);
    if (!s) s = bitmap_load(path, 0, 0);
  }
  if (!s) {
    sheet_failure_report(rel, path[0] && ::access(path, R_OK) == 0);
    last_sheet = -1;
    return -1;
  }
  std::snprintf(sheet_files[sheet_next], SHEET_PATH_LEN, "%s", path);
  lpSprite[sheet_next] = s;
  s->key = color_match(s, rgb(255, 255, 255));
  s->has_key = true;
  last_sheet = sheet_next++;
  return last_sheet;
}

int grid_load(const char* name, int first, int width, int height, int gap, int columns, int rows,
              int opaque, int x0, int y0, bool by_column) {
  tile_memo_clear();
  int slot = load_named(name);
  if (name && *name && slot < 0) return 1;
  for (int j = 0; j < rows; ++j)
    for (int k = 0; k < columns; ++k) {
      int n = by_column ? first + k * rows + j : first + j * columns + k;
      sprite_define(n, x0 + gap + k * (width + gap), y0 + gap + j * (height + gap), width, height,
                    opaque, slot);
    }
  int after = first + rows * columns;
  sprite_next = static_cast<int16_t>(after < SPRITE_COUNT ? after : SPRITE_COUNT);
  return slot < 0 ? 1 : slot;
}

}  // namespace

void sprites_clear() {
  tile_memo_clear();
  // Sheets of an earlier load go first, so that a reload starts from empty slots.
  for (Surface*& s : lpSprite) surface_free(s);
  sheet_next = 0;
  last_sheet = -1;
  for (sprite_info_rec& s : spriteInfo) {
    std::memset(&s, 0, sizeof(s));
    sprite_unbind(s);
  }
  for (disp_rec& d : disp_list) d.active = 0;
}

int sheet_load(const char* name, int first, int width, int height, int gap, int columns, int rows,
               int opaque, int x0, int y0) {
  return grid_load(name, first, width, height, gap, columns, rows, opaque, x0, y0, false);
}

int sheet_load_by_column(const char* name, int first, int width, int height, int gap, int columns,
                         int rows, int opaque, int x0, int y0) {
  return grid_load(name, first, width, height, gap, columns, rows, opaque, x0, y0, true);
}

void sheet_color_key(int slot, uint32_t colour) {
  tile_memo_clear();
  if (slot < 0 || slot >= SHEET_SLOTS || !lpSprite[slot]) return;
  lpSprite[slot]->key = color_match(lpSprite[slot], colour);
  lpSprite[slot]->has_key = true;
}

void plane_sprites_define(int key) {
  tile_memo_clear();
  int i = 0;
  while (i < plane_sprite_place_rows && plane_sprite_places[i].id != -1 &&
         plane_sprite_places[i].id != key)
    ++i;
  for (; i < plane_sprite_place_rows; ++i) {
    const plane_place_rec& p = plane_sprite_places[i];
    if (p.id == 0 || p.id == -1) break;
    int x = p.column * 8, w = p.width * 8;
    sprite_define(SPRITE_PLANES + p.id, x, p.y, w, p.height, 0, last_sheet);
    sprite_define(SPRITE_PLANES_MIRRORED + p.id, 640 - x - w, 400 - p.y - p.height, w, p.height, 0,
                  last_sheet);
  }
}

void sprites_rebind() {
  // The sheets were loaded again after a loss.
  tile_memo_clear();
  for (sprite_info_rec& s : spriteInfo) {
    if (s.lpssNo < 0 || s.lpssNo >= SHEET_SLOTS) continue;
    s.surface = lpSprite[s.lpssNo];
    if (!s.surface) s.lpssNo = -1;
  }
}

void sprites_load_all() {
  sprites_clear();
  sheet_failure_reported = false;
  // A sheet that fails to load keeps its slot empty, so that the sheets after it keep theirs.
  int expected = -1;
  for (int i = 0; i < sprite_catalogue_rows; ++i) {
    const catalogue_row& r = sprite_catalogue[i];
    switch (r.op) {
      case CAT_LOAD:
        ++expected;
        if (sheet_next < expected) sheet_next = expected;
        sheet_load(r.name, r.first, r.width, r.height, 0, r.columns, r.rows, r.opaque, r.x0, r.y0);
        break;
      case CAT_LOAD_COL:
        ++expected;
        if (sheet_next < expected) sheet_next = expected;
        sheet_load_by_column(r.name, r.first, r.width, r.height, 0, r.columns, r.rows, r.opaque,
                             r.x0, r.y0);
        break;
      case CAT_DEFINE:
        sheet_load("", r.first, r.width, r.height, 0, r.columns, r.rows, r.opaque, r.x0, r.y0);
        break;
      case CAT_DEFINE_COL:
        sheet_load_by_column("", r.first, r.width, r.height, 0, r.columns, r.rows, r.opaque, r.x0,
                             r.y0);
        break;
      case CAT_KEY: sheet_color_key(last_sheet, r.key); break;
      case CAT_PLANES: plane_sprites_define(r.first); break;
    }
  }
  if (sheet_next < SHEET_COUNT) sheet_next = SHEET_COUNT;
  sheets_preload_end();
}

int picture_load(const char* name, int x, int y, int to_work) {
  char rel[SHEET_PATH_LEN];
  std::snprintf(rel, sizeof(rel), "a:%s\\%s.BMP", "vlk_bmp16", name ? name : "");
  const char* path = data_path_make(rel);
  dc_release();
  bitmap_load_into(to_work ? work_surface : lpBackBufferP0, path, x, y);
  return 1;
}

int picture_show(int x, int y, const char* path) {
  tile_memo_settle();
  dc_release();
  if (!bitmap_load_into(composite_surface, path, x, y)) return 1;
  RECT r{x, y, x + last_bmp_w, y + last_bmp_h};
  // Only the part of the picture that lies on the page is copied.
  if (r.left < 0) r.left = 0;
  if (r.top < 0) r.top = 0;
  if (r.right > PAGE_W) r.right = PAGE_W;
  if (r.bottom > PAGE_H) r.bottom = PAGE_H;
  if (r.left >= r.right || r.top >= r.bottom) return 1;
  int err = surface_blt(draw_target, r.left, r.top, composite_surface, r, 0);
  if (err) dd_error_box(err);
  return 1;
}

}  // namespace vk
