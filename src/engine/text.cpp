#include "engine/text.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/draw.h"
#include "engine/vector_clones.h"
#include "platform/font.h"

namespace vk {

int font_height = 15;
bool text_glyphs_plain = false;

int sjis_lead_byte(int byte) {
  byte &= 255;
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 1 : 0;
}

namespace {

// The font is built into the program and never changes, so the glyphs of the codes met lately
// are kept here, which spares the search of the font's table for each character of each text.
// Codes the font lacks are not kept.
struct glyph_slot {
  uint16_t code;
  const platform::Glyph* glyph;  // null: empty
};
static_assert(offsetof(glyph_slot, glyph) == sizeof(void*));
static_assert(sizeof(glyph_slot) == 2 * sizeof(void*));
constexpr int GLYPH_SLOTS = 512;
glyph_slot glyph_memo[GLYPH_SLOTS];

const platform::Glyph* glyph_of(uint16_t code) {
  glyph_slot& slot = glyph_memo[(code ^ (code >> 7)) % GLYPH_SLOTS];
  if (slot.glyph && slot.code == code) return slot.glyph;
  const platform::Glyph* g = platform::font_glyph(code);
  if (g) slot = glyph_slot{code, g};
  return g;
}

// Eight pixels of a row, and for each of them the shift that takes its bit of a glyph row's
// mask (bit 15 the leftmost pixel) to the top, in the left and in the right half of the cell.
typedef uint32_t pixels8 __attribute__((vector_size(32)));
typedef int32_t signs8 __attribute__((vector_size(32)));
constexpr pixels8 LEFT_HALF = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr pixels8 RIGHT_HALF = {24, 25, 26, 27, 28, 29, 30, 31};

// The set pixels of one half row put in one go: the eight pixels are read, the set ones take
// the colour and the rest are written back as they were.
inline void half_put(uint32_t* p, unsigned bits, const pixels8& half, const pixels8& colour) {
  pixels8 old;
  std::memcpy(&old, p, sizeof old);
  const pixels8 row = {bits, bits, bits, bits, bits, bits, bits, bits};
  const signs8 on = reinterpret_cast<signs8>(row << half);
  const pixels8 now = on < 0 ? colour : old;
  std::memcpy(p, &now, sizeof now);
}

// A glyph's rows whose cell (span 8 or 16 pixels, 16 rows) lies wholly on the surface.
VK_VECTOR_CLONES
void glyph_rows_put(uint32_t* row, size_t step, const uint16_t* rows, unsigned columns, int span,
                    uint32_t c) {
  const pixels8 colour = {c, c, c, c, c, c, c, c};
  if (span == 8) {
#pragma GCC unroll 16
    for (int j = 0; j < 16; ++j) {
      const unsigned bits = rows[j] & columns;
      if (bits) half_put(row + j * step, bits, LEFT_HALF, colour);
    }
    return;
  }
#pragma GCC unroll 16
  for (int j = 0; j < 16; ++j) {
    const unsigned bits = rows[j] & columns;
    if (bits & 0xFF00u) half_put(row + j * step, bits, LEFT_HALF, colour);
    if (bits & 0xFFu) half_put(row + j * step + 8, bits, RIGHT_HALF, colour);
  }
}

void glyph_put(Surface* s, uint16_t code, int x, int y, uint32_t c) {
  const platform::Glyph* g = glyph_of(code);
  if (!g) return;
  // Only the glyph's own columns count, and only its set pixels are visited: most of a glyph's
  // cell is empty.
  const int width = g->width < 16 ? g->width : 16;
  const unsigned columns = width <= 0 ? 0u : (0xFFFFu << (16 - width)) & 0xFFFFu;
  // Nearly every glyph's whole cell lies on the surface: its rows go eight pixels at a time.
  const int span = width <= 8 ? 8 : 16;
  if (!text_glyphs_plain && x >= 0 && y >= 0 && x + span <= s->width && y + 16 <= s->height) {
    glyph_rows_put(s->row(y) + x, static_cast<size_t>(s->width), g->rows, columns, span, c);
    return;
  }
  // A glyph wholly on the surface: its set pixels need no test of their own, and are taken from
  // the lowest bit (the rightmost column) up.
  if (x >= 0 && y >= 0 && x + width <= s->width && y + 16 <= s->height) {
    uint32_t* row = s->row(y) + x;
    for (int j = 0; j < 16; ++j, row += s->width)
      for (unsigned bits = g->rows[j] & columns; bits; bits &= bits - 1)
        row[15 - std::countr_zero(bits)] = c;
    return;
  }
  for (int j = 0; j < 16; ++j) {
    const int py = y + j;
    unsigned bits = g->rows[j] & columns;
    if (!bits || py < 0 || py >= s->height) continue;
    uint32_t* row = s->row(py);
    while (bits) {
      const int i = std::countl_zero(static_cast<uint16_t>(bits));
      bits &= ~(0x8000u >> i);
      const int px = x + i;
      if (px >= 0 && px < s->width) row[px] = c;
    }
  }
}
}  // namespace

void text_out_on(Surface* s, const char* text, int x, int y, int colour) {
  if (!s || s->lost || !text || !text[0]) return;
  if (text[0] == ' ' && text[1] == 0) return;
  uint32_t c = text_colors[colour & 15];
  if (c == 0 && colour & 15) c = BASE_COLOR_VALUES[colour & 15];  // tables not yet set up
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  int advance = 0;
  while (*p) {
    if (sjis_lead_byte(*p)) {
      if (!p[1]) break;  // a lead byte without its trail byte ends the text
      glyph_put(s, static_cast<uint16_t>(p[0] << 8 | p[1]), x + advance, y, c);
      advance += 16;
      p += 2;
    } else {
      glyph_put(s, *p, x + advance, y, c);
      advance += 8;
      ++p;
    }
  }
}

void text_out(const char* text, int x, int y, int colour) {
  text_out_on(draw_target, text, x, y, colour);
  dc_release();
}

void text_dc_release() {
  surface_dc_release(draw_target);
}

}  // namespace vk
