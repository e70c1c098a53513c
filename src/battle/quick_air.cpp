// The quick windows of the engagements decided between parties with elements: an aerial fight,
// a ground attack on a base, and a base's guns at a flyer. Each replays the decided damage in the
// order the rules applied it, on its own copies.
#include <algorithm>

#include "battle/quick_replay.h"
#include "battle/view_table.h"
#include "engine/step.h"
#include "world/world.h"

namespace vk {

namespace {

int flyer_panel(int column, const fight_side& rec, int with_gaps) {
  return rec.kind == KIND_MISSILE ? missile_panel(column, quick.top + 8, rec)
                                  : troop_panel(column, quick.top + 8, rec, with_gaps);
}

void fight_panels() {
  quick_party_rec* p = quick.parties;
  p[0].grid_top = troop_panel(quick.column + 1, quick.top + 8, p[0].rec, 1);
  p[1].grid_top = flyer_panel(quick.column + 20, p[1].rec, 1);
}

void attack_panels() {
  quick_party_rec* p = quick.parties;
  p[0].grid_top = troop_panel(quick.column + 1, quick.top + 8, p[0].rec, 0);
  p[1].grid_top = base_panel(quick.column + 20, quick.top + 8, p[1].rec);
}

void base_fire_panels() {
  quick_party_rec* p = quick.parties;
  p[0].grid_top = base_panel(quick.column + 1, quick.top + 8, p[0].rec);
  p[1].grid_top = flyer_panel(quick.column + 20, p[1].rec, 0);
}

}  // namespace

void speed_fight(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_speed_fight)) {
    const fight_side *attacker = args.first, *defender = args.second;
    const uint8_t *attack_hits = args.first_hits, *defence_hits = args.second_hits;
    if (!attacker || !defender || !attack_hits || !defence_hits) {
      step_end();
      return;
    }
    quick_begin(fight_place, 38, 320, cur_troop.x, cur_troop.y, true);
    quick_party(0, *attacker, 1, true);
    quick_party(1, *defender, 20, true);
    // Each attacker strikes its target, which answers it once; the defenders beyond the
    // attackers' number then fire at the attacker they were given.
    uint8_t answer[FIGHT_ELEMENTS];
    for (int j = 0; j < FIGHT_ELEMENTS; ++j) answer[j] = defence_hits[j];
    const int ac = party_elements(*attacker), dc = party_elements(*defender);
    for (int i = 0; i < ac; ++i) {
      const int k = attacker->targets[i] - 1;
      if (k < 0 || k >= dc) continue;
      if (lands(attack_hits[i]) && quick_alive(1, k)) strike_add(1, k, attack_hits[i]);
      if (lands(answer[k]) && quick_alive(0, i)) {
        strike_add(0, i, answer[k]);
        answer[k] = 0;
      }
    }
    for (int j = ac; j < dc; ++j) {
      const int t = defender->targets[j] - 1;
      if (lands(answer[j]) && t >= 0 && t < ac && quick_alive(0, t)) strike_add(0, t, answer[j]);
    }
  }
  quick_run(fight_panels, nullptr);
}

void speed_attack(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_speed_attack)) {
    const int16_t base = args.index;
    const fight_side *attacker = args.first, *guns = args.second;
    const uint8_t *attack_hits = args.first_hits, *aa_hits = args.second_hits;
    if (!attacker || !guns || !attack_hits || !aa_hits || base < 0 || base >= BASE_COUNT) {
      step_end();
      return;
    }
    quick_begin(attack_place, 38, 310, base_table[base].x, base_table[base].y, false);
    quick_party(0, *attacker, 1, true);
    quick_party(1, *guns, 20, true);
    // An attacker whose gun is already silenced neither strikes nor draws fire.
    const int ac = party_elements(*attacker), gc = party_elements(*guns);
    for (int i = 0; i < ac; ++i) {
      const int k = attacker->targets[i] - 1;
      if (k < 0 || k >= gc || !quick_alive(1, k)) continue;
      if (lands(attack_hits[i])) strike_add(1, k, attack_hits[i]);
      if (lands(aa_hits[i])) strike_add(0, i, aa_hits[i]);
    }
  }
  quick_run(attack_panels, nullptr);
}

void speed_base_fire(const battle_view_args& args) {
  step_begin();
  if (step_enter(ID_speed_base_fire)) {
    const int16_t base = args.index;
    const fight_side *guns = args.first, *flyer = args.second;
    const uint8_t* gun_hits = args.first_hits;
    if (!guns || !flyer || !gun_hits || base < 0 || base >= BASE_COUNT) {
      step_end();
      return;
    }
    quick_begin(base_fire_place, 38, 310, base_table[base].x, base_table[base].y, false);
    quick_party(0, *guns, 1, true);
    quick_party(1, *flyer, 20, true);
    // Gun i fires at flyer element i.
    const int n = std::min(party_elements(*guns), party_elements(*flyer));
    for (int i = 0; i < n; ++i)
      if (gun_hits[i] != 0 && quick_alive(1, i)) strike_add(1, i, gun_hits[i]);
  }
  quick_run(base_fire_panels, nullptr);
}

}  // namespace vk
