// Automatic production and purchase of a side: its factories get types to build, and its
// materials buy the aircraft its initial troops need, then an even share, then the remainder.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/step.h"
#include "flow/auto_deploy.h"
#include "world/plane_summary.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Shared by the store and troop steps: each clears it on entry, and it is written only when a step
// fails.
char auto_set_message[96];

namespace {

// The purchase of a side's aircraft: the result it returns once its message is read, and the
// message's three parts (the side's name, the word that joins it, the failure).
struct store_run {
  // Becomes -1 once a failure is found, and is returned only after the error window has been
  // closed.
  int16_t result = 0;
  char name[17] = {};
  // Set by purchase together with each failure text; stays empty on success.
  const char* join = "";
  const char* text = "";
};
store_run store{};

uint16_t cost_of(int type) {
  const plane_list_rec* p = plane_list_get(type);
  return p != nullptr ? p->cost : 0;
}

void factories_assign(int s, const uint8_t* usable, int n_usable, const uint8_t* bombers,
                      int n_bombers) {
  if (n_usable == 0) return;
  // Codes of side s's factories. For side 1 the big one is 35 and the small one 36.
  const int big = 8 * s + 27, small = 8 * s + 28;
  auto give = [](town_rec& b, uint8_t type) {
    b.prod_type = type;
    b.work_left = cost_of(type);
    b.made = 0;
  };
  // Big factories take the bomber types first, in turn. The second loop then fills every factory
  // still without a type, big or small, cycling through all usable types. A zero code ends the
  // table.
  if (n_bombers != 0) {
    int next = 0;
    for (town_rec& b : town_table) {
      if (b.code == 0) break;
      if (b.code != big) continue;
      give(b, bombers[next]);
      next = (next + 1) % n_bombers;
    }
  }
  int next = 0;
  for (town_rec& b : town_table) {
    if (b.code == 0) break;
    if ((b.code != big && b.code != small) || b.prod_type != 0) continue;
    give(b, usable[next]);
    next = (next + 1) % n_usable;
  }
}

// The sum is clamped to 0..32767, so a large purchase cannot wrap the signed count.
int16_t add_capped(int16_t count, int64_t buy) {
  return static_cast<int16_t>(std::clamp<int64_t>(count + buy, 0, INT16_MAX));
}

// The purchase itself; null when it succeeded, else the failure text (its join word set).
const char* purchase(int e) {
  const int s = e + 1;
  side_rec& side = side_table[e];
  uint8_t usable[STOCK_COUNT], bombers[STOCK_COUNT];
  int n_usable = 0, n_bombers = 0;
  for (const stock_rec& st : side.stock) {
    if (st.type == 0) break;
    const plane_list_rec* p = plane_list_get(st.type);
    if (p == nullptr || p->planes == 0) continue;
    usable[n_usable++] = st.type;
    if (p->roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) bombers[n_bombers++] = st.type;
  }
  factories_assign(s, usable, n_usable, bombers, n_bombers);

  const int n = n_usable;
  int32_t need[STOCK_COUNT] = {};
  int counted = 0;
  int64_t price_sum = 0;
  for (int j = 0; j < n; ++j) {
    if (side.stock[j].type == 0) continue;
    ++counted;
    const uint16_t c = cost_of(side.stock[j].type);
    if (c == 0) {
      store.join = "で";
      return "価格の無い機体があります";
    }
    price_sum += c;
  }
  // With no priced entry, the even share below would divide by zero, so the purchase stops here.
  if (counted == 0 || price_sum == 0) {
    store.join = "の";
    return "配備機体がありません";
  }
  // Each initial troop of the side adds its type's planes to the need of the first stock entry of
  // that type among the first n. A troop whose type is not there adds nothing.
  for (const deploy_rec& d : deploy_table) {
    if (d.side != s || d.type == 0) continue;
    const plane_list_rec* p = plane_list_get(d.type);
    for (int j = 0; j < n; ++j)
      if (side.stock[j].type == d.type) {
        need[j] += p != nullptr ? p->planes : 0;
        break;
      }
  }

  // Three passes spend the materials. First, each needed type gets up to its need, capped at 5000
  // and at what the budget still affords. Example: budget 10000, cost 300, need 40 gives buy =
  // min(33, 5000, 40) = 33, leaving 100.
  int64_t budget = side.materials;
  for (int j = 0; j < n; ++j) {
    const uint16_t c = cost_of(side.stock[j].type);
    if (need[j] == 0 || c == 0) continue;
    int64_t buy = budget / c;
    if (buy <= 0) continue;
    buy = std::min<int64_t>({buy, 5000, need[j]});
    side.stock[j].count = add_capped(side.stock[j].count, buy);
    budget -= buy * c;
  }
  // Second, every priced type gets the same share: the remaining budget over the sum of all
  // prices, at most 9999, never lifting a count past 9999. Example: budget 3000 with prices 100
  // and 200 gives 10 of each, spending all 3000.
  const int64_t share = std::min<int64_t>(budget / price_sum, 9999);
  if (share > 0)
    for (int j = 0; j < n; ++j) {
      const uint16_t c = cost_of(side.stock[j].type);
      if (c == 0) continue;
      stock_rec& st = side.stock[j];
      int64_t buy = share;
      if (st.count + share > 9999) buy = st.count >= 9999 ? 0 : 9999 - st.count;
      st.count = add_capped(st.count, buy);
      budget -= buy * c;
    }
  // Third, each type in order takes half of what the remainder affords, plus one, held to a count
  // of 20000, so earlier types get the larger part. Example: budget 1000 and cost 100 buys 6,
  // leaving 400.
  for (int j = 0; j < n; ++j) {
    const uint16_t c = cost_of(side.stock[j].type);
    if (c == 0) continue;
    stock_rec& st = side.stock[j];
    const int64_t affordable = budget / c;
    if (affordable <= 0) continue;
    int64_t buy = affordable / 2 + 1;
    if (st.count + buy > 20000) buy = std::max<int64_t>(0, 20000 - st.count);
    st.count = add_capped(st.count, buy);
    budget -= buy * c;
  }
  int total = 0;
  for (const stock_rec& st : side.stock) total += st.count;
  // A side whose stock is still empty after the three passes fails, whatever was spent.
  if (total == 0) {
    store.join = "の";
    return "機体が購入できません";
  }
  return nullptr;
}

}  // namespace

// Does the work once, on entry. On failure it records the message and pushes the error window as a
// child step. While that child is unfinished, it returns 0 and the state in store carries the
// failure across re-entries; the stored result comes back only after the child ends.
int16_t store_unit_auto_set(int16_t side_index) {
  step_begin();
  if (step_enter(ID_store_unit_auto_set)) {
    store = store_run{};
    if (side_index < 0 || side_index >= SIDE_COUNT) {
      step_end();
      return -1;
    }
    auto_set_message[0] = 0;
    // Side names are 16 bytes, and the 17th byte terminates the copy.
    std::memcpy(store.name, side_table[side_index].name, 16);
    store.name[16] = 0;
    store.text = purchase(side_index);
    if (store.text == nullptr) {
      step_end();
      return 0;
    }
    std::snprintf(auto_set_message, sizeof(auto_set_message), "%s%s%s", store.name, store.join,
                  store.text);
    store.result = -1;
  }
  step_push();
  errors_window(store.name, store.join, store.text);
  if (!step_pop()) return 0;
  step_end();
  return store.result;
}

}  // namespace vk
