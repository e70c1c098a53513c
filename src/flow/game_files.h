// The map, saved-game and campaign files: their names, the records only they carry (the campaign
// roster, the initial deployment and the predefined base places) and their layouts, block by
// block. Every file is little-endian, its blocks written one after the other with no gap.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/world.h"

namespace vk {

constexpr int ROSTER_STOCKS = 64;
constexpr int ROSTER_UNITS = 64;
constexpr int ROSTER_DEPLOYABLE = 60;  // the first 60 units can be deployed
constexpr int DEPLOY_COUNT = 160;
constexpr int BASE_SPOT_COUNT = 100;
constexpr int FILE_NUMBER_MAX = 99;  // the numbers a list offers: 1-99
constexpr int SAVE_SLOTS = 10;
constexpr int CAMP_COUNT = 8;
constexpr int FILE_NAME_LEN = 24;

// File kinds of file_name_make.
enum file_kind : int { FILE_MAP = 0, FILE_GAME = 1, FILE_CAMP = 2, FILE_SCRIPT = 3 };
constexpr int CAMP_TABLE_SCRIPT = 9;  // CAMP09.VKT holds the single-map table

#pragma pack(push, 1)
struct roster_stock_rec {
  uint8_t type;       // aircraft type id; 0 = empty
  uint8_t factories;  // factories assigned to the type
  int16_t count;      // reserve aircraft
  int16_t dev;        // development days left; 0 = available
};

struct roster_unit_rec {
  char name[16];
  uint8_t planes;
  uint8_t type;  // aircraft type id; 0 = empty entry
  uint8_t icon;
  uint8_t class_flags;
  uint8_t level;
  uint8_t exp;
  uint8_t maps;  // maps survived
  int16_t sorties;
  int16_t kills;
  int16_t losses;
  int16_t replaced;
  int16_t strikes;
  uint8_t reserved33[5];
  uint8_t troop_no;  // troop_table index + 1 while deployed; 0 = not deployed
  uint8_t reserved39;
};

// The player's army carried from map to map.
struct camp_roster {
  char title[32];  // campaign title
  uint8_t side;    // the player's side 1-4; 0 = between maps
  uint8_t camp;    // campaign number 1-8
  uint8_t map_no;  // current map, or between maps the next one; 0 none
  uint8_t nation;  // the player's nation 1-6
  int32_t fuel;    // the player's fuel carried to the next map
  uint8_t reserved40[8];
  char map_title[32];
  uint8_t reserved80[48];
  roster_stock_rec stock[ROSTER_STOCKS];
  roster_unit_rec units[ROSTER_UNITS];
};

// A troop of the map's initial deployment.
struct deploy_rec {
  uint8_t type;  // aircraft type id; 0 = empty entry
  uint8_t side;  // 1-4
  uint8_t level;
  uint8_t unread3;
  uint8_t x;  // the airport the troop starts at
  uint8_t y;
};

// A predefined place for a base.
struct base_spot_rec {
  uint8_t side;
  uint8_t bclass;
  uint8_t x;
  uint8_t y;
};

// MAP_nn.VKM, 6480 bytes.
struct map_file_image {
  map_header hdr;
  uint8_t terrain[MAP_CELLS];
  deploy_rec deploy[DEPLOY_COUNT];
  base_spot_rec spots[BASE_SPOT_COUNT];
};

// GAMEnn.VKM, 63,264 bytes; also the body of a campaign save in the full form.
struct game_file_image {
  map_header hdr;
  uint8_t terrain[MAP_CELLS];
  uint8_t flags[MAP_CELLS];
  town_rec towns[TOWN_COUNT];
  troop_rec troops[TROOP_COUNT];
  base_rec bases[BASE_COUNT];
  missile_rec missiles[MISSILE_COUNT];
  history_rec history[HISTORY_DAYS][4];
};

// CAMPnn.VKM, full form (roster side 1-4), 66,336 bytes.
struct camp_full_image {
  camp_roster roster;
  game_file_image game;
};

// CAMPnn.VKM between maps (roster side 0) and the long TEMP.VKM, 9152 bytes: the roster and the
// next map's header, terrain and deployment.
struct camp_next_image {
  camp_roster roster;
  map_header hdr;
  uint8_t terrain[MAP_CELLS];
  deploy_rec deploy[DEPLOY_COUNT];
};
#pragma pack(pop)

static_assert(sizeof(roster_stock_rec) == 6);
static_assert(offsetof(roster_stock_rec, factories) == 1);
static_assert(offsetof(roster_stock_rec, count) == 2 && offsetof(roster_stock_rec, dev) == 4);

static_assert(sizeof(roster_unit_rec) == 40);
static_assert(offsetof(roster_unit_rec, planes) == 16 && offsetof(roster_unit_rec, type) == 17);
static_assert(offsetof(roster_unit_rec, icon) == 18);
static_assert(offsetof(roster_unit_rec, class_flags) == 19);
static_assert(offsetof(roster_unit_rec, level) == 20 && offsetof(roster_unit_rec, exp) == 21);
static_assert(offsetof(roster_unit_rec, maps) == 22 && offsetof(roster_unit_rec, sorties) == 23);
static_assert(offsetof(roster_unit_rec, kills) == 25 && offsetof(roster_unit_rec, losses) == 27);
static_assert(offsetof(roster_unit_rec, replaced) == 29);
static_assert(offsetof(roster_unit_rec, strikes) == 31);
static_assert(offsetof(roster_unit_rec, reserved33) == 33);
static_assert(offsetof(roster_unit_rec, troop_no) == 38);
static_assert(offsetof(roster_unit_rec, reserved39) == 39);

static_assert(sizeof(camp_roster) == 3072);
static_assert(offsetof(camp_roster, side) == 32 && offsetof(camp_roster, camp) == 33);
static_assert(offsetof(camp_roster, map_no) == 34 && offsetof(camp_roster, nation) == 35);
static_assert(offsetof(camp_roster, fuel) == 36 && offsetof(camp_roster, reserved40) == 40);
static_assert(offsetof(camp_roster, map_title) == 48);
static_assert(offsetof(camp_roster, reserved80) == 80);
static_assert(offsetof(camp_roster, stock) == 128 && offsetof(camp_roster, units) == 512);

static_assert(sizeof(deploy_rec) == 6);
static_assert(offsetof(deploy_rec, side) == 1 && offsetof(deploy_rec, level) == 2);
static_assert(offsetof(deploy_rec, unread3) == 3);
static_assert(offsetof(deploy_rec, x) == 4 && offsetof(deploy_rec, y) == 5);
static_assert(sizeof(base_spot_rec) == 4);
static_assert(offsetof(base_spot_rec, bclass) == 1);
static_assert(offsetof(base_spot_rec, x) == 2 && offsetof(base_spot_rec, y) == 3);

static_assert(sizeof(map_file_image) == 6480);
static_assert(offsetof(map_file_image, terrain) == 1024);
static_assert(offsetof(map_file_image, deploy) == 5120);
static_assert(offsetof(map_file_image, spots) == 6080);

static_assert(sizeof(game_file_image) == 63264);
static_assert(offsetof(game_file_image, terrain) == 1024);
static_assert(offsetof(game_file_image, flags) == 5120);
static_assert(offsetof(game_file_image, towns) == 9216);
static_assert(offsetof(game_file_image, troops) == 12288);
static_assert(offsetof(game_file_image, bases) == 48128);
static_assert(offsetof(game_file_image, missiles) == 54528);
static_assert(offsetof(game_file_image, history) == 56064);

static_assert(sizeof(camp_full_image) == 66336);
static_assert(offsetof(camp_full_image, game) == 3072);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, terrain) == 4096);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, flags) == 8192);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, towns) == 12288);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, troops) == 15360);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, bases) == 51200);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, missiles) == 57600);
static_assert(offsetof(camp_full_image, game) + offsetof(game_file_image, history) == 59136);

static_assert(sizeof(camp_next_image) == 9152);
static_assert(offsetof(camp_next_image, hdr) == 3072);
static_assert(offsetof(camp_next_image, terrain) == 4096);
static_assert(offsetof(camp_next_image, deploy) == 8192);

constexpr size_t ROSTER_FILE_SIZE = sizeof(camp_roster);  // the short TEMP.VKM

// The map's initial deployment and base places, the rosters and the header a list read.
extern deploy_rec deploy_table[DEPLOY_COUNT];
extern base_spot_rec base_spot_table[BASE_SPOT_COUNT];
extern camp_roster roster_camp;  // built at a campaign's start
extern camp_roster roster_next;  // read for the next campaign map
extern camp_roster roster_solo;  // single-map game
extern camp_roster roster_temp;  // image of TEMP.VKM
extern camp_roster* roster_ptr;  // the one in use
extern map_header file_hdr;      // the header of the file a list or the ending read

// Builds the path of a file: kind FILE_MAP "A:MAP/MAP_nn.VKM", FILE_GAME "A:NEXT/GAMEnn.VKM",
// FILE_CAMP "A:NEXT/CAMPnn.VKM", FILE_SCRIPT "A:MAP/CAMPnn.VKT"; out holds at least 24 bytes.
void file_name_make(int drive, int number, int kind, char* out);
extern const char temp_file_name[];  // "A:NEXT/TEMP.VKM"
// Reads at most 65,535 bytes; the count read, or -1.
int block_read(int fd, void* buffer, int count);
// The modification time of an open file in local time, packed as the file lists show it: bits
// 0-4 the low five bits of the seconds, 5-10 minutes, 11-15 hours, 16-20 day, 21-24 month,
// 25-31 years since 1980. 0, or -1 (and 0 stored) when the time cannot be had.
int file_date_get(int fd, uint32_t* out);

// Clears the tables of this module (a new run).
void game_files_clear();

}  // namespace vk
