// The type list of the purchase and factory screens and its rules: the campaign list, the AUTO
// assignment of free factories, the recount from the building table, the commit into the army
// record's stock and the checks of NEXT.
#include <cstring>

#include "engine/app_state.h"
#include "flow/setup_menus.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/plane_summary.h"
#include "world/troop.h"
#include "world/world.h"

namespace vk {

const char* const buy_status_names[4] = {"新規", "生産", "開発", "計画"};
buy_rec buy_list[BUY_LIST_SIZE];
buy_rec next_buy_list[BUY_LIST_SIZE];
uint8_t free_factory_count = 0;
int16_t buy_panel_mode = 0;

// Indexed by a nonnegative buy_next_check result.
const char* const buy_next_messages[3] = {"機体を購入してください", "工場を指定してください",
                                          "設定機種は２４種類までです"};

namespace {

constexpr uint16_t DEV_DAYS_DEFAULT = 10;

int player() {
  return opt_block.player_side;
}

bool is_bomber(int type) {
  const plane_list_rec* p = plane_list_get(type);
  return p && (p->roles & (ROLE_BOMB | ROLE_HIGH_BOMB));
}

uint16_t type_cost(int type) {
  const plane_list_rec* p = plane_list_get(type);
  return p ? p->cost : 0;
}

// A factory takes the entry's type; passes after the first also clear what it has made.
void factory_give(town_rec& b, buy_rec& e, bool clear_made) {
  b.prod_type = e.type;
  b.work_left = e.status == BUY_DEV ? e.dev : type_cost(e.type);
  if (clear_made) b.made = 0;
  if (is_big_factory(b, player()))
    ++e.big;
  else
    ++e.small;
}

// Entry indices of the list that pass a test, in list order.
template <typename F>
int entries_pick(const buy_rec* list, int* out, F pass) {
  int n = 0;
  for (int i = 0; i < BUY_LIST_SIZE; ++i)
    if (list[i].type != 0 && pass(list[i])) out[n++] = i;
  return n;
}

}  // namespace

// Compares the low six bits of the town code with 8*side+24 plus the factory kind; for side 2 the
// base is 40.
bool is_big_factory(const town_rec& b, int side) {
  return (b.code & 0x3f) == 8 * side + 24 + TOWN_BIG_FACTORY;
}
bool is_factory(const town_rec& b, int side) {
  return (b.code & 0x3f) == 8 * side + 24 + TOWN_FACTORY;
}

void free_factories_mark() {
  for (const town_rec& b : town_table)
    if ((is_big_factory(b, player()) || is_factory(b, player())) && b.prod_type == 0 &&
        hex_on_map(b.x, b.y))
      hex_flags[map_index(b.x, b.y)] |= HEX_MARK;
}

// Lists the army record's types first: in development when they have dev work, else in production.
// Then, up to the list size, it adds the player nation's non-special types that may be planned. A
// derived type qualifies once its base type is in production. Others qualify once their
// development date, or their service date when there is none, is not after the map's start. Dates
// compare as year*16+month, so 1941 month 3 is 31059.
int buy_list_build(buy_rec* list) {
  // 0 means not listed, 1 in production, 2 in development; only 1 lets a derived type be planned.
  uint8_t mark[256] = {};
  int n = 0;
  for (const roster_stock_rec& s : roster_ptr->stock) {
    if (s.type == 0 || n >= BUY_LIST_SIZE) continue;
    buy_rec& e = list[n++];
    e = buy_rec{};
    e.type = s.type;
    e.count = static_cast<uint16_t>(s.count < 0 ? 0 : s.count);
    if (s.dev != 0) {
      e.status = BUY_DEV;
      e.dev = static_cast<uint16_t>(s.dev);
      mark[s.type] = 2;
    } else {
      e.status = BUY_PROD;
      mark[s.type] = 1;
    }
  }
  const int side = player();
  const int nation = side >= 1 && side <= SIDE_COUNT ? side_table[side - 1].nation : 0;
  const int start = map_hdr.start_year * 16 + map_hdr.start_month;
  for (int type = 1; type <= PLANE_TYPES && n < BUY_LIST_SIZE; ++type) {
    const plane_list_rec& p = plane_list[type - 1];
    if (p.nation != nation || mark[type] != 0 || (p.class_flags & PLANE_SPECIAL)) continue;
    bool plannable = false;
    if (p.base_type != 0)
      plannable = mark[p.base_type] == 1;
    else if (p.dev_year != 0)
      plannable = p.dev_year * 16 + p.dev_month <= start;
    else
      plannable = p.year * 16 + p.month <= start;
    if (!plannable) continue;
    uint16_t days = DEV_DAYS_DEFAULT;
    // Development days come from the type's record loaded into plane slot 1, when it loads and
    // holds a nonzero value; otherwise 10.
    if (plane_load(1, type) == 0 && plane_slot[1].dev_days != 0) days = plane_slot[1].dev_days;
    list[n++] = buy_rec{static_cast<uint8_t>(type), BUY_PLAN, 0, days, 0, 0};
  }
  return n;
}

// Fills only factories without a type, in three rounds. Returns how many stay free because no type
// was bought.
int factory_auto_assign(buy_rec* list) {
  const int side = player();
  int developing[BUY_LIST_SIZE], bombers[BUY_LIST_SIZE], bought[BUY_LIST_SIZE];
  const int nd =
      entries_pick(list, developing, [](const buy_rec& e) { return e.status == BUY_DEV; });
  const int nb = entries_pick(list, bombers, [](const buy_rec& e) {
    return e.status != BUY_DEV && e.count != 0 && is_bomber(e.type);
  });
  const int nt = entries_pick(list, bought,
                              [](const buy_rec& e) { return e.status != BUY_DEV && e.count != 0; });
  // One factory (not a big one) for each type in development.
  int k = 0;
  for (town_rec& b : town_table) {
    if (b.code == 0 || k >= nd) break;
    if (is_factory(b, side) && b.prod_type == 0) factory_give(b, list[developing[k++]], false);
  }
  // One factory for each bomber type, big factories first.
  k = 0;
  // Pass 0 uses big factories and pass 1 small ones; each bomber type gets one factory.
  for (int pass = 0; pass < 2 && k < nb; ++pass)
    for (town_rec& b : town_table) {
      if (b.code == 0 || k >= nb) break;
      const bool kind = pass == 0 ? is_big_factory(b, side) : is_factory(b, side);
      if (kind && b.prod_type == 0) factory_give(b, list[bombers[k++]], true);
    }
  // The rest take the bought types in turn.
  int left = 0;
  k = 0;
  // The bought types, bombers included, rotate over the remaining factories. With none bought,
  // every free factory is counted as left.
  for (town_rec& b : town_table) {
    if (b.code == 0) break;
    if (!(is_big_factory(b, side) || is_factory(b, side)) || b.prod_type != 0) continue;
    if (nt == 0) {
      ++left;
      continue;
    }
    factory_give(b, list[bought[k]], true);
    k = (k + 1) % nt;
  }
  return left;
}

// Rebuilds the big and small counts from the factories' current types and returns the number of
// factories without one. A factory whose type is not in the list is counted nowhere.
int factory_counts_recount(buy_rec* list) {
  const int side = player();
  for (int i = 0; i < BUY_LIST_SIZE; ++i)
    if (list[i].type != 0) list[i].big = list[i].small = 0;
  int free = 0;
  for (const town_rec& b : town_table) {
    const bool big = is_big_factory(b, side);
    if (!big && !is_factory(b, side)) continue;
    if (b.prod_type == 0) {
      ++free;
      continue;
    }
    for (int i = 0; i < BUY_LIST_SIZE; ++i)
      if (list[i].type == b.prod_type) {
        if (big)
          ++list[i].big;
        else
          ++list[i].small;
        break;
      }
  }
  return free;
}

// Writes each entry into the army record's stock by type. A type not yet there takes the first
// empty slot, but only when it has planes or factories. Returns how many entries found no slot.
int buy_list_commit(const buy_rec* list) {
  int dropped = 0;
  for (int i = 0; i < BUY_LIST_SIZE; ++i) {
    const buy_rec& e = list[i];
    if (e.type == 0) continue;
    roster_stock_rec* to = nullptr;
    for (roster_stock_rec& s : roster_ptr->stock)
      if (s.type == e.type) {
        to = &s;
        break;
      }
    if (!to) {
      if (e.count == 0 && e.big + e.small == 0) continue;
      for (roster_stock_rec& s : roster_ptr->stock)
        if (s.type == 0) {
          to = &s;
          break;
        }
      if (!to) {
        terminal_line("エラー : 登録機種オーバー");
        ++dropped;
        continue;
      }
      to->type = e.type;
    }
    // Counts are capped at BUY_COUNT_MAX, and development work at the int16 maximum.
    to->count = static_cast<int16_t>(e.count > BUY_COUNT_MAX ? BUY_COUNT_MAX : e.count);
    to->dev = static_cast<int16_t>(e.dev > 0x7fff ? 0x7fff : e.dev);
    to->factories = static_cast<uint8_t>(e.big + e.small);
  }
  return dropped;
}

int factory_types_count(const buy_rec* list) {
  int n = 0;
  for (int i = 0; i < BUY_LIST_SIZE; ++i)
    if (list[i].type != 0 && list[i].big + list[i].small > 0) ++n;
  return n;
}

// Checks in order: something registered (and planes bought, when required), no free factory left,
// and no more factory types than STOCK_COUNT. Returns the failing check's message index, or -1
// when NEXT may go on. materials_left is written only on -1, and tells whether any producible type
// is still affordable.
int buy_next_check(const buy_rec* list, int32_t materials, bool need_purchase,
                   bool* materials_left) {
  int registered = 0, total = 0;
  for (int i = 0; i < BUY_LIST_SIZE; ++i) {
    const buy_rec& e = list[i];
    if (e.type == 0) continue;
    if (e.count != 0 || e.big != 0 || e.small != 0) ++registered;
    total += e.count;
  }
  if (registered == 0 || (need_purchase && total == 0)) return 0;
  for (const town_rec& b : town_table) {
    if (b.code == 0) break;
    if ((is_big_factory(b, player()) || is_factory(b, player())) && b.prod_type == 0) return 1;
  }
  if (factory_types_count(list) > STOCK_COUNT) return 2;
  *materials_left = false;
  for (int i = 0; i < BUY_LIST_SIZE; ++i) {
    const buy_rec& e = list[i];
    const uint16_t cost = type_cost(e.type);
    if (e.type != 0 && e.dev == 0 && cost != 0 && materials >= cost) *materials_left = true;
  }
  return -1;
}

}  // namespace vk
