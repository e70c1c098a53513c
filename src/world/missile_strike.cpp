// A missile salvo reaching its target: one roll per missile, the strikes spread over the
// target's elements (or worn off a building's strength), then the report and the view.
#include <cstring>

#include "engine/step.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/engagement.h"
#include "world/fight_rules.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Engagement state kept between steps: engagement_run advances stage over several calls of
// missail_attack, so the salvo, its target and both sides must stay in these statics until the
// step ends. Only one salvo strike can be in progress at a time.
engage_stage stage = engage_stage::decide;
int salvo = 0;
uint8_t kind = 0;
int target = 0;
uint8_t from_kind = 0, from = 0;  // who fired, taken before the strike may clear the salvo
engage_views bits{};
// msl and tgt are the working sides that take the damage; msl_view, tgt_view and hits_view are
// copies taken before any damage, so both views show the fight as it stood when the missiles
// struck.
fight_side msl, tgt, msl_view, tgt_view;
uint8_t hits[MISSILE_HITS_SIZE], hits_view[MISSILE_HITS_SIZE];

// Returns false, so nothing is struck, when the salvo's side or the target's side cannot be built,
// or when the target kind is none of the four handled (built then stays -1).
bool strike_begin() {
  std::memset(hits, 0, sizeof(hits));
  std::memset(&msl, 0, sizeof(msl));
  std::memset(&tgt, 0, sizeof(tgt));
  if (missail_side_make(salvo, &msl) != 0) return false;
  const missile_rec& m = missile_table[salvo];
  kind = m.target_kind;
  target = m.target;
  from_kind = m.from_kind;
  from = m.from;
  // Strikes on flyers are shown as fights, strikes on the ground as bombings.
  int built = -1;
  if (kind == KIND_TROOP || kind == KIND_UFO) {
    if (target < TROOP_COUNT) fatigue_add(troop_table[target]);
    built = troop_side_make(target, &tgt);
    bits = FIGHT_VIEWS;
  } else if (kind == KIND_BASE) {
    built = base_side_make(target, &tgt);
    bits = BOMB_VIEWS;
  } else if (kind == KIND_MISSILE) {
    built = missail_side_make(target, &tgt);
    bits = FIGHT_VIEWS;
  } else if (kind == KIND_TOWN) {
    built = town_side_make(target, &tgt);
    bits = BOMB_VIEWS;
  }
  if (built != 0) return false;
  // A building of strength 0 has nothing to spread the strikes over.
  if (tgt.count != 0)
    for (int i = 0; i < msl.count; ++i) msl.targets[i] = static_cast<uint8_t>(i % tgt.count + 1);
  return true;
}

bool strike_roll() {
  const missile_rec& m = missile_table[salvo];
  // At most MISSILE_HITS_SIZE missiles are rolled. Each one whose rand_range(101) roll is below
  // the salvo's hit value carries the salvo's full power; a miss leaves 0.
  int missiles = m.count > MISSILE_HITS_SIZE ? MISSILE_HITS_SIZE : m.count;
  for (int i = 0; i < missiles; ++i)
    if (rand_range(101) < m.hit) hits[i] = m.power;
  msl_view = msl;
  tgt_view = tgt;
  std::memcpy(hits_view, hits, sizeof(hits));
  // A building has no elements: tgt.count is its strength, and each hit wears it down until it
  // reaches 0. For strength 10 and hits 4, 0, 7, it goes 6, 6, then 0.
  if (kind == KIND_TOWN) {
    int strength = tgt.count;
    for (int i = 0; i < missiles && strength > 0; ++i)
      strength = strength > hits[i] ? strength - hits[i] : 0;
    tgt.count = static_cast<uint8_t>(strength);
    tgt.survivors = tgt_view.survivors = static_cast<uint8_t>(strength);
    return true;
  }
  // Hits are spread over the elements in the same round-robin order as the targets above; an
  // element already at 0 hp takes no further damage.
  for (int i = 0; i < missiles; ++i) {
    int k = i % tgt.count;
    if (hits[i] != 0 && tgt.hp[k] != 0) tgt.hp[k] = hp_after(tgt.hp[k], hits[i]);
  }
  // Survivors are written to the view copy too, so the view shows the count after the strike.
  tgt.survivors = tgt_view.survivors = static_cast<uint8_t>(alive_count(tgt));
  return true;
}

// Writes the outcome back into the target's own record and works out experience. For a troop it is
// the number of elements newly brought to 0 hp. For a base it is 10 plus one strike, and for a
// salvo it is the number of missiles destroyed. For a building it is 15 if destroyed, otherwise
// 10, plus one strike.
void strike_results() {
  int exp = 0, strikes = 0;
  switch (kind) {
    case KIND_TROOP:
    case KIND_UFO: {
      troop_rec& t = troop_table[target];
      for (int i = 0; i < t.planes && i < FIGHT_ELEMENTS; ++i) {
        if (t.hp[i] != 0 && tgt.hp[i] == 0) ++exp;
        t.hp[i] = tgt.hp[i];
      }
      side_kills_add(msl.side, troop_loss_count(target));
      break;
    }
    case KIND_BASE: {
      base_rec& b = base_table[target];
      b.hp = static_cast<uint16_t>(alive_sum(tgt));
      b.count = static_cast<uint8_t>(alive_count(tgt));
      if (b.count == 0) base_destroy(target);
      exp = 10;
      strikes = 1;
      break;
    }
    case KIND_MISSILE: {
      missile_rec& m = missile_table[target];
      exp = tgt.count - alive_count(tgt);
      m.hp = sat_u8(alive_sum(tgt));
      m.count = static_cast<uint8_t>(alive_count(tgt));
      if (m.count == 0) missail_destroy(target);
      break;
    }
    default: {
      town_rec& t = town_table[target];
      // Lost strength adds to the first damage value, capped at DAMAGE_MAX: damage 5 with strength
      // going from 12 to 8 becomes 9.
      int damage = t.damage[0] + (t.strength - tgt.count);
      t.damage[0] = static_cast<uint8_t>(damage > DAMAGE_MAX ? DAMAGE_MAX : damage);
      t.strength = tgt.count;
      if (t.strength == 0) {
        town_destroy(target);
        // Set after town_destroy, so the destroyed mark is what remains whatever that call left in
        // the record.
        t.damage[0] = DAMAGE_DESTROYED;
        exp = 15;
      } else {
        exp = 10;
      }
      strikes = 1;
      break;
    }
  }
  // Uses the shooter saved in strike_begin, not the salvo record, which the strike may already
  // have cleared. Only troops gain experience and strikes.
  if (from_kind == KIND_TROOP && from < TROOP_COUNT) {
    troop_exp_add(from, exp);
    troop_rec& t = troop_table[from];
    t.strikes = static_cast<int16_t>(t.strikes + strikes);
  }
}

void strike_report() {
  const missile_rec& m = missile_table[salvo];
  report(m.x, m.y, kind, static_cast<int16_t>(target), REPORT_MISSILE_HIT);
}

void strike_real_view() {
  battle_view_run(battle_view::real_miss_fire, {.first = &msl_view,
                                                .second = &tgt_view,
                                                .first_hits = hits_view,
                                                .index = static_cast<int16_t>(salvo),
                                                .target = static_cast<int16_t>(target),
                                                .target_kind = kind});
}

// The quick view gets only the salvo's position; the real view also needs the salvo and target
// indexes and the target kind.
void strike_quick_view() {
  const missile_rec& m = missile_table[salvo];
  battle_view_run(
      battle_view::speed_miss_fire,
      {.first = &msl_view, .second = &tgt_view, .first_hits = hits_view, .x = m.x, .y = m.y});
}

}  // namespace

// Step routine, called again on each step until it finishes. Only on first entry are the stage
// reset and the salvo taken. While the engagement is running the step stays open. Results are
// applied only when it ends with results, and any other ending closes the step with nothing
// written back.
void missail_attack(int salvo_index) {
  step_begin();
  if (step_enter(ID_missail_attack)) {
    stage = engage_stage::decide;
    salvo = salvo_index;
  }
  const engage_result r =
      engagement_run(stage, {strike_begin, strike_report, strike_roll, strike_real_view,
                             strike_quick_view, &msl.side, &tgt.side, &bits});
  if (r == engage_result::running) return;
  if (r == engage_result::results) strike_results();
  step_end();
}

}  // namespace vk
