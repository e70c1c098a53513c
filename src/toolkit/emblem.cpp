// Nation emblems, the class label of an aircraft type and the numbered panel pictures.
#include "toolkit/emblem.h"

#include <cstring>

#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/troop.h"

namespace vk {

int emblem_nation = 0;
int emblem_col = 0;
int emblem_y = 0;

namespace {

// The words of the label in the order they are written, each with the bit that asks for it.
struct class_word {
  uint8_t bit;
  const char* text;
};
const class_word class_words[] = {
    {PLANE_PROTO, "試作"}, {PLANE_HIGH_ALT, "高高度"},
    {PLANE_NIGHT, "夜間"}, {PLANE_STEALTH, "ｽﾃﾙｽ"},
    {PLANE_R, "Ｒ"},       {PLANE_JET, "Ｊ"},
};
const class_word role_words[] = {
    {ROLE_INTERCEPT | ROLE_DEFEND, "戦闘"},
    {ROLE_LOW_BOMB | ROLE_BOMB | ROLE_HIGH_BOMB, "爆撃"},
};

}  // namespace

void emblem_put(int nation, int col, int y) {
  if (nation == 0) return;
  sprite_draw(SPRITE_EMBLEMS + nation, col * 8, y);
}

void emblem_draw(int col, int y, int nation) {
  emblem_nation = nation;
  emblem_col = col;
  emblem_y = y;
  emblem_put(nation, col, y);
}

void emblem_redraw() {
  draw_page_work(1);
  emblem_put(emblem_nation, emblem_col, emblem_y);
  draw_page_work(0);
}

void emblem_label_add(int item) {
  item_label_add(item, LABEL_EMBLEM, emblem_nation, emblem_col, emblem_y, 0);
}

int plane_class_line(char* out, int roles, int class_flags, int max_len) {
  char line[CLASS_LINE_MAX + 1] = {};
  for (const class_word& w : class_words)
    if (class_flags & w.bit) std::strcat(line, w.text);
  for (const class_word& w : role_words)
    if (roles & w.bit) std::strcat(line, w.text);
  std::strcat(line, "機");
  // Cut at a character boundary: half a full-width character would draw as garbage.
  const int len = text_fit_len(line, CLASS_LINE_MAX, max_len < 0 ? 0 : max_len);
  std::memcpy(out, line, static_cast<size_t>(len));
  out[len] = 0;
  return len;
}

int plane_class_draw(int col, int y, int roles, int class_flags, int max_len, int colour,
                     int flags) {
  char line[CLASS_LINE_MAX + 1];
  int len = plane_class_line(line, roles, class_flags, max_len);
  if (class_flags & PLANE_SPECIAL) colour |= 4;
  text_put(col, y, line, flags, colour);
  return len;
}

void sprite_col_put(int col, int y, int n) {
  sprite_col_draw(n, col, y);
}

}  // namespace vk
