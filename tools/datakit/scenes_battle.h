// The ground chips the battle scenes are built from and the scene file (TOWNTEBL.VKD) with the
// picture files the battle views open unread.
#pragma once
#include <cstdint>

#include "datakit.h"

namespace datakit {

// Chip numbers (chip k is cell k - 1 of the chip sheets).
enum Chip : uint8_t {
  CH_GRASS = 1,   // 1-6 meadow, 7-10 meadow with bushes
  CH_FIELD = 11,  // 11-16 fields, 17-20 hedged fields
  CH_ROAD_H = 21,
  CH_ROAD_V = 22,
  CH_ROAD_X = 23,
  CH_ROAD_TS = 24,  // a road from the left, right and below
  CH_ROAD_TN = 25,  // from the left, right and above
  CH_RAIL_H = 26,
  CH_RAIL_V = 27,
  CH_ROAD_RAIL = 28,  // a road crossing a railway
  CH_TRACK_H = 29,
  CH_TRACK_V = 30,
  CH_HOUSES = 31,  // 31-38 houses, 39 church, 40 gardens
  CH_CHURCH = 39,
  CH_GARDEN = 40,
  CH_BLOCK = 41,  // 41-45 city blocks
  CH_TOWER = 46,
  CH_PLAZA = 47,
  CH_PARK = 48,
  CH_AVENUE_H = 49,
  CH_AVENUE_V = 50,
  CH_HALL = 51,  // 51-52 long halls
  CH_SAWTOOTH = 53,
  CH_CHIMNEY = 54,
  CH_WAREHOUSE = 55,
  CH_YARD = 56,
  CH_TANK = 57,
  CH_TANKS = 58,
  CH_PIPES = 59,
  CH_CRACKER = 60,
  CH_RUNWAY = 61,
  CH_RUNWAY_MARK = 62,
  CH_RUNWAY_W = 63,
  CH_RUNWAY_E = 64,
  CH_TAXIWAY = 65,
  CH_APRON = 66,
  CH_HANGAR = 67,
  CH_CONTROL = 68,
  CH_PARKED = 69,
  CH_AIR_GRASS = 70,
  CH_WATER = 71,    // 71-72 water
  CH_SHORE_N = 73,  // land above, water below
  CH_SHORE_S = 74,  // water above, land below
  CH_SHORE_W = 75,  // land left
  CH_SHORE_E = 76,  // land right
  CH_BEACH = 77,
  CH_DEEP = 78,
  CH_REEDS = 79,
  CH_ISLET = 80,
  CH_FOREST = 81,  // 81-82 dense, 83-84 scattered, 85-88 mixed
  CH_GUN = 89,
  CH_PINES = 90,
  CH_SAND = 91,  // 91-94 sand, 95-97 dunes, 98-100 scrub
  CH_DUNES = 95,
  CH_SCRUB = 98,
  CH_ROCK = 101,  // 101-103 rocky ground, 104-106 slopes, 107-108 ridges, 109-110 peaks
  CH_SLOPE = 104,
  CH_RIDGE = 107,
  CH_PEAK = 109,
  CH_QUAY = 111,
  CH_QUAY_EDGE = 112,  // quay above, water below
  CH_PIER = 113,
  CH_SHIP = 114,
  CH_CRANE = 115,
  CH_DOCK_SHED = 116,
  CH_BOAT = 117,
  CH_DRY_DOCK = 118,
  CH_CRATES = 119,
  CH_GUN_SAND = 120,
  CH_RUBBLE = 121,
  CH_CRATER = 122,
  CH_BURNT = 123,
  CH_BUNKER = 124,
  CH_SANDBAGS = 125,
  CH_GUN_ROCK = 126,
  CH_RAIL_YARD = 127,
  CH_DERRICK = 128,
  CH_RADAR = 129,
  CH_FARM = 130,
};
constexpr int CHIP_MAX = 130;

// TOWNTEBL.VKD and the unread picture files of the battle views.
bool write_battle_scenes(Kit& kit);

}  // namespace datakit
