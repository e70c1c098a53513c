// The frame of the quick battle windows: the zoom from the battle hex, the wait at the end, and
// the flash of a hit on an element's number.
#include <cstddef>
#include <cstring>

#include "battle/quick_windows.h"
#include "engine/draw.h"
#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/piece_memo.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/vector_clones.h"
#include "engine/video.h"
#include "flow/phases.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

bool zoom_outline_plain = false;

// The sides of an outline are runs of one row or one column, so they are filled as boxes instead
// of walked pixel by pixel: the line routine leaves out each side's end point, and the bottom side
// runs one further to close its corner. Outlines that do not run right and down go to rect_draw.
void zoom_outline(int x1, int y1, int x2, int y2, int colour) {
  const int16_t a = static_cast<int16_t>(x1), b = static_cast<int16_t>(y1);
  const int16_t c = static_cast<int16_t>(x2), d = static_cast<int16_t>(y2);
  if (zoom_outline_plain || c <= a || d <= b) {
    rect_draw(x1, y1, x2, y2, colour);
    return;
  }
  last_rect = last_rect_rec{a, b, c, d, static_cast<int16_t>(colour)};
  const int pen = colour & 15;
  surface_box_fill(draw_target, a, b, a + 1, d, pen);      // left, rows b to d - 1
  surface_box_fill(draw_target, c, b, c + 1, d, pen);      // right
  surface_box_fill(draw_target, a, b, c, b + 1, pen);      // top, columns a to c - 1
  surface_box_fill(draw_target, a, d, c + 1, d + 1, pen);  // bottom, a to c
}

// One zoom step: the black outline just inside the white one. Both lie on the same rows and
// the same cache lines, so where they are apart (no pixel of one on the other) and wholly on
// the page they are put in one walk down the rows, each side's pixels stored directly; the
// pixels and last_rect are those of the two outlines drawn in turn, black first.
void zoom_step_outlines(int left, int up, int right, int bottom) {
  Surface* page = draw_target;
  const bool apart = right - left > 2 && bottom - up > 2;
  if (zoom_outline_plain || !apart || !page || page->lost || left < 0 || up < 0 ||
      right >= page->width || bottom >= page->height) {
    zoom_outline(left + 1, up + 1, right - 1, bottom - 1, 0);
    zoom_outline(left, up, right, bottom, 15);
    return;
  }
  last_rect = last_rect_rec{static_cast<int16_t>(left), static_cast<int16_t>(up),
                            static_cast<int16_t>(right), static_cast<int16_t>(bottom), 15};
  const uint32_t white = pen_colors[15], black = pen_colors[0];
  // The rows across go through the page's fill (wide stores); the sides are single pixels.
  auto across = [&](int y, int x1, int x2, uint32_t pixel) {
    surface_fill(page, RECT{x1, y, x2 + 1, y + 1}, pixel);
  };
  across(up, left, right, white);  // the white top, and its right side's first pixel
  for (int y : {up + 1, bottom - 1}) {
    uint32_t* d = page->row(y);
    d[left] = white;
    d[right] = white;
    across(y, left + 1, right - 1, black);  // the black top and bottom
  }
  const size_t step = static_cast<size_t>(page->width);
  const int r = right - left;
  uint32_t* d = page->row(up + 2) + left;
  for (int y = up + 2; y < bottom - 1; ++y, d += step) {
    d[0] = white;
    d[1] = black;
    d[r - 1] = black;
    d[r] = white;
  }
  across(bottom, left, right, white);  // the white bottom closes both corners
}

quick_place fight_place{20, 50}, bomb_place{25, 50}, attack_place{20, 50}, town_fire_place{25, 50},
    base_fire_place{20, 50}, miss_fire_place{20, 50};
uint8_t hit_flash_skip = 0;

namespace {

// attack_window_open: 0 set-up, 1 view-box child, 2 zoom frames.
int open_state = 0;
int open_col = 0, open_top = 0, open_sx = 0, open_sy = 0, open_k = 0;
bool open_shown = false;
// attack_window_close: 1 wait, 2 view-box child.
int close_state = 0;

int clamp(int v, int lo, int hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

void attack_window_open(int* column, int* top, int width, int height, int hx, int hy) {
  step_begin();
  if (step_enter(ID_attack_window_open)) {
    open_state = 0;
    hit_flash_skip = 0;
    open_col = *column;
    open_top = *top;
    open_shown = hex_to_screen(hx, hy, &open_sx, &open_sy) == 0;
    open_state = 1;
  }
  quiet_step = 0;
  if (open_state == 1) {
    if (opt_block.view_flags & VIEW_DETAIL) {
      step_push();
      view_area_box(1);
      if (!step_pop()) return;
    }
    if (open_shown) {
      open_col = clamp(open_sx / 8 - width / 2 - 1, 18, 77 - width);
      open_top = clamp(open_sy - height / 2 - 8, 32, 380 - height);
    }
    window_save_under(open_col, open_top, width + 2, height + 16);
    if (!open_shown) {
      frame_draw(open_col, open_top, width, height - 7, 1);
      *column = open_col;
      *top = open_top;
      step_end();
      return;
    }
    zoom_outline(open_sx - 3, open_sy - 2, open_sx + 3, open_sy + 2, 15);
    open_k = 1;
    open_state = 2;
    return;
  }
  if (open_k < 20) {
    const int k = open_k++;
    const int left = open_sx - (open_sx - 8 * open_col) * k / 20;
    const int up = open_sy - (open_sy - open_top) * k / 20;
    const int right = open_sx + (8 * (open_col + width) + 16 - open_sx) * k / 20;
    const int bottom = open_sy + (open_top + 16 + height - open_sy) * k / 20;
    zoom_step_outlines(left, up, right, bottom);
    wait_delay(5);
    return;
  }
  frame_draw(open_col, open_top, width, height - 7, 1);
  *column = open_col;
  *top = open_top;
  step_end();
}

void attack_window_close(int, int, int, int) {
  step_begin();
  if (step_enter(ID_attack_window_close)) close_state = 1;
  quiet_step = 0;
  if (close_state == 1) {
    step_push();
    const int16_t buttons = def_time_mouse_key(2 * opt_block.display_time);
    if (!step_pop()) return;
    if (buttons == 2) ui_flags |= UI_BREAK;
    popup_restore();
    close_state = 2;
  }
  if (opt_block.view_flags & VIEW_DETAIL) {
    step_push();
    view_area_box(1);
    if (!step_pop()) return;
  }
  step_end();
}

namespace {

// A hit's number goes on a fresh box of the flash's colour and again on one of the window's
// colour a frame later, and the same strengths come back hit after hit. The font's pieces write
// nothing outside the box, so the number over the same box colour is always the same block: a
// block that the pieces put, all from the piece memo (the corner untouched), is kept and copied
// on while the pieces' sprites, sheets and the memo's clears stay as they were.
constexpr int WHITE_SQUARE = SPRITE_SQUARE + 15;
constexpr int FLASH_W = 24, FLASH_H = 8, FLASH_DIGITS = 3, FLASH_SLOTS = 64;
struct flash_number_rec {
  const Surface* page;
  const Surface* corner;
  uint32_t under, generation, corner_key;
  int32_t value, page_w, page_h, corner_w, corner_h;
  int32_t top_opaque, last_sprite;
  sprite_info_rec glyphs[FLASH_DIGITS], square;
  int8_t used;
  uint32_t block[FLASH_H][FLASH_W];
};
static_assert(offsetof(flash_number_rec, glyphs) == 56);
static_assert(offsetof(flash_number_rec, used) == 56 + 4 * sizeof(sprite_info_rec));
static_assert(offsetof(flash_number_rec, block) == 196);
static_assert(sizeof(flash_number_rec) == 196 + 4 * FLASH_W * FLASH_H + 4);
flash_number_rec flash_numbers[FLASH_SLOTS];

// The box, one pixel wider and taller than the number, lies where no clip cuts it, on a page
// that is not the corner: then the number's pieces would all go through the memo if they can.
bool flash_copyable(int x, int y) {
  const Surface* page = draw_target;
  const Surface* corner = composite_surface;
  return !hit_flash_plain && piece_memo_enabled && page && !page->lost && corner && !corner->lost &&
         page != corner && clip_free(x, y, FLASH_W + 1, FLASH_H + 1) &&
         x + FLASH_W + 1 <= page->width && y + FLASH_H + 1 <= page->height;
}

int flash_glyph(char c) {
  return SPRITE_FONT8 + (static_cast<unsigned char>(c) - 32);
}

// The record's pieces are the ones the text would be drawn with now.
bool flash_pieces_same(const flash_number_rec& r, const char* text) {
  for (int i = 0; i < FLASH_DIGITS; ++i)
    if (std::memcmp(&r.glyphs[i], &spriteInfo[flash_glyph(text[i])], sizeof(sprite_info_rec)) != 0)
      return false;
  return std::memcmp(&r.square, &spriteInfo[WHITE_SQUARE], sizeof(sprite_info_rec)) == 0;
}

flash_number_rec& flash_slot(int value, uint32_t under) {
  return flash_numbers[static_cast<unsigned>(value * 7 + static_cast<int>(under & 0xFF)) %
                       FLASH_SLOTS];
}

bool flash_found(const flash_number_rec& r, int value, uint32_t under, const char* text) {
  const Surface* page = draw_target;
  const Surface* corner = composite_surface;
  return r.used && r.value == value && r.under == under && r.generation == tile_memo_generation &&
         r.page == page && r.page_w == page->width && r.page_h == page->height &&
         r.corner == corner && r.corner_w == corner->width && r.corner_h == corner->height &&
         r.corner_key == corner->key && flash_pieces_same(r, text);
}

// The kept block onto the page, and what the three pieces' draws leave behind.
void flash_number_copy(const flash_number_rec& r, int x, int y, const char* text) {
  tile_memo_settle();
  dc_release();
  for (int j = 0; j < FLASH_H; ++j)
    std::memcpy(draw_target->row(y + j) + x, r.block[j], sizeof(r.block[j]));
  std::memcpy(last_text8, text, FLASH_DIGITS + 1);
  last_text8_x = x;
  last_text8_y = y;
  last_text8_back = 15;
  compose_top_opaque = r.top_opaque;
  disp_set(0, r.last_sprite, x + 8 * (FLASH_DIGITS - 1), y);
}

void flash_number_keep(flash_number_rec& r, int x, int y, int value, uint32_t under,
                       const char* text) {
  r.page = draw_target;
  r.corner = composite_surface;
  r.under = under;
  r.generation = tile_memo_generation;
  r.corner_key = composite_surface->key;
  r.value = value;
  r.page_w = draw_target->width;
  r.page_h = draw_target->height;
  r.corner_w = composite_surface->width;
  r.corner_h = composite_surface->height;
  r.top_opaque = compose_top_opaque;
  r.last_sprite = flash_glyph(text[FLASH_DIGITS - 1]);
  for (int i = 0; i < FLASH_DIGITS; ++i) r.glyphs[i] = spriteInfo[flash_glyph(text[i])];
  r.square = spriteInfo[WHITE_SQUARE];
  for (int j = 0; j < FLASH_H; ++j)
    std::memcpy(r.block[j], draw_target->row(y + j) + x, sizeof(r.block[j]));
  r.used = 1;
}

// The number over a block of one colour, as number8_print puts it over the white square: the
// block kept from an earlier number of the same value over the same colour, or the number drawn
// and its block kept. True when the kept block was copied on.
bool number_on_plain(int x, int y, int value) {
  char buf[16];
  const char* text = number8_text(value, FLASH_DIGITS, buf);
  const uint32_t under = draw_target->row(y)[x];
  flash_number_rec& r = flash_slot(value, under);
  if (flash_found(r, value, under, text)) {
    flash_number_copy(r, x, y, text);
    return true;
  }
  const long drawn = piece_memo_draws;
  number8_print(x, y, value, FLASH_DIGITS, 15);
  if (piece_memo_draws - drawn == FLASH_DIGITS) flash_number_keep(r, x, y, value, under, text);
  return false;
}

// Every pixel of the number's block is the colour of its first.
VK_VECTOR_CLONES
bool block_of_one_colour(int x, int y) {
  const uint32_t under = draw_target->row(y)[x];
  uint32_t differs = 0;  // gathered without a branch a pixel, so that whole rows go at once
  for (int j = 0; j < FLASH_H; ++j) {
    const uint32_t* p = draw_target->row(y + j) + x;
    for (int i = 0; i < FLASH_W; ++i) differs |= p[i] ^ under;
  }
  return differs == 0;
}

// The number on its fresh box.
void flash_number_put(int x, int y, int value) {
  if (!flash_copyable(x, y)) {
    number8_print(x, y, value, FLASH_DIGITS, 15);
    return;
  }
  if (number_on_plain(x, y, value)) ++hit_flash_copies;
}

// The box of the hit's colour and its number, where a kept block of the number over that colour
// will be copied on: the block covers all of the box but its last column and row, so only those
// are filled. The pixels, last_box and the number's leftovers are those of box_fill_xy and
// flash_number_put; false (nothing drawn) where no such block is kept.
bool flash_box_kept(int x, int y, int value, int colour) {
  if (!flash_copyable(x, y)) return false;
  char buf[16];
  const char* text = number8_text(value, FLASH_DIGITS, buf);
  const uint32_t under = pen_colors[colour & 15];
  const flash_number_rec& r = flash_slot(value, under);
  if (!flash_found(r, value, under, text)) return false;
  last_box = last_rect_rec{static_cast<int16_t>(x), static_cast<int16_t>(y),
                           static_cast<int16_t>(x + FLASH_W + 1),
                           static_cast<int16_t>(y + FLASH_H + 1), static_cast<int16_t>(colour)};
  surface_box_fill(draw_target, x + FLASH_W, y, x + FLASH_W + 1, y + FLASH_H + 1, colour & 15);
  surface_box_fill(draw_target, x, y + FLASH_H, x + FLASH_W, y + FLASH_H + 1, colour & 15);
  flash_number_copy(r, x, y, text);
  ++hit_flash_copies;
  return true;
}

}  // namespace

bool kept_number_put(int x, int y, int value) {
  if (!flash_copyable(x, y) || !block_of_one_colour(x, y)) {
    number8_print(x, y, value, FLASH_DIGITS, 15);
    return false;
  }
  return number_on_plain(x, y, value);
}

bool hit_flash_plain = false;
long hit_flash_copies = 0;

void hit_flash(int column, int y, int value, int colour) {
  const bool kept = flash_box_kept(8 * column, y, value, colour);
  if (!kept) box_fill_xy(8 * column, y, 8 * column + 24, y + 8, colour);
  beep(2);
  hit_sound_play();
  if (!kept) flash_number_put(8 * column, y, value);
  if (!hit_flash_skip) {
    beep(2);
    wait_delay(50);
    int16_t x = 0, yy = 0;
    hit_flash_skip = static_cast<uint8_t>(mouse_read(x, yy));
  }
}

void icon_mark_lost(int column, int y, int icon) {
  icon_draw_colour(column + 1, y, icon, 8);
}

}  // namespace vk
