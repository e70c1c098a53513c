// Casualties and experience: after every engagement the battle routines write the surviving
// strengths back and these routines compact the troop, book the losses, take a wiped-out troop
// off the map and out of every reference, and add experience with its level-ups.
#pragma once
#include <cstdint>

namespace vk {

// Troop index + 1 of the player's troop that last gained a level; 0 none.
extern uint8_t promoted_troop;

// Compacts hp, sets planes, books the losses and removes a wiped-out troop (-1: cur_troop).
// Returns the aircraft lost.
int16_t troop_loss_count(int t);
// Frees the player's troop t's slot at its home airport: 0 freed, -1 not.
int airport_slot_free(int t);
// Returns the aircraft of cur_troop that failed to take off to the side's reserve stock.
void troop_abort_return();
// Forgets every reference to a removed object of kind (KIND_TROOP..KIND_UFO) and index n.
void target_refs_clear(int kind, int n);
void troop_exp_add(int t, int points);
void cur_troop_exp_add(int points);
// Recomputes max_range and alt_mask from the mounts (-1: cur_troop).
void troop_weapon_sum(int t);

// Recomputes the presence bits (mask HEX_TROOP, HEX_MISSILE, HEX_BASE) of one hex from the
// tables.
void hex_flags_refresh(int x, int y, int mask);

}  // namespace vk
