// Cover of each side: what its troops, bases and buildings see around them.
#include "world/hex.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

const uint8_t side_bit_seen[5] = {0, 0x01, 0x02, 0x04, 0x08};
const uint8_t side_bit_radar[5] = {0, 0x10, 0x20, 0x40, 0x80};
const uint8_t side_bit_both[5] = {0, 0x11, 0x22, 0x44, 0x88};

namespace {

// Sight and, when it has one, radar of one object on a hex.
void cover_spread(int x, int y, int radar, int night, uint8_t seen_bit, uint8_t radar_bit) {
  if (!hex_on_map(x, y)) return;
  search_mark(x, y, night ? 0 : 1, seen_bit);
  if (radar != 0) search_mark(x, y, radar < RADAR_RADIUS_MAX ? radar : RADAR_RADIUS_MAX, radar_bit);
}

}  // namespace

void search_map_build(int side, int night) {
  if (side < 1 || side > SIDE_COUNT) return;
  const uint8_t seen_bit = side_bit_seen[side], radar_bit = side_bit_radar[side];
  const uint8_t keep = static_cast<uint8_t>(~(seen_bit | radar_bit));
  for (uint8_t& c : search_map) c &= keep;
  for (const troop_rec& t : troop_table)
    if (t.side == side && t.alt != 0 && t.planes != 0)
      cover_spread(t.x, t.y, t.radar, night, seen_bit, radar_bit);
  for (const base_rec& b : base_table)
    if (b.side == side && b.alt != 0 && b.count != 0)
      cover_spread(b.x, b.y, b.radar, night, seen_bit, radar_bit);
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    // A building of an eliminated side carries TOWN_OUT and so never equals the side.
    if (t.code >= TOWN_CODE_OWNED && t.owner == side) cover_spread(t.x, t.y, 0, night, seen_bit, 0);
  }
}

int16_t blink_on = 0;

// Callers pass 0 to stop the blinking and 20, 40 or 50 to start it.
void blink_set(int on) {
  blink_on = static_cast<int16_t>(on);
}

void search_map_update(int side) {
  if (side == 0) {
    for (int s = 1; s <= SIDE_COUNT; ++s) search_map_build(s, night_flag);
    return;
  }
  search_map_build(side, night_flag);
}

}  // namespace vk
