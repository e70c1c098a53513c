// The rows of the UNIT screens.
#include "screens/troop_rows.h"

#include "engine/gamelib.h"
#include "screens/list_pane.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace vk {

// troop_rows_open sets this; troop_rows_draw draws whatever it points to and nothing when it is
// null.
troop_rows_rec* troop_rows_shown = nullptr;

namespace {

constexpr int ROWS = 17;
constexpr int ROW_HEIGHT = 21;

// An annihilated troop is drawn in 10. In the level look a troop is 14 in the air and 15
// otherwise. In the strength look a full troop is 14 in the air and 13 on the ground, and a short
// one is 15.
int row_colour(const troop_rec& t, TroopRowLook look) {
  if (t.planes == 0) return 10;
  if (look == ROWS_LEVEL) return t.alt != 0 ? 14 : 15;
  if (t.planes >= t.planes_max) return t.alt != 0 ? 14 : 13;
  return 15;
}

void where_draw(int col, int y, const troop_rec& t, int colour) {
  if (t.alt != 0) {
    text_put(col, y, "飛行中", TEXT_MENU, colour);
  } else if (t.airport >= 0 && t.airport < TOWN_COUNT) {
    const town_rec& a = town_table[t.airport];
    template_draw(col, y, "X00,Y00", TEXT_MENU, colour, a.x - 1, a.y - 1, 0, 0);
  } else {
    text_put(col, y, t.planes == 0 ? "壊滅" : "未配備", TEXT_MENU, colour);
  }
  text_last_invert();
}

void row_draw(int y, const troop_rec& t, TroopRowLook look) {
  const int colour = row_colour(t, look);
  const int nation = t.side >= 1 && t.side <= SIDE_COUNT ? side_table[t.side - 1].nation : 0;
  emblem_draw(22, y, nation);
  emblem_redraw();
  icon_draw(26, y, t.icon, t.side);
  icon_last_invert();
  // In the level look the type, name and place columns move one column right.
  const int shift = look == ROWS_LEVEL ? 1 : 0;
  if (look == ROWS_LEVEL)
    template_draw(29, y, "00ｷ 練０", TEXT_MENU, colour, t.planes, t.level, 0, 0);
  else if (t.planes >= t.planes_max)
    template_draw(29, y, "00ｷ", TEXT_MENU, colour, t.planes, 0, 0, 0);
  else
    template_draw(29, y, "00ｷ<00ｷ", TEXT_MENU, colour, t.planes, t.planes_max, 0, 0);
  text_last_invert();
  text_field_put(37 + shift, y, t.type_name, 16, 0, TEXT_MENU, colour);
  text_last_invert();
  text_field_put(53 + shift, y, t.name, 16, 0, TEXT_MENU, colour);
  text_last_invert();
  where_draw(69 + shift, y, t, colour);
}

}  // namespace

void troop_rows_open(troop_rows_rec& r, int count, TroopRowLook look) {
  r.look = look;
  troop_rows_shown = &r;
  list_pane_start(r.pane, count, ROWS, ROW_HEIGHT);
  troop_rows_draw();
}

// The list holds troop numbers from 1, so an entry of 5 gives troop 4; 0 or a number past
// TROOP_COUNT gives -1.
int troop_rows_troop(const troop_rows_rec& r, int position) {
  if (position < 0 || position >= r.pane.count || position >= TROOP_LIST_MAX) return -1;
  const int n = r.list[position];
  return n >= 1 && n <= TROOP_COUNT ? n - 1 : -1;
}

// Row i shows list position first + i, numbered from 1. A row past the list is only cleared.
void troop_rows_draw() {
  troop_rows_rec* r = troop_rows_shown;
  if (r == nullptr) return;
  list_pane_rows_drawn(r->pane);
  for (int i = 0; i < ROWS; ++i) {
    const int top = 34 + ROW_HEIGHT * i;
    const int y = 37 + ROW_HEIGHT * i;
    list_pane_row_clear(top, ROW_HEIGHT);
    const int n = r->pane.first + i;
    const int troop = troop_rows_troop(*r, n);
    if (troop < 0) continue;
    const troop_rec& t = troop_table[troop];
    num_draw_right(19, y, n + 1, 2, TEXT_MENU, row_colour(t, r->look));
    text_last_invert();
    row_draw(y, t, r->look);
  }
  list_pane_bar_draw(r->pane);
}

}  // namespace vk
