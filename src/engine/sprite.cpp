#include "engine/sprite.h"

#include <cstdio>
#include <cstring>

#include "engine/bitmap.h"
#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/utility.h"
#include "engine/video.h"

namespace vk {

sprite_info_rec spriteInfo[SPRITE_COUNT];
int sheet_next = 0;
char sheet_files[SHEET_SLOTS][SHEET_PATH_LEN];
int16_t sprite_next = 0;
int night_flag = 0;
int16_t blink_phase = 0;

// Aircraft pictures: {id, column, y, width, height}, column and width in 8-pixel units. Every
// picture lies in the upper half of its 640 x 400 sheet, so its point-mirrored copy (the second
// picture of the same aircraft) lies in the lower half and never overlaps another picture.
// Within a block: fighters, bombers (wider), jets, then seaplanes.
const plane_place_rec plane_sprite_places[] = {
    {1, 0, 0, 4, 31},     {2, 4, 0, 4, 31},     {3, 8, 0, 4, 31},     {4, 12, 0, 4, 31},
    {5, 16, 0, 4, 31},    {6, 20, 0, 4, 31},    {7, 24, 0, 4, 31},    {8, 28, 0, 4, 31},
    {9, 32, 0, 4, 31},    {10, 36, 0, 4, 31},   {11, 40, 0, 4, 31},   {12, 44, 0, 4, 31},
    {13, 48, 0, 4, 31},   {14, 52, 0, 4, 31},   {15, 56, 0, 4, 31},   {16, 60, 0, 4, 31},
    {17, 64, 0, 6, 31},   {18, 70, 0, 6, 31},   {19, 0, 32, 6, 31},   {20, 6, 32, 6, 31},
    {21, 12, 32, 6, 31},  {22, 18, 32, 6, 31},  {23, 24, 32, 6, 31},  {24, 30, 32, 6, 31},
    {25, 36, 32, 6, 31},  {26, 42, 32, 6, 31},  {27, 48, 32, 6, 31},  {28, 54, 32, 6, 31},
    {29, 60, 32, 4, 31},  {30, 64, 32, 4, 31},  {31, 68, 32, 4, 31},  {32, 72, 32, 4, 31},
    {33, 76, 32, 4, 31},  {34, 0, 64, 4, 31},   {35, 4, 64, 4, 31},   {36, 8, 64, 4, 31},
    {37, 12, 64, 5, 31},  {38, 17, 64, 5, 31},  {39, 22, 64, 5, 31},  {40, 27, 64, 5, 31},
    {41, 32, 64, 5, 31},  {42, 37, 64, 5, 31},  {43, 42, 64, 5, 31},  {44, 47, 64, 5, 31},
    {45, 52, 64, 5, 31},  {46, 57, 64, 5, 31},  {47, 62, 64, 5, 31},  {0, 0, 0, 0, 0},
    {51, 0, 0, 4, 31},    {52, 4, 0, 4, 31},    {53, 8, 0, 4, 31},    {54, 12, 0, 4, 31},
    {55, 16, 0, 4, 31},   {56, 20, 0, 4, 31},   {57, 24, 0, 4, 31},   {58, 28, 0, 4, 31},
    {59, 32, 0, 4, 31},   {60, 36, 0, 4, 31},   {61, 40, 0, 4, 31},   {62, 44, 0, 4, 31},
    {63, 48, 0, 4, 31},   {64, 52, 0, 4, 31},   {65, 56, 0, 4, 31},   {66, 60, 0, 4, 31},
    {67, 64, 0, 6, 31},   {68, 70, 0, 6, 31},   {69, 0, 32, 6, 31},   {70, 6, 32, 6, 31},
    {71, 12, 32, 6, 31},  {72, 18, 32, 6, 31},  {73, 24, 32, 6, 31},  {74, 30, 32, 6, 31},
    {75, 36, 32, 6, 31},  {76, 42, 32, 6, 31},  {77, 48, 32, 6, 31},  {78, 54, 32, 6, 31},
    {79, 60, 32, 4, 31},  {80, 64, 32, 4, 31},  {81, 68, 32, 4, 31},  {82, 72, 32, 4, 31},
    {83, 76, 32, 4, 31},  {84, 0, 64, 4, 31},   {85, 4, 64, 4, 31},   {86, 8, 64, 4, 31},
    {87, 12, 64, 5, 31},  {88, 17, 64, 5, 31},  {89, 22, 64, 5, 31},  {90, 27, 64, 5, 31},
    {91, 32, 64, 5, 31},  {92, 37, 64, 5, 31},  {93, 42, 64, 5, 31},  {0, 0, 0, 0, 0},
    {101, 0, 0, 4, 31},   {102, 4, 0, 4, 31},   {103, 8, 0, 4, 31},   {104, 12, 0, 4, 31},
    {105, 16, 0, 4, 31},  {106, 20, 0, 4, 31},  {107, 24, 0, 4, 31},  {108, 28, 0, 4, 31},
    {109, 32, 0, 4, 31},  {110, 36, 0, 4, 31},  {111, 40, 0, 4, 31},  {112, 44, 0, 4, 31},
    {113, 48, 0, 4, 31},  {114, 52, 0, 4, 31},  {115, 56, 0, 4, 31},  {116, 60, 0, 4, 31},
    {117, 64, 0, 6, 31},  {118, 70, 0, 6, 31},  {119, 0, 32, 6, 31},  {120, 6, 32, 6, 31},
    {121, 12, 32, 6, 31}, {122, 18, 32, 6, 31}, {123, 24, 32, 6, 31}, {124, 30, 32, 6, 31},
    {125, 36, 32, 6, 31}, {126, 42, 32, 6, 31}, {127, 48, 32, 6, 31}, {128, 54, 32, 6, 31},
    {129, 60, 32, 4, 31}, {130, 64, 32, 4, 31}, {131, 68, 32, 4, 31}, {132, 72, 32, 4, 31},
    {133, 76, 32, 4, 31}, {134, 0, 64, 4, 31},  {135, 4, 64, 4, 31},  {136, 8, 64, 4, 31},
    {137, 12, 64, 5, 31}, {138, 17, 64, 5, 31}, {139, 22, 64, 5, 31}, {140, 27, 64, 5, 31},
    {0, 0, 0, 0, 0},      {151, 0, 0, 4, 31},   {152, 4, 0, 4, 31},   {153, 8, 0, 4, 31},
    {154, 12, 0, 4, 31},  {155, 16, 0, 4, 31},  {156, 20, 0, 4, 31},  {157, 24, 0, 4, 31},
    {158, 28, 0, 4, 31},  {159, 32, 0, 4, 31},  {160, 36, 0, 4, 31},  {161, 40, 0, 4, 31},
    {162, 44, 0, 4, 31},  {163, 48, 0, 4, 31},  {164, 52, 0, 4, 31},  {165, 56, 0, 4, 31},
    {166, 60, 0, 4, 31},  {167, 64, 0, 6, 31},  {168, 70, 0, 6, 31},  {169, 0, 32, 6, 31},
    {170, 6, 32, 6, 31},  {171, 12, 32, 6, 31}, {172, 18, 32, 6, 31}, {173, 24, 32, 6, 31},
    {174, 30, 32, 6, 31}, {175, 36, 32, 6, 31}, {176, 42, 32, 6, 31}, {177, 48, 32, 6, 31},
    {178, 54, 32, 6, 31}, {179, 60, 32, 4, 31}, {180, 64, 32, 4, 31}, {181, 68, 32, 4, 31},
    {182, 72, 32, 4, 31}, {183, 76, 32, 4, 31}, {184, 0, 64, 4, 31},  {185, 4, 64, 4, 31},
    {186, 8, 64, 4, 31},  {187, 12, 64, 5, 31}, {188, 17, 64, 5, 31}, {189, 22, 64, 5, 31},
    {190, 27, 64, 5, 31}, {0, 0, 0, 0, 0},      {201, 19, 11, 4, 8},  {202, 19, 21, 4, 8},
    {203, 19, 31, 4, 8},  {204, 19, 41, 4, 8},  {205, 19, 51, 4, 8},  {206, 19, 61, 4, 8},
    {207, 19, 71, 4, 8},  {208, 19, 81, 4, 8},  {0, 0, 0, 0, 0},      {-1, 0, 0, 0, 0},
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
  Surface* s = path[0] ? bitmap_load(path, 0, 0) : nullptr;
  if (!s) {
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
  if (slot < 0 || slot >= SHEET_SLOTS || !lpSprite[slot]) return;
  lpSprite[slot]->key = color_match(lpSprite[slot], colour);
  lpSprite[slot]->has_key = true;
}

void plane_sprites_define(int key) {
  int i = 0;
  while (i < plane_sprite_place_rows && plane_sprite_places[i].id != -1 &&
         plane_sprite_places[i].id != key)
    ++i;
  for (; i < plane_sprite_place_rows; ++i) {
    const plane_place_rec& p = plane_sprite_places[i];
    if (p.id == 0 || p.id == -1) break;
    int x = p.column * 8, w = p.width * 8;
    sprite_define(1328 + p.id, x, p.y, w, p.height, 0, last_sheet);
    sprite_define(1538 + p.id, 640 - x - w, 400 - p.y - p.height, w, p.height, 0, last_sheet);
  }
}

void sprites_rebind() {
  for (sprite_info_rec& s : spriteInfo) {
    if (s.lpssNo < 0 || s.lpssNo >= SHEET_SLOTS) continue;
    s.surface = lpSprite[s.lpssNo];
    if (!s.surface) s.lpssNo = -1;
  }
}

void sprites_load_all() {
  sprites_clear();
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
