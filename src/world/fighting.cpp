// A troop's fight with an enemy troop: both parties, the alert of the defender, the weapons of
// each side, all rolls and the damage are decided before the report and the view are shown.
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

// Kept between steps because the report and the views run as children; fight_results reads fs
// after the views have finished.
engage_stage stage = engage_stage::decide;
int enemy = 0;
fight_set fs;

// The decide part of the engagement: false when there is no destination, the enemy index is out of
// range, either party cannot be built, or both are on the same side.
bool fight_begin() {
  if (static_cast<int8_t>(cur_troop.dest_kind) < 1 || cur_troop.dest_b == REF_NONE) return false;
  enemy = cur_troop.dest_b;
  fight_alert = 0;
  fight_set_clear(fs);
  if (enemy >= TROOP_COUNT) return false;
  if (cur_troop_side_make(&fs.a) != 0 || troop_side_make(enemy, &fs.d) != 0) return false;
  // Copied right after both parties are built, from slot 0 for the current troop and slot 1 for
  // the enemy.
  fs.a_type = plane_slot[0];
  fs.d_type = plane_slot[1];
  // The side test comes after the build, so fs is filled even when the engagement is dropped.
  return troop_table[enemy].side != cur_troop.side;
}

// The defender's guns: when alert, its attack weapons first; then defensive guns of the first
// three mounts.
void defence_slots_take(troop_rec& d, int alert) {
  // The band comes from the attacker's altitude, because the defender fires at the attacker.
  int band = band_of(fs.a.alt);
  int filled = 0;
  if (alert == 1) {
    for (int w = 0; w < PLANE_MOUNTS && filled < 2; ++w) {
      const plane_weapon_rec& m = fs.d_type.weapons[w];
      if (d.ammo[w] != 0 && m.hit[band] != 0 && (m.attack_use & 0x7f) != 0)
        filled = slot_fill(fs.d, filled, d, m, w, band);
    }
  }
  // Only mounts 0..2 are searched, and only while a slot is free; an alert defender may already
  // have filled both slots with attack weapons.
  for (int w = 0; w < 3 && filled < 2; ++w) {
    const plane_weapon_rec& m = fs.d_type.weapons[w];
    if (d.ammo[w] != 0 && (m.defence_use & 0x0f) != 0 && m.hit[band] != 0)
      filled = slot_fill(fs.d, filled, d, m, w, band);
  }
}

// Everything after the report: false when the attacker has no weapon to use.
bool fight_decide() {
  troop_rec& d = troop_table[enemy];
  troop_tired_add();
  fatigue_add(d);
  // The defender starts alert and is caught unaware when it is bombing, when it wins the level
  // roll, or when the attacker wins the evasion roll. Example: defender level 5 against attacker
  // level 2 means surprise when rand_range(11) is at most 3. The evasions here are read before the
  // level raise.
  int alert = 1;
  if (mission_of(d) == mission_kind::high_bomb || mission_of(d) == mission_kind::bomb) alert = 0;
  if (rand_range(11) <= level_of(d) - level_of(cur_troop)) alert = 0;
  if (rand_range(101) <= fs.a.evasion - fs.d.evasion) alert = 0;
  fight_alert = static_cast<int8_t>(alert);

  // Returning false drops the engagement after the report has been shown, with fatigue already
  // added to both troops.
  if (attack_slots_take(fs.a, cur_troop, fs.a_type, band_of(fs.d.alt), alert) == 0) return false;
  evasion_level_raise(fs.a, level_of(cur_troop));
  defence_slots_take(d, alert);
  evasion_level_raise(fs.d, level_of(d));

  // Whether the defender flies high decides the halving for both parties.
  bool high = fs.d.alt == ALT_HIGH;
  if (fight_dimmed(cur_troop.class_flags, high)) fight_side_halve(fs.a);
  if (fight_dimmed(d.class_flags, high)) fight_side_halve(fs.d);
  slot_hit_floor(fs.a);
  slot_hit_floor(fs.d);
  fight_targets_set(fs.a, fs.d, alert);

  volleys_roll(fs.a, fs.d.evasion, fs.a_hits);
  volleys_roll(fs.d, fs.a.evasion, fs.d_hits);
  fight_set_apply(fs);
  return true;
}

void fight_results() {
  troop_rec& d = troop_table[enemy];
  // Each troop's strengths are written back before its losses are counted. Elements beyond
  // FIGHT_ELEMENTS are left unchanged.
  for (int i = 0; i < cur_troop.planes && i < FIGHT_ELEMENTS; ++i) cur_troop.hp[i] = fs.a.hp[i];
  // Losses credit kills to the other side and to the other troop, and give that troop two
  // experience points each.
  int lost = troop_loss_count(-1);
  side_kills_add(fs.d.side, lost);
  d.kills = static_cast<int16_t>(d.kills + lost);
  troop_exp_add(enemy, 2 * lost);
  for (int i = 0; i < d.planes && i < FIGHT_ELEMENTS; ++i) d.hp[i] = fs.d.hp[i];
  int downed = troop_loss_count(enemy);
  side_kills_add(fs.a.side, downed);
  cur_troop.kills = static_cast<int16_t>(cur_troop.kills + downed);
  cur_troop_exp_add(2 * downed);
}

void fight_report() {
  report(cur_troop.x, cur_troop.y, KIND_TROOP, static_cast<int16_t>(enemy), REPORT_BATTLE);
}

void fight_real_view() {
  battle_view_run(battle_view::real_fight, {.first = &fs.a_view,
                                            .second = &fs.d_view,
                                            .first_hits = fs.a_hits_view,
                                            .second_hits = fs.d_hits_view,
                                            .index = static_cast<int16_t>(enemy),
                                            .alert = static_cast<int16_t>(fight_alert)});
}

void fight_quick_view() {
  battle_view_run(battle_view::speed_fight, {.first = &fs.a_view,
                                             .second = &fs.d_view,
                                             .first_hits = fs.a_hits_view,
                                             .second_hits = fs.d_hits_view});
}

}  // namespace

void fighting() {
  step_begin();
  // The stage goes back to decide only on the routine's first entry; on later steps the engagement
  // resumes where it stopped.
  if (step_enter(ID_fighting)) stage = engage_stage::decide;
  const engage_result r =
      engagement_run(stage, {fight_begin, fight_report, fight_decide, fight_real_view,
                             fight_quick_view, &fs.a.side, &fs.d.side, &FIGHT_VIEWS});
  if (r == engage_result::running) return;
  // A dropped engagement ends without touching the tables.
  if (r == engage_result::results) fight_results();
  step_end();
}

}  // namespace vk
