// The deployment screen on a kit map: troops stationed at airports with four slots, positions on
// the allowed hexes near the side's buildings, CLR and AUTO in both modes, and the stock the
// side is handed at NEXT.
#include <cstring>
#include <string>
#include <vector>

#include "engine/step.h"
#include "flow/setup_menus.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "setup_fixture.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/region.h"
#include "world/troop.h"
#include "world/world.h"

namespace {

using setuptest::SetupTest;

constexpr int BAR_Y = 8;
// Screen x positions of the buttons on the top bar at BAR_Y; every test presses them through these
// constants, so a change to the bar's layout only needs to be made here.
constexpr int NEXT_X = 150, CLR_X = 195, AUTO_X = 230;

// Drives unit_sel_menu through the SetupTest harness, setting up and checking state directly in
// the global vk tables: roster_solo, troop_table, town_table and hex_flags.
class UnitSelMenu : public SetupTest {
 protected:
  vk::side_rec& side() { return vk::side_table[side_ - 1]; }
  // Walks town_table in order, treating the first entry with code 0 as the end of the list, and
  // keeps the index of each town whose low six code bits match the airport value for side_. For
  // example, side_ 1 matches 32 + TOWN_AIRPORT.
  std::vector<int> airports() {
    std::vector<int> out;
    for (int i = 0; i < vk::TOWN_COUNT; ++i) {
      const vk::town_rec& b = vk::town_table[i];
      if (b.code == 0) break;
      if ((b.code & 0x3f) == 8 * side_ + 24 + vk::TOWN_AIRPORT) out.push_back(i);
    }
    return out;
  }
  // Army-record troops 0..n-1 of the kit's types, in turn.
  void troops(int n, const std::vector<int>& types) {
    // Resets entries 0..n-1 completely and hands out the types in rotation. With {bomber,
    // fighter}, entry 0 gets the bomber and entry 1 the fighter. Each type must be nonzero,
    // because plane_list is indexed by type - 1.
    for (int e = 0; e < n; ++e) {
      vk::roster_unit_rec& u = vk::roster_solo.units[e];
      u = vk::roster_unit_rec{};
      std::snprintf(u.name, sizeof(u.name), "troop%d", e + 1);
      u.type = static_cast<uint8_t>(types[e % types.size()]);
      // Six planes and level 3 are fixed so that later checks can compare the troop record with
      // these values, as AirportTakesFourTroops does for level.
      u.planes = 6;
      u.level = 3;
      u.icon = vk::plane_list[u.type - 1].icon;
    }
  }
  // Returns the lowest type number of the player's nation that has a nonzero plane count and
  // shares a role bit with roles but none with without. It returns 0 when nothing fits, and
  // callers assert against that. The nation comes from opt_block.player_side, not from side_.
  static int type_with(int roles, int without = 0) {
    const int nation = vk::side_table[vk::opt_block.player_side - 1].nation;
    for (int t = 1; t <= vk::PLANE_TYPES; ++t) {
      const vk::plane_list_rec& p = vk::plane_list[t - 1];
      if (p.nation == nation && p.planes && (p.roles & roles) && !(p.roles & without)) return t;
    }
    return 0;
  }
  void open_screen(int mode) {
    open([mode] { return vk::unit_sel_menu(mode); });
    rest(300, 200, 2);
  }
  // Cells sit five to a row, 24 px apart across and 19 px apart down. For k = 7 this gives x =
  // 2*24+16 = 64 and y = 1*19+178 = 197.
  void cell_click(int k, int buttons = 1) { click((k % 5) * 24 + 16, (k / 5) * 19 + 178, buttons); }
  void hex_click(int hx, int hy) {
    int x = 0, y = 0;
    // A failed ASSERT inside a void helper only returns from the helper, so the calling test
    // carries on after the failure is recorded.
    ASSERT_EQ(vk::hex_to_screen(hx, hy, &x, &y), 0);
    click(x, y);
  }
  // HEX_MARK is the flag that the screen sets on hexes that currently accept the selected troop or
  // position.
  static bool marked(int x, int y) {
    return (vk::hex_flags[vk::map_index(x, y)] & vk::HEX_MARK) != 0;
  }
  // A nonzero troop_no means the roster entry is stationed, so this counts the entries on the map.
  int deployed() {
    int n = 0;
    for (const vk::roster_unit_rec& u : vk::roster_solo.units)
      if (u.troop_no) ++n;
    return n;
  }
};

TEST_F(UnitSelMenu, AirportTakesFourTroops) {
  const std::vector<int> ports = airports();
  ASSERT_FALSE(ports.empty());
  const vk::town_rec& port = vk::town_table[ports[0]];
  troops(6, {kit_type(0)});
  open_screen(vk::DEPLOY_TROOPS);
  shot("unit_sel_menu_troops");
  EXPECT_TRUE(marked(port.x, port.y));
  // Five troops are tried against one airport that has four slots. After the fourth, the airport
  // loses its mark and the fifth click is refused.
  for (int k = 0; k < 5; ++k) {
    cell_click(k);
    hex_click(port.x, port.y);
  }
  shot("unit_sel_menu_stationed");
  EXPECT_EQ(deployed(), 4) << "the fifth finds the airport unmarked";
  EXPECT_FALSE(marked(port.x, port.y));
  for (int k = 0; k < 4; ++k) {
    const vk::roster_unit_rec& u = vk::roster_solo.units[k];
    ASSERT_NE(u.troop_no, 0);
    const vk::troop_rec& t = vk::troop_table[u.troop_no - 1];
    EXPECT_EQ(t.side, side_);
    EXPECT_EQ(t.airport, ports[0]);
    EXPECT_EQ(t.level, 3);
    EXPECT_EQ(std::string(t.name), std::string(u.name));
    EXPECT_EQ(port.slots[k], u.troop_no);
    EXPECT_GE(u.troop_no - 1, side().troop_first);
  }
  // Taking one off frees its slot and marks the airport again.
  const int slot = vk::roster_solo.units[1].troop_no - 1;
  EXPECT_TRUE(vk::troop_remove(slot));
  EXPECT_EQ(vk::roster_solo.units[1].troop_no, 0);
  EXPECT_EQ(vk::troop_table[slot].side, 0);
  EXPECT_EQ(port.slots[1], 0);
  EXPECT_TRUE(marked(port.x, port.y));
  EXPECT_FALSE(vk::troop_remove(vk::TROOP_COUNT - 1)) << "a troop of no army-record entry";
  click(CLR_X, BAR_Y);
  EXPECT_EQ(deployed(), 0);
  for (uint8_t s : port.slots) EXPECT_EQ(s, 0);
  // A side owns the troop_table range starting at troop_first that is troop_max long, and CLR must
  // free every slot in it.
  for (int i = side().troop_first; i < side().troop_first + side().troop_max; ++i)
    EXPECT_EQ(vk::troop_table[i].side, 0);
}

// AUTO stations the troop picked before it and ends the pick: a click on an airport afterwards
// opens the airport's window (answered with a right click) and stations nothing a second time.
TEST_F(UnitSelMenu, AutoEndsThePick) {
  const std::vector<int> ports = airports();
  ASSERT_FALSE(ports.empty());
  troops(2, {kit_type(0)});
  open_screen(vk::DEPLOY_TROOPS);
  cell_click(0);
  click(AUTO_X, BAR_Y);
  ASSERT_EQ(deployed(), 2);
  // Snapshots everything a stray station could touch: troops, towns, the army record and the hex
  // flags.
  struct world {
    vk::troop_rec troops[vk::TROOP_COUNT];
    vk::town_rec towns[vk::TOWN_COUNT];
    vk::camp_roster roster;
    uint8_t flags[vk::MAP_CELLS];
  };
  // Static keeps the two large copies out of the test's stack frame.
  static world after_auto, now;
  auto take = [](world& w) {
    std::memcpy(w.troops, vk::troop_table, sizeof(w.troops));
    std::memcpy(w.towns, vk::town_table, sizeof(w.towns));
    w.roster = vk::roster_solo;
    std::memcpy(w.flags, vk::hex_flags, sizeof(w.flags));
  };
  take(after_auto);
  // Each airport is clicked with nothing picked, which opens its window, and the window is then
  // closed with a right click.
  for (const int p : ports) {
    hex_click(vk::town_table[p].x, vk::town_table[p].y);
    click(300, 200, 2);
  }
  take(now);
  EXPECT_EQ(std::memcmp(&after_auto, &now, sizeof(now)), 0);
  int on_map = 0;
  for (const vk::troop_rec& t : vk::troop_table) on_map += t.side == side_;
  EXPECT_EQ(on_map, 2) << "as many troops on the map as were formed";
  EXPECT_FALSE(ended());
}

// A troop's cell shows in its side's colour once it is stationed, in white before.
TEST_F(UnitSelMenu, StationedCellInTheSideColour) {
  const std::vector<int> ports = airports();
  ASSERT_FALSE(ports.empty());
  troops(1, {kit_type(0)});
  open_screen(vk::DEPLOY_TROOPS);
  // side_ picks one of four colour numbers by its position in this list.
  const int side_colour = std::vector<int>{1, 2, 4, 6}[side_ - 1];
  // Counts pixels of the given colour inside the rectangle of the first cell.
  auto cell_pixels = [](int colour) { return pixels(8, 171, 23, 185, colour); };
  EXPECT_GT(cell_pixels(15), 0);
  EXPECT_EQ(cell_pixels(side_colour), 0);
  cell_click(0);
  hex_click(vk::town_table[ports[0]].x, vk::town_table[ports[0]].y);
  ASSERT_EQ(deployed(), 1);
  shot("unit_sel_menu_cell_stationed");
  EXPECT_GT(cell_pixels(side_colour), 0);
  EXPECT_EQ(cell_pixels(8 + side_colour), 0) << "not the bright colour of the map markers";
}

TEST_F(UnitSelMenu, RefusedStationingChangesNothing) {
  const std::vector<int> ports = airports();
  ASSERT_FALSE(ports.empty());
  vk::town_rec& port = vk::town_table[ports[0]];
  troops(2, {kit_type(0)});
  struct Case {
    const char* what;
    void (*make)(vk::side_rec&);
    bool at_airport;
    const char* text;
  };
  // Each case prepares one cause of refusal and gives the message it must show. The first case
  // fills every troop slot of the side with a nonzero side value so that no slot is free.
  const Case cases[] = {
      {"no troop slot left",
       [](vk::side_rec& s) {
         for (int i = s.troop_first; i < s.troop_first + s.troop_max; ++i)
           vk::troop_table[i].side = 9;
       },
       true, "配備数が一杯になりました"},
      {"a hex that is not an airport", [](vk::side_rec&) {}, false, "空港がありません"},
  };
  for (const Case& c : cases) {
    // Copying the airport first lets the whole record be compared byte for byte after the refusal.
    const vk::town_rec before = port;
    c.make(side());
    int hx = port.x, hy = port.y;
    // The second case moves the target to the first town owned by side_ that is not an airport.
    if (!c.at_airport)
      for (const vk::town_rec& b : vk::town_table)
        if (b.code != 0 && (b.owner & 7) == side_ && (b.code & 7) != vk::TOWN_AIRPORT) {
          hx = b.x;
          hy = b.y;
          break;
        }
    vk::step_reset();
    int16_t r = 0;
    // Calls troop_map_set directly for roster entry 0 and keeps its return value; -1 marks a
    // refusal.
    open([&] { return r = vk::troop_map_set(0, hx, hy); });
    rest(300, 200, 1);
    EXPECT_EQ(last_text(), c.text) << c.what;
    dismiss();
    EXPECT_EQ(r, -1) << c.what;
    EXPECT_EQ(vk::roster_solo.units[0].troop_no, 0) << c.what;
    EXPECT_EQ(std::memcmp(&before, &port, sizeof(port)), 0) << c.what;
    // Frees the side's slots again, so the next case starts with the same table that this one
    // found.
    for (int i = side().troop_first; i < side().troop_first + side().troop_max; ++i)
      vk::troop_table[i].side = 0;
  }
}

TEST_F(UnitSelMenu, AutoStationsInterceptorsNearestTheFrontFirst) {
  const int fighter = type_with(vk::ROLE_INTERCEPT);
  const int bomber = type_with(vk::ROLE_BOMB | vk::ROLE_HIGH_BOMB, vk::ROLE_INTERCEPT);
  ASSERT_NE(fighter, 0);
  ASSERT_NE(bomber, 0);
  troops(2, {bomber, fighter});  // the bomber's cell comes first
  open_screen(vk::DEPLOY_TROOPS);
  click(AUTO_X, BAR_Y);
  EXPECT_EQ(deployed(), 2);
  // region_survey fills one record per region for side index side_ - 1. The test treats the
  // smallest front value as the one nearest the front.
  vk::region_rec regions[vk::REGION_COUNT];
  vk::region_survey(side_ - 1, regions);
  auto front = [&](int entry) {
    const vk::troop_rec& t = vk::troop_table[vk::roster_solo.units[entry].troop_no - 1];
    const vk::town_rec& b = vk::town_table[t.airport];
    return regions[vk::region_index(b.x, b.y)].front;
  };
  // Starts at 255 and takes the minimum front over all of the side's airports.
  int best = 255;
  for (int i : airports())
    best = std::min<int>(best,
                         regions[vk::region_index(vk::town_table[i].x, vk::town_table[i].y)].front);
  EXPECT_EQ(front(1), best) << "the interceptor takes the airport nearest the front";
  EXPECT_GE(front(0), front(1));
  click(CLR_X, BAR_Y);
  EXPECT_EQ(deployed(), 0);
}

TEST_F(UnitSelMenu, NextHandsTheStockToTheSide) {
  troops(1, {kit_type(0)});
  open_screen(vk::DEPLOY_TROOPS);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "使用機種がありません");
  dismiss();
  // The second field is the factory flag. Entry 0 has no factory and is kept only because a troop
  // flies its type, while entry 1 is kept for its factory.
  vk::roster_solo.stock[0] = vk::roster_stock_rec{static_cast<uint8_t>(kit_type(0)), 0, 40, 0};
  vk::roster_solo.stock[1] = vk::roster_stock_rec{static_cast<uint8_t>(kit_type(1)), 1, 50, 0};
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "部隊を配備してください");
  dismiss();
  ASSERT_FALSE(airports().empty());
  const vk::town_rec& port = vk::town_table[airports()[0]];
  cell_click(0);
  hex_click(port.x, port.y);
  ASSERT_EQ(deployed(), 1);
  // Adds 25 more factory types with one plane each, so the number of types in use goes past what
  // NEXT accepts.
  for (int k = 2; k < 27; ++k)
    vk::roster_solo.stock[k] = vk::roster_stock_rec{static_cast<uint8_t>(100 + k), 1, 1, 0};
  // Captured before the refused NEXT so the test can show that the side's stock was not written.
  const vk::stock_rec kept = side().stock[0];
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "使用機種が多すぎます");
  dismiss();
  EXPECT_EQ(std::memcmp(&kept, &side().stock[0], sizeof(kept)), 0) << "refused before writing";
  for (int k = 2; k < 27; ++k) vk::roster_solo.stock[k] = vk::roster_stock_rec{};
  click(NEXT_X, BAR_Y);
  click(230, 37);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);
  EXPECT_EQ(side().stock[0].type, kit_type(0)) << "the type of a serving troop";
  EXPECT_EQ(static_cast<int>(side().stock[0].count), 40);
  EXPECT_EQ(side().stock[1].type, kit_type(1)) << "the type with a factory";
  EXPECT_EQ(static_cast<int>(side().stock[1].count), 50);
}

TEST_F(UnitSelMenu, PositionsOnlyOnAllowedHexesNearTheSide) {
  // Marks the hexes where side_ may place positions. Every marked hex must then have allowed
  // terrain with a code below 24, carry no HEX_BASE flag, and lie within 3 hexes of a town that
  // side_ owns.
  vk::base_cells_mark(side_);
  int checked = 0;
  for (int y = 0; y < vk::MAP_H; ++y)
    for (int x = 0; x < vk::MAP_W; ++x) {
      if (!marked(x, y)) continue;
      const int code = vk::terrain_map[vk::map_index(x, y)] & 0x3f;
      ASSERT_LT(code, 24) << "never on a building";
      EXPECT_EQ(vk::base_terrain_ok[code], 1) << x << "," << y;
      EXPECT_FALSE(vk::hex_flags[vk::map_index(x, y)] & vk::HEX_BASE);
      bool near = false;
      for (const vk::town_rec& b : vk::town_table)
        if ((b.code & 0x3f) >= vk::TOWN_CODE_OWNED && b.owner == side_ &&
            vk::hex_distance(b.x, b.y, x, y) <= 3)
          near = true;
      EXPECT_TRUE(near) << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, 0);
  vk::hex_marks_clear();
}

TEST_F(UnitSelMenu, PositionsPlacedClearedAndAuto) {
  int positions = 0;
  // Counts the side's entries in base_table, and more than one is needed so that AUTO can be told
  // apart from a single placement.
  for (const vk::base_rec& b : vk::base_table)
    if (b.side == side_) ++positions;
  ASSERT_GT(positions, 1);
  open_screen(vk::DEPLOY_BASES);
  shot("unit_sel_menu_bases");
  int hx = -1, hy = -1;
  // The index is split with 64, so this treats the map as rows 64 cells wide. It stops at the
  // first marked hex that is in play.
  for (int i = 0; i < vk::MAP_CELLS && hx < 0; ++i)
    if ((vk::hex_flags[i] & vk::HEX_MARK) && vk::hex_in_play(i % 64, i / 64)) {
      hx = i % 64;
      hy = i / 64;
    }
  ASSERT_GE(hx, 0);
  // deploy_cells holds 1-based base_table indices, and cell 0 is the first position on offer.
  const int first = vk::deploy_cells[0] - 1;
  cell_click(0);
  hex_click(hx, hy);
  EXPECT_EQ(vk::base_table[first].x, hx);
  EXPECT_EQ(vk::base_table[first].y, hy);
  EXPECT_TRUE(vk::hex_flags[vk::map_index(hx, hy)] & vk::HEX_BASE);
  EXPECT_FALSE(marked(hx, hy));
  cell_click(0);      // a placed position cannot be selected again
  hex_click(hx, hy);  // with nothing selected the click takes it off
  EXPECT_EQ(vk::base_table[first].x, -1);
  EXPECT_TRUE(marked(hx, hy));
  click(AUTO_X, BAR_Y);
  shot("unit_sel_menu_bases_auto");
  // AUTO must place at least one position, and CLR must return every one of them to unplaced.
  EXPECT_LT(vk::bases_unplaced_count(), positions);
  click(CLR_X, BAR_Y);
  EXPECT_EQ(vk::bases_unplaced_count(), positions);
  click(NEXT_X, BAR_Y);
  EXPECT_EQ(last_text(), "未配備陣地がありますがよろしいですか？");
  click(320, 200, 1);
  click(230, 37);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);
}

TEST_F(UnitSelMenu, AirportWindowTakesATroopOff) {
  const std::vector<int> ports = airports();
  ASSERT_FALSE(ports.empty());
  const vk::town_rec& port = vk::town_table[ports[0]];
  troops(2, {kit_type(0)});
  open_screen(vk::DEPLOY_TROOPS);
  for (int k = 0; k < 2; ++k) {
    cell_click(k);
    hex_click(port.x, port.y);
  }
  ASSERT_EQ(deployed(), 2);
  hex_click(port.x, port.y);  // nothing selected: the airport's window
  shot("unit_sel_menu_airport");
  const int slot = port.slots[0] - 1;
  // Its first troop: the window opens beside the airport, so the row is found where it is drawn.
  const vk::window_rect_rec& row = vk::window_table[vk::window_base];
  click(((row.x1 & ~vk::RECT_NO_HILITE) + row.x2) / 2, (row.y1 + row.y2) / 2);
  EXPECT_EQ(deployed(), 1);
  EXPECT_EQ(vk::roster_solo.units[0].troop_no, 0);
  EXPECT_EQ(vk::troop_table[slot].side, 0);
  EXPECT_EQ(port.slots[0], 0);
  EXPECT_TRUE(marked(port.x, port.y));
  // Taking the troop off also leaves nothing picked.
  EXPECT_EQ(vk::picked_kind, 0);
  EXPECT_FALSE(ended());
}

}  // namespace
