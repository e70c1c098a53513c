// Aircraft-type records: the checks on what the file holds, the three slots and the cache of the
// twenty most recent types.
#include <cstring>

#include "engine/shell.h"
#include "world/world.h"

namespace vk {

plane_rec plane_slot[PLANE_SLOTS];
uint8_t plane_slot_id[PLANE_SLOTS];
plane_rec plane_cache[PLANE_CACHE];
uint8_t plane_cache_id[PLANE_CACHE];
int plane_load_errors = 0;
weapon_rec weapon_table[WEAPON_COUNT];

namespace {

int cache_era = -1;  // the era whose file filled the slots and the cache

// Every record of the era's aircraft file, read whole at the first miss of the cache in a half
// day: a war of more types than the cache holds then opens the file once per half day instead of
// at every miss. A file that cannot be opened is reported once and not tried again that half day.
plane_rec file_table[PLANE_TYPES];
enum class TableState { EMPTY, READ, NO_FILE, SHORT };
TableState table_state = TableState::EMPTY;
int table_era = -1;
long table_half_day = -1;

// Half days start at 06:00 and 18:00.
long half_day_now() {
  return (static_cast<long>(map_hdr.day_count) * 24 + map_hdr.hour + 18) / 12;
}

TableState table_take() {
  if (table_state != TableState::EMPTY && table_era == opt_block.era &&
      table_half_day == half_day_now())
    return table_state;
  table_era = opt_block.era;
  table_half_day = half_day_now();
  const int fd = unit_file_open();
  if (fd < 0) return table_state = TableState::NO_FILE;
  const bool whole = data_file_read(fd, 0, file_table, sizeof(file_table));
  data_file_close(fd);
  return table_state = whole ? TableState::READ : TableState::SHORT;
}

// The record of a type as plane_rec_read gives it, from the table when the file was read whole.
int record_take(int type, plane_rec& out) {
  switch (table_take()) {
    case TableState::READ:
      if (plane_rec_check(file_table[type - 1], opt_block.era) != nullptr) return -2;
      out = file_table[type - 1];
      return 0;
    case TableState::NO_FILE: return -1;  // reported when the table was taken
    default: return plane_rec_read(type, out);
  }
}

void plane_error_show(const char* text) {
  ++plane_load_errors;
  error_box_shown(text);
}

}  // namespace

const char* plane_rec_check(const plane_rec& p, int era) {
  if (p.planes == 0) return nullptr;  // blank: the callers decide
  if (p.planes > TROOP_PLANES_MAX) return "more aircraft per troop than a troop holds";
  if (p.nation < 1 || p.nation > 6) return "nation outside 1-6";
  if (p.icon >= MAP_ICONS) return "map icon outside 0-47";
  if (p.base_type > PLANE_TYPES) return "predecessor outside 0-240";
  int divisor = era != 0 ? 1 : 3;
  if (p.speed_cruise / divisor == 0 || p.speed_full / divisor == 0) return "speed of 0";
  for (const plane_weapon_rec& w : p.weapons)
    if ((w.weapon & WEAPON_ID_MASK) > WEAPON_COUNT) return "weapon id outside 1-32";
  return nullptr;
}

int plane_rec_read(int type, plane_rec& out) {
  if (type < 1 || type > PLANE_TYPES) return -1;
  int fd = unit_file_open();
  if (fd < 0) return -1;
  plane_rec p;
  bool ok = data_file_read(fd, static_cast<long>(type - 1) * sizeof(plane_rec), &p, sizeof(p));
  data_file_close(fd);
  if (!ok) return -1;
  if (plane_rec_check(p, opt_block.era) != nullptr) return -2;
  out = p;
  return 0;
}

int weapon_table_load() {
  int fd = data_file_open("WEAPON.VKD", 2);
  if (fd < 0) return -1;
  int result = weapon_table_read(fd);
  data_file_close(fd);
  return result;
}

int weapon_table_read(int fd) {
  weapon_rec table[WEAPON_COUNT];
  if (!data_file_read(fd, 0, table, sizeof(table))) return -1;
  bool named = false;
  for (const weapon_rec& w : table) {
    if (w.wclass > WCLASS_MISSILE) return -1;  // only classes 0-4 are known to the combat rules
    named = named || w.name[0] != 0;
  }
  if (!named) return -1;  // a table without one weapon arms no aircraft
  std::memcpy(weapon_table, table, sizeof(table));
  return 0;
}

void plane_cache_clear() {
  std::memset(plane_slot, 0, sizeof(plane_slot));
  std::memset(plane_slot_id, 0, sizeof(plane_slot_id));
  std::memset(plane_cache, 0, sizeof(plane_cache));
  std::memset(plane_cache_id, 0, sizeof(plane_cache_id));
  cache_era = -1;
  table_state = TableState::EMPTY;
}

int plane_load(int slot, int type) {
  if (slot < 0 || slot >= PLANE_SLOTS) return -1;
  if (type == 0) return 0;
  if (type < 1 || type > PLANE_TYPES) {
    plane_error_show("ブランクデータを読み込みました");
    return -1;
  }
  // Type ids name different aircraft in the two files.
  if (cache_era != opt_block.era) {
    plane_cache_clear();
    cache_era = opt_block.era;
  }
  if (plane_slot_id[slot] == type) return plane_slot[slot].planes != 0 ? 0 : -1;
  for (int i = 0; i < PLANE_CACHE; ++i) {
    if (plane_cache_id[i] != type) continue;
    plane_slot[slot] = plane_cache[i];
    plane_slot_id[slot] = static_cast<uint8_t>(type);
    return plane_slot[slot].planes != 0 ? 0 : -1;
  }
  // The oldest entry makes room before the file is read, whether or not the read succeeds; the
  // newest entry then stays where it was until a record takes its place.
  std::memmove(plane_cache, plane_cache + 1, sizeof(plane_rec) * (PLANE_CACHE - 1));
  std::memmove(plane_cache_id, plane_cache_id + 1, PLANE_CACHE - 1);
  plane_rec p;
  int got = record_take(type, p);
  if (got == -2) {
    plane_error_show("機体データが壊れています");
    return -1;
  }
  if (got != 0) return -1;  // the file was reported missing; the slot keeps what it had
  plane_cache[PLANE_CACHE - 1] = p;
  plane_cache_id[PLANE_CACHE - 1] = static_cast<uint8_t>(type);
  plane_slot[slot] = p;
  plane_slot_id[slot] = static_cast<uint8_t>(type);
  if (p.planes == 0) {
    plane_error_show("ブランクデータを読み込みました");
    return -1;
  }
  return 0;
}

}  // namespace vk
