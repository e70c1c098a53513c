// A troop's attack on the enemy base at its target hex: its best weapon against the guns, the
// guns' answer, all decided before the report and the view.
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

// These keep the engagement's state between step calls. The stage is reset to decide only when the
// step routine is entered anew.
engage_stage stage = engage_stage::decide;
strike_result result = STRIKE_DONE;
int base = 0;
// The _view copies hold both sides as they were before damage, with only their survivor counts
// taken afterwards. The battle views show these copies.
fight_side atk, guns, atk_view, guns_view;
uint8_t atk_hits[FIGHT_ELEMENTS], aa_hits[FIGHT_ELEMENTS];
uint8_t atk_hits_view[FIGHT_ELEMENTS], aa_hits_view[FIGHT_ELEMENTS];

// Weapon class a base gun fires with in the views.
uint8_t gun_class(uint8_t wkind) {
  if (wkind == WKIND_AA_FIRE || wkind == WKIND_AA_GUN) return 1;
  if (wkind == WKIND_AAM || wkind == WKIND_SAM) return 4;
  return 0;
}

// The target must be a base of another side on the troop's own hex and on the map. The cloud test
// comes before the side test, so a clouded hex in weather above 4 gives STRIKE_CLOUD even for a
// friendly base.
strike_result attack_decide() {
  if (cur_troop.target_kind != KIND_BASE || cur_troop.target_b == REF_NONE) return STRIKE_NO_TARGET;
  base = cur_troop.target_b;
  if (base >= BASE_COUNT) return STRIKE_NO_TARGET;
  base_rec& b = base_table[base];
  if (b.x != cur_troop.x || b.y != cur_troop.y || !hex_on_map(b.x, b.y)) return STRIKE_NO_TARGET;
  if ((hex_flags[map_index(b.x, b.y)] & HEX_CLOUD) && map_hdr.weather > 4) return STRIKE_CLOUD;
  if (b.side == cur_troop.side) return STRIKE_NO_TARGET;
  std::memset(&atk, 0, sizeof(atk));
  std::memset(&guns, 0, sizeof(guns));
  std::memset(atk_hits, 0, sizeof(atk_hits));
  std::memset(aa_hits, 0, sizeof(aa_hits));
  if (cur_troop_side_make(&atk) != 0 || base_side_make(base, &guns) != 0) return STRIKE_NONE;
  // Tiredness is added before any weapon is picked, so the troop tires even when no mount can
  // fire.
  troop_tired_add();

  // The mount with rounds and the best hit at the base's band attacks alone.
  const plane_rec& type = plane_slot[0];
  int band = band_of(b.alt);
  int best = -1, best_hit = 0;
  // The comparison is strictly greater, so on a tie the lower mount wins, and a mount with hit 0
  // at this band is never chosen. With none chosen, slot 0 stays as the side builder left it.
  for (int w = 0; w < PLANE_MOUNTS; ++w) {
    if (cur_troop.ammo[w] != 0 && type.weapons[w].hit[band] > best_hit) {
      best = w;
      best_hit = type.weapons[w].hit[band];
    }
  }
  if (best >= 0) {
    const plane_weapon_rec& m = type.weapons[best];
    cur_troop.ammo[best] = static_cast<uint8_t>(cur_troop.ammo[best] - 1);
    // The hit gains 2 per level, saturated to int8. For example, hit 40 at level 3 becomes 46.
    atk.slots[0] = {cur_troop.wclass[best], sat_i8(m.hit[band] + 2 * level_of(cur_troop)), m.power,
                    sat_i8(m.shots)};
    atk.attack_use = static_cast<uint8_t>(atk.attack_use | m.attack_use);
    atk.defence_use = static_cast<uint8_t>(atk.defence_use | m.defence_use);
  }
  evasion_level_raise(atk, level_of(cur_troop));
  // A troop without PLANE_NIGHT at night gets slot 0 passed to ground_hit_halve and has its
  // evasion halved, for example 30 to 15.
  if (night_flag && !(cur_troop.class_flags & PLANE_NIGHT)) {
    ground_hit_halve(atk.slots[0]);
    atk.evasion = static_cast<int8_t>(atk.evasion / 2);
  }

  // The base's first gun that has rounds and reaches the troop's band answers.
  int gun_band = band_of(cur_troop.alt);
  for (base_mount_rec& m : b.mounts) {
    // Only the first usable mount answers, with two shots and one round spent. A mount is skipped
    // when it is empty, out of rounds, or has no hit at the troop's band.
    if (m.wkind == 0 || m.ammo == 0 || m.hit[gun_band] == 0) continue;
    guns.slots[0] = {gun_class(m.wkind), sat_i8(m.hit[gun_band]), m.power, 2};
    m.ammo = static_cast<uint8_t>(m.ammo - 1);
    break;
  }

  for (int i = 0; i < atk.count; ++i) {
    // Attackers are spread over the guns in turn. With 3 guns, attackers 0 to 3 aim at guns 1, 2,
    // 3, 1, stored 1-based.
    atk.targets[i] = static_cast<uint8_t>(i % guns.count + 1);
    int sum = 0;
    // Each shot that rolls below the hit value adds its power, and the total is capped at HIT_CAP.
    for (int n = 0; n < atk.slots[0].shots; ++n)
      if (rand_range(101) < atk.slots[0].hit) sum += atk.slots[0].power;
    atk_hits[i] = static_cast<uint8_t>(sum > HIT_CAP ? HIT_CAP : sum);
  }
  for (int i = 0; i < atk.count; ++i) {
    // An attacker that rolls below its evasion draws no fire, and its aa_hits entry stays zero.
    if (rand_range(101) < atk.evasion) continue;
    int sum = 0;
    for (int n = 0; n < guns.slots[0].shots; ++n)
      if (rand_range(101) < guns.slots[0].hit) sum += guns.slots[0].power;
    aa_hits[i] = static_cast<uint8_t>(sum > HIT_CAP ? HIT_CAP : sum);
  }

  atk_view = atk;
  guns_view = guns;
  std::memcpy(atk_hits_view, atk_hits, sizeof(atk_hits));
  std::memcpy(aa_hits_view, aa_hits, sizeof(aa_hits));
  // An attacker whose gun was already silenced flies on without drawing its fire.
  for (int i = 0; i < atk.count; ++i) {
    int k = atk.targets[i] - 1;
    // Both hits are applied in the same pass, so an attacker takes its AA damage even when its own
    // shot finishes the gun.
    if (k < 0 || k >= guns.count || guns.hp[k] == 0) continue;
    guns.hp[k] = hp_after(guns.hp[k], atk_hits[i]);
    atk.hp[i] = hp_after(atk.hp[i], aa_hits[i]);
  }
  // Only the survivor counts reflect the exchange. The rest of each view copy shows the state
  // before damage.
  atk_view.survivors = static_cast<uint8_t>(alive_count(atk));
  guns_view.survivors = static_cast<uint8_t>(alive_count(guns));
  return STRIKE_DONE;
}

// Writes the outcome back. The base keeps its surviving guns and their summed hp, and it is
// destroyed when none are left. That earns 10 experience, otherwise 5. The planes' hp is copied
// back for at most FIGHT_ELEMENTS planes, and the troop's losses are credited to the base's side.
void attack_results() {
  base_rec& b = base_table[base];
  b.count = static_cast<uint8_t>(alive_count(guns));
  b.hp = static_cast<uint16_t>(alive_sum(guns));
  if (b.count == 0) {
    base_destroy(base);
    cur_troop_exp_add(10);
  } else {
    cur_troop_exp_add(5);
  }
  for (int i = 0; i < cur_troop.planes && i < FIGHT_ELEMENTS; ++i) cur_troop.hp[i] = atk.hp[i];
  int lost = troop_loss_count(-1);
  side_kills_add(guns.side, lost);
  cur_troop.strikes = static_cast<int16_t>(cur_troop.strikes + 1);
}

// The result is stored because attacking returns it on every call while the engagement runs.
bool attack_begin() {
  result = attack_decide();
  return result == STRIKE_DONE;
}

void attack_report() {
  report(cur_troop.x, cur_troop.y, KIND_BASE, static_cast<int16_t>(base), REPORT_BOMBING);
}

void attack_real_view() {
  battle_view_run(battle_view::real_attack, {.first = &atk_view,
                                             .second = &guns_view,
                                             .first_hits = atk_hits_view,
                                             .second_hits = aa_hits_view,
                                             .index = static_cast<int16_t>(base)});
}

// This shows the same copies and hits as the real view, in the speed_attack presentation.
void attack_quick_view() {
  battle_view_run(battle_view::speed_attack, {.first = &atk_view,
                                              .second = &guns_view,
                                              .first_hits = atk_hits_view,
                                              .second_hits = aa_hits_view,
                                              .index = static_cast<int16_t>(base)});
}

}  // namespace

// A step routine called repeatedly. engagement_run drives the decision, the report and one of the
// two views. The results are written back only when it reaches its results stage.
strike_result attacking() {
  step_begin();
  if (step_enter(ID_attacking)) stage = engage_stage::decide;
  const engage_result r =
      engagement_run(stage, {attack_begin, attack_report, nullptr, attack_real_view,
                             attack_quick_view, &atk.side, &guns.side, &BOMB_VIEWS});
  // Returning without step_end keeps the step open, so the next call resumes the same engagement.
  if (r == engage_result::running) return result;
  if (r == engage_result::results) {
    attack_results();
    result = STRIKE_DONE;
  }
  step_end();
  return result;
}

}  // namespace vk
