// The tick loop of the real-time phase and the game clock: one pass walks the troops, the bases
// and the missile salvos, gives each the work due this tick, and advances the clock by ten game
// seconds.
#pragma once
#include <cstdint>

namespace vk {

// Requests that sub-screens and the tick loop leave for the command loop that called them. The
// word lives with the world because the tick loop, the lowest of its users, reads it.
enum ui_flag : uint16_t {
  UI_BREAK = 0x01,       // stop the tick loop and close the calling menus
  UI_REDRAW_MAP = 0x02,  // redraw the map pane after the sub-screen
  UI_REDRAW_SUB = 0x04,  // redraw the sub map after it
  UI_REDRAW_BAR = 0x08,  // redraw the title menu bar (set-up menus)
  UI_GO = 0x10,          // run the tick loop, or a map was loaded (set-up menus)
};
extern uint16_t ui_flags;
// Whether a tick has shown anything: the real-time shell marks each tick QUIET_UNSEEN before it
// runs; every window that shows frames of its own sets QUIET_SHOWN, so that its frames are
// presented instead of further ticks running unseen; the first battle banner of a shown frame
// makes it QUIET_BANNER, so that a second one takes the other line. Kept here beside ui_flags so
// that the reports and battle views below the shell can reach it.
enum quiet_mark : int16_t {
  QUIET_SHOWN = 0,
  QUIET_UNSEEN = 1,
  QUIET_BANNER = 2,
};
extern quiet_mark quiet_step;

// Resume point of game_loop. Kept as a 16-bit word, as the loop has always held it.
enum game_loop_step : int16_t {
  LOOP_START = 0,             // a new step: the detection cover is rebuilt first
  LOOP_RUNNING = 1,           // the next object is looked at
  LOOP_SCRAMBLE = 2,          // an alerted interceptor searches for a target
  LOOP_PROMOTION_REPORT = 3,  // a promoted troop is reported
  LOOP_DETECTION = 4,         // the moved side's detection pass
  LOOP_TROOP_DONE = 5,        // the troop's work is over, promotions next (never kept past a call)
  LOOP_TROOP_MOVE = 6,        // a troop's hex step
  LOOP_SALVO_MOVE = 7,        // a salvo's step
  LOOP_TAKE_OFF = 8,          // a troop leaves its airport
  LOOP_TICK_DONE = 99,        // the tick is over; the next step starts the next one
};
static_assert(sizeof(game_loop_step) == 2);

// The phases of a tick, in their order. Stored as map_hdr.loop_phase, a byte of the saved map
// header: the values are those of the file.
enum class tick_phase : uint8_t { troops = 0, bases = 1, salvos = 2 };

// Where game_loop goes on at its next call. The phase and the object within it are
// map_hdr.loop_phase and map_hdr.loop_index: they are in the map header because a saved game
// goes on from there. The rest lasts only while the program runs, and is here. (The slot ends
// of slot_ends.h, measured when a call goes on with the tick, hold across the calls that go on
// with a waiting child.)
struct loop_resume_rec {
  game_loop_step step;         // within the current object's work, or between objects and ticks
  int16_t idle_copy_due;       // the last troop that only waited, whose cur_troop copy is still due
                               // before anything may read it; -1 none
  int16_t report_x, report_y;  // the hex of the current troop's promotion report
};
static_assert(sizeof(loop_resume_rec) == 8);
extern loop_resume_rec loop_resume;
// When set, the troops that only wait and the bases that only reload are taken one at a time, as
// without the shortcut that counts a run of them in one go.
extern bool idle_runs_off;
// Side whose detection cover must be rebuilt after the current troop's work; 0 none.
extern uint8_t moved_side;

// Step routine: one tick of the real-time phase.
void game_loop();
// Another game's world is set up: the tick starts from its beginning, as at start-up, rather than
// going on from where the last game's ticks stopped (which skips the tick's first rebuild of the
// detection cover).
void game_loop_clear();
// Base `base` carries out its fire order with mount m.
void base_order_fire(int base, int m);
// A grounded troop's service is over: rearmed, and one point of repair.
void troop_service_done();
// Every odd hour: grounded troops are repaired by one point.
void grounded_repair();
// Every hour: the clouds move one cell.
void cloud_drift();

}  // namespace vk
