// The real-time phase (mode 4): the tick loop runs as fast as the speed option allows, and
// whenever it pauses the real-time bar waits for a command; GO resumes play. The phase ends when
// the clock reaches 06:00 or 18:00 or a command chooses another mode.
#include <cstdlib>

#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

int16_t vlk_state = ML_FIRST;
int16_t fast_steps = 12;
int16_t fast_steps_left = 0;

namespace {

constexpr int TRACK_DAY = 1;    // DAY.mid
constexpr int TRACK_NIGHT = 9;  // NIGHT.mid
constexpr int SPEED_MAX = 10;

// The real-time bar: its item lit (-1 none, cleared each time the bar is drawn) and the item
// clicked last, whose command runs.
struct bar_pick {
  int16_t highlight = -1;
  int16_t item = -1;
};
bar_pick command_bar{};

}  // namespace

void fast_steps_update() {
  const int speed = opt_block.game_speed > SPEED_MAX ? SPEED_MAX : opt_block.game_speed;
  fast_steps = static_cast<int16_t>(12 - speed);
}

void vlk_main() {
  step_begin();
  if (step_enter(ID_vlk_main)) {
    vlk_state = ML_FIRST;
    fast_steps_left = fast_steps;
  }
  switch (vlk_state) {
    case ML_FIRST:
      view_origin_restore();
      // Entered under another mode's tag, the world tables cannot be trusted: end at once.
      if (!mode_tag_check("ml")) std::exit(0);
      night_flag_update();
      player_masks_update();
      map_hdr.turn_flags = 0;
      if (!(opt_block.sound_flags & SOUND_BGM_NONE))
        music_play(map_hdr.hour == 18 ? TRACK_NIGHT : TRACK_DAY);
      main_screen_init();
      command_bar.highlight = -1;
      ui_flags |= UI_GO;
      cursor_show_hook();
      vlk_state = ML_DECIDE;
      return;
    case ML_DECIDE:
      if (!(ui_flags & UI_GO)) {
        vlk_state = ML_BAR;
        goto bar;
      }
      command_bar.highlight = -1;
      if (opt_block.view_flags & (VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS | VIEW_ALL_PLANS)) {
        view_overlays_off();
        main_map_draw();
        toolbar_draw(0x1f);
      }
      top_bar_draw(0);
      vlk_state = ML_TICK;
      [[fallthrough]];
    case ML_TICK:
      fast_steps_update();
      quiet_step = QUIET_UNSEEN;
      step_push();
      game_loop();
      if (!step_pop()) {
        // A tick that showed nothing lets the next one run at once, up to the speed's count;
        // anything shown starts the count again.
        if (quiet_step == QUIET_UNSEEN && fast_steps_left > 0) {
          --fast_steps_left;
          run_again = 1;
        } else {
          fast_steps_left = fast_steps;
        }
        return;
      }
      top_bar_draw(1);
      vlk_state = ML_PAUSED;
      [[fallthrough]];
    case ML_PAUSED:
      step_push();
      mouse_key_off();
      if (!step_pop()) return;
      ui_flags = 0;
      vlk_state = ML_BAR;
      [[fallthrough]];
    case ML_BAR:
    bar:
      command_bar.item = bar_item_clicked(&command_bar.highlight);
      if (command_bar.item >= 0) {
        vlk_state = ML_MENU;
      } else {
        vlk_state = ML_DECIDE;
        if (next_mode != 0) step_end();
        return;
      }
      [[fallthrough]];
    case ML_MENU:
    case ML_COMMAND:
      switch (bar_command_run(vlk_state, ML_COMMAND, menu1, command_bar.item)) {
        case bar_command::running: return;
        case bar_command::mode_chosen: step_end(); return;
        case bar_command::done:
          vlk_state = ML_DECIDE;
          if (next_mode != 0) step_end();
          return;
      }
      return;
    default: vlk_state = ML_DECIDE; return;
  }
}

}  // namespace vk
