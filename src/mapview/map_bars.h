// The widgets of the map screens: the command bar across the top with the map toolbar, the list
// pane over the main map pane and the information window beside a hex. Entries are absolute
// window-table indices.
#pragma once
#include <cstdint>

#include "mapview/map_view.h"

namespace vk {

// --- command bar
// Flags of top_bar_build, and the entries the bar registers in this order: the map toolbar's
// buttons, one entry per word, then EXIT and the caption beside it.
enum bar_exit_item : int { BAR_EXIT = 0x01, BAR_TOOLS = 0x02 };
constexpr int BAR_TOOL_ITEMS = 5;
constexpr int BAR_ITEM_EXIT = 0, BAR_ITEM_CAPTION = 1, BAR_EXIT_ITEMS = 2;
constexpr int BAR_WORDS_MAX = 8;
constexpr int BAR_WORD_MAX = 10;  // bytes; a longer word goes on as the next word
// The length of the bar word at p: up to a single space or the end, at most BAR_WORD_MAX.
constexpr int bar_word_length(const char* p) {
  int n = 0;
  while (n < BAR_WORD_MAX && p[n] && p[n] != ' ') ++n;
  return n;
}
// The number of words a bar shows of `words`, split as top_bar_build splits them.
constexpr int top_bar_words(const char* words) {
  int w = 0;
  for (const char* p = words ? words : ""; w < BAR_WORDS_MAX; ++w) {
    const int n = bar_word_length(p);
    if (n == 0) break;
    p += n;
    if (*p == ' ') ++p;
  }
  return w;
}
// The number of entries top_bar_build registers.
constexpr int top_bar_items(int flags, const char* words) {
  return ((flags & BAR_TOOLS) ? BAR_TOOL_ITEMS : 0) + top_bar_words(words) +
         ((flags & BAR_EXIT) ? BAR_EXIT_ITEMS : 0);
}
// The bar across the top with the parts of `flags` (BAR_*); the next free entry.
int16_t top_bar_build(int first, int flags, const char* words);
// The strip of the command bar that a list screen covers with its headings.
void list_header_open();
void list_header_close();

// --- list pane over the main map pane: from the first entry the vertical scroll bar (its
// FRAME_BAR_* entries), then the rows from LIST_PANE_ROWS on; the entry of the track
constexpr int LIST_PANE_ROWS = FRAME_BAR_ITEMS;
int16_t list_pane_open(int count, int row_height);
// The same inside the current level from the given entry on.
int16_t list_pane_set(int first, int count, int row_height);

// --- window beside a hex: on entry the hex and the inner size, on return the window's column
// and y and the rectangle saved under it (columns, pixels); closed with popup_restore
void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour);

}  // namespace vk
