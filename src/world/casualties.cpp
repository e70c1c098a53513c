/*
 * Books the outcome of an engagement on troop records. troop_loss_count moves the surviving
 * aircraft to the front, sets the count and adds the losses to the troop and its side. When none
 * survive, it takes the troop off the map, clears every reference to it through target_refs_clear
 * and frees its airport slot; otherwise troop_weapon_sum recomputes its range and altitude mask.
 * troop_abort_return compacts the same way but hands the missing aircraft back to the side's
 * stock, and experience for either kind of index goes through one helper that handles level-ups.
 * Index -1 stands for cur_troop throughout.
 */
#include "world/casualties.h"

#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

uint8_t promoted_troop = 0;

namespace {

// Callers check troop_valid first, so the only negative index that arrives here is -1.
troop_rec& troop_ref(int t) {
  return t < 0 ? cur_troop : troop_table[t];
}
bool troop_valid(int t) {
  return t == -1 || (t >= 0 && t < TROOP_COUNT);
}

// A troop that has no aircraft left leaves the map and every reference to it.
void troop_remove_from_map(troop_rec& r, int index) {
  // The old hex is kept so its presence flags and drawing can be refreshed after the troop leaves
  // it.
  int old_x = r.x, old_y = r.y;
  r.alt = ALT_NONE;
  r.x = -1;
  r.y = -1;
  // For cur_troop the change is stored before the hex is rebuilt from the tables.
  if (&r == &cur_troop) cur_troop_store();
  hex_flags_refresh(old_x, old_y, HEX_TROOP);
  map_hex_refresh(old_x, old_y, REFRESH_TROOP);
  target_refs_clear(KIND_TROOP, index);
}

}  // namespace

int16_t troop_loss_count(int t) {
  if (!troop_valid(t)) return 0;
  troop_rec& r = troop_ref(t);
  int index = t < 0 ? cur_troop_index : t;
  int planes = r.planes > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : r.planes;
  // Live aircraft move to the front in their old order.
  for (int i = 0; i + 1 < planes; ++i) {
    if (r.hp[i] != 0) continue;
    for (int j = i + 1; j < planes; ++j) {
      if (r.hp[j] > 0) {
        r.hp[i] = r.hp[j];
        r.hp[j] = 0;
        break;
      }
    }
  }
  int alive = 0, lost = 0;
  // With the example above, 2 are alive and 2 lost.
  for (int i = 0; i < planes; ++i) (r.hp[i] > 0 ? alive : lost)++;
  r.planes = static_cast<uint8_t>(alive);
  r.losses = static_cast<int16_t>(r.losses + lost);
  if (r.side >= 1 && r.side <= SIDE_COUNT)
    side_table[r.side - 1].lost = static_cast<int16_t>(side_table[r.side - 1].lost + lost);
  if (alive == 0) {
    troop_remove_from_map(r, index);
    // Only a freed airport slot clears the airport field; when t is -1, both the table entry and
    // cur_troop are updated so the two copies agree.
    if (index >= 0 && airport_slot_free(index) == 0) {
      troop_table[index].airport = -1;
      if (t < 0) cur_troop.airport = -1;
    }
  } else {
    // Only a troop with survivors needs its weapon figures recomputed.
    troop_weapon_sum(t);
  }
  return static_cast<int16_t>(lost);
}

// Airport slots hold troop index + 1, with 0 meaning free; only the first matching slot is
// cleared, and troops not of the player's side are left alone.
int airport_slot_free(int t) {
  if (t < 0 || t >= TROOP_COUNT) return -1;
  const troop_rec& r = troop_table[t];
  if (r.side != opt_block.player_side || r.airport < 0 || r.airport >= TOWN_COUNT) return -1;
  town_rec& port = town_table[r.airport];
  for (uint8_t& slot : port.slots) {
    if (slot == t + 1) {
      slot = 0;
      return 0;
    }
  }
  return -1;
}

void troop_abort_return() {
  troop_rec& r = cur_troop;
  int planes = r.planes > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : r.planes;
  int limit = r.planes_max > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : r.planes_max;
  int staying = 0;
  for (int i = 0; i < planes; ++i) {
    if (r.hp[i] > 0) {
      ++staying;
      continue;
    }
    // Replacements are searched up to planes_max, not just planes: with 4 planes and hp {3,0,0,2},
    // slot 1 takes slot 3, giving {3,2,0,0} with 2 staying and 2 returned.
    for (int j = i + 1; j < limit; ++j) {
      if (r.hp[j] > 0) {
        r.hp[i] = r.hp[j];
        r.hp[j] = 0;
        ++staying;
        break;
      }
    }
  }
  int returned = r.planes - staying;
  r.planes = static_cast<uint8_t>(staying);
  if (r.side >= 1 && r.side <= SIDE_COUNT) {
    // The returned aircraft go to the first stock entry of the troop's type; with no such entry
    // they are not booked anywhere.
    for (stock_rec& s : side_table[r.side - 1].stock) {
      if (s.type == r.type) {
        s.count = static_cast<int16_t>(s.count + returned);
        break;
      }
    }
  }
  if (staying == 0) {
    int old_x = r.x, old_y = r.y;
    r.alt = ALT_NONE;
    r.x = -1;
    r.y = -1;
    cur_troop_store();
    hex_flags_refresh(old_x, old_y, HEX_TROOP);
    target_refs_clear(KIND_TROOP, cur_troop_index);
  } else {
    troop_weapon_sum(-1);
  }
}

void target_refs_clear(int kind, int n) {
  // No kind, or index -1, means nothing to clear.
  if (kind <= 0 || n == -1) return;
  for (troop_rec& t : troop_table) {
    // Only troops with aircraft that are airborne are checked, and only indexed references to this
    // object.
    if (t.planes == 0 || t.alt == 0) continue;
    if (t.dest_kind == kind && t.dest_a == REF_INDEXED && t.dest_b == n) {
      t.dest_kind = KIND_NONE;
      t.dest_b = REF_NONE;
      // A troop whose destination vanished goes back to moving.
      t.phase = PHASE_MOVE;
    }
    if (t.target_kind == kind && t.target_a == REF_INDEXED && t.target_b == n) {
      t.target_kind = KIND_NONE;
      t.target_b = REF_NONE;
    }
  }
  for (missile_rec& m : missile_table) {
    // A salvo aimed at the object is removed outright and its hex refreshed.
    if (m.count == 0 || m.alt == 0 || m.target_kind != kind || m.target != n) continue;
    int old_x = m.x, old_y = m.y;
    m.side = 0;
    m.alt = 0;
    m.count = 0;
    m.x = 0;
    m.y = 0;
    hex_flags_refresh(old_x, old_y, HEX_MISSILE);
    map_hex_refresh(old_x, old_y, REFRESH_SALVO);
  }
}

namespace {

void exp_add(troop_rec& r, int index, int points) {
  // Experience above 99 turns into a level: exp 95 plus 10 gives level + 1 and exp 5.
  int e = r.exp + points;
  if (e > 99) {
    e -= 100;
    r.level = static_cast<int8_t>(r.level + 1);
    if (r.level < 10) {
      if (r.side == opt_block.player_side && index >= 0)
        promoted_troop = static_cast<uint8_t>(index + 1);
      // Only one level is gained per call; a larger excess is reduced modulo 100.
      if (e > 99) e %= 100;
    } else {
      // Reaching level 10 sets it back to 9 with exp held at 100.
      r.level = 9;
      e = 100;
    }
  }
  r.exp = static_cast<uint8_t>(e < 0 ? 0 : e);
}

}  // namespace

void troop_exp_add(int t, int points) {
  if (t < 0 || t >= TROOP_COUNT) return;
  exp_add(troop_table[t], t, points);
}

void cur_troop_exp_add(int points) {
  exp_add(cur_troop, cur_troop_index, points);
}

void troop_weapon_sum(int t) {
  if (!troop_valid(t)) return;
  troop_rec& r = troop_ref(t);
  uint8_t range = 0, mask = 0;
  for (int m = 0; m < TROOP_MOUNTS; ++m) {
    // max_range counts every mount, even empty ones; alt_mask counts only mounts that still have
    // rounds.
    if (r.wrange[m] > range) range = r.wrange[m];
    if (r.ammo[m] > 0) mask = static_cast<uint8_t>(mask | r.walt[m]);
  }
  r.max_range = range;
  r.alt_mask = mask;
}

}  // namespace vk
