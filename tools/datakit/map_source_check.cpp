// The rules a scenario map must keep for the game's loader, its automatic deployment and a fair
// game: everything is checked, and every problem is reported by what and where.
#include <cstdio>
#include <set>
#include <string>

#include "map_source.h"

namespace datakit {

namespace {

// February has 28 days here, so a start on the 29th of February fails in every year.
const int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Unlike the parser it does not stop at the first fault: each part adds messages to problems_, and
// run() returns them all, empty when nothing was found.
class Checker {
 public:
  explicit Checker(const MapSource& m) : m_(m) {}

  // The parts only read the MapSource and share no state, so their order only sets the order of
  // the messages.
  std::vector<std::string> run() {
    header();
    terrain();
    buildings();
    sides();
    spots();
    return problems_;
  }

 private:
  const MapSource& m_;
  std::vector<std::string> problems_;

  void problem(const std::string& what) { problems_.push_back(what); }
  // 32 bytes hold two full ints with their parentheses and comma.
  static std::string at(int x, int y) {
    char text[32];
    std::snprintf(text, sizeof(text), "(%d,%d)", x, y);
    return text;
  }
  // With 2 and 61 as the limits, the two outer rings of hexes on each edge lie outside the play
  // area.
  static bool in_play_area(int x, int y) {
    return x >= MAP_PLAY_MIN && x <= MAP_PLAY_MAX && y >= MAP_PLAY_MIN && y <= MAP_PLAY_MAX;
  }
  // The 1-4 test also guards the index for owner and spot side numbers taken from the source.
  bool side_in_play(int s) const { return s >= 1 && s <= MAP_SIDES && m_.sides[s - 1].nation; }
  // A linear search that returns the first building on the hex.
  const MapBuilding* building_at(int x, int y) const {
    for (const MapBuilding& b : m_.buildings)
      if (b.x == x && b.y == y) return &b;
    return nullptr;
  }
  // Masks off the road and railway bits, leaving a terrain code or a building code of 24 and up.
  int code_at(int x, int y) const { return m_.terrain[y * MAP_SIZE + x] & 0x3F; }

  void header() {
    if (m_.number < 1 || m_.number > 99) problem("map number outside 1-99");
    if (m_.title.empty()) problem("no title");
    if (m_.start_year < 1900 || m_.start_year > 2155) problem("start year outside 1900-2155");
    if (m_.start_month < 1 || m_.start_month > 12)
      problem("start month outside 1-12");
    else if (m_.start_day < 1 || m_.start_day > MONTH_DAYS[m_.start_month - 1])
      problem("start day not in its month");
    if (m_.period < 1 || m_.period > 178) problem("period outside 1-178 days");
    // Era 1 is required from 1960 on and era 0 before it.
    int era = m_.start_year >= 1960 ? 1 : 0;
    if (m_.era != era) problem("era " + std::to_string(m_.era) + " does not match the start year");
  }

  // Reports only the first hex whose low six bits are 0 and then stops, so a bad map gives one
  // message and not one per hex.
  void terrain() {
    for (int i = 0; i < MAP_SIZE * MAP_SIZE; ++i)
      if ((m_.terrain[i] & 0x3F) == 0) {
        problem("terrain code 0 at " + at(i % MAP_SIZE, i / MAP_SIZE));
        return;
      }
  }

  // Each building is also checked against the hexes already used, so the second building on a hex
  // is the one reported.
  void buildings() {
    if (m_.buildings.size() > MAP_BUILDINGS_MAX)
      problem(std::to_string(m_.buildings.size()) + " buildings, more than 255");
    std::set<int> hexes;
    for (const MapBuilding& b : m_.buildings) {
      std::string where = "building at " + at(b.x, b.y);
      if (!in_play_area(b.x, b.y)) problem(where + " outside the play area 2-61");
      if (!hexes.insert(b.y * MAP_SIZE + b.x).second) problem(where + " shares its hex");
      if (b.owner && !side_in_play(b.owner))
        problem(where + " belongs to side " + std::to_string(b.owner) + ", not in play");
      // A ground of 24 or more means another building lay under this one, and it is reported with
      // the same message as water.
      if (b.ground >= 24 || map_terrain_is_water(b.ground)) problem(where + " stands in water");
      if (b.kind == KIND_PORT && !water_beside(b.x, b.y)) problem(where + ": a port without water");
    }
  }

  // Scans the 3x3 square of offset neighbours and keeps those at hex distance 1, because only six
  // of the eight are real neighbours and which six depends on whether the row is odd.
  bool water_beside(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int nx = x + dx, ny = y + dy;
        if ((dx || dy) && nx >= 0 && nx < MAP_SIZE && ny >= 0 && ny < MAP_SIZE &&
            map_hex_distance(x, y, nx, ny) == 1 && map_terrain_is_water(code_at(nx, ny)))
          return true;
      }
    return false;
  }

  // Walks sides 1-4 once, gathering totals that are checked after the loop: sides in play, sides
  // the player may take, bases, deploy records and claimed troop slots.
  void sides() {
    int in_play = 0, choosable = 0;
    // One flag for each shared troop slot 0-159, set as each side claims its range, so a later
    // side that reuses a slot is caught.
    bool slots[MAP_TROOP_SLOTS] = {};
    int bases = 0, deploys = 0;
    for (int s = 1; s <= MAP_SIDES; ++s) {
      const MapSide& side = m_.sides[s - 1];
      std::string who = "side " + std::to_string(s);
      // A side without a nation is out of play, but it may still not hold stock, deploys or troop
      // slots.
      if (!side.nation) {
        if (!side.stock.empty() || !side.deploy.empty() || side.troop_max)
          problem(who + " has forces but no nation");
        continue;
      }
      ++in_play;
      if (side.control == 0) ++choosable;
      if (side.control != 0 && side.control != 2) problem(who + ": control is 0 or 2");
      if (side.name.empty()) problem(who + " has no name");
      if (side.ally) {
        // Alliances must be mutual: if side 1 names ally 3, side 3 must name ally 1.
        if (side.ally == s || !side_in_play(side.ally))
          problem(who + " allied to a side not in play");
        else if (m_.sides[side.ally - 1].ally != s)
          problem(who + ": its ally is not allied back");
      }
      if (side.materials <= 0) problem(who + " has no materials");
      if (side.fuel < 0 || side.fuel > 500000) problem(who + ": fuel outside 0-500000");
      // At least one defeat condition must be set.
      if (!side.defeat_period && !side.town_damage_limit && !side.town_kind_mask &&
          !side.troop_damage_limit && !side.defeat_bases)
        problem(who + " can never be defeated");
      stock(who, side);
      if (side.troop_max < 1) problem(who + " has no troop slots");
      // troop_first 150 with troop_max 12 ends at slot 162 and fails. A range inside 0-159 is
      // marked slot by slot, and the first clash is reported once.
      if (side.troop_first < 0 || side.troop_first + side.troop_max > MAP_TROOP_SLOTS) {
        problem(who + ": troop slots end beyond 160");
      } else {
        for (int i = side.troop_first; i < side.troop_first + side.troop_max; ++i) {
          if (slots[i]) {
            problem(who + ": troop slots overlap another side's");
            break;
          }
          slots[i] = true;
        }
      }
      for (int k = 0; k < 4; ++k) {
        if (side.base_count[k] < 0) problem(who + ": negative base count");
        bases += side.base_count[k];
      }
      deploys += static_cast<int>(side.deploy.size());
      forces(who, s, side);
    }
    if (in_play < 2) problem("fewer than two sides with a nation");
    if (!choosable) problem("no side the player may take");
    if (bases > MAP_BASES_MAX) problem("more than 100 bases");
    if (deploys > MAP_TROOP_SLOTS) problem("more than 160 deploy records");
    if (m_.spots.size() > MAP_SPOTS_MAX) problem("more than 100 base spots");
  }

  // A side needs 1-24 stock entries with distinct type ids; the count and development days are
  // range-checked for each entry.
  void stock(const std::string& who, const MapSide& side) {
    if (side.stock.empty() || side.stock.size() > MAP_STOCK_MAX)
      problem(who + ": 1-24 stock types");
    std::set<int> types;
    for (const MapStock& st : side.stock) {
      if (st.type < 1 || st.type > 240) problem(who + ": stock type outside 1-240");
      if (!types.insert(st.type).second) problem(who + ": stock type listed twice");
      if (st.count < 0 || st.count > 9999) problem(who + ": stock count outside 0-9999");
      if (st.dev < 0 || st.dev > 0xFFFE) problem(who + ": development days out of range");
    }
  }

  // Counts the side's own buildings by kind, then checks every deploy record against its airports
  // and stock.
  void forces(const std::string& who, int s, const MapSide& side) {
    int airports = 0, factories = 0, refineries = 0, cities = 0;
    for (const MapBuilding& b : m_.buildings) {
      if (b.owner != s) continue;
      if (b.kind == KIND_AIRPORT) ++airports;
      if (b.kind == KIND_BIG_FACTORY || b.kind == KIND_FACTORY) ++factories;
      if (b.kind == KIND_REFINERY) ++refineries;
      // Kinds 0-2 (big city, city, town) all count as cities.
      if (b.kind <= KIND_TOWN) ++cities;
    }
    if (!airports || !factories || !refineries || !cities)
      problem(who + " needs airports, factories, refineries and cities");
    // Each airport takes at most four troops, so troop_max 10 needs at least three airports.
    if (airports * MAP_AIRPORT_TROOPS < side.troop_max)
      problem(who + ": too few airports for its troop slots");
    if (side.deploy.empty()) problem(who + " has no deploy records");
    if (static_cast<int>(side.deploy.size()) > side.troop_max)
      problem(who + ": more deploy records than troop slots");
    // Troops per hex for this side, indexed y * 64 + x.
    std::vector<int> per_airport(MAP_SIZE * MAP_SIZE, 0);
    for (const MapDeploy& d : side.deploy) {
      std::string where = who + ": deploy at " + at(d.x, d.y);
      // Coordinates off the map skip the lookup and count as no airport.
      const MapBuilding* b = d.x >= 0 && d.x < MAP_SIZE && d.y >= 0 && d.y < MAP_SIZE
                                 ? building_at(d.x, d.y)
                                 : nullptr;
      if (!b || b->kind != KIND_AIRPORT || b->owner != s) {
        problem(where + " is not at an own airport");
        continue;
      }
      // Reports only when an airport's count first reaches five, so a sixth troop there adds no
      // second message.
      if (++per_airport[d.y * MAP_SIZE + d.x] == MAP_AIRPORT_TROOPS + 1)
        problem(where + ": more than four troops at one airport");
      bool stocked = false;
      for (const MapStock& st : side.stock) stocked = stocked || st.type == d.type;
      if (!stocked) problem(where + ": type " + std::to_string(d.type) + " is not in the stock");
      if (d.level < 0 || d.level > 9) problem(where + ": training level outside 0-9");
    }
  }

  // A spot outside the play area is reported and skips the remaining checks.
  void spots() {
    std::set<int> hexes;
    for (const MapSpot& sp : m_.spots) {
      std::string where = "base spot at " + at(sp.x, sp.y);
      if (!side_in_play(sp.side)) problem(where + " for a side not in play");
      if (sp.bclass < 1 || sp.bclass > 4) problem(where + ": class outside 1-4");
      if (!in_play_area(sp.x, sp.y)) {
        problem(where + " outside the play area");
        continue;
      }
      if (!hexes.insert(sp.y * MAP_SIZE + sp.x).second) problem(where + " shares its hex");
      if (!map_terrain_takes_base(code_at(sp.x, sp.y)))
        problem(where + " on terrain that takes no position");
      // The spot must lie within MAP_SPOT_RADIUS (3) hexes of a building whose owner equals the
      // spot's side, of any kind.
      bool near = false;
      for (const MapBuilding& b : m_.buildings)
        near = near ||
               (b.owner == sp.side && map_hex_distance(b.x, b.y, sp.x, sp.y) <= MAP_SPOT_RADIUS);
      if (!near) problem(where + " further than three hexes from its side's buildings");
    }
  }
};

}  // namespace

// A new Checker for each call; the result lists every problem found.
std::vector<std::string> map_source_check(const MapSource& map) {
  return Checker(map).run();
}

}  // namespace datakit
