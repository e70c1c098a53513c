// Aircraft types, weapons, base types and the aircraft picture archives, with the loaders and
// caches through which the game reaches them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int PLANE_TYPES = 240;
constexpr int WEAPON_COUNT = 32;
constexpr int BASE_TYPE_COUNT = 32;
constexpr int MAP_ICONS = 48;  // the map icons a type or a ground position may show, 0-47
constexpr int PLANE_SLOTS = 3;
constexpr int PLANE_CACHE = 20;
constexpr int PICT_CACHE_SIZE = 0x6000;
constexpr int PICT_DIR_MAX = 60;
constexpr int PICT_INDEX_ENTRIES = 304;
constexpr int PICT_PER_SET = 300;
constexpr int PICT_BLOCK = 256;
constexpr int PICT_INDEX_OFFSET = 64;
constexpr int PICT_FIRST_DATA_BLOCK = 6;  // blocks 1..5 overlap the header and the index
constexpr int PLANE_MOUNTS = 4;
constexpr int PLANE_LOADOUTS = 3;

constexpr uint8_t WEAPON_ID_MASK = 0x3f;
constexpr uint8_t ATTACK_UNALERTED_ONLY = 0x80;
constexpr uint8_t DEFENCE_OBLIQUE = 0x10;
constexpr uint8_t FUEL_TENS = 0x01;

#pragma pack(push, 1)
struct plane_weapon_rec {
  uint8_t weapon;  // weapon id 1..32 in the low 6 bits; 0 = empty mount
  uint8_t hit[4];  // ground, low, mid, high
  uint8_t power;
  uint8_t shots;
  uint8_t range;
  uint8_t attack_use;
  uint8_t defence_use;
};

struct loadout_rec {
  uint8_t missions;
  uint8_t count[PLANE_MOUNTS];
  uint16_t tank;  // unaligned
  uint8_t tank_delay;
};

struct plane_rec {
  char name[16];
  char label[8];
  char long_name[40];
  uint8_t planes;
  uint8_t icon;
  uint8_t pic;
  uint8_t class_flags;
  uint8_t roles;
  uint8_t fuel_flags;
  uint8_t radar;
  uint16_t speed_cruise;
  uint16_t speed_full;
  uint8_t fuel_cruise;
  uint8_t fuel_full;
  uint8_t climb[3];
  uint8_t evasion[4];
  uint8_t hp;
  uint16_t fuel;
  uint16_t cost;
  uint16_t dev_days;
  uint8_t reserved91;
  uint8_t nation;
  uint8_t base_type;  // the predecessor (type id 1-240, 0 none): while a side holds it, the
                      // purchase list offers this type for development at any date
  uint8_t dev_year;
  uint8_t dev_month;
  uint8_t year;
  uint8_t month;
  uint8_t accident;
  uint8_t reserved99[13];
  plane_weapon_rec weapons[PLANE_MOUNTS];
  loadout_rec loadouts[PLANE_LOADOUTS];
};

struct weapon_rec {
  char name[16];
  uint8_t unread[7];
  uint8_t wclass;
};

struct base_type_mount_rec {
  uint8_t wkind;
  uint8_t hit[4];
  uint8_t power;
  uint8_t ammo;
  uint8_t range;
  uint8_t reload;
  uint8_t reserved;
};

struct base_type_rec {
  char name[16];
  char short_name[6];
  uint8_t reserved22[2];
  uint8_t icon;
  uint8_t alt;
  int8_t count;
  uint8_t hp_each;
  uint8_t radar;
  uint8_t year[6];  // per nation 1..6: year - 1900 from which it may build the type; 0 never
  uint8_t bclass;
  uint8_t reserved36[8];
  base_type_mount_rec mounts[2];
};

struct pict_index_rec {
  uint16_t block;   // first block, 1-based; 0 = none
  uint16_t length;  // in blocks
};

// The header at the start of every picture's data; width x 8 x height colour indices follow,
// row by row, pixels of colour `key` being transparent.
struct pict_header {
  char tag[8];
  uint8_t set;
  uint8_t reserved9;
  uint16_t number;
  uint8_t reserved12[4];
  uint16_t width;   // in 8-pixel columns
  uint16_t height;  // in pixels
  uint8_t key;      // colour index of transparent pixels
  uint8_t reserved21[11];
};

struct pict_dir_rec {
  uint16_t key;  // picture number + set x 300; 0 ends the list
  uint16_t size;
};
#pragma pack(pop)

static_assert(sizeof(plane_weapon_rec) == 10);
static_assert(offsetof(plane_weapon_rec, hit) == 1 && offsetof(plane_weapon_rec, power) == 5);
static_assert(offsetof(plane_weapon_rec, shots) == 6 && offsetof(plane_weapon_rec, range) == 7);
static_assert(offsetof(plane_weapon_rec, attack_use) == 8);
static_assert(offsetof(plane_weapon_rec, defence_use) == 9);
static_assert(sizeof(loadout_rec) == 8);
static_assert(offsetof(loadout_rec, count) == 1 && offsetof(loadout_rec, tank) == 5);
static_assert(offsetof(loadout_rec, tank_delay) == 7);

static_assert(sizeof(plane_rec) == 176);
static_assert(offsetof(plane_rec, label) == 16 && offsetof(plane_rec, long_name) == 24);
static_assert(offsetof(plane_rec, planes) == 64 && offsetof(plane_rec, icon) == 65);
static_assert(offsetof(plane_rec, pic) == 66 && offsetof(plane_rec, class_flags) == 67);
static_assert(offsetof(plane_rec, roles) == 68 && offsetof(plane_rec, fuel_flags) == 69);
static_assert(offsetof(plane_rec, radar) == 70 && offsetof(plane_rec, speed_cruise) == 71);
static_assert(offsetof(plane_rec, speed_full) == 73 && offsetof(plane_rec, fuel_cruise) == 75);
static_assert(offsetof(plane_rec, fuel_full) == 76 && offsetof(plane_rec, climb) == 77);
static_assert(offsetof(plane_rec, evasion) == 80 && offsetof(plane_rec, hp) == 84);
static_assert(offsetof(plane_rec, fuel) == 85 && offsetof(plane_rec, cost) == 87);
static_assert(offsetof(plane_rec, dev_days) == 89 && offsetof(plane_rec, nation) == 92);
static_assert(offsetof(plane_rec, base_type) == 93 && offsetof(plane_rec, dev_year) == 94);
static_assert(offsetof(plane_rec, dev_month) == 95 && offsetof(plane_rec, year) == 96);
static_assert(offsetof(plane_rec, month) == 97 && offsetof(plane_rec, accident) == 98);
static_assert(offsetof(plane_rec, weapons) == 112 && offsetof(plane_rec, loadouts) == 152);

static_assert(sizeof(weapon_rec) == 24 && offsetof(weapon_rec, wclass) == 23);
static_assert(sizeof(base_type_mount_rec) == 10);
static_assert(offsetof(base_type_mount_rec, hit) == 1);
static_assert(offsetof(base_type_mount_rec, power) == 5);
static_assert(offsetof(base_type_mount_rec, ammo) == 6);
static_assert(offsetof(base_type_mount_rec, range) == 7);
static_assert(offsetof(base_type_mount_rec, reload) == 8);
static_assert(sizeof(base_type_rec) == 64);
static_assert(offsetof(base_type_rec, short_name) == 16 && offsetof(base_type_rec, icon) == 24);
static_assert(offsetof(base_type_rec, alt) == 25 && offsetof(base_type_rec, count) == 26);
static_assert(offsetof(base_type_rec, hp_each) == 27 && offsetof(base_type_rec, radar) == 28);
static_assert(offsetof(base_type_rec, year) == 29 && offsetof(base_type_rec, bclass) == 35);
static_assert(offsetof(base_type_rec, mounts) == 44);
static_assert(sizeof(pict_index_rec) == 4 && sizeof(pict_header) == 32);
static_assert(offsetof(pict_header, width) == 16 && offsetof(pict_header, height) == 18);

extern plane_rec plane_slot[PLANE_SLOTS];
extern uint8_t plane_slot_id[PLANE_SLOTS];
extern plane_rec plane_cache[PLANE_CACHE];
extern uint8_t plane_cache_id[PLANE_CACHE];
extern int plane_load_errors;  // blank records and refused records read by plane_load
extern weapon_rec weapon_table[WEAPON_COUNT];
extern base_type_rec base_type_table[BASE_TYPE_COUNT];
extern bool base_type_table_loaded;  // the whole table was read from BASE.VKD at start-up
extern base_type_rec base_type_cur;
extern int base_type_cur_id;
extern uint8_t pict_cache[PICT_CACHE_SIZE];
extern pict_dir_rec pict_dir[PICT_DIR_MAX];

// Opens "A:DATA1/" + name (where 1), "A:DATA2/" + name (where 2) or the name itself (where 0)
// below the installation directory, read-only; -1 with a message box when it is missing.
int data_file_open(const char* name, int where);
int data_file_open_quiet(const char* name, int where);  // the same, without the message
// The message box of a file that opened but cannot be used: "ファイルDATA2/<name>が壊れています".
void data_file_damaged(const char* name, int where);
void data_file_close(int fd);
// Reads size bytes at offset; false unless all of them were read.
bool data_file_read(int fd, long offset, void* out, size_t size);
// The aircraft-type file of the current era (UNIT1.VKD or UNIT2.VKD in DATA2).
int unit_file_open();

// Reads the 32 weapons of WEAPON.VKD into weapon_table; -1 (table unchanged) when the file is
// missing, short, holds a weapon class above 4 or names no weapon at all.
int weapon_table_load();
// The same from WEAPON.VKD open at fd (left open).
int weapon_table_read(int fd);
// Checks a record read from the aircraft-type file before any of it is used: null when sound,
// else what is wrong with it.
const char* plane_rec_check(const plane_rec& p, int era);
// Reads record type - 1 of the aircraft-type file; 0, -1 when the file or record cannot be
// read, -2 when the record is refused.
int plane_rec_read(int type, plane_rec& out);

// Makes plane_slot[slot] hold type 1..240; 0 when it does, -1 when it could not (the slot is
// left as it was, or, for a blank record, holds the blank and the error window was shown).
int plane_load(int slot, int type);
// Empties the three slots and the cache (a new game, or another era).
void plane_cache_clear();
void base_type_load(int type);
// Offset of picture n of archive `set` in pict_cache with its width (columns) and height, or -1.
int plane_pic_load(int set, int n, int* width, int* height);
void pict_cache_clear();
void troop_rearm();
void troop_refuel();
void clock_add_minutes(uint8_t* hour, uint8_t* minute, int n);

}  // namespace vk
