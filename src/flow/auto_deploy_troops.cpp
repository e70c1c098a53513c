// The map's initial troops, created at their airports from the side's reserve, and the default
// troop names.
#include <cstdio>
#include <cstring>

#include "engine/step.h"
#include "flow/auto_deploy.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Writes 第, the number's digits in full-width form, then 航空隊. Each digit is built by adding its
// value to the second byte of the full-width zero, which needs 0 to 9 consecutive in that byte.
// Example: 12 gives two pairs, for 1 then 2.
void troop_name_make(char* name, int n) {
  std::memset(name, 0, 16);
  if (n < 0) n = 0;
  char digits[3][3];
  const char* zero = "０";
  // Counts of 1000 or more still use three digits, taken from n modulo 1000; 1234 becomes 234.
  const int count = n < 10 ? 1 : n < 100 ? 2 : 3;
  n %= 1000;
  for (int i = count - 1; i >= 0; --i, n /= 10) {
    digits[i][0] = zero[0];
    digits[i][1] = static_cast<char>(zero[1] + n % 10);
    digits[i][2] = 0;
  }
  // Troops numbered 100 or more get a third digit; the name still fits its 16 bytes.
  std::strcpy(name, "第");
  for (int i = 0; i < count; ++i) std::strcat(name, digits[i]);
  std::strcat(name, "航空隊");
}

namespace {

// The making of a side's troops: the result it returns once its message is read, and the
// message (the failure, after the side's name when named is set).
struct troops_run {
  int16_t result = 0;
  const char* text = "";
  bool named = false;
  char name[17] = {};
};
troops_run troops{};

const char* troops_make(int e) {
  const int s = e + 1;
  side_rec& side = side_table[e];
  // number names troops from 1, slot walks the troop table from the side's first slot, and free is
  // how many more troops the side may have.
  int number = 1, slot = side.troop_first, free = side.troop_max, made = 0;
  for (const deploy_rec& d : deploy_table) {
    if (d.side != s) continue;
    // Each deploy record of the side makes one troop. The first failing record stops the side with
    // its message, and troops already made stay in place.
    if (free == 0 || slot >= TROOP_COUNT) return "部隊数オーバー";
    int found = -1;
    for (int i = 0; i < TOWN_COUNT; ++i)
      if (town_table[i].code != 0 && town_table[i].x == d.x && town_table[i].y == d.y) {
        found = i;
        break;
      }
    if (found < 0) return "指定の空港がありません";
    town_rec& b = town_table[found];
    // The town at the record's hex must be an airport owned by the side.
    if (b.owner != s || town_kind(b.code) != TOWN_AIRPORT) return "空港がちがいます";
    int free_slot = -1;
    for (int k = 0; k < 4 && free_slot < 0; ++k)
      if (b.slots[k] == 0) free_slot = k;
    if (free_slot < 0) return "指定空港がいっぱいです";

    // Airport slots hold the troop index plus one, so 0 marks a free slot.
    b.slots[free_slot] = static_cast<uint8_t>(slot + 1);
    troop_rec& t = troop_table[slot];
    std::memset(&t, 0, sizeof(t));
    t.side = static_cast<int8_t>(s);
    troop_name_make(t.name, number);
    t.airport = static_cast<int16_t>(found);
    stock_rec* st = nullptr;
    for (stock_rec& c : side.stock)
      if (c.type == d.type && d.type != 0) {
        st = &c;
        break;
      }
    // The troop is set up from the side's reserve of the record's type, or from 0 when there is
    // none. What troop_setup reports as placed is taken from that reserve, which never drops below
    // 0.
    const int16_t placed = troop_setup(static_cast<int16_t>(slot), d.type, st ? st->count : 0);
    if (st != nullptr && placed > 0)
      st->count = static_cast<int16_t>(st->count > placed ? st->count - placed : 0);
    troop_table[slot].level = static_cast<int8_t>(d.level);
    ++number;
    ++slot;
    --free;
    ++made;
  }
  if (made == 0) {
    // Only this failure is shown after the side's name.
    troops.named = true;
    return "部隊がありません";
  }
  return nullptr;
}

}  // namespace

// Follows the same step pattern as the store step. The troops are made once on entry, and a
// failure keeps its result until the error window, with or without the side name, has been closed.
int16_t troop_auto_set(int16_t side_index) {
  step_begin();
  if (step_enter(ID_troop_auto_set)) {
    troops = troops_run{};
    if (side_index < 0 || side_index >= SIDE_COUNT) {
      step_end();
      return -1;
    }
    auto_set_message[0] = 0;
    std::memcpy(troops.name, side_table[side_index].name, 16);
    troops.name[16] = 0;
    troops.text = troops_make(side_index);
    if (troops.text == nullptr) {
      step_end();
      return 0;
    }
    if (troops.named)
      std::snprintf(auto_set_message, sizeof(auto_set_message), "%sの%s", troops.name, troops.text);
    else
      std::snprintf(auto_set_message, sizeof(auto_set_message), "%s", troops.text);
    troops.result = -1;
  }
  step_push();
  if (troops.named)
    errors_window(troops.name, "の", troops.text);
  else
    error_window(troops.text);
  if (!step_pop()) return 0;
  step_end();
  return troops.result;
}

}  // namespace vk
