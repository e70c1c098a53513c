// The end check of each planning phase: sides that meet a defeat condition fall (their allies
// with them), and the map ends when the player has fallen, no enemy is left or the operation
// period has run out.
#include <cstring>

#include "engine/step.h"
#include "world/end_check.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

struct side_counts {
  int towns[TOWN_KINDS];
  int bases[5];  // by class 1..4
  int troops;
  int usable;
};
side_counts counts[SIDE_COUNT + 1];

void counts_build() {
  std::memset(counts, 0, sizeof(counts));
  for (const town_rec& b : town_table)
    if (b.owner >= 1 && b.owner <= SIDE_COUNT) ++counts[b.owner].towns[town_kind(b.code)];
  for (const base_rec& b : base_table)
    if (b.side >= 1 && b.side <= SIDE_COUNT && b.bclass >= 1 && b.bclass <= 4 && b.count != 0)
      ++counts[b.side].bases[b.bclass];
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    const side_rec& r = side_table[s - 1];
    for (int i = r.troop_first; i < r.troop_first + r.troop_max && i < TROOP_COUNT; ++i) {
      const troop_rec& t = troop_table[i];
      if (t.side == 0) continue;
      ++counts[s].troops;
      if (t.planes != 0 && t.airport >= 0) ++counts[s].usable;
    }
  }
}

int reason_of(int s) {
  const side_rec& r = side_table[s - 1];
  const side_counts& c = counts[s];
  if (c.towns[TOWN_AIRPORT] == 0) return FALL_NO_AIRPORT;
  if (c.towns[TOWN_REFINERY] == 0 && r.fuel == 0) return FALL_NO_FUEL;
  if (r.town_damage_limit != 0 && r.town_value_start != 0 &&
      r.town_value * 100 / r.town_value_start <= 100 - r.town_damage_limit)
    return FALL_TOWN_DAMAGE;
  if (r.town_kind_mask != 0) {
    bool left = false;
    for (int k = 0; k < TOWN_KINDS; ++k) left = left || ((r.town_kind_mask >> k & 1) && c.towns[k]);
    if (!left) return FALL_TOWN_KINDS;
  }
  int reserve = 0;
  for (const stock_rec& e : r.stock) reserve += e.count;
  if (c.towns[TOWN_FACTORY] == 0 && c.towns[TOWN_BIG_FACTORY] == 0 && c.usable == 0 && reserve == 0)
    return FALL_NO_FORCES;
  if (c.troops != 0 && r.troop_damage_limit != 0 &&
      c.usable * 100 / c.troops < 100 - r.troop_damage_limit)
    return FALL_TROOP_DAMAGE;
  bool had = false, left = false;
  for (int cl = 1; cl <= 4; ++cl) {
    if (!(r.defeat_flags & (0x10 << (cl - 1)))) continue;
    had = had || r.base_count[cl - 1] != 0;
    left = left || counts[s].bases[cl] != 0;
  }
  if (had && !left) return FALL_BASE_CLASSES;
  return -1;
}

enum {
  EC_COUNT,
  EC_CONDITIONS,
  EC_ALLIES,
  EC_VERDICT,
  EC_PERIOD,
  EC_SCORE,
  EC_FALL,     // camp_end of ec_fall_side, then back to ec_after
  EC_WON,      // the period-end victory message
  EC_LOST,     // the period-end defeat message
  EC_LOST_END  // the player's silent elimination
};

int ec_state = EC_COUNT;
int ec_side = 0;  // next side index to look at
int ec_fell = 0;
int ec_after = EC_COUNT;
int ec_fall_side = 0;
int ec_fall_reason = 0;
bool ec_period = false;  // the ally pass and verdict follow the period end

void fall(int side_index, int reason, int after) {
  ec_fall_side = side_index;
  ec_fall_reason = reason;
  ec_after = after;
  ec_state = EC_FALL;
  ++ec_fell;
}

bool allied_to_player(int s) {
  const int p = opt_block.player_side;
  if (p < 1 || p > SIDE_COUNT) return false;
  return side_table[s - 1].ally == p || side_table[p - 1].ally == s;
}

constexpr int NO_VERDICT = -1;  // the map goes on

// The verdict once every side's fall is counted: a player who fell has lost; the last side in
// play, or a player with no enemy left, has won.
int verdict() {
  const int p = opt_block.player_side;
  if (p >= 1 && p <= SIDE_COUNT && side_table[p - 1].defeated != 0) return END_LOST;
  int in_play = 0, enemies = 0;
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    if (!side_in_play(s)) continue;
    ++in_play;
    if (s != p && !allied_to_player(s)) ++enemies;
  }
  if (in_play == 1 || enemies == 0) return END_WON;
  return NO_VERDICT;
}

// The side that leads at the period end: 1..4, or 0 when none.
int period_leader() {
  const int p = opt_block.player_side;
  int leader = 0, best = 0;
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    if (!side_in_play(s)) continue;
    const side_rec& r = side_table[s - 1];
    if (p != 0 && r.ally == p) continue;
    const int score = r.town_value_start != 0 ? r.town_value * 100 / r.town_value_start : 0;
    if (score > best || (score == best && s != p)) {
      best = score;
      leader = s;
    }
  }
  return leader;
}

}  // namespace

int end_reason(int side) {
  if (side < 1 || side > SIDE_COUNT) return -1;
  counts_build();
  return reason_of(side);
}

int16_t end_check() {
  step_begin();
  if (step_enter(ID_end_check)) ec_state = EC_COUNT;
  for (;;) {
    switch (ec_state) {
      case EC_COUNT:
        counts_build();
        ec_fell = 0;
        ec_side = 0;
        ec_period = false;
        ec_state = EC_CONDITIONS;
        break;
      case EC_CONDITIONS:
        while (ec_side < SIDE_COUNT) {
          const int s = ++ec_side;
          if (!side_in_play(s)) continue;
          const int r = reason_of(s);
          if (r >= 0) {
            fall(s - 1, r, EC_CONDITIONS);
            break;
          }
        }
        if (ec_state == EC_CONDITIONS) {
          ec_side = 0;
          ec_state = EC_ALLIES;
        }
        break;
      case EC_ALLIES:
        while (ec_side < SIDE_COUNT) {
          const int s = ++ec_side;
          if (!side_in_play(s)) continue;
          const side_rec& r = side_table[s - 1];
          if (r.ally < 1 || r.ally > SIDE_COUNT || !(r.defeat_flags & DEFEAT_ALLY)) continue;
          if (side_table[r.ally - 1].defeated == 0) continue;
          ec_side = 0;  // the pass starts again from the first side
          fall(s - 1, FALL_ALLY, EC_ALLIES);
          break;
        }
        if (ec_state == EC_ALLIES) ec_state = EC_VERDICT;
        break;
      case EC_VERDICT: {
        const int v = verdict();
        if (v != NO_VERDICT) {
          step_end();
          return static_cast<int16_t>(v);
        }
        if (ec_period) {
          ec_state = EC_SCORE;
          break;
        }
        if (map_hdr.day_count < map_hdr.period) {
          step_end();
          return ec_fell != 0 ? END_SIDES_FELL : END_GO_ON;
        }
        ec_side = 0;
        ec_state = EC_PERIOD;
        break;
      }
      case EC_PERIOD:
        while (ec_side < SIDE_COUNT) {
          const int s = ++ec_side;
          if (side_in_play(s) && (side_table[s - 1].defeat_flags & DEFEAT_PERIOD)) {
            fall(s - 1, FALL_PERIOD, EC_PERIOD);
            break;
          }
        }
        if (ec_state == EC_PERIOD) {
          ec_period = true;
          ec_side = 0;
          ec_state = EC_ALLIES;
        }
        break;
      case EC_SCORE:
        // The winner alone is decided here: no defeat day is written into any other record.
        ec_state = period_leader() == opt_block.player_side ? EC_WON : EC_LOST;
        break;
      case EC_FALL:
        step_push();
        camp_end(static_cast<int16_t>(ec_fall_side), static_cast<int16_t>(ec_fall_reason));
        if (!step_pop()) return 0;
        ec_state = ec_after;
        break;
      case EC_WON:
        step_push();
        message("作戦期間を越えたので勝ちました", 10, 5);
        if (!step_pop()) return 0;
        step_end();
        return END_WON;
      case EC_LOST:
        step_push();
        error_window("作戦期間を越えたので敗退します");
        if (!step_pop()) return 0;
        ec_state = EC_LOST_END;
        break;
      case EC_LOST_END:
        step_push();
        camp_end(static_cast<int16_t>(opt_block.player_side - 1), FALL_SILENT);
        if (!step_pop()) return 0;
        step_end();
        return END_LOST;
      default: step_end(); return END_GO_ON;
    }
  }
}

}  // namespace vk
