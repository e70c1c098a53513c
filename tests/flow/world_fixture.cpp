/*
 * Test helpers for flow tests: a fixture that starts each test with empty world tables and game
 * files, drivers that run a step routine frame by frame until it ends (one of them clicking
 * through the set-up screens), and builders that fill the world tables, base types and an aircraft
 * file with small fixed data. The frame drivers push a step level, call the routine and pop it
 * each frame, so the routine must be written to run one frame per call. sample_world_make calls
 * base_types_make, so both write the same global tables.
 */
#include "world_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/step.h"
#include "flow/base_data.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/save_files.h"
#include "harness/harness.h"

namespace flowtest {

// Clearing after FlowTest::SetUp means every test starts from empty world tables and game files,
// whatever an earlier test left in them.
void WorldTest::SetUp() {
  FlowTest::SetUp();
  vk::world_tables_clear();
  vk::game_files_clear();
}

// One frame per pass: step_pop's answer decides whether the routine has ended, and the routine's
// result from that frame is returned; -99 with a test failure once max_frames frames pass without
// an end.
int16_t run_step(const std::function<int16_t()>& routine, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    vk::step_push();
    int16_t r = routine();
    if (vk::step_pop()) return r;
  }
  ADD_FAILURE() << "the routine did not end";
  return -99;
}

// Only a level whose phase is STEP_RUN counts, so a level that holds the id in another phase does
// not.
bool step_running(int id) {
  for (int level = 0; level < vk::STEP_LEVELS; ++level)
    if (vk::step_id[level] == id && vk::step_phase[level] == vk::STEP_RUN) return true;
  return false;
}

// A script is picked every 50 frames from whichever set-up screen is running. Each frame latches
// the mouse, and the button is down only on the 50th frame of a round, so one click lands per
// round.
int16_t run_step_clicking(const std::function<int16_t()>& routine, int x, int y, int max_frames) {
  // The set-up screens as a player of the defaults clicks them: 30 aircraft of the first type
  // and AUTO factories; two troops; AUTO deployments; then NEXT and its confirmation.
  struct Point {
    int16_t x, y;
  };
  // 33 clicks in order: one at (440, 65), thirty at (322, 99), then (293, 99) and (230, 8).
  std::vector<Point> purchase{{440, 65}};
  for (int i = 0; i < 30; ++i) purchase.push_back({322, 99});
  purchase.insert(purchase.end(), {{293, 99}, {230, 8}});
  const std::vector<Point> organise{{400, 65}, {300, 117}, {400, 86}, {300, 117}};
  const std::vector<Point> automatic{{230, 8}};
  // screen holds the routine id whose script is being played, or -1; step is the index of the next
  // click in that script.
  int screen = -1;
  size_t step = 0;
  bool next_asked = false;  // NEXT clicked: its note is closed by clicks in the page
  int cx = x, cy = y;
  for (int i = 0; i < max_frames; ++i) {
    if (i % 50 == 0) {
      const std::vector<Point>* script = nullptr;
      int now = -1;
      if (step_running(vk::ID_plane_set_menu)) {
        now = vk::ID_plane_set_menu;
        script = &purchase;
      } else if (step_running(vk::ID_troop_set_menu)) {
        now = vk::ID_troop_set_menu;
        // The organise script runs only while the camp roster is shown; for any other roster
        // script is null and the screen gets the NEXT clicks at once.
        script = vk::roster_ptr == &vk::roster_camp ? &organise : nullptr;
      } else if (step_running(vk::ID_unit_sel_menu) || step_running(vk::ID_plane_next_menu)) {
        now = step_running(vk::ID_unit_sel_menu) ? vk::ID_unit_sel_menu : vk::ID_plane_next_menu;
        script = &automatic;
      }
      // A different screen starts its script from the first click.
      if (now != screen) {
        screen = now;
        step = 0;
      }
      // The caller's (x, y) is the target whenever no set-up screen is open.
      cx = x;
      cy = y;
      if (step_running(vk::ID_next_menu)) {
        cx = 230;
        cy = 37;
        screen = -1;  // the screen after it starts its own script, even the same one again
        next_asked = false;
      } else if (now != -1 && script && step < script->size()) {
        cx = (*script)[step].x;
        cy = (*script)[step].y;
        ++step;
      } else if (now != -1) {
        cx = next_asked ? 320 : 150;
        cy = next_asked ? 200 : 8;
        next_asked = true;
      }
    }
    // The mouse moves a pixel at the start of each round, so the menu under it lights up.
    harness::mouse_latch(cx + (i / 50) % 2, cy, i % 50 == 49 ? 1 : 0);
    vk::step_push();
    const int16_t r = routine();
    if (vk::step_pop()) return r;
  }
  // On timeout the names of all running levels are joined into the failure message, so the screen
  // that never closed can be read off.
  std::string chain;
  for (int level = 0; level < vk::STEP_LEVELS; ++level)
    if (vk::step_phase[level] == vk::STEP_RUN)
      chain += std::string(vk::routine_names[vk::step_id[level]]) + " ";
  ADD_FAILURE() << "the routine did not end: " << chain;
  return -99;
}

// Each ASSERT returns only from this helper, so a caller that goes on must check for a fatal
// failure itself.
void kit_map_load() {
  ASSERT_EQ(vk::base_data_load(), 0);
  ASSERT_GT(vk::file_numbers_find(vk::FILE_MAP), 0);
  ASSERT_EQ(vk::scenario_file_take(0, 0), 0);
  ASSERT_EQ(run_step([] { return vk::map_data_init(); }, 20000), 0);
}

// Sides are numbered from 1; a side whose nation is 0 counts as not in play.
int first_side_in_play() {
  for (int s = 1; s <= vk::SIDE_COUNT; ++s)
    if (vk::side_table[s - 1].nation != 0) return s;
  return 0;
}

void sample_world_make() {
  vk::world_tables_clear();
  vk::map_header& h = vk::map_hdr;
  std::memcpy(h.tag, "VLK_MAP ", 8);
  h.start_year = 40;
  h.start_month = 8;
  h.start_day = 10;
  h.period = 60;
  h.map_no = 1;
  std::strcpy(h.title, "Test map");
  // troop_first is s × 24, so side 1 owns troops from 0 and side 2 from 24, each with room for 24.
  for (int s = 0; s < 2; ++s) {
    vk::side_rec& side = vk::side_table[s];
    std::snprintf(side.name, sizeof(side.name), "side %d", s + 1);
    side.control = s == 0 ? 1 : 0;
    side.nation = static_cast<uint8_t>(s == 0 ? 4 : 2);
    side.fuel = 300000;
    side.materials = 40000;
    side.troop_first = static_cast<uint8_t>(s * 24);
    side.troop_max = 24;
    side.town_count[vk::TOWN_AIRPORT] = 1;
    side.town_count[vk::TOWN_CITY] = 1;
    side.base_count[0] = 2;
    side.stock[0] = vk::stock_rec{static_cast<uint8_t>(1 + s), 12, 0};
  }
  // Every cell gets a plain terrain value from 1 to 23 before five cells are overwritten with the
  // building values town_scan must accept.
  for (int i = 0; i < vk::MAP_CELLS; ++i) vk::terrain_map[i] = static_cast<uint8_t>(1 + i % 23);
  // The cells (10, 10) and (12, 11) use the middle term 8 × 1, (50, 40) and (52, 41) use 8 × 2,
  // and (30, 30) none.
  vk::terrain_map[vk::map_index(10, 10)] = 24 + 8 * 1 + vk::TOWN_AIRPORT;
  vk::terrain_map[vk::map_index(12, 11)] = 24 + 8 * 1 + vk::TOWN_CITY;
  vk::terrain_map[vk::map_index(50, 40)] = 24 + 8 * 2 + vk::TOWN_AIRPORT;
  vk::terrain_map[vk::map_index(52, 41)] = 24 + 8 * 2 + vk::TOWN_CITY;
  vk::terrain_map[vk::map_index(30, 30)] = 24 + vk::TOWN_TOWN;
  ASSERT_TRUE(vk::town_scan());
  // Game in progress: a clock, a troop in the air, a base and a salvo.
  h.year = 40;
  h.month = 8;
  h.day = 12;
  h.hour = 14;
  h.minute = 30;
  h.tick = 3;
  h.day_count = 2;
  h.weather = 2;
  h.weather_next = 5;
  vk::troop_rec& t = vk::troop_table[0];
  t.side = 1;
  t.planes = 12;
  t.planes_max = 12;
  t.type = 1;
  t.alt = vk::ALT_MID;
  t.x = 20;
  t.y = 21;
  t.airport = 0;
  t.level = 4;
  mission_set(t, vk::mission_kind::intercept);
  t.target_kind = vk::KIND_TROOP;
  t.target_a = 255;
  t.target_b = 24;
  t.dest_kind = vk::KIND_POINT;
  t.dest_a = 40;
  t.dest_b = 41;
  t.plan_kind = vk::KIND_NONE;
  // Every route entry starts at 255 and only the first one is set.
  std::memset(t.route, 255, sizeof(t.route));
  t.route[0][0] = 0x80 | 30;
  t.route[0][1] = 31;
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = 255;
  std::memcpy(t.name, "first", 5);
  vk::town_table[0].slots[0] = 1;
  // The second troop copies the first and then takes side 2, type 2, airport 3 and no target, so
  // only those fields differ.
  vk::troop_rec& e = vk::troop_table[24];
  e = t;
  e.side = 2;
  e.type = 2;
  e.airport = 3;
  e.target_kind = vk::KIND_NONE;
  base_types_make();
  vk::base_setup(1, 0, 0, 11, 12);
  vk::base_setup(2, 1, 0, -1, -1);
  vk::missile_rec& m = vk::missile_table[0];
  m.side = 2;
  m.count = 4;
  m.alt = vk::ALT_MID;
  m.x = 21;
  m.y = 22;
  m.line_x = 11;
  m.line_y = 12;
  m.target_kind = vk::KIND_TROOP;
  m.target = 0;
  m.from_kind = vk::KIND_BASE;
  m.from = 1;
  std::memcpy(m.name, "SAM", 3);
  for (int d = 0; d < 3; ++d)
    for (int s = 0; s < 4; ++s)
      vk::war_history[d][s] = vk::history_rec{int16_t(d), int16_t(s), 100, 3000, 12};
  // Every seventh cell is clouded, which gives the saved image scattered set bits in hex_flags.
  for (int i = 0; i < vk::MAP_CELLS; i += 7) vk::hex_flags[i] |= vk::HEX_CLOUD;
  // The tables agree with one another, as in a game that was really played: the hexes show the
  // troop and the salvo in the air, and the enemy troop is in a slot of its airport.
  vk::hex_flags[vk::map_index(t.x, t.y)] |= vk::HEX_TROOP;
  vk::hex_flags[vk::map_index(m.x, m.y)] |= vk::HEX_MISSILE;
  // Slots hold a troop index plus one: troop 0 is stored as 1 in town 0, troop 24 as 25 in town 3.
  vk::town_table[e.airport].slots[0] = 25;
}

// The image is static and taken afresh on each call, so every call overwrites the previous one;
// the returned vector is its own copy.
std::vector<uint8_t> world_bytes() {
  static vk::game_file_image image;
  vk::game_image_take(image);
  const auto* p = reinterpret_cast<const uint8_t*>(&image);
  return std::vector<uint8_t>(p, p + sizeof(image));
}

void unit_file_write(const std::string& path, const char* name) {
  // Every record starts zeroed; only the two types set below get fields.
  std::vector<vk::plane_rec> records(vk::PLANE_TYPES);
  std::memset(records.data(), 0, records.size() * sizeof(vk::plane_rec));
  // A fighter of Japan (type 1) and one of Germany (type 41), the first of each nation's block.
  for (int id : {1, 41}) {
    vk::plane_rec& p = records[id - 1];
    // The name is cut to the field's size; when it fills the whole field no terminating zero is
    // left in it.
    std::memcpy(p.name, name, std::min(std::strlen(name), sizeof(p.name)));
    p.planes = 12;
    // Type 1 gets nation 1 and type 41 nation 2.
    p.nation = static_cast<uint8_t>(id == 1 ? 1 : 2);
    p.icon = 3;
    p.roles = vk::ROLE_INTERCEPT | vk::ROLE_DEFEND;
    p.speed_cruise = 900;
    p.speed_full = 1500;
    p.fuel_cruise = 10;
    p.fuel = 3000;
    p.hp = 30;
    p.cost = 40;
    p.year = 38;
    p.month = 6;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(records.data());
  file_write(path, std::vector<uint8_t>(bytes, bytes + records.size() * sizeof(vk::plane_rec)));
}

void base_types_make() {
  std::memset(vk::base_type_table, 0, sizeof(vk::base_type_table));
  // Four types, each with bclass equal to its number; only type 2 gets radar 6.
  for (int k = 1; k <= 4; ++k) {
    vk::base_type_rec& t = vk::base_type_table[k - 1];
    std::snprintf(t.name, sizeof(t.name), "Type%d", k);
    std::memcpy(t.short_name, "TY", 2);
    t.icon = static_cast<uint8_t>(10 + k);
    t.alt = 1;
    t.count = 4;
    t.hp_each = 20;
    t.radar = static_cast<uint8_t>(k == 2 ? 6 : 0);
    t.bclass = static_cast<uint8_t>(k);
    for (int n = 0; n < 6; ++n) t.year[n] = 30;
    t.mounts[0] = vk::base_type_mount_rec{1, {0, 40, 30, 10}, 5, 50, 1, 0, 0};
  }
}

}  // namespace flowtest
