// The items behind the window table's entries: their setters, the labels drawn with them, the
// toggle between their normal and highlighted looks, and the hover highlight.
#include <cstring>

#include "engine/hooks.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"

namespace vk {

// The per-entry look records behind the window table, and a ring of 128 label records. Items point
// into the ring through up to eight links each. Setters fill an item and its labels at an absolute
// index and reset lit to 0. item_draw toggles the item between its normal and highlighted look,
// flipping lit, and draws its labels to match. item_highlight_move is the hover path, used by
// window_menu: it redraws the old item back to normal and lights the new one. item_keep_labels is
// a one-shot flag read and cleared by the next item_set_text.
item_rec item_table[WINDOW_ENTRIES];
item_label_rec item_label_table[LABEL_COUNT];
// item_label_next wraps at LABEL_COUNT, so once 128 labels have been handed out, records are
// reused even if an older link still names them.
int32_t item_label_next = 0;
int16_t item_keep_labels = 0;

namespace {

// nullptr outside the table. Every caller then returns without doing anything.
item_rec* item_at(int index) {
  return index >= 0 && index < WINDOW_ENTRIES ? &item_table[index] : nullptr;
}

void links_clear(item_rec& it) {
  for (int16_t& l : it.labels) l = -1;
}

// Copies at most cap - 1 bytes and always terminates.
void text_copy(char* dst, const char* src, size_t cap) {
  size_t n = 0;
  // A null source yields an empty string.
  if (src)
    while (n + 1 < cap && src[n]) {
      dst[n] = src[n];
      ++n;
    }
  dst[n] = 0;
}

// The label record a new label of column `col` goes to: the one of that column already linked,
// a new ring entry in the first free link, or the eighth link's when all are taken.
item_label_rec* label_slot(item_rec& it, int col) {
  // Links are filled from the front, so the first -1 ends the search. A label whose column is
  // already linked overwrites that record. Example: with labels at columns 3 and 10, a new
  // column-10 label replaces the second one.
  for (int k = 0; k < ITEM_LABELS; ++k) {
    int16_t l = it.labels[k];
    if (l == -1) {
      int n = item_label_next;
      item_label_next = (item_label_next + 1) % LABEL_COUNT;
      it.labels[k] = static_cast<int16_t>(n);
      return &item_label_table[n];
    }
    if (l >= 0 && l < LABEL_COUNT && item_label_table[l].col == col) return &item_label_table[l];
  }
  // All eight links are taken with no match, so the eighth link's record is overwritten. A new
  // ring entry is taken only if that link is out of range.
  int16_t& last = it.labels[ITEM_LABELS - 1];
  if (last < 0 || last >= LABEL_COUNT) {
    last = static_cast<int16_t>(item_label_next);
    item_label_next = (item_label_next + 1) % LABEL_COUNT;
  }
  return &item_label_table[last];
}

void label_fill(int index, int kind, int value, const char* text, int col, int y, int colour,
                int flags) {
  item_rec* it = item_at(index);
  if (!it) return;
  it->lit = 0;
  item_label_rec* l = label_slot(*it, col);
  l->kind = static_cast<int16_t>(kind);
  l->value = static_cast<int16_t>(value);
  l->col = static_cast<int16_t>(col);
  l->y = static_cast<int16_t>(y);
  l->colour = static_cast<uint8_t>(colour);
  l->flags = static_cast<uint8_t>(flags);
  // The text is cut to 79 bytes and terminated.
  text_copy(l->text, text, sizeof(l->text));
}

// An icon or button item: a picture at a place, its label links cleared.
void picture_set(int index, int type, int box_colour, int col, int y, int sprite, int colour) {
  item_rec* it = item_at(index);
  if (!it) return;
  it->lit = 0;
  it->type = static_cast<uint8_t>(type);
  // Icons get box colour 1 and sprites 0, set by item_set_icon and item_set_sprite.
  it->box_colour = static_cast<uint8_t>(box_colour);
  it->col = static_cast<int16_t>(col);
  it->y = static_cast<int16_t>(y);
  it->value = static_cast<int16_t>(sprite);
  it->colour = static_cast<uint8_t>(colour);
  links_clear(*it);
}

}  // namespace

void item_set_text(int index, const char* text, int col, int y, int colour, int box_colour) {
  item_rec* it = item_at(index);
  if (!it) {
    item_keep_labels = 0;  // one call only, whether it stored anything or not
    return;
  }
  it->lit = 0;
  it->type = ITEM_TEXT;
  it->colour = static_cast<uint8_t>(colour);
  it->box_colour = static_cast<uint8_t>(box_colour);
  it->col = static_cast<int16_t>(col);
  it->y = static_cast<int16_t>(y);
  text_copy(it->text, text, sizeof(it->text));
  // Without the flag, new text drops every label of the old text. The flag lets a caller redraw
  // the text and keep its labels.
  if (!item_keep_labels) links_clear(*it);
  item_keep_labels = 0;
}

void item_set_icon(int index, int col, int y, int sprite, int colour) {
  picture_set(index, ITEM_ICON, 1, col, y, sprite, colour);
}

void item_set_sprite(int index, int x, int y, int sprite, int colour) {
  picture_set(index, ITEM_SPRITE, 0, x, y, sprite, colour);
}

void item_set_tool(int index, int picture) {
  item_rec* it = item_at(index);
  if (!it) return;
  it->lit = 0;
  it->type = ITEM_TOOL;
  // The position, text and labels are left as they were. item_draw places the picture from the
  // rectangle.
  it->value = static_cast<int16_t>(picture);
}

void item_set_type(int index, int type, int box_colour) {
  item_rec* it = item_at(index);
  if (!it) return;
  it->lit = 0;
  it->type = static_cast<uint8_t>(type);
  it->box_colour = static_cast<uint8_t>(box_colour);
}

void item_set_swap(int index) {
  item_set_type(index, ITEM_SWAP, 0);
}

void item_labels_clear(int index) {
  item_rec* it = item_at(index);
  if (!it) return;
  it->lit = 0;
  // ITEM_NONE makes item_draw return at once, without flipping lit.
  it->type = ITEM_NONE;
  links_clear(*it);
}

void item_label_text_add(int index, const char* text, int col, int y, int colour, int flags) {
  label_fill(index, LABEL_TEXT, 0, text, col, y, colour, flags);
}

void item_label_add(int index, int kind, int value, int col, int y, int colour) {
  label_fill(index, kind, value, "", col, y, colour, 0);
}

void item_labels_draw(int entry) {
  const item_rec* it = item_at(entry);
  if (!it) return;
  // Called before lit flips: 0 means the highlighted look is being drawn.
  const bool lighting = it->lit == 0;
  for (int16_t l : it->labels) {
    if (l < 0 || l >= LABEL_COUNT) continue;
    const item_label_rec& lb = item_label_table[l];
    switch (lb.kind) {
      case LABEL_TEXT:
        // In the highlighted look, text colour is XOR 15, so colour 1 becomes 14. Emblems and
        // tiles are drawn the same in both looks.
        text_put(lb.col, lb.y, lb.text, lb.flags, lighting ? lb.colour ^ 15 : lb.colour);
        break;
      case LABEL_ICON: icon_item_draw(lb.col, lb.y, lb.value, lb.colour, lighting); break;
      case LABEL_EMBLEM: emblem_put(lb.value, lb.col, lb.y); break;
      case LABEL_TILE: tile_icon_draw(lb.col, lb.y, lb.value); break;
      default: break;
    }
  }
}

void item_draw(int index) {
  if (index < 0) return;
  // index is relative to the top level, as window_menu and window_rect_find return it.
  const int entry = window_base + index;
  item_rec* it = item_at(entry);
  if (!it) return;
  const window_rect_rec& r = window_table[entry];
  // Hit-only entries are never drawn, and their lit stays 0.
  if (r.x1 >= RECT_NO_HILITE) return;
  // Example: an unlit text item with box colour 1 and colour 15 is lit as box 14 with text 0. The
  // next call XORs with 0 and restores 1 and 15.
  const int e = it->lit ? 0 : 15;  // colours of the other look
  switch (it->type) {
    case ITEM_TOOL: {
      // The code is first resolved to the picture of the button's current state and stored back.
      it->value = toolbar_code_sprite(it->value);
      int picture = it->lit ? it->value : PICTURE_TOOLS_LIT + it->value % 10;
      sprite_col_put(r.x1 / 8, r.y1, picture);
      break;
    }
    case ITEM_TEXT:
      window_rect_box(entry, it->box_colour ^ e, 0);
      text_put(it->col, it->y, it->text, 0, it->colour ^ e);
      item_labels_draw(entry);
      break;
    // x2 and y2 are inclusive, so the swapped area is extended by one pixel in each direction.
    case ITEM_SWAP: work_rect_swap(r.x1, r.y1, r.x2 + 1, r.y2 + 1); break;
    case ITEM_ICON:
      window_rect_box(entry, it->box_colour ^ e, 0);
      icon_item_draw(it->col, it->y, it->value, it->colour, e != 0);
      item_labels_draw(entry);
      break;
    case ITEM_SPRITE:
      window_rect_box(entry, it->box_colour ^ e, 0);
      icon_on_block_draw(it->col, it->y, SPRITE_BUTTONS + it->value, it->colour ^ e);
      break;
    // ITEM_NONE, ITEM_BLANK and unknown types draw nothing and keep lit unchanged.
    default: return;
  }
  it->lit ^= 1;
}

int16_t item_highlight_move(int current) {
  int16_t now = window_rect_find(menu_mouse_x, menu_mouse_y);
  // The mouse is still over the same item, so nothing is redrawn.
  if (now == current) return now;
  // The cursor is hidden while both items are redrawn. Drawing current again returns it to its
  // normal look.
  cursor_hide_hook();
  if (current != -1) item_draw(current);
  if (now != -1) item_draw(now);
  cursor_show_hook();
  return now;
}

}  // namespace vk
