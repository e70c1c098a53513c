// The rows of the option screens and their toggle sub-menus.
#include <cstdio>
#include <cstring>

#include "engine/screen_numbers.h"
#include "flow/flow_seam.h"
#include "mapview/mapview_seam.h"
#include "screens/option_screens.h"
#include "toolkit/number_input.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int VALUE_COLOUR = COLOUR_WHITE;
constexpr int LOCKED_COLOUR = COLOUR_RED;

// A NO_MIDI row is locked when no music device is set in sound_flags. A CAMPAIGN row is locked
// while map_hdr.camp is non-zero. Rows with any other lock never are.
bool row_locked(const option_def& d) {
  switch (d.lock) {
    case option_lock::NO_MIDI: return (opt_block.sound_flags & SOUND_BGM_NONE) != 0;
    case option_lock::CAMPAIGN: return map_hdr.camp != 0;
    default: return false;
  }
}

// The map must be drawn again after a change of its look: the main pane unless it shows the
// line map, the sub map unless the main pane shows the detail view.
void map_look_changed() {
  // UI_BREAK is always set, so the option menu closes after the change.
  ui_flags |= UI_BREAK;
  if (!(opt_block.view_flags & VIEW_LINE_MAP)) ui_flags |= UI_REDRAW_MAP;
  if (!(opt_block.view_flags & VIEW_DETAIL)) ui_flags |= UI_REDRAW_SUB;
}

}  // namespace

// The phase is told only by the first two bytes of opt_block.mode_tag.
bool option_real_time() {
  return std::memcmp(opt_block.mode_tag, "ml", 2) == 0;
}

void option_def_row_draw(const option_def& d, int col, int y, int row, bool first) {
  // Rows are 19 px apart from 8 px below the box top: row 2 of a box at y 100 has its text at y
  // 146.
  const int ty = y + 8 + 19 * row;
  option_row_begin(row, col + 1, ty, d.name, first);
  const int v = col + d.value_col;
  const int value = option_value(d, opt_block);
  // The row's item in the window table; value labels are attached to it so the whole row acts as
  // one item.
  const int entry = window_base + row;
  switch (d.kind) {
    case option_kind::FLAG: {
      const bool locked = row_locked(d);
      // Without a MIDI device the music is off, whatever its switch says.
      const bool set = value != 0 || (locked && d.lock == option_lock::NO_MIDI);
      // value_text[1] is shown for an on switch and value_text[0] for an off one, in red while the
      // row is locked.
      option_value_put(row, v, ty, d.value_text[set ? 1 : 0],
                       locked ? LOCKED_COLOUR : VALUE_COLOUR);
      break;
    }
    case option_kind::BITS:
      if (!d.value_text) break;
      // k counts only the bits set in d.mask, and the k-th of them reads bit k of the value. With
      // mask 0x14, bit 2 shows value bit 0 at v, and bit 4 shows value bit 1 at v + 2.
      for (int bit = 0, k = 0; bit < 8; ++bit) {
        if (!(d.mask & (1 << bit))) continue;
        const bool on = value & (1 << k);
        option_value_put(row, v + 2 * k, ty, d.value_text[k], on ? VALUE_COLOUR : TEXT_GREYED);
        ++k;
      }
      break;
    case option_kind::NUMBER:
      num_draw_wide(v, ty, value, 2, TEXT_MENU, VALUE_COLOUR);
      text_last_label_add(entry);
      break;
    case option_kind::CHOICE: {
      // A value outside low..high shows no text instead of indexing value_text.
      const char* text = value >= d.low && value <= d.high ? d.value_text[value] : "";
      // A zero width puts the text at the value column; otherwise it is centred in value_width
      // columns.
      if (d.value_width == 0) {
        option_value_put(row, v, ty, text, VALUE_COLOUR);
        break;
      }
      text_put_centred(v, ty, text, d.value_width, TEXT_MENU, VALUE_COLOUR);
      text_last_label_add(entry);
      break;
    }
    case option_kind::LOOK: {
      char text[24];
      battle_view_text(text, value);
      text_put_centred(v, ty, text, d.value_width, TEXT_MENU, VALUE_COLOUR);
      text_last_label_add(entry);
      break;
    }
    default: break;
  }
}

void option_flag_choose(const option_def& d) {
  // A locked row only beeps; its value is not changed.
  if (row_locked(d)) {
    beep(1);
    return;
  }
  // The value is flipped between 0 and 1 before the follow-up, so the music check below sees the
  // new setting.
  option_value_set(d, opt_block, !option_value(d, opt_block));
  switch (d.sub) {
    case option_sub::MUSIC:
      if (opt_block.sound_flags & SOUND_BGM_OFF)
        music_stop();
      else
        music_resume();
      break;
    case option_sub::MAP_LOOK: map_look_changed(); break;
    case option_sub::SEARCH:
      // The search switch changes what the main map shows even on the line map, so the main map is
      // always redrawn; the sub map is redrawn unless the detail view is up.
      ui_flags |= UI_BREAK | UI_REDRAW_MAP;
      if (!(opt_block.view_flags & VIEW_DETAIL)) ui_flags |= UI_REDRAW_SUB;
      break;
    default: break;
  }
}

int16_t option_number_input(const option_def& d, int col, int y, int row) {
  // The input opens at OPTION_INPUT_COL columns into the box, starting from the current value.
  return def_suji_input(col + OPTION_INPUT_COL, option_sub_top(d, y, row),
                        option_value(d, opt_block), d.high, d.low, d.name);
}

void option_row_begin(int row, int name_col, int y, const char* name, bool first) {
  const int entry = window_base + row;
  // The row's box is filled and the name drawn in colour 15. Old labels are dropped and lit reset,
  // so a redrawn row starts unlit.
  item_box(row, 1);
  text_put(name_col, y, name, TEXT_MENU, 15);
  if (first) text_last_item_set(entry, 1);
  item_labels_clear(entry);
  item_table[entry].lit = 0;
}

void option_value_put(int row, int col, int y, const char* text, int colour) {
  text_put(col, y, text, TEXT_MENU, colour);
  text_last_label_add(window_base + row);
}

void option_row_lit(int row) {
  // lit is cleared first so item_draw paints the row in its lit state afresh.
  item_table[window_base + row].lit = 0;
  item_draw(row);
}

void toggle_row_draw(int row, int col, int y, const char* name, int value_col, bool on,
                     const char* off_text, bool first) {
  option_row_begin(row, col + 1, y, name, first);
  option_value_put(row, value_col, y, on ? "表示" : off_text, 15);
}

void battle_view_text(char* out, int value) {
  // With bit 0 clear the other bits are ignored. Otherwise 1 gives "簡易表示" and 7 gives
  // "ﾘｱﾙﾌｧｲﾄ自動表示"; snprintf keeps the text within out's 24 bytes.
  if (!(value & 1)) {
    std::snprintf(out, 24, "見ない");
    return;
  }
  std::snprintf(out, 24, "%s%s表示", value & 4 ? "ﾘｱﾙﾌｧｲﾄ" : "簡易", value & 2 ? "自動" : "");
}

}  // namespace vk
