// The small rules every battle routine shares: hit values, volleys, halving, view choice and
// the counts that go back into the tables.
#pragma once
#include <cstdint>

#include "world/combat.h"
#include "world/plane.h"
#include "world/troop.h"

namespace vk {

// The working records and hit lists of an aerial fight with the copies handed to its view.
struct fight_set {
  fight_side a, d, a_view, d_view;
  uint8_t a_hits[FIGHT_ELEMENTS], d_hits[FIGHT_ELEMENTS];
  uint8_t a_hits_view[FIGHT_ELEMENTS], d_hits_view[FIGHT_ELEMENTS];
  plane_rec a_type, d_type;  // the weapon tables, kept while a child runs
};
// Zero-fills the records and lists.
void fight_set_clear(fight_set& f);
// Takes the copies for the view, applies the attack and the return fire in order (each return
// fire spent once) and sets the survivors on the copies.
void fight_set_apply(fight_set& f);

// Fatigue and level are kept in bytes and read as signed by the combat rules.
inline int fatigue_of(const troop_rec& t) {
  return static_cast<int8_t>(t.fatigue);
}
inline int level_of(const troop_rec& t) {
  return t.level;
}
int8_t sat_i8(int v);
uint8_t sat_u8(int v);
// Weapon band of a target flying at band alt: 0 (ground) .. 3 (high).
int band_of(int alt);
// Strength after a hit: 0 when the damage is not smaller.
uint8_t hp_after(uint8_t hp, int damage);
// A mount's hit percentage for the firing troop, clamped to 1..90.
int8_t slot_hit_for(int hit, const troop_rec& t);
// Adds the mission's fatigue to a troop, saturating.
void fatigue_add(troop_rec& t);
// Raises a party's evasion by its level bonus (when the level is not 0), capped at 90.
void evasion_level_raise(fight_side& f, int level);
// Whether a party fights at half strength: at night without night equipment, or when the
// defender flies high and the party is not built for that height.
bool fight_dimmed(uint8_t class_flags, bool defender_high);
// Fills the attackers' targets cyclically over the defenders and, when the defender is alert,
// gives every defender beyond the attackers' number an attacker in the same way.
void fight_targets_set(fight_side& a, fight_side& d, int alert);
// A ground run at night without night equipment: a hit is halved but stays at least 1.
void ground_hit_halve(fight_slot& s);
// Halves a party's evasion and both hit values.
void fight_side_halve(fight_side& f);
// A slot with power whose hit came down to 0 still hits one time in 101.
void slot_hit_floor(fight_side& f);
// The damage of one element's volley: power for every roll below hit over the shots of each
// slot with a hit, capped at 250.
uint8_t volley_roll(const fight_side& f, int slots);
// Elements with strength left, and the sum of their strengths.
int alive_count(const fight_side& f);
int alive_sum(const fight_side& f);
// The view a battle shows by the option bits: 0 none, 1 real-time, 2 quick window.
int view_choice(uint8_t on, uint8_t autom, uint8_t real, int side_a, int side_b);
bool player_involved(int side_a, int side_b);
// Places mount w of the firing troop t (its type's weapon record) into slot n of f with the
// troop's hit value at band; spends one round. Returns the slots now filled.
int slot_fill(fight_side& f, int n, troop_rec& t, const plane_weapon_rec& w, int mount, int band);
// The attacker's weapons: up to two mounts with rounds, an attack use and a hit at band;
// weapons kept for surprise only when the defender is not alert. Returns the slots filled.
int attack_slots_take(fight_side& f, troop_rec& t, const plane_rec& type, int band, int alert);
// One volley per element of `from` against `evasion`: HIT_EVADED when evaded, else its damage.
void volleys_roll(const fight_side& from, int evasion, uint8_t* list);
// Counts credited to a side 1..4 (others are ignored).
void side_kills_add(int side, int n);

}  // namespace vk
