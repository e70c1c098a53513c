// The memo of composed tiles: the layer sequences of the one-tile cache, each with the pixels it
// wrote into the cache's corner, looked up when the tile is needed instead of composed again.
#include "engine/tile_memo.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/sprite.h"
#include "engine/video.h"

namespace vk {

int tile_memo_pending = 0;
uint32_t tile_memo_generation = 0;
bool tile_memo_enabled = true;
bool tile_memo_tracking = false;
long tile_memo_hits = 0;
// The checks are in every build; only where they start differs (tile_memo.h).
#ifdef NDEBUG
memo_check memo_checks = memo_check::never;
#else
memo_check memo_checks = memo_check::sometimes;
#endif

namespace {

constexpr int FIELD_MAX = 4095;

// The corner of the cache a memo tile covers: every tile of the map renderers lies in it.
constexpr int TILE_W = 16, TILE_H = 16;
// A tile of more layers is settled in parts, each part laid over the last.
constexpr int OPS_MAX = 12;
// 2,048 tiles: a map needs a few hundred at each scale, but the moving markers over every kind
// of ground and cloud make many more in the course of a day.
constexpr int SETS = 512, WAYS = 4;

// How a tile's rows were written: all of the first 8 or 16 columns of every row, or otherwise.
enum tile_shape : uint8_t { SHAPE_MIXED, SHAPE_8, SHAPE_16 };

struct memo_key {
  uint8_t count;               // operations; 0 = free
  uint8_t compose_top_before;  // the corner's top-layer flag the sequence started from
  uint8_t rows;                // rows written, from the top
  tile_shape shape;
  uint8_t compose_top_after;
  int8_t tile_top_after;  // the cache's top-layer flag after; -1: the sequence cached nothing
  tile_op ops[OPS_MAX];
};

// The whole-map cells, 8 x 6, are most of the tiles put under the clock: their pixels lie with
// their sequence in one block of four cache lines, the blocks side by side, so that a look-up
// and a lay-in read four lines of a dense array. Any other tile keeps its pixels apart.
constexpr int SLOT_ROWS = 6;
struct alignas(64) memo_slot {
  uint32_t pixels[SLOT_ROWS * 8];
  memo_key key;
};
static_assert(sizeof(memo_slot) == 256);
static_assert(offsetof(memo_slot, key) == 192);

// The pixels of the other tiles, row after row: 8 to a row for the tiles of 8 columns, else 16.
struct memo_tile {
  alignas(64) uint32_t pixels[TILE_H * TILE_W];
};
static_assert(sizeof(memo_tile) == 1024);

int row_step(tile_shape shape) {
  return shape == SHAPE_8 ? 8 : TILE_W;
}

bool in_slot(const memo_key& k) {
  return k.shape == SHAPE_8 && k.rows <= SLOT_ROWS;
}

// The memo's rule: a sequence of operations composed from the same top-layer flag writes the
// same pixels into the cache's corner, and leaves the same flags, as long as no sheet's pixels
// or key and no entry of the sprite table has changed; every such change clears the memo
// (tile_memo_clear). A sequence whose blit failed is never kept. memo_checks holds finds against
// the plain composition.
//
// Per set, a tag of each way's sequence (0: free), so that the look-up reads one line of a
// small array before it reads a sequence whole. Set with the sequence, cleared with it.
uint32_t memo_tags[SETS][WAYS];
memo_slot memo_slots[SETS][WAYS];
memo_tile memo[SETS][WAYS];
// Per row, the columns the sequence wrote (bit i = column i): read for the mixed tiles only.
uint16_t memo_written[SETS][WAYS][TILE_H];
// The replacement of each set goes round its ways, passing over (and clearing the mark of) the
// ways found since it last passed, so that the tiles in use stay and the ones not asked for go.
uint8_t memo_victim[SETS];  // the way to look at next
uint8_t memo_found[SETS];   // bit w: way w was found since the replacement last passed it

tile_op pending[OPS_MAX];

// What the sequence being composed writes into the cache.
uint16_t track_written[TILE_H];
bool track_cached = false;
bool track_spoiled = false;

// The hash of a sequence: its low bits pick the set, all of it is the tag (never 0).
uint32_t sequence_hash(const tile_op* ops, int n, int top) {
  uint32_t h = 0x811C9DC5u ^ static_cast<uint32_t>(top);
  for (int i = 0; i < n; ++i) h = (h ^ ops[i]) * 0x01000193u;
  return h;
}

uint32_t set_of(uint32_t hash) {
  static_assert(SETS == 1 << (32 - 23), "the shift keeps the bits of a set");
  return (hash * 0x9E3779B1u) >> 23;
}

uint32_t tag_of(uint32_t hash) {
  return hash ? hash : 1;
}

bool same_ops(const tile_op* a, const tile_op* b, int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

inline bool surfaces_usable() {
  return cache_surface && composite_surface && !cache_surface->lost && !composite_surface->lost &&
         cache_surface->width >= TILE_W && cache_surface->height >= TILE_H;
}

// The pixels of the tile in way w of set s, where its shape put them.
const uint32_t* tile_pixels(int s, int w) {
  return in_slot(memo_slots[s][w].key) ? memo_slots[s][w].pixels : memo[s][w].pixels;
}

void tile_apply(int s, int w) {
  const memo_key& k = memo_slots[s][w].key;
  const uint32_t* src = tile_pixels(s, w);
  uint32_t* row = cache_surface->row(0);
  const size_t step = static_cast<size_t>(cache_surface->width);
  // Read once: for all the compiler knows, the cache's pixels could be the key's bytes.
  const int rows = k.rows;
  // The usual tiles: a whole-map cell's or a detail cell's rows, each written whole.
  if (k.shape == SHAPE_8) {
    for (int j = 0; j < rows; ++j, row += step, src += 8)
      std::memcpy(row, src, 8 * sizeof(uint32_t));
  } else if (k.shape == SHAPE_16) {
    for (int j = 0; j < rows; ++j, row += step, src += TILE_W)
      std::memcpy(row, src, TILE_W * sizeof(uint32_t));
  } else {
    const uint16_t* written = memo_written[s][w];
    for (int j = 0; j < rows; ++j, row += step, src += TILE_W) {
      const uint16_t m = written[j];
      if (m == 0xFF) {
        std::memcpy(row, src, 8 * sizeof(uint32_t));
      } else if (m == 0xFFFF) {
        std::memcpy(row, src, TILE_W * sizeof(uint32_t));
      } else {
        for (int i = 0; i < TILE_W; ++i)
          if (m & (1u << i)) row[i] = src[i];
      }
    }
  }
  compose_top_opaque = k.compose_top_after;
  if (k.tile_top_after >= 0) tile_top_opaque = k.tile_top_after;
}

// The layers compose through display-list entry 0, which the caller settling them may just
// have set for its own draw: it is kept.
void ops_compose(const tile_op* ops, int n) {
  const disp_rec caller = disp_list[0];
  for (int i = 0; i < n; ++i) tile_op_compose(ops[i]);
  disp_list[0] = caller;
}

unsigned tile_finds = 0;

// The tile found in way w of set s, laid in, against the same operations composed the plain way
// from the cache and the corner as they were: a difference stops the program. The corner is
// given back as the find leaves it (untouched), the cache and the flags as both ways leave them.
__attribute__((noinline)) void tile_find_check(int s, int w, int n) {
  constexpr int CORNER = 2 * TILE_W;
  static uint32_t cache_before[TILE_H][TILE_W], kept[TILE_H][TILE_W], corner[CORNER][CORNER];
  const int cw = composite_surface->width < CORNER ? composite_surface->width : CORNER;
  const int ch = composite_surface->height < CORNER ? composite_surface->height : CORNER;
  const int top_before = compose_top_opaque, tile_top_before = tile_top_opaque;
  for (int j = 0; j < TILE_H; ++j)
    std::memcpy(cache_before[j], cache_surface->row(j), sizeof(kept[j]));
  for (int j = 0; j < ch; ++j)
    std::memcpy(corner[j], composite_surface->row(j), static_cast<size_t>(cw) * 4);
  tile_apply(s, w);
  const int top_kept = compose_top_opaque, tile_top_kept = tile_top_opaque;
  for (int j = 0; j < TILE_H; ++j) {
    std::memcpy(kept[j], cache_surface->row(j), sizeof(kept[j]));
    std::memcpy(cache_surface->row(j), cache_before[j], sizeof(kept[j]));
  }
  compose_top_opaque = top_before;
  tile_top_opaque = tile_top_before;
  ops_compose(pending, n);
  for (int j = 0; j < TILE_H; ++j)
    for (int i = 0; i < TILE_W; ++i)
      if (kept[j][i] != cache_surface->row(j)[i]) {
        std::fprintf(stderr,
                     "tile memo kept wrong: %d layers from op %08x, pixel %d,%d kept %06x, "
                     "composed %06x\n",
                     n, pending[0], i, j, kept[j][i] & 0xFFFFFF,
                     cache_surface->row(j)[i] & 0xFFFFFF);
        std::abort();
      }
  if (top_kept != compose_top_opaque || tile_top_kept != tile_top_opaque) {
    std::fprintf(stderr,
                 "tile memo kept wrong: %d layers from op %08x, top layer flags kept %d,%d, "
                 "composed %d,%d\n",
                 n, pending[0], top_kept, tile_top_kept, compose_top_opaque, tile_top_opaque);
    std::abort();
  }
  for (int j = 0; j < ch; ++j)
    std::memcpy(composite_surface->row(j), corner[j], static_cast<size_t>(cw) * 4);
}

// Out of line: the look-up that finds its tile, most of them, keeps to a few registers.
__attribute__((noinline)) void compose_and_keep(const tile_op* ops, int n, int top, uint32_t tag,
                                                int s, int w) {
  memo_key& k = memo_slots[s][w].key;
  std::memset(track_written, 0, sizeof(track_written));
  track_cached = false;
  track_spoiled = false;
  tile_memo_tracking = true;
  ops_compose(ops, n);
  tile_memo_tracking = false;
  // A failed blit is reported every time it happens, so its tile is never kept.
  if (track_spoiled) return;
  std::memcpy(k.ops, ops, static_cast<size_t>(n) * sizeof(tile_op));
  k.compose_top_before = static_cast<uint8_t>(top);
  k.compose_top_after = static_cast<uint8_t>(compose_top_opaque);
  k.tile_top_after = static_cast<int8_t>(track_cached ? tile_top_opaque : -1);
  std::memcpy(memo_written[s][w], track_written, sizeof(track_written));
  int rows = 0;
  for (int j = 0; j < TILE_H; ++j)
    if (track_written[j]) rows = j + 1;
  k.rows = static_cast<uint8_t>(rows);
  const uint16_t first = rows ? track_written[0] : 0;
  bool alike = first == 0xFF || first == 0xFFFF;
  for (int j = 1; j < rows; ++j) alike = alike && track_written[j] == first;
  k.shape = !alike ? SHAPE_MIXED : first == 0xFF ? SHAPE_8 : SHAPE_16;
  const int step = row_step(k.shape);
  uint32_t* pixels = in_slot(k) ? memo_slots[s][w].pixels : memo[s][w].pixels;
  for (int j = 0; j < rows; ++j)
    std::memcpy(pixels + j * step, cache_surface->row(j),
                static_cast<size_t>(step) * sizeof(uint32_t));
  k.count = static_cast<uint8_t>(n);  // last: the entry is whole
  memo_tags[s][w] = tag;
}

}  // namespace

tile_op tile_op_cell(int cell, bool big, int mount) {
  // A small cell with an overlay would cache the overlay's rectangle, over a corner only the
  // cell's size of which was cleared: it is composed at once.
  if (cell < 0 || cell >= 64 || mount < -1 || mount >= FIELD_MAX || (!big && mount >= 0))
    return TILE_OP_NONE;
  return static_cast<tile_op>(cell) | (static_cast<tile_op>(mount + 1) << 12) |
         (big ? TILE_OP_BIG : 0) | (night_flag ? TILE_OP_NIGHT : 0);
}

tile_op tile_op_layers(int square, int sprite) {
  // Only pictures within the cleared corner compose the same whatever the corner held.
  if (sprite < 0 || sprite >= SPRITE_COUNT || spriteInfo[sprite].width > TILE_W ||
      spriteInfo[sprite].height > TILE_H)
    return TILE_OP_NONE;
  const int sq = square < 0 ? 0 : (square & 15) + 1;
  return static_cast<tile_op>(sprite) | (static_cast<tile_op>(sq) << 12) | TILE_OP_LAYERS;
}

void tile_memo_add(tile_op op) {
  if (!tile_memo_enabled || !surfaces_usable()) {
    tile_memo_settle();
    tile_op_compose(op);
    return;
  }
  if (tile_memo_pending == OPS_MAX) tile_memo_settle();
  pending[tile_memo_pending++] = op;
}

void tile_memo_settle_pending() {
  const int n = tile_memo_pending;
  tile_memo_pending = 0;
  if (!surfaces_usable()) {
    // The surfaces were lost after the layers were asked for, when composing them would still
    // have worked: what they would have made went with the surfaces.
    return;
  }
  const int top = compose_top_opaque ? 1 : 0;
  const uint32_t h = sequence_hash(pending, n, top), tag = tag_of(h);
  const int s = static_cast<int>(set_of(h));
  for (int w = 0; w < WAYS; ++w) {
    if (memo_tags[s][w] != tag) continue;
    const memo_key& k = memo_slots[s][w].key;
    if (k.count == n && k.compose_top_before == top && same_ops(k.ops, pending, n)) {
      if (memo_check_due(tile_finds))
        tile_find_check(s, w, n);
      else
        tile_apply(s, w);
      memo_found[s] = static_cast<uint8_t>(memo_found[s] | (1u << w));
      ++tile_memo_hits;
      return;
    }
  }
  int w = memo_victim[s];
  while (memo_found[s] & (1u << w)) {
    memo_found[s] = static_cast<uint8_t>(memo_found[s] & ~(1u << w));
    w = (w + 1) % WAYS;
  }
  memo_victim[s] = static_cast<uint8_t>((w + 1) % WAYS);
  memo_tags[s][w] = 0;
  memo_slots[s][w].key.count = 0;
  // Straight from the list: composing a layer records none.
  compose_and_keep(pending, n, top, tag, s, w);
}

void tile_memo_clear() {
  tile_memo_settle();
  ++tile_memo_generation;
  std::memset(memo_tags, 0, sizeof(memo_tags));
  for (auto& set : memo_slots)
    for (memo_slot& m : set) m.key.count = 0;
}

int tile_memo_entries() {
  int n = 0;
  for (const auto& set : memo_slots)
    for (const memo_slot& m : set) n += m.key.count ? 1 : 0;
  return n;
}

void tile_memo_note_cache(int x, int y, int width, int height, bool keyed, bool done) {
  if (!done || x != 0 || y != 0 || width > TILE_W || height > TILE_H) {
    track_spoiled = true;
    return;
  }
  track_cached = true;
  if (!keyed) {
    // Every pixel of the rectangle is written.
    const uint16_t row = width <= 0        ? 0
                         : width >= TILE_W ? 0xFFFF
                                           : static_cast<uint16_t>((1u << width) - 1);
    for (int j = 0; j < height; ++j) track_written[j] |= row;
    return;
  }
  const uint32_t key = composite_surface->key;
  for (int j = 0; j < height; ++j) {
    const uint32_t* src = composite_surface->row(j);
    for (int i = 0; i < width; ++i)
      if (src[i] != key) track_written[j] |= static_cast<uint16_t>(1u << i);
  }
}

void tile_memo_spoil() {
  if (tile_memo_tracking) track_spoiled = true;
}

}  // namespace vk
