// What the planners of the computer player share while one side is planned.
#pragma once
#include <cstdint>

#include "world/region.h"
#include "world/troop.h"
#include "world/world.h"

namespace vk {

extern region_rec plan_regions[REGION_COUNT];
extern int16_t planned_est[STOCK_COUNT];
extern int front_min, front_max, front_limit;
extern int plan_timing_roll, plan_route_roll;
extern int plan_side;  // 1..4

enum pass_flag : uint16_t { PASS_DEFEND_DAMAGED = 0x100 };

void threat_map_build(int side);
void mission_pass(int mask);
void missile_orders();

int plan_bombing();
int plan_escort();
int plan_intercept();
int plan_defence_damaged();
int plan_defence_front();
int plan_feint();
void detour_choose();

// Radius (hexes there and back) of the type in plane_slot 0 with the loadout for those roles.
int loadout_radius(int role_bits);
bool condition_below(const troop_rec& t, int percent);
int line_threat(int x0, int y0, int x1, int y1);
// The point of the straight line (x0, y0)-(x1, y1) nearest to (ex, ey).
void line_nearest_point(int x0, int y0, int x1, int y1, int ex, int ey, int* mx, int* my);

// Helpers of the planners.
bool hostile_to(int side, int other);  // other is neither side nor side's ally
int phase_hour();                      // 6 or 18
// Home airport hex of a troop; false without one.
bool home_hex(const troop_rec& t, int* x, int* y);
// Sets cur_troop's take-off at a clock minute, kept inside the phase so that it does fly.
void take_off_at(int minutes);
// Minutes to fly d hexes by the straight-line rule of the planners.
int straight_minutes(const troop_rec& t, int d);

}  // namespace vk
