// The detection rings of a side and its ally: radar ranges of flying troops and placed bases, and
// by day the one-hex sight of troops, bases and owned buildings (by night only the buildings
// watch their own hex).
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "mapview/overlays.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int RADAR_COLOUR = COLOUR_WHITE;
constexpr int SIGHT_COLOUR = COLOUR_CYAN;

// The sight radius by day and night; 0 means no ring for troops and bases.
int sight_radius() {
  return night_flag ? 0 : 1;
}

}  // namespace

void range_rings_draw(int side, int kind) {
  if (side < 1 || side > SIDE_COUNT) return;
  side_rings_draw(side, kind);
  const int ally = side_table[side - 1].ally;
  if (ally >= 1 && ally <= SIDE_COUNT) side_rings_draw(ally, kind);
}

void side_rings_draw(int side, int kind) {
  if (side < 1 || side > SIDE_COUNT) return;
  const bool radar = kind == 0;
  for (const troop_rec& t : troop_table) {
    if (t.side != side || t.alt == ALT_NONE || t.planes == 0 || t.x < 0) continue;
    const int r = radar ? t.radar : sight_radius();
    if (r > 0) hex_ring_draw(t.x, t.y, r, DASH_RING, radar ? RADAR_COLOUR : SIGHT_COLOUR);
  }
  for (const base_rec& b : base_table) {
    if (b.side != side || b.count == 0 || b.x < 0) continue;
    const int r = radar ? b.radar : sight_radius();
    if (r > 0) hex_ring_draw(b.x, b.y, r, DASH_HOME, radar ? RADAR_COLOUR : SIGHT_COLOUR);
  }
  if (radar) return;
  for (const town_rec& t : town_table) {
    if (t.owner != side || t.code < TOWN_CODE_OWNED) continue;
    hex_ring_draw(t.x, t.y, sight_radius(), DASH_HOME, SIGHT_COLOUR);
  }
}

}  // namespace vk
