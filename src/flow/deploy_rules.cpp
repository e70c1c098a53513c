// The rules of the deployment screen: where a position may stand, which airports take a troop,
// stationing a troop from the army record and taking it off again, the automatic stationing and
// the stock the side plays with.
#include <algorithm>
#include <cstring>

#include "engine/step.h"
#include "flow/setup_menus.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/region.h"
#include "world/troop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Indexed by the low six bits of a terrain code; base_cells_mark lets a base stand only where the
// code is below 24 and the entry is non-zero.
const uint8_t base_terrain_ok[24] = {0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1,
                                     0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};
// Each cell holds a roster entry number plus 1 for troops, or a base index plus 1 for bases; 0
// means an empty cell.
uint8_t deploy_cells[DEPLOY_CELLS];

namespace {

// troop_auto_station keeps at most this many airports, after sorting.
constexpr int STATION_AIRPORTS = 64;

int player() {
  return opt_block.player_side;
}

bool is_airport(const town_rec& b, int side) {
  // For side 2 an airport's low six bits equal 40 + TOWN_AIRPORT; another side's airport with the
  // same code does not match.
  return (b.code & 0x3f) == 8 * side + 24 + TOWN_AIRPORT;
}

void hex_set(int x, int y, uint8_t bit, bool on) {
  // Positions off the map are ignored.
  if (!hex_on_map(x, y)) return;
  uint8_t& f = hex_flags[map_index(x, y)];
  f = on ? static_cast<uint8_t>(f | bit) : static_cast<uint8_t>(f & ~bit);
}

int slots_used(const town_rec& b) {
  int n = 0;
  for (uint8_t s : b.slots)
    if (s != 0) ++n;
  return n;
}

// troop_map_set: the message of its refusal, shown until it is read.
struct map_set_run {
  // Kept between steps, because the error window may take several calls.
  const char* error = nullptr;
};
map_set_run map_set{};

// The stationing itself; null, or the message of the refusal (nothing was changed then).
const char* station(int entry, int hx, int hy) {
  if (entry < 0 || entry >= ROSTER_UNITS) return "空港がありません";
  const int slot = troop_slot_free();
  if (slot < 0) return "配備数が一杯になりました";
  int building = -1;
  const int k = airport_slot_find(hx, hy, &building);
  if (k < 0) return "空港がありません";
  roster_unit_rec& u = roster_ptr->units[entry];
  troop_rec& t = troop_table[slot];
  const troop_rec before = t;
  if (troop_setup(static_cast<int16_t>(slot), u.type, u.planes) < 0) {
    t = before;
    return "空港がありません";
  }
  std::memcpy(t.name, u.name, sizeof(t.name));
  t.side = static_cast<int8_t>(player());
  t.level = static_cast<int8_t>(u.level);
  t.exp = u.exp;
  t.sorties = u.sorties;
  t.kills = u.kills;
  t.losses = u.losses;
  t.replaced = u.replaced;
  t.strikes = u.strikes;
  t.airport = static_cast<int16_t>(building);
  // Troop numbers are slot + 1, so 0 means not stationed. Slot 5 gives troop_no 6 and airport slot
  // value 6.
  u.troop_no = static_cast<uint8_t>(slot + 1);
  town_rec& b = town_table[building];
  b.slots[k] = static_cast<uint8_t>(slot + 1);
  // A full airport loses its mark and its hex is redrawn, so the map stops offering it.
  if (slots_used(b) == AIRPORT_SLOTS) {
    hex_set(hx, hy, HEX_MARK, false);
    main_map_hex_draw(hx, hy);
  }
  return nullptr;
}

// Where troop_auto_station stands: finding the next troop and its airport, or stationing it.
enum station_step : int { AUTO_FIND, AUTO_SET };

// troop_auto_station's walk: where it stands, pass 1-4, the cell, the sorted airports.
struct station_rec {
  // cells belongs to the caller and must outlive the walk. pass runs 1-4, cell indexes the shown
  // cells, count is the number of troops stationed, and airports holds building indexes in sorted
  // order.
  station_step state = AUTO_FIND;
  const uint8_t* cells;
  int pass;
  int cell;
  int count;
  int airports[STATION_AIRPORTS];
  int airport_count;
};
station_rec st{};

// Pass 1 takes interceptors, pass 2 types with no bombing role, pass 3 low bombers, and pass 4
// everything left. A troop stationed in an earlier pass has troop_no set, so later passes skip it.
bool takes_part(int pass, int roles) {
  switch (pass) {
    case 1: return (roles & ROLE_INTERCEPT) != 0;
    case 2: return (roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) == 0;
    case 3: return (roles & ROLE_LOW_BOMB) != 0;
    default: return true;
  }
}

// Airports of the player's side that are in play are sorted by rising front value of their region;
// the stable sort keeps town order among equal values.
void airports_sort() {
  region_rec regions[REGION_COUNT];
  region_survey(player() - 1, regions);
  struct candidate {
    int building;
    int front;
  };
  candidate all[TOWN_COUNT];
  int n = 0;
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if (is_airport(b, player()) && hex_in_play(b.x, b.y))
      all[n++] = candidate{i, regions[region_index(b.x, b.y)].front};
  }
  std::stable_sort(all, all + n,
                   [](const candidate& a, const candidate& b) { return a.front < b.front; });
  st.airport_count = std::min(n, STATION_AIRPORTS);
  for (int i = 0; i < st.airport_count; ++i) st.airports[i] = all[i].building;
}

// The next airport in sorted order with a free slot; airports found full leave the order.
int airport_next() {
  while (st.airport_count > 0) {
    const town_rec& b = town_table[st.airports[0]];
    if (slots_used(b) < AIRPORT_SLOTS) return st.airports[0];
    // Dropping the full airport from the front means later calls never test it again.
    std::memmove(st.airports, st.airports + 1, sizeof(int) * (st.airport_count - 1));
    --st.airport_count;
  }
  return -1;
}

// The next cell from st.cell on whose troop takes part in the pass; false after pass 4.
bool cell_next() {
  // A new pass restarts at cell 0. The walk resumes at st.cell itself, so the caller must advance
  // st.cell past a handled cell.
  for (; st.pass <= 4; ++st.pass, st.cell = 0)
    for (; st.cell < DEPLOY_CELLS_SHOWN; ++st.cell) {
      const int c = st.cells[st.cell];
      if (c == 0 || c > ROSTER_UNITS) continue;
      const roster_unit_rec& u = roster_ptr->units[c - 1];
      if (u.type == 0 || u.troop_no != 0) continue;
      const plane_list_rec* p = plane_list_get(u.type);
      // A type missing from plane_list counts as having no roles, so it is taken only in passes 2
      // and 4.
      if (takes_part(st.pass, p ? p->roles : 0)) return true;
    }
  return false;
}

}  // namespace

int troop_slot_free() {
  const int s = player();
  if (s < 1 || s > SIDE_COUNT) return -1;
  const side_rec& side = side_table[s - 1];
  // With troop_first 40 and troop_max 20 the side uses slots 40 to 59, clipped to TROOP_COUNT. A
  // slot is free when its side is 0.
  const int end = std::min<int>(side.troop_first + side.troop_max, TROOP_COUNT);
  for (int i = side.troop_first; i < end; ++i)
    if (troop_table[i].side == 0) return i;
  return -1;
}

// The first non-empty town at the hex decides the result. building is written only when a free
// slot is found.
int airport_slot_find(int hx, int hy, int* building) {
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if (b.code == 0 || b.x != hx || b.y != hy) continue;
    // Only an airport of the side has troop slots; the same bytes of a factory are its
    // production.
    if (!is_airport(b, player())) return -1;
    for (int k = 0; k < AIRPORT_SLOTS; ++k)
      if (b.slots[k] == 0) {
        *building = i;
        return k;
      }
    return -1;
  }
  return -1;
}

int16_t troop_map_set(int entry, int hx, int hy) {
  step_begin();
  // Only the first entry stations the troop. A success returns 0 at once with no window; a refusal
  // keeps its message for the window below.
  if (step_enter(ID_troop_map_set)) {
    map_set = map_set_run{};
    map_set.error = station(entry, hx, hy);
    if (!map_set.error) {
      step_end();
      return 0;
    }
  }
  step_push();
  error_window(map_set.error);
  // -1 also comes back while the window is still open.
  if (!step_pop()) return -1;
  step_end();
  return -1;
}

// Returns the number of troops stationed. The first refusal ends the walk after its window,
// keeping the count so far.
int16_t troop_auto_station(uint8_t* cells) {
  step_begin();
  if (step_enter(ID_troop_auto_station)) {
    st = station_rec{};
    st.cells = cells;
    st.pass = 1;
    airports_sort();
  }
  for (;;) {
    if (st.state == AUTO_FIND) {
      if (!cell_next()) {
        step_end();
        return static_cast<int16_t>(st.count);
      }
      if (airport_next() < 0) {
        ++st.cell;  // no airport left: the troop stays in reserve
        continue;
      }
      st.state = AUTO_SET;
    }
    // Asked again rather than kept, so a resumed AUTO_SET step gets the same airport.
    const int b = airport_next();
    const int entry = st.cells[st.cell] - 1;
    step_push();
    const int16_t r = troop_map_set(entry, town_table[b].x, town_table[b].y);
    if (!step_pop()) return 0;
    if (r != 0) {
      step_end();
      return static_cast<int16_t>(st.count);
    }
    ++st.count;
    troop_cell_redraw(st.cell);
    ++st.cell;
    st.state = AUTO_FIND;
  }
}

// Marks hexes within 3 of every town the side owns, then unmarks those holding a base or with
// terrain that base_terrain_ok rejects.
void base_cells_mark(int side) {
  hex_marks_clear();
  for (const town_rec& b : town_table)
    if ((b.code & 0x3f) >= TOWN_CODE_OWNED && b.owner == side) hex_mark_radius(b.x, b.y, 3);
  for (int i = 0; i < MAP_CELLS; ++i) {
    if (!(hex_flags[i] & HEX_MARK)) continue;
    const int code = terrain_map[i] & 0x3f;
    if ((hex_flags[i] & HEX_BASE) || code >= 24 || base_terrain_ok[code] == 0)
      hex_flags[i] &= static_cast<uint8_t>(~HEX_MARK);
  }
}

int airports_mark(int side) {
  int n = 0;
  for (const town_rec& b : town_table) {
    // The walk stops at the first town whose code is 0.
    if (b.code == 0) break;
    if (!is_airport(b, side)) continue;
    const bool room = slots_used(b) < AIRPORT_SLOTS;
    // Airports with room are marked and full ones unmarked; the count is of those with room.
    hex_set(b.x, b.y, HEX_MARK, room);
    if (room) ++n;
  }
  return n;
}

// Keeps stock entries that have factories or a type used by a stationed unit among the first
// ROSTER_DEPLOYABLE entries. Returns how many were written, 0 for no valid side, or -1 when there
// are more than STOCK_COUNT.
int side_stock_fill() {
  const int s = player();
  if (s < 1 || s > SIDE_COUNT) return 0;
  int taken[ROSTER_STOCKS];
  int n = 0;
  for (int k = 0; k < ROSTER_STOCKS; ++k) {
    const roster_stock_rec& r = roster_ptr->stock[k];
    if (r.type == 0) continue;
    bool serving = r.factories != 0;
    for (int e = 0; e < ROSTER_DEPLOYABLE && !serving; ++e) {
      const roster_unit_rec& u = roster_ptr->units[e];
      serving = u.type == r.type && u.troop_no != 0;
    }
    if (serving) taken[n++] = k;
  }
  // Refused before anything is written: the side keeps its stock whole.
  if (n > STOCK_COUNT) return -1;
  for (int i = 0; i < n; ++i) {
    const roster_stock_rec& r = roster_ptr->stock[taken[i]];
    side_table[s - 1].stock[i] = stock_rec{r.type, r.count, static_cast<uint16_t>(r.dev)};
  }
  return n;
}

// Returns false and leaves the troop untouched when no roster entry holds the slot. Otherwise the
// entry, its cells, the troop record and the airport slot are all released, and the airport is
// marked again because it now has room.
bool troop_remove(int slot) {
  if (slot < 0 || slot >= TROOP_COUNT) return false;
  int entry = -1;
  for (int e = 0; e < ROSTER_UNITS; ++e)
    if (roster_ptr->units[e].troop_no == slot + 1) {
      entry = e;
      break;
    }
  if (entry < 0) return false;
  roster_ptr->units[entry].troop_no = 0;
  for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c)
    if (deploy_cells[c] == entry + 1) troop_cell_redraw(c);
  const int airport = troop_table[slot].airport;
  std::memset(&troop_table[slot], 0, sizeof(troop_rec));
  if (airport >= 0 && airport < TOWN_COUNT) {
    town_rec& b = town_table[airport];
    if (is_airport(b, player())) {
      for (uint8_t& k : b.slots)
        if (k == slot + 1) k = 0;
      hex_set(b.x, b.y, HEX_MARK, true);
      main_map_hex_draw(b.x, b.y);
    }
  }
  return true;
}

void troops_clear() {
  for (int e = 0; e < ROSTER_UNITS; ++e) {
    roster_unit_rec& u = roster_ptr->units[e];
    if (u.troop_no == 0) continue;
    const int slot = u.troop_no - 1;
    u.troop_no = 0;
    // A troop number past the table only loses its link; no record is touched.
    if (slot >= TROOP_COUNT) continue;
    const int airport = troop_table[slot].airport;
    std::memset(&troop_table[slot], 0, sizeof(troop_rec));
    if (airport >= 0 && airport < TOWN_COUNT && is_airport(town_table[airport], player()))
      for (uint8_t& k : town_table[airport].slots)
        if (k == slot + 1) k = 0;
  }
  for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c) troop_cell_redraw(c);
  // Re-marks every airport at the end, since any of them may have gained room.
  airports_mark(player());
}

void bases_clear() {
  for (int c = 0; c < DEPLOY_CELLS_SHOWN; ++c) {
    // Here the cells hold base indexes plus 1. Bases already unplaced (x of -1) are skipped, and a
    // placed one gives its hex back as a markable spot.
    const int i = deploy_cells[c] - 1;
    if (i < 0 || i >= BASE_COUNT) continue;
    base_rec& b = base_table[i];
    if (b.x == -1) continue;
    hex_set(b.x, b.y, HEX_BASE, false);
    hex_set(b.x, b.y, HEX_MARK, true);
    b.x = b.y = -1;
    base_cell_redraw(c);
  }
}

// Counts the player's bases still off the map, with x of -1.
int bases_unplaced_count() {
  int n = 0;
  for (const base_rec& b : base_table)
    if (b.side == player() && b.x == -1) ++n;
  return n;
}

}  // namespace vk
