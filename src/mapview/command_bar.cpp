// The command bar across the top of a full screen: its words, the map toolbar on the left and
// the EXIT button on the right.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "mapview/map_bars.h"
#include "mapview/map_nav.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {
constexpr int BAR_GREY = COLOUR_DARK_GREY;
}  // namespace

int16_t top_bar_build(int first, int flags, const char* words) {
  if (!words) words = "";
  box_fill(16, 0, 48, 17, BAR_GREY);
  text_put(18, 0, words, 0, 15);
  int entry = first;
  if (flags & BAR_TOOLS) {
    box_fill(0, 0, 16, 17, BAR_GREY);
    toolbar_item = static_cast<int16_t>(entry);
    toolbar_draw(0x1F);
    for (int k = 0; k < BAR_TOOL_ITEMS; ++k) window_rect_set(entry + k, 24 * k, 0, 24 * k + 22, 16);
    entry += BAR_TOOL_ITEMS;
    toolbar_item = -1;
  }
  // Words are split at single spaces; a word longer than ten bytes goes on as the next word.
  const char* p = words;
  int c = 18;
  for (int w = 0; w < BAR_WORDS_MAX; ++w) {
    char word[BAR_WORD_MAX + 1];
    const int n = bar_word_length(p);
    std::memcpy(word, p, static_cast<size_t>(n));
    word[n] = 0;
    if (n == 0) break;
    p += n;
    if (*p == ' ') ++p;
    item_set_text(entry, word, c, 0, 15, BAR_GREY);
    // A word that begins with a full-width space only holds its place.
    int flag = std::strncmp(word, "　", 2) == 0 ? RECT_NO_HILITE : 0;
    window_rect_set(entry, c * 8 + flag, 0, c * 8 + n * 8 + 8, 16);
    ++entry;
    c += n + 1;
  }
  if (flags & BAR_EXIT) {
    box_fill(64, 0, 16, 17, BAR_GREY);
    text_put(64, 1, "EXIT", 0, 15);
    item_set_text(entry + BAR_ITEM_EXIT, "EXIT", 64, 1, 15, BAR_GREY);
    window_rect_set(entry + BAR_ITEM_EXIT, 510, 0, 546, 16);
    sprite_col_put(69, 0, PICTURE_COMMAND_TITLE);
    window_rect_set(entry + BAR_ITEM_CAPTION, 550 + RECT_NO_HILITE, 0, 638, 16);
    entry += BAR_EXIT_ITEMS;
  }
  return static_cast<int16_t>(entry);
}

void list_header_open() {
  window_save_under(16, 0, 44, 19);
}

void list_header_close() {
  popup_restore();
}

}  // namespace vk
