// The memo of pieces over colour squares: composed from the sheets as the corner would compose
// them, kept in a small direct-mapped table.
#include "engine/piece_memo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/draw.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace vk {

bool piece_memo_enabled = true;
long piece_memo_hits = 0;
long piece_memo_draws = 0;

namespace {
constexpr int PIECE_SMALL = 8;   // the font's and the frames' cells
constexpr int PIECE_LARGE = 16;  // the icons of the battle windows' panels, as large as a square
constexpr int SLOTS_SMALL = 256, SLOTS_LARGE = 32;

// One composed piece of at most N x N pixels: its pixels and, per row, which of them the copy
// onto the page writes (a keyed copy leaves the pixels of the composition's key alone), as whole
// words of all ones where written. Where the two pictures were taken from is kept too, so that a
// sprite moved without a clear is composed again.
template <int N>
struct piece_rec {
  const Surface* sheet;
  const Surface* square_sheet;
  int32_t left, top, square_left, square_top;
  uint32_t generation;
  uint32_t corner_key;
  int16_t sprite;  // 0: empty
  int8_t colour, width, height, opaque;
  uint8_t full[N];  // 1: the row is written whole
  uint32_t pixels[N][N];
  uint32_t mask[N][N];
};
constexpr size_t PIECE_HEAD = 46;
static_assert(offsetof(piece_rec<PIECE_SMALL>, full) == PIECE_HEAD);
static_assert(offsetof(piece_rec<PIECE_SMALL>, pixels) == 56);
static_assert(offsetof(piece_rec<PIECE_SMALL>, mask) == 56 + 4 * 8 * 8);
static_assert(sizeof(piece_rec<PIECE_SMALL>) == 56 + 8 * 8 * 8);
static_assert(offsetof(piece_rec<PIECE_LARGE>, full) == PIECE_HEAD);
static_assert(offsetof(piece_rec<PIECE_LARGE>, pixels) == 64);
static_assert(offsetof(piece_rec<PIECE_LARGE>, mask) == 64 + 4 * 16 * 16);
static_assert(sizeof(piece_rec<PIECE_LARGE>) == 64 + 8 * 16 * 16);
// The memo's rule: a picture over an opaque colour square composes to the same pixels while
// the two sprites' sheets, places and sizes, the composition's key and the tile memo's
// generation (bumped by every change of a sheet's pixels or key and of the sprite table) are
// what the piece was composed with; each piece keeps them, and a find compares them all.
// memo_checks holds finds against a piece composed from the sheets anew.
piece_rec<PIECE_SMALL> memo_small[SLOTS_SMALL];
piece_rec<PIECE_LARGE> memo_large[SLOTS_LARGE];

// The slot of a piece: neighbouring sprites (the glyphs of a text) in neighbouring slots, and
// each colour's run of them far from the others.
int slot_of(int sprite, int colour, int slots) {
  return (sprite + colour * 37) % slots;
}

// A row of a piece onto the page: the pixels it writes replace the page's, the others stay (the
// page's own value written back), four pixels a step.
using pixels4 = uint32_t __attribute__((vector_size(16)));
template <int W>
void row_masked_put(uint32_t* d, const uint32_t* s, const uint32_t* m) {
  static_assert(W % 4 == 0);
  for (int i = 0; i < W; i += 4) {
    pixels4 dv, sv, mv;
    std::memcpy(&dv, d + i, sizeof(dv));
    std::memcpy(&sv, s + i, sizeof(sv));
    std::memcpy(&mv, m + i, sizeof(mv));
    dv = (dv & ~mv) | (sv & mv);
    std::memcpy(d + i, &dv, sizeof(dv));
  }
}

// The piece's rows onto the page at (x, y). Nearly every piece is of the full width, and its
// rows go in steps of fixed size.
template <int N>
void piece_put(const piece_rec<N>& p, Surface& page, int x, int y) {
  const size_t step = static_cast<size_t>(page.width);
  uint32_t* d = page.row(y) + x;
  if (p.width == N) {
    for (int j = 0; j < p.height; ++j, d += step) {
      if (p.full[j])
        std::memcpy(d, p.pixels[j], sizeof(p.pixels[j]));
      else
        row_masked_put<N>(d, p.pixels[j], p.mask[j]);
    }
    return;
  }
  for (int j = 0; j < p.height; ++j, d += step)
    for (int i = 0; i < p.width; ++i)
      d[i] = (d[i] & ~p.mask[j][i]) | (p.pixels[j][i] & p.mask[j][i]);
}

// The picture keyed by its sheet's key over the square, then keyed by the composition's key
// onto the page unless the picture is opaque.
template <int N>
void piece_compose(piece_rec<N>& p, int sprite, int colour, const sprite_info_rec& s,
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
    bool full = true;
    for (int i = 0; i < N; ++i) {
      const uint32_t v = i >= s.width ? 0 : sprite_keyed && sp[i] == s.surface->key ? qp[i] : sp[i];
      const bool written = i < s.width && (!corner_keyed || v != corner.key);
      p.pixels[j][i] = v;
      p.mask[j][i] = written ? ~0u : 0u;
      if (i < s.width && !written) full = false;
    }
    p.full[j] = full ? 1 : 0;
  }
}

unsigned piece_finds = 0;

// The piece found, against the piece composed from the sheets as they are now: a difference
// stops the program.
template <int N>
__attribute__((noinline)) void piece_find_check(const piece_rec<N>& p, int sprite, int colour,
                                                const sprite_info_rec& s, const sprite_info_rec& q,
                                                const Surface& corner) {
  static piece_rec<N> plain;
  piece_compose(plain, sprite, colour, s, q, corner);
  for (int j = 0; j < p.height; ++j)
    for (int i = 0; i < N; ++i)
      if (p.pixels[j][i] != plain.pixels[j][i] || p.mask[j][i] != plain.mask[j][i] ||
          p.full[j] != plain.full[j]) {
        std::fprintf(stderr,
                     "piece memo kept wrong: sprite %d over colour %d, pixel %d,%d kept %06x "
                     "(%s), composed %06x (%s)\n",
                     sprite, colour, i, j, p.pixels[j][i] & 0xFFFFFF,
                     p.mask[j][i] ? "written" : "left", plain.pixels[j][i] & 0xFFFFFF,
                     plain.mask[j][i] ? "written" : "left");
        std::abort();
      }
}

// The piece from the memo of its size onto the page, composed into it first unless it is there.
template <int N, int SLOTS>
void memo_put(piece_rec<N> (&memo)[SLOTS], int sprite, int colour, const sprite_info_rec& s,
              const sprite_info_rec& q, const Surface& corner, Surface& page, int x, int y) {
  piece_rec<N>& p = memo[slot_of(sprite, colour, SLOTS)];
  if (p.sprite == sprite && p.colour == colour && p.generation == tile_memo_generation &&
      p.corner_key == corner.key && p.width == s.width && p.height == s.height &&
      p.opaque == (s.opaque ? 1 : 0) && p.sheet == s.surface && p.left == s.left &&
      p.top == s.top && p.square_sheet == q.surface && p.square_left == q.left &&
      p.square_top == q.top) {
    ++piece_memo_hits;
    if (memo_check_due(piece_finds)) piece_find_check(p, sprite, colour, s, q, corner);
  } else {
    piece_compose(p, sprite, colour, s, q, corner);
  }
  piece_put(p, page, x, y);
}
}  // namespace

bool piece_memo_draw(int sprite, int colour, int x, int y) {
  if (!piece_memo_enabled || sprite <= 0 || sprite >= SPRITE_COUNT) return false;
  colour &= 15;
  const sprite_info_rec& s = spriteInfo[sprite];
  const sprite_info_rec& q = spriteInfo[SPRITE_SQUARE + colour];
  const Surface* corner = composite_surface;
  Surface* page = draw_target;
  // The square must cover the picture at the corner (so that nothing of the corner's earlier
  // content shows), both blits onto the corner must succeed, and the copy onto the page must be
  // one no clip cuts.
  if (!q.opaque || !sprite_on_sheet(s) || !sprite_on_sheet(q) || s.width > PIECE_LARGE ||
      s.height > PIECE_LARGE || q.width < s.width || q.height < s.height || !corner ||
      corner->lost || q.width > corner->width || q.height > corner->height || !page || page->lost ||
      page == corner || !clip_free(x, y, s.width, s.height) || x + s.width > page->width ||
      y + s.height > page->height)
    return false;
  tile_memo_settle();
  dc_release();
  if (s.width <= PIECE_SMALL && s.height <= PIECE_SMALL)
    memo_put(memo_small, sprite, colour, s, q, *corner, *page, x, y);
  else
    memo_put(memo_large, sprite, colour, s, q, *corner, *page, x, y);
  // As the composition leaves them: the picture was the last layer, entry 0 its draw.
  compose_top_opaque = s.opaque;
  disp_set(0, sprite, x, y);
  ++piece_memo_draws;
  return true;
}

}  // namespace vk
