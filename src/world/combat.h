// Combat: every engagement between two parties in the air, between a flyer and the ground, and
// of a missile salvo with its target. Each is decided completely, rolls and results, before the
// report and the battle view run as children; the views get copies that stay unchanged.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int FIGHT_ELEMENTS = 48;  // elements of one party; hit lists are as long
constexpr int BOMB_LIST_SIZE = 2000;
constexpr int MISSILE_HITS_SIZE = 100;
constexpr uint8_t HIT_EVADED = 255;  // hit-list entry of an attack that was evaded
constexpr uint8_t HIT_CAP = 250;     // the most one element deals in one engagement
constexpr uint8_t PIC_NONE = 255;    // fight_side pic of a party with no aircraft to show (a base)

#pragma pack(push, 1)
struct fight_slot {
  uint8_t wclass;
  int8_t hit;  // percentage; 0 fires nothing
  uint8_t power;
  int8_t shots;
};

// One party of an engagement.
struct fight_side {
  uint8_t kind;  // KIND_TROOP, KIND_BASE, KIND_MISSILE, KIND_TOWN
  uint8_t index;
  uint8_t count;      // elements; a building's strength
  uint8_t survivors;  // set on the views' copies only
  uint8_t icon;       // a building's code
  int8_t side;
  int8_t evasion;
  uint8_t alt;
  uint8_t hp_full;
  uint8_t attack_use;
  uint8_t defence_use;
  uint8_t pic;
  fight_slot slots[2];
  uint8_t hp[FIGHT_ELEMENTS];
  uint8_t targets[FIGHT_ELEMENTS];  // 1-based element of the other party; 0 none
};
#pragma pack(pop)

static_assert(sizeof(fight_slot) == 4);
static_assert(offsetof(fight_slot, hit) == 1 && offsetof(fight_slot, power) == 2);
static_assert(offsetof(fight_slot, shots) == 3);
static_assert(sizeof(fight_side) == 116);
static_assert(offsetof(fight_side, index) == 1 && offsetof(fight_side, count) == 2);
static_assert(offsetof(fight_side, survivors) == 3 && offsetof(fight_side, icon) == 4);
static_assert(offsetof(fight_side, side) == 5 && offsetof(fight_side, evasion) == 6);
static_assert(offsetof(fight_side, alt) == 7 && offsetof(fight_side, hp_full) == 8);
static_assert(offsetof(fight_side, attack_use) == 9 && offsetof(fight_side, defence_use) == 10);
static_assert(offsetof(fight_side, pic) == 11 && offsetof(fight_side, slots) == 12);
static_assert(offsetof(fight_side, hp) == 20 && offsetof(fight_side, targets) == 68);

// 1 while the defender of the last aerial fight was alert (handed to the real-time view).
extern int8_t fight_alert;

int level_bonus(int level);
void troop_tired_add();

// Builders: the caller zero-fills the record; 0, or -1 when the party cannot fight (the record
// is then left as it was).
int cur_troop_side_make(fight_side* rec);
int troop_side_make(int troop, fight_side* rec);
int base_side_make(int base, fight_side* rec);
int missail_side_make(int salvo, fight_side* rec);
int town_side_make(int town, fight_side* rec);

// Step routines of the aerial fights: cur_troop against the troop or salvo of its dest_b.
void fighting();
void fight_to_missail();

// Results of the strikes on the ground, read once the routine has ended.
enum strike_result : int {
  STRIKE_DONE = 0,       // the strike took place
  STRIKE_NO_TARGET = 1,  // no building (bombing) or enemy base (attacking) at the troop's hex
  STRIKE_CLOUD = 2,      // cloud over the target (for attacking, only in bad weather)
  STRIKE_NONE = -1,      // the two parties cannot fight: no engagement
};
// Step routines of the ground strikes.
strike_result bombing();
strike_result attacking();
// Anti-aircraft fire at the salvo, or at cur_troop for -1.
void town_fire(int salvo);
void base_fire(int base, int salvo);

// A salvo's strike on its target; the caller removes the salvo afterwards.
void missail_attack(int salvo);
// Removal of destroyed objects.
void town_destroy(int town);
void troop_airport_find(int troop);
void base_destroy(int base);
void missail_destroy(int salvo);

}  // namespace vk
