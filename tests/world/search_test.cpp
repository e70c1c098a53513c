// Detection cover and the detection pass: sight by day and night, radar capped at 15, identified
// troops kept under radar, bases that stay seen, and the reports the player gets.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/step.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

class Detection : public ::testing::Test {
 protected:
  void SetUp() override {
    vk::world_tables_clear();
    vk::hr_dat_build(vk::hr_dat);
    vk::hr_radius_index = reinterpret_cast<const int16_t*>(vk::hr_dat + 6);
    vk::hr_even_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40);
    vk::hr_odd_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40 + 1632);
    vk::opt_block = vk::opt_rec{};
    vk::opt_block.player_side = 1;
    vk::opt_block.report_mask = vk::REP_FOUND;
    vk::opt_block.display_time = 1;  // each report waits ten frames
    vk::player_ally = 0;
    vk::player_mask_seen = 0x01;
    vk::player_mask_radar = 0x10;
    vk::player_mask_both = 0x11;
    vk::night_flag = 0;
    vk::step_reset();
  }
  void TearDown() override {
    vk::world_tables_clear();
    vk::opt_block = vk::opt_rec{};
    vk::player_mask_seen = vk::player_mask_radar = vk::player_mask_both = 0;
    vk::step_reset();
  }

  static vk::troop_rec& troop(int i, int side, int x, int y, int radar = 0) {
    vk::troop_rec& t = vk::troop_table[i];
    t.side = static_cast<int8_t>(side);
    t.planes = 4;
    t.alt = vk::ALT_MID;
    t.x = static_cast<int8_t>(x);
    t.y = static_cast<int8_t>(y);
    t.radar = static_cast<uint8_t>(radar);
    return t;
  }
  static vk::base_rec& base(int i, int side, int x, int y) {
    vk::base_rec& b = vk::base_table[i];
    b.side = static_cast<uint8_t>(side);
    b.count = 3;
    b.alt = vk::ALT_GROUND;
    b.x = static_cast<int8_t>(x);
    b.y = static_cast<int8_t>(y);
    return b;
  }
  // Runs the pass as a child of a frame routine until it ends; the number of reports it asked.
  static int look() {
    int before = vk::look_reports_made;
    for (int frames = 0; frames < 200; ++frames) {
      vk::step_push();
      vk::unit_look();
      if (vk::step_pop()) break;
    }
    return vk::look_reports_made - before;
  }
  static uint8_t cover(int x, int y) { return vk::search_map[vk::map_index(x, y)]; }
};

TEST_F(Detection, SightIsOneHexByDayAndTheOwnHexAtNight) {
  troop(0, 1, 20, 20);
  for (int night = 0; night < 2; ++night) {
    vk::search_map_build(1, night);
    for (int y = 15; y < 26; ++y)
      for (int x = 15; x < 26; ++x) {
        bool want = vk::hex_distance(20, 20, x, y) <= (night ? 0 : 1);
        ASSERT_EQ((cover(x, y) & 0x01) != 0, want) << night << " " << x << "," << y;
        ASSERT_EQ(cover(x, y) & 0x10, 0);
      }
  }
}

TEST_F(Detection, RadarCoverIsCappedAtFifteenHexes) {
  troop(0, 2, 30, 30, 40);
  vk::search_map_build(2, 0);
  EXPECT_TRUE(cover(45, 30) & 0x20);   // 15 hexes east
  EXPECT_FALSE(cover(46, 30) & 0x20);  // 16
  EXPECT_FALSE(cover(45, 30) & 0x02);
  EXPECT_TRUE(cover(31, 30) & 0x02);
}

TEST_F(Detection, BuildingsGiveSightOnlyAndFallenSidesNone) {
  vk::town_table[0] = vk::town_rec{static_cast<uint8_t>(24 + 8 * 3 + 1), 3, 10, 10, {}, 150, {}};
  vk::town_table[1] =
      vk::town_rec{static_cast<uint8_t>(24 + 8 * 3 + 6), 3 | vk::TOWN_OUT, 40, 40, {}, 200, {}};
  vk::search_map_update(0);
  EXPECT_EQ(cover(10, 10), 0x04);
  EXPECT_EQ(cover(11, 10), 0x04);
  EXPECT_EQ(cover(40, 40), 0);
}

TEST_F(Detection, AnIdentifiedTroopStaysIdentifiedOnlyWhileARadarContact) {
  vk::troop_rec& spy = troop(0, 1, 20, 20, 6);
  vk::troop_rec& foe = troop(1, 2, 24, 20);
  foe.seen = 0x01 | 0x22;  // identified by side 1 earlier
  vk::search_map_update(0);
  look();
  EXPECT_EQ(foe.seen & 0x11, 0x11);
  spy.x = 5;  // out of radar range
  vk::search_map_update(1);
  look();
  EXPECT_EQ(foe.seen & 0x11, 0);
  EXPECT_EQ(foe.seen & 0x22, 0x02);  // its own side sees it; it has no radar
}

TEST_F(Detection, ReportsFoundContactAndIdentifiedForEnemyTroops) {
  vk::troop_rec& spy = troop(0, 1, 20, 20, 8);
  troop(5, 2, 26, 20);
  vk::search_map_update(0);
  EXPECT_EQ(look(), 1);  // radar only: a contact without identity
  EXPECT_EQ(vk::look_report_args[2], 1);
  EXPECT_EQ(vk::look_report_args[3], -1);
  EXPECT_EQ(vk::look_report_args[4], 0);
  spy.x = 25;
  vk::search_map_update(1);
  EXPECT_EQ(look(), 1);
  EXPECT_EQ(vk::look_report_args[3], 5);
  EXPECT_EQ(vk::look_report_args[4], 8);  // identified
  EXPECT_EQ(look(), 0);                   // nothing changed

  vk::troop_rec& other = troop(6, 3, 40, 40);
  spy.x = 39;
  spy.y = 40;
  spy.radar = 0;
  vk::search_map_update(1);
  EXPECT_EQ(look(), 1);
  EXPECT_EQ(vk::look_report_args[3], 6);
  EXPECT_EQ(vk::look_report_args[4], 0);  // found
  EXPECT_TRUE(other.seen & vk::player_mask_seen);
}

TEST_F(Detection, NoReportsForOwnOrAlliedTroopsOrWithSearchOff) {
  troop(0, 1, 20, 20);
  troop(1, 1, 21, 20);
  troop(2, 4, 20, 21);
  vk::player_ally = 4;
  vk::search_map_update(0);
  EXPECT_EQ(look(), 0);
  troop(3, 2, 19, 20);
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  vk::search_map_update(0);
  EXPECT_EQ(look(), 0);
  EXPECT_TRUE(vk::troop_table[3].seen & 0x01);  // the mask itself still follows the cover
}

TEST_F(Detection, ABaseStaysSeenAndRadarAloneNeverRevealsIt) {
  vk::troop_rec& spy = troop(0, 1, 20, 20, 10);
  vk::base_rec& b = base(7, 2, 25, 20);
  vk::search_map_update(0);
  EXPECT_EQ(look(), 0);
  EXPECT_EQ(b.seen & vk::player_mask_seen, 0);
  spy.x = 24;
  vk::search_map_update(1);
  EXPECT_EQ(look(), 1);
  EXPECT_EQ(vk::look_report_args[2], 2);
  EXPECT_EQ(vk::look_report_args[3], 7);
  spy.x = 2;
  spy.radar = 0;
  vk::search_map_update(1);
  EXPECT_EQ(look(), 0);
  EXPECT_TRUE(b.seen & 0x01);
}

// A wide mark that moves has only the hexes it leaves and reaches walked; the cover must be the
// one a build from nothing makes after every move: along and over the map's edges, across rows
// of either parity, off the map and back, jumps of several hexes, and with a second mark of the
// same side overlapping the first.
TEST_F(Detection, AMovedWideMarkLeavesTheCoverABuildFromNothingMakes) {
  struct Case {
    const char* name;
    int radar, x, y, dx, dy, night;
  };
  const Case cases[] = {
      {"east along a row", 15, 5, 30, 1, 0, 0},    {"down across parities", 15, 30, 2, 0, 1, 0},
      {"over the west edge", 15, 3, 20, -1, 1, 0}, {"off the south edge", 6, 40, 60, 1, 1, 0},
      {"jumps of three hexes", 15, 1, 1, 3, 3, 0}, {"a small radar", 2, 62, 40, -1, -1, 0},
      {"at night", 9, 20, 20, 1, -1, 1},
  };
  vk::search_cover_verify = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vk::world_tables_clear();
    vk::search_cover_mismatches = 0;
    troop(0, 2, 30, 30, 12);  // stays, overlapping many hexes of the one that moves
    vk::troop_rec& t = troop(1, 2, c.x, c.y, c.radar);
    vk::search_map_build(2, c.night);
    for (int step = 0; step < 24; ++step) {
      t.x = static_cast<int8_t>(t.x + c.dx);
      t.y = static_cast<int8_t>(t.y + c.dy);
      vk::search_map_build(2, c.night);
      ASSERT_EQ(vk::search_cover_mismatches, 0) << "step " << step;
    }
  }
  vk::search_cover_verify = false;
}

// The cover is kept between builds and only its changed marks are laid again; after any run of
// moves, landings, losses, radar changes, captures, nightfall and other routines' use of the map
// as a scratch buffer, every build must leave the map as building it from nothing does. Builds
// within one call of game_loop also flip only the changed bits of the map and leave the
// buildings' marks unless one changed: inside a call the map is no scratch buffer, the ring
// lists stay loaded and a building changes only as town_destroy changes it, saying so.
TEST_F(Detection, KeptCoverEqualsABuildFromNothingAfterEveryChange) {
  static uint8_t want[vk::MAP_CELLS];
  auto plain = [](int side, int night) {
    std::memcpy(want, vk::search_map, sizeof(want));
    const uint8_t seen = vk::side_bit_seen[side], radar = vk::side_bit_radar[side];
    for (uint8_t& c : want) c &= static_cast<uint8_t>(~(seen | radar));
    auto spread = [night, seen, radar](int x, int y, int r) {
      if (!vk::hex_on_map(x, y)) return;
      vk::hex_ring_walk(x, y, night ? 0 : 1,
                        [seen](int hx, int hy) { want[hx + 64 * hy] |= seen; });
      if (r != 0)
        vk::hex_ring_walk(x, y, r < 15 ? r : 15,
                          [radar](int hx, int hy) { want[hx + 64 * hy] |= radar; });
    };
    for (const vk::troop_rec& t : vk::troop_table)
      if (t.side == side && t.alt != 0 && t.planes != 0) spread(t.x, t.y, t.radar);
    for (const vk::base_rec& b : vk::base_table)
      if (b.side == side && b.alt != 0 && b.count != 0) spread(b.x, b.y, b.radar);
    for (const vk::town_rec& t : vk::town_table) {
      if (t.code == 0) break;
      if (t.code >= vk::TOWN_CODE_OWNED && t.owner == side) spread(t.x, t.y, 0);
    }
  };
  const int16_t* lists = vk::hr_radius_index;
  for (bool in_calls : {false, true}) {
    SCOPED_TRACE(in_calls ? "builds within calls of game_loop" : "builds outside game_loop");
    vk::world_tables_clear();
    uint32_t seed = 12345;
    auto rnd = [&seed](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 40; ++i) troop(i, 1 + rnd(4), rnd(70) - 3, rnd(70) - 3, rnd(3) * rnd(20));
    for (int i = 0; i < 10; ++i)
      base(i, 1 + rnd(4), rnd(64), rnd(64)).radar = static_cast<uint8_t>(rnd(16));
    for (int i = 0; i < 8; ++i)
      vk::town_table[i] = vk::town_rec{static_cast<uint8_t>(32 + rnd(20)),
                                       static_cast<uint8_t>(1 + rnd(4)),
                                       static_cast<uint8_t>(rnd(64)),
                                       static_cast<uint8_t>(rnd(64)),
                                       {},
                                       100,
                                       {}};
    std::optional<vk::slot_ends_scope> call;  // a call of game_loop, some builds long
    for (int step = 0; step < 3000; ++step) {
      if (in_calls && !call && rnd(3) != 0) call.emplace();
      vk::troop_rec& t = vk::troop_table[rnd(40)];
      const int change = rnd(12);
      // What happens only outside a call ends the one running.
      if (change >= 7 && change <= 9) call.reset();
      switch (change) {
        case 0: t.alt = static_cast<int8_t>(t.alt ? 0 : vk::ALT_MID); break;  // lands, takes off
        case 1: t.planes = static_cast<uint8_t>(t.planes ? 0 : 3); break;     // lost, refilled
        case 2: t.radar = static_cast<uint8_t>(rnd(3) * rnd(20)); break;
        case 3: t.side = static_cast<int8_t>(rnd(5)); break;
        case 4: vk::base_table[rnd(10)].count = static_cast<uint8_t>(rnd(2) * 3); break;
        case 5:
          vk::town_table[rnd(8)].owner =
              static_cast<uint8_t>((1 + rnd(4)) | (rnd(4) ? 0 : vk::TOWN_OUT));
          vk::search_towns_changed();
          break;
        case 6:
          vk::town_table[rnd(9)].code = static_cast<uint8_t>(rnd(3) ? 40 : 0);
          vk::search_towns_changed();
          break;
        case 7:
          vk::search_map[rnd(vk::MAP_CELLS)] = static_cast<uint8_t>(rnd(256));
          break;  // scratch use
        case 8:
          if (rnd(4) == 0) std::memset(vk::search_map, rnd(256), sizeof(vk::search_map));
          break;
        case 9: vk::hr_radius_index = rnd(8) ? lists : nullptr; break;  // before and after the load
        default:
          t.x = static_cast<int8_t>(t.x + rnd(3) - 1);
          t.y = static_cast<int8_t>(t.y + rnd(3) - 1);
          break;
      }
      if (call) vk::slot_ends_measure();
      const int side = 1 + rnd(4), night = rnd(6) == 0;
      plain(side, night);
      vk::search_map_build(side, night);
      ASSERT_EQ(std::memcmp(vk::search_map, want, sizeof(want)), 0) << "step " << step;
      if (in_calls && rnd(4) == 0) call.reset();
    }
    vk::hr_radius_index = lists;
  }
}

// The kept cover is held against a cover made from nothing: at every build under the soak's
// switch, at the first build of a real-time phase otherwise. A difference stops the program
// with the side and the hex, since every later detection would build on it.
TEST_F(Detection, AKeptCoverThatIsNotThePlainOneStopsTheProgramWhenItsCheckIsDue) {
  struct Case {
    const char* name;
    vk::cover_check check;
    bool phase_starts;
    bool stops;
  };
  const Case cases[] = {
      {"every build", vk::cover_check::every_build, false, true},
      {"half day, a phase starting", vk::cover_check::half_day, true, true},
      {"half day, within a phase", vk::cover_check::half_day, false, false},
      {"never", vk::cover_check::never, true, false},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const vk::cover_check kept = vk::search_cover_check;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vk::world_tables_clear();
    troop(0, 2, 30, 30, 6);
    // Two builds within one call of game_loop: the second flips only the bits that change.
    const vk::slot_ends_scope call;
    vk::slot_ends_measure();
    vk::search_cover_check = vk::cover_check::every_build;  // the right cover passes
    vk::search_map_build(2, 0);
    // A writer other than the builds clears a bit the kept cover holds.
    vk::search_map[vk::map_index(31, 30)] &= static_cast<uint8_t>(~vk::side_bit_seen[2]);
    vk::search_cover_check = c.check;
    if (c.phase_starts) vk::search_cover_check_due();
    if (c.stops)
      EXPECT_DEATH(vk::search_map_build(2, 0), "search cover of side 2 kept wrong at hex 31,30");
    else
      vk::search_map_build(2, 0);
  }
  vk::search_cover_check = kept;
}

}  // namespace
