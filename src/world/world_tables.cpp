// The world tables, defined once, and their clearing.
#include <cstring>

#include "world/game_loop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

troop_rec troop_table[TROOP_COUNT];
troop_rec cur_troop;
int16_t cur_troop_index = -1;
troop_rec scratch_troop;

town_rec town_table[TOWN_COUNT];
map_header map_hdr;
// An alias of map_hdr.sides, so clearing map_hdr clears the sides too.
side_rec* const side_table = map_hdr.sides;
uint8_t terrain_map[MAP_CELLS];
uint8_t hex_flags[MAP_CELLS];
uint8_t search_map[MAP_CELLS];
uint8_t threat_map[MAP_CELLS];

base_rec base_table[BASE_COUNT];
missile_rec missile_table[MISSILE_COUNT];
history_rec war_history[HISTORY_DAYS][4];

// Both troop copies are zeroed and cur_troop_index is set to -1, so cur_troop_store writes nothing
// until the next cur_troop_load.
void world_tables_clear() {
  std::memset(troop_table, 0, sizeof(troop_table));
  std::memset(&cur_troop, 0, sizeof(cur_troop));
  std::memset(&scratch_troop, 0, sizeof(scratch_troop));
  cur_troop_index = -1;
  std::memset(town_table, 0, sizeof(town_table));
  std::memset(&map_hdr, 0, sizeof(map_hdr));
  std::memset(terrain_map, 0, sizeof(terrain_map));
  std::memset(hex_flags, 0, sizeof(hex_flags));
  std::memset(search_map, 0, sizeof(search_map));
  std::memset(threat_map, 0, sizeof(threat_map));
  std::memset(base_table, 0, sizeof(base_table));
  std::memset(missile_table, 0, sizeof(missile_table));
  std::memset(war_history, 0, sizeof(war_history));
  map_file_tables_clear();
  game_loop_clear();
}

// An index outside the troop table leaves both the copy and the index as they were.
void cur_troop_load(int index) {
  if (index < 0 || index >= TROOP_COUNT) return;
  cur_troop = troop_table[index];
  cur_troop_index = static_cast<int16_t>(index);
}

// Writes the working copy back over troop_table[cur_troop_index]; nothing happens while no troop
// is loaded.
void cur_troop_store() {
  if (cur_troop_index < 0 || cur_troop_index >= TROOP_COUNT) return;
  troop_table[cur_troop_index] = cur_troop;
}

// One row of 4 entries per day; nullptr for a day outside 0 to HISTORY_DAYS-1.
history_rec* history_row(int day) {
  if (day < 0 || day >= HISTORY_DAYS) return nullptr;
  return war_history[day];
}

}  // namespace vk
