// The title screen: the map frame with its five fixed entries and the caption field, and the side
// information panel of the side being set up.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/title.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "toolkit/emblem.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace vk {

int16_t bar_first_item = MAP_SCREEN_ITEMS;

namespace {

constexpr int PANEL_GREY = COLOUR_DARK_GREY;
constexpr int PANEL_COLS = 16;
constexpr int ROW_STEP = 17;   // a row's height before its line
constexpr int LINE_STEP = 18;  // the second line of a row
constexpr int ONE_LINE_TITLE = 14;

// The line under a row, and the top of the next one.
int row_end(int y) {
  y += ROW_STEP;
  line_draw(3, y, 125, y, 0);
  return y + 2;
}

// The map title: one line up to 14 bytes; longer, split at the first space (which is dropped)
// over two lines, the second empty when there is no space. The next row's y.
int title_row(int y) {
  char title[TITLE_LINE_MAX + 1];
  std::memcpy(title, map_hdr.title, TITLE_LINE_MAX);
  title[TITLE_LINE_MAX] = 0;
  if (std::strlen(title) <= ONE_LINE_TITLE) {
    text_put_centred(0, y, title, PANEL_COLS, TEXT_MENU, COLOUR_WHITE);
    return row_end(y);
  }
  char line1[TITLE_LINE_MAX + 1], line2[TITLE_LINE_MAX + 1];
  if (panel_title_split(title, line1, line2) == 1) {
    std::memcpy(line1, title, sizeof(title));
    line2[0] = 0;
  }
  text_put_centred(0, y, line1, PANEL_COLS, TEXT_MENU, COLOUR_WHITE);
  text_put_centred(0, y + LINE_STEP, line2, PANEL_COLS, TEXT_MENU, COLOUR_WHITE);
  return row_end(y + LINE_STEP);
}

void label_number(int y, const char* label, int col, int value, int digits) {
  text_put(0, y, label, TEXT_MENU, COLOUR_WHITE);
  num_draw_wide(col, y, static_cast<uint16_t>(value < 0 ? 0 : value), digits, TEXT_MENU,
                COLOUR_WHITE);
}

}  // namespace

void title_caption_draw() {
  box_fill(16, 0, 47, 17, PANEL_GREY);
  text_put(18, 0, "MAP CAMP", 0, COLOUR_WHITE);
}

void game_disp_init() {
  step_begin();
  step_enter(ID_game_disp_init);
  view_origin_restore();
  window_base = 0;
  window_rects_clear(0);
  page_clear();
  box_fill(0, 0, 80, 17, PANEL_GREY);
  sprite_col_put(69, 0, PICTURE_DROP_TANKS);
  rect_draw(128, 18, 639, 399, COLOUR_WHITE);
  rect_draw(MAIN_PANE_X1 - 1, MAIN_PANE_Y1 - 1, MAIN_PANE_X2 + 1, MAIN_PANE_Y2 + 1, COLOUR_WHITE);
  // The map screen's entries, framed as buttons on the title screen.
  window_rect_set(MAP_ITEM_MAIN, MAIN_PANE_X1 + RECT_NO_HILITE, MAIN_PANE_Y1, MAIN_PANE_X2,
                  MAIN_PANE_Y2);
  sprite_col_put(0, 18, PICTURE_SIDE_PANEL);
  window_rect_set(MAP_ITEM_SUB, SUB_PANE_X1 + RECT_NO_HILITE, SUB_PANE_Y1, SUB_PANE_X2,
                  SUB_PANE_Y2);
  button_frame_set(MAP_ITEM_SCALE, 130, 20, 141, 31);
  item_set_swap(MAP_ITEM_SCALE);
  button_frame_set(MAP_ITEM_HSCROLL, 143 + RECT_NO_HILITE, 20, 632, 31);
  map_hscroll_item = MAP_ITEM_HSCROLL;
  button_frame_set(MAP_ITEM_VSCROLL, 130 + RECT_NO_HILITE, 33, 141, 394);
  map_vscroll_item = MAP_ITEM_VSCROLL;
  bar_first_item = MAP_SCREEN_ITEMS;
  map_pane_redraw();
  sub_map_draw();
  side_panel_draw();
  title_caption_draw();
  step_end();
}

void side_panel_draw() {
  box_fill_xy(0, PANEL_TOP, 126, 399, PANEL_GREY);
  const int side = opt_block.player_side;
  if (side < 1 || side > SIDE_COUNT) return;
  const side_rec& s = side_table[side - 1];
  int y = title_row(PANEL_TOP + 1);

  const int nation = s.nation <= NATION_COUNT ? s.nation : 0;
  text_put_centred(0, y, nation_names[nation], PANEL_COLS, TEXT_MENU, COLOUR_WHITE);
  char name[sizeof(s.name) + 1];
  std::memcpy(name, s.name, sizeof(s.name));
  name[sizeof(s.name)] = 0;
  text_put_centred(0, y + ROW_STEP, name, PANEL_COLS, TEXT_MENU, COLOUR_WHITE);
  y = row_end(y + ROW_STEP);

  int types = 0, planes = 0;
  for (const stock_rec& st : s.stock)
    if (st.type != 0) {
      ++types;
      planes += st.count;
    }
  label_number(y, "使用機種", 10, types, 3);
  label_number(y + LINE_STEP, "保有機数", 8, planes, 4);
  y = row_end(y + LINE_STEP);

  int factories = 0;
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    const int kind = town_kind(t.code);
    if ((kind == TOWN_BIG_FACTORY || kind == TOWN_FACTORY) && town_code_owner(t.code) == side &&
        t.prod_type != 0)
      ++factories;
  }
  label_number(y, "指定工場", 10, factories, 3);
  y = row_end(y);

  int positions = 0, placed = 0;
  for (const base_rec& b : base_table) {
    if (b.side != side) continue;
    ++positions;
    if (b.x != -1) ++placed;
  }
  if (positions == 0)
    text_put(2, y, "配備陣地なし", TEXT_MENU, COLOUR_WHITE);
  else
    label_number(y, "配備陣地", 12, placed, 2);
  y = row_end(y);

  int deployed = 0;
  for (const troop_rec& t : troop_table)
    if (t.side == side && t.airport != -1) ++deployed;
  label_number(y, "最大配備数", 12, s.troop_max, 2);
  label_number(y + LINE_STEP, "配備部隊", 10, deployed, 3);
  row_end(y + LINE_STEP);
}

}  // namespace vk
