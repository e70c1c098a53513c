// The player's orders to troops and bases: the command windows of the planning and real-time
// phases, the mission and threshold choices, target and route editing, take-off times, the fuel
// plan, escort rendezvous and the missile sites' fire orders.
#pragma once
#include <cstdint>

#include "world/troop.h"

namespace vk {

// Offer of a mission in the mission choice.
enum mission_offer : uint8_t { OFFER_NO = 0, OFFER_PLAIN = 1, OFFER_STANDING = 3 };
// Legs of a course that a mission may add waypoints to.
enum leg_bit : int { LEG_OUT = 0x01, LEG_HOME = 0x02 };
// Results of escort_rendezvous_set: RDV_SET and RDV_NO_FIT write the rendezvous into both
// courses (RDV_NO_FIT keeps the escort's take-off time); the others change nothing.
enum rendezvous_result : int {
  RDV_SET = 0,
  RDV_OFF_COURSE = 1,
  RDV_NO_TIMING = 2,
  RDV_NO_FIT = 3,
  RDV_NO_TARGET = -1,
};
// Results of course_menu.
enum course_result : int { COURSE_NONE = -1, COURSE_CHANGED = 0, COURSE_TIME_REFUSED = 1 };

// Raised by every waypoint or rendezvous edit while a troop's command window is open; a non-zero
// count makes the window recount the fuel plan.
extern int16_t route_change_count;

// --- orders of cur_troop (plain functions)
// The offer of each of the ten missions for a type's role bits.
void mission_offer_build(uint8_t roles, uint8_t offer[MISSION_COUNT]);
// The legs a mission may add waypoints to (LEG_* bits).
int mission_legs(mission_kind mission);
// Every waypoint free and no target.
void troop_orders_clear();
// All orders gone: mission, state, route, target, destination and saved target.
void troop_orders_reset();
// A flying troop turns home (planning phase): 0, or -1 without a home airport.
int cur_troop_abort();
// The escort order of troop_table[index] cancelled.
void escort_cancel(int index);
// 0 when a take-off at minute m of the day (past 1440 allowed) fits cur_troop's standing order.
int take_off_window_check(int m);
// Stores a take-off at minute m (any value; wrapped into the day) in cur_troop, also as the
// order time when `order_too` is set.
void take_off_store(int m, bool order_too);
// The route point of cur_troop at a hex: 20 home, 19 target, 0..15 a live waypoint; -1 none.
int route_point_at(int hx, int hy);
// Inserts (x, y) at route entry pos, the later entries of its leg moved up one place (the last of
// the leg is lost); removes entry pos with the later ones of its leg moved down.
void route_insert(troop_rec& t, int pos, int x, int y);
void route_remove(troop_rec& t, int pos);
// Share of the range a course of `hexes` uses: 0..100, or 255 over range (and without range).
int plan_fuel_percent(int hexes, int range);

// --- escort rendezvous
rendezvous_result escort_rendezvous_set(int x, int y);
void escort_course_mark(int index);
void hex_line_mark(int x0, int y0, int x1, int y1);
// Re-times or cancels the escorts of cur_troop's side (step routine): the number cancelled.
int16_t escort_fight();

// --- step routines of the command windows
int16_t unit_command_menu(int col, int y, int roles);
int16_t damage_revel(int col, int y);
int16_t empty_rebel(int col, int y);
int16_t command_off_menu(int col, int y);
int16_t command_to_point();
int16_t point_sel_menu(int col, int y);
int16_t course_menu(int hx, int hy, int col, int y);
int16_t misson_count();
void misson_fuel_window(int col, int y);
void misson_point_menu();
int16_t attack_unit_sel();
void base_data_window(int col, int y, int index);

// Rows of a menu or choice box: the names centred in `width` columns from (col, y), 19 px
// apart, each the item of its row in the top level.
void order_rows_put(int col, int y, const char* const* names, int count, int width, int flags);

// --- map pieces of the pickers
int airports_free_mark();
void pick_marks_clear();
void pick_prompt_open(const char* word);
void pick_prompt_close();
// Four dotted lines from a screen point to the corners of the main pane.
void crosshair_draw(int x, int y);
// A target reference as a picture and its hex at (col, y); kind 255 draws nothing.
void target_label_draw(int col, int y, int kind, int a, int b);
// Range of a missile site's launcher: mount 1's while it has ammunition, else 0.
int base_launcher_range(int index);

}  // namespace vk
