// The two phases of the half-day cycle: the planning phase (setup_main, its command bar
// menu_aon and the bar's start and save pop-ups) and the real-time phase (vlk_main, its command
// bar menu1 and the hex pick units_sel), with the phases' music, call sound and battle voices.
#pragma once
#include <cstdint>

namespace vk {

// Resume points of setup_main.
enum setup_step : int16_t {
  SU_FIRST = 0,      // first frame: weather, upkeep, planning
  SU_MENU = 1,       // menu_aon running
  SU_RELEASE = 2,    // waiting for the buttons to be released
  SU_COLLECT = 3,    // collect running
  SU_END_CHECK = 4,  // end_check running
  SU_BAR = 99,       // command loop
};
// Resume points of vlk_main.
enum vlk_step : int16_t {
  ML_FIRST = 0,    // first frame
  ML_DECIDE = 1,   // play or bar
  ML_MENU = 2,     // menu1 running
  ML_PAUSED = 3,   // waiting for the buttons after a pause
  ML_TICK = 4,     // running game_loop
  ML_COMMAND = 5,  // waiting for the buttons after a command
  ML_BAR = 99,     // bar loop
};

extern int16_t setup_state;
extern int16_t vlk_state;
// Ticks a frame may run unpresented: 12 - game_speed, and the ticks still allowed.
extern int16_t fast_steps;
extern int16_t fast_steps_left;

// --- planning phase
// The map screen with the planning bar: the toolbar, its SETUP_BAR_WORDS words, EXIT.
constexpr int SETUP_BAR_WORDS = 7;
void setup_screen_init();
// The weather of the day and its clouds (06:00, once a half day).
void weather_roll();
// The planning bar's command for window-table item `item` (step routine 71).
void menu_aon(int item);
// SAVE: the save screens of a single map or a campaign map (step routine 105).
void save_menu(int col, int y);
// GO: 0 with next_mode set, or -1 when cancelled (step routine 116).
int16_t start_menu(int col, int y);
// The map is over: the results follow.
void game_end_request();

// --- real-time phase
// The map screen with the real-time bar: the toolbar, its MAIN_BAR_WORDS words, EXIT.
constexpr int MAIN_BAR_WORDS = 4;
void main_screen_init();
// The bar's words in white while it waits for a command (1), grey while the clock runs (0).
void top_bar_draw(int active);
void fast_steps_update();
// The real-time bar's command for window-table item `item` (step routine 70).
void menu1(int item);

// Opens the window of an object handed back to a bar in picked_kind / picked_index: the
// command window for the player's own troops and bases (the real-time troop window when
// realtime is set; the base window offers its target row when base_target is set), an
// information window otherwise. Called as a child between step_push and step_pop.
void picked_window_open(int kind, int index, int realtime, int base_target);
// One frame of a phase bar: the highlight follows the mouse; the item clicked with the left
// button alone, or -1.
int16_t bar_item_clicked(int16_t* highlight);
// Whether a pick (kind 1-5) names a slot of its table; anything else opens nothing.
bool pick_valid(int kind, int index);
// The windows a bar's command leaves to open: a window may leave another object in
// picked_kind / picked_index, and each is opened in turn (picked_window_open with `realtime`)
// until none is left. The chain is the caller's resume point, cleared before the first call.
struct picked_chain {
  bool open;  // a window of kind / index is showing
  int16_t kind, index;
};
// Called as the current step; true once no object is left, false while a window is showing.
bool picked_windows_serve(picked_chain& chain, int realtime);
// A phase's bar command as its child: the bar's menu routine `menu` for `item`, then the wait for
// the buttons' release. `state` is the phase's resume point; it turns to release_state once the
// menu has ended.
enum class bar_command : uint8_t {
  running,      // a child is showing: return
  mode_chosen,  // the command asked for another mode: the phase ends
  done,         // the buttons are released: back to the bar
};
bar_command bar_command_run(int16_t& state, int16_t release_state, void (*menu)(int), int16_t item);

// --- music and sounds
void national_bgm_play();
void call_sound_play();
// The battle views' voices: each plays the next of its ten slots.
void hit_sound_play();
void explosion_sound_play();
void missile_hit_sound_play();
// The voice counters, 0-9.
extern int16_t voice_counter;
extern int16_t missile_voice_counter;

}  // namespace vk
