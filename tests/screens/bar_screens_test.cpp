// The list, UNIT and option screens as a player meets them: the planning bar of a kit map, the
// buttons and rows clicked at their pixels, each screen's frame written as a picture.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/video.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/option_file.h"
#include "flow/option_table.h"
#include "flow/phases.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "screens/replenish.h"
#include "toolkit/window_table.h"
#include "war_screens_fixture.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace {

// The middle of the row of an option screen that changes `bits` of the setting's byte: the row
// is found by its setting, so a row added moves no click.
int option_row_y(vk::option_screen screen, size_t offset, uint8_t bits) {
  // option_row returns null past the last row. The loop stops at the first row whose offset
  // matches and whose mask covers every bit of bits. If none matches, row ends at the row count.
  int row = 0;
  while (const vk::option_def* d = vk::option_row(screen, row, false)) {
    if (d->offset == offset && (d->mask & bits) == bits) break;
    ++row;
  }
  // Rows are 19 pixels apart below a 24-pixel top, and the extra 8 is the row's middle: row 2
  // gives 16 + 8 + 38 + 8 = 70.
  return 16 + 8 + 19 * row + 8;
}

// The bar's words from column 18: GO, LIST, OPTION1, OPTION2, UNIT.
constexpr int LIST_X = 21 * 8 + 4, OPTION1_X = 26 * 8 + 4, OPTION2_X = 34 * 8 + 4;
// Each x is the word's column times 8 plus 4, a point inside its first character: UNIT at column
// 42 gives 340.
constexpr int UNIT_X = 42 * 8 + 4, BAR_Y = 8;

class BarScreens : public wartest::WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    // Every test here starts on kit map 0.
    ASSERT_TRUE(kit_map(0));
    // Sides run from 1 to SIDE_COUNT and side_table is indexed from 0. The player takes the first
    // side with a nonzero nation.
    for (int s = 1; s <= vk::SIDE_COUNT; ++s)
      if (vk::side_table[s - 1].nation != 0) {
        vk::opt_block.player_side = static_cast<int8_t>(s);
        break;
      }
    // The masks are updated after player_side changes.
    vk::player_masks_update();
    vk::opt_block.stop_mode = 0;
    vk::opt_block.game_speed = 0;
    vk::next_mode = 0;
    vk::ui_flags = 0;
    // Only the two tag bytes are written; nothing after them changes.
    std::memcpy(vk::opt_block.mode_tag, "su", 2);
    vk::text_log_reset();
  }

  static bool step() {
    // run_again is cleared before each pass.
    vk::run_again = 0;
    vk::step_push();
    vk::setup_main();
    // frames asserts that every pass returns false.
    return vk::step_pop() != 0;
  }
  static void frames(int x, int y, int buttons, int n) {
    harness::mouse_latch(x, y, buttons);
    for (int i = 0; i < n; ++i) ASSERT_FALSE(step());
  }
  // The bar waiting for a command, the upkeep's windows answered with a click now and then.
  static void to_bar() {
    // The loop gives up after 5000 passes. On every fiftieth pass (i = 49, 99, ...) button 1 is
    // pressed at 300,200 to answer any window the upkeep opens.
    for (int i = 0; i < 5000; ++i) {
      ASSERT_FALSE(step());
      if (vk::setup_state == vk::SU_BAR && vk::window_base == 0) return;
      harness::mouse_latch(300, 200, i % 50 == 49 ? 1 : 0);
    }
    FAIL() << "the planning phase did not reach its bar";
  }
  // Two released frames, one frame held with buttons, then four released, so the press is seen as
  // a change of button state. These tests pass 2 to leave a screen.
  static void click(int x, int y, int buttons = 1) {
    frames(x, y, 0, 2);
    frames(x, y, buttons, 1);
    frames(x, y, 0, 4);
  }
  // A screen counts as running when any step level holds its id in the STEP_RUN phase.
  static bool running(int id) {
    for (int level = 0; level < vk::STEP_LEVELS; ++level)
      if (vk::step_id[level] == id && vk::step_phase[level] == vk::STEP_RUN) return true;
    return false;
  }
  // The frame is composed before it is dumped. The PNG goes to screen_shots under the working
  // directory.
  void shot(const std::string& name) {
    std::filesystem::create_directories("screen_shots");
    vk::compose_and_present();
    EXPECT_TRUE(game().backend().dump_frame(("screen_shots/" + name + ".png").c_str()));
  }
};

TEST_F(BarScreens, EveryListOpensFromTheBarAndComesBack) {
  to_bar();
  const int16_t item = vk::window_rect_find(LIST_X, BAR_Y);
  // Item 11 of the window rectangles is the LIST word.
  ASSERT_EQ(item, 11) << "LIST";
  click(LIST_X, BAR_Y);
  ASSERT_TRUE(running(vk::ID_list_menu));
  shot("list_menu");
  int col = 0, top = 0;
  // List entries are 19 pixels apart from the menu's top, and each click lands 8 pixels into its
  // row.
  vk::window_rect_pos_get(vk::window_base, &col, &top);
  const char* names[13] = {"union",  "troops",     "spotted",   "types",        "airports",
                           "bases",  "production", "factories", "distribution", "buildings",
                           "graphs", "damage",     "weather"};
  const int screens[13] = {vk::ID_union_list,      vk::ID_unit_list,     vk::ID_ununit_list,
                           vk::ID_unit_data_list,  vk::ID_airport_list,  vk::ID_base_list,
                           vk::ID_store_unit_list, vk::ID_factory_list,  vk::ID_all_troop_map,
                           vk::ID_town_list,       vk::ID_war_situation, vk::ID_damage_map,
                           vk::ID_weather_list};
  for (int e = 0; e < 13; ++e) {
    SCOPED_TRACE(names[e]);
    click(col + 40, top + 19 * e + 8);
    // A screenshot is taken only when the entry's screen actually opened.
    if (running(screens[e])) shot(std::string("list_") + names[e]);
    click(300, 200, 2);
    // Four idle frames let the closed screen hand control back to the menu.
    frames(300, 200, 0, 4);
    EXPECT_FALSE(running(screens[e]));
    ASSERT_TRUE(running(vk::ID_list_menu)) << "the menu comes back after the screen";
  }
  // With no list open, one more button-2 click closes the menu itself.
  click(300, 200, 2);
  EXPECT_FALSE(running(vk::ID_list_menu));
}

TEST_F(BarScreens, OptionAndUnitScreens) {
  to_bar();
  click(OPTION1_X, BAR_Y);
  ASSERT_TRUE(running(vk::ID_option_menu));
  shot("option1");
  // The click lands 56 pixels right of the bar word, on the row that changes bit 0x02 of
  // line_map_features.
  click(OPTION1_X + 56,
        option_row_y(vk::option_screen::OPTION1, offsetof(vk::opt_rec, line_map_features), 0x02));
  ASSERT_TRUE(running(vk::ID_line_flag_menu));
  shot("option1_line_flags");
  click(300, 300, 2);
  ASSERT_TRUE(running(vk::ID_option_menu)) << "the tile map is shown: OPTION1 stays";
  // The first button-2 click closed only the flag menu; this second one closes OPTION1.
  click(300, 300, 2);
  click(OPTION2_X, BAR_Y);
  ASSERT_TRUE(running(vk::ID_game_option_menu));
  shot("option2");
  click(OPTION2_X + 56, option_row_y(vk::option_screen::OPTION2, offsetof(vk::opt_rec, battle_view),
                                     vk::BOMB_VIEW_ON));
  ASSERT_TRUE(running(vk::ID_fhighting_look_menu));
  shot("option2_battle_view");
  click(300, 300, 2);
  // 補充指示 switched, and kept in the option file when it is written at the end.
  const uint8_t refill = vk::opt_block.order_flags & vk::REFILL_AUTO;
  click(OPTION2_X + 56, option_row_y(vk::option_screen::OPTION2, offsetof(vk::opt_rec, order_flags),
                                     vk::REFILL_AUTO));
  click(300, 300, 2);
  EXPECT_FALSE(running(vk::ID_game_option_menu));
  EXPECT_NE(vk::opt_block.order_flags & vk::REFILL_AUTO, refill);
  // option_save is run with option_file_taken set to 1, and the old value is put back afterwards.
  const int taken = vk::option_file_taken;
  vk::option_file_taken = 1;  // as after the opening read the file
  vk::option_save();
  vk::option_file_taken = taken;
  std::ifstream in(game().install_dir() + "/DATA2/OPTION.VKP", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is 104 bytes, and order_flags is expected at byte 43.
  ASSERT_EQ(bytes.size(), 104u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[32 + 11]), vk::opt_block.order_flags);

  click(UNIT_X, BAR_Y);
  ASSERT_TRUE(running(vk::ID_fillup_menu));
  shot("unit_menu");
  int col = 0, top = 0;
  vk::window_rect_pos_get(vk::window_base, &col, &top);
  // The first entry of the UNIT menu opens fill-up, and the fourth (row 3) opens the type change.
  click(col + 40, top + 8);
  ASSERT_TRUE(running(vk::ID_unit_fill_up));
  shot("unit_fill_up");
  click(300, 300, 2);
  click(col + 40, top + 19 * 3 + 8);
  ASSERT_TRUE(running(vk::ID_unit_type_chenge));
  shot("unit_type_chenge");
  // The first troop's type change offers the reserve types of its roles.
  click(300, 37 + 5);
  if (running(vk::ID_unit_spare_menu_f)) shot("unit_spare_menu");
  // Button-2 clicks with idle frames back out of each open screen until the UNIT menu closes.
  click(300, 300, 2);
  frames(300, 300, 0, 2);
  click(300, 300, 2);
  frames(300, 300, 0, 2);
  click(300, 300, 2);
  EXPECT_FALSE(running(vk::ID_fillup_menu));
}

// An annihilated troop that lost its airport: a reserve type, then an own airport picked on the
// map; a cancelled pick leaves it as it was.
TEST_F(BarScreens, ReformingPicksAnAirport) {
  to_bar();
  const int side = vk::opt_block.player_side;
  int troop = -1;
  for (int i = 0; i < vk::TROOP_COUNT && troop < 0; ++i)
    if (vk::troop_table[i].side == side && vk::troop_table[i].airport >= 0) troop = i;
  ASSERT_GE(troop, 0);
  vk::troop_rec& t = vk::troop_table[troop];
  const int home = t.airport;
  // Slots hold troop index plus 1, so clearing them to 0 takes the troop out of its home airport.
  for (uint8_t& slot : vk::town_table[home].slots)
    if (slot == troop + 1) slot = 0;
  t.airport = -1;
  t.planes = 0;
  int entry = -1;
  // The first spare entry that is choosable with 255 is used. Its index also chooses the row
  // clicked at y 108 + 19 * entry + 8.
  for (int k = 0; k < vk::spare_entry_count() && entry < 0; ++k)
    if (vk::spare_entry_choosable(k, 255)) entry = k;
  ASSERT_GE(entry, 0);
  ASSERT_LT(entry, 10);
  const int reserve = vk::side_table[side - 1].stock[entry].count;
  // The airport's hex on the main pane.
  const vk::town_rec& a = vk::town_table[home];
  int sx = 0, sy = 0;
  ASSERT_EQ(vk::hex_to_screen(a.x, a.y, &sx, &sy), 0);
  int px = -1, py = -1;
  // Up to 8 pixels around the hex's screen point are tried. mouse_to_hex is given each point
  // through menu_mouse_x and menu_mouse_y, and the first point that maps back to the airport's hex
  // is kept.
  for (int dy = -8; dy <= 8 && px < 0; ++dy)
    for (int dx = -8; dx <= 8 && px < 0; ++dx) {
      vk::menu_mouse_x = static_cast<int16_t>(sx + dx);
      vk::menu_mouse_y = static_cast<int16_t>(sy + dy);
      int hx = 0, hy = 0;
      if (vk::mouse_to_hex(&hx, &hy) == 0 && hx == a.x && hy == a.y) {
        px = sx + dx;
        py = sy + dy;
      }
    }
  ASSERT_GE(px, 0);

  // The cancelled pass runs first, so the picked pass starts from the same unattached troop.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "picked");
    click(UNIT_X, BAR_Y);
    int col = 0, top = 0;
    vk::window_rect_pos_get(vk::window_base, &col, &top);
    // The third entry (row 2) of the UNIT menu opens unit_return_up.
    click(col + 40, top + 19 * 2 + 8);
    ASSERT_TRUE(running(vk::ID_unit_return_up));
    click(300, 37 + 5);
    ASSERT_TRUE(running(vk::ID_unit_spare_menu_f));
    click(300, 108 + 19 * entry + 8);
    ASSERT_TRUE(running(vk::ID_point_sel));
    if (cancel) {
      shot("unit_return_up_pick");
      // A button-2 click on the airport cancels the pick, leaving the troop with no planes and no
      // airport.
      click(px, py, 2);
      EXPECT_EQ(t.planes, 0);
      EXPECT_EQ(t.airport, -1);
    } else {
      click(px, py);
      EXPECT_EQ(t.airport, home);
      EXPECT_GT(t.planes, 0);
      // The reserve stock drops by exactly the planes the troop received.
      EXPECT_EQ(vk::side_table[side - 1].stock[entry].count, reserve - t.planes);
    }
    ASSERT_TRUE(running(vk::ID_unit_return_up)) << "the list is back";
    // Two button-2 clicks close the list and then the UNIT menu.
    click(300, 300, 2);
    click(300, 300, 2);
    ASSERT_FALSE(running(vk::ID_fillup_menu));
  }
}

}  // namespace
