// The memo of composed tiles. The map renderers build thousands of tiles a frame from a few
// hundred distinct layer sequences (sea, plain ground, the same road piece), so the layers of the
// one-tile cache are only recorded as they are asked for; when the tile is needed its sequence
// is looked up, and a sequence composed before is laid into the cache as it came out then,
// without composing it again. Only what the composition would have written is laid in: a
// pixel that a keyed layer left alone keeps what the cache held, as it would have.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

namespace vk {

// One tile-cache operation, packed: bits 0-11 the sprite or cell, 12-23 the square or mount
// plus 1, then the flags below.
using tile_op = uint32_t;
constexpr tile_op TILE_OP_NONE = 0xFFFFFFFFu;  // cannot wait: composed at once
constexpr tile_op TILE_OP_LAYERS = 1u << 24;   // a sprite layer (else a cell)
constexpr tile_op TILE_OP_BIG = 1u << 25;      // a 16 x 12 cell
constexpr tile_op TILE_OP_NIGHT = 1u << 26;    // the night cells

// A terrain cell (16 x 12 when big), with the mountain overlay SPRITE_MOUNTS16 + mount over it (-1
// none). TILE_OP_NONE for a cell that cannot wait.
tile_op tile_op_cell(int cell, bool big, int mount);
// A sprite, over colour square SPRITE_SQUARE + (square AND 15) unless square is negative.
tile_op tile_op_layers(int square, int sprite);
// Composes one operation at the composition's corner and lays it into the cache, now.
void tile_op_compose(tile_op op);

// Records an operation for the tile being built (composed now while the memo is off).
void tile_memo_add(tile_op op);
// tile_memo_settle and tile_memo_clear are declared with the sprite table (engine/sprite.h),
// which tells the memo of its changes.
// Counts the clears: other memos of composed pictures made from the sheets compare it.
extern uint32_t tile_memo_generation;
// Off: every operation is composed at once, the plain way (the tests compare the two).
extern bool tile_memo_enabled;
// How often a find of the tile memo or the piece memo is held against the plain result (the
// tile composed at the corner, the piece composed from its sheets): never, once in
// MEMO_CHECK_EVERY finds, or at every find. A difference stops the program, naming the memo and
// what differs. Every build holds the checks and this switch chooses: the optimised builds
// start with it at never (the game as a player runs it), the Debug and sanitizer builds at
// once in so many; the soak's checks and the tests set every find.
enum class memo_check : uint8_t { never, sometimes, every_find };
constexpr unsigned MEMO_CHECK_EVERY = 64;
extern memo_check memo_checks;
// Whether the find that counts `finds` (a count of the memo's own) is to be checked; with the
// checks off, a find costs the test of the switch alone.
inline bool memo_check_due(unsigned& finds) {
  if (memo_checks == memo_check::never) return false;
  return memo_checks == memo_check::every_find || ++finds % MEMO_CHECK_EVERY == 0;
}
// Tiles held, and how many puts found their tile in the memo (for the tests and the benches).
int tile_memo_entries();
extern long tile_memo_hits;

// While the memo composes a sequence: told of every copy from the corner into the cache, so that
// it knows which pixels of the cache the sequence writes.
extern bool tile_memo_tracking;
void tile_memo_note_cache(int x, int y, int width, int height, bool keyed, bool done);
// A blit failed while composing: the tile is not kept (its failure is reported each time).
void tile_memo_spoil();
// 1 when the layer composed last at the composition's corner was opaque (kept by the display
// list; part of a tile's sequence, since a layer that composes nothing leaves it as it was).
extern int compose_top_opaque;

}  // namespace vk
