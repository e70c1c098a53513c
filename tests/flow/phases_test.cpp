// The two phases of the half-day cycle on a map of the data kit: the planning phase's world work
// and its bar, the real-time phase's ticks, speed, pauses and hand-back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "engine/utility.h"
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
#include "toolkit/window_table.h"
#include "world/cpu_plan.h"
#include "world/end_check.h"
#include "world/game_loop.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world_fixture.h"

namespace {

using flowtest::run_step;

// The world's tables as one image, to compare two runs.
std::vector<uint8_t> world_image() {
  std::vector<uint8_t> v;
  auto add = [&v](const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    v.insert(v.end(), b, b + n);
  };
  add(vk::troop_table, sizeof(vk::troop_table));
  add(vk::town_table, sizeof(vk::town_table));
  add(vk::base_table, sizeof(vk::base_table));
  add(vk::missile_table, sizeof(vk::missile_table));
  add(&vk::map_hdr, sizeof(vk::map_hdr));
  add(vk::hex_flags, sizeof(vk::hex_flags));
  add(vk::terrain_map, sizeof(vk::terrain_map));
  add(vk::search_map, sizeof(vk::search_map));
  add(vk::threat_map, sizeof(vk::threat_map));
  add(vk::target_value, sizeof(vk::target_value));
  add(vk::war_history, sizeof(vk::war_history));
  add(&vk::rand_seed, sizeof(vk::rand_seed));
  return v;
}

void world_image_restore(const std::vector<uint8_t>& v) {
  size_t at = 0;
  auto take = [&](void* p, size_t n) {
    std::memcpy(p, v.data() + at, n);
    at += n;
  };
  take(vk::troop_table, sizeof(vk::troop_table));
  take(vk::town_table, sizeof(vk::town_table));
  take(vk::base_table, sizeof(vk::base_table));
  take(vk::missile_table, sizeof(vk::missile_table));
  take(&vk::map_hdr, sizeof(vk::map_hdr));
  take(vk::hex_flags, sizeof(vk::hex_flags));
  take(vk::terrain_map, sizeof(vk::terrain_map));
  take(vk::search_map, sizeof(vk::search_map));
  take(vk::threat_map, sizeof(vk::threat_map));
  take(vk::target_value, sizeof(vk::target_value));
  take(vk::war_history, sizeof(vk::war_history));
  take(&vk::rand_seed, sizeof(vk::rand_seed));
}

class PhasesTest : public flowtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    flowtest::kit_map_load();
    if (HasFatalFailure()) return;
    vk::opt_block.player_side = static_cast<int8_t>(flowtest::first_side_in_play());
    vk::player_masks_update();
    vk::opt_block.order_flags |= vk::ORDERS_AUTO | vk::REFILL_AUTO;
    vk::opt_block.stop_mode = 0;
    vk::opt_block.game_speed = 0;
    vk::app_active = 1;
    mouse(300, 200, 0);
    vk::next_mode = 0;
    vk::ui_flags = 0;
  }

  static void mouse(int x, int y, int buttons) { harness::mouse_latch(x, y, buttons); }
  static void tag(const char* t) { std::memcpy(vk::opt_block.mode_tag, t, 2); }

  // One frame of a main; true when it ended. The frame loop clears run_again as it does.
  static bool frame(void (*main)()) {
    vk::run_again = 0;
    vk::step_push();
    main();
    return vk::step_pop() != 0;
  }
  // Frames of the planning phase until its bar waits or it ends; true when it ended.
  static bool planning_to_bar() {
    tag("su");
    for (int i = 0; i < 5000; ++i) {
      if (frame(vk::setup_main)) return true;
      if (vk::setup_state == vk::SU_BAR) return false;
      // A window of the upkeep waits for a click, as a player reading it gives.
      mouse(300, 200, i % 50 == 49 ? 1 : 0);
    }
    ADD_FAILURE() << "the planning phase did not reach its bar";
    return true;
  }
  // A click on the bar at (x, y): pressed for one frame, then released; frames until the main
  // ends or its command is over.
  static bool click(void (*main)(), int x, int y, int frames = 20) {
    mouse(x, y, 0);
    if (frame(main)) return true;
    mouse(x, y, 1);
    if (frame(main)) return true;
    mouse(x, y, 0);
    for (int i = 0; i < frames; ++i)
      if (frame(main)) return true;
    return false;
  }
  // LIST on the bar and its menu closed with the right button; true when the main ended.
  static bool list_cancelled(void (*main)()) {
    if (click(main, 170, 8, 3)) return true;
    EXPECT_TRUE(flowtest::step_running(vk::ID_list_menu));
    mouse(300, 200, 0);
    if (frame(main)) return true;
    mouse(300, 200, 2);
    if (frame(main)) return true;
    mouse(300, 200, 0);
    for (int i = 0; i < 3; ++i)
      if (frame(main)) return true;
    return false;
  }
  // Answers the windows a command left open as a player does: the mouse rests for a few frames,
  // then the right button is pressed and let go; until `done` holds. True when the main ended.
  static bool answer(void (*main)(), const std::function<bool()>& done) {
    for (int round = 0; round < 10 && !done(); ++round) {
      mouse(300, 200, 0);
      for (int i = 0; i < 3; ++i)
        if (frame(main)) return true;
      mouse(300, 200, 2);
      if (frame(main)) return true;
      mouse(300, 200, 0);
      for (int i = 0; i < 3; ++i)
        if (frame(main)) return true;
    }
    EXPECT_TRUE(done()) << "the windows were not answered";
    return false;
  }
  // GO on the planning bar, then the start pop-up's first row clicked with `buttons`; true when
  // the planning phase ended.
  static bool go_and_choose(int buttons) {
    mouse(150, 8, 1);
    if (frame(vk::setup_main)) return true;
    mouse(160, 30, 0);
    for (int i = 0; i < 2; ++i)
      if (frame(vk::setup_main)) return true;
    mouse(160, 30, buttons);
    if (frame(vk::setup_main)) return true;
    mouse(160, 30, 0);
    for (int i = 0; i < 3; ++i)
      if (frame(vk::setup_main)) return true;
    return false;
  }
  static long clock_ticks() {
    const vk::map_header& h = vk::map_hdr;
    return ((static_cast<long>(h.day_count) * 24 + h.hour) * 60 + h.minute) * 6 + h.tick;
  }
  static void clock_set(int hour, int minute) {
    vk::map_hdr.hour = static_cast<uint8_t>(hour);
    vk::map_hdr.minute = static_cast<uint8_t>(minute);
    vk::map_hdr.tick = 0;
  }
  // Enters the real-time phase: its first frame.
  static void realtime_enter() {
    tag("ml");
    vk::next_mode = 0;
    ASSERT_FALSE(frame(vk::vlk_main));
  }
  // Frames of the real-time phase until its bar waits (or it ends); false when it never did.
  static bool realtime_to_bar(int max_frames = 60000) {
    for (int i = 0; i < max_frames; ++i) {
      if (frame(vk::vlk_main)) return true;
      if (vk::vlk_state == vk::ML_DECIDE && !(vk::ui_flags & vk::UI_GO)) return true;
    }
    return false;
  }
};

// The planning phase does the world work in the order the autoplay tool takes it, once.
TEST_F(PhasesTest, PlanningRunsTheWorldWorkOnceInItsOrder) {
  clock_set(6, 0);
  vk::map_hdr.turn_flags = 0;
  const std::vector<uint8_t> before = world_image();

  ASSERT_FALSE(planning_to_bar());
  EXPECT_EQ(vk::map_hdr.turn_flags, 3);
  const std::vector<uint8_t> after = world_image();
  EXPECT_FALSE(after == before) << "the morning's upkeep changes the world";

  // The same work by hand from the same start.
  // The planning phase stays on the step stack while its bar waits.
  vk::step_reset();
  world_image_restore(before);
  vk::rand_range(6);
  vk::weather_roll();
  run_step([] {
    vk::collect();
    return int16_t{0};
  });
  vk::turn_upkeep();
  vk::standing_orders_renew();
  vk::cpu_plan();
  vk::map_hdr.turn_flags |= 1;
  const int16_t r = run_step([] { return vk::end_check(); });
  if (r == vk::END_SIDES_FELL) vk::cpu_plan();
  {
    const std::vector<uint8_t> by_hand = world_image();
    size_t first = 0;
    while (first < after.size() && by_hand[first] == after[first]) ++first;
    EXPECT_EQ(first, after.size()) << "the planning phase's world work differs";
  }

  // Entered again in the same half day (a save reloaded), nothing of it runs twice.
  world_image_restore(after);
  vk::step_reset();
  ASSERT_FALSE(planning_to_bar());
  std::vector<uint8_t> again = world_image();
  // Only the unused roll of the generator differs.
  world_image_restore(after);
  vk::rand_range(6);
  EXPECT_TRUE(world_image() == again);
}

// Weather and clouds are rolled at 06:00 once a half day, never at 18:00.
TEST_F(PhasesTest, WeatherAtSixOnly) {
  struct Case {
    int hour;
    uint8_t flags;
    bool rolled;
  } cases[] = {{6, 0, true}, {6, 2, false}, {18, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 10 + c.flags);
    vk::step_reset();
    clock_set(c.hour, 0);
    vk::map_hdr.turn_flags = static_cast<uint8_t>(c.flags | 1);
    vk::map_hdr.weather = 1;
    vk::map_hdr.weather_next = 6;
    for (uint8_t& f : vk::hex_flags) f |= vk::HEX_CLOUD;
    ASSERT_FALSE(planning_to_bar());
    EXPECT_EQ(vk::map_hdr.weather, c.rolled ? 6 : 1);
    EXPECT_EQ((vk::map_hdr.turn_flags & 2) != 0, c.rolled || c.flags);
    int cloudy = 0;
    for (uint8_t f : vk::hex_flags) cloudy += (f & vk::HEX_CLOUD) != 0;
    if (!c.rolled) {
      EXPECT_EQ(cloudy, vk::MAP_CELLS);
    }
    // Weather 6: p = 5 in 10.
    if (c.rolled) {
      EXPECT_NEAR(cloudy, vk::MAP_CELLS / 2, vk::MAP_CELLS / 10);
    }
  }
}

TEST_F(PhasesTest, CloudsByTheWeather) {
  for (int w = 0; w <= 7; ++w) {
    SCOPED_TRACE(w);
    vk::map_hdr.weather_next = static_cast<uint8_t>(w);
    for (uint8_t& f : vk::hex_flags) f |= vk::HEX_CLOUD;
    vk::weather_roll();
    EXPECT_EQ(vk::map_hdr.weather, w);
    EXPECT_LE(vk::map_hdr.weather_next, 7);
    EXPECT_GE(vk::map_hdr.weather_next, w - 3 < 0 ? 0 : w - 3);
    EXPECT_LE(vk::map_hdr.weather_next, w + 2);
    int cloudy = 0;
    for (uint8_t f : vk::hex_flags) cloudy += (f & vk::HEX_CLOUD) != 0;
    if (w < 2)
      EXPECT_EQ(cloudy, 0);
    else
      EXPECT_NEAR(cloudy, vk::MAP_CELLS * (w - 1) / 10, vk::MAP_CELLS / 20);
  }
}

// The end check's verdict: won or lost goes to the results, going on opens the bar.
TEST_F(PhasesTest, EndCheckLeadsToTheResultsOrTheBar) {
  clock_set(18, 0);
  vk::map_hdr.turn_flags = 3;
  const std::vector<uint8_t> start = world_image();
  const int player = vk::opt_block.player_side;

  ASSERT_FALSE(planning_to_bar());
  EXPECT_EQ(vk::next_mode, 0);

  // Lost: the player's side has no airport left.
  for (int win = 0; win < 2; ++win) {
    SCOPED_TRACE(win ? "won" : "lost");
    world_image_restore(start);
    vk::step_reset();
    vk::next_mode = 0;
    for (vk::town_rec& t : vk::town_table) {
      const bool own = t.owner == player;
      if (win ? (!own && t.owner != 0) : own) t.owner = 0;
    }
    EXPECT_TRUE(planning_to_bar());
    EXPECT_EQ(vk::next_mode, vk::MODE_ENDING);
  }
}

// The turn mode skips the player's half of the cycle unless the right button alone is held.
TEST_F(PhasesTest, TurnModeSkipsThePhase) {
  struct Case {
    int hour;
    uint8_t stop;
    int buttons;
    bool skipped;
  } cases[] = {
      {18, vk::TURN_SKIP_NIGHT, 0, true}, {18, vk::TURN_SKIP_NIGHT, 2, false},
      {18, vk::TURN_SKIP_NIGHT, 3, true}, {6, vk::TURN_SKIP_NIGHT, 0, false},
      {6, vk::TURN_SKIP_DAY, 0, true},    {18, vk::TURN_SKIP_DAY, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 1000 + c.stop * 10 + c.buttons);
    vk::step_reset();
    vk::next_mode = 0;
    clock_set(c.hour, 0);
    vk::map_hdr.turn_flags = 3;
    vk::opt_block.stop_mode = c.stop;
    tag("su");
    mouse(300, 200, c.buttons);
    const bool ended = frame(vk::setup_main);
    EXPECT_EQ(ended, c.skipped);
    EXPECT_EQ(vk::next_mode, c.skipped ? vk::MODE_MAIN : 0);
    if (!c.skipped) {
      EXPECT_EQ(vk::setup_state, vk::SU_BAR);
    }
  }
}

// GO and its start pop-up hand over to the real-time phase, which takes its tag.
TEST_F(PhasesTest, GoHandsOverToTheRealTimePhase) {
  clock_set(6, 0);
  vk::map_hdr.turn_flags = 0;
  ASSERT_FALSE(planning_to_bar());
  // The bar's items: GO, LIST, ..., EXIT and the caption after the map entries and toolbar.
  int x = 0;
  vk::window_rect_pos_get(10, &x, nullptr);
  EXPECT_EQ(x, 144);
  EXPECT_STREQ(vk::item_table[15].text, "SAVE");
  EXPECT_STREQ(vk::item_table[17].text, "EXIT");

  // GO opens the start pop-up; a right click cancels it and the bar waits again.
  EXPECT_FALSE(go_and_choose(2));
  EXPECT_EQ(vk::setup_state, vk::SU_BAR);
  EXPECT_EQ(vk::next_mode, 0);

  // GO, then "ゲーム進行".
  ASSERT_TRUE(go_and_choose(1));
  EXPECT_EQ(vk::next_mode, vk::MODE_MAIN);
  EXPECT_EQ(vk::map_hdr.turn_flags, 3);

  // The mode loop gives the real-time phase its tag; it starts the clock at once.
  vk::step_reset();
  realtime_enter();
  EXPECT_EQ(vk::map_hdr.turn_flags, 0) << "the next half day has its upkeep again";
  EXPECT_TRUE(vk::ui_flags & vk::UI_GO);
  const long t0 = clock_ticks();
  for (int i = 0; i < 200; ++i) ASSERT_FALSE(frame(vk::vlk_main));
  EXPECT_GT(clock_ticks(), t0);
}

// With the developer switch and exactly Shift and Ctrl held, GO offers a win and a defeat.
TEST_F(PhasesTest, DeveloperEntriesOfTheStartMenu) {
  clock_set(18, 0);
  vk::map_hdr.turn_flags = 3;
  vk::opt_block.sound_flags |= vk::DEV_MODE;
  game().backend().set_keys(true, true);
  ASSERT_FALSE(planning_to_bar());
  const int player = vk::opt_block.player_side;
  mouse(150, 8, 1);
  ASSERT_FALSE(frame(vk::setup_main));
  // The third row, "負ける".
  mouse(160, 68, 0);
  for (int i = 0; i < 2; ++i) ASSERT_FALSE(frame(vk::setup_main));
  mouse(160, 68, 1);
  EXPECT_TRUE(frame(vk::setup_main));
  game().backend().set_keys(false, false);
  EXPECT_EQ(vk::next_mode, vk::MODE_ENDING);
  EXPECT_EQ(vk::side_table[player - 1].defeated, vk::map_hdr.day_count + 1);
}

// An object left by a screen of the bar is opened next; a pick outside its table is dropped.
TEST_F(PhasesTest, PickedObjectsAreServed) {
  clock_set(18, 0);
  vk::map_hdr.turn_flags = 3;
  ASSERT_FALSE(planning_to_bar());
  // A building of a side, so that its window opens and waits.
  int building = -1;
  for (int i = 0; i < vk::TOWN_COUNT && vk::town_table[i].code != 0 && building < 0; ++i)
    if (vk::town_table[i].code >= vk::TOWN_CODE_OWNED) building = i;
  ASSERT_GE(building, 0) << "the map has no building of a side";
  for (int index : {building, 300}) {
    SCOPED_TRACE(index);
    vk::picked_kind = 4;
    vk::picked_index = static_cast<int16_t>(index);
    // LIST, closed at once, and the building's window opens after it.
    EXPECT_FALSE(list_cancelled(vk::setup_main));
    EXPECT_EQ(vk::picked_kind, 0);
    if (index == building) {
      EXPECT_TRUE(flowtest::step_running(vk::ID_town_window));
      EXPECT_EQ(vk::setup_state, vk::SU_MENU);
      EXPECT_FALSE(answer(vk::setup_main, [] { return vk::setup_state == vk::SU_BAR; }));
    }
    EXPECT_FALSE(flowtest::step_running(vk::ID_town_window));
    EXPECT_EQ(vk::setup_state, vk::SU_BAR);
  }
  vk::step_reset();
  realtime_enter();
  vk::opt_block.stop_mode = vk::STOP_10MIN;
  ASSERT_TRUE(realtime_to_bar());
  // A troop of another side: its information window.
  int troop = -1;
  for (int i = 0; i < vk::TROOP_COUNT && troop < 0; ++i)
    if (vk::troop_table[i].side > 0 && vk::troop_table[i].side != vk::opt_block.player_side)
      troop = i;
  ASSERT_GE(troop, 0) << "the map has no troop of another side";
  vk::picked_kind = 1;
  vk::picked_index = static_cast<int16_t>(troop);
  EXPECT_FALSE(list_cancelled(vk::vlk_main));
  EXPECT_EQ(vk::picked_kind, 0);
  EXPECT_TRUE(flowtest::step_running(vk::ID_troop_window));
  EXPECT_EQ(vk::vlk_state, vk::ML_MENU);
  EXPECT_FALSE(answer(vk::vlk_main, [] { return vk::vlk_state != vk::ML_MENU; }));
  EXPECT_FALSE(flowtest::step_running(vk::ID_troop_window));
  EXPECT_FALSE(vk::ui_flags & vk::UI_GO);
}

// Speed s lets 13 - s steps run for every presented frame while nothing is shown.
TEST_F(PhasesTest, SpeedSkipsPresentation) {
  for (int speed : {0, 5, 10}) {
    SCOPED_TRACE(speed);
    vk::step_reset();
    clock_set(8, 0);
    vk::opt_block.game_speed = static_cast<uint8_t>(speed);
    realtime_enter();
    // Up to the first presented frame the count of the previous run applies.
    int guard = 0;
    while (true) {
      ASSERT_FALSE(frame(vk::vlk_main));
      if (!vk::run_again) break;
      ASSERT_LT(++guard, 100);
    }
    for (int round = 0; round < 5; ++round) {
      int steps = 0;
      do {
        ASSERT_FALSE(frame(vk::vlk_main));
        ++steps;
      } while (vk::run_again && steps < 100);
      EXPECT_EQ(steps, 13 - speed);
    }
  }
}

// The clock reaching 06:00 or 18:00 hands back to the planning phase.
TEST_F(PhasesTest, HandsBackAtTheHalfDay) {
  for (int hour : {17, 5}) {
    SCOPED_TRACE(hour);
    vk::step_reset();
    clock_set(hour, 58);
    realtime_enter();
    bool ended = false;
    for (int i = 0; i < 60000 && !ended; ++i) ended = frame(vk::vlk_main);
    ASSERT_TRUE(ended);
    EXPECT_EQ(vk::next_mode, vk::MODE_SETUP);
    EXPECT_EQ(vk::map_hdr.hour, hour + 1);
    EXPECT_EQ(vk::map_hdr.minute, 0);
  }
}

// The right button stops the clock at the bar; GO goes on.
TEST_F(PhasesTest, RightButtonPauses) {
  clock_set(8, 0);
  realtime_enter();
  for (int i = 0; i < 30; ++i) ASSERT_FALSE(frame(vk::vlk_main));
  mouse(300, 200, 2);
  ASSERT_TRUE(realtime_to_bar(5000) || vk::vlk_state == vk::ML_PAUSED);
  // The bar waits for the button to be let go.
  EXPECT_EQ(vk::vlk_state, vk::ML_PAUSED);
  mouse(300, 200, 0);
  ASSERT_FALSE(frame(vk::vlk_main));
  const long stopped = clock_ticks();
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(frame(vk::vlk_main));
  EXPECT_EQ(clock_ticks(), stopped);
  EXPECT_FALSE(vk::ui_flags & vk::UI_GO);

  // GO on the bar.
  ASSERT_FALSE(click(vk::vlk_main, 150, 8, 200));
  EXPECT_GT(clock_ticks(), stopped);
}

// The stop interval of the option block stops the clock at the bar.
TEST_F(PhasesTest, StopIntervalsAreHonoured) {
  struct Case {
    uint8_t stop;
    int minute;
    int stop_hour, stop_minute;
  } cases[] = {
      {vk::STOP_10MIN, 5, 8, 10},
      {vk::STOP_30MIN, 5, 8, 30},
      {vk::STOP_HOUR, 5, 9, 0},
      {vk::STOP_30MIN | vk::TURN_SKIP_DAY, 35, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop * 100 + c.minute);
    vk::step_reset();
    vk::opt_block.stop_mode = c.stop;
    clock_set(8, c.minute);
    realtime_enter();
    ASSERT_TRUE(realtime_to_bar());
    EXPECT_EQ(vk::next_mode, 0);
    EXPECT_EQ(vk::map_hdr.hour, c.stop_hour);
    EXPECT_EQ(vk::map_hdr.minute, c.stop_minute);
  }
  // Without an interval the clock runs to the half day.
  vk::step_reset();
  vk::opt_block.stop_mode = vk::STOP_NONE;
  clock_set(17, 0);
  realtime_enter();
  ASSERT_TRUE(realtime_to_bar());
  EXPECT_EQ(vk::next_mode, vk::MODE_SETUP);
  EXPECT_EQ(vk::map_hdr.hour, 18);
}

// Entering at 06:00 starts the day's losses and kills afresh; 18:00 keeps them. Overlays are
// switched off before the first tick.
TEST_F(PhasesTest, EnteringTheRealTimePhase) {
  for (int hour : {6, 18}) {
    SCOPED_TRACE(hour);
    vk::step_reset();
    clock_set(hour, 0);
    for (int s = 0; s < vk::SIDE_COUNT; ++s) {
      vk::side_table[s].lost = 7;
      vk::side_table[s].kills = 9;
    }
    vk::opt_block.view_flags |= vk::VIEW_RADAR_RINGS;
    realtime_enter();
    EXPECT_EQ(vk::side_table[0].lost, hour == 6 ? 0 : 7);
    EXPECT_EQ(vk::side_table[1].kills, hour == 6 ? 0 : 9);
    ASSERT_FALSE(frame(vk::vlk_main));
    EXPECT_FALSE(vk::opt_block.view_flags & vk::VIEW_RADAR_RINGS);
    EXPECT_EQ(vk::vlk_state, vk::ML_TICK);
  }
}

// The battle voices take turns through their ten slots; switched off, they stay where they are.
TEST_F(PhasesTest, VoicePickers) {
  vk::voice_counter = 8;
  vk::missile_voice_counter = 0;
  vk::opt_block.sound_flags = 0;
  vk::hit_sound_play();
  vk::explosion_sound_play();
  EXPECT_EQ(vk::voice_counter, 0);
  vk::missile_hit_sound_play();
  EXPECT_EQ(vk::missile_voice_counter, 1);
  vk::opt_block.sound_flags = vk::SOUND_SE_OFF;
  vk::hit_sound_play();
  vk::missile_hit_sound_play();
  EXPECT_EQ(vk::voice_counter, 0);
  EXPECT_EQ(vk::missile_voice_counter, 1);
}

}  // namespace
