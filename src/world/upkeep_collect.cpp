// Production, development, refinery fuel and the day's statistics row, once per half day.
#include <algorithm>
#include <cstdint>

#include "engine/step.h"
#include "world/plane_summary.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

bool side_in_play(int side) {
  if (side < 1 || side > SIDE_COUNT) return false;
  const side_rec& s = side_table[side - 1];
  return s.nation != 0 && s.defeated == 0;
}

namespace {

enum { COLLECT_PASS = 0, COLLECT_WINDOW = 1 };

int collect_state = COLLECT_PASS;
int collect_town = 0;   // building being worked on
int collect_entry = 0;  // stock entry to look at next (06:00 delivery)
int16_t collect_type = 0;

bool morning() {
  return map_hdr.hour < 12;
}

void count_cap(stock_rec& e) {
  if (e.count > STOCK_COUNT_MAX) e.count = STOCK_COUNT_MAX;
}

// 06:00 at a factory, from stock entry collect_entry on; true when a development was completed
// for the player (the window opens and the pass resumes after it with the next entry).
bool factory_deliver(town_rec& b, int side) {
  const bool big = town_kind(b.code) == TOWN_BIG_FACTORY;
  side_rec& s = side_table[side - 1];
  while (collect_entry < STOCK_COUNT) {
    stock_rec& e = s.stock[collect_entry++];
    if (e.type != b.prod_type) continue;
    if (e.dev == 0 || e.dev == DEV_DONE) {
      if (b.work_left == WORK_WAIT)
        b.work_left = 0;
      else
        e.count = static_cast<int16_t>(std::min<int>(e.count + b.made, STOCK_COUNT_MAX));
      b.made = 0;
      count_cap(e);
      continue;
    }
    e.dev = static_cast<uint16_t>(std::max(0, e.dev - (big ? 4 : 1)));
    if (e.dev != 0) continue;
    e.dev = DEV_DONE;
    b.work_left = 0;
    b.made = 0;
    count_cap(e);
    if (side == opt_block.player_side) {
      collect_type = e.type;
      return true;
    }
  }
  return false;
}

void factory_work(town_rec& b) {
  const plane_list_rec* p = plane_list_get(b.prod_type);
  const int price = p != nullptr ? p->cost : 0;
  if (price == 0 || b.work_left == WORK_WAIT) return;
  int power = b.strength * (town_kind(b.code) == TOWN_BIG_FACTORY ? 2 : 1);
  int left = b.work_left;
  int made = b.made;
  while (power >= left) {
    power -= left;
    left = price;
    made = std::min(made + 1, int{UINT8_MAX});
  }
  left -= power;
  if (left == 0) left = price;
  b.work_left = static_cast<uint16_t>(left);
  b.made = static_cast<uint8_t>(made);
}

// Works through the buildings from collect_town on; true when a window is to be shown.
bool collect_pass() {
  for (; collect_town < TOWN_COUNT; ++collect_town, collect_entry = 0) {
    town_rec& b = town_table[collect_town];
    if (b.code == 0) break;
    if ((b.code & 0x3f) < TOWN_CODE_OWNED) continue;
    const int side = town_code_owner(b.code);
    if (side_table[side - 1].defeated != 0) continue;
    const int kind = town_kind(b.code);
    if ((kind == TOWN_BIG_FACTORY || kind == TOWN_FACTORY) && b.prod_type != 0) {
      if (morning()) {
        if (factory_deliver(b, side)) return true;
      } else {
        factory_work(b);
      }
    } else if (kind == TOWN_REFINERY && morning()) {
      side_rec& s = side_table[side - 1];
      s.fuel = std::min<int32_t>(s.fuel + b.strength * 10, SIDE_FUEL_LIMIT);
    }
  }
  return false;
}

// The row holds 16-bit values; larger sums are kept at the top of the range, not wrapped.
int16_t clamp16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

void history_write() {
  history_rec* row = history_row(map_hdr.day_count + (morning() ? 0 : 1));
  if (row == nullptr) return;  // the table holds 180 days; later days are not recorded
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    history_rec& h = row[s - 1];
    h = history_rec{};
    if (!side_in_play(s)) continue;
    const side_rec& r = side_table[s - 1];
    h.lost = r.lost;
    h.kills = r.kills;
    h.fuel = clamp16(r.fuel / 10);
    int value = 0;
    for (const town_rec& b : town_table)
      if (b.owner == s && (b.code & 0x3f) >= TOWN_CODE_OWNED) value += b.strength;
    h.town_value = clamp16(value);
    int reserve = 0;
    for (const stock_rec& e : r.stock)
      if (e.type != 0) reserve += e.count;
    h.reserve = clamp16(reserve);
  }
}

}  // namespace

void collect() {
  step_begin();
  if (step_enter(ID_collect)) {
    collect_state = COLLECT_PASS;
    collect_town = 0;
    collect_entry = 0;
  }
  for (;;) {
    switch (collect_state) {
      case COLLECT_PASS:
        if (collect_pass()) {
          collect_state = COLLECT_WINDOW;
          break;
        }
        history_write();
        step_end();
        return;
      case COLLECT_WINDOW:
        step_push();
        quantity_ok(collect_type);
        if (!step_pop()) return;
        collect_state = COLLECT_PASS;
        break;
      default: step_end(); return;
    }
  }
}

}  // namespace vk
