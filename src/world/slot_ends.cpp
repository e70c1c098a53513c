#include "world/slot_ends.h"

namespace vk {

int slot_troops_end = TROOP_COUNT, slot_bases_end = BASE_COUNT, slot_missiles_end = MISSILE_COUNT;
bool slot_ends_live = false;
bool slot_ends_full = false;
unsigned loop_calls = 0;

namespace {

// A record is used while it has a side; a salvo also while it has missiles. The fields are
// given as a number, nonzero when used, so that the scan below can join many records' with a
// plain or and one test.
int used_bits(const troop_rec& r) {
  return r.side;
}
int used_bits(const base_rec& r) {
  return r.side;
}
int used_bits(const missile_rec& r) {
  return r.side | r.count;
}

// One past the last used record of table[0..count). The empty tail is long, so it is passed
// over eight records at a time.
template <typename Rec>
int used_end(const Rec* table, int count) {
  int n = count;
  while (n >= 8 && (used_bits(table[n - 1]) | used_bits(table[n - 2]) | used_bits(table[n - 3]) |
                    used_bits(table[n - 4]) | used_bits(table[n - 5]) | used_bits(table[n - 6]) |
                    used_bits(table[n - 7]) | used_bits(table[n - 8])) == 0)
    n -= 8;
  while (n > 0 && used_bits(table[n - 1]) == 0) --n;
  return n;
}

}  // namespace

void slot_ends_measure() {
  slot_troops_end = slot_ends_full ? TROOP_COUNT : used_end(troop_table, TROOP_COUNT);
  slot_bases_end = slot_ends_full ? BASE_COUNT : used_end(base_table, BASE_COUNT);
  slot_missiles_end = slot_ends_full ? MISSILE_COUNT : used_end(missile_table, MISSILE_COUNT);
}

bool slot_ends_hold() {
  return used_end(troop_table, TROOP_COUNT) <= slot_troops_end &&
         used_end(base_table, BASE_COUNT) <= slot_bases_end &&
         used_end(missile_table, MISSILE_COUNT) <= slot_missiles_end;
}

}  // namespace vk
