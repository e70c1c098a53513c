/*
 * Sets up the battle presentation tests and reads back what they drew. SetUp clears the world and
 * the step state, then fixes the option block, view origin, player masks and battle window places,
 * and names the sides. TearDown resets the text log and the steps. Routines advance one frame at a
 * time through the harness. Logged texts are read back from the item label table, and world_bytes
 * snapshots the tables so a test can tell whether a replay changed the world.
 */
#include "battle_fixture.h"

#include <cstdlib>
#include <cstring>

#include "battle/quick_windows.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "engine/video.h"
#include "mapview/view_origin.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace battletest {

void BattleTest::SetUp() {
  vk::world_tables_clear();
  vk::step_reset();
  vk::opt_block.view_flags = 0;
  vk::opt_block.player_side = 1;
  vk::opt_block.map_options = 0;
  vk::opt_block.stop_mode = 0;
  vk::opt_block.display_time = 1;
  // All bits set, so every report type is shown.
  vk::opt_block.report_mask = 0xff;
  vk::view_origin_x = vk::view_origin_y = 0;
  // The player sees side 1 only, with no radar picture.
  vk::player_mask_seen = 0x01;
  vk::player_mask_radar = vk::player_mask_both = 0;
  vk::ui_flags = 0;
  vk::app_active = 1;
  vk::fight_place = {20, 50};
  vk::bomb_place = {25, 50};
  vk::attack_place = {20, 50};
  vk::town_fire_place = {25, 50};
  vk::base_fire_place = {20, 50};
  vk::miss_fire_place = {20, 50};
  for (int s = 0; s < vk::SIDE_COUNT; ++s) {
    // Side s+1 gets nation s+1 and the name "SIDE" with its number, as in SIDE1.
    vk::map_hdr.sides[s].nation = static_cast<uint8_t>(s + 1);
    std::snprintf(vk::map_hdr.sides[s].name, sizeof(vk::map_hdr.sides[s].name), "SIDE%d", s + 1);
  }
  mouse_set(0, 0, 0);
  texts_clear();
}

void BattleTest::TearDown() {
  vk::text_log_reset();
  vk::step_reset();
}

void mouse_set(int x, int y, int buttons) {
  harness::mouse_latch(x, y, buttons);
}

bool step_frame(const std::function<void()>& routine) {
  return harness::step_frame(routine);
}

// Counts frames from 1: a routine that ends on its third frame gives 3.
int step_run(const std::function<void()>& routine, int max_frames) {
  for (int i = 1; i <= max_frames; ++i)
    if (step_frame(routine)) return i;
  return -1;
}

// Maps the raw page value back to one of the 16 base colours by linear search, and the first match
// wins.
int pixel(int x, int y) {
  const uint32_t v = vk::draw_target->row(y)[x];
  for (int i = 0; i < 16; ++i)
    if (vk::BASE_COLOR_VALUES[i] == v) return i;
  return -1;
}

void texts_clear() {
  vk::text_log_reset();
  // The log is turned on after the reset so that later text draws are recorded.
  vk::text_log_on = 1;
}

std::vector<drawn_text> texts() {
  std::vector<drawn_text> out;
  // Bounded by both the logged count and LABEL_COUNT.
  for (int i = 0; i < vk::text_log_count && i < vk::LABEL_COUNT; ++i) {
    const vk::item_label_rec& l = vk::item_label_table[i];
    drawn_text t;
    t.col = l.col;
    t.y = l.y;
    t.colour = l.colour;
    t.flags = l.flags;
    t.text = l.text;
    // Leading spaces move into the column: "  ABC" at column 10 becomes "ABC" at 12. A text of
    // spaces only is left as drawn.
    size_t lead = t.text.find_first_not_of(' ');
    if (lead != std::string::npos && lead > 0) {
      t.col += static_cast<int>(lead);
      t.text = t.text.substr(lead);
    }
    out.push_back(t);
  }
  return out;
}

// The last matching text wins; with none, every field stays at -1 and the text is empty.
drawn_text text_find(const std::string& text) {
  drawn_text found;
  for (const drawn_text& t : texts())
    if (t.text == text) found = t;
  return found;
}

void page_dump(harness::Game& game, const std::string& name) {
  const char* dir = std::getenv("VK_BATTLE_DUMPS");
  // Writes nothing unless VK_BATTLE_DUMPS is set and not empty.
  if (dir == nullptr || dir[0] == 0) return;
  vk::compose_and_present();
  EXPECT_TRUE(game.backend().dump_frame((std::string(dir) + "/" + name + ".png").c_str()));
}

void battle_hex_make() {
  vk::troop_rec& t = vk::troop_table[0];
  t.side = 1;
  t.planes = 2;
  t.x = t.y = 20;
  t.level = 3;
  std::strcpy(t.type_name, "FIGHTER");
  std::strcpy(t.name, "1ST WING");
  // Troop 0 is loaded only after its fields are set, so the working copy holds them; troop 1 is
  // never loaded.
  vk::cur_troop_load(0);
  vk::troop_rec& e = vk::troop_table[1];
  e.side = 2;
  e.planes = 2;
  e.x = e.y = 20;
  std::strcpy(e.type_name, "BOMBER");
  vk::base_rec& b = vk::base_table[4];
  b.side = 2;
  b.x = b.y = 20;
  std::strcpy(b.name, "FLAK SITE");
  vk::town_rec& w = vk::town_table[5];
  w.code = vk::TOWN_CODE_FIRST + 8 * 2 + vk::TOWN_FACTORY;
  w.owner = 2;
  w.x = w.y = 20;
  w.strength = vk::town_strength_max[vk::TOWN_FACTORY];
}

// Raw bytes of each table in a fixed order, so two snapshots compare byte for byte, padding
// included. scratch_troop and war_history are not part of it.
std::vector<uint8_t> world_bytes() {
  std::vector<uint8_t> s;
  auto add = [&s](const void* p, size_t n) {
    size_t at = s.size();
    s.resize(at + n);
    std::memcpy(s.data() + at, p, n);
  };
  add(vk::troop_table, sizeof(vk::troop_table));
  add(&vk::cur_troop, sizeof(vk::cur_troop));
  add(vk::town_table, sizeof(vk::town_table));
  add(vk::base_table, sizeof(vk::base_table));
  add(vk::missile_table, sizeof(vk::missile_table));
  add(&vk::map_hdr, sizeof(vk::map_hdr));
  add(vk::terrain_map, sizeof(vk::terrain_map));
  add(vk::hex_flags, sizeof(vk::hex_flags));
  add(vk::search_map, sizeof(vk::search_map));
  add(vk::threat_map, sizeof(vk::threat_map));
  add(&vk::rand_seed, sizeof(vk::rand_seed));
  return s;
}

}  // namespace battletest
