// The deployment records of the map file and the position cells of the deployment screen,
// defined here until the map files and the deployment screen land.
#include "flow/auto_deploy.h"
#include "world/hex.h"
#include "world/world.h"

namespace vk {

namespace {

// Terrain codes 0..23 on which a position may stand.
constexpr uint8_t base_terrain_ok[24] = {0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1,
                                         0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};

}  // namespace

void base_cells_mark(int side) {
  hex_marks_clear();
  for (const town_rec& b : town_table)
    if ((b.code & 0x3f) >= TOWN_CODE_OWNED && b.owner == side) hex_mark_radius(b.x, b.y, 3);
  for (int i = 0; i < MAP_CELLS; ++i) {
    if (!(hex_flags[i] & HEX_MARK)) continue;
    const int code = terrain_map[i] & 0x3f;
    if ((hex_flags[i] & HEX_BASE) || code >= 24 || base_terrain_ok[code] == 0)
      hex_flags[i] &= static_cast<uint8_t>(~HEX_MARK);
  }
}

}  // namespace vk
