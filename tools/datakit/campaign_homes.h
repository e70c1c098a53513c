// Where each nation's homeland lies on the maps of a campaign. A player who flies for a nation
// from map to map, against the same enemies, meets them where the earlier maps and the texts put
// them only if every nation keeps its side of the map: its homeland must lie toward the same
// point of the compass on each map it appears on.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "map_source.h"

namespace datakit {

// The eight points of the compass, clockwise from the north.
enum HomePoint : int {
  HOME_NORTH,
  HOME_NORTH_EAST,
  HOME_EAST,
  HOME_SOUTH_EAST,
  HOME_SOUTH,
  HOME_SOUTH_WEST,
  HOME_WEST,
  HOME_NORTH_WEST,
  HOME_POINTS,
  HOME_NONE = HOME_POINTS,  // the nation holds no building on the map
};

// The point nearest to the way from the map's centre to the centre of the nation's building
// value: every building of its sides weighted as a defeat counts it, row 0 the north, odd rows
// half a column east.
HomePoint home_point(const MapSource& m, int nation);
const char* home_point_name(HomePoint p);

// Every nation that holds buildings on two or more of the maps (numbers in campaign order, each
// loaded in `sources`) has its homeland toward one of north, east, south and west on all of them,
// a point between two counting for both (north-west is north and west). Empty when sound, else
// the nation and where its homeland lies on each map.
std::string campaign_homes_check(const std::vector<int>& maps,
                                 const std::map<int, MapSource>& sources);

}  // namespace datakit
