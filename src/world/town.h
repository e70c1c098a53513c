// Towns, sides with their reserve stock, the map header and the four 64 x 64 grids.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int MAP_W = 64;
constexpr int MAP_H = 64;
constexpr int MAP_CELLS = MAP_W * MAP_H;
constexpr int PLAY_MIN = 2;  // the play area is 2..61 in both directions
constexpr int PLAY_MAX = 61;
constexpr int TOWN_COUNT = 256;
constexpr int SIDE_COUNT = 4;
constexpr int STOCK_COUNT = 24;
constexpr int NATION_COUNT = 6;

// Building kinds (code & 7).
constexpr uint8_t TOWN_BIG_CITY = 0;
constexpr uint8_t TOWN_CITY = 1;
constexpr uint8_t TOWN_TOWN = 2;
constexpr uint8_t TOWN_BIG_FACTORY = 3;
constexpr uint8_t TOWN_FACTORY = 4;
constexpr uint8_t TOWN_REFINERY = 5;
constexpr uint8_t TOWN_AIRPORT = 6;
constexpr uint8_t TOWN_PORT = 7;
constexpr uint8_t TOWN_KINDS = 8;
constexpr uint8_t TOWN_OUT = 0x08;  // owner byte: the owner side was eliminated
constexpr uint8_t TOWN_CODE_FIRST = 24;
constexpr uint8_t TOWN_CODE_OWNED = 32;
// town_rec damage[0]: the bombs taken so far, at most DAMAGE_MAX while the building stands.
constexpr uint8_t DAMAGE_MAX = 254;
constexpr uint8_t DAMAGE_DESTROYED = 255;

// hex_flags bits.
constexpr uint8_t HEX_TROOP = 0x01;
constexpr uint8_t HEX_MISSILE = 0x02;
constexpr uint8_t HEX_BASE = 0x04;
constexpr uint8_t HEX_CLOUD = 0x10;
constexpr uint8_t HEX_MARK = 0x20;
constexpr uint8_t HEX_TERRAIN = 0x40;

// side_rec defeat_flags.
constexpr uint8_t DEFEAT_PERIOD = 0x01;
constexpr uint8_t DEFEAT_ALLY = 0x02;

#pragma pack(push, 1)
struct town_rec {
  uint8_t code;
  uint8_t owner;
  uint8_t x;
  uint8_t y;
  union {
    uint8_t slots[4];  // airport: troop_table index + 1 of each stationed troop
    struct {
      uint8_t prod_type;   // factory: aircraft type in production
      uint16_t work_left;  // factory: work left; 0xffff = still in development
      uint8_t made;        // factory: finished since 06:00
    };
  };
  uint8_t strength;
  uint8_t damage[3];
};

struct stock_rec {
  uint8_t type;
  int16_t count;
  uint16_t dev;
};

struct side_rec {
  char name[16];
  uint8_t control;
  uint8_t nation;
  uint8_t ally;
  uint8_t defeated;
  int32_t fuel;
  int32_t materials;
  int16_t lost;
  int16_t kills;
  uint8_t reserved32[2];
  uint8_t troop_max;
  uint8_t troop_first;
  uint8_t town_count[TOWN_KINDS];
  uint8_t defeat_flags;
  uint8_t town_damage_limit;
  uint8_t town_kind_mask;
  uint8_t troop_damage_limit;
  int16_t town_value_start;
  int16_t town_value;
  uint8_t base_count[4];
  stock_rec stock[STOCK_COUNT];
};

struct map_header {
  char tag[8];
  uint8_t camp;
  uint8_t start_year;
  uint8_t start_month;
  uint8_t start_day;
  uint8_t period;
  uint8_t year;
  uint8_t month;
  uint8_t day;
  uint8_t hour;
  uint8_t minute;
  uint8_t tick;
  uint8_t reserved19;
  uint8_t day_count;
  uint8_t weather;
  uint8_t weather_next;
  uint8_t map_no;
  char title[32];
  char desc[4][50];
  char camp_title[32];
  uint8_t turn_flags;
  uint8_t loop_phase;  // where the tick loop goes on: a tick_phase (world/game_loop.h)
  uint8_t loop_index;  // and the troop, base or salvo within it
  uint8_t reserved291[29];
  side_rec sides[SIDE_COUNT];
};
#pragma pack(pop)

static_assert(sizeof(town_rec) == 12);
static_assert(offsetof(town_rec, code) == 0 && offsetof(town_rec, owner) == 1);
static_assert(offsetof(town_rec, x) == 2 && offsetof(town_rec, y) == 3);
static_assert(offsetof(town_rec, slots) == 4 && offsetof(town_rec, prod_type) == 4);
static_assert(offsetof(town_rec, work_left) == 5 && offsetof(town_rec, made) == 7);
static_assert(offsetof(town_rec, strength) == 8 && offsetof(town_rec, damage) == 9);

static_assert(sizeof(stock_rec) == 5);
static_assert(offsetof(stock_rec, count) == 1 && offsetof(stock_rec, dev) == 3);

static_assert(sizeof(side_rec) == 176);
static_assert(offsetof(side_rec, control) == 16 && offsetof(side_rec, nation) == 17);
static_assert(offsetof(side_rec, ally) == 18 && offsetof(side_rec, defeated) == 19);
static_assert(offsetof(side_rec, fuel) == 20 && offsetof(side_rec, materials) == 24);
static_assert(offsetof(side_rec, lost) == 28 && offsetof(side_rec, kills) == 30);
static_assert(offsetof(side_rec, troop_max) == 34 && offsetof(side_rec, troop_first) == 35);
static_assert(offsetof(side_rec, town_count) == 36 && offsetof(side_rec, defeat_flags) == 44);
static_assert(offsetof(side_rec, town_damage_limit) == 45);
static_assert(offsetof(side_rec, town_kind_mask) == 46);
static_assert(offsetof(side_rec, troop_damage_limit) == 47);
static_assert(offsetof(side_rec, town_value_start) == 48);
static_assert(offsetof(side_rec, town_value) == 50 && offsetof(side_rec, base_count) == 52);
static_assert(offsetof(side_rec, stock) == 56);

static_assert(sizeof(map_header) == 1024);
static_assert(offsetof(map_header, camp) == 8 && offsetof(map_header, start_year) == 9);
static_assert(offsetof(map_header, start_month) == 10 && offsetof(map_header, start_day) == 11);
static_assert(offsetof(map_header, period) == 12 && offsetof(map_header, year) == 13);
static_assert(offsetof(map_header, month) == 14 && offsetof(map_header, day) == 15);
static_assert(offsetof(map_header, hour) == 16 && offsetof(map_header, minute) == 17);
static_assert(offsetof(map_header, tick) == 18 && offsetof(map_header, day_count) == 20);
static_assert(offsetof(map_header, weather) == 21 && offsetof(map_header, weather_next) == 22);
static_assert(offsetof(map_header, map_no) == 23 && offsetof(map_header, title) == 24);
static_assert(offsetof(map_header, desc) == 56 && offsetof(map_header, camp_title) == 256);
static_assert(offsetof(map_header, turn_flags) == 288 && offsetof(map_header, loop_phase) == 289);
static_assert(offsetof(map_header, loop_index) == 290 && offsetof(map_header, sides) == 320);

extern town_rec town_table[TOWN_COUNT];
extern map_header map_hdr;
extern side_rec* const side_table;  // map_hdr.sides; side s at index s - 1
extern uint8_t terrain_map[MAP_CELLS];
extern uint8_t hex_flags[MAP_CELLS];
extern uint8_t search_map[MAP_CELLS];
extern uint8_t threat_map[MAP_CELLS];

extern const uint8_t month_days[12];
extern const char* const town_kind_names[TOWN_KINDS];
extern const uint8_t town_strength_max[TOWN_KINDS];
extern const uint8_t town_weight[TOWN_KINDS];
extern const char* const nation_names[NATION_COUNT + 1];  // 0 = side not in play

inline int map_index(int x, int y) {
  return y * MAP_W + x;
}
// Both sides are a power of two and equal: a hex is on the map when neither coordinate has a bit
// above them, a negative one having all of those (one test instead of four).
static_assert(MAP_W == MAP_H && (MAP_W & (MAP_W - 1)) == 0);
inline bool hex_on_map(int x, int y) {
  return ((x | y) & ~(MAP_W - 1)) == 0;
}
inline bool hex_in_play(int x, int y) {
  return x >= PLAY_MIN && x <= PLAY_MAX && y >= PLAY_MIN && y <= PLAY_MAX;
}

// Building helpers on a terrain or building code.
inline int town_kind(uint8_t code) {
  return code & 7;
}
// Owner side of a building code: 0 neutral or fallen, 1..4.
inline int town_code_owner(uint8_t code) {
  return (code & 0x3f) >= TOWN_CODE_FIRST ? (code & 0x3f) / 8 - 3 : 0;
}
inline bool is_building(uint8_t code) {
  return (code & 0x3f) >= TOWN_CODE_FIRST;
}

// It is night while the hour is below 6 or above 17.
int night_of(int hour);
// Days of month 1..12 (no leap years); 0 for a month out of range.
int month_length(int month);
// Weighted value of side s's buildings (the screens show it x 10).
int16_t town_value(int side);

}  // namespace vk
