// Mode 2: the title and set-up screen. The MAP/CAMP bar runs until a scenario is loaded and a
// side chosen, then the START bar until the game starts; "最初から" brings the first bar back.
#include "engine/hooks.h"
#include "engine/step.h"
#include "flow/base_data.h"
#include "flow/campaign.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/title.h"
#include "mapview/common_menus.h"
#include "mapview/map_view.h"
#include "world/options.h"
#include "world/search.h"
#include "world/world_seam.h"

namespace vk {

namespace {

enum : int16_t {
  MM_LOAD = 0,       // the base types and the menu music
  MM_SCREEN = 1,     // game_disp_init running
  MM_FADE = 2,       // the palette comes up
  MM_CHOOSE = 3,     // a campaign map to start, or a bar
  MM_TITLE_BAR = 4,  // menu_aonS running
  MM_START_BAR = 5,  // menu2 running
  MM_CAMPAIGN = 6,   // campaign_next running
  MM_AGAIN = 99,     // the bar is chosen again on the next frame
};

int16_t main_state = MM_LOAD;

int16_t bar_state() {
  return opt_block.player_side == 0 ? MM_TITLE_BAR : MM_START_BAR;
}

}  // namespace

void menu_main() {
  step_begin();
  if (step_enter(ID_menu_main)) {
    main_state = MM_LOAD;
    view_origin_restore();
  }
  // A mode asked for from elsewhere ends the title screen whatever runs on it.
  if (next_mode != 0) {
    step_end();
    return;
  }
  for (;;) {
    switch (main_state) {
      case MM_LOAD:
        if (base_data_load() != 0) {
          // Without the base types there is no game to set up; the shell is left idling.
          if (opt_block.view_flags & VIEW_ALL_PLANS) blink_set(BLINK_OFF);
          wait_delay(300);
          step_end();
          return;
        }
        palette_black();
        main_state = MM_SCREEN;
        [[fallthrough]];
      case MM_SCREEN:
        step_push();
        game_disp_init();
        if (!step_pop()) return;
        main_state = MM_FADE;
        [[fallthrough]];
      case MM_FADE:
        palette_fade_in(60);
        main_state = MM_CHOOSE;
        [[fallthrough]];
      case MM_CHOOSE:
        // The end of a campaign map asked for the next one.
        main_state = opt_block.campaign_pending != 0 ? int16_t{MM_CAMPAIGN} : bar_state();
        break;
      case MM_CAMPAIGN: {
        step_push();
        const int16_t r = campaign_next(opt_block.save_drive, 0);
        if (!step_pop()) return;
        if (r == -1)
          opt_block.player_side = 0;
        else
          side_panel_draw();
        opt_block.campaign_pending = 0;
        main_state = bar_state();
        break;
      }
      case MM_TITLE_BAR:
      case MM_START_BAR:
        step_push();
        if (main_state == MM_TITLE_BAR)
          menu_aonS();
        else
          menu2();
        if (!step_pop()) return;
        if (next_mode != 0) {
          step_end();
          return;
        }
        main_state = MM_AGAIN;
        return;
      case MM_AGAIN: main_state = bar_state(); break;
      default: main_state = MM_AGAIN; break;
    }
  }
}

}  // namespace vk
