// Target references turned into positions: the hex and band of a stored (kind, a, b) reference,
// for the flight, missile and display code.
#pragma once
#include <cstdint>

namespace vk {

// kind as stored (KIND_NONE is none); a, b in: the reference, out: the hex. Returns the band
// (0..4), or -1 when the object no longer exists.
int target_pos_get(int kind, int* a, int* b);
// The hex of cur_troop's target or destination; with `want_distance` set the hex distance from the
// troop (its hex, its airport's hex while it is on the ground, (0, 0) without one), else 0; -1
// when the object is gone.
int cur_troop_target_get(int* x, int* y, int want_distance);
int cur_troop_dest_get(int* x, int* y, int want_distance);
// The hex a troop is at: its own, or its home airport's while it is on the ground; false without
// either.
bool troop_hex_of(const struct troop_rec& t, int* x, int* y);

}  // namespace vk
