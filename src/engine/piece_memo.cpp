// The memo of pieces over colour squares: composed from the sheets as the corner would compose
// them, kept in a small direct-mapped table.
#include "engine/piece_memo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

bool piece_memo_enabled = true;
long piece_memo_hits = 0;

namespace {
constexpr int SQUARE = 153;
constexpr int PIECE_MAX = 8;  // the font's and the frames' cells
constexpr int SLOTS = 256;

// One composed piece: its pixels and, per row, which of them the copy onto the page writes (a
// keyed copy leaves the pixels of the composition's key alone).
// Where the two pictures were taken from is kept too, so that a sprite moved without a clear is
// composed again.
struct piece_rec {
  const Surface* sheet;
  const Surface* square_sheet;
  int32_t left, top, square_left, square_top;
  uint32_t generation;
  uint32_t corner_key;
  int16_t sprite;  // 0: empty
  int8_t colour, width, height, opaque;
  uint8_t written[PIECE_MAX];
  uint32_t pixels[PIECE_MAX][PIECE_MAX];
  uint32_t mask[PIECE_MAX][PIECE_MAX];  // written as whole words: all ones where written
};
static_assert(sizeof(piece_rec) == 56 + 8 * PIECE_MAX * PIECE_MAX);
static_assert(offsetof(piece_rec, written) == 46);
static_assert(offsetof(piece_rec, pixels) == 56);
static_assert(offsetof(piece_rec, mask) == 56 + 4 * PIECE_MAX * PIECE_MAX);
piece_rec memo[SLOTS];

// The slot of a piece: neighbouring sprites (the glyphs of a text) in neighbouring slots, and
// each colour's run of them far from the others.
int slot_of(int sprite, int colour) {
  return (sprite + colour * 37) % SLOTS;
}

// A row of a piece of the full width onto the page: the pixels it writes replace the page's,
// the others stay (the page's own value written back). The rows lie on different surfaces.
void row_full_put(uint32_t* __restrict d, const uint32_t* __restrict s,
                  const uint32_t* __restrict m) {
  for (int i = 0; i < PIECE_MAX; ++i) d[i] = (d[i] & ~m[i]) | (s[i] & m[i]);
}

// The piece's rows onto the page at (x, y). The font's and the frames' pieces are all of the
// full width, and their rows go in steps of fixed size.
void piece_put(const piece_rec& p, Surface& page, int x, int y) {
  const size_t step = static_cast<size_t>(page.width);
  uint32_t* d = page.row(y) + x;
  if (p.width == PIECE_MAX) {
    for (int j = 0; j < p.height; ++j, d += step) {
      if (p.written[j] == 0xFF)
        std::memcpy(d, p.pixels[j], sizeof(p.pixels[j]));
      else
        row_full_put(d, p.pixels[j], p.mask[j]);
    }
    return;
  }
  const uint8_t all = static_cast<uint8_t>((1u << p.width) - 1);
  for (int j = 0; j < p.height; ++j, d += step) {
    const uint8_t m = p.written[j];
    if (m == all) {
      std::memcpy(d, p.pixels[j], sizeof(uint32_t) * static_cast<size_t>(p.width));
      continue;
    }
    for (int i = 0; i < p.width; ++i)
      if (m & (1u << i)) d[i] = p.pixels[j][i];
  }
}

// The picture keyed by its sheet's key over the square, then keyed by the composition's key
// onto the page unless the picture is opaque.
void piece_compose(piece_rec& p, int sprite, int colour, const sprite_info_rec& s,
                   const sprite_info_rec& q, const Surface& corner) {
  p.sheet = s.surface;
  p.square_sheet = q.surface;
  p.left = s.left;
  p.top = s.top;
  p.square_left = q.left;
  p.square_top = q.top;
  p.generation = tile_memo_generation;
  p.corner_key = corner.key;
  p.sprite = static_cast<int16_t>(sprite);
  p.colour = static_cast<int8_t>(colour);
  p.width = static_cast<int8_t>(s.width);
  p.height = static_cast<int8_t>(s.height);
  p.opaque = static_cast<int8_t>(s.opaque ? 1 : 0);
  const bool sprite_keyed = !s.opaque && s.surface->has_key;
  const bool corner_keyed = !s.opaque && corner.has_key;
  for (int j = 0; j < s.height; ++j) {
    const uint32_t* sp = s.surface->row(s.top + j) + s.left;
    const uint32_t* qp = q.surface->row(q.top + j) + q.left;
    p.written[j] = 0;
    for (int i = 0; i < s.width; ++i) {
      const uint32_t v = sprite_keyed && sp[i] == s.surface->key ? qp[i] : sp[i];
      p.pixels[j][i] = v;
      if (!corner_keyed || v != corner.key) p.written[j] |= static_cast<uint8_t>(1u << i);
    }
    for (int i = 0; i < PIECE_MAX; ++i) p.mask[j][i] = (p.written[j] >> i) & 1 ? ~0u : 0u;
  }
}
}  // namespace

bool piece_memo_draw(int sprite, int colour, int x, int y) {
  if (!piece_memo_enabled || sprite <= 0 || sprite >= SPRITE_COUNT) return false;
  colour &= 15;
  const sprite_info_rec& s = spriteInfo[sprite];
  const sprite_info_rec& q = spriteInfo[SQUARE + colour];
  const Surface* corner = composite_surface;
  Surface* page = draw_target;
  // The square must cover the picture at the corner (so that nothing of the corner's earlier
  // content shows), both blits onto the corner must succeed, and the copy onto the page must be
  // one no clip cuts.
  if (!q.opaque || !sprite_on_sheet(s) || !sprite_on_sheet(q) || s.width > PIECE_MAX ||
      s.height > PIECE_MAX || q.width < s.width || q.height < s.height || !corner || corner->lost ||
      q.width > corner->width || q.height > corner->height || !page || page->lost ||
      page == corner || !clip_free(x, y, s.width, s.height) || x + s.width > page->width ||
      y + s.height > page->height)
    return false;
  tile_memo_settle();
  dc_release();
  piece_rec& p = memo[slot_of(sprite, colour)];
  if (p.sprite == sprite && p.colour == colour && p.generation == tile_memo_generation &&
      p.corner_key == corner->key && p.width == s.width && p.height == s.height &&
      p.opaque == (s.opaque ? 1 : 0) && p.sheet == s.surface && p.left == s.left &&
      p.top == s.top && p.square_sheet == q.surface && p.square_left == q.left &&
      p.square_top == q.top)
    ++piece_memo_hits;
  else
    piece_compose(p, sprite, colour, s, q, *corner);
  piece_put(p, *page, x, y);
  // As the composition leaves them: the picture was the last layer, entry 0 its draw.
  compose_top_opaque = s.opaque;
  disp_set(0, sprite, x, y);
  return true;
}

}  // namespace vk
