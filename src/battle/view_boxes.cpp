// The boxes of a battle view: the parties' positions, levels and weapons in its first frames,
// the building's strength bar and the row of guns still standing, and the result box at the
// end that sets the counts before against those after.
#include <cstring>

#include "battle/view_scene.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int INFO_LINE = 50;

// Copies at most 48 bytes plus the NUL, so even a slot line written after its class byte ends
// within its 50 bytes.
void line_set(char* dst, const char* tmpl, int v1, int v2, int v3, int v4) {
  char text[TEMPLATE_LEN];
  template_fill(text, tmpl, v1, v2, v3, v4);
  // The line is cut to its field; a longer fill is simply not shown past it.
  const size_t n = strnlen(text, INFO_LINE - 2);
  std::memcpy(dst, text, n);
  dst[n] = 0;
}

// Draws a 4 x 11 grid of 16-pixel info tiles from x 224 and the first line at text column 30. Each
// weapon slot line is drawn 20 pixels below the previous one.
void party_box_draw(const char* info, int top) {
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 11; ++c) sprite_draw(SPRITE_INFO_TILE, 8 * 28 + 16 * c, top + 16 * row);
  if (info[0]) text_put(30, top + 4, info, 0, 15);
  for (int s = 0; s < 2; ++s) {
    // Byte 0 of a slot line is the weapon class and the text starts at byte 1. A 0 at byte 1 marks
    // an unused slot.
    const char* slot = info + INFO_LINE + INFO_LINE * s;
    if (slot[1] == 0) continue;
    const int y = top + 24 + 20 * s;
    // Only the low three bits of the class byte choose the picture, keeping the offset in 0..7.
    sprite_col_put(30, y + 2, PICTURE_WEAPON_CLASS + (static_cast<uint8_t>(slot[0]) & 7));
    text_put(34, y, slot + 1, 0, 15);
  }
}

}  // namespace

void info_text_fill(char* info, const fight_side& rec) {
  // Coordinates are shown one lower, so an x of 5 prints as 4. The evasion comes from rec, the
  // rest from cur_troop.
  line_set(info, "X00,Y00 ００Lv000%", cur_troop.x - 1, cur_troop.y - 1, cur_troop.level,
           rec.evasion);
  info_slots_fill(info, 0, rec);
}

void info_troop_line(char* info, int troop, int evasion) {
  char* line = info + 3 * INFO_LINE;
  if (troop < 0 || troop >= TROOP_COUNT) return;
  const troop_rec& t = troop_table[troop];
  line_set(line, "X00,Y00 ００Lv000%", t.x - 1, t.y - 1, t.level, evasion);
}

void info_slots_fill(char* info, int party, const fight_side& rec) {
  for (int s = 0; s < 2; ++s) {
    char* slot = info + 3 * INFO_LINE * party + INFO_LINE + INFO_LINE * s;
    const fight_slot& f = rec.slots[s];
    // A slot with hit 0 writes nothing, so its line keeps what it held. view_begin's zeroing of
    // view.info is what leaves such a line hidden.
    if (f.hit == 0) continue;
    slot[0] = static_cast<char>(f.wclass);
    line_set(slot + 1, "000(000%)x00", f.power, f.hit, f.shots, 0);
  }
}

void info_boxes_draw(const char* info, bool single) {
  party_box_draw(info, 36);
  // The second party's box at y 284 is drawn unless single is set.
  if (!single) party_box_draw(info + 3 * INFO_LINE, 284);
}

// Prints the party's name in a 20-column field, then 20 pixels lower the count before and the
// survivors after. A town gets a strength bar instead of counts.
void result_line_draw(int column, int y, const fight_side& rec) {
  switch (rec.kind) {
    case KIND_TROOP:
      // An out-of-range index skips the name but still prints the counts.
      if (rec.index < TROOP_COUNT) {
        const troop_rec& t = troop_table[rec.index];
        text_field_put(column, y, t.type_name, sizeof(t.type_name), 20, 0, 15);
      }
      template_draw(column + 2, y + 20, "００機 → ００機", 0, 15, rec.count, rec.survivors, 0, 0);
      break;
    case KIND_BASE:
      if (rec.index < BASE_COUNT)
        text_field_put(column, y, base_table[rec.index].name, 16, 20, 0, 15);
      template_draw(column + 2, y + 20, "００基 → ００基", 0, 15, rec.count, rec.survivors, 0, 0);
      break;
    case KIND_MISSILE:
      if (rec.index < MISSILE_COUNT)
        text_field_put(column, y, missile_table[rec.index].name, 8, 20, 0, 15);
      template_draw(column + 2, y + 20, "００基 → ００基", 0, 15, rec.count, rec.survivors, 0, 0);
      break;
    case KIND_TOWN: {
      text_put_centred(column, y, town_kind_names[rec.icon & 7], 20, 0, 15);
      // The bar width is two thirds of the kind's full strength. For example, a maximum of 90
      // gives f = 60 and x0 = 8 * column + 48, which centres the bar in 156 pixels.
      const int f = town_strength_max[rec.icon & 7] * 2 / 3;
      const int x0 = 8 * column + (156 - f) / 2;
      box_fill_xy(x0, y + 20, x0 + 4 + f, y + 38, 0);
      rect_draw(x0, y + 20, x0 + 4 + f, y + 38, 15);
      const int before = rec.count * 2 / 3, after = rec.survivors * 2 / 3;
      // The before-strength is filled in colour 7 first and the after-strength over it in colour
      // 6, so where before exceeds after, the lost part stays in colour 7.
      if (before > 0) box_fill_xy(x0 + 2, y + 22, x0 + 1 + before, y + 36, 7);
      if (after > 0) box_fill_xy(x0 + 2, y + 22, x0 + 1 + after, y + 36, 6);
      break;
    }
    default: break;
  }
}

void result_box_draw(const fight_side& first, const fight_side& second) {
  frame_draw(30, 150, 20, 80, 9);
  result_line_draw(31, 158, first);
  result_line_draw(31, 202, second);
  // Holds the finished box for a fixed delay before view_cycle waits for the display time or a
  // click.
  wait_delay(100);
}

void side_emblem_draw(int side, int column, int y) {
  // side is 1-based. A side or nation out of range draws nothing, and nation n draws effect sprite
  // FX_EMBLEMS + n - 1.
  if (side < 1 || side > SIDE_COUNT) return;
  const int nation = side_table[side - 1].nation;
  if (nation >= 1 && nation <= NATION_COUNT) effect_sprite_draw(column, y, FX_EMBLEMS + nation - 1);
}

void strength_bar_draw(int f, int s) {
  // The frame is f + 4 pixels wide with a 2-pixel margin, so a fill of width s stays inside it
  // while s <= f.
  box_fill_xy(300, 370, 304 + f, 390, 0);
  rect_draw(300, 370, 304 + f, 390, 6);
  if (s > 0) box_fill_xy(302, 372, 302 + s, 388, 4);
}

void gun_row_draw(int guns_left, int icon) {
  for (int k = 0; k < guns_left; ++k) {
    // Guns from the fifteenth on are all drawn at place 14, so the row is at most 15 places long.
    const int place = k < 14 ? k : 14;
    const int x = 320 + 24 * place;
    // Icon column 40 + 3 * place is pixel x = 320 + 24 * place, and the two frames sit one and two
    // pixels outside its 16-pixel square.
    icon_draw_colour(40 + 3 * place, 370, icon, 15);
    rect_draw(x - 1, 369, x + 16, 386, 15);
    rect_draw(x - 2, 368, x + 17, 387, 0);
  }
}

}  // namespace vk
