// The sprite table and its sheets, the display list through which every sprite is drawn, the
// one-tile cache of the map renderers, frame composition and the copies between pages.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/catalogue.h"
#include "engine/screen_numbers.h"
#include "engine/surface.h"

namespace vk {

constexpr int SPRITE_COUNT = 3072;
constexpr int DISP_COUNT = 1024;
constexpr int OVERLAY_FIRST = 100;
// Every draw onto a page is clipped with right and bottom bounds exclusive: column 639 and row
// 399 are never written.
constexpr int CLIP_RIGHT = 639, CLIP_BOTTOM = 399;
// True when a width x height picture at (x, y) lies where the clip cuts nothing.
inline bool clip_free(int x, int y, int width, int height) {
  return x >= 0 && y >= 0 && x + width <= CLIP_RIGHT && y + height <= CLIP_BOTTOM;
}

#pragma pack(push, 1)
struct sprite_info_rec {
  int16_t opaque;  // 1: drawn without colour key
  int16_t width;
  int16_t height;
  int32_t left, top, right, bottom;  // source rectangle, right and bottom exclusive
  Surface* surface;                  // null: unbound, drawing does nothing
  int32_t lpssNo;                    // sheet slot; -1 unbound
};
#pragma pack(pop)
static_assert(offsetof(sprite_info_rec, opaque) == 0);
static_assert(offsetof(sprite_info_rec, width) == 2);
static_assert(offsetof(sprite_info_rec, height) == 4);
static_assert(offsetof(sprite_info_rec, left) == 6);
static_assert(offsetof(sprite_info_rec, top) == 10);
static_assert(offsetof(sprite_info_rec, right) == 14);
static_assert(offsetof(sprite_info_rec, bottom) == 18);
static_assert(offsetof(sprite_info_rec, surface) == 22);
// The record holds the sheet's surface as a pointer, whose size is the platform's.
// NOLINTBEGIN(bugprone-sizeof-expression)
static_assert(offsetof(sprite_info_rec, lpssNo) == 22 + sizeof(Surface*));
static_assert(sizeof(sprite_info_rec) == 26 + sizeof(Surface*));
// NOLINTEND(bugprone-sizeof-expression)
// True when the sprite is bound to a sheet that is there and its whole rectangle, of its own
// size, lies on it: a picture that can be read straight from the sheet.
inline bool sprite_on_sheet(const sprite_info_rec& s) {
  return s.surface && !s.surface->lost && s.width > 0 && s.height > 0 && s.left >= 0 &&
         s.top >= 0 && s.right <= s.surface->width && s.bottom <= s.surface->height &&
         s.right - s.left == s.width && s.bottom - s.top == s.height;
}

enum DispKind : int32_t {
  DISP_SPRITE = 0,
  DISP_DOT_LINE = 1,
  DISP_DOT_LINE2 = 2,
  DISP_CELL8 = 5,
  DISP_CELL8_RIGHT = 6,
  DISP_CELL8_LEFT = 7,
  DISP_CELL16 = 8,
  DISP_CELL16_RIGHT = 9,
  DISP_CELL16_LEFT = 10,
  DISP_BOX = 11,
  DISP_PATCH = 12,
};

#pragma pack(push, 1)
struct disp_rec {
  int16_t active;
  uint16_t sprite;  // sprite number, or the cell index of the cell kinds
  int16_t x, y;
  int32_t kind;
  sprite_info_rec* info;
  int16_t x2, y2;
  int16_t colour;  // colour of a box or line; width of a patch
  int16_t patch_h;
};
#pragma pack(pop)
static_assert(offsetof(disp_rec, active) == 0);
static_assert(offsetof(disp_rec, sprite) == 2);
static_assert(offsetof(disp_rec, x) == 4);
static_assert(offsetof(disp_rec, y) == 6);
static_assert(offsetof(disp_rec, kind) == 8);
static_assert(offsetof(disp_rec, info) == 12);
static_assert(offsetof(disp_rec, x2) == 12 + sizeof(void*));
static_assert(offsetof(disp_rec, y2) == 14 + sizeof(void*));
static_assert(offsetof(disp_rec, colour) == 16 + sizeof(void*));
static_assert(offsetof(disp_rec, patch_h) == 18 + sizeof(void*));
static_assert(sizeof(disp_rec) == 20 + sizeof(void*));

// One row of the aircraft placement table: column and width in 8-pixel units.
struct plane_place_rec {
  int16_t id, column, y, width, height;
};
static_assert(sizeof(plane_place_rec) == 10);
extern const plane_place_rec plane_sprite_places[];
extern const int plane_sprite_place_rows;  // rows including the block ends and the table end

extern sprite_info_rec spriteInfo[SPRITE_COUNT];
extern int sheet_next;
extern char sheet_files[80][SHEET_PATH_LEN];
extern int16_t sprite_next;
extern disp_rec disp_list[DISP_COUNT];
extern int overlay_count;
extern int frame_colour;
extern int compose_scroll, scroll_left_y, scroll_right_y;
extern char last_text8[256];  // a copy: the caller's buffer may be gone at the redraw
extern int last_text8_x, last_text8_y, last_text8_back;
extern int16_t last_cell_x, last_cell_y;
// 1 when the top layer of the cached tile is opaque: a put then needs no colour key.
extern int tile_top_opaque;
// Read by the cell and blink draws; kept by the map view and the clock.
extern int night_flag;
extern int16_t blink_phase;

// --- loading
void sprites_load_all();
void sprites_clear();
int sheet_load(const char* name, int first, int width, int height, int gap, int columns, int rows,
               int opaque, int x0, int y0);
int sheet_load_by_column(const char* name, int first, int width, int height, int gap, int columns,
                         int rows, int opaque, int x0, int y0);
void sheet_color_key(int slot, uint32_t colour);
void plane_sprites_define(int key);
void sprites_rebind();
int picture_load(const char* name, int x, int y, int to_work);
int picture_show(int x, int y, const char* path);

// --- display-list entries
void disp_set(int entry, int sprite, int x, int y);
void disp_set_cell8(int entry, int cell, int x, int y);
void disp_set_cell16(int entry, int cell, int x, int y);
void disp_set_cell8_half(int entry, int cell, int x, int y, int left);
void disp_set_cell16_half(int entry, int cell, int x, int y, int left);
void disp_set_patch(int entry, int x, int y, int width, int height, int colour);
void disp_draw(int entry);
void disp_compose(int entry);
// True when composing the entry would write every pixel of the composition's corner rectangle
// of width x height: an opaque picture, bound to a sheet, its source inside the sheet, at (0, 0)
// and at least that large.
bool disp_compose_covers(int entry, int width, int height);
// True when a terrain cell (16 x 12 when big) composes at the corner as its sheet holds it: the
// cell sheet opaque and bound, the cell inside it, the composition there (disp_compose_covers
// of the cell at (0, 0) in its own size, without an entry).
bool disp_cell_opaque(int cell, bool big, RECT* source = nullptr);
// Puts an opaque entry straight from its sheet, as a tile cached from that one layer would be
// put; false (nothing drawn) when it is not opaque or cannot be drawn.
bool disp_put_opaque(int entry);
void disp_cache(int entry);
void disp_draw_composed(int entry);
void disp_draw_cached(int entry);
// An entry's picture onto any surface, clipped like disp_draw (overlays on the composition).
void disp_draw_on(Surface* dst, const disp_rec& d);
// A rectangle of any surface onto draw_target at (x, y), clipped like disp_draw, with the
// source's key when keyed.
void disp_draw_block(const Surface* src, RECT r, int x, int y, bool keyed);

// --- drawing entry points (all through entry 0)
void sprite_draw(int sprite, int x, int y);
void sprite_draw_centred(int sprite, int x, int y);
void sprite_col_draw(int n, int column, int y);
void cell16_draw(int cell, int x, int y);
void colour_patch_draw(int x, int y, int width, int height, int colour);
// colour_patch_draw (x, y, width, height, colour), then sprite_draw (sprite, x, y): the line
// map's blank cell, thousands of times a frame.
void sprite_on_patch_draw(int sprite, int x, int y, int width, int height, int colour);
// count of those side by side, width apart (a run of blank cells in a row).
void sprite_on_patch_run(int sprite, int x, int y, int width, int height, int colour, int count);
void line8_draw(int n, int x, int y);
void line16_draw(int n, int x, int y);
void blink_mark_draw(int n, int x, int y);
void icon_on_colour_draw(int x, int y, int sprite, int colour);
void icon_on_block_draw(int x, int y, int sprite, int colour);
void glyph8_draw(int x, int y, int code, int back);
void text8_draw(const char* text, int x, int y, int back);
void text8_redraw_inverse();
void digits5_draw(const char* text, int x, int y, int back);
void sprite_on_colour(int sprite, int x, int y);
void window_frame_draw(int column, int y, int width, int height, int colour);

// --- the tile cache
// The memo of composed tiles (engine/tile_memo.h) keeps pictures made from the sheets. Its
// recorded layers are brought into the cache, from the memo or composed, before anything else
// uses the composition's corner or the cache; every use calls tile_memo_settle first.
extern int tile_memo_pending;  // operations recorded and not yet in the cache
void tile_memo_settle_pending();
inline void tile_memo_settle() {
  if (tile_memo_pending) tile_memo_settle_pending();
}
// Forgets every composed tile: the sprite table, a sheet's pixels or its key changed. The
// recorded layers are composed first, with the sprites they were asked for.
void tile_memo_clear();
void tile_cache_cell16(int cell);
void tile_cache_cell16_mount(int cell, int mount);
void tile_cache_cell8(int cell);
void tile_cache_icon8(int icon, int colour);
void tile_cache_icon8_xy(int x, int y, int icon, int colour);
void tile_cache_icon16(int icon, int colour);
void tile_cache_icon16_xy(int x, int y, int icon, int colour);
void tile_cache_hexchar(int n, int type);
void tile_cache_road(int n, int type);
void tile_cache_line8(int n);
void tile_cache_line8_on(int n, int colour);
void tile_cache_mount(int n);
void tile_cache_mount_on(int n, int colour);
void tile_cache_colour(int colour);
void tile_put_cell16(int cell, int x, int y);
void tile_put_cell16_half(int cell, int x, int y, int left);
void tile_put_cell8(int cell, int x, int y);
void tile_put_cell8_half(int cell, int x, int y, int left);
// A tile of the terrain cell alone, put without going through the cache when the cell is opaque
// (the same pixels); false when it is not, and the caller composes it. half: 0 the whole cell,
// 1 its left half, 2 its right half.
bool tile_put_cell_plain(int cell, bool big, int x, int y, int half);
// count whole cells of one terrain cell side by side from (x, y), each as tile_put_cell_plain
// puts it; returns how many were put, from the first (the rest are for the caller to compose).
int tile_put_cells_plain(int cell, bool big, int x, int y, int count);
void tile_put_line8(int n, int x, int y);
void tile_put_mount(int n, int x, int y);

// --- overlays, composition and page copies
void overlay_reset();  // the per-frame overlay entries start empty
void overlay_box(int x1, int y1, int x2, int y2, int colour);
void overlay_line(int x1, int y1, int x2, int y2, int colour);
void overlays_draw();
void frame_compose();        // this frame's image from the shown page and the overlays
void compose_and_present();  // frame_compose, then the frame shown in the window
void region_save(int x, int y, const RECT& r);
void region_load(int x, int y, const RECT& r);
void surface_page_copy(int direction);
void page_rect_copy(int column, int y, int width, int height);

}  // namespace vk
