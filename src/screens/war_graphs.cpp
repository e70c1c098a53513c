// The war-situation graphs: the daily history of every side with a point for today, its
// per-side figures at the default span, and the choice of how many days to show.
#include "screens/war_graphs.h"

#include <algorithm>

#include "engine/dash_line.h"
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "mapview/map_view.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace vk {

int16_t war_first_day = 0;
int16_t war_days_shown = 0;
int16_t war_days_total = 0;
int16_t war_days_default = 0;
// Each starts at SCALE_MIN, so side_line_draw never divides by zero.
int32_t war_max[WAR_GRAPHS];

namespace {

constexpr int GREY = COLOUR_GREY;
// Graph lines run from x 168 to 624 and rise at most 65 px above their baseline.
constexpr int GRAPH_LEFT = 168;
constexpr int GRAPH_WIDTH = 456;
constexpr int GRAPH_HEIGHT = 65;
constexpr int SCALE_MIN = 10;

// Order matches g in history_value and war_present_value: town value, kills, losses, reserve,
// fuel.
const char* const graph_labels[WAR_GRAPHS] = {"建物規模値", "撃 墜 数", "被害 機数", "予備 機数",
                                              "保有 燃料"};
// One column per side that has a nation, given out in side order, so a gap in the sides leaves no
// empty column.
const int side_figure_cols[SIDE_COUNT] = {21, 35, 49, 63};

enum { WS_BUILD = 0, WS_SELECT = 1, WS_DRAG = 2, WS_INPUT = 3 };
// The war situation's own state, cleared when it opens.
struct war_screen {
  int state = WS_BUILD;
  int lit = -1;  // the arrow or button the last click left lit; no graph draws over them
  // Kill and loss totals over every recorded day, filled by scales_compute for the figures at the
  // default span.
  int32_t kills_sum[SIDE_COUNT]{};
  int32_t lost_sum[SIDE_COUNT]{};
};
war_screen ws{};

// Field g of side k's entry in the history row of `day`; a day without a row gives 0, and any g
// above 3 reads fuel.
int32_t history_value(int g, int day, int k) {
  const history_rec* row = history_row(day);
  if (!row) return 0;
  const history_rec& h = row[k];
  switch (g) {
    case 0: return h.town_value;
    case 1: return h.kills;
    case 2: return h.lost;
    case 3: return h.reserve;
    default: return h.fuel;
  }
}

// A side's day counts as recorded only when its town value is nonzero, so a zero ends that side's
// line.
bool day_has_data(int day, int k) {
  const history_rec* row = history_row(day);
  return row && row[k].town_value != 0;
}

// Scale maxima over days 0..day_count of every side with a nation, raised further by today's
// values so today's point stays inside its graph.
void scales_compute() {
  for (int32_t& m : war_max) m = SCALE_MIN;
  for (int k = 0; k < SIDE_COUNT; ++k) ws.kills_sum[k] = ws.lost_sum[k] = 0;
  for (int d = 0; d <= map_hdr.day_count; ++d) {
    for (int k = 0; k < SIDE_COUNT; ++k) {
      if (side_table[k].nation == 0) continue;
      for (int g = 0; g < WAR_GRAPHS; ++g)
        war_max[g] = std::max(war_max[g], history_value(g, d, k));
      ws.kills_sum[k] += history_value(1, d, k);
      ws.lost_sum[k] += history_value(2, d, k);
    }
  }
  for (int k = 0; k < SIDE_COUNT; ++k)
    for (int g = 0; g < WAR_GRAPHS; ++g) war_max[g] = std::max(war_max[g], war_present_value(g, k));
}

void pane_clear() {
  box_fill_xy(144, 34, 631, 393, 0);
}

void thumb_draw() {
  scroll_bar_h_draw(war_first_day, war_days_total, war_days_shown, window_base + FRAME_BAR_TRACK);
}

// Per side, the nation name 44 px and the figures 22 px above the baseline. Reserve and fuel (g 3,
// 4) show only today's value; the others show today "/" day 0's town value, the kill total or the
// loss total, with a negative total shown as 0.
void figures_draw(int g, int yb) {
  int n = 0;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const side_rec& s = side_table[k];
    if (s.nation == 0) continue;
    const int c = side_figure_cols[n++];
    if (s.nation <= NATION_COUNT)
      text_put_centred(c, yb - 44, nation_names[s.nation], 12, TEXT_MENU, GREY);
    const int y = yb - 22;
    const int32_t now = war_present_value(g, k);
    if (g >= 3) {
      num_draw_right(c + 4, y, now, 6, TEXT_MENU, GREY);
      continue;
    }
    num_draw_right(c, y, now, 6, TEXT_MENU, GREY);
    text_put(c + 6, y, "/", TEXT_MENU, GREY);
    const int32_t other = g == 0   ? history_value(0, 0, k)
                          : g == 1 ? ws.kills_sum[k]
                                   : ws.lost_sum[k];
    num_draw(c + 7, y, std::max<int32_t>(other, 0), TEXT_MENU, GREY);
  }
}

// Points are spread evenly over the width: with 7 days shown, i = 3 lands at 168 + 456*3/6 = 396.
// The height is v*65/max, so v 50 with max 100 rises 32 px. The line stops at the first unrecorded
// day; the day after day_count is today, joined by a dashed segment and always last, and a
// defeated side has no today point.
void side_line_draw(int g, int yb, int k) {
  const side_rec& s = side_table[k];
  const int colour = side_colour[(k + 1) & 7];
  const int n = war_days_shown;
  int px = 0, py = 0;
  for (int i = 0; i < n; ++i) {
    const int d = war_first_day + i;
    const bool present = d == map_hdr.day_count + 1;
    int32_t v;
    if (present) {
      if (s.defeated != 0) return;
      v = war_present_value(g, k);
    } else {
      if (!day_has_data(d, k)) return;
      v = history_value(g, d, k);
    }
    const int x = GRAPH_LEFT + (n > 1 ? GRAPH_WIDTH * i / (n - 1) : 0);
    const int y = yb - static_cast<int>(v * GRAPH_HEIGHT / war_max[g]);
    // The first point only sets the start; with one day shown no segment is drawn.
    if (i > 0 && n > 1) {
      if (present) {
        dash_line(px, py, x, y, 0x5555, colour);
      } else {
        line_draw(px, py, x, y, colour);
      }
    }
    if (present) return;
    px = x;
    py = y;
  }
}

// Five graphs 70 px apart with baselines 110 to 390; the side figures appear only at the default
// span, since they describe no other one.
void graphs_draw() {
  pane_clear();
  for (int g = 0; g < WAR_GRAPHS; ++g) {
    const int yb = 110 + 70 * g;
    text_put(40, yb - 65, graph_labels[g], TEXT_MENU, GREY);
    if (war_days_shown == war_days_default) figures_draw(g, yb);
    dash_line_clipped(GRAPH_LEFT, yb + 1, 623, yb + 1, 0, 0, 630, 392, 0x7777, GREY);
    for (int k = 0; k < SIDE_COUNT; ++k)
      if (side_table[k].nation != 0) side_line_draw(g, yb, k);
  }
}

}  // namespace

// Town value sums the strength of towns owned by side k + 1 with a code of at least
// TOWN_CODE_OWNED; reserve sums the counts of stock entries with a type; fuel is shown in tenths.
int32_t war_present_value(int g, int k) {
  if (k < 0 || k >= SIDE_COUNT) return 0;
  const side_rec& s = side_table[k];
  if (s.nation == 0 || s.defeated != 0) return 0;
  switch (g) {
    case 0: {
      int32_t sum = 0;
      for (const town_rec& t : town_table)
        if (t.owner == k + 1 && t.code >= TOWN_CODE_OWNED) sum += t.strength;
      return sum;
    }
    case 1: return s.kills;
    case 2: return s.lost;
    case 3: {
      int32_t sum = 0;
      for (const stock_rec& st : s.stock)
        if (st.type != 0) sum += st.count;
      return sum;
    }
    case 4: return s.fuel / 10;
    default: return 0;
  }
}

void war_situation() {
  step_begin();
  if (step_enter(ID_war_situation)) ws = war_screen{};
  for (;;) {
    switch (ws.state) {
      case WS_BUILD:
        scales_compute();
        pane_clear();
        window_level_push();
        map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_HBAR | FRAME_SCALE_BUTTON,
                       window_base);
        // Days 0..day_count plus today make day_count + 2 points, with at least 7: day_count 3
        // gives 7, day_count 10 gives 12.
        war_days_default = static_cast<int16_t>(std::max<int>(map_hdr.day_count, 5) + 2);
        war_days_shown = war_days_total = war_days_default;
        war_first_day = 0;
        thumb_draw();
        graphs_draw();
        ws.lit = -1;
        ws.state = WS_SELECT;
        break;
      case WS_SELECT: {
        step_push();
        // The item lit by the previous click is passed back so it stays lit.
        const int16_t r = window_menu(ws.lit);
        if (!step_pop()) return;
        ws.lit = r;
        bool changed = false;
        switch (r) {
          case -1:
            window_level_pop();
            map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, window_base);
            map_pane_redraw();
            step_end();
            return;
          case 0:
            // Arrows move by one day while keeping first day within 0..total - shown.
            if (war_first_day >= 1) --war_first_day, changed = true;
            break;
          case 1:
            if (war_first_day < war_days_total - war_days_shown) ++war_first_day, changed = true;
            break;
          // The continue restarts the loop, so the drag or the number input starts in this same
          // call.
          case 2: ws.state = WS_DRAG; continue;
          case 3: ws.state = WS_INPUT; continue;
          default: break;
        }
        if (changed) {
          thumb_draw();
          graphs_draw();
        }
        // One click per call; the next call asks for the next click.
        return;
      }
      case WS_DRAG: {
        step_push();
        const int16_t r = view_area_xroll(war_first_day, war_days_total, war_days_shown,
                                          window_base + FRAME_BAR_TRACK);
        if (!step_pop()) return;
        if (r != -1 && r != war_first_day) {
          war_first_day = r;
          thumb_draw();
          graphs_draw();
        }
        ws.state = WS_SELECT;
        return;
      }
      case WS_INPUT: {
        step_push();
        const int16_t n =
            def_suji_input(20, 40, static_cast<uint16_t>(war_days_shown), 180, 5, "表示日数");
        if (!step_pop()) return;
        if (n != -1) {
          // A span that would run past the total restarts at day 0, and the total grows to the
          // span when it exceeds the default, e.g. default 7 and input 20 give total 20.
          if (war_first_day + n > war_days_total) war_first_day = 0;
          war_days_shown = n;
          war_days_total = std::max(war_days_default, n);
          thumb_draw();
          graphs_draw();
        }
        ws.state = WS_SELECT;
        return;
      }
      default: ws.state = WS_SELECT; break;
    }
  }
}

}  // namespace vk
