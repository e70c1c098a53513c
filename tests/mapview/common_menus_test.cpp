// The EXIT menu, the go-on menu and the Yes/No confirmation answered with the mouse; the
// restart to the title menu; the clearing of the world tables; the palette routines.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/video.h"
#include "flow/game_files.h"
#include "flow/mode_loop.h"
#include "mapview/common_menus.h"
#include "mapview/map_nav.h"
#include "mapview/view_origin.h"
#include "nav_fixture.h"
#include "toolkit/window_table.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

using navtest::mouse_set;
using navtest::step_frame;

// Where the rows of the menus lie.
constexpr int EXIT_X = 560, EXIT_ROW0_Y = 36, EXIT_ROW1_Y = 55;
// The confirmation's Yes and No rows are 19 pixels apart, as the EXIT menu's two rows are (36 and
// 55).
constexpr int CONFIRM_X = 560, YES_Y = 86, NO_Y = 105;

// Each test starts with an empty window table (base 0, an end marker in slot 0), no pending mode
// and no quit, so the window_base checks can show that every pop-up closed its level.
class CommonMenus : public navtest::NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    vk::window_base = 0;
    vk::window_rect_set(0, vk::RECT_END, 0, 0, 0);
    vk::next_mode = 0;
    vk::quit_flag = 0;
  }
  // quit_flag is cleared so that a Yes answer does not stay set after the test.
  void TearDown() override { vk::quit_flag = 0; }

  // Moves to (x, y), then clicks there with `buttons`, then lets go: one frame each. Returns
  // whether the routine ended on the frame of the click.
  static bool click(const std::function<void()>& routine, int x, int y, int buttons) {
    // The hover frame must not end the routine; only the press frame may. The buttons are left up,
    // so the caller's next step_frame sees the release.
    mouse_set(x, y, 0);
    EXPECT_FALSE(step_frame(routine));
    mouse_set(x, y, buttons);
    const bool ended = step_frame(routine);
    mouse_set(x, y, 0);
    return ended;
  }

  // The menus return -1, 0 or 1 here, so -99 shows a routine that never set a result.
  int16_t result = -99;
};

// Row 1 opens the confirmation without ending the menu; No then ends it with 1 and leaves
// quit_flag at 0.
TEST_F(CommonMenus, QuitAnsweredNoLeavesTheGameRunning) {
  auto menu = [this] { result = vk::exit_menu(); };
  EXPECT_FALSE(click(menu, EXIT_X, EXIT_ROW1_Y, 1));
  EXPECT_FALSE(step_frame(menu)) << "the confirmation waits for the button to come up";
  EXPECT_TRUE(click(menu, CONFIRM_X, NO_Y, 1));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(vk::quit_flag, 0);
  EXPECT_EQ(vk::window_base, 0) << "both pop-ups closed their levels";
}

// Yes gives the same result 1 as No; only quit_flag tells the two answers apart.
TEST_F(CommonMenus, QuitAnsweredYesEndsTheProgram) {
  auto menu = [this] { result = vk::exit_menu(); };
  EXPECT_FALSE(click(menu, EXIT_X, EXIT_ROW1_Y, 1));
  EXPECT_FALSE(step_frame(menu));
  EXPECT_TRUE(click(menu, CONFIRM_X, YES_Y, 1));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(vk::quit_flag, 1);
}

// A right click on row 0 cancels with -1 and sets no next mode.
TEST_F(CommonMenus, RightClicksCancel) {
  auto menu = [this] { result = vk::exit_menu(); };
  EXPECT_TRUE(click(menu, EXIT_X, EXIT_ROW0_Y, 2));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(vk::next_mode, 0);

  // A right click in the confirmation: the choice stands, the game goes on.
  EXPECT_FALSE(click(menu, EXIT_X, EXIT_ROW1_Y, 1));
  EXPECT_FALSE(step_frame(menu));
  // A right click in the confirmation still ends exit_menu with 1, but quit_flag stays 0.
  EXPECT_TRUE(click(menu, CONFIRM_X, YES_Y, 2));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(vk::quit_flag, 0);

  // Called directly, yes_no_menu answers -1 for a right click, 1 for No and 0 for Yes, each on its
  // press frame.
  auto confirm = [this] { result = vk::yes_no_menu(65, 50); };
  EXPECT_TRUE(click(confirm, CONFIRM_X, NO_Y, 2));
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(click(confirm, CONFIRM_X, NO_Y, 1));
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(click(confirm, CONFIRM_X, YES_Y, 1));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(vk::window_base, 0);
}

// next_menu has a single row: (100, 60) lies outside it, and (200, 36) inside gives 0 for a left
// click and -1 for a right click.
TEST_F(CommonMenus, NextMenuGoesOnOrIsCancelled) {
  auto menu = [this] { result = vk::next_menu(); };
  // Its one row spans columns 18-38 at y 28-45.
  EXPECT_FALSE(click(menu, 100, 60, 1)) << "a click beside the row is no answer";
  EXPECT_TRUE(click(menu, 200, 36, 1));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(click(menu, 200, 36, 2));
  EXPECT_EQ(result, -1);
}

// Everything set here must come back cleared after row 0 of the EXIT menu; view_flags keeps DETAIL
// and LINE_MAP but loses VIEW_ALL_PLANS.
TEST_F(CommonMenus, StartingOverRestartsAtTheTitleMenu) {
  vk::opt_block.player_side = 2;
  vk::opt_block.campaign_pending = 3;
  vk::opt_block.view_flags = vk::VIEW_DETAIL | vk::VIEW_LINE_MAP | vk::VIEW_ALL_PLANS;
  vk::troop_table[7].side = 2;
  vk::town_table[0].code = 40;
  vk::base_table[3].side = 1;
  vk::missile_table[1].side = 1;
  vk::hex_flags[100] = vk::HEX_MARK;
  vk::blink_set(vk::BLINK_PLANS);
  auto menu = [this] { result = vk::exit_menu(); };
  EXPECT_TRUE(click(menu, EXIT_X, EXIT_ROW0_Y, 1));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(vk::next_mode, vk::MODE_MENU);
  EXPECT_EQ(vk::opt_block.player_side, 0);
  EXPECT_EQ(vk::opt_block.campaign_pending, 0);
  EXPECT_EQ(vk::opt_block.view_flags, vk::VIEW_DETAIL | vk::VIEW_LINE_MAP);
  EXPECT_EQ(vk::troop_table[7].side, 0);
  EXPECT_EQ(vk::town_table[0].code, 0);
  EXPECT_EQ(vk::base_table[3].side, 0);
  EXPECT_EQ(vk::missile_table[1].side, 0);
  EXPECT_EQ(vk::hex_flags[100], 0);
  EXPECT_EQ(vk::blink_on, 0);
  // The page is sampled every 7th row and every 5th column, 58 by 128 points, and each point must
  // be black.
  for (int y = 0; y < 400; y += 7) {
    for (int x = 0; x < 640; x += 5) ASSERT_EQ(vk::draw_target->row(y)[x], 0u) << x << "," << y;
  }
}

// With SOUND_BGM_OFF set, game_restart leaves track 8 as it was; with sound_flags 0 it stops the
// track, setting it to -1. The test restores sound_flags at the end.
TEST_F(CommonMenus, RestartLeavesSwitchedOffMusicAlone) {
  const uint8_t sound = vk::opt_block.sound_flags;
  vk::opt_block.sound_flags = 0;
  vk::bgm_play(8);
  ASSERT_EQ(vk::bgm_track, 8);
  vk::opt_block.sound_flags = vk::SOUND_BGM_OFF;
  vk::game_restart();
  EXPECT_EQ(vk::bgm_track, 8);
  vk::opt_block.sound_flags = 0;
  vk::game_restart();
  EXPECT_EQ(vk::bgm_track, -1);
  vk::bgm_stop();
  vk::opt_block.sound_flags = sound;
}

// Every byte is set to 0xA5, so any byte the clear misses stays non-zero.
template <typename T>
void fill(T& table) {
  std::memset(&table, 0xA5, sizeof(table));
}
// Checks raw bytes, so padding inside the records has to be cleared too.
template <typename T>
bool zero(const T& table) {
  const auto* p = reinterpret_cast<const uint8_t*>(&table);
  for (size_t i = 0; i < sizeof(table); ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

// Pinning the sizes first makes a change to a table's layout fail here rather than pass unnoticed.
// After the clear, cur_troop_index is -1, not 0.
TEST(WorldTablesClear, EveryTableOfANewGameIsZeroFilledWhole) {
  EXPECT_EQ(sizeof(vk::base_spot_table), 400u);
  EXPECT_EQ(sizeof(vk::deploy_table), 960u);
  EXPECT_EQ(sizeof(vk::terrain_map), 4096u);
  EXPECT_EQ(sizeof(vk::hex_flags), 4096u);
  EXPECT_EQ(sizeof(vk::town_table), 3072u);
  EXPECT_EQ(sizeof(vk::troop_table), 35840u);
  EXPECT_EQ(sizeof(vk::base_table), 6400u);
  EXPECT_EQ(sizeof(vk::missile_table), 1536u);
  fill(vk::base_spot_table);
  fill(vk::deploy_table);
  fill(vk::terrain_map);
  fill(vk::hex_flags);
  fill(vk::town_table);
  fill(vk::troop_table);
  fill(vk::base_table);
  fill(vk::missile_table);
  vk::world_tables_clear();
  EXPECT_TRUE(zero(vk::base_spot_table));
  EXPECT_TRUE(zero(vk::deploy_table));
  EXPECT_TRUE(zero(vk::terrain_map));
  EXPECT_TRUE(zero(vk::hex_flags));
  EXPECT_TRUE(zero(vk::town_table));
  EXPECT_TRUE(zero(vk::troop_table));
  EXPECT_TRUE(zero(vk::base_table));
  EXPECT_TRUE(zero(vk::missile_table));
  EXPECT_EQ(vk::cur_troop_index, -1);
}

// The odd pixel 0x123456 would show any rewrite of the page by the palette routines. After
// palette_set_base, entries 15 and 2 hold 15 and 10.
TEST_F(CommonMenus, PaletteRoutinesLeaveTheScreenAsItIs) {
  vk::draw_target->row(10)[10] = 0x123456;
  const std::vector<uint32_t> before = vk::draw_target->pixels;
  vk::palette_set_base();
  vk::palette_black();
  vk::palette_effect_start(1, 2);
  vk::palette_effect_wait();
  vk::palette_fade_in(80);
  vk::palette_fade_out(80);
  EXPECT_EQ(vk::draw_target->pixels, before);
  EXPECT_EQ(vk::palette_base[15][0], 15);
  EXPECT_EQ(vk::palette_base[2][0], 10);
}

}  // namespace
