// The two banners of a battle view: who the parties are, in a strip of dark cells at the top
// and the bottom of the screen, each under its side's emblem.
#include <cstring>

#include "battle/view_scene.h"
#include "engine/hooks.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "world/game_loop.h"
#include "world/plane.h"
#include "world/world.h"

namespace vk {

// Slot 0 holds the banner drawn at the top of the screen and slot 1 the one at the bottom.
// banner_set picks which slot it writes, and banner_draw picks the slot from y.
char banner_texts[2][BANNER_LEN];
// The number of 8-pixel dark cells drawn under each slot's text, capped at 80 by banner_set.
int16_t banner_cells[2];

namespace {

// Appends at most n bytes of text (stopping at a NUL), keeping the buffer terminated.
void append(char* buffer, const char* text, size_t n = BANNER_LEN) {
  size_t len = std::strlen(buffer);
  // The buffer must already be terminated. The len + 1 < BANNER_LEN test keeps one byte for the
  // NUL whatever n is, so text beyond a full buffer is dropped. n bounds the read of fixed-size
  // name fields.
  for (size_t i = 0; i < n && text[i] != 0 && len + 1 < BANNER_LEN; ++i) buffer[len++] = text[i];
  buffer[len] = 0;
}

bool lead_byte(uint8_t c) {
  return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc);
}

}  // namespace

// Clamps n to 0..99 and writes it as one or two wide_digits entries after a space. For example, 7
// gives wide_digits[7] then suffix, and 123 becomes 99, which gives wide_digits[9] twice.
void count_text_append(char* buffer, int n, const char* suffix) {
  if (n < 0) n = 0;
  if (n > 99) n = 99;
  append(buffer, " ");
  if (n >= 10) append(buffer, wide_digits[n / 10]);
  append(buffer, wide_digits[n % 10]);
  append(buffer, suffix);
}

void banner_troop_text(char* buffer, int troop) {
  buffer[0] = 0;
  // A negative troop means cur_troop and plane slot 0, a valid index means troop_table and slot 1,
  // and any other value leaves the buffer empty.
  const troop_rec* t = troop < 0 ? &cur_troop : troop < TROOP_COUNT ? &troop_table[troop] : nullptr;
  if (t == nullptr) return;
  const int slot = troop < 0 ? 0 : 1;
  // The slot's long name replaces the type name only when that slot holds this troop's type and
  // the long name is not empty.
  const char* type = plane_slot_id[slot] == t->type && plane_slot[slot].long_name[0]
                         ? plane_slot[slot].long_name
                         : t->type_name;
  // The length bound follows whichever field was chosen, so neither field is read past its size.
  const size_t type_len =
      type == t->type_name ? sizeof(t->type_name) : sizeof(plane_rec::long_name);
  append(buffer, " ");
  append(buffer, t->name, sizeof(t->name));
  append(buffer, " ");
  append(buffer, type, type_len);
  count_text_append(buffer, t->planes, "機 ");
}

void banner_town_text(char* buffer, int code) {
  buffer[0] = 0;
  append(buffer, " ");
  // Only the low three bits of code pick the name.
  append(buffer, town_kind_names[code & 7]);
  append(buffer, " ");
}

void banner_base_text(char* buffer, int base) {
  buffer[0] = 0;
  if (base < 0 || base >= BASE_COUNT) return;
  const base_rec& b = base_table[base];
  append(buffer, " ");
  append(buffer, b.name, sizeof(b.name));
  count_text_append(buffer, b.count, "基 ");
}

void banner_missile_text(char* buffer, int salvo) {
  buffer[0] = 0;
  if (salvo < 0 || salvo >= MISSILE_COUNT) return;
  const missile_rec& m = missile_table[salvo];
  append(buffer, " ");
  // The launcher's name is added only when from_kind and from point to a valid record; otherwise
  // the text goes straight to the launch words.
  if (m.from_kind == KIND_TROOP && m.from < TROOP_COUNT) {
    const troop_rec& t = troop_table[m.from];
    append(buffer, t.name, sizeof(t.name));
    append(buffer, " ");
    append(buffer, t.type_name, sizeof(t.type_name));
  } else if (m.from_kind == KIND_BASE && m.from < BASE_COUNT) {
    append(buffer, base_table[m.from].name, sizeof(base_table[m.from].name));
  }
  append(buffer, " 発射 の ");
  append(buffer, m.name, sizeof(m.name));
  count_text_append(buffer, m.count, "基 ");
}

// Hands each character to font_glyph_hook with scratch, using flag 1 for two-byte codes. It counts
// the cells the text fills, then stores the text with banner_set.
int banner_text_set(uint8_t* scratch, const char* text) {
  int cells = 0;
  for (size_t i = 0; text[i] != 0; ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    // A lead byte followed by the terminator is taken as one single-byte character, so the walk
    // never reads past the NUL.
    if (lead_byte(c) && text[i + 1] != 0) {
      const int code = (c << 8) | static_cast<uint8_t>(text[i + 1]);
      // Two-byte codes from 0x853f to 0x869f take one cell and any other two-byte code takes two,
      // so a one-byte character plus code 0x8540 counts 2.
      cells += code >= 0x853f && code <= 0x869f ? 1 : 2;
      font_glyph_hook(code, scratch, 1);
      ++i;
    } else {
      ++cells;
      font_glyph_hook(c, scratch, 0);
    }
  }
  banner_set(text, cells);
  return cells;
}

void banner_set(const char* text, int cells) {
  // The first call after view_cycle sets QUIET_SHOWN fills slot 0 and moves quiet_step on, so
  // every later call in the view writes slot 1.
  int slot = 1;
  if (quiet_step == QUIET_SHOWN) {
    slot = 0;
    quiet_step = QUIET_BANNER;
  }
  banner_texts[slot][0] = 0;
  char* b = banner_texts[slot];
  std::strncpy(b, text, BANNER_LEN - 1);
  b[BANNER_LEN - 1] = 0;
  banner_cells[slot] = static_cast<int16_t>(cells < 80 ? cells : 80);
}

void banner_draw(int column, int y) {
  // A y of 200 or more draws slot 1 and anything less draws slot 0. Cells stop at column 79 even
  // if banner_cells is larger.
  const int slot = y >= 200 ? 1 : 0;
  for (int c = 0; c < banner_cells[slot] && column + c < 80; ++c)
    sprite_draw(SPRITE_INFO_TILE_HALF, 8 * (column + c), y);
  if (banner_texts[slot][0]) text_put(column, y, banner_texts[slot], 0, 15);
}

}  // namespace vk
