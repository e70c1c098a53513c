// The whole-map pictures of the list menu: the troop distribution over the line map, and the
// building counts of every side against the counts at the start.
#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/line_map.h"
#include "mapview/map_view.h"
#include "screens/lists.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Two one-shot screens share this shape: draw on the first frame, then wait for a button as a
// child step and restore the map when it comes. The distribution screen marks each shown airport
// on the line map with its count of occupied slots, in its side's colour. The building screen
// recounts live buildings per side and kind into tw.counts. It then lays out a grid of now/start
// counts against side_table's start figures, with row and column totals and two percentage rows.
// State lives in mp and tw, which are reset when the screen is entered.
enum : int { DRAW = 0, WAIT = 1 };

struct map_screen {
  int state = DRAW;
};
map_screen mp{};

struct town_screen {
  int state = DRAW;
  // Counts now of building code 32 + 8 k + j, of every building up to the first code 0 that is
  // not out of play.
  int16_t counts[SIDE_COUNT][TOWN_KINDS] = {};
};
town_screen tw{};

// Counts the slots that are not 0, whatever troop they hold.
int occupied_slots(const town_rec& a) {
  int n = 0;
  for (uint8_t s : a.slots) n += s != 0;
  return n;
}

// Drawn twice, first offset one pixel right and down in colour 7 as a shadow, then in the side
// colour on top. Only a single digit fits.
void digit_draw(int x, int y, int digit, int colour) {
  char text[2] = {static_cast<char>('0' + digit), 0};
  text8_print(x + 1, y + 1, text, 7);
  text8_print(x, y, text, colour);
}

void distribution_draw() {
  box_fill_xy(MAIN_PANE_X1, MAIN_PANE_Y1, MAIN_PANE_X2, MAIN_PANE_Y2, 0);
  line_map_render(18, 34, 2, 2, 60, 60, LINE_COAST | LINE_MOUNTAINS, LINE_WHOLE_AREA);
  const int player = opt_block.player_side;
  // all_troop_map leaves before drawing unless player_side is 1..SIDE_COUNT, so player - 1 is a
  // valid index.
  const int ally = side_table[player - 1].ally;
  // With map search off, every side's airports are shown; otherwise only the player's and its
  // ally's.
  const bool all = (opt_block.map_options & MAP_SEARCH_OFF) != 0;
  for (const town_rec& a : town_table) {
    if (town_kind(a.code) != TOWN_AIRPORT || !is_building(a.code)) continue;
    // The side comes from the code: code 33 gives 33 / 8 - 3 = 1.
    const int side = a.code / 8 - 3;
    if (side < 1 || side > SIDE_COUNT) continue;
    if (!all && side != player && side != ally) continue;
    if (!hex_in_play(a.x, a.y)) continue;
    // Odd hex rows are shifted half a hex. Hex (10,5) lands at x 80 + 128 + 4 = 212 and y 30 + 21
    // = 51.
    const int x = 8 * a.x + 128 + (a.y & 1 ? 4 : 0);
    digit_draw(x, 6 * a.y + 21, occupied_slots(a), side_colour[side]);
  }
}

void building_counts() {
  for (auto& side : tw.counts)
    for (int16_t& c : side) c = 0;
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    if (t.owner & TOWN_OUT) continue;
    // Code 32 + 8k + j gives k. For example, code 42 gives 5 - 4 = 1, the second side.
    const int k = t.code / 8 - 4;
    if (k >= 0 && k < SIDE_COUNT) ++tw.counts[k][town_kind(t.code)];
  }
}

int rate(int now, int start) {
  // A side that started with none reads 100. Otherwise the result is truncated, so 2 of 3 gives
  // 66.
  return start == 0 ? 100 : now * 100 / start;
}

void buildings_draw() {
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR, window_base);
  box_fill_xy(MAIN_PANE_X1, MAIN_PANE_Y1, MAIN_PANE_X2, MAIN_PANE_Y2, 0);
  building_counts();
  int now_sum[SIDE_COUNT] = {}, start_sum[SIDE_COUNT] = {};
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const side_rec& s = side_table[k];
    // Each side has a column 11 text columns wide from column 27. Column 71 holds the totals
    // across sides.
    const int c = 27 + 11 * k;
    text_put_centred(c, 68, nation_names[s.nation <= NATION_COUNT ? s.nation : 0], 10, TEXT_MENU,
                     15);
    text_field_put(c, 85, s.name, 10, 10, TEXT_MENU, 15);
    line_draw(8 * c - 4, 60, 8 * c - 4, 350, 7);
  }
  text_put(71, 68, "小合計", TEXT_MENU, 15);
  line_draw(564, 60, 564, 350, 7);
  for (int j = 0; j < TOWN_KINDS; ++j) {
    const int y = 108 + 21 * j;
    line_draw(145, y - 2, 630, y - 2, 7);
    text_put(19, y, town_kind_names[j], TEXT_MENU, 15);
    int now = 0, start = 0;
    for (int k = 0; k < SIDE_COUNT; ++k) {
      const int c = 27 + 11 * k;
      tile_icon_draw(c, y + 3, 32 + 8 * k + j);
      const int at_start = side_table[k].town_count[j];
      template_draw(c + 2, y, "000/000", TEXT_MENU, 15, tw.counts[k][j], at_start, 0, 0);
      now += tw.counts[k][j];
      start += at_start;
      now_sum[k] += tw.counts[k][j];
      start_sum[k] += at_start;
    }
    template_draw(71, y, "000/000", TEXT_MENU, 15, now, start, 0, 0);
  }
  line_draw(145, 274, 630, 274, 7);
  text_put(19, 276, "小合計", TEXT_MENU, 15);
  int now_all = 0, start_all = 0;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const int c = 27 + 11 * k;
    template_draw(c + 2, 276, "000/000", TEXT_MENU, 15, now_sum[k], start_sum[k], 0, 0);
    now_all += now_sum[k];
    start_all += start_sum[k];
  }
  template_draw(71, 276, "000/000", TEXT_MENU, 15, now_all, start_all, 0, 0);
  line_draw(145, 295, 629, 295, 15);
  text_put(19, 299, "生存率", TEXT_MENU, 15);
  text_put(19, 319, "得点率", TEXT_MENU, 15);
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const int c = 27 + 11 * k;
    int value = 0;
    // The score rate weighs each kind by town_weight and compares it with the side's starting
    // value.
    for (int j = 0; j < TOWN_KINDS; ++j) value += tw.counts[k][j] * town_weight[j];
    template_draw(c + 1, 299, "０００％", TEXT_MENU, 15, rate(now_sum[k], start_sum[k]), 0, 0, 0);
    template_draw(c + 1, 319, "０００％", TEXT_MENU, 15,
                  rate(value, side_table[k].town_value_start), 0, 0, 0);
  }
}

// Waits for a button; true once it came.
bool button_waited() {
  // Returns false while the wait is still running, so the caller returns and comes back on the
  // next frame.
  step_push();
  def_time_mouse_key(0);
  return step_pop() != 0;
}

}  // namespace

void all_troop_map() {
  step_begin();
  if (step_enter(ID_all_troop_map)) {
    mp = map_screen{};
    // With no valid player side the screen ends at once without drawing.
    if (opt_block.player_side < 1 || opt_block.player_side > SIDE_COUNT) {
      step_end();
      return;
    }
  }
  if (mp.state == DRAW) {
    distribution_draw();
    mp.state = WAIT;
  }
  if (!button_waited()) return;
  // Closing repaints the whole main map and the line under the top bar.
  main_map_draw();
  line_draw(143, 33, 632, 33, 15);
  step_end();
}

void town_list() {
  step_begin();
  // Unlike the distribution map, this screen runs with or without a player side.
  if (step_enter(ID_town_list)) tw = town_screen{};
  if (tw.state == DRAW) {
    buildings_draw();
    tw.state = WAIT;
  }
  if (!button_waited()) return;
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
  map_pane_redraw();
  step_end();
}

}  // namespace vk
