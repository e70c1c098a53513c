// The battle routines that the flight, mission and missile code calls: aerial combat, bombing and
// ground attack, ground fire and missile strikes, with the removal of what they destroy. Each
// engagement is decided completely before anything is shown.
#pragma once
#include <cstdint>

namespace vk {

// Step routine: cur_troop attacks the troop dest_b (dest_kind KIND_TROOP or KIND_UFO); ends at
// once when dest_kind (signed) is below 1 or dest_b is 255.
void fighting();
// Step routine: cur_troop attacks the salvo dest_b; the same guard.
void fight_to_missail();
// Step routine: cur_troop bombs its target building. 0 done; 1 no target building at the troop's
// hex; 2 the hex is under cloud; -1 no engagement.
int bombing();
// Step routine: cur_troop attacks its target base. 0 done; 1 no enemy base target at the hex;
// 2 cloud with bad weather; -1 no engagement.
int attacking();
// Step routine: the building under the flyer fires at salvo `missile`, or at cur_troop for -1.
void town_fire(int16_t missile);
// Step routine: base `base` fires at salvo `missile`, or at cur_troop for -1.
void base_fire(int16_t base, int16_t missile);
// Step routine: salvo `missile` strikes its target; the salvo stays (its caller removes it).
void missail_attack(int16_t missile);
// The building becomes a ruin.
void town_destroy(int16_t town);
// Take the object off the map.
void base_destroy(int16_t base);
void missail_destroy(int16_t missile);
// Re-homes an airborne troop to the nearest free airport of its side.
int16_t troop_airport_find(int16_t troop);

}  // namespace vk
