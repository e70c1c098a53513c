// Minimal definitions of the widgets', pop-ups' and map view's routines that the phase shells
// call, until their owners' versions come: the screen builders register their entries so that
// the command bars can be clicked; drawing routines draw nothing.
#include <cstring>

#include "engine/sprite.h"
#include "ui/map_nav.h"
#include "ui/map_view.h"
#include "ui/popup.h"
#include "ui/tile_map.h"
#include "ui/view_origin.h"
#include "ui/widgets.h"
#include "ui/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

// Registers the command bar's entries from `first` and returns the next free entry. With flag 2,
// the five toolbar buttons come first, 24 pixels apart. Then up to eight space-separated words
// follow from text column 18. With flag 1, an EXIT entry and a non-highlighting entry to its right
// come last.
int16_t top_bar_build(int first, int flags, const char* words) {
  int entry = first;
  if (flags & 2) {
    // toolbar_item holds the first toolbar entry only while toolbar_draw runs, and it is -1 again
    // afterwards.
    toolbar_item = static_cast<int16_t>(entry);
    toolbar_draw(0x1f);
    for (int i = 0; i < 5; ++i) window_rect_set(entry + i, i * 24, 0, i * 24 + 22, 16);
    entry += 5;
    toolbar_item = -1;
  }
  int col = 18;
  const char* p = words;
  for (int n = 0; n < 8 && *p; ++n) {
    const char* end = std::strchr(p, ' ');
    int len = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    // A leading space, or two spaces in a row, ends the word list.
    if (len == 0) break;
    char word[11] = {};
    std::memcpy(word, p, len > 10 ? 10 : len);
    item_set_text(entry, word, col, 0, 15, 8);
    // A word that begins with the same bytes as this literal is registered with RECT_NO_HILITE.
    const int no_hilite = std::strncmp(p, "　", std::strlen("　")) == 0 ? RECT_NO_HILITE : 0;
    // The rectangle spans the full word length plus one column, even when the label was cut to 10
    // characters. For example, a 4-letter word at column 18 covers x 144 to 184.
    window_rect_set(entry, col * 8 + no_hilite, 0, col * 8 + len * 8 + 8, 16);
    ++entry;
    // The next word starts one blank column after this one.
    col += len + 1;
    p += len;
    if (*p == ' ') ++p;
  }
  if (flags & 1) {
    item_set_text(entry, "EXIT", 64, 1, 15, 8);
    window_rect_set(entry, 510, 0, 546, 16);
    window_rect_set(entry + 1, 550 + RECT_NO_HILITE, 0, 638, 16);
    entry += 2;
  }
  return static_cast<int16_t>(entry);
}

void prompt_box_open(const char*, const char*, const char*) {}
void prompt_box_close() {}

// Every entry except the scale button at first + 2 carries RECT_NO_HILITE.
int16_t map_screen_rects_set(int first) {
  window_rects_clear(first);
  window_rect_set(first, 144 + RECT_NO_HILITE, 34, 631, 393);
  window_rect_set(first + 1, 3 + RECT_NO_HILITE, 22, 124, 141);
  window_rect_set(first + 2, 132, 22, 139, 29);
  window_rect_set(first + 3, 145 + RECT_NO_HILITE, 22, 630, 29);
  window_rect_set(first + 4, 132 + RECT_NO_HILITE, 35, 139, 392);
  return 5;
}

void view_origin_restore() {
  view_origin_x = opt_block.saved_view_x;
  view_origin_y = opt_block.saved_view_y;
}

// Hours 0 to 5 and 18 on count as night. For example, hour 17 gives 0 and hour 18 gives 1.
void night_flag_update() {
  night_flag = map_hdr.hour < 6 || map_hdr.hour > 17 ? 1 : 0;
}

void blink_update() {}

}  // namespace vk
