// A troop bombing the building at its target hex: one mount's bombs, the flak over the target,
// then the report and the view replay the stored outcome.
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

// Kept across calls of the step routine and reset only when the step is entered, so the engagement
// resumes where it left off.
engage_stage stage = engage_stage::decide;
// Holds bomb_decide's outcome so bombing() can return it on every call while the report and views
// are still running.
strike_result result = STRIKE_DONE;
int town = 0;
// Sum of the power of all bombs that hit, capped at 0xffff.
uint16_t total = 0;
// File-level so the views, which get pointers to these records, still find them on later calls.
fight_side bomber, building;
// One entry per dropped bomb: its power on a hit, 0 on a miss.
uint8_t bombs[BOMB_LIST_SIZE];
uint8_t flak[FIGHT_ELEMENTS];

// The bombs and the flak; the result when the run does not take place.
strike_result bomb_decide() {
  if (cur_troop.target_kind != KIND_TOWN) return STRIKE_NO_TARGET;
  town = cur_troop.target_b;
  const town_rec& t = town_table[town];
  // The target building must lie on the troop's own hex; coordinates are compared as bytes.
  if (t.x != static_cast<uint8_t>(cur_troop.x) || t.y != static_cast<uint8_t>(cur_troop.y))
    return STRIKE_NO_TARGET;
  if (!hex_on_map(t.x, t.y)) return STRIKE_NO_TARGET;
  if (hex_flags[map_index(t.x, t.y)] & HEX_CLOUD) return STRIKE_CLOUD;
  // The side builders expect zero-filled records, and the hit lists must not keep entries from an
  // earlier run.
  std::memset(&bomber, 0, sizeof(bomber));
  std::memset(&building, 0, sizeof(building));
  std::memset(bombs, 0, sizeof(bombs));
  std::memset(flak, 0, sizeof(flak));
  if (cur_troop_side_make(&bomber) != 0 || town_side_make(town, &building) != 0) return STRIKE_NONE;
  // A building of the bomber's own side, or with side below 1, gives no engagement.
  if (building.side == bomber.side || building.side < 1) return STRIKE_NONE;
  // Tiredness is added only once the run is certain to take place.
  troop_tired_add();

  // The highest-numbered mount with rounds and a ground hit drops its bombs alone.
  const plane_rec& type = plane_slot[0];
  // Counting down means the highest-numbered mount with rounds and a ground hit is used; it spends
  // one round and `break` keeps the other mounts out. Its hit gains 2 per level: hit 40 at level 3
  // gives 46.
  for (int w = PLANE_MOUNTS - 1; w >= 0; --w) {
    const plane_weapon_rec& m = type.weapons[w];
    if (cur_troop.ammo[w] == 0 || m.hit[0] == 0) continue;
    cur_troop.ammo[w] = static_cast<uint8_t>(cur_troop.ammo[w] - 1);
    bomber.slots[0] = {cur_troop.wclass[w], sat_i8(m.hit[0] + 2 * level_of(cur_troop)), m.power,
                       sat_i8(m.shots)};
    bomber.attack_use = static_cast<uint8_t>(bomber.attack_use | m.attack_use);
    bomber.defence_use = static_cast<uint8_t>(bomber.defence_use | m.defence_use);
    break;
  }
  fight_slot& slot = bomber.slots[0];
  if (night_flag && !(cur_troop.class_flags & PLANE_NIGHT)) ground_hit_halve(slot);

  // Elements times shots, with negative shots counted as none: 12 aircraft firing 4 shots each
  // drop 48 bombs.
  int count = bomber.count * (slot.shots > 0 ? slot.shots : 0);
  if (count > BOMB_LIST_SIZE) count = BOMB_LIST_SIZE;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    if (rand_range(101) < slot.hit) {
      bombs[i] = slot.power;
      sum += slot.power;
    }
  }
  total = static_cast<uint16_t>(sum > 0xffff ? 0xffff : sum);

  for (int i = 0; i < bomber.count; ++i)
    if (rand_range(100) < 5) flak[i] = static_cast<uint8_t>(rand_range(20) + 1);
  // Building count is its strength: strength 30 hit for 45 leaves 0 survivors, hit for 12 leaves
  // 18.
  building.survivors = static_cast<uint8_t>(total >= building.count ? 0 : building.count - total);
  int alive = 0;
  // Flak damage goes straight into the troop's hp; the losses are booked later by troop_loss_count
  // in bomb_results.
  for (int i = 0; i < bomber.count; ++i) {
    cur_troop.hp[i] = hp_after(cur_troop.hp[i], flak[i]);
    if (cur_troop.hp[i] != 0) ++alive;
  }
  bomber.survivors = static_cast<uint8_t>(alive);
  return STRIKE_DONE;
}

void bomb_results() {
  town_rec& t = town_table[town];
  // Partial damage: strength 20 hit for 8 drops to 12 and damage[0] rises by 8, capped at
  // DAMAGE_MAX. A hit that reaches the strength destroys the building for more experience.
  if (total < t.strength) {
    t.strength = static_cast<uint8_t>(t.strength - total);
    int damage = t.damage[0] + total;
    t.damage[0] = static_cast<uint8_t>(damage > DAMAGE_MAX ? DAMAGE_MAX : damage);
    cur_troop_exp_add(10);
  } else {
    town_destroy(town);
    t.damage[0] = DAMAGE_DESTROYED;
    cur_troop_exp_add(15);
  }
  cur_troop.strikes = static_cast<int16_t>(cur_troop.strikes + 1);
  // Compacts cur_troop's hp and counts the aircraft the flak brought down, credited as kills to
  // the building's side.
  int lost = troop_loss_count(-1);
  side_kills_add(building.side, lost);
}

bool bomb_begin() {
  result = bomb_decide();
  return result == STRIKE_DONE;
}

void bomb_report() {
  report(cur_troop.x, cur_troop.y, KIND_TOWN, static_cast<int16_t>(town), REPORT_BOMBING);
}

void bomb_real_view() {
  battle_view_run(
      battle_view::real_bomb,
      {.first = &bomber, .second = &building, .first_hits = bombs, .second_hits = flak});
}

void bomb_quick_view() {
  battle_view_run(battle_view::speed_bomb, {.first = &bomber,
                                            .second = &building,
                                            .first_hits = bombs,
                                            .second_hits = flak,
                                            .index = static_cast<int16_t>(town)});
}

}  // namespace

strike_result bombing() {
  step_begin();
  // On first entry the stage starts over at decide.
  if (step_enter(ID_bombing)) stage = engage_stage::decide;
  const engage_result r =
      engagement_run(stage, {bomb_begin, bomb_report, nullptr, bomb_real_view, bomb_quick_view,
                             &bomber.side, &building.side, &BOMB_VIEWS});
  // While the engagement runs, step_end is not reached and the stored result is returned.
  if (r == engage_result::running) return result;
  // Results are applied once, when the engagement reaches its results stage; if it ends without
  // one, result keeps bomb_decide's failure code.
  if (r == engage_result::results) {
    bomb_results();
    result = STRIKE_DONE;
  }
  step_end();
  return result;
}

}  // namespace vk
