/*
 * Validates the blocks of a map, save or campaign file field by field, returning a short text that
 * names the first fault found or null when every check passes. Small helpers test one value each
 * (aircraft type, hex, signed position, target reference). Per-record checks for sides, towns,
 * troops, bases and salvos are built on them. The public checks loop over whole tables and return
 * the first non-null reason. game_image_check runs the header with saved true, then towns, troops,
 * bases and salvos in that order, and only then looks for a side under the player's control.
 */
#include "flow/file_checks.h"

#include "world/game_loop.h"

namespace vk {

namespace {

// Icons are compared with >=, so indexes 0 to MAP_ICONS - 1 pass.
constexpr int MAP_ICONS = 48;  // troop and salvo icons on the map

bool type_ok(int type) {
  // Type 0, the empty entry of the tables, passes, and so does PLANE_TYPES itself.
  return type >= 0 && type <= PLANE_TYPES;
}
bool hex_ok(int x, int y) {
  return hex_on_map(x, y);
}
// A signed position: on the map, or -1 -1 for none.
bool place_ok(int8_t x, int8_t y) {
  // With int8_t, a position of -1 and an on-map value is not "none", so it goes to hex_ok and
  // fails there.
  return (x == -1 && y == -1) || hex_ok(x, y);
}

// A target reference of a troop, base or salvo: kind and two bytes.
bool target_ok(uint8_t kind, uint8_t a, uint8_t b) {
  // The kind decides what the two bytes mean: for a point they are column and row, for the table
  // kinds only b is used as an index, and an unknown kind is refused.
  switch (kind) {
    case KIND_POINT: return a == 255 || (a < MAP_W && b < MAP_H);  // 255: no point
    case KIND_TROOP:
    case KIND_UFO: return b < TROOP_COUNT;
    case KIND_BASE: return b < BASE_COUNT;
    case KIND_MISSILE: return b < MISSILE_COUNT;
    case KIND_TOWN: return true;  // 0-255 is every town slot
    case KIND_NONE: return true;
    default: return false;
  }
}

// number is the side's own number 1-4, so an ally equal to it is refused; for example sides[2] is
// checked with number 3, and ally 3 fails while ally 0 passes.
const char* side_check(const side_rec& s, int number) {
  if (s.control > 2) return "side control outside 0-2";
  if (s.nation > NATION_COUNT) return "side nation outside 0-6";
  if (s.ally > SIDE_COUNT || (s.ally != 0 && s.ally == number)) return "side ally outside 0-4";
  // The slot range must end within the table: first 120 with max 40 ends at 160 and passes, while
  // max 41 fails.
  if (s.troop_first + s.troop_max > TROOP_COUNT) return "side troop slots beyond 160";
  for (const stock_rec& st : s.stock)
    if (!type_ok(st.type)) return "stock type outside 0-240";
  return nullptr;
}

const char* town_check(const town_rec& t) {
  // Code 0 is an empty town slot, so none of its other fields are checked.
  if (t.code == 0) return nullptr;
  if (t.code < TOWN_CODE_FIRST || t.code > 63) return "town code outside 24-63";
  // Only the low three bits of owner are compared; the upper bits are not checked here.
  if ((t.owner & 7) > SIDE_COUNT) return "town owner outside 0-4";
  if (!hex_ok(t.x, t.y)) return "town off the map";
  // The kind picks the one extra field checked: the stationed slots of an airport or the
  // production type of either factory kind; other kinds need nothing more.
  int kind = town_kind(t.code);
  if (kind == TOWN_AIRPORT) {
    for (uint8_t slot : t.slots)
      if (slot > TROOP_COUNT) return "airport slot outside 0-160";
  } else if ((kind == TOWN_BIG_FACTORY || kind == TOWN_FACTORY) && !type_ok(t.prod_type)) {
    return "factory type outside 0-240";
  }
  return nullptr;
}

const char* troop_check(const troop_rec& t) {
  if (t.side < 0 || t.side > SIDE_COUNT) return "troop side outside 0-4";
  // A troop of side 0 is an unused slot, and its other fields are accepted as they are.
  if (t.side == 0) return nullptr;
  if (!type_ok(t.type)) return "troop type outside 0-240";
  if (t.planes > TROOP_PLANES_MAX || t.planes_max > TROOP_PLANES_MAX)
    return "troop aircraft above 48";
  if (t.alt < ALT_NONE || t.alt > ALT_HIGH) return "troop band outside 0-4";
  if (t.icon >= MAP_ICONS) return "troop icon outside 0-47";
  if (!place_ok(t.x, t.y)) return "troop off the map";
  // -1 stands for no airport; any other value must be a town index.
  if (t.airport < -1 || t.airport >= TOWN_COUNT) return "troop airport outside the towns";
  if (t.level < 0 || t.level > 9) return "troop level outside 0-9";
  if (t.speed_mode > SPEED_FULL || t.flight_state > FLIGHT_GLIDE) return "troop state unknown";
  if (!mission_known(mission_of(t)) || t.mission_state > MSTATE_ALERT || t.phase > PHASE_HOME)
    return "troop mission unknown";
  // The target, destination and plan references each hold a kind and two bytes, and all three must
  // pass.
  if (!target_ok(t.target_kind, t.target_a, t.target_b) ||
      !target_ok(t.dest_kind, t.dest_a, t.dest_b) || !target_ok(t.plan_kind, t.plan_a, t.plan_b))
    return "troop target outside its table";
  for (int i = 0; i < ROUTE_POINTS; ++i) {
    uint8_t x = t.route[i][0], y = t.route[i][1];
    // x 255 marks an unused waypoint. Otherwise the high bit of x is masked off before the
    // compare, so 0x85 is tested as column 5, while y is compared in full.
    if (x != 255 && ((x & 0x7F) >= MAP_W || y >= MAP_H)) return "troop waypoint off the map";
  }
  // Whether a trail point is present is read from its x alone, so its y is tested only when that x
  // is not COORD_NONE.
  if ((t.prev_x != COORD_NONE && t.prev_x >= MAP_W) ||
      (t.prev2_x != COORD_NONE && t.prev2_x >= MAP_W))
    return "troop trail off the map";
  if ((t.prev_x != COORD_NONE && t.prev_y >= MAP_H) ||
      (t.prev2_x != COORD_NONE && t.prev2_y >= MAP_H))
    return "troop trail off the map";
  return nullptr;
}

const char* base_check(const base_rec& b) {
  if (b.side > SIDE_COUNT) return "base side outside 0-4";
  if (b.side == 0) return nullptr;
  if (!place_ok(b.x, b.y)) return "base off the map";
  if (b.bclass < BASE_GUN || b.bclass > BASE_MISSILE) return "base class outside 1-4";
  if (b.type >= BASE_TYPE_COUNT) return "base type outside 0-31";
  for (const base_mount_rec& m : b.mounts)
    if (m.wkind > WKIND_SSM) return "base weapon kind outside 0-9";
  if (!target_ok(b.order_kind, b.order_a, b.order_b)) return "base order outside its table";
  if (b.order_state > FIRE_ORDERED) return "base order state unknown";
  return nullptr;
}

const char* missile_check(const missile_rec& m) {
  if (m.side > SIDE_COUNT) return "salvo side outside 0-4";
  if (m.side == 0) return nullptr;
  if (!place_ok(m.x, m.y)) return "salvo off the map";
  if (!hex_ok(m.line_x, m.line_y)) return "salvo line off the map";
  if (m.alt > ALT_HIGH) return "salvo band outside 0-4";
  if (m.icon >= MAP_ICONS) return "salvo icon outside 0-47";
  // A salvo may not aim at a point. For every other kind only the index byte is read, so the 255
  // passed as a has no effect.
  if (m.target_kind == KIND_POINT || !target_ok(m.target_kind, 255, m.target))
    return "salvo target outside its table";
  // The launcher must be a troop or a base, each with an index inside its table; any other kind is
  // refused.
  if (m.from_kind == KIND_TROOP ? m.from >= TROOP_COUNT
                                : m.from_kind != KIND_BASE || m.from >= BASE_COUNT)
    return "salvo launcher outside its table";
  return nullptr;
}

}  // namespace

const char* map_header_check(const map_header& h, bool saved) {
  if (h.camp > CAMP_COUNT) return "campaign number outside 0-8";
  if (h.start_month < 1 || h.start_month > 12) return "start month outside 1-12";
  if (h.start_day < 1 || h.start_day > month_length(h.start_month)) return "start day not in month";
  // The 18:00 history row of the last day is row period + 1 of 180.
  if (h.period < 1 || h.period > HISTORY_DAYS - 2) return "period outside 1-178";
  if (h.map_no > FILE_NUMBER_MAX) return "map number outside 0-99";
  for (int s = 0; s < SIDE_COUNT; ++s)
    if (const char* why = side_check(h.sides[s], s + 1)) return why;
  for (int a = 0; a < SIDE_COUNT; ++a)
    for (int b = a + 1; b < SIDE_COUNT; ++b) {
      const side_rec &sa = h.sides[a], &sb = h.sides[b];
      // The ranges are half-open: first 0 with max 40 and first 40 with max 40 do not overlap,
      // since 40 < 40 is false. Sides with no slots are skipped.
      if (sa.troop_max && sb.troop_max && sa.troop_first < sb.troop_first + sb.troop_max &&
          sb.troop_first < sa.troop_first + sa.troop_max)
        return "side troop slots overlap";
    }
  // Everything below concerns the running clock and state, which only a saved game carries.
  if (!saved) return nullptr;
  if (h.month < 1 || h.month > 12 || h.day < 1 || h.day > month_length(h.month))
    return "date outside the calendar";
  if (h.hour > 23 || h.minute > 59 || h.tick > 5) return "clock outside the day";
  if (h.day_count >= HISTORY_DAYS - 1) return "day count beyond the history";
  if (h.weather > 7 || h.weather_next > 7) return "weather outside 0-7";
  // The tick loop resumes at a troop, a base or a salvo (or just past the last one).
  const int loop_sizes[] = {TROOP_COUNT, BASE_COUNT, MISSILE_COUNT};  // by tick_phase
  // The phase is tested before it indexes loop_sizes, and || stops there, so an unknown phase
  // never reads past the array; an index equal to the size passes.
  if (h.loop_phase > static_cast<uint8_t>(tick_phase::salvos) ||
      h.loop_index > loop_sizes[h.loop_phase])
    return "tick loop resume point unknown";
  return nullptr;
}

const char* deploy_table_check(const deploy_rec* deploy) {
  for (int i = 0; i < DEPLOY_COUNT; ++i) {
    const deploy_rec& d = deploy[i];
    if (!type_ok(d.type)) return "deploy type outside 0-240";
    // The type is checked before this skip, so even an empty entry must carry a valid type byte.
    if (d.type == 0) continue;
    if (d.side < 1 || d.side > SIDE_COUNT) return "deploy side outside 1-4";
    if (d.level > 9) return "deploy level outside 0-9";
    if (!hex_ok(d.x, d.y)) return "deploy airport off the map";
  }
  return nullptr;
}

const char* base_spots_check(const base_spot_rec* spots) {
  for (int i = 0; i < BASE_SPOT_COUNT; ++i) {
    const base_spot_rec& s = spots[i];
    // Side and class are checked on every spot, but the position only on spots that have a side.
    if (s.side > SIDE_COUNT || s.bclass > BASE_MISSILE) return "base spot side or class unknown";
    if (s.side != 0 && !hex_ok(s.x, s.y)) return "base spot off the map";
  }
  return nullptr;
}

const char* roster_check(const camp_roster& r) {
  if (r.side > SIDE_COUNT) return "roster side outside 0-4";
  if (r.camp > CAMP_COUNT) return "roster campaign outside 0-8";
  if (r.map_no > FILE_NUMBER_MAX) return "roster map outside 0-99";
  if (r.nation > NATION_COUNT) return "roster nation outside 0-6";
  for (const roster_stock_rec& s : r.stock)
    if (!type_ok(s.type)) return "roster stock type outside 0-240";
  // All ROSTER_UNITS entries are checked, empty ones too; type 0 passes type_ok.
  for (const roster_unit_rec& u : r.units) {
    if (!type_ok(u.type)) return "roster unit type outside 0-240";
    if (u.planes > TROOP_PLANES_MAX) return "roster unit aircraft above 48";
    if (u.level > 9) return "roster unit level outside 0-9";
    // troop_no holds a troop index + 1, so TROOP_COUNT itself passes.
    if (u.troop_no > TROOP_COUNT) return "roster unit troop outside 0-160";
  }
  return nullptr;
}

const char* game_image_check(const game_file_image& g) {
  if (const char* why = map_header_check(g.hdr, true)) return why;
  for (const town_rec& t : g.towns)
    if (const char* why = town_check(t)) return why;
  for (const troop_rec& t : g.troops)
    if (const char* why = troop_check(t)) return why;
  for (const base_rec& b : g.bases)
    if (const char* why = base_check(b)) return why;
  for (const missile_rec& m : g.missiles)
    if (const char* why = missile_check(m)) return why;
  // The game is played by the first side of the player's control.
  for (const side_rec& s : g.hdr.sides)
    if (s.control == 1) return nullptr;
  return "no side of the player";
}

}  // namespace vk
