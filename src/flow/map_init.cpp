/*
 * Builds a playable world from the tables a scenario load has filled. map_data_init is a step
 * routine: tables_init clears and rebuilds the hex flags, towns, clock, town values, bases,
 * troops, missiles, history and aircraft list, then unit_auto_set runs as a child step, and any
 * failure ends in an error window. init_run keeps the routine's place between frames, so a child
 * that has not finished leaves it to resume where it stopped. scenario_file_take must run first,
 * because it copies the preview's header, terrain, deployment and base places into the world
 * tables that all of this reads.
 */
#include "flow/map_init.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/auto_deploy.h"
#include "flow/game_files.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Set by each pass of map_data_init; an empty text means the failure was reported already, and no
// window is shown for it.
const char* map_init_message = nullptr;

namespace {

// Where map_data_init stands: the tables, the deployment, or the message of what went wrong.
enum init_step : int16_t { INIT_TABLES, INIT_DEPLOY, INIT_MESSAGE };

struct init_run {
  init_step state = INIT_TABLES;
};
// Reset only when step_enter reports a fresh entry; otherwise the state left by the last frame
// carries on.
init_run init{};

// A side the map gives a nation takes part in it, whatever became of it since.
bool side_on_map(const side_rec& s) {
  return s.nation != 0;
}

// The first side in play must have a stock list; the count runs on over the later sides, so
// they are never refused. Fewer than two sides in play is no game.
const char* sides_check() {
  int in_play = 0, types = 0;
  // types is never reset per side. If side 1 has three stock types and side 2 has none, side 2
  // still sees 3 and passes.
  for (int s = 0; s < SIDE_COUNT; ++s) {
    const side_rec& side = side_table[s];
    if (!side_on_map(side)) continue;
    ++in_play;
    for (const stock_rec& st : side.stock)
      if (st.type != 0) ++types;
    if (types == 0) return "使用機種データエラー";
  }
  // A side counts as in play by its nation alone, whatever its stock.
  if (in_play < 2) return "陣営数が少ない";
  return nullptr;
}

void clock_start() {
  map_hdr.year = map_hdr.start_year;
  map_hdr.month = map_hdr.start_month;
  map_hdr.day = map_hdr.start_day;
  // Every start is at 06:00 of the map's start date; the current and next weather get the same
  // value from rand_range(4).
  map_hdr.hour = 6;
  map_hdr.minute = 0;
  map_hdr.tick = 0;
  map_hdr.reserved19 = 0;
  map_hdr.day_count = 0;
  map_hdr.weather = map_hdr.weather_next = static_cast<uint8_t>(rand_range(4));
}

void town_values_start() {
  for (int s = 0; s < SIDE_COUNT; ++s) {
    side_rec& side = side_table[s];
    int value = 0;
    if (side_on_map(side))
      for (int k = 0; k < TOWN_KINDS; ++k) value += side.town_count[k] * town_weight[k];
    // Start and current value are equal, for example town counts {2, 1} with weights {3, 5} give
    // 11. A side off the map gets 0.
    side.town_value_start = side.town_value = static_cast<int16_t>(value);
  }
}

// Everything of the set-up up to the automatic deployment: null, or the message of the failure
// (an empty text when the failure has been reported already).
const char* tables_init() {
  // Clearing order matters: hex_flags must be empty before bases_setup sets HEX_BASE, and
  // town_table must be zeroed so that the records town_scan leaves unused stay 0.
  std::memset(hex_flags, 0, sizeof(hex_flags));
  std::memset(town_table, 0, sizeof(town_table));
  if (!town_scan()) return "建物データオーバー！";
  if (const char* why = sides_check()) return why;
  clock_start();
  town_values_start();
  bases_setup();
  std::memset(troop_table, 0, sizeof(troop_table));
  std::memset(missile_table, 0, sizeof(missile_table));
  std::memset(war_history, 0, sizeof(war_history));
  if (plane_list_build() != 0) return "";  // the file opener has reported it
  return nullptr;
}

// Appends text to a fixed field, never past its end and never cutting a double-byte character.
size_t field_append(char* field, size_t cap, size_t at, const char* text, size_t len) {
  size_t i = 0;
  while (i < len && text[i]) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // These are the Shift_JIS lead-byte ranges. A lead byte in the last place allowed by len is
    // copied alone.
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    size_t n = lead && i + 1 < len ? 2 : 1;
    // A character that does not fit stops the copy whole: with cap 8, at 7 and a two-byte
    // character next, the field keeps 7 bytes.
    if (at + n > cap) break;
    std::memcpy(field + at, text + i, n);
    at += n;
    i += n;
  }
  return at;
}

}  // namespace

// Cells are scanned in map order, and the first cell whose low six bits are 0 ends the scan. The
// owner comes from the code: code 43 gives 43 / 8 - 3 = 2, and its strength comes from entry 43 &
// 7 = 3.
bool town_scan() {
  int count = 0;
  for (int i = 0; i < MAP_CELLS; ++i) {
    uint8_t code = terrain_map[i] & 0x3F;
    if (code == 0) break;
    if (code < TOWN_CODE_FIRST) continue;
    // The 256th record stays 0 as the end of the list.
    if (count == TOWN_COUNT - 1) return false;
    town_rec& t = town_table[count++];
    t.code = code;
    t.owner = static_cast<uint8_t>(code / 8 - 3);
    t.x = static_cast<uint8_t>(i % MAP_W);
    t.y = static_cast<uint8_t>(i / MAP_W);
    t.strength = town_strength_max[code & 7];
  }
  return true;
}

// Types with no units, another class, or year 0 for this nation are skipped. Among the rest, a
// later year wins, and on equal years the higher index wins through >=.
int base_type_pick(int nation, int year, int bclass) {
  if (nation < 1 || nation > NATION_COUNT) return -1;
  int best = -1, best_year = 0;
  for (int i = 0; i < BASE_TYPE_COUNT; ++i) {
    const base_type_rec& t = base_type_table[i];
    int from = t.year[nation - 1];
    if (t.count <= 0 || t.bclass != bclass || from == 0 || from > year) continue;
    if (from >= best_year) {
      best = i;
      best_year = from;
    }
  }
  return best;
}

void base_setup(int side, int index, int type, int x, int y) {
  // An index or type out of range leaves the table untouched.
  if (index < 0 || index >= BASE_COUNT || type < 0 || type >= BASE_TYPE_COUNT) return;
  const base_type_rec& t = base_type_table[type];
  base_rec& b = base_table[index];
  b.side = static_cast<uint8_t>(side);
  // The owner sees its own base: side 3 sets bit 4.
  b.seen = static_cast<uint8_t>(side >= 1 && side <= SIDE_COUNT ? 1 << (side - 1) : 0);
  b.count = static_cast<uint8_t>(t.count > 0 ? t.count : 0);
  b.icon = t.icon;
  b.alt = t.alt;
  b.radar = t.radar;
  b.bclass = t.bclass;
  b.hp_each = t.hp_each;
  b.hp = static_cast<uint16_t>(b.count * t.hp_each);
  b.type = static_cast<uint8_t>(type);

  // The name takes the base number after the prefix: index 11 gives 12. The label always has two
  // digits, so number 5 gives "05".
  int number = index + 1;
  char digits[3];
  size_t n = 0;
  if (number >= 10) digits[n++] = static_cast<char>('0' + number / 10);
  digits[n++] = static_cast<char>('0' + number % 10);
  std::memset(b.name, 0, sizeof(b.name));
  // The length 8 only caps the copy; it stops at the literal's terminator.
  size_t at = field_append(b.name, sizeof(b.name), 0, "第", 8);
  at = field_append(b.name, sizeof(b.name), at, digits, n);
  field_append(b.name, sizeof(b.name), at, t.name, sizeof(t.name));

  std::memset(b.label, 0, sizeof(b.label));
  char two[2] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
  at = field_append(b.label, sizeof(b.label), 0, two, 2);
  field_append(b.label, sizeof(b.label), at, t.short_name, sizeof(t.short_name));

  // No fire order yet: a kind of none as well as no point.
  b.order_kind = KIND_NONE;
  b.order_a = b.order_b = REF_NONE;
  b.x = b.y = -1;
  b.aa_range = 0;
  for (int m = 0; m < 2; ++m) {
    const base_type_mount_rec& tm = t.mounts[m];
    if (tm.wkind == 0) continue;
    base_mount_rec& bm = b.mounts[m];
    bm.wkind = tm.wkind;
    std::memcpy(bm.hit, tm.hit, sizeof(bm.hit));
    bm.power = tm.power;
    bm.ammo = b.ammo_full[m] = tm.ammo;
    bm.range = tm.range;
    // aa_range ends as the longest range among the mounts whose first hit value is 0.
    if (tm.hit[0] == 0 && tm.range > b.aa_range) b.aa_range = tm.range;
  }
  if (x != -1 && y != -1 && hex_on_map(x, y)) {
    b.x = static_cast<int8_t>(x);
    b.y = static_cast<int8_t>(y);
    hex_flags[map_index(x, y)] |= HEX_BASE;
  }
}

// Fills base_table from slot 0, side by side and class 1 to 4. Each count takes that side's and
// class's places first, then unplaced bases: a count of 3 with two places gives two placed and one
// unplaced. A class with no type available makes no bases, and filling stops at BASE_COUNT.
void bases_setup() {
  std::memset(base_table, 0, sizeof(base_table));
  int next = 0;
  for (int j = 1; j <= SIDE_COUNT && next < BASE_COUNT; ++j) {
    const side_rec& side = side_table[j - 1];
    if (!side_on_map(side)) continue;
    for (int k = 1; k <= 4 && next < BASE_COUNT; ++k) {
      int n = side.base_count[k - 1];
      if (n <= 0) continue;
      int type = base_type_pick(side.nation, map_hdr.start_year, k);
      if (type < 0) continue;
      int made = 0;
      for (int s = 0; s < BASE_SPOT_COUNT && made < n && next < BASE_COUNT; ++s) {
        const base_spot_rec& spot = base_spot_table[s];
        if (spot.side != j || spot.bclass != k || !hex_on_map(spot.x, spot.y)) continue;
        base_setup(j, next++, type, spot.x, spot.y);
        ++made;
      }
      for (; made < n && next < BASE_COUNT; ++made) base_setup(j, next++, type, -1, -1);
    }
  }
}

void side_stats_init() {
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    const side_rec& side = side_table[s - 1];
    history_rec& h = war_history[0][s - 1];
    h.lost = side.lost;
    h.kills = side.kills;
    // The row holds 16 bits: a stock above 327,670 shows as the most it can.
    int32_t fuel = side.fuel / 10;
    h.fuel = static_cast<int16_t>(fuel > 32767 ? 32767 : fuel < -32768 ? -32768 : fuel);
    int value = 0;
    for (const town_rec& t : town_table)
      if (t.owner == s && t.code >= TOWN_CODE_OWNED) value += t.strength;
    h.town_value = static_cast<int16_t>(value);
    int reserve = 0;
    for (const stock_rec& st : side.stock)
      if (st.type != 0) reserve += st.count;
    h.reserve = static_cast<int16_t>(reserve > 32767 ? 32767 : reserve);
  }
}

void scenario_tables_fill() {
  map_hdr = file_hdr;
  std::memcpy(terrain_map, search_map, sizeof(terrain_map));
  std::memcpy(deploy_table, preview_deploy, sizeof(deploy_table));
  std::memcpy(base_spot_table, preview_spots, sizeof(base_spot_table));
}

int16_t scenario_file_take(int drive, int position) {
  uint32_t stamp = 0;
  // The world tables are copied only after a sound read, so a failed read leaves them as they
  // were.
  if (file_preview_read(drive, position, FILE_MAP, &stamp) != 0) {
    terminal_line("マップえらー");
    return -1;
  }
  scenario_tables_fill();
  return 0;
}

int16_t map_data_init() {
  step_begin();
  if (step_enter(ID_map_data_init)) init = init_run{};
  if (init.state == INIT_TABLES) {
    map_init_message = tables_init();
    if (map_init_message) {
      // An empty message ends at once with -1 and no window.
      if (!map_init_message[0]) {
        step_end();
        return -1;
      }
      init.state = INIT_MESSAGE;
    } else {
      init.state = INIT_DEPLOY;
    }
  }
  if (init.state == INIT_DEPLOY) {
    step_push();
    int16_t r = unit_auto_set();
    if (!step_pop()) return 0;
    // A deployment error replaces the null message, so the window below shows it.
    if (r == -1) {
      map_init_message = "配備データにエラーがありました";
      init.state = INIT_MESSAGE;
    } else {
      step_end();
      return 0;
    }
  }
  // Reached only in INIT_MESSAGE, whether from the tables or from the deployment. It returns -1
  // once the window is done.
  step_push();
  error_window(map_init_message);
  if (!step_pop()) return 0;
  step_end();
  return -1;
}

}  // namespace vk
