// A troop's attack on a missile salvo in flight: the salvo never fires back, so only the
// attacker's rolls are drawn; downed missiles give one experience point each.
#include "engine/step.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/engagement.h"
#include "world/fight_rules.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

engage_stage stage = engage_stage::decide;
int salvo = 0;
fight_set fs;

bool missile_fight_decide() {
  if (static_cast<int8_t>(cur_troop.dest_kind) < 1 || cur_troop.dest_b == REF_NONE) return false;
  salvo = cur_troop.dest_b;
  fight_alert = 0;
  fight_set_clear(fs);
  if (cur_troop_side_make(&fs.a) != 0 || missail_side_make(salvo, &fs.d) != 0) return false;
  // A troop never shoots down its own side's missiles.
  if (fs.d.side == fs.a.side) return false;
  fs.a_type = plane_slot[0];
  fs.d.slots[0].hit = 0;
  fs.d.slots[0].power = 0;
  fs.d.slots[0].shots = 0;
  troop_tired_add();
  // A salvo is never alert: weapons kept for surprise may be used, and no weapon at all still
  // flies the pass.
  attack_slots_take(fs.a, cur_troop, fs.a_type, band_of(fs.d.alt), 0);
  evasion_level_raise(fs.a, level_of(cur_troop));
  if (fight_dimmed(cur_troop.class_flags, fs.d.alt == ALT_HIGH)) fight_side_halve(fs.a);
  slot_hit_floor(fs.a);
  fight_targets_set(fs.a, fs.d, 0);
  volleys_roll(fs.a, fs.d.evasion, fs.a_hits);
  fight_set_apply(fs);
  return true;
}

void missile_fight_results() {
  missile_rec& m = missile_table[salvo];
  int before = fs.d.count;
  int after = alive_count(fs.d);
  m.hp = sat_u8(alive_sum(fs.d));
  m.count = static_cast<uint8_t>(after);
  if (after == 0) missail_destroy(salvo);
  cur_troop_exp_add(before - after);
}

void missile_fight_real_view() {
  battle_view_run(battle_view::real_fight, {.first = &fs.a_view,
                                            .second = &fs.d_view,
                                            .first_hits = fs.a_hits_view,
                                            .second_hits = fs.d_hits_view,
                                            .index = static_cast<int16_t>(salvo)});
}

void missile_fight_quick_view() {
  battle_view_run(battle_view::speed_fight, {.first = &fs.a_view,
                                             .second = &fs.d_view,
                                             .first_hits = fs.a_hits_view,
                                             .second_hits = fs.d_hits_view});
}

}  // namespace

// A salvo has no report of its own: the view, when one is chosen, shows the pass.
void fight_to_missail() {
  step_begin();
  if (step_enter(ID_fight_to_missail)) stage = engage_stage::decide;
  const engage_result r =
      engagement_run(stage, {missile_fight_decide, nullptr, nullptr, missile_fight_real_view,
                             missile_fight_quick_view, &fs.a.side, &fs.d.side, &FIGHT_VIEWS});
  if (r == engage_result::running) return;
  if (r == engage_result::results) missile_fight_results();
  step_end();
}

}  // namespace vk
