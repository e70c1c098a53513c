// The rows of the option screens and their toggle sub-menus.
#include <cstdio>

#include "screens/option_screens.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace vk {

void option_row_begin(int row, int name_col, int y, const char* name, bool first) {
  const int entry = window_base + row;
  item_box(row, 1);
  text_put(name_col, y, name, 8, 15);
  if (first) text_last_item_set(entry, 1);
  item_labels_clear(entry);
  item_table[entry].lit = 0;
}

void option_value_put(int row, int col, int y, const char* text, int colour) {
  text_put(col, y, text, 8, colour);
  text_last_label_add(window_base + row);
}

void option_row_lit(int row) {
  item_table[window_base + row].lit = 0;
  item_draw(row);
}

void toggle_row_draw(int row, int col, int y, const char* name, int value_col, bool on,
                     const char* off_text, bool first) {
  option_row_begin(row, col + 1, y, name, first);
  option_value_put(row, value_col, y, on ? "表示" : off_text, 15);
}

void battle_view_text(char* out, int value) {
  if (!(value & 1)) {
    std::snprintf(out, 24, "見ない");
    return;
  }
  std::snprintf(out, 24, "%s%s表示", value & 4 ? "ﾘｱﾙﾌｧｲﾄ" : "簡易", value & 2 ? "自動" : "");
}

}  // namespace vk
