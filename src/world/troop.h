// Troops: the air units of every side, their table, the working copies and the codes shared by
// every part of the game that reads a troop.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// Altitude bands.
constexpr int8_t ALT_NONE = 0;
constexpr int8_t ALT_GROUND = 1;
constexpr int8_t ALT_LOW = 2;
constexpr int8_t ALT_MID = 3;
constexpr int8_t ALT_HIGH = 4;

// Aircraft class flags (troop_rec and plane_rec class_flags).
constexpr uint8_t PLANE_SPECIAL = 0x01;
constexpr uint8_t PLANE_STEALTH = 0x02;
constexpr uint8_t PLANE_HIGH_ALT = 0x08;
constexpr uint8_t PLANE_PROTO = 0x10;
constexpr uint8_t PLANE_R = 0x20;
constexpr uint8_t PLANE_JET = 0x40;
constexpr uint8_t PLANE_NIGHT = 0x80;

constexpr uint8_t SPEED_STOP = 0;
constexpr uint8_t SPEED_CRUISE = 1;
constexpr uint8_t SPEED_FULL = 2;

constexpr uint8_t FLIGHT_NORMAL = 0;
constexpr uint8_t FLIGHT_TAKEOFF = 1;
constexpr uint8_t FLIGHT_LANDING = 2;
constexpr uint8_t FLIGHT_CLIMB = 3;
constexpr uint8_t FLIGHT_DESCEND = 4;
constexpr uint8_t FLIGHT_GLIDE = 5;

// Mission kinds, as troop_rec mission stores them (one byte, these values). A new kind takes its
// value here, its row in mission_rows and a case in every switch over the kinds, which the
// compiler names.
enum class mission_kind : uint8_t {
  rest = 0,
  high_bomb = 1,
  bomb = 2,
  low_bomb = 3,
  escort = 4,
  intercept = 5,
  defend = 6,
  patrol = 7,
  transfer = 8,
  feint = 9,
};
constexpr int MISSION_COUNT = static_cast<int>(mission_kind::feint) + 1;
// A kind's place in the tables sized by MISSION_COUNT.
constexpr int mission_index(mission_kind m) {
  return static_cast<int>(m);
}
// False for a byte past the last kind.
constexpr bool mission_known(mission_kind m) {
  return mission_index(m) < MISSION_COUNT;
}
static_assert(sizeof(mission_kind) == 1);

constexpr uint8_t MSTATE_NONE = 0;
constexpr uint8_t MSTATE_RUN = 1;
constexpr uint8_t MSTATE_CONTINUE = 2;
constexpr uint8_t MSTATE_DONE = 3;
constexpr uint8_t MSTATE_ABORT = 4;
constexpr uint8_t MSTATE_FAILED = 5;
constexpr uint8_t MSTATE_WAIT = 6;
constexpr uint8_t MSTATE_ALERT = 7;

constexpr uint8_t PHASE_MOVE = 0;
constexpr uint8_t PHASE_RETURN = 1;
constexpr uint8_t PHASE_TARGET = 2;
constexpr uint8_t PHASE_COMBAT = 3;
constexpr uint8_t PHASE_OUT = 4;
constexpr uint8_t PHASE_HOME = 5;
constexpr uint8_t PHASE_NONE = 255;  // just off the runway, before its first destination

// Mission capability bits (troop and plane roles, loadout missions).
constexpr uint8_t ROLE_INTERCEPT = 0x01;
constexpr uint8_t ROLE_DEFEND = 0x02;
constexpr uint8_t ROLE_ESCORT = 0x04;
constexpr uint8_t ROLE_PATROL = 0x08;
constexpr uint8_t ROLE_LOW_BOMB = 0x10;
constexpr uint8_t ROLE_BOMB = 0x20;
constexpr uint8_t ROLE_HIGH_BOMB = 0x40;
constexpr uint8_t ROLE_FEINT = 0x80;

// Target references: a kind and two bytes, a column and a row, or REF_INDEXED and a table index.
// A reference to nothing is KIND_NONE with REF_NONE in both bytes.
constexpr uint8_t KIND_POINT = 0;
constexpr uint8_t KIND_TROOP = 1;
constexpr uint8_t KIND_BASE = 2;
constexpr uint8_t KIND_MISSILE = 3;
constexpr uint8_t KIND_TOWN = 4;
constexpr uint8_t KIND_UFO = 5;
constexpr uint8_t KIND_NONE = 255;
constexpr uint8_t REF_INDEXED = 255;  // the first byte of a reference by table index
constexpr uint8_t REF_NONE = 255;     // either byte of a reference to nothing

// A column or row byte of troop_rec (line_x/y, prev_x/y, prev2_x/y) that holds no hex.
constexpr uint8_t COORD_NONE = 255;
// A troop_table index byte that names no troop.
constexpr uint8_t TROOP_NONE = 255;
// take_off_hour or take_off_min with no time in it: an interceptor's minute stands it by for an
// alert; a troop with neither stays on the ground.
constexpr uint8_t TAKE_OFF_NONE = 255;
// troop_rec plan_fuel of a course longer than the troop's range.
constexpr uint8_t PLAN_FUEL_SHORT = 255;
// The fatigue at which a troop counts as tired: the planner gives it no new mission, and one that
// lands more tired than this is not sent out again on its standing order.
constexpr uint8_t FATIGUE_LIMIT = 40;

// Standing-order bits of troop_rec order.
constexpr uint8_t ORDER_MISSION_MASK = 0x1f;
constexpr uint8_t ORDER_DAY = 0x40;
constexpr uint8_t ORDER_NIGHT = 0x80;

constexpr uint8_t WCLASS_MISSILE = 4;

constexpr int TROOP_COUNT = 160;
constexpr int TROOP_PLANES_MAX = 48;
constexpr int TROOP_MOUNTS = 4;
constexpr int ROUTE_POINTS = 16;

// Waypoints of troop_rec route, a column and a row each: 0..7 on the way out, 8..15 on the way
// home. A waypoint not in use is ROUTE_FREE in both bytes; one flown past (or held while it is
// moved) carries ROUTE_PASSED in its column, which a free one has as well.
constexpr uint8_t ROUTE_FREE = 255;
constexpr uint8_t ROUTE_PASSED = 0x80;

// Return thresholds of troop_rec fuel_return and damage_return: the percentage of fuel or of
// condition left below which the troop turns home, or one of these.
constexpr uint8_t RETURN_IGNORE = 0;       // no check (for fuel_return: no check at all)
constexpr uint8_t FUEL_RETURN_AUTO = 100;  // fuel: home when its range is short of the way home

#pragma pack(push, 1)
struct troop_rec {
  int8_t side;
  uint8_t planes;
  uint8_t icon;
  int8_t alt;
  int8_t x;
  int8_t y;
  uint8_t radar;
  uint8_t seen;
  uint8_t class_flags;
  uint8_t type;
  uint8_t reserved10;
  uint8_t fuel_x10;
  uint16_t range;
  uint8_t move_wait;
  uint8_t service_wait;
  char type_name[16];
  char name[16];
  char label[8];
  int8_t level;
  uint8_t exp;
  uint8_t max_range;
  uint8_t alt_mask;
  uint8_t ammo[TROOP_MOUNTS];
  uint16_t fuel;
  uint16_t tank_fuel;
  uint8_t tank_delay;
  uint8_t fatigue;
  int16_t sorties;
  int16_t kills;
  int16_t losses;
  int16_t replaced;
  int16_t strikes;
  int16_t airport;
  uint8_t order_hour;
  uint8_t order_min;
  uint8_t prev_x;
  uint8_t prev_y;
  uint8_t prev2_x;
  uint8_t prev2_y;
  uint8_t planes_max;
  uint8_t hp_max;
  uint16_t fuel_max;
  uint16_t tank_max;
  uint8_t ticks_cruise;
  uint8_t ticks_full;
  uint8_t speed_cruise;
  uint8_t speed_full;
  uint8_t fuel_cruise;
  uint8_t fuel_full;
  uint8_t climb[3];
  uint8_t wclass[TROOP_MOUNTS];
  uint8_t wrange[TROOP_MOUNTS];
  uint8_t walt[TROOP_MOUNTS];
  uint16_t ammo_total;  // unaligned, as in the saved games
  uint8_t reserved117;
  uint8_t roles;
  uint8_t accident;
  uint8_t take_off_hour;
  uint8_t take_off_min;
  uint8_t speed_mode;
  uint8_t flight_state;
  uint8_t mission;
  uint8_t mission_state;
  uint8_t fuel_return;
  uint8_t damage_return;
  uint8_t radius;
  uint8_t target_kind;
  uint8_t target_a;
  uint8_t target_b;
  uint8_t phase;
  uint8_t dest_kind;
  uint8_t dest_a;
  uint8_t dest_b;
  uint8_t line_x;
  uint8_t line_y;
  uint8_t order;
  uint8_t plan_kind;
  uint8_t plan_a;
  uint8_t plan_b;
  uint8_t plan_fuel;
  uint8_t reserved143;
  uint8_t route[ROUTE_POINTS][2];
  uint8_t hp[TROOP_PLANES_MAX];
};
#pragma pack(pop)

static_assert(sizeof(troop_rec) == 224);
static_assert(offsetof(troop_rec, side) == 0 && offsetof(troop_rec, planes) == 1);
static_assert(offsetof(troop_rec, icon) == 2 && offsetof(troop_rec, alt) == 3);
static_assert(offsetof(troop_rec, x) == 4 && offsetof(troop_rec, y) == 5);
static_assert(offsetof(troop_rec, radar) == 6 && offsetof(troop_rec, seen) == 7);
static_assert(offsetof(troop_rec, class_flags) == 8 && offsetof(troop_rec, type) == 9);
static_assert(offsetof(troop_rec, fuel_x10) == 11 && offsetof(troop_rec, range) == 12);
static_assert(offsetof(troop_rec, move_wait) == 14 && offsetof(troop_rec, service_wait) == 15);
static_assert(offsetof(troop_rec, type_name) == 16 && offsetof(troop_rec, name) == 32);
static_assert(offsetof(troop_rec, label) == 48 && offsetof(troop_rec, level) == 56);
static_assert(offsetof(troop_rec, exp) == 57 && offsetof(troop_rec, max_range) == 58);
static_assert(offsetof(troop_rec, alt_mask) == 59 && offsetof(troop_rec, ammo) == 60);
static_assert(offsetof(troop_rec, fuel) == 64 && offsetof(troop_rec, tank_fuel) == 66);
static_assert(offsetof(troop_rec, tank_delay) == 68 && offsetof(troop_rec, fatigue) == 69);
static_assert(offsetof(troop_rec, sorties) == 70 && offsetof(troop_rec, kills) == 72);
static_assert(offsetof(troop_rec, losses) == 74 && offsetof(troop_rec, replaced) == 76);
static_assert(offsetof(troop_rec, strikes) == 78 && offsetof(troop_rec, airport) == 80);
static_assert(offsetof(troop_rec, order_hour) == 82 && offsetof(troop_rec, order_min) == 83);
static_assert(offsetof(troop_rec, prev_x) == 84 && offsetof(troop_rec, prev_y) == 85);
static_assert(offsetof(troop_rec, prev2_x) == 86 && offsetof(troop_rec, prev2_y) == 87);
static_assert(offsetof(troop_rec, planes_max) == 88 && offsetof(troop_rec, hp_max) == 89);
static_assert(offsetof(troop_rec, fuel_max) == 90 && offsetof(troop_rec, tank_max) == 92);
static_assert(offsetof(troop_rec, ticks_cruise) == 94 && offsetof(troop_rec, ticks_full) == 95);
static_assert(offsetof(troop_rec, speed_cruise) == 96 && offsetof(troop_rec, speed_full) == 97);
static_assert(offsetof(troop_rec, fuel_cruise) == 98 && offsetof(troop_rec, fuel_full) == 99);
static_assert(offsetof(troop_rec, climb) == 100 && offsetof(troop_rec, wclass) == 103);
static_assert(offsetof(troop_rec, wrange) == 107 && offsetof(troop_rec, walt) == 111);
static_assert(offsetof(troop_rec, ammo_total) == 115 && offsetof(troop_rec, roles) == 118);
static_assert(offsetof(troop_rec, accident) == 119 && offsetof(troop_rec, take_off_hour) == 120);
static_assert(offsetof(troop_rec, take_off_min) == 121 && offsetof(troop_rec, speed_mode) == 122);
static_assert(offsetof(troop_rec, flight_state) == 123 && offsetof(troop_rec, mission) == 124);
static_assert(offsetof(troop_rec, mission_state) == 125);
static_assert(offsetof(troop_rec, fuel_return) == 126);
static_assert(offsetof(troop_rec, damage_return) == 127 && offsetof(troop_rec, radius) == 128);
static_assert(offsetof(troop_rec, target_kind) == 129 && offsetof(troop_rec, target_a) == 130);
static_assert(offsetof(troop_rec, target_b) == 131 && offsetof(troop_rec, phase) == 132);
static_assert(offsetof(troop_rec, dest_kind) == 133 && offsetof(troop_rec, dest_a) == 134);
static_assert(offsetof(troop_rec, dest_b) == 135 && offsetof(troop_rec, line_x) == 136);
static_assert(offsetof(troop_rec, line_y) == 137 && offsetof(troop_rec, order) == 138);
static_assert(offsetof(troop_rec, plan_kind) == 139 && offsetof(troop_rec, plan_a) == 140);
static_assert(offsetof(troop_rec, plan_b) == 141 && offsetof(troop_rec, plan_fuel) == 142);
static_assert(offsetof(troop_rec, route) == 144 && offsetof(troop_rec, hp) == 176);
static_assert(sizeof(troop_rec::mission) == sizeof(mission_kind));

extern troop_rec troop_table[TROOP_COUNT];
extern troop_rec cur_troop;
extern int16_t cur_troop_index;  // troop_table index of cur_troop; -1 none
extern troop_rec scratch_troop;  // course timing and the planning screens

// Names of the codes as the screens show them.
extern const char* const alt_names[5];
extern const char* const speed_mode_names[3];
extern const char* const flight_state_names[6];
extern const char* const phase_names[6];
extern const char* const mission_state_names[8];  // state 0 shows nothing
extern const char* const order_letters[4];        // indexed by order >> 6

// What each mission kind is: its name as the screens show it, the role bit it needs of a type
// and its loadouts, the fatigue it adds in each engagement and on landing, and whether it is a
// raid (a bombing run on its target: it drops its bombs there and its escorts are timed to it).
struct mission_row {
  const char* name;
  uint8_t role_bit;
  uint8_t fight_fatigue;
  uint8_t land_fatigue;
  bool raid;
};
extern const mission_row mission_rows[MISSION_COUNT];
// The row of a kind; a byte past the last kind has a row that names nothing, needs no role and
// tires no one.
const mission_row& mission_info(mission_kind m);

// The stored byte of troop_rec mission, as its kind and back.
constexpr mission_kind mission_of(const troop_rec& t) {
  return static_cast<mission_kind>(t.mission);
}
constexpr void mission_set(troop_rec& t, mission_kind m) {
  t.mission = static_cast<uint8_t>(m);
}
// The mission of a standing order (troop_rec order), and the order of a kind with its ORDER_DAY
// and ORDER_NIGHT bits.
constexpr mission_kind order_mission(uint8_t order) {
  return static_cast<mission_kind>(order & ORDER_MISSION_MASK);
}
constexpr uint8_t order_make(mission_kind m, uint8_t times) {
  return static_cast<uint8_t>(mission_index(m) | times);
}

void cur_troop_load(int index);
void cur_troop_store();

// Builds troop_table[index] for aircraft type `type` with `count` aircraft; returns the aircraft
// placed, or -1 when there is no such type or the aircraft-type file cannot be read.
int16_t troop_setup(int16_t index, int16_t type, int16_t count);
// Hexes the fuel left lasts at cruise: (fuel + tank_fuel) / fuel_cruise, 0 without a cruise
// burn, at most 65535.
uint16_t troop_range(const troop_rec& t);
// The condition of the troop's aircraft in percent: the hit points of its first planes_max places
// against hp_max each; 0 for a troop with no places or no hit points to have.
int troop_condition(const troop_rec& t);

}  // namespace vk
