// The world's seam: what the world asks of the subsystems above it. The event report, the redraw
// of hexes and the status panel, the battle presentation, the message windows, the next mode of
// the game flow, and the replenishment of the troop screens. Each is defined by the subsystem that
// owns it and declared only here; the defining file includes this header, so a changed signature
// fails to compile there.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "world/player_masks.h"

namespace vk {

// Report types; type & 7 is the bit of report_mask that shows it.
enum report_type : int16_t {
  REPORT_FOUND = 0,
  REPORT_INTERCEPT = 1,
  REPORT_ABORT = 2,
  REPORT_BATTLE = 3,
  REPORT_CRASH = 4,
  REPORT_PROMOTION = 5,
  REPORT_LAUNCH = 6,
  REPORT_IDENTIFIED = 8,
  REPORT_FAILED = 10,
  REPORT_BOMBING = 11,
  REPORT_TAKE_OFF_LOST = 12,
  REPORT_MISSILE_HIT = 14,
};
// Event report pop-up beside a hex (a step routine, run as a child): kind and index name the
// other object (KIND_* of world/troop.h; for REPORT_TAKE_OFF_LOST kind is the number of
// aircraft lost).
void report(int16_t x, int16_t y, int16_t kind, int16_t index, int16_t type);
// What changed at a hex, for the redraw: the map labels of each differ in size.
enum refresh_kind : int { REFRESH_TROOP = 1, REFRESH_SALVO = 2, REFRESH_BASE = 3 };
// Redraw after an object of `kind` (REFRESH_*) at a hex changed.
void map_hex_refresh(int hx, int hy, int kind);

// Redraws one hex of the main pane, and the score lines of the status panel.
void main_map_hex_draw(int hx, int hy);
void panel_scores_draw();

// Battle presentation: step routines run as children once an engagement is decided. They get
// copies of the decided records and hit lists and only replay them; the world is already final.
// The world names the view it wants; src/battle runs it from its one table of views.
struct fight_side;
// The views, by the name the world asks for and the routine src/battle runs. What each replays:
//   speed_fight: first attacks second, each answering once
//   speed_bomb: first bombs town `index` (second): first_hits the bombs, second_hits the flak
//   speed_attack: first attacks the guns (second) of base `index`
//   speed_town_fire: town `index` fires at the flyer (second), first_hits the flak
//   speed_base_fire: the guns (first) of base `index` fire at the flyer (second)
//   speed_miss_fire: missiles (first) strike second at hex x, y
//   real_fight: first attacks troop `index` (second) on `alert`
//   real_bomb: first bombs the buildings (second): first_hits the bombs, second_hits the flak
//   real_attack: first attacks the guns (second) of base `index`
//   real_miss_fire: salvo `index` (first) strikes `target` of `target_kind` (second)
#define VK_BATTLE_VIEWS(X) \
  X(speed_fight)           \
  X(speed_bomb)            \
  X(speed_attack)          \
  X(speed_town_fire)       \
  X(speed_base_fire)       \
  X(speed_miss_fire)       \
  X(real_fight)            \
  X(real_bomb)             \
  X(real_attack)           \
  X(real_miss_fire)
#define VK_BATTLE_VIEW_NAME(name) name,
enum class battle_view : int16_t { VK_BATTLE_VIEWS(VK_BATTLE_VIEW_NAME) COUNT };
#undef VK_BATTLE_VIEW_NAME
// What a view replays. Each view reads the fields its line above names; the others stay unset.
struct battle_view_args {
  const fight_side* first = nullptr;
  const fight_side* second = nullptr;
  const uint8_t* first_hits = nullptr;   // what the first side scores on the second
  const uint8_t* second_hits = nullptr;  // what the second side scores on the first
  int16_t index = 0;                     // the town, base, troop or salvo the view is about
  int16_t target = 0;
  int16_t target_kind = 0;
  int16_t x = 0, y = 0;
  int16_t alert = 0;
};
// Runs the view (a step routine, run as a child, re-entered with the same view until it ends).
void battle_view_run(battle_view view, const battle_view_args& args);
// Redraw after a flyer (kind REFRESH_TROOP or REFRESH_SALVO) stepped from the old to the new hex:
// the detail line map's area around the old hex, or both hexes of the main map, and the sub map, as
// the view in use needs; seen is 0 when the player cannot see the flyer (only the old hex of a
// tile map is redrawn then).
void map_move_refresh(int old_x, int old_y, int new_x, int new_y, int kind, int seen);
// Redraw after the clouds moved: the main map unless it is the line map, the sub map unless the
// main map is the detail view.
void map_clouds_refresh();
// The status panel's date and clock. Before the clock moves on a minute, the old time's hands,
// where the face that the new time's clock lays whole would not cover them.
void panel_date_draw();
void panel_clock_draw();
void panel_clock_old_hands_draw();
// The view origin kept in the option block across phases.
void view_origin_save();
// Message windows of the toolkit (step routines, run as children): one red-framed line waiting
// up to 100 frames, three texts joined waiting up to 500, and a framed message waiting `wait`
// frames that returns the buttons of the click (0 when the wait ran out).
void error_window(const char* text);
void errors_window(const char* text1, const char* text2, const char* text3);
int16_t message(const char* text, int16_t wait, int16_t frame_colour);
// The development-complete window of an aircraft type (step routine).
void quantity_ok(int16_t type);

// What the world asks of the game flow: the next mode to run, and the clearing of the tables that
// only the map files carry.
// The mode mains of the mode loop (flow/mode_loop.h), by the number a main asks for.
enum game_mode : int16_t {
  MODE_QUIT = 0,     // no main: the shell idles with the music stopped
  MODE_OPENING = 1,  // opening_main, "op"
  MODE_MENU = 2,     // menu_main, "me"
  MODE_SETUP = 3,    // setup_main (planning phase), "su"
  MODE_MAIN = 4,     // vlk_main (real-time phase), "ml"
  MODE_ENDING = 5,   // ending_main, "en"
};
// Asks the mode loop for `mode` (MODE_*) when the running main ends.
void mode_request(int16_t mode);
// Zero-fills the map's initial deployment and its base places, which a new game starts without.
void map_file_tables_clear();

// Replenishment of the troop screens that the half-day upkeep uses.
// Re-forms troop_table[index] from the reserve of its own type: 0 done, -1 no reserve.
int troop_reform(int index);
// Stations the troop at the nearest airport of its side with a free slot: 0 done, -1 none.
int troop_airport_assign(int index);

}  // namespace vk
