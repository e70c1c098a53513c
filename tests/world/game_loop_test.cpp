// The tick loop's clock: stop intervals, the hand-over at 18:00, the calendar and the clouds.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/mode_loop.h"
#include "sim_world.h"
#include "world/game_loop.h"
#include "world/missile.h"
#include "world/search.h"
#include "world/slot_ends.h"

namespace {

using namespace vk;

// The world's tables at the end of a run, to hold two runs side by side.
struct Outcome {
  troop_rec troops[TROOP_COUNT];
  base_rec bases[BASE_COUNT];
  uint8_t cover[MAP_CELLS];
  uint8_t flags[MAP_CELLS];
  uint32_t seed;
  long ticks;
};

// Takes the world's tables, the random seed and the run's ticks into o.
void capture(Outcome& o, long ticks) {
  std::memcpy(o.troops, troop_table, sizeof(o.troops));
  std::memcpy(o.bases, base_table, sizeof(o.bases));
  std::memcpy(o.cover, search_map, sizeof(o.cover));
  std::memcpy(o.flags, hex_flags, sizeof(o.flags));
  o.seed = rand_seed;
  o.ticks = ticks;
}

// The tables of the two runs are the same, byte for byte.
void expect_same_tables(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(std::memcmp(a.troops, b.troops, sizeof(a.troops)), 0);
  EXPECT_EQ(std::memcmp(a.bases, b.bases, sizeof(a.bases)), 0);
  EXPECT_EQ(std::memcmp(a.cover, b.cover, sizeof(a.cover)), 0);
  EXPECT_EQ(std::memcmp(a.flags, b.flags, sizeof(a.flags)), 0);
}

TEST(GameLoopClock, HalfDayUnderEachStopMode) {
  struct Case {
    uint8_t stop_mode;
    int stops;  // ends of the loop's step, the hand-over included
  };
  // Every 10 minutes, every 30, every hour: the last interval's end is the hand-over itself.
  const Case cases[] = {{STOP_NONE, 1},  {STOP_10MIN, 72},    {STOP_30MIN, 24},
                        {STOP_HOUR, 12}, {STOP_ON_REPORT, 1}, {STOP_30MIN | TURN_SKIP_NIGHT, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop_mode);
    sim::world_build(6, 0);
    opt_block.stop_mode = c.stop_mode;
    std::vector<int> stop_minutes;
    long start = sim::clock_ticks();
    sim::RunResult r;
    for (;;) {
      sim::RunResult part = sim::run_ticks(100000, {}, true);
      r.stops += part.stops;
      r.ticks += part.ticks;
      stop_minutes.push_back(map_hdr.hour * 60 + map_hdr.minute);
      if (next_mode != 0 || part.stops == 0) break;
    }
    EXPECT_EQ(next_mode, MODE_SETUP);
    EXPECT_EQ(r.stops, c.stops);
    EXPECT_EQ(sim::clock_ticks() - start, 12L * 360);
    EXPECT_EQ(map_hdr.hour, 18);
    EXPECT_EQ(map_hdr.minute, 0);
    EXPECT_EQ(map_hdr.tick, 0);
    int interval = (c.stop_mode & 3) == 1 ? 10 : (c.stop_mode & 3) == 2 ? 30 : 60;
    if ((c.stop_mode & 3) != 0) {
      for (size_t i = 0; i < stop_minutes.size(); ++i)
        EXPECT_EQ(stop_minutes[i], 360 + static_cast<int>(i + 1) * interval);
    }
    EXPECT_EQ(quit_flag, 0);
  }
}

TEST(GameLoopClock, YearEndAndMonthLengths) {
  struct Case {
    int month, day, hour, minute;
    int want_year_step, want_month, want_day;
  };
  const Case cases[] = {
      {12, 31, 23, 59, 1, 1, 1},  // new year
      {2, 28, 23, 59, 0, 3, 1},   // no leap years
      {4, 30, 23, 59, 0, 5, 1},
      {1, 30, 23, 59, 0, 1, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month * 100 + c.day);
    sim::world_build(c.hour, c.minute);
    map_hdr.month = static_cast<uint8_t>(c.month);
    map_hdr.day = static_cast<uint8_t>(c.day);
    map_hdr.year = 44;
    map_hdr.day_count = 7;
    sim::run_ticks(6);
    EXPECT_EQ(map_hdr.year, 44 + c.want_year_step);
    EXPECT_EQ(map_hdr.month, c.want_month);
    EXPECT_EQ(map_hdr.day, c.want_day);
    EXPECT_EQ(map_hdr.hour, 0);
    EXPECT_EQ(map_hdr.minute, 0);
    EXPECT_EQ(map_hdr.day_count, 8);
  }
}

TEST(GameLoopClock, ABreakResumesAtTheNextObject) {
  sim::Map m = sim::world_build(7, 0);
  troop_rec& a = sim::troop_add(0, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  troop_rec& b = sim::troop_add(1, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  a.service_wait = 5;
  b.service_wait = 5;
  sim::run_ticks(1);
  EXPECT_EQ(a.service_wait, 4);
  EXPECT_EQ(b.service_wait, 4);
  // A break raised while troop 0 is worked on stops the loop with troop 1 next.
  ui_flags = UI_BREAK;
  map_hdr.loop_index = 0;
  loop_resume.step = LOOP_TICK_DONE;
  step_push();
  game_loop();
  EXPECT_EQ(step_pop(), 1);
  EXPECT_EQ(a.service_wait, 3);
  EXPECT_EQ(b.service_wait, 4);
  EXPECT_EQ(map_hdr.loop_index, 1);
  // GO: a new step resumes with troop 1; troop 0 does not act twice in the tick.
  sim::run_ticks(1);
  EXPECT_EQ(a.service_wait, 3);
  EXPECT_EQ(b.service_wait, 3);
}

// Troops that only count a wait down are worked on in their own records: their waits go down as
// for every troop, and the working copy ends the tick as the last troop worked on left it,
// whether that troop waited or had work.
TEST(GameLoopClock, WaitingTroopsCountDownAndLeaveTheWorkingCopyOfTheLast) {
  struct Case {
    const char* name;
    uint8_t service[3];  // service waits of troops 0..2 (1: serviced this tick)
    bool last_flies;     // troop 2 in the air with a move wait of 5
  };
  const Case cases[] = {
      {"all wait", {5, 3, 2}, false},
      {"one serviced between", {4, 1, 6}, false},
      {"the last serviced", {4, 3, 1}, false},
      {"the last in the air", {0, 1, 0}, true},
  };
  for (const Case& c : cases) {
    sim::Map m = sim::world_build(7, 0);
    troop_rec* t[3];
    for (int i = 0; i < 3; ++i) {
      t[i] = &sim::troop_add(i, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
      t[i]->service_wait = c.service[i];
    }
    if (c.last_flies) {
      sim::troop_airborne(*t[2], 20, 20, ALT_MID, 30, 30, 0);
      t[2]->move_wait = 5;
    }
    const troop_rec before = *t[2];
    sim::run_ticks(1);
    for (int i = 0; i < 3; ++i) {
      if (!(c.last_flies && i == 2)) {
        EXPECT_EQ(t[i]->service_wait, c.service[i] > 0 ? c.service[i] - 1 : 0) << c.name << i;
      }
    }
    if (c.last_flies) {
      EXPECT_EQ(t[2]->move_wait, 4) << c.name;
      EXPECT_EQ(t[2]->x, before.x) << c.name;
    }
    EXPECT_EQ(std::memcmp(&cur_troop, t[2], sizeof(troop_rec)), 0) << c.name;
    EXPECT_EQ(cur_troop_index, -1) << c.name;
  }
}

// Four bombers of each side ordered against the other's city, side 2's with radars of 0 to 12
// hexes, and side 1's too when side_1_radars is set.
void sortie_of_both_sides(const sim::Map& m, bool side_1_radars) {
  for (int i = 0; i < 4; ++i) {
    troop_rec& a = sim::troop_add(i, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
    sim::bombing_order(a, m.city[2], 6, 10 * i);
    if (side_1_radars) a.radar = static_cast<uint8_t>(3 * i);
    troop_rec& b = sim::troop_add(10 + i, 2, sim::TYPE_BOMBER, 2, m.airport[2]);
    sim::bombing_order(b, m.city[1], 6, 5 + 10 * i);
    b.radar = static_cast<uint8_t>(4 * i);
  }
}

// The kept cover of the sides against the plain build at every build of a sortie of both sides.
TEST(GameLoopClock, KeptCoverMatchesThePlainBuildThroughASortie) {
  sortie_of_both_sides(sim::world_build(6, 0), false);
  search_cover_verify = true;
  search_cover_mismatches = 0;
  int moves = 0;
  int8_t x0 = troop_table[0].x;
  sim::run_ticks(6 * 120, [&] {
    if (troop_table[0].x != x0) ++moves;
    x0 = troop_table[0].x;
  });
  search_cover_verify = false;
  EXPECT_GT(moves, 3);
  EXPECT_EQ(search_cover_mismatches, 0);
}

// The tick's loops stop where the used parts of the troop and base tables end. The world comes
// out as when they go over the whole tables, wherever the objects sit and whatever joins or
// leaves the tables between two ticks.
TEST(GameLoopClock, UsedTableEndsLeaveTheWorldOfTheWholeTables) {
  struct Case {
    const char* name;
    int last_slot;  // slot of side 2's last bomber
    bool joins;     // a flyer is put in behind all the others between two ticks
    bool leaves;    // side 2's last bomber leaves its table in flight
  };
  const Case cases[] = {
      {"all in the first slots", 13, false, false},
      {"one in the last slot", TROOP_COUNT - 1, false, false},
      {"one joins behind the others", 13, true, false},
      {"the one in the last slot leaves", TROOP_COUNT - 1, false, true},
  };
  static Outcome outcome[2];  // [0] with the ends, [1] over whole tables
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int last_moves = 0;
    bool joined_moved = false;
    for (int full = 0; full < 2; ++full) {
      slot_ends_full = full != 0;
      sim::Map m = sim::world_build(6, 0);
      rand_seed = 0;  // both runs draw the same numbers
      for (int i = 0; i < 4; ++i) {
        troop_rec& a = sim::troop_add(i, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
        sim::bombing_order(a, m.city[2], 6, 10 * i);
        troop_rec& b =
            sim::troop_add(i == 3 ? c.last_slot : 10 + i, 2, sim::TYPE_BOMBER, 2, m.airport[2]);
        sim::bombing_order(b, m.city[1], 6, 5 + 10 * i);
        b.radar = static_cast<uint8_t>(4 * i);
      }
      // Side 2's gun position in the last base slot.
      base_table[BASE_COUNT - 1] = base_table[m.gun];
      std::memset(&base_table[m.gun], 0, sizeof(base_rec));
      search_cover_verify = true;
      search_cover_mismatches = 0;
      long ticks = 0;
      int8_t x0 = troop_table[c.last_slot].x;
      sim::run_ticks(6 * 120, [&] {
        ++ticks;
        if (c.joins && ticks == 200) {
          troop_rec& j = sim::troop_add(150, 1, sim::TYPE_FIGHTER, 2, m.airport[1]);
          sim::troop_airborne(j, 20, 20, ALT_MID, 40, 40, PHASE_MOVE);
          j.radar = 6;
        }
        if (c.leaves && ticks == 300) troop_table[c.last_slot].side = 0;
        if (full == 0 && c.joins && ticks > 200 && troop_table[150].x != 20) joined_moved = true;
        if (full == 0 && troop_table[c.last_slot].x != x0) ++last_moves;
        x0 = troop_table[c.last_slot].x;
      });
      search_cover_verify = false;
      EXPECT_EQ(search_cover_mismatches, 0) << full;
      capture(outcome[full], ticks);
    }
    slot_ends_full = false;
    EXPECT_GT(last_moves, 3);
    EXPECT_EQ(joined_moved, c.joins);
    expect_same_tables(outcome[0], outcome[1]);
  }
}

// Later builds of a side within one call of game_loop flip only the bits of search_map that
// change and leave the buildings' marks as they were: the world comes out as when every build
// writes the bits whole and goes through every building, with search_map equal to the plain
// build at every build. Side 1's bombers bring side 2's city down on the way, which changes a
// building within a call.
TEST(GameLoopClock, BuildsWithinOneCallLeaveTheCoverOfWholeBuilds) {
  struct Case {
    const char* name;
    bool night_between;  // night falls between two ticks
    bool map_borrowed;   // search_map is used as a scratch grid between two ticks
  };
  const Case cases[] = {
      {"a sortie", false, false},
      {"night falls between ticks", true, false},
      {"the map borrowed between ticks", false, true},
  };
  static Outcome outcome[2];  // [0] with the shortcuts, [1] whole builds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool fell = false;
    for (int full = 0; full < 2; ++full) {
      search_cover_full = full != 0;
      const sim::Map m = sim::world_build(6, 0);
      rand_seed = 0;
      sortie_of_both_sides(m, true);
      search_cover_verify = true;
      search_cover_mismatches = 0;
      long ticks = 0;
      sim::run_ticks(6 * 120, [&] {
        ++ticks;
        if (c.night_between && ticks == 150) night_flag = 1;
        if (c.map_borrowed && ticks % 97 == 0) std::memset(search_map, 0x5a, sizeof(search_map));
      });
      search_cover_verify = false;
      night_flag = 0;
      EXPECT_EQ(search_cover_mismatches, 0) << full;
      if (full == 0) fell = (town_table[m.city[2]].owner & TOWN_OUT) != 0;
      capture(outcome[full], ticks);
    }
    search_cover_full = false;
    EXPECT_TRUE(fell);
    expect_same_tables(outcome[0], outcome[1]);
  }
}

TEST(GameLoopClock, CloudsDriftHourlyOnlyWithWeather) {
  for (int weather : {0, 1}) {
    SCOPED_TRACE(weather);
    sim::world_build(8, 59);
    map_hdr.weather = static_cast<uint8_t>(weather);
    hex_flags[0] |= HEX_CLOUD;
    hex_flags[101] |= HEX_CLOUD | HEX_MARK;
    sim::run_ticks(6);
    if (weather == 0) {
      EXPECT_TRUE(hex_flags[0] & HEX_CLOUD);
      EXPECT_TRUE(hex_flags[101] & HEX_CLOUD);
    } else {
      EXPECT_TRUE(hex_flags[MAP_CELLS - 1] & HEX_CLOUD);  // cell 0's cloud wraps to the end
      EXPECT_FALSE(hex_flags[0] & HEX_CLOUD);
      EXPECT_TRUE(hex_flags[100] & HEX_CLOUD);
      EXPECT_FALSE(hex_flags[101] & HEX_CLOUD);
      EXPECT_TRUE(hex_flags[101] & HEX_MARK);  // other bits stay
    }
  }
}

// The drift over whole vector units against the rule hex by hex: every hex takes the cloud of
// the next, the last that of the first, every other bit stays.
TEST(GameLoopClock, CloudDriftEqualsTheHexByHexRule) {
  struct Case {
    const char* name;
    uint8_t (*flag)(int i, uint32_t r);
  };
  const Case cases[] = {
      {"random", [](int, uint32_t r) { return static_cast<uint8_t>(r >> 24); }},
      {"all cloud", [](int, uint32_t r) { return static_cast<uint8_t>((r >> 24) | HEX_CLOUD); }},
      {"alternating", [](int i, uint32_t) { return static_cast<uint8_t>(i & 1 ? HEX_CLOUD : 0); }},
      {"first and last only",
       [](int i, uint32_t) {
         return static_cast<uint8_t>(i == 0 || i == MAP_CELLS - 1 ? HEX_CLOUD | HEX_MARK
                                                                  : 0xff & ~HEX_CLOUD);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::world_build(8, 0);
    map_hdr.weather = 1;
    opt_block.map_options |= MAP_CLOUDS_OFF;
    uint32_t r = 99;
    for (int i = 0; i < MAP_CELLS; ++i) {
      r = r * 1103515245u + 12345u;
      hex_flags[i] = c.flag(i, r);
    }
    for (int step = 0; step < 3; ++step) {
      uint8_t want[MAP_CELLS];
      for (int i = 0; i < MAP_CELLS; ++i)
        want[i] = static_cast<uint8_t>((hex_flags[i] & ~HEX_CLOUD) |
                                       (hex_flags[(i + 1) % MAP_CELLS] & HEX_CLOUD));
      cloud_drift();
      ASSERT_EQ(std::memcmp(hex_flags, want, sizeof(want)), 0) << "step " << step;
    }
  }
}

TEST(GameLoopClock, GroundedRepairOnOddHoursOnly) {
  sim::Map m = sim::world_build(8, 59);
  troop_rec& t = sim::troop_add(0, 1, sim::TYPE_BOMBER, 3, m.airport[1]);
  t.hp[0] = 10;
  t.hp[1] = 0;        // a lost aircraft is not repaired
  t.hp[2] = 40;       // full
  sim::run_ticks(6);  // 09:00
  EXPECT_EQ(t.hp[0], 11);
  EXPECT_EQ(t.hp[1], 0);
  EXPECT_EQ(t.hp[2], 40);
  sim::run_ticks(360);  // 10:00, even
  EXPECT_EQ(t.hp[0], 11);
}

// One call of the loop as the real-time shell makes it; true when its step ended.
bool loop_call() {
  step_push();
  game_loop();
  return step_pop() == 1;
}

TEST(GameLoopClock, RightButtonStopsAtEveryPhaseBoundaryAndResumesWithTheNext) {
  sim::Map m = sim::world_build(7, 0);
  troop_rec& t = sim::troop_add(0, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  t.service_wait = 50;
  base_rec& site = base_table[m.missile];
  site.reload[1] = 50;
  troop_rec& aim = sim::troop_add(1, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
  sim::troop_airborne(aim, 12, 30, ALT_MID, 12, 30, PHASE_RETURN);
  aim.move_wait = 200;
  launch_rec req{KIND_BASE, static_cast<uint8_t>(m.missile), KIND_TROOP, 1, 2, 2, 30, 30, 50};
  ASSERT_EQ(missile_launch(5, req), 0);  // a V1: 24 ticks a hex
  const missile_rec& salvo = missile_table[0];
  long start = sim::clock_ticks();
  app_active = 1;
  mouse_right = 1;
  struct Want {
    bool ended;
    int service_wait, reload, salvo_wait;
    uint8_t phase, index;
    long ticks;
  };
  // Held: each call ends at the next boundary; held after the salvos, the clock still waits.
  // Released: the clock comes first, then the next tick's troops.
  const Want calls[] = {
      {true, 49, 50, 24, 1, 0, 0},  {true, 49, 49, 24, 2, 0, 0},  {true, 49, 49, 23, 2, 48, 0},
      {true, 49, 49, 23, 2, 48, 0}, {false, 49, 49, 23, 0, 0, 1}, {false, 48, 48, 22, 0, 0, 2},
  };
  for (size_t i = 0; i < std::size(calls); ++i) {
    SCOPED_TRACE(i);
    if (i == 4) mouse_right = 0;
    const Want& w = calls[i];
    EXPECT_EQ(loop_call(), w.ended);
    EXPECT_EQ(t.service_wait, w.service_wait);
    EXPECT_EQ(site.reload[1], w.reload);
    EXPECT_EQ(salvo.wait, w.salvo_wait);
    EXPECT_EQ(map_hdr.loop_phase, w.phase);
    EXPECT_EQ(map_hdr.loop_index, w.index);
    EXPECT_EQ(sim::clock_ticks() - start, w.ticks);
  }
  app_active = 0;
  EXPECT_EQ(quit_flag, 0);
}

}  // namespace

// Troops that only count a wait down and bases that only reload are taken as runs; the world after
// the ticks must be the one that taking them a troop at a time makes, with holes in the table,
// troops out of aircraft, departures, interceptors called up and breaks asked for between the runs.
TEST(GameLoopTroops, IdleRunsMatchOneObjectAtATime) {
  struct Case {
    const char* name;
    int break_every;  // ticks between breaks asked for; 0 none
    bool alert;       // side 2's interceptor is called up
  };
  const Case cases[] = {
      {"no breaks", 0, false},
      {"an interceptor called up", 0, true},
      {"a break every 7 ticks", 7, true},
  };
  static Outcome outcome[2];  // [0] with the runs, [1] a troop at a time
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int off = 0; off < 2; ++off) {
      idle_runs_off = off != 0;
      sim::Map m = sim::world_build(6, 0);
      rand_seed = 0;
      for (int i = 0; i < 4; ++i) {
        // Every other slot stays empty; the bombers leave at staggered minutes.
        troop_rec& a = sim::troop_add(2 * i, 1, sim::TYPE_BOMBER, 2, m.airport[1]);
        sim::bombing_order(a, m.city[2], 6, 10 * i);
        troop_rec& b = sim::troop_add(20 + 3 * i, 2, sim::TYPE_BOMBER, 2, m.airport[2]);
        sim::bombing_order(b, m.city[1], 6, 5 + 10 * i);
      }
      troop_rec& f = sim::troop_add(40, 1, sim::TYPE_FIGHTER, 2, m.airport[1]);
      sim::troop_airborne(f, 20, 20, ALT_MID, 40, 40, PHASE_MOVE);
      f.move_wait = 5;  // waits several ticks between its steps
      troop_rec& none = sim::troop_add(41, 1, sim::TYPE_FIGHTER, 2, m.airport[1]);
      none.planes = 0;  // out of aircraft: passed over
      troop_rec& g = sim::troop_add(42, 2, sim::TYPE_FIGHTER, 2, m.airport[2]);
      g.service_wait = 9;  // counts its service down on the ground
      if (c.alert) {
        troop_rec& s = sim::troop_add(43, 2, sim::TYPE_FIGHTER, 2, m.airport[2]);
        mission_set(s, mission_kind::intercept);
        s.radius = 12;
        s.mission_state = MSTATE_ALERT;
      }
      // The gun reloads while the bombers come; the missile site, moved to a later slot, too.
      base_table[m.gun].reload[0] = 30;
      base_table[m.gun].reload[1] = 3;
      base_table[BASE_COUNT - 1] = base_table[m.missile];
      std::memset(&base_table[m.missile], 0, sizeof(base_rec));
      base_table[BASE_COUNT - 1].reload[1] = 200;
      long ticks = 0;
      sim::run_ticks(6 * 90, [&] {
        ++ticks;
        if (c.break_every != 0 && ticks % c.break_every == 0) ui_flags |= UI_BREAK;
      });
      capture(outcome[off], ticks);
    }
    idle_runs_off = false;
    EXPECT_EQ(outcome[0].ticks, outcome[1].ticks);
    EXPECT_EQ(outcome[0].seed, outcome[1].seed);
    expect_same_tables(outcome[0], outcome[1]);
  }
}

// The ends measured over tables holding one used record at various slots, the first and last of
// a table and those either side of the groups the empty tail is passed over in; and over empty
// tables. A salvo is used while it has a side or missiles.
TEST(GameLoopTroops, SlotEndsFollowTheLastUsedRecord) {
  const int slots[] = {-1, 0, 3, 4, 7, 8, 9, 47, 91, 92, 95, 96, 99, 151, 152, 159};
  for (int slot : slots) {
    SCOPED_TRACE(slot);
    std::memset(troop_table, 0, sizeof(troop_table));
    std::memset(base_table, 0, sizeof(base_table));
    std::memset(missile_table, 0, sizeof(missile_table));
    if (slot >= 0) {
      troop_table[slot].side = 2;
      if (slot < BASE_COUNT) base_table[slot].side = 1;
      if (slot < MISSILE_COUNT) missile_table[slot].count = 3;  // missiles, no side
    }
    // Fields other than the side (or a salvo's count) do not make a record used.
    troop_table[TROOP_COUNT - 1].planes = 5;
    base_table[BASE_COUNT - 1].count = 5;
    slot_ends_measure();
    EXPECT_EQ(slot_troops_end, slot + 1);
    EXPECT_EQ(slot_bases_end, slot < BASE_COUNT ? slot + 1 : 0);
    EXPECT_EQ(slot_missiles_end, slot < MISSILE_COUNT ? slot + 1 : 0);
    EXPECT_TRUE(slot_ends_hold());
  }
  std::memset(troop_table, 0, sizeof(troop_table));
  std::memset(base_table, 0, sizeof(base_table));
}
