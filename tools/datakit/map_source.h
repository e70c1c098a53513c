// Scenario maps as readable text (data/maps/map_nn.txt): header, sides, buildings, base spots,
// roads, railways and 64 terrain rows. The parser turns one source into a plain description and
// checks every rule the game's map loader and automatic deployment rely on.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/plane.h"

namespace vk {
struct map_file_image;
}

namespace datakit {

constexpr int MAP_SIZE = 64;
constexpr int MAP_PLAY_MIN = 2;
constexpr int MAP_PLAY_MAX = 61;
constexpr int MAP_SIDES = 4;
constexpr int MAP_TROOP_SLOTS = 160;
constexpr int MAP_STOCK_MAX = 24;
constexpr int MAP_BUILDINGS_MAX = 255;
constexpr int MAP_SPOTS_MAX = 100;
constexpr int MAP_BASES_MAX = 100;
constexpr int MAP_AIRPORT_TROOPS = 4;
constexpr int MAP_SPOT_RADIUS = 3;
constexpr uint8_t TERRAIN_ROAD = 0x40;
constexpr uint8_t TERRAIN_RAILWAY = 0x80;

// Building kinds, as the low three bits of a building's terrain code.
enum MapTownKind : int {
  KIND_BIG_CITY = 0,
  KIND_CITY,
  KIND_TOWN,
  KIND_BIG_FACTORY,
  KIND_FACTORY,
  KIND_REFINERY,
  KIND_AIRPORT,
  KIND_PORT,
};

struct MapStock {
  int type = 0;   // aircraft type id 1-240 of the era's file
  int count = 0;  // reserve aircraft
  int dev = 0;    // development days left; 0 available
};

struct MapDeploy {
  int type = 0;      // aircraft type id
  int level = 0;     // training level
  int x = 0, y = 0;  // the airport the troop starts at
};

struct MapSide {
  std::string name;  // Shift-JIS
  int nation = 0;    // 1-6; 0 = not in play
  int control = 0;   // 0 the player may take it, 2 computer only
  int ally = 0;      // allied side 1-4; 0 none
  int32_t materials = 0;
  int32_t fuel = 0;
  bool defeat_period = false;       // loses when the period ends
  bool defeat_ally = false;         // falls when its ally falls
  uint8_t defeat_bases = 0;         // bit k-1: losing every base of class k defeats
  int town_damage_limit = 0;        // building damage % that defeats; 0 none
  uint8_t town_kind_mask = 0;       // bit k: losing every building of kind k defeats
  int troop_damage_limit = 0;       // troop loss % that defeats; 0 none
  std::array<int, 4> base_count{};  // bases of class 1-4 made at set-up
  std::vector<MapStock> stock;
  int troop_first = 0;
  int troop_max = 0;
  std::vector<MapDeploy> deploy;
  std::array<int, 8> town_count{};  // buildings per kind, counted from the buildings
};

struct MapBuilding {
  int x = 0, y = 0;
  int kind = 0;    // MapTownKind
  int owner = 0;   // 0 neutral, 1-4
  int ground = 0;  // the terrain code the building stands on (set by the parser)
};

struct MapSpot {
  int side = 0;
  int bclass = 0;  // base class 1-4
  int x = 0, y = 0;
};

struct MapSource {
  int number = 0;                   // MAP_nn
  std::string title;                // Shift-JIS
  std::array<std::string, 4> desc;  // Shift-JIS description lines
  int start_year = 0, start_month = 0, start_day = 0;
  int period = 0;  // days
  int era = 0;     // 0 before 1960, 1 from 1960
  // A map of the campaigns only: left out of the single-map table until a campaign unlocks it.
  bool campaign_only = false;
  std::array<MapSide, MAP_SIDES> sides;
  std::vector<MapBuilding> buildings;  // in map order (row by row) after parsing
  std::vector<MapSpot> spots;
  // Terrain bytes y * 64 + x: code 1-23, buildings 24 + 8 x owner + kind, road 0x40, railway 0x80.
  std::array<uint8_t, MAP_SIZE * MAP_SIZE> terrain{};
};

// Terrain letters of the sources, indexed by code 1-23 (index 0 unused).
extern const char map_terrain_letters[24];
// Codes on which a ground position may stand.
bool map_terrain_takes_base(int code);
bool map_terrain_is_water(int code);
int map_hex_distance(int x1, int y1, int x2, int y2);
// The nation's word in the sources ("germany"), for the kit's messages.
const char* map_nation_name(int nation);

// Parses one source; false with error "line N: ..." on the first fault of form.
bool map_source_parse(const std::string& text, MapSource& out, std::string& error);
// Every rule of a playable scenario; the problems found, empty when the map is sound.
std::vector<std::string> map_source_check(const MapSource& map);
// Reads and parses a file.
bool map_source_load(const std::string& path, MapSource& out, std::string& error);

// The map's aircraft against the era's types: each of the side's nation, in service at the start
// when stocked or deployed, and not ready before its service date when still to be developed;
// false with error naming the first that is not.
bool map_types_check(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES],
                     std::string& error);

// What one side's bombers reach of one enemy side: the computer bombs only buildings within the
// bombing radius of a bomber's own airport, and wrecked buildings stay wrecked.
struct MapReach {
  int side = 0, enemy = 0;
  int percent = 0;     // of the enemy's building value (the weights its defeat counts)
  int needed = 0;      // the enemy's building damage % that defeats it; 0 none
  bool falls = false;  // wrecking what the side and its ally reach defeats the enemy
};
// The bombing radius of a type: two fifths of the hexes its bombing loadout's fuel lasts at
// cruise; 0 for a type that does not bomb buildings.
int map_bomb_radius(const vk::plane_rec& p);
// For each side in play and each of its enemies, what the side's airports reach with the
// bomb-capable types of the troops deployed there.
std::vector<MapReach> map_reach(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES]);
// A side that loses when the period ends must reach what each enemy's defeat needs; false with
// error naming the first that cannot.
bool map_reach_check(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES],
                     std::string& error);

struct Kit;
// The game's map file image of a checked source.
void map_image_build(const MapSource& m, vk::map_file_image& out);
// Compiles every data/maps/map_nn.txt into MAP/MAP_nn.VKM and writes the single-map table
// MAP/CAMP09.VKT that offers them; false with kit.error on the first fault.
bool write_maps(Kit& kit);

}  // namespace datakit
