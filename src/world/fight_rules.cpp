/*
 * These are the rules the battle routines share. attack_slots_take and slot_fill fill at most two
 * weapon slots per party, spend rounds and set hit values through slot_hit_for. fight_targets_set
 * pairs the elements, volleys_roll writes each element's damage or HIT_EVADED, and fight_set_apply
 * copies the records for the view before it applies the damage. Slots, targets and hit lists must
 * be set before fight_set_apply, which reads all three. view_choice and player_involved read
 * opt_block.
 */
#include "world/fight_rules.h"

#include <cstring>

#include "engine/utility.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

int8_t sat_i8(int v) {
  return static_cast<int8_t>(v > 127 ? 127 : v < -128 ? -128 : v);
}

uint8_t sat_u8(int v) {
  return static_cast<uint8_t>(v > UINT8_MAX ? UINT8_MAX : v < 0 ? 0 : v);
}

// Example: alt 1 gives band 0, alt 5 or above gives 3, and alt 0 or below gives 0.
int band_of(int alt) {
  int b = alt - 1;
  return b < 0 ? 0 : b > 3 ? 3 : b;
}

uint8_t hp_after(uint8_t hp, int damage) {
  return damage >= hp ? 0 : static_cast<uint8_t>(hp - damage);
}

// Example: hit 40 for a level-2 troop (bonus 3) with fatigue 25 gives 40 + 3 - 2*5 = 33. Negative
// fatigue, read signed, raises the hit.
int8_t slot_hit_for(int hit, const troop_rec& t) {
  int h = hit + level_bonus(level_of(t)) - (fatigue_of(t) / 10) * 5;
  return static_cast<int8_t>(h < 1 ? 1 : h > 90 ? 90 : h);
}

void fatigue_add(troop_rec& t) {
  t.fatigue = sat_u8(t.fatigue + mission_info(mission_of(t)).fight_fatigue);
}

void evasion_level_raise(fight_side& f, int level) {
  if (level == 0) return;
  int e = f.evasion + level_bonus(level);
  // The cap is applied before saturation: evasion 85 at level 3 (bonus 6) gives 91, which becomes
  // 90.
  f.evasion = sat_i8(e > 90 ? 90 : e);
}

bool fight_dimmed(uint8_t class_flags, bool defender_high) {
  return (night_flag && !(class_flags & PLANE_NIGHT)) ||
         (defender_high && !(class_flags & PLANE_HIGH_ALT));
}

void fight_targets_set(fight_side& a, fight_side& d, int alert) {
  if (d.count == 0) return;
  // Targets are 1-based and 0 means none. Example: three attackers against two defenders get
  // targets 1, 2, 1.
  for (int i = 0; i < a.count && i < FIGHT_ELEMENTS; ++i)
    a.targets[i] = static_cast<uint8_t>(i % d.count + 1);
  // Example: with two attackers against five alert defenders, defenders 3 to 5 (indices 2 to 4)
  // get attackers 1, 2, 1.
  if (alert == 1 && a.count != 0 && a.count < d.count)
    for (int j = a.count; j < d.count && j < FIGHT_ELEMENTS; ++j)
      d.targets[j] = static_cast<uint8_t>(j % a.count + 1);
}

void ground_hit_halve(fight_slot& s) {
  if (s.hit == 0) return;
  s.hit = static_cast<int8_t>(s.hit / 2);
  // Only a halved 1 drops to 0 here, and it is raised back to 1; a hit of 0 stays 0.
  if (s.hit == 0) s.hit = 1;
}

void fight_side_halve(fight_side& f) {
  f.evasion = static_cast<int8_t>(f.evasion / 2);
  // A slot hit can drop to 0 here; slot_hit_floor, run afterwards, restores 1 for slots that have
  // power.
  for (fight_slot& s : f.slots) s.hit = static_cast<int8_t>(s.hit / 2);
}

void slot_hit_floor(fight_side& f) {
  for (fight_slot& s : f.slots)
    if (s.power != 0 && s.hit == 0) s.hit = 1;
}

uint8_t volley_roll(const fight_side& f, int slots) {
  int sum = 0;
  // Only the first two slots are read; a slot with hit 0 adds nothing.
  for (int k = 0; k < slots && k < 2; ++k) {
    const fight_slot& s = f.slots[k];
    if (s.hit == 0) continue;
    for (int n = 0; n < s.shots; ++n)
      if (rand_range(101) < s.hit) sum += s.power;
  }
  return static_cast<uint8_t>(sum > HIT_CAP ? HIT_CAP : sum);
}

int alive_count(const fight_side& f) {
  int n = 0;
  for (int i = 0; i < f.count && i < FIGHT_ELEMENTS; ++i)
    if (f.hp[i] != 0) ++n;
  return n;
}

int alive_sum(const fight_side& f) {
  int n = 0;
  for (int i = 0; i < f.count && i < FIGHT_ELEMENTS; ++i) n += f.hp[i];
  return n;
}

int slot_fill(fight_side& f, int n, troop_rec& t, const plane_weapon_rec& w, int mount, int band) {
  // When n is outside 0..1, nothing is filled and no round is spent.
  if (n < 0 || n >= 2) return n;
  f.slots[n] = {t.wclass[mount], slot_hit_for(w.hit[band], t), w.power, sat_i8(w.shots)};
  f.attack_use = static_cast<uint8_t>(f.attack_use | w.attack_use);
  f.defence_use = static_cast<uint8_t>(f.defence_use | w.defence_use);
  // One round per engagement, not per shot.
  t.ammo[mount] = static_cast<uint8_t>(t.ammo[mount] - 1);
  return n + 1;
}

int attack_slots_take(fight_side& f, troop_rec& t, const plane_rec& type, int band, int alert) {
  int filled = 0;
  for (int w = 0; w < PLANE_MOUNTS && filled < 2; ++w) {
    const plane_weapon_rec& m = type.weapons[w];
    if (t.ammo[w] == 0 || m.attack_use == 0 || m.hit[band] == 0) continue;
    if ((m.attack_use & ATTACK_UNALERTED_ONLY) && alert == 1) continue;
    filled = slot_fill(f, filled, t, m, w, band);
  }
  return filled;
}

void volleys_roll(const fight_side& from, int evasion, uint8_t* list) {
  for (int i = 0; i < from.count && i < FIGHT_ELEMENTS; ++i) {
    // Each element first rolls against the opponent's evasion; an evaded element deals no damage
    // at all.
    if (rand_range(101) < evasion)
      list[i] = HIT_EVADED;
    else
      list[i] = volley_roll(from, 2);
  }
}

void fight_set_clear(fight_set& f) {
  std::memset(&f, 0, sizeof(f));
}

void fight_set_apply(fight_set& f) {
  // The copies are taken before any damage, so the view starts from the strengths before the
  // fight.
  f.a_view = f.a;
  f.d_view = f.d;
  std::memcpy(f.a_hits_view, f.a_hits, sizeof(f.a_hits));
  std::memcpy(f.d_hits_view, f.d_hits, sizeof(f.d_hits));
  auto lands = [](uint8_t damage) { return damage != 0 && damage != HIT_EVADED; };
  int a_count = f.a.count > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : f.a.count;
  int d_count = f.d.count > FIGHT_ELEMENTS ? FIGHT_ELEMENTS : f.d.count;
  for (int i = 0; i < a_count; ++i) {
    // A target of 0 gives k = -1 and is skipped.
    int k = f.a.targets[i] - 1;
    if (k < 0 || k >= d_count) continue;
    if (lands(f.a_hits[i]) && f.d.hp[k] != 0) f.d.hp[k] = hp_after(f.d.hp[k], f.a_hits[i]);
    // A defender downed by this attacker still answers, because only the attacker's strength is
    // tested. Example: three attackers on one defender, and only the first takes its fire.
    if (lands(f.d_hits[k]) && f.a.hp[i] != 0) {
      f.a.hp[i] = hp_after(f.a.hp[i], f.d_hits[k]);
      f.d_hits[k] = 0;  // a defender answers its attacker once
    }
  }
  // Defenders beyond the attackers' number fire at the attacker they were given.
  for (int j = a_count; j < d_count; ++j) {
    int t = f.d.targets[j] - 1;
    if (!lands(f.d_hits[j]) || t < 0 || t >= a_count) continue;
    if (f.a.hp[t] != 0) f.a.hp[t] = hp_after(f.a.hp[t], f.d_hits[j]);
  }
  f.a_view.survivors = static_cast<uint8_t>(alive_count(f.a));
  f.d_view.survivors = static_cast<uint8_t>(alive_count(f.d));
}

bool player_involved(int side_a, int side_b) {
  return side_a == opt_block.player_side || side_b == opt_block.player_side;
}

// AA_VIEWS passes 0 for autom and real, so for it the result is only 0 or 2.
int view_choice(uint8_t on, uint8_t autom, uint8_t real, int side_a, int side_b) {
  uint8_t bits = opt_block.battle_view;
  if (!(bits & on)) return 0;
  if ((bits & autom) && !player_involved(side_a, side_b)) return 0;
  return (bits & real) ? 1 : 2;
}

void side_kills_add(int side, int n) {
  if (side < 1 || side > SIDE_COUNT) return;
  side_rec& s = side_table[side - 1];
  s.kills = static_cast<int16_t>(s.kills + n);
}

}  // namespace vk
