#include "world/slot_ends.h"

namespace vk {

int slot_troops_end = TROOP_COUNT, slot_bases_end = BASE_COUNT;
bool slot_ends_live = false;
bool slot_ends_full = false;

namespace {

// One past the last record of table[0..count) whose side is not 0. The empty tail is long, so it
// is passed over four records at a time.
template <typename Rec>
int used_end(const Rec* table, int count) {
  int n = count;
  while (n >= 4 &&
         (table[n - 1].side | table[n - 2].side | table[n - 3].side | table[n - 4].side) == 0)
    n -= 4;
  while (n > 0 && table[n - 1].side == 0) --n;
  return n;
}

}  // namespace

void slot_ends_measure() {
  slot_troops_end = slot_ends_full ? TROOP_COUNT : used_end(troop_table, TROOP_COUNT);
  slot_bases_end = slot_ends_full ? BASE_COUNT : used_end(base_table, BASE_COUNT);
}

bool slot_ends_hold() {
  for (int i = slot_troops_end; i < TROOP_COUNT; ++i)
    if (troop_table[i].side != 0) return false;
  for (int i = slot_bases_end; i < BASE_COUNT; ++i)
    if (base_table[i].side != 0) return false;
  return true;
}

}  // namespace vk
