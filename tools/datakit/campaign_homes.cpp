/*
 * Finds the compass point each nation's homeland lies toward on a map, and checks that a campaign
 * keeps it consistent. home_point averages the positions of the nation's buildings, weighted by
 * town_weight, and rounds the direction from the map centre to the nearest eighth of a turn.
 * campaign_homes_check calls it per nation on each loaded map. It then asks that one main point
 * cover them all.
 */
#include "campaign_homes.h"

#include <cmath>

#include "world/town.h"

namespace datakit {

namespace {

// Indexed by HomePoint; the last entry names HOME_NONE.
constexpr const char* POINT_NAMES[HOME_POINTS + 1] = {"north",      "north-east", "east",
                                                      "south-east", "south",      "south-west",
                                                      "west",       "north-west", "nowhere"};
constexpr HomePoint MAIN_POINTS[] = {HOME_NORTH, HOME_EAST, HOME_SOUTH, HOME_WEST};

// The centre of the map's hexes: columns 0-63 (odd rows half a column further), rows 0-63.
constexpr double CENTRE_X = (MAP_SIZE - 1) / 2.0 + 0.25;
constexpr double CENTRE_Y = (MAP_SIZE - 1) / 2.0;

// Whether p lies toward the main point: on it or on a point beside it.
bool toward(HomePoint p, HomePoint main) {
  // Adding HOME_POINTS keeps the difference non-negative: north-west (7) against north (0) gives
  // 7, one step away. HOME_NONE (8) against north would give 0, hence the explicit test.
  const int apart = (p - main + HOME_POINTS) % HOME_POINTS;
  return p != HOME_NONE && (apart <= 1 || apart == HOME_POINTS - 1);
}

}  // namespace

HomePoint home_point(const MapSource& m, int nation) {
  double weight = 0, x = 0, y = 0;
  for (const MapBuilding& b : m.buildings) {
    // Buildings with no side in 1..MAP_SIDES, or of another nation's side, are skipped.
    if (b.owner < 1 || b.owner > MAP_SIDES || m.sides[b.owner - 1].nation != nation) continue;
    const double w = vk::town_weight[b.kind];
    weight += w;
    x += w * (b.x + ((b.y & 1) ? 0.5 : 0.0));
    y += w * b.y;
  }
  if (weight <= 0) return HOME_NONE;
  // Clockwise from the north, in eighths of a turn.
  const double east = x / weight - CENTRE_X, south = y / weight - CENTRE_Y;
  // North (east 0, south negative) gives 0 and due east 2. Due south may give 4 or -4, and due
  // west -2, which becomes 6 after the modulo.
  const double eighths = std::atan2(east, -south) / (M_PI / 4);
  return static_cast<HomePoint>((static_cast<int>(std::lround(eighths)) + HOME_POINTS) %
                                HOME_POINTS);
}

const char* home_point_name(HomePoint p) {
  // Any value outside 0..HOME_POINTS reads as "nowhere".
  return POINT_NAMES[p >= 0 && p <= HOME_POINTS ? p : HOME_NONE];
}

std::string campaign_homes_check(const std::vector<int>& maps,
                                 const std::map<int, MapSource>& sources) {
  for (int nation = 1; nation <= vk::NATION_COUNT; ++nation) {
    std::vector<std::pair<int, HomePoint>> homes;
    for (int map : maps) {
      const auto found = sources.find(map);
      if (found == sources.end()) continue;
      const HomePoint p = home_point(found->second, nation);
      if (p != HOME_NONE) homes.emplace_back(map, p);
    }
    if (homes.size() < 2) continue;
    bool agree = false;
    // Homes north-east and north-west both pass through north; north-east and south-west share no
    // main point.
    for (HomePoint main : MAIN_POINTS) {
      bool all = true;
      for (const auto& [map, p] : homes) all = all && toward(p, main);
      agree = agree || all;
    }
    if (agree) continue;
    std::string where;
    for (const auto& [map, p] : homes)
      where += (where.empty() ? "" : ", ") + std::string("map ") + std::to_string(map) + " " +
               home_point_name(p);
    // Stops at the first nation that fails; later nations go unchecked.
    return std::string(map_nation_name(nation)) +
           "'s homeland lies toward no one of north, east, south and west on all its maps of "
           "the campaign: " +
           where;
  }
  return {};
}

}  // namespace datakit
