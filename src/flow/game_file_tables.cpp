// The tables that only the map and campaign files carry, and the rosters of the campaign.
#include <cstring>

#include "flow/game_files.h"
#include "world/world_seam.h"

namespace vk {

deploy_rec deploy_table[DEPLOY_COUNT];
base_spot_rec base_spot_table[BASE_SPOT_COUNT];
camp_roster roster_camp;
camp_roster roster_next;
camp_roster roster_solo;
camp_roster roster_temp;
camp_roster* roster_ptr = &roster_solo;
map_header file_hdr;

void map_file_tables_clear() {
  std::memset(deploy_table, 0, sizeof(deploy_table));
  std::memset(base_spot_table, 0, sizeof(base_spot_table));
}

void game_files_clear() {
  map_file_tables_clear();
  std::memset(&roster_camp, 0, sizeof(roster_camp));
  std::memset(&roster_next, 0, sizeof(roster_next));
  std::memset(&roster_solo, 0, sizeof(roster_solo));
  std::memset(&roster_temp, 0, sizeof(roster_temp));
  roster_ptr = &roster_solo;
  std::memset(&file_hdr, 0, sizeof(file_hdr));
}

}  // namespace vk
