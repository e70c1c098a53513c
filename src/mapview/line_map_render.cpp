// Drawing the line map: areas row by row with the half cells at the open row ends, single
// hexes, and the precompute pass that marks the hexes whose outlines draw nothing.
#include <cstring>

#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/world.h"

namespace vk {

namespace {

// The blank cell, the first outline piece: SPRITE_LINES8 + BLANK8 at the whole-map scale,
// SPRITE_LINE_STEPS16 + BLANK16 at the detail scale.
constexpr int BLANK8 = LINE_SET_OUTLINES * LINE_SET;
constexpr int BLANK16 = SPRITE_LINES16 - SPRITE_LINE_STEPS16 + BLANK8;
constexpr uint8_t CODE = 0x3F;

// A neighbour off the 4096 cells reads as terrain byte 0.
uint8_t byte_at(int n) {
  return n >= 0 && n < MAP_CELLS ? terrain_map[n] : 0;
}

template <typename F>
int line_mask(int i, int odd, F test) {
  int m = 0;
  for (int d = 0; d < 6; ++d) m = (m << 1) | (test(byte_at(i + neighbour_offsets[odd][d])) ? 1 : 0);
  return m;
}

// The piece one step gives a hex (terrain byte t at index i), or -1 when its feature is off.
int step_piece(const line_step_rec& s, int i, uint8_t t, int odd, int features, int& colour) {
  if (!(features & s.mask)) return -1;
  colour = s.colour;
  const int code = t & CODE;
  switch (s.op) {
    case 0:
    case 1: return line_mask(i, odd, [&s](uint8_t b) { return (b & s.mask) != 0; });
    case 2:
    case 3: return line_mask(i, odd, [&s](uint8_t b) { return (line_class_of[b] & s.mask) == 0; });
    case 4:
      if (code < TOWN_CODE_OWNED) colour = 8;  // neutral or fallen: grey
      return (code & 7) + 1;
    case 5: colour = line_building_colours[(code / 8 - 3) & 7]; return (code & 7) + 1;
    default: return 0;
  }
}

// The piece each step gives each hex depends only on the terrain bytes around it and on the
// features, so it is kept per scale, hex and step once computed. All of it is forgotten when the
// terrain map or the features differ from what it was computed from: a map loaded, a town
// taken, a building destroyed, the feature menu. About 115 KB, made before play.
struct piece_memo {
  int8_t piece;  // -1 the step's feature is off; PIECE_UNKNOWN not computed yet
  uint8_t colour;
};
constexpr int8_t PIECE_UNKNOWN = -2;
piece_memo pieces[2][MAP_CELLS][LINE_STEPS];
uint8_t pieces_terrain[MAP_CELLS];
int pieces_features = -1;

void pieces_check(int features) {
  if (features == pieces_features && std::memcmp(pieces_terrain, terrain_map, MAP_CELLS) == 0)
    return;
  std::memcpy(pieces_terrain, terrain_map, MAP_CELLS);
  pieces_features = features;
  for (auto& scale : pieces)
    for (auto& hex : scale)
      for (piece_memo& p : hex) p.piece = PIECE_UNKNOWN;
}

// step_piece of step number `step` at the scale of step set `set`, from the memo when known.
int step_piece_kept(int set, int step, int i, uint8_t t, int odd, int features, int& colour) {
  piece_memo& m = pieces[set >= 2 ? 1 : 0][i][step];
  if (m.piece == PIECE_UNKNOWN) {
    int c = 0;
    const int piece = step_piece(line_steps[set][step], i, t, odd, features, c);
    m = piece_memo{static_cast<int8_t>(piece), static_cast<uint8_t>(c)};
  }
  if (m.piece >= 0) colour = m.colour;
  return m.piece;
}

struct Cell {
  bool big;
  bool composed;
};

// The cell starts black: before its first piece, or a marker when no piece came.
void cell_start(Cell& c) {
  if (c.composed) return;
  if (c.big)
    tile_cache_mount_on(BLANK16, 0);
  else
    tile_cache_line8_on(BLANK8, 0);
  c.composed = true;
}

// Runs drawing program `prog` for the hex; true when a step gave a piece other than 0.
bool program_run(int prog, int i, uint8_t t, int odd, int features, Cell* c) {
  const line_program_rec& p = line_programs[prog < LINE_PROGRAMS ? prog : 4];
  const int n = line_program_steps(p.kind);
  const int set = (c && c->big ? 2 : 0) + odd;
  bool yielded = false;
  for (int k = 0; k < n; ++k) {
    vstack_push(i);
    vstack_push(k);
    const int step = (p.steps[k] / 6) % LINE_STEPS;
    const line_step_rec& s = line_steps[set][step];
    int colour = 0;
    const int piece = step_piece_kept(set, step, i, t, odd, features, colour);
    int v = 0;
    vstack_pop(&v);
    vstack_pop(&v);
    if (piece < 0) continue;
    if (piece) yielded = true;
    if (!c) continue;
    const int n64 = 64 * s.set + piece;
    if (!c->composed) {
      if (!piece) continue;
      // The hex starts black: the pieces are outlines with holes, over the blank cell.
      cell_start(*c);
      if (c->big)
        tile_cache_mount_on(n64, colour);
      else
        tile_cache_line8_on(n64, colour);
      c->composed = true;
    } else if (c->big) {
      tile_cache_mount(n64);  // every further step at detail scale, piece 0 included
    } else if (piece) {
      tile_cache_line8(n64);
    }
  }
  return yielded;
}

void markers_cache(int hx, int hy, Cell& c) {
  // A hex without an object flag has no marker: most hexes need no look-up.
  const uint8_t f = hex_flags[map_index(hx, hy)];
  if (!(f & MARK_ALL_LAYERS)) return;
  if (!c.big) {
    const int m = hex_object_mark(hx, hy, MARK_ALL_LAYERS);
    if (m == -1) return;
    cell_start(c);
    tile_cache_icon8(m & 0xFF, marker_colours[(m >> 8) & 7]);
    return;
  }
  for (int layer : {HEX_BASE, HEX_TROOP, HEX_MISSILE}) {
    if (!(f & layer)) continue;
    const int m = hex_object_mark(hx, hy, layer);
    if (m == -1) continue;
    cell_start(c);
    tile_cache_icon16(m & 0xFF, marker_colours[(m >> 8) & 7]);
  }
}

// Composes one hex; the program of an area skips the outline steps of HEX_TERRAIN hexes.
Cell hex_compose(int hx, int hy, bool big, int features, bool area, bool markers) {
  Cell c{big, false};
  if (!hex_on_map(hx, hy)) return c;
  const int i = map_index(hx, hy);
  const uint8_t t = terrain_map[i];
  const uint8_t pt = (area && (hex_flags[i] & HEX_TERRAIN)) ? (t & 0xC0) : t;
  program_run(line_program_of[pt] / 10, i, t, hy & 1, features, &c);
  if (markers) markers_cache(hx, hy, c);
  return c;
}

void blank_draw(bool big, int x, int y) {
  sprite_on_patch_draw(big ? SPRITE_LINE_STEPS16 + BLANK16 : SPRITE_LINES8 + BLANK8, x, y,
                       big ? 16 : 8, big ? 12 : 6, 0);
}

void cell_put(const Cell& c, int x, int y) {
  if (!c.composed)
    blank_draw(c.big, x, y);
  else if (c.big)
    tile_put_cell16(0, x, y);
  else
    tile_put_cell8(0, x, y);
}

void half_put(const Cell& c, int x, int y, int left) {
  if (!c.composed)
    colour_patch_draw(x, y, c.big ? 8 : 4, c.big ? 12 : 6, 0);
  else if (c.big)
    tile_put_cell16_half(0, x, y, left);
  else
    tile_put_cell8_half(0, x, y, left);
}

void precompute(int features) {
  for (uint8_t& f : hex_flags) f &= static_cast<uint8_t>(~HEX_TERRAIN);
  for (int row = 0; row < MAP_H; ++row)
    for (int x = 0; x < MAP_W; ++x) {
      const int i = map_index(x, row);
      const uint8_t t = terrain_map[i];
      const bool yielded =
          program_run(line_program_of[t & CODE] / 10, i, t, row & 1, features, nullptr);
      if (!yielded && (t & CODE) < TOWN_CODE_FIRST) hex_flags[i] |= HEX_TERRAIN;
    }
}

// Blank cells side by side in a row wait to be drawn in one go; a composed cell draws them
// first, so that everything goes on in the order of the hexes.
struct BlankRun {
  bool big;
  int x = 0, count = 0;
};

void blank_flush(BlankRun& r, int y) {
  if (r.count == 0) return;
  sprite_on_patch_run(r.big ? SPRITE_LINE_STEPS16 + BLANK16 : SPRITE_LINES8 + BLANK8, r.x, y,
                      r.big ? 16 : 8, r.big ? 12 : 6, 0, r.count);
  r.count = 0;
}

void run_cell_put(BlankRun& r, const Cell& c, int x, int y) {
  if (c.composed) {
    blank_flush(r, y);
    cell_put(c, x, y);
    return;
  }
  if (r.count == 0) r.x = x;
  ++r.count;
}

void whole_area(int x0, int y, int hx, int hy, int ncols, int nrows, int features, bool markers) {
  const Cell black{false, false};
  for (int r = 0; r < nrows; ++r, y += 6) {
    const int row = hy + r;
    int x = x0;
    if (row & 1) {
      half_put(hex_compose(hx - 1, row, false, features, true, false), x, y, 0);
      x += 4;
    }
    BlankRun run{false};
    for (int k = 0; k < ncols; ++k, x += 8)
      run_cell_put(run, hex_compose(hx + k, row, false, features, true, markers), x, y);
    blank_flush(run, y);
    if (!(row & 1)) {
      half_put(hex_compose(hx + ncols, row, false, features, true, false), x, y, 1);
      x += 4;
    }
    half_put(black, x, y, 0);
  }
}

void detail_area(int x0, int y, int hx, int hy, int ncols, int nrows, int features, bool markers) {
  for (int r = 0; r < nrows && hy + r < MAP_H; ++r, y += 12) {
    const int row = hy + r;
    int x = x0;
    if (row & 1) {
      half_put(hex_compose(hx - 1, row, true, features, true, markers), x, y, 0);
      x += 8;
    }
    BlankRun run{true};
    for (int k = 0; k < ncols; ++k, x += 16)
      run_cell_put(run, hex_compose(hx + k, row, true, features, true, markers), x, y);
    blank_flush(run, y);
    if (!(row & 1)) half_put(hex_compose(hx + ncols, row, true, features, true, markers), x, y, 1);
  }
}

}  // namespace

void line_map_render(int col, int y, int hx, int hy, int ncols, int nrows, int features, int mode) {
  pieces_check(features);
  if (mode & LINE_PRECOMPUTE) {
    precompute(features);
    return;
  }
  const bool markers = !(mode & LINE_NO_MARKERS);
  switch (mode & 3) {
    case LINE_DETAIL_AREA: detail_area(col * 8, y, hx, hy, ncols, nrows, features, markers); break;
    case LINE_DETAIL_HEX:
      cell_put(hex_compose(hx, hy, true, features, false, markers), col * 8, y);
      break;
    case LINE_WHOLE_AREA: whole_area(col * 8, y, hx, hy, ncols, nrows, features, markers); break;
    default:
      cell_put(hex_compose(hx, hy, false, features, false, markers), col * 8 + ((hy & 1) ? 4 : 0),
               y);
      break;
  }
}

}  // namespace vk
