// The player's orders on a map of the data kit, given as a player gives them: in the planning
// phase a bomber with a target, two waypoints and a take-off time, an escort that meets it and an
// interceptor on a standing order; GO; then, with the real-time phase stopped, a flying troop sent
// after a spotted enemy. The world shows that the orders were flown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "engine/engine_seam.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/video.h"
#include "flow/base_data.h"
#include "flow/game_files.h"
#include "flow/mains.h"
#include "flow/map_init.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "flow/save_files.h"
#include "harness/harness.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "mapview/overlays.h"
#include "mapview/panel.h"
#include "screens/object_windows.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"
#include "world_fixture.h"

namespace {

using flowtest::run_step;

// Troops and the target of the first kit map: a bomber, an escort and an interceptor of the
// player's side, and an enemy town.
constexpr int BOMBER = 3, ESCORT = 0, INTERCEPTOR = 1;
constexpr int TARGET_TOWN = 34;  // the enemy city at X33,Y60 across the strait

class OrdersPlay : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    flowtest::kit_map_load();
    if (HasFatalFailure()) return;
    vk::opt_block.player_side = static_cast<int8_t>(flowtest::first_side_in_play());
    vk::player_masks_update();
    // The player's side is played by hand: the computer plans none of its troops.
    vk::side_table[vk::opt_block.player_side - 1].control = 1;
    vk::opt_block.order_flags &= static_cast<uint8_t>(~vk::ORDERS_AUTO);
    vk::opt_block.order_flags |= vk::REFILL_AUTO;
    vk::opt_block.stop_mode = 0;
    vk::opt_block.game_speed = 0;
    vk::app_active = 1;
    harness::mouse_latch(300, 200, 0);
    vk::next_mode = 0;
    vk::ui_flags = 0;
  }

  static void mouse(int x, int y, int buttons) { harness::mouse_latch(x, y, buttons); }
  static void tag(const char* t) { std::memcpy(vk::opt_block.mode_tag, t, 2); }
  // One frame of a main; true when it ended.
  static bool frame(void (*main)()) {
    vk::overlay_reset();  // as the shell starts every frame
    vk::run_again = 0;
    vk::step_push();
    main();
    return vk::step_pop() != 0;
  }
  // A click of the planning phase at (x, y): moved there, pressed, let go, a frame each, then a
  // few frames more.
  static void click(int x, int y, int buttons = 1, int frames = 3) {
    mouse(x, y, 0);
    ASSERT_FALSE(frame(main_));
    mouse(x, y, buttons);
    ASSERT_FALSE(frame(main_));
    mouse(x, y, 0);
    for (int i = 0; i < frames; ++i) ASSERT_FALSE(frame(main_));
  }
  static void click_hex(int hx, int hy) {
    int x = 0, y = 0;
    vk::hex_to_screen(hx, hy, &x, &y);
    vk::hex_centre_get(hx, hy, &x, &y);
    click(x, y);
  }
  static void click_field(int k) {
    const vk::panel_field_rec& f = vk::troop_panel_layout[k];
    click(f.col * 8 + f.w * 4, f.y + vk::PANEL_TOP + f.h / 2);
  }
  // Row i of a choice box opened at (col, y).
  static void click_choice(int col, int y, int i) { click(col * 8 + 40, y + 28 + 19 * i + 8); }
  // Row i of a menu box opened at (col, y).
  static void click_menu(int col, int y, int i) { click(col * 8 + 40, y + 8 + 19 * i + 8); }
  // The middle of entry i of the top window level.
  static void click_entry(int i) {
    const vk::window_rect_rec& r = vk::window_table[vk::window_base + i];
    click(((r.x1 & ~vk::RECT_NO_HILITE) + r.x2) / 2, (r.y1 + r.y2) / 2);
  }
  // Frames with the mouse still until no message window waits.
  static void messages_close() {
    mouse(300, 200, 0);
    for (int i = 0; i < 300 && (flowtest::step_running(vk::ID_error_window) ||
                                flowtest::step_running(vk::ID_message));
         ++i)
      ASSERT_FALSE(frame(main_));
  }
  // The command window of own troop `index`, opened from the window of its airport: the
  // airport's hex, then the troop's row.
  static void troop_open(int index) {
    const vk::troop_rec& t = vk::troop_table[index];
    const vk::town_rec& a = vk::town_table[t.airport];
    click_hex(a.x, a.y);
    ASSERT_TRUE(flowtest::step_running(vk::ID_town_window));
    int slot = 0;
    while (slot < 4 && a.slots[slot] != index + 1) ++slot;
    ASSERT_LT(slot, 4);
    click_entry(slot);
    ASSERT_TRUE(flowtest::step_running(vk::ID_troop_menuS)) << "troop " << index;
    ASSERT_EQ(vk::cur_troop_index, index);
    // The cross-hair over the troop stays for ten frames.
    mouse(300, 200, 0);
    for (int i = 0; i < 12; ++i) ASSERT_FALSE(frame(main_));
  }
  static void troop_leave() {
    click(300, 200, 2);
    messages_close();
    ASSERT_FALSE(flowtest::step_running(vk::ID_troop_menuS));
    // The menu was opened from the airport's window, which comes back; closed too.
    ASSERT_TRUE(flowtest::step_running(vk::ID_town_window));
    click(300, 200, 2);
    ASSERT_FALSE(flowtest::step_running(vk::ID_town_window));
  }
  // In the stopped real-time phase: the escort's hex clicked (its row of the chooser when the
  // hex holds more), the order menu of its target field, the intercept order and the enemy.
  static void escort_send(int enemy) {
    const vk::troop_rec& e = vk::troop_table[ESCORT];
    const int ex = e.x, ey = e.y;
    click_hex(ex, ey);
    if (vk::pick_count > 1 && flowtest::step_running(vk::ID_point_menu)) {
      int row = 0;
      while (row < vk::pick_count && vk::pick_indices[row] != ESCORT) ++row;
      click_menu(25, 200 - 10 * vk::pick_count, row);
    }
    ASSERT_TRUE(flowtest::step_running(vk::ID_troop_menu));
    mouse(300, 200, 0);
    for (int i = 0; i < 12; ++i) ASSERT_FALSE(frame(main_));
    shot("realtime_troop_menu");
    click_field(12);
    ASSERT_TRUE(flowtest::step_running(vk::ID_misson_point_menu));
    click_menu(1, 220, 1);
    ASSERT_TRUE(flowtest::step_running(vk::ID_attack_unit_sel));
    const vk::troop_rec& t = vk::troop_table[enemy];
    click_hex(t.x, t.y);
    ASSERT_FALSE(flowtest::step_running(vk::ID_attack_unit_sel));
    click(300, 200, 2);
    ASSERT_FALSE(flowtest::step_running(vk::ID_troop_menu));
    EXPECT_EQ(vk::troop_table[ESCORT].dest_kind, vk::KIND_TROOP);
    EXPECT_EQ(vk::troop_table[ESCORT].dest_b, enemy);
    EXPECT_EQ(vk::troop_table[ESCORT].phase, vk::PHASE_COMBAT);
  }
  // The last frame as a PNG when VK_SHOTS names a folder.
  static void shot(const char* name) {
    const char* dir = std::getenv("VK_SHOTS");
    if (!dir) return;
    vk::compose_and_present();
    std::string path = std::string(dir) + "/" + name + ".png";
    game_->backend().dump_frame(path.c_str());
  }
  static void (*main_)();
  static harness::Game* game_;
};

void (*OrdersPlay::main_)() = vk::setup_main;
harness::Game* OrdersPlay::game_ = nullptr;

TEST_F(OrdersPlay, PlannedMissionsAreFlown) {
  game_ = &game();
  vk::map_hdr.hour = 6;
  vk::map_hdr.minute = 0;
  tag("su");
  main_ = vk::setup_main;
  for (int i = 0; i < 5000 && vk::setup_state != vk::SU_BAR; ++i) {
    ASSERT_FALSE(frame(main_));
    mouse(300, 200, i % 50 == 49 ? 1 : 0);
  }
  ASSERT_EQ(vk::setup_state, vk::SU_BAR);
  ASSERT_EQ(vk::troop_table[BOMBER].roles & vk::ROLE_BOMB, vk::ROLE_BOMB);
  const vk::town_rec& target = vk::town_table[TARGET_TOWN];
  ASSERT_EQ(target.owner, 2);

  // The bomber: bombing, no standing order, the enemy town as its target.
  troop_open(BOMBER);
  shot("troop_menu");
  click_field(7);
  click_choice(17, 150, vk::mission_index(vk::mission_kind::bomb));
  shot("mission_choice");
  click_choice(21, 160, 0);
  ASSERT_TRUE(flowtest::step_running(vk::ID_command_to_point));
  click_hex(target.x, target.y);
  messages_close();
  ASSERT_EQ(vk::cur_troop.target_kind, vk::KIND_TOWN);
  // Two waypoints on the line map, then the take-off at 07:00.
  click(35, 8);  // the line-map tool button
  ASSERT_TRUE(vk::opt_block.view_flags & vk::VIEW_LINE_MAP);
  click_field(12);
  ASSERT_TRUE(flowtest::step_running(vk::ID_point_sel_menu));
  click_menu(1, 240, 3);
  click_hex(24, 57);
  click_hex(28, 58);
  click(300, 200, 2);
  shot("course_edit");
  click(300, 200, 2);
  messages_close();
  EXPECT_EQ(vk::cur_troop.route[0][0], 24);
  EXPECT_EQ(vk::cur_troop.route[1][0], 28);
  click_field(13);
  ASSERT_TRUE(flowtest::step_running(vk::ID_time_input));
  for (int i = 0; i < 12; ++i) click(268, 283, 1, 0);
  click(210, 283);
  EXPECT_EQ(vk::cur_troop.take_off_hour, 7);
  EXPECT_EQ(vk::cur_troop.take_off_min, 0);
  messages_close();
  click(35, 8);  // back to the tile map
  troop_leave();

  // The escort: meets the bomber at its second waypoint.
  troop_open(ESCORT);
  click_field(7);
  click_choice(17, 150, vk::mission_index(vk::mission_kind::escort));
  ASSERT_TRUE(flowtest::step_running(vk::ID_command_to_point));
  const vk::town_rec& home = vk::town_table[vk::troop_table[BOMBER].airport];
  click_hex(home.x, home.y);
  click_menu(25, 200 - 10 * vk::pick_count, 0);  // the first of the troops stationed there
  ASSERT_EQ(vk::cur_troop.target_b, BOMBER);
  click_hex(28, 58);
  messages_close();
  ASSERT_FALSE(flowtest::step_running(vk::ID_command_to_point));
  EXPECT_EQ(vk::cur_troop.route[0][0], 28);
  const int escort_off = vk::cur_troop.take_off_hour * 60 + vk::cur_troop.take_off_min;
  troop_leave();

  // The interceptor: a day standing order.
  troop_open(INTERCEPTOR);
  click_field(7);
  click_choice(17, 150, vk::mission_index(vk::mission_kind::intercept));
  click_choice(21, 160, 1);
  messages_close();
  troop_leave();
  EXPECT_EQ(vk::troop_table[INTERCEPTOR].order,
            vk::order_make(vk::mission_kind::intercept, vk::ORDER_DAY));
  EXPECT_EQ(vk::troop_table[INTERCEPTOR].take_off_min, 255);
  EXPECT_EQ(vk::troop_table[BOMBER].take_off_hour, 7);
  EXPECT_EQ(vk::troop_table[BOMBER].route[1][0], 28);
  EXPECT_EQ(mission_of(vk::troop_table[ESCORT]), vk::mission_kind::escort);

  // An own ground position: its window, without the target row in the planning phase.
  for (int i = 0; i < vk::BASE_COUNT; ++i) {
    const vk::base_rec& b = vk::base_table[i];
    if (b.side != vk::opt_block.player_side || b.count == 0) continue;
    click_hex(b.x, b.y);
    if (vk::pick_count > 1 && flowtest::step_running(vk::ID_point_menu)) {
      int row = 0;
      while (row < vk::pick_count &&
             !(vk::pick_kinds[row] == vk::KIND_BASE && vk::pick_indices[row] == i))
        ++row;
      click_menu(25, 200 - 10 * vk::pick_count, row);
    }
    EXPECT_TRUE(flowtest::step_running(vk::ID_base_menu));
    shot("base_menu");
    click_entry(0);  // the icon: the weapon table
    EXPECT_TRUE(flowtest::step_running(vk::ID_base_data_window));
    shot("base_data");
    click(300, 200, 1);
    click(300, 200, 2);
    EXPECT_FALSE(flowtest::step_running(vk::ID_base_menu));
    break;
  }

  // The enemy's interceptors over the target meet the bomber there; it is ordered to press on
  // however damaged, so that the run is made whatever the fight leaves of it.
  vk::troop_table[BOMBER].damage_return = 0;
  // The enemy's raids of the morning stay at rest: one over the bomber's airport as it takes off
  // would hold it in a fight and part it from the escort timed to meet it.
  for (vk::troop_rec& t : vk::troop_table)
    if (t.side == 2) mission_set(t, vk::mission_kind::rest);

  // GO: the planning phase ends and the real-time phase flies the orders, stopping every ten
  // minutes.
  mouse(150, 8, 1);
  ASSERT_FALSE(frame(main_));
  mouse(160, 30, 0);
  for (int i = 0; i < 2; ++i) ASSERT_FALSE(frame(main_));
  mouse(160, 30, 1);
  bool ended = frame(main_);
  mouse(160, 30, 0);
  for (int i = 0; i < 20 && !ended; ++i) ended = frame(main_);
  ASSERT_TRUE(ended) << "GO did not end the planning phase";

  vk::opt_block.stop_mode = vk::STOP_10MIN;
  tag("ml");
  vk::next_mode = 0;
  main_ = vk::vlk_main;
  ASSERT_FALSE(frame(main_));
  const int RDV_X = 28, RDV_Y = 58;
  int bomber_up = -1, escort_up = -1, bomber_at = -1, escort_at = -1;
  int sent = 0;
  const int strength = target.strength;
  auto now = [] { return vk::map_hdr.hour * 60 + vk::map_hdr.minute; };
  for (int i = 0; i < 200000 && now() < 11 * 60; ++i) {
    ASSERT_FALSE(frame(main_)) << "the real-time phase ended at " << now();
    const vk::troop_rec& b = vk::troop_table[BOMBER];
    const vk::troop_rec& e = vk::troop_table[ESCORT];
    if (bomber_up < 0 && b.alt > 0) bomber_up = now();
    if (escort_up < 0 && e.alt > 0) escort_up = now();
    if (bomber_at < 0 && b.x == RDV_X && b.y == RDV_Y) bomber_at = now();
    if (escort_at < 0 && e.x == RDV_X && e.y == RDV_Y) escort_at = now();
    if (!(vk::vlk_state == vk::ML_DECIDE && !(vk::ui_flags & vk::UI_GO))) continue;
    // The bar waits. Once the escort has met its bomber, a spotted enemy comes near it and
    // the escort is sent after it.
    if (!sent && escort_at >= 0 && e.alt > 0 && e.x >= 3 && e.x <= 58) {
      vk::troop_rec& enemy = vk::troop_table[24];
      enemy.x = static_cast<int8_t>(e.x + 2);
      enemy.y = e.y;
      enemy.alt = vk::ALT_MID;
      enemy.seen |= vk::player_mask_seen;
      vk::hex_flags[vk::map_index(enemy.x, enemy.y)] |= vk::HEX_TROOP;
      escort_send(24);
      sent = 1;
    }
    click(150, 8, 1, 0);  // GO again
  }
  printf("bomber up %d at %d, escort up %d at %d, strength %d -> %d, strikes %d\n", bomber_up,
         bomber_at, escort_up, escort_at, strength, target.strength,
         vk::troop_table[BOMBER].strikes);
  EXPECT_EQ(bomber_up, 7 * 60);
  EXPECT_EQ(escort_up, escort_off);
  EXPECT_GE(bomber_at, 0);
  EXPECT_EQ(escort_at, bomber_at) << "the two meet at the rendezvous on the same minute";
  EXPECT_TRUE(sent);
  EXPECT_GT(vk::troop_table[BOMBER].strikes, 0) << "the target was bombed";
}
}  // namespace
