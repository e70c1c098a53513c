// The planning phase (mode 3): at 06:00 and 18:00 the weather, the half-day upkeep and the
// computer sides' planning run once, the end check decides whether the map goes on, and the
// player gives orders from the planning bar until GO hands over to the real-time phase.
#include <cstdlib>

#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/phases.h"
#include "mapview/cell_redraw.h"
#include "mapview/common_menus.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "toolkit/popup.h"
#include "toolkit/window_table.h"
#include "world/cpu_plan.h"
#include "world/end_check.h"
#include "world/options.h"
#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

int16_t setup_state = SU_FIRST;

namespace {

constexpr uint8_t TURN_UPKEEP_DONE = 0x01;
constexpr uint8_t TURN_WEATHER_DONE = 0x02;
constexpr int WEATHER_MAX = 7;

// The planning bar: its item lit (-1 none, cleared each time the bar is drawn) and the item
// clicked last, whose command runs.
struct bar_pick {
  int16_t highlight = -1;
  int16_t item = -1;
};
bar_pick command_bar{};

// The half day starts at 06:00 and 18:00.
bool on_phase_hour() {
  return map_hdr.hour == 6 || map_hdr.hour == 18;
}

// The turn mode lets the computer's half of the cycle run on without the bar, unless the player
// holds the right button alone to get it.
bool phase_skipped() {
  int16_t x = 0, y = 0;
  if (mouse_read(x, y) == 2) return false;
  if (map_hdr.hour == 6 && (opt_block.stop_mode & TURN_SKIP_DAY)) return true;
  return map_hdr.hour == 18 && (opt_block.stop_mode & TURN_SKIP_NIGHT);
}

// The end check has run: the map is over, or the bar opens. false when the routine ended.
bool phase_open(int16_t result) {
  if (result > 0) {
    game_end_request();
    return false;
  }
  if (result == END_SIDES_FELL) {
    // The sides left standing plan again against what remains.
    cpu_plan();
    main_map_draw();
    if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
  }
  panel_date_draw();
  panel_scores_draw();
  if (phase_skipped()) {
    music_stop_hook();
    wait_delay(300);
    view_save_hook();
    view_origin_save();
    next_mode = MODE_MAIN;
    return false;
  }
  national_bgm_play();
  if (!(opt_block.sound_flags & SOUND_CALL_OFF)) call_sound_play();
  command_bar.highlight = -1;
  return true;
}

}  // namespace

void weather_roll() {
  map_header& h = map_hdr;
  h.weather = h.weather_next;
  const int next = h.weather + rand_range(6) - 3;
  h.weather_next = static_cast<uint8_t>(next < 0 ? 0 : next > WEATHER_MAX ? WEATHER_MAX : next);
  h.turn_flags |= TURN_WEATHER_DONE;
  if (h.weather < 2) {
    for (uint8_t& f : hex_flags) f &= static_cast<uint8_t>(~HEX_CLOUD);
    return;
  }
  const int p = h.weather - 1;
  for (uint8_t& f : hex_flags)
    f = rand_range(10) < p ? static_cast<uint8_t>(f | HEX_CLOUD)
                           : static_cast<uint8_t>(f & ~HEX_CLOUD);
}

void setup_main() {
  step_begin();
  if (step_enter(ID_setup_main)) setup_state = SU_FIRST;
  switch (setup_state) {
    case SU_FIRST:
      view_origin_restore();
      // Entered under another mode's tag, the world tables cannot be trusted: end at once.
      if (!mode_tag_check("su")) std::exit(0);
      palette_effect_start(2, 3);
      night_flag_update();
      player_masks_update();
      palette_effect_wait();
      setup_screen_init();
      palette_effect_start(1, 6);
      rand_range(6);
      if (map_hdr.hour == 6 && !(map_hdr.turn_flags & TURN_WEATHER_DONE)) weather_roll();
      if (on_phase_hour()) {
        if (!(opt_block.view_flags & VIEW_LINE_MAP)) main_map_draw();
        if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
        // The morning's new clouds are on the panes now, so the first hour's drift need not
        // draw the whole map again.
        clouds_drawn_note();
      }
      // A phase resumed from a save has had its upkeep already.
      if (map_hdr.turn_flags & TURN_UPKEEP_DONE) {
        palette_effect_wait();
        setup_state = SU_END_CHECK;
        goto end_check_state;
      }
      prompt_box_open("ただいま", "作戦立案中", "");
      setup_state = SU_COLLECT;
      [[fallthrough]];
    case SU_COLLECT: {
      step_push();
      collect();
      if (!step_pop()) return;
      turn_upkeep();
      standing_orders_renew();
      cpu_plan();
      constexpr uint8_t plans_shown = VIEW_LINE_MAP | VIEW_ALL_PLANS;
      if ((opt_block.view_flags & plans_shown) == plans_shown &&
          (opt_block.order_flags & ORDERS_AUTO))
        main_map_draw();
      map_hdr.turn_flags |= TURN_UPKEEP_DONE;
      prompt_box_close();
      palette_effect_wait();
      setup_state = SU_END_CHECK;
      [[fallthrough]];
    }
    case SU_END_CHECK: {
    end_check_state:
      step_push();
      const int16_t result = end_check();
      if (!step_pop()) return;
      if (!phase_open(result)) {
        step_end();
        return;
      }
      setup_state = SU_BAR;
      return;
    }
    case SU_BAR: {
      command_bar.item = bar_item_clicked(&command_bar.highlight);
      if (command_bar.item < 0) {
        // A mode asked for from elsewhere ends the phase at its bar.
        if (next_mode != 0) step_end();
        return;
      }
      setup_state = SU_MENU;
      [[fallthrough]];
    }
    case SU_MENU:
    case SU_RELEASE:
      switch (bar_command_run(setup_state, SU_RELEASE, menu_aon, command_bar.item)) {
        case bar_command::running: return;
        case bar_command::mode_chosen: step_end(); return;
        case bar_command::done: setup_state = SU_BAR; return;
      }
      return;
    default: setup_state = SU_BAR; return;
  }
}

}  // namespace vk
