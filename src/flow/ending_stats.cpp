// The contents of the results pages: the war graphs, the elite troops, the production stock and
// the next campaign map.
#include <cstring>

#include "engine/dash_line.h"
#include "engine/draw.h"
#include "flow/camp_progress.h"
#include "flow/ending.h"
#include "flow/game_files.h"
#include "mapview/panel.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace vk {

namespace {

// One pattern per side, indexed side-1. The same pattern draws that side's legend line and its
// building curve; the kills curve reuses the first side's pattern.
constexpr uint16_t SIDE_DASH[SIDE_COUNT] = {0xF0F0, 0x6666, 0x3333, 0xEEEE};
constexpr uint16_t LOST_DASH = 0x7777;
constexpr uint16_t KILLS_DASH = 0xF0F0;
// Points run across x 82..560.
constexpr int GRAPH_X = 82;
constexpr int GRAPH_W = 478;
// Marks a stock entry whose development has just finished: remaining_production_add sets it, and
// the stock page shows it as "新" with its count.
constexpr uint16_t DEV_JUST_DONE = 0xFFFF;

int player() {
  const int s = opt_block.player_side;
  return s >= 1 && s <= SIDE_COUNT ? s : 0;
}

// Clamps to HISTORY_DAYS-1 so that war_history is never indexed past its last day.
int history_days() {
  const int d = map_hdr.day_count;
  return d < HISTORY_DAYS ? d : HISTORY_DAYS - 1;
}

// n must be at least 2; callers pass at least 8. With n = 8, point 1 sits at 82+478/7 = 150 and
// point 7 at 560.
int graph_x(int i, int n) {
  return GRAPH_X + GRAPH_W * i / (n - 1);
}

}  // namespace

// The first pass sums the player's kills and losses up to one day past today. It also finds the
// scales: m1 is the largest daily loss or kill of the player, and m2 the largest town value of any
// side. Both start at 10, so the later divisions never divide by zero and small wars do not fill
// the whole height.
void ending_graph_page() {
  const int s = player();
  if (s == 0) return;
  const int d = history_days();
  const int last = d + 1 < HISTORY_DAYS ? d + 1 : HISTORY_DAYS - 1;
  int kills = 0, lost = 0, m1 = 10, m2 = 10;
  for (int i = 0; i <= last; ++i) {
    const history_rec& h = war_history[i][s - 1];
    kills += h.kills;
    lost += h.lost;
    if (h.lost > m1) m1 = h.lost;
    if (h.kills > m1) m1 = h.kills;
    for (int k = 0; k < SIDE_COUNT; ++k)
      if (war_history[i][k].town_value > m2) m2 = war_history[i][k].town_value;
  }
  // The x axis has at least 8 slots, so a 3-day war still spreads its points over the left part
  // with even spacing.
  int n = d + 1;
  if (n < 8) n = 8;
  if (n > HISTORY_DAYS) n = HISTORY_DAYS;

  ending_date_draw(11, 65, 0, 1, 0);
  text_put(34, 65, "～", 1, 0);
  ending_date_draw(37, 65, map_hdr.day_count, 1, 0);
  // One day is added when the clock stands at hour 18.
  num_draw_wide(60, 65, static_cast<uint16_t>(map_hdr.day_count + (map_hdr.hour == 18 ? 1 : 0)), 3,
                1, 0);
  text_put(66, 65, "日間", 1, 0);
  template_draw(14, 97, "総撃墜数０００００機  総被害数０００００機", 1, 0, kills, lost, 0, 0);

  int y = 117;
  // Only sides with defeated set are listed. It holds the day of defeat plus one, so 0 means still
  // in the war, and the date is drawn for defeated-1.
  for (int k = 1; k <= SIDE_COUNT; ++k) {
    const side_rec& side = side_table[k - 1];
    if (side.defeated == 0 || side.nation == 0) continue;
    text_put(12, y, nation_names[side.nation <= NATION_COUNT ? side.nation : 0], 1, 0);
    text_field_put(22, y, side.name, 16, 0, 1, 0);
    text_put(40, y, "敗戦", 1, 0);
    ending_date_draw(44, y, side.defeated - 1, 1, 0);
    y += 20;
  }

  text_put(11, 197, "建物規模", 1, 0);
  for (int k = 1; k <= SIDE_COUNT; ++k) {
    const side_rec& side = side_table[k - 1];
    if (side.nation == 0) continue;
    // Legend lines for side k start at x 160 + 112(k-1), with the names at column 24 + 14(k-1).
    dash_line(112 * k + 160 - 112, 204, 112 * k + 190 - 112, 204, SIDE_DASH[k - 1], 0);
    text_put(14 * k + 24 - 14, 197, nation_names[side.nation <= NATION_COUNT ? side.nation : 0], 1,
             0);
  }
  for (int k = 0; k < SIDE_COUNT; ++k) {
    int px = -1, py = -1;
    // A side's curve ends at its first day with town value 0. Zero value maps to y 294 and m2 to
    // 79 pixels above it.
    for (int i = 0; i < n && war_history[i][k].town_value != 0; ++i) {
      const int x = graph_x(i, n);
      const int yy = 294 - war_history[i][k].town_value * 79 / m2;
      if (px >= 0) dash_line(px, py, x, yy, SIDE_DASH[k], 0);
      px = x;
      py = yy;
    }
  }

  text_put(11, 297, "被害機数", 1, 0);
  dash_line(160, 304, 200, 304, LOST_DASH, 0);
  text_put(30, 297, "撃墜機数", 1, 0);
  dash_line(312, 304, 352, 304, KILLS_DASH, 0);
  int lx = GRAPH_X, ly = 394, kx = GRAPH_X, ky = 394;
  // The loss and kill curves start at the origin (82, 394) and plot from day 1, stopping where the
  // player's town value first reads 0.
  for (int i = 1; i < n && war_history[i][s - 1].town_value != 0; ++i) {
    const history_rec& h = war_history[i][s - 1];
    const int x = graph_x(i, n);
    const int l = 394 - h.lost * 80 / m1;
    const int k = 394 - h.kills * 80 / m1;
    dash_line(lx, ly, x, l, LOST_DASH, 0);
    dash_line(kx, ky, x, k, KILLS_DASH, 0);
    lx = kx = x;
    ly = l;
    ky = k;
  }
}

// Levels run from 10 down to 1, and troops in table order within a level, until max is reached.
// Levels outside 1..10 are never collected, and nothing is collected without a player side.
int ending_elite_collect(int16_t* out, int max) {
  const int s = player();
  int n = 0;
  for (int level = 10; level >= 1 && n < max; --level)
    for (int i = 0; i < TROOP_COUNT && n < max; ++i) {
      const troop_rec& t = troop_table[i];
      if (s != 0 && t.side == s && t.level == level) out[n++] = static_cast<int16_t>(i);
    }
  return n;
}

void ending_elite_page() {
  int16_t picked[ELITE_ROWS + 1];
  // One more than the rows is asked for, so the cut-off notice appears only when more than 13
  // troops qualify.
  const int n = ending_elite_collect(picked, ELITE_ROWS + 1);
  text_put(30, 65, "精 鋭 部 隊 の 表 示", 2, 0);
  text_put(11, 96, "　　部隊名　 　MK　　機体名　　　経験 出撃 爆撃 撃墜 墜落", 1, 0);
  for (int r = 0; r < n && r < ELITE_ROWS; ++r) {
    const troop_rec& t = troop_table[picked[r]];
    const int y = 117 + 20 * r;
    text_field_put(10, y, t.name, 16, 16, 1, 0);
    icon_draw(26, y, t.icon, t.side);
    text_field_put(28, y, t.type_name, 16, 16, 1, 0);
    num_draw_wide(44, y, static_cast<uint16_t>(t.level), 2, 1, 0);
    template_draw(49, y, "0000 0000 0000 0000", 1, 0, t.sorties, t.strikes, t.kills, t.losses);
  }
  if (n > ELITE_ROWS) text_put(34, 117 + 20 * ELITE_ROWS, "以 下　省 略", 1, 0);
}

void ending_stock_page() {
  const int s = player();
  // Campaigns show the stock as of the end of the period, since remaining_production_add has
  // already run it forward; single maps show the current day.
  ending_date_draw(20, 65, map_hdr.camp != 0 ? map_hdr.period : map_hdr.day_count, 1, 0);
  text_put(45, 65, "までの状況", 1, 0);
  if (s == 0) return;
  const side_rec& side = side_table[s - 1];
  // Entries fill two per row, even ones at column 11 and odd ones at 41, and the list ends at the
  // first entry of type 0.
  for (int i = 0; i < STOCK_COUNT && side.stock[i].type != 0; ++i) {
    const stock_rec& e = side.stock[i];
    const int g = i % 2 == 0 ? 11 : 41;
    const int y = 117 + 20 * (i / 2);
    const plane_list_rec* p = plane_list_get(e.type);
    if (e.dev == DEV_JUST_DONE)
      text_put(g, y, "新", 1, 0);
    else if (p)
      icon_draw(g, y, p->icon, 0);
    if (p) text_field_put(g + 3, y, p->name, 16, 0, 1, 0);
    // An entry still in development shows the days left; a finished or just-finished entry shows
    // its count, with negatives shown as 0.
    if (e.dev != 0 && e.dev != DEV_JUST_DONE) {
      num_draw_wide(g + 19, y, e.dev, 4, 1, 0);
      text_put(g + 27, y, "日", 1, 0);
    } else {
      num_draw_wide(g + 19, y, static_cast<uint16_t>(e.count < 0 ? 0 : e.count), 4, 1, 0);
      text_put(g + 27, y, "機", 1, 0);
    }
  }
}

void ending_next_map_page() {
  map_overview_draw(84, 116, search_map);
  text_field_put(20, 96, file_hdr.title, 32, 40, 1, 0);
  ending_date_draw(30, 117, -1, 1, 0);
  text_put(54, 117, "より 開始", 1, 0);
  int y = 157;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const side_rec& side = file_hdr.sides[k];
    if (side.nation == 0) continue;
    text_field_put(30, y, nation_names[side.nation <= NATION_COUNT ? side.nation : 0], 14, 0, 1, 0);
    text_field_put(44, y, side.name, 16, 0, 1, 0);
    y += 20;
  }
  for (int j = 0; j < 4; ++j) text_field_put(15, 277 + 20 * j, file_hdr.desc[j], 50, 0, 1, 0);
}

// Runs each remaining day up to the period for the player's towns, scanning the town table up to
// the first code 0. Refineries add strength*10 fuel, capped at 500000. A factory's product still
// in development loses 4 days per day in a big factory or 1 in a small one; otherwise the factory
// builds aircraft. A factory whose type has no stock entry makes nothing.
void remaining_production_add() {
  const int s = player();
  if (s == 0) return;
  side_rec& side = side_table[s - 1];
  for (int day = map_hdr.day_count; day < map_hdr.period; ++day) {
    for (town_rec& t : town_table) {
      if (t.code == 0) break;
      if (t.owner != s) continue;
      const int kind = town_kind(t.code);
      if (kind == TOWN_REFINERY) {
        const int32_t fuel = side.fuel + t.strength * 10;
        side.fuel = fuel > 500000 ? 500000 : fuel;
        continue;
      }
      if ((kind != TOWN_BIG_FACTORY && kind != TOWN_FACTORY) || t.prod_type == 0) continue;
      stock_rec* e = nullptr;
      for (stock_rec& st : side.stock)
        if (st.type == t.prod_type) {
          e = &st;
          break;
        }
      if (!e) continue;
      // For example, dev 3 in a big factory drops to 0 in one day and becomes DEV_JUST_DONE;
      // work_left is reset so building starts fresh.
      if (e->dev != 0 && e->dev != DEV_JUST_DONE) {
        const int take = kind == TOWN_BIG_FACTORY ? 4 : 1;
        e->dev = static_cast<uint16_t>(e->dev > take ? e->dev - take : 0);
        if (e->dev == 0) {
          e->dev = DEV_JUST_DONE;
          t.work_left = 0;
        }
        continue;
      }
      const plane_list_rec* p = plane_list_get(t.prod_type);
      const int f = p ? p->cost : 0;
      if (f == 0) continue;
      // The in-development marker that factry_point_sel leaves on work_left costs one day with no
      // output before building starts.
      if (t.work_left == 0xFFFF) {
        t.work_left = 0;
        continue;
      }
      // w is the work still needed for the current aircraft (the full cost f when fresh) and h is
      // the day's output. With f = 30, work_left 10 and h = 50: one aircraft leaves h 40, a second
      // leaves h 10, and work_left becomes 20. Counts stop at 9999.
      int w = t.work_left != 0 ? t.work_left : f;
      int h = kind == TOWN_BIG_FACTORY ? t.strength * 2 : t.strength;
      while (w <= h) {
        h -= w;
        w = f;
        if (e->count < 9999) ++e->count;
      }
      t.work_left = static_cast<uint16_t>(w - h);
    }
  }
}

}  // namespace vk
