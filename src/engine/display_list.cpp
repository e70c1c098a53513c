// The display list: entry 0 for every immediate draw, and the blits of an entry onto the page,
// the composition and the tile cache.
#include <cstring>

#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

disp_rec disp_list[DISP_COUNT];
int tile_top_opaque = 0;
int compose_top_opaque = 0;

namespace {

disp_rec* entry_at(int entry) {
  return entry >= 0 && entry < DISP_COUNT ? &disp_list[entry] : nullptr;
}

void entry_fill(int entry, int sprite, int x, int y, int32_t kind) {
  disp_rec* d = entry_at(entry);
  if (!d) return;
  std::memset(d, 0, sizeof(*d));
  // A number outside the table draws nothing.
  bool ok = sprite >= 0 && sprite < SPRITE_COUNT;
  d->active = ok ? 1 : 0;
  d->sprite = static_cast<uint16_t>(ok ? sprite : 0);
  d->x = static_cast<int16_t>(x);
  d->y = static_cast<int16_t>(y);
  d->kind = kind;
  d->info = &spriteInfo[ok ? sprite : 0];
}

void cell_fill(int entry, int cell, int x, int y, int32_t kind, int info) {
  entry_fill(entry, 0, x, y, kind);
  disp_rec* d = entry_at(entry);
  if (!d) return;
  d->info = &spriteInfo[info];
  d->sprite = static_cast<uint16_t>(cell & 0xFFFF);
  if (cell < 0 || cell >= MAP_CELLS_DAY) d->active = 0;
}

// The source rectangle of an entry on its sheet; false when it has none.
bool entry_source(const disp_rec& d, RECT& r) {
  const sprite_info_rec& s = *d.info;
  int n = d.sprite + (night_flag ? MAP_CELLS_DAY : 0);
  switch (d.kind) {
    case DISP_CELL8:
    case DISP_CELL8_LEFT:
    case DISP_CELL8_RIGHT: {
      int l = cell8_x(n), t = cell8_y(n);
      r = RECT{l, t, l + 8, t + 6};
      if (d.kind == DISP_CELL8_LEFT) r.right = l + 4;
      if (d.kind == DISP_CELL8_RIGHT) r.left = l + 4;
      return true;
    }
    case DISP_CELL16:
    case DISP_CELL16_LEFT:
    case DISP_CELL16_RIGHT: {
      int l = cell16_x(n), t = cell16_y(n);
      r = RECT{l, t, l + 16, t + 12};
      if (d.kind == DISP_CELL16_LEFT) r.right = l + 8;
      if (d.kind == DISP_CELL16_RIGHT) r.left = l + 8;
      return true;
    }
    case DISP_PATCH: {
      int w = d.colour < s.width ? d.colour : s.width;
      int h = d.patch_h < s.height ? d.patch_h : s.height;
      if (w <= 0 || h <= 0) return false;
      r = RECT{s.left, s.top, s.left + w, s.top + h};
      return true;
    }
    default: r = RECT{s.left, s.top, s.right, s.bottom}; return s.width > 0 && s.height > 0;
  }
}

// The clip of every page draw: right and bottom bounds exclusive, so column 639 and row 399
// are never written. False when nothing is left.
bool clip(int& x, int& y, RECT& r) {
  int w = r.right - r.left, h = r.bottom - r.top;
  if (x < 0) {
    if (x + w < 1) return false;
    r.left += -x;
    x = 0;
  } else if (x + w > CLIP_RIGHT) {
    if (x >= CLIP_RIGHT) return false;
    r.right = r.left + (CLIP_RIGHT - x);
  }
  if (y < 0) {
    if (y + h < 1) return false;
    r.top += -y;
    y = 0;
  } else if (y + h > CLIP_BOTTOM) {
    if (y >= CLIP_BOTTOM) return false;
    r.bottom = r.top + (CLIP_BOTTOM - y);
  }
  return r.left < r.right && r.top < r.bottom;
}

void blit(Surface* dst, int x, int y, const Surface* src, const RECT& r, bool keyed) {
  int err = surface_blt(dst, x, y, src, r, keyed ? BLT_KEY : 0);
  if (err) {
    tile_memo_spoil();
    dd_error_box(err);
  }
}

}  // namespace

// Draws an entry's own picture onto any surface, clipped to the page.
void disp_draw_on(Surface* dst, const disp_rec& d) {
  RECT r;
  if (!d.info || !d.info->surface || !entry_source(d, r)) return;
  int x = d.x, y = d.y;
  if (!clip(x, y, r)) return;
  blit(dst, x, y, d.info->surface, r, !d.info->opaque);
}

void disp_draw_block(const Surface* src, RECT r, int x, int y, bool keyed) {
  dc_release();
  if (!clip(x, y, r)) return;
  blit(draw_target, x, y, src, r, keyed);
}

void disp_set(int entry, int sprite, int x, int y) {
  entry_fill(entry, sprite, x, y, DISP_SPRITE);
}
void disp_set_cell8(int entry, int cell, int x, int y) {
  cell_fill(entry, cell, x, y, DISP_CELL8, SPRITE_CELLS8);
}
void disp_set_cell16(int entry, int cell, int x, int y) {
  cell_fill(entry, cell, x, y, DISP_CELL16, SPRITE_CELLS16);
}
void disp_set_cell8_half(int entry, int cell, int x, int y, int left) {
  cell_fill(entry, cell, x, y, left ? DISP_CELL8_LEFT : DISP_CELL8_RIGHT, SPRITE_CELLS8);
}
void disp_set_cell16_half(int entry, int cell, int x, int y, int left) {
  cell_fill(entry, cell, x, y, left ? DISP_CELL16_LEFT : DISP_CELL16_RIGHT, SPRITE_CELLS16);
}
void disp_set_patch(int entry, int x, int y, int width, int height, int colour) {
  entry_fill(entry, SPRITE_SQUARE + (colour & 15), x, y, DISP_PATCH);
  if (disp_rec* d = entry_at(entry)) {
    d->colour = static_cast<int16_t>(width);
    d->patch_h = static_cast<int16_t>(height);
  }
}

void disp_draw(int entry) {
  dc_release();
  disp_rec* d = entry_at(entry);
  if (!d || !d->active) return;
  disp_draw_on(draw_target, *d);
}

void disp_compose(int entry) {
  tile_memo_settle();
  dc_release();
  disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !d->info->surface || !entry_source(*d, r)) return;
  blit(composite_surface, d->x, d->y, d->info->surface, r, !d->info->opaque);
  // The layer composed last is the top one; it decides how the tile is copied on.
  compose_top_opaque = d->info->opaque;
}

bool disp_compose_covers(int entry, int width, int height) {
  const disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !d->info->opaque || !d->info->surface || !composite_surface ||
      !entry_source(*d, r))
    return false;
  const Surface& s = *d->info->surface;
  return !s.lost && !composite_surface->lost && d->x == 0 && d->y == 0 && r.left >= 0 &&
         r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= s.width &&
         r.bottom <= s.height && r.right - r.left >= width && r.bottom - r.top >= height;
}

bool disp_cell_opaque(int cell, bool big, RECT* source) {
  if (cell < 0 || cell >= MAP_CELLS_DAY) return false;
  const sprite_info_rec& s = spriteInfo[big ? SPRITE_CELLS16 : SPRITE_CELLS8];
  const Surface* sheet = s.surface;
  if (!s.opaque || !sheet || sheet->lost || !composite_surface || composite_surface->lost)
    return false;
  const int n = cell + (night_flag ? MAP_CELLS_DAY : 0);
  const int right = big ? cell16_x(n) + 16 : cell8_x(n) + 8;
  const int bottom = big ? cell16_y(n) + 12 : cell8_y(n) + 6;
  if (right > sheet->width || bottom > sheet->height) return false;
  if (source) *source = RECT{right - (big ? 16 : 8), bottom - (big ? 12 : 6), right, bottom};
  return true;
}

bool disp_put_opaque(int entry) {
  tile_memo_settle();
  dc_release();
  const disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !d->info->opaque || !d->info->surface || d->info->surface->lost ||
      !cache_surface || cache_surface->lost || !entry_source(*d, r))
    return false;
  // The state a composition of this one layer would have left.
  compose_top_opaque = 1;
  tile_top_opaque = 1;
  blit(draw_target, d->x, d->y, d->info->surface, r, false);
  return true;
}

namespace {
// The size of an entry's picture at the corner of the composition or the cache.
bool corner_rect(const disp_rec& d, RECT& r) {
  // The cells' sizes are fixed: the map puts thousands of them a frame.
  switch (d.kind) {
    case DISP_CELL8: r = RECT{0, 0, 8, 6}; return true;
    case DISP_CELL8_LEFT:
    case DISP_CELL8_RIGHT: r = RECT{0, 0, 4, 6}; return true;
    case DISP_CELL16: r = RECT{0, 0, 16, 12}; return true;
    case DISP_CELL16_LEFT:
    case DISP_CELL16_RIGHT: r = RECT{0, 0, 8, 12}; return true;
    default: break;
  }
  RECT src;
  if (!entry_source(d, src)) return false;
  r = RECT{0, 0, src.right - src.left, src.bottom - src.top};
  return true;
}
}  // namespace

void disp_cache(int entry) {
  tile_memo_settle();
  dc_release();
  disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !corner_rect(*d, r)) return;
  // An opaque top layer replaces the cached tile; any other is laid over it, the holes (the
  // composition's key) letting the layers already cached show through. A tile of several
  // layers is so built by several cache calls and put once.
  tile_top_opaque = compose_top_opaque;
  const bool keyed = !tile_top_opaque;
  const int err = surface_blt(cache_surface, d->x, d->y, composite_surface, r, keyed ? BLT_KEY : 0);
  if (tile_memo_tracking)
    tile_memo_note_cache(d->x, d->y, r.right, r.bottom,
                         keyed && composite_surface && composite_surface->has_key, err == DD_OK);
  if (err) dd_error_box(err);
}

void disp_draw_composed(int entry) {
  tile_memo_settle();
  dc_release();
  disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !corner_rect(*d, r)) return;
  int x = d->x, y = d->y;
  if (!clip(x, y, r)) return;
  blit(draw_target, x, y, composite_surface, r, !d->info->opaque);
}

void disp_draw_cached(int entry) {
  tile_memo_settle();
  dc_release();
  disp_rec* d = entry_at(entry);
  RECT r;
  if (!d || !d->active || !corner_rect(*d, r)) return;
  // A half cell is the matching half of the whole cached cell.
  if (d->kind == DISP_CELL8_RIGHT || d->kind == DISP_CELL16_RIGHT) {
    r.left = r.right;
    r.right *= 2;
  }
  // The cached tile is put with the key unless its top layer was opaque.
  blit(draw_target, d->x, d->y, cache_surface, r, !(d->info->opaque && tile_top_opaque));
}

}  // namespace vk
