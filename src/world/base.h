// Ground positions (bases), missile salvos in flight, the launch request and the war history.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// There are 100 bases and 48 missile salvos. The history has 180 days with four rows per day.
constexpr int BASE_COUNT = 100;
constexpr int MISSILE_COUNT = 48;
constexpr int HISTORY_DAYS = 180;

// These base classes take the values 1 to 4, the same range base_class_names is indexed by.
constexpr uint8_t BASE_GUN = 1;
constexpr uint8_t BASE_WATCH = 2;
constexpr uint8_t BASE_CRUISE = 3;
constexpr uint8_t BASE_MISSILE = 4;

// The map icons of the ground positions, as the types of BASE.VKD give them.
constexpr uint8_t BASE_ICON_GUN = 20;
constexpr uint8_t BASE_ICON_POST = 21;
constexpr uint8_t BASE_ICON_RADAR = 22;
constexpr uint8_t BASE_ICON_CRUISE = 23;
constexpr uint8_t BASE_ICON_MISSILE = 24;

// Weapon kinds of base mounts; a missile mount launches missile kind wkind - 2.
constexpr uint8_t WKIND_AA_FIRE = 1;
constexpr uint8_t WKIND_AA_GUN = 2;
constexpr uint8_t WKIND_AAM = 3;
constexpr uint8_t WKIND_SAM = 4;
constexpr uint8_t WKIND_AGM = 5;
constexpr uint8_t WKIND_TOMAHAWK = 6;
constexpr uint8_t WKIND_V1 = 7;
constexpr uint8_t WKIND_V2 = 8;
constexpr uint8_t WKIND_SSM = 9;

// Fire-order states of a base.
constexpr uint8_t FIRE_NONE = 0;
constexpr uint8_t FIRE_AUTO = 1;
constexpr uint8_t FIRE_ORDERED = 2;

#pragma pack(push, 1)
// One gun or launcher of a base, packed to 8 bytes. A wkind of 0 marks an empty mount, which an
// attack skips.
struct base_mount_rec {
  uint8_t wkind;
  // The hit chance per altitude band, indexed by band_of. A zero means the mount cannot reach that
  // band.
  uint8_t hit[4];
  uint8_t power;
  // An attack spends one round each time this mount answers.
  uint8_t ammo;
  uint8_t range;
};

// Packed to exactly 64 bytes, and the static_asserts below pin each field's offset. Moving or
// resizing a field stops the build.
struct base_rec {
  uint8_t side;
  // An attack rewrites this count from the guns left alive, and the base is destroyed when it
  // reaches zero.
  uint8_t count;
  uint8_t icon;
  // band_of of this altitude picks the attacker's hit value against the base.
  uint8_t alt;
  // An attack proceeds only when this hex equals the troop's hex and lies on the map.
  int8_t x;
  int8_t y;
  uint8_t radar;
  uint8_t seen;
  uint8_t reload[2];
  uint16_t hp;
  uint8_t reserved12;
  uint8_t aa_range;
  uint8_t bclass;
  uint8_t type;
  char name[16];
  char label[8];
  uint8_t ammo_full[2];
  uint8_t order_kind;
  uint8_t order_a;
  uint8_t order_b;
  // Holds one of the FIRE_ states.
  uint8_t order_state;
  uint8_t reserved46;
  uint8_t hp_each;
  // An attack tries the two mounts in order and fires only the first usable one.
  base_mount_rec mounts[2];
};

// One missile salvo in flight, packed to 32 bytes. The bytes 18 to 20 are reserved.
struct missile_rec {
  uint8_t side;
  uint8_t count;
  uint8_t icon;
  uint8_t alt;
  int8_t x;
  int8_t y;
  uint8_t hp;
  uint8_t seen;
  uint8_t line_x;
  uint8_t line_y;
  uint8_t target_kind;
  uint8_t target;
  uint8_t from_kind;
  uint8_t from;
  uint8_t evasion;
  uint8_t power;
  uint8_t hit;
  uint8_t pic;
  uint8_t reserved18[3];
  uint8_t steps;
  uint8_t ticks;
  uint8_t wait;
  char name[8];
};

// A launch request, packed to 9 bytes with no padding.
struct launch_rec {
  uint8_t from_kind;
  uint8_t from;
  uint8_t target_kind;
  uint8_t target;
  uint8_t count;
  uint8_t hp;
  uint8_t power;
  uint8_t range;
  uint8_t hit;
};

// One side's row for one day, packed to 10 bytes.
struct history_rec {
  int16_t lost;
  int16_t kills;
  int16_t town_value;
  int16_t fuel;
  int16_t reserve;
};
#pragma pack(pop)

// These asserts stop the build if packing or any field offset changes.
static_assert(sizeof(base_mount_rec) == 8);
static_assert(offsetof(base_mount_rec, hit) == 1 && offsetof(base_mount_rec, power) == 5);
static_assert(offsetof(base_mount_rec, ammo) == 6 && offsetof(base_mount_rec, range) == 7);

static_assert(sizeof(base_rec) == 64);
static_assert(offsetof(base_rec, count) == 1 && offsetof(base_rec, icon) == 2);
static_assert(offsetof(base_rec, alt) == 3 && offsetof(base_rec, x) == 4);
static_assert(offsetof(base_rec, y) == 5 && offsetof(base_rec, radar) == 6);
static_assert(offsetof(base_rec, seen) == 7 && offsetof(base_rec, reload) == 8);
static_assert(offsetof(base_rec, hp) == 10 && offsetof(base_rec, aa_range) == 13);
static_assert(offsetof(base_rec, bclass) == 14 && offsetof(base_rec, type) == 15);
static_assert(offsetof(base_rec, name) == 16 && offsetof(base_rec, label) == 32);
static_assert(offsetof(base_rec, ammo_full) == 40 && offsetof(base_rec, order_kind) == 42);
static_assert(offsetof(base_rec, order_a) == 43 && offsetof(base_rec, order_b) == 44);
static_assert(offsetof(base_rec, order_state) == 45 && offsetof(base_rec, hp_each) == 47);
static_assert(offsetof(base_rec, mounts) == 48);

static_assert(sizeof(missile_rec) == 32);
static_assert(offsetof(missile_rec, count) == 1 && offsetof(missile_rec, icon) == 2);
static_assert(offsetof(missile_rec, alt) == 3 && offsetof(missile_rec, x) == 4);
static_assert(offsetof(missile_rec, y) == 5 && offsetof(missile_rec, hp) == 6);
static_assert(offsetof(missile_rec, seen) == 7 && offsetof(missile_rec, line_x) == 8);
static_assert(offsetof(missile_rec, line_y) == 9 && offsetof(missile_rec, target_kind) == 10);
static_assert(offsetof(missile_rec, target) == 11 && offsetof(missile_rec, from_kind) == 12);
static_assert(offsetof(missile_rec, from) == 13 && offsetof(missile_rec, evasion) == 14);
static_assert(offsetof(missile_rec, power) == 15 && offsetof(missile_rec, hit) == 16);
static_assert(offsetof(missile_rec, pic) == 17 && offsetof(missile_rec, steps) == 21);
static_assert(offsetof(missile_rec, ticks) == 22 && offsetof(missile_rec, wait) == 23);
static_assert(offsetof(missile_rec, name) == 24);

static_assert(sizeof(launch_rec) == 9);
static_assert(offsetof(launch_rec, from) == 1 && offsetof(launch_rec, target_kind) == 2);
static_assert(offsetof(launch_rec, target) == 3 && offsetof(launch_rec, count) == 4);
static_assert(offsetof(launch_rec, hp) == 5 && offsetof(launch_rec, power) == 6);
static_assert(offsetof(launch_rec, range) == 7 && offsetof(launch_rec, hit) == 8);

static_assert(sizeof(history_rec) == 10);
static_assert(offsetof(history_rec, kills) == 2 && offsetof(history_rec, town_value) == 4);
static_assert(offsetof(history_rec, fuel) == 6 && offsetof(history_rec, reserve) == 8);

extern base_rec base_table[BASE_COUNT];
extern missile_rec missile_table[MISSILE_COUNT];
extern history_rec war_history[HISTORY_DAYS][4];
// Each day holds 4 rows of 10 bytes, so the table is 180 × 40 = 7200 bytes.
static_assert(sizeof(war_history) == HISTORY_DAYS * 40);

extern const char* const base_class_names[5];  // index 1..4
extern const char* const wkind_names[10];      // index 1..9

// The history row of a day, or nullptr for a day beyond the table (nothing is written there).
history_rec* history_row(int day);

}  // namespace vk
