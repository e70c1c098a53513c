// The way home of a flying troop: whether and why it turns back, and putting it on its way.
#pragma once
#include <cstdint>

namespace vk {

struct troop_rec;

// Why a troop turns home, in the order troop_return_check asks.
enum class return_reason : uint8_t {
  none,        // it flies on: every check passed, or it has nothing to check (no home airport,
               // or fuel_return RETURN_IGNORE, which leaves out even the damage check)
  fuel_range,  // fuel_return FUEL_RETURN_AUTO: its range is short of the way home and a margin
  damage,      // the condition of its aircraft fell below damage_return
  fuel_share,  // fuel_return 1..99: the fuel left, drop tanks included, fell below that share
};

// Hexes between the troop (its airport while grounded) and its home airport, which must exist.
int troop_home_distance(const troop_rec& t);
// Whether and why the troop must turn home now.
return_reason troop_return_check(const troop_rec& t);
// The condition of the troop's aircraft has fallen below its damage_return.
bool troop_damage_check(const troop_rec& t);

// How a troop is put on its way home.
enum class home_send : uint8_t {
  course,  // only the course: it has nowhere else to fly, its mission and route stay as they are
  abort,   // the mission is given up in flight: mission aborted, target dropped, every waypoint
           // passed, then the course; the flight state is left to the climb or descent under way
  recall,  // the player gives the mission up in the planning phase: as abort, and the flight
           // settles at once
};

// Puts the troop on its way home: destination its airport, at cruise, in the return phase. An
// abort or recall marks the mission aborted even without an airport. False when the troop has no
// home airport (then nothing else changes).
bool troop_send_home(troop_rec& t, home_send how);

}  // namespace vk
