// The drawing entry points built on display-list entry 0: sprites, cells, colour patches, icons
// on colour squares, the 8 x 8 font and the small digits.
#include <algorithm>

#include "engine/draw.h"
#include "engine/piece_memo.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

char last_text8[256];
int last_text8_x = 0, last_text8_y = 0, last_text8_back = 0;

namespace {
// Layers go over the colour squares' opaque twins (SPRITE_SQUARE, the same rectangles as the
// keyed squares SPRITE_SQUARE_KEYED): the white square is all key on its sheet and would otherwise
// leave only holes, so that nothing white could be drawn through the composition.

// Layers are built at the composition's corner; it starts as holes so that nothing of an
// earlier picture shows through a layer's transparent pixels. The map's tile layers are at most
// one 16 x 16 colour square, so they clear only that much: a map draws thousands of them.
constexpr int CORNER_MAX = 48;
void corner_clear_size(int width, int height) {
  tile_memo_settle();
  if (composite_surface) surface_fill(composite_surface, RECT{0, 0, width, height}, key_rgb);
}
constexpr int TILE_LAYER_MAX = 16;

// The tile cache takes only the cached entry's own rectangle from the corner, so only that much
// needs clearing before its layers go down.
void corner_clear_to(int width, int height) {
  tile_memo_settle();
  if (!composite_surface) return;
  width = width > 0 && width < TILE_LAYER_MAX ? width : TILE_LAYER_MAX;
  height = height > 0 && height < TILE_LAYER_MAX ? height : TILE_LAYER_MAX;
  surface_fill(composite_surface, RECT{0, 0, width, height}, key_rgb);
}

void compose(int sprite) {
  disp_set(0, sprite, 0, 0);
  disp_compose(0);
}

// Only the sprite's own rectangle of the corner is copied on, so only that much needs clearing,
// and nothing when the opaque square under it covers it already: the font and the window frames
// draw every 8 x 8 cell this way.
void corner_clear_for(int sprite) {
  int w = CORNER_MAX, h = CORNER_MAX;
  if (sprite > 0 && sprite < SPRITE_COUNT) {
    w = std::min<int>(spriteInfo[sprite].width, CORNER_MAX);
    h = std::min<int>(spriteInfo[sprite].height, CORNER_MAX);
  }
  if (!disp_compose_covers(0, w, h)) corner_clear_size(w, h);
}

// Sprite over a colour square at the corner, then copied to (x, y) in the sprite's size.
void on_square(int x, int y, int sprite, int colour) {
  if (piece_memo_draw(sprite, colour, x, y)) return;
  disp_set(0, SPRITE_SQUARE + (colour & 15), 0, 0);
  corner_clear_for(sprite);
  disp_compose(0);
  compose(sprite);
  disp_set(0, sprite, x, y);
  disp_draw_composed(0);
}
}  // namespace

void sprite_draw(int sprite, int x, int y) {
  if (sprite == 0) return;
  disp_set(0, sprite, x, y);
  // The entry's draw, its rectangle straight from the sprite table.
  dc_release();
  const disp_rec& d = disp_list[0];
  const sprite_info_rec& s = *d.info;
  if (!d.active || !s.surface || s.width <= 0 || s.height <= 0) return;
  disp_draw_block(s.surface, RECT{s.left, s.top, s.right, s.bottom}, d.x, d.y, !s.opaque);
}

void sprite_draw_centred(int sprite, int x, int y) {
  if (sprite <= 0 || sprite >= SPRITE_COUNT) return;
  const sprite_info_rec& s = spriteInfo[sprite];
  sprite_draw(sprite, x - s.width / 2, y - s.height / 2);
}

void sprite_col_draw(int n, int column, int y) {
  sprite_draw(n + 1, column * 8, y);
}

void cell16_draw(int cell, int x, int y) {
  disp_set_cell16(0, cell, x, y);
  disp_draw(0);
}

void colour_patch_draw(int x, int y, int width, int height, int colour) {
  disp_set_patch(0, x, y, width, height, colour);
  // The patch entry's draw, with its rectangle taken straight from the square: the overview
  // map puts thousands of these a frame.
  dc_release();
  const disp_rec& d = disp_list[0];
  const sprite_info_rec& s = *d.info;
  if (!d.active || !s.surface) return;
  const int w = std::min<int>(d.colour, s.width), h = std::min<int>(d.patch_h, s.height);
  if (w <= 0 || h <= 0) return;
  // A patch that no clip cuts, from a sheet and onto a page that are both there, is copied here
  // as the blit would copy it: the overview map's dots are two pixels wide.
  Surface* dst = draw_target;
  const Surface* src = s.surface;
  if (s.opaque && dst && dst != src && !dst->lost && !src->lost && clip_free(d.x, d.y, w, h) &&
      d.x + w <= dst->width && d.y + h <= dst->height && s.left >= 0 && s.top >= 0 &&
      s.left + w <= src->width && s.top + h <= src->height) {
    for (int j = 0; j < h; ++j)
      std::copy_n(src->row(s.top + j) + s.left, w, dst->row(d.y + j) + d.x);
    return;
  }
  disp_draw_block(src, RECT{s.left, s.top, s.left + w, s.top + h}, d.x, d.y, !s.opaque);
}

namespace {
// Strips: one picture repeated side by side, so that a run of equal cells in a row of the map
// goes on in one blit. The pictures are pure functions of the sheets, so a strip holds as long
// as the tile memo's clear count has not moved. 16 strips of 320 x 12, made before play.
constexpr int STRIP_W = 320, STRIP_H = 12, STRIP_SLOTS = 16;
enum StripKind : int { STRIP_CELL8, STRIP_CELL16, STRIP_PAIR };
struct strip_rec {
  int kind = -1, a = 0, b = 0;
  uint32_t generation = 0;
};
strip_rec strips[STRIP_SLOTS];
int strip_victim = 0;
Surface strip_sheet_make() {
  Surface s;
  s.width = STRIP_W;
  s.height = STRIP_H * STRIP_SLOTS;
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
  return s;
}
Surface strip_sheet = strip_sheet_make();

int strip_find(int kind, int a, int b) {
  for (int k = 0; k < STRIP_SLOTS; ++k)
    if (strips[k].kind == kind && strips[k].a == a && strips[k].b == b &&
        strips[k].generation == tile_memo_generation)
      return k;
  return -1;
}

// A new strip for the picture whose first copy the caller then writes at its start.
int strip_new(int kind, int a, int b) {
  const int k = strip_victim;
  strip_victim = (strip_victim + 1) % STRIP_SLOTS;
  strips[k] = strip_rec{kind, a, b, tile_memo_generation};
  return k;
}

// The first w x h picture of strip k copied along the rest of it.
void strip_repeat(int k, int w, int h) {
  for (int j = 0; j < h; ++j) {
    uint32_t* row = strip_sheet.row(k * STRIP_H + j);
    for (int x = w; x + w <= STRIP_W; x += w) std::copy(row, row + w, row + x);
  }
}

// The strip of a sprite over a patch of its own size, as the two draws leave it: the patch is
// opaque and the sprite covers it exactly, so the pair does not depend on the page. -1 when the
// pair must be drawn as two.
int pair_strip(int sprite, int width, int height, int colour) {
  if (sprite <= 0 || sprite >= SPRITE_COUNT) return -1;
  const sprite_info_rec& s = spriteInfo[sprite];
  const sprite_info_rec& q = spriteInfo[SPRITE_SQUARE + (colour & 15)];
  if (!q.opaque || !sprite_on_sheet(s) || !sprite_on_sheet(q) || s.width > STRIP_W / 8 ||
      s.height > STRIP_H || std::min<int>(width, q.width) != s.width ||
      std::min<int>(height, q.height) != s.height)
    return -1;
  int k = strip_find(STRIP_PAIR, sprite, colour & 15);
  if (k >= 0) return k;
  k = strip_new(STRIP_PAIR, sprite, colour & 15);
  const bool keyed = !s.opaque && s.surface->has_key;
  for (int j = 0; j < s.height; ++j) {
    const uint32_t* sp = s.surface->row(s.top + j) + s.left;
    const uint32_t* qp = q.surface->row(q.top + j) + q.left;
    uint32_t* d = strip_sheet.row(k * STRIP_H + j);
    for (int i = 0; i < s.width; ++i) d[i] = keyed && sp[i] == s.surface->key ? qp[i] : sp[i];
  }
  strip_repeat(k, s.width, s.height);
  return k;
}

// A run of count pictures w x h from x lies where no clip cuts any of them.
bool run_unclipped(int x, int y, int w, int h, int count) {
  return clip_free(x, y, w * count, h);
}
}  // namespace

void sprite_on_patch_draw(int sprite, int x, int y, int width, int height, int colour) {
  sprite_on_patch_run(sprite, x, y, width, height, colour, 1);
}

void sprite_on_patch_run(int sprite, int x, int y, int width, int height, int colour, int count) {
  const int k = draw_target && !draw_target->lost ? pair_strip(sprite, width, height, colour) : -1;
  const int w = k >= 0 ? spriteInfo[sprite].width : 0, h = k >= 0 ? spriteInfo[sprite].height : 0;
  if (k < 0 || (count > 1 && (w != width || !run_unclipped(x, y, w, h, count)))) {
    for (int i = 0; i < count; ++i, x += width) {
      colour_patch_draw(x, y, width, height, colour);
      sprite_draw(sprite, x, y);
    }
    return;
  }
  // The pairs in as few blits as the strip allows, clipped as each would be; entry 0 as the last
  // sprite's draw leaves it.
  for (int left = count; left > 0;) {
    const int n = std::min(left, STRIP_W / w);
    disp_draw_block(&strip_sheet, RECT{0, k * STRIP_H, n * w, k * STRIP_H + h}, x, y, false);
    x += n * w;
    left -= n;
  }
  disp_set(0, sprite, x - w, y);
}

void line8_draw(int n, int x, int y) {
  sprite_draw(SPRITE_LINES8 + n, x, y);
}

void line16_draw(int n, int x, int y) {
  sprite_draw(SPRITE_LINES16 + n, x, y);
}

void blink_mark_draw(int n, int x, int y) {
  if (n == 0) return;
  sprite_draw(blink_sprite(n, blink_phase), x, y);
}

void icon_on_colour_draw(int x, int y, int sprite, int colour) {
  on_square(x, y, sprite, colour);
}

void icon_on_block_draw(int x, int y, int sprite, int colour) {
  corner_clear_size(CORNER_MAX, CORNER_MAX);
  const int at[4][2] = {{0, 0}, {16, 0}, {0, 16}, {16, 16}};
  for (const auto& p : at) {
    disp_set(0, SPRITE_SQUARE + (colour & 15), p[0], p[1]);
    disp_compose(0);
  }
  compose(sprite);
  disp_set(0, sprite, x, y);
  disp_draw_composed(0);
}

void glyph8_draw(int x, int y, int code, int back) {
  on_square(x, y, SPRITE_FONT8 + (code & 255), back);
}

void text8_draw(const char* text, int x, int y, int back) {
  if (!text) return;
  // Kept for the inverse redraw, cut to the buffer as a formatted copy would be (copied by hand:
  // the panels print text every tick).
  if (text != last_text8) {
    size_t n = 0;
    while (n + 1 < sizeof(last_text8) && text[n]) {
      last_text8[n] = text[n];
      ++n;
    }
    last_text8[n] = 0;
  }
  last_text8_x = x;
  last_text8_y = y;
  last_text8_back = back;
  for (int i = 0; text[i]; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    // The font holds 0x20-0xDF; other bytes leave their cell empty.
    if (c >= 0x20 && c <= 0xDF) glyph8_draw(x + 8 * i, y, c - 32, back);
  }
}

void text8_redraw_inverse() {
  if (last_text8[0]) text8_draw(last_text8, last_text8_x, last_text8_y, last_text8_back ^ 15);
}

void digits5_draw(const char* text, int x, int y, int back) {
  if (!text) return;
  for (int i = 0; text[i]; ++i) {
    char c = text[i];
    int sprite = c == ':'                 ? SPRITE_SMALL_DIGITS
                 : (c >= '0' && c <= '9') ? SPRITE_SMALL_DIGITS + 1 + (c - '0')
                                          : 0;
    if (sprite) on_square(x + 5 * i, y, sprite, back);
  }
}

void sprite_on_colour(int sprite, int x, int y) {
  on_square(x, y, sprite, frame_colour);
}

// --- the tile cache: layers at the composition's corner, then the corner into the cache

namespace {
void cache_layers(int square, int sprite) {
  const bool known = sprite > 0 && sprite < SPRITE_COUNT;
  const int w = known ? spriteInfo[sprite].width : TILE_LAYER_MAX;
  const int h = known ? spriteInfo[sprite].height : TILE_LAYER_MAX;
  if (square >= 0) {
    // An opaque square under the picture leaves nothing of a clear to be seen.
    disp_set(0, SPRITE_SQUARE + (square & 15), 0, 0);
    if (!disp_compose_covers(0, TILE_LAYER_MAX, TILE_LAYER_MAX)) corner_clear_to(w, h);
    disp_compose(0);
  } else {
    corner_clear_to(w, h);
  }
  compose(sprite);
  disp_cache(0);
}
void cache_cell(int cell, bool big, int mount) {
  if (big)
    disp_set_cell16(0, cell, 0, 0);
  else
    disp_set_cell8(0, cell, 0, 0);
  // An opaque cell covers its whole rectangle; any other is laid over holes.
  if (!disp_compose_covers(0, big ? 16 : 8, big ? 12 : 6))
    corner_clear_to(big ? 16 : 8, big ? 12 : 6);
  disp_compose(0);
  if (mount >= 0) {
    compose(SPRITE_MOUNTS16 + mount);
    // The cache takes the cell's size.
    if (big) disp_set_cell16(0, cell, 0, 0);
  }
  disp_cache(0);
}

// The layers go to the memo of composed tiles, which composes them when the tile is needed.
void cell_add(int cell, bool big, int mount) {
  const tile_op op = tile_op_cell(cell, big, mount);
  if (op != TILE_OP_NONE) {
    tile_memo_add(op);
    return;
  }
  tile_memo_settle();
  cache_cell(cell, big, mount);
}
void layers_add(int square, int sprite) {
  const tile_op op = tile_op_layers(square, sprite);
  if (op != TILE_OP_NONE) {
    tile_memo_add(op);
    return;
  }
  tile_memo_settle();
  cache_layers(square, sprite);
}
}  // namespace

void tile_op_compose(tile_op op) {
  const int a = static_cast<int>(op & 0xFFF), b = static_cast<int>((op >> 12) & 0xFFF) - 1;
  if (op & TILE_OP_LAYERS) {
    cache_layers(b, a);
    return;
  }
  // The cell as it was asked for, by day or by night.
  const int night = night_flag;
  night_flag = (op & TILE_OP_NIGHT) ? 1 : 0;
  cache_cell(a, (op & TILE_OP_BIG) != 0, b);
  night_flag = night;
}

void tile_cache_cell16(int cell) {
  cell_add(cell, true, -1);
}
void tile_cache_cell16_mount(int cell, int mount) {
  cell_add(cell, true, mount);
}
void tile_cache_cell8(int cell) {
  cell_add(cell, false, -1);
}
void tile_cache_icon8(int icon, int colour) {
  layers_add(colour, SPRITE_ICONS8 + icon);
}
void tile_cache_icon8_xy(int, int, int icon, int colour) {
  layers_add(colour, SPRITE_ICONS8 + icon);
}
void tile_cache_icon16(int icon, int colour) {
  layers_add(colour, SPRITE_ICONS16 + icon);
}
void tile_cache_icon16_xy(int, int, int icon, int colour) {
  layers_add(colour, SPRITE_ICONS16 + icon);
}
void tile_cache_hexchar(int n, int type) {
  int sprite = type == 0   ? SPRITE_RAIL8 + n
               : type == 1 ? SPRITE_EDGES8 + n
               : type == 2 ? SPRITE_OVERLAYS8 + n
                           : 0;
  layers_add(-1, sprite);
}
void tile_cache_road(int n, int type) {
  layers_add(-1, type == 4 ? SPRITE_ROADS16 + n : SPRITE_OVERLAYS16 + n);
}
void tile_cache_line8(int n) {
  layers_add(-1, SPRITE_LINES8 + n);
}
void tile_cache_line8_on(int n, int colour) {
  layers_add(colour, SPRITE_LINES8 + n);
}
void tile_cache_mount(int n) {
  layers_add(-1, SPRITE_LINE_STEPS16 + n);
}
void tile_cache_mount_on(int n, int colour) {
  layers_add(colour, SPRITE_LINE_STEPS16 + n);
}
void tile_cache_colour(int colour) {
  layers_add(-1, SPRITE_SQUARE + (colour & 15));
}

void tile_put_cell16(int cell, int x, int y) {
  disp_set_cell16(0, cell, x, y);
  disp_draw_cached(0);
}
void tile_put_cell16_half(int cell, int x, int y, int left) {
  disp_set_cell16_half(0, cell, x, y, left);
  disp_draw_cached(0);
}
void tile_put_cell8(int cell, int x, int y) {
  disp_set_cell8(0, cell, x, y);
  disp_draw_cached(0);
  last_cell_x = static_cast<int16_t>(x);
  last_cell_y = static_cast<int16_t>(y);
}
void tile_put_cell8_half(int cell, int x, int y, int left) {
  disp_set_cell8_half(0, cell, x, y, left);
  disp_draw_cached(0);
}
int tile_put_cells_plain(int cell, bool big, int x, int y, int count) {
  const int w = big ? 16 : 8, h = big ? 12 : 6;
  RECT src;
  const bool whole_run = count > 1 && disp_cell_opaque(cell, big, &src) && cache_surface &&
                         !cache_surface->lost && draw_target && !draw_target->lost && x >= 0 &&
                         y >= 0 && x + w * count <= draw_target->width &&
                         y + h <= draw_target->height;
  if (!whole_run) {
    int done = 0;
    while (done < count && tile_put_cell_plain(cell, big, x + w * done, y, 0)) ++done;
    return done;
  }
  const int kind = big ? STRIP_CELL16 : STRIP_CELL8, a = cell + (night_flag ? 64 : 0);
  int k = strip_find(kind, a, 0);
  if (k < 0) {
    k = strip_new(kind, a, 0);
    for (int j = 0; j < h; ++j) {
      const uint32_t* sp = spriteInfo[big ? 152 : 131].surface->row(src.top + j) + src.left;
      std::copy(sp, sp + w, strip_sheet.row(k * STRIP_H + j));
    }
    strip_repeat(k, w, h);
  }
  // As the cells one by one: the memo settled, the top layers opaque, entry 0 and the last
  // cell's position as the last put leaves them.
  tile_memo_settle();
  dc_release();
  compose_top_opaque = 1;
  tile_top_opaque = 1;
  int px = x;
  for (int left = count; left > 0;) {
    const int n = std::min(left, STRIP_W / w);
    const int err = surface_blt(draw_target, px, y, &strip_sheet,
                                RECT{0, k * STRIP_H, n * w, k * STRIP_H + h}, 0);
    if (err) dd_error_box(err);
    px += n * w;
    left -= n;
  }
  const int last = x + w * (count - 1);
  if (big) {
    disp_set_cell16(0, cell, last, y);
  } else {
    disp_set_cell8(0, cell, last, y);
    last_cell_x = static_cast<int16_t>(last);
    last_cell_y = static_cast<int16_t>(y);
  }
  return count;
}

bool tile_put_cell_plain(int cell, bool big, int x, int y, int half) {
  // The whole cell must be composable as it would be at the corner.
  if (!disp_cell_opaque(cell, big)) return false;
  if (half == 0) {
    if (big)
      disp_set_cell16(0, cell, x, y);
    else
      disp_set_cell8(0, cell, x, y);
  } else if (big) {
    disp_set_cell16_half(0, cell, x, y, half == 1);
  } else {
    disp_set_cell8_half(0, cell, x, y, half == 1);
  }
  if (!disp_put_opaque(0)) return false;
  if (!big && half == 0) {
    last_cell_x = static_cast<int16_t>(x);
    last_cell_y = static_cast<int16_t>(y);
  }
  return true;
}
void tile_put_line8(int n, int x, int y) {
  disp_set(0, SPRITE_LINES8 + n, x, y);
  disp_draw_cached(0);
}
void tile_put_mount(int n, int x, int y) {
  disp_set(0, SPRITE_LINE_STEPS16 + n, x, y);
  disp_draw_cached(0);
}

}  // namespace vk
