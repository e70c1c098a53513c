// The end of a map: the outcome, the campaign's next map and carried army, and the browser of
// the results with its seven tabs, until the player goes on or ends.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/pages.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "flow/camp_progress.h"
#include "flow/ending.h"
#include "flow/flow_seam.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "mapview/map_view.h"
#include "mapview/view_origin.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/plane.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

int16_t ending_outcome = END_LOST;
uint8_t ending_wiped_out = 0;
uint8_t ending_palettes[ENDING_PALETTE_SIZE];

namespace {

enum EndState : int {
  EN_ENTRY = 0,
  EN_NEXT_MAP = 1,
  EN_OUTCOME = 2,
  EN_NEXT_MAP_AGAIN = 21,  // the next map's file read once more after its message
  EN_RETURN = 3,
  EN_RETURN_FAILED = 4,
  EN_RELEASE = 5,
  EN_FIRST_DRAW = 13,
  EN_CHOSEN = 98,
  EN_CHOICE_RELEASE = 6,
  EN_SAVE = 7,
  EN_SAVE_FAILED = 8,
  EN_ASK_NEXT = 9,
  EN_TEMP_SAVE = 10,
  EN_ASK_END = 11,
  EN_TEXTS = 12,
  EN_DEFEAT_TEXTS = 14,
  EN_MESSAGE = 20,  // a routine's own message, then on to message_next
  EN_SELECT = 99,
};
constexpr int16_t DECISION_NONE = -1;

// The ending screen's own state, set when it starts.
struct ending_screen {
  int state = EN_ENTRY;
  int message_next = EN_ENTRY;
  int current_tab = TAB_TEXT;
  int draw_page = 1;
  int chosen_tab = TAB_TEXT;
  // The decision is kept apart from ui_flags, which the screens the browser opens also write.
  int16_t decision = DECISION_NONE;
};
ending_screen en{};

int player_defeated() {
  const int s = opt_block.player_side;
  return s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].defeated : 0;
}

bool bgm_allowed() {
  return !(opt_block.sound_flags & SOUND_BGM_NONE);
}

void tab_show(int tab) {
  draw_page_set(en.draw_page);
  ending_palette_select(ending_page_draw(tab));
  show_page_set(en.draw_page);
  en.current_tab = tab;
}

// A message left by a routine of the progression goes up before the next state.
void message_then(int next) {
  en.message_next = next;
  en.state = camp_message[0] == 0 ? next : EN_MESSAGE;
}

bool palettes_read() {
  const int fd = data_file_open("ENDINGP.VKD", 1);
  if (fd < 0) return false;
  // A short file leaves the banks it lacks as they stand: the palette has no visible effect, and
  // refusing it would cost the player the results of the war.
  data_file_read(fd, 0, ending_palettes, sizeof(ending_palettes));
  data_file_close(fd);
  return true;
}

// The ending screen's set-up: its palette by the player's nation, and the outcome of a single
// map, or the next map of a campaign. False when the mode or its pictures are not there.
bool entry() {
  view_origin_restore();
  if (!mode_tag_check("en")) return false;
  night_flag_update();
  wait_delay(100);
  page_clear();
  if (!palettes_read()) return false;
  const int s = opt_block.player_side;
  const int nation =
      ending_picture_nation(s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].nation : 0);
  ending_palette_select(nation != 0 ? 4 * nation - 3 : 0);
  std::memcpy(map_hdr.tag, "VLK_END ", 8);
  ending_wiped_out = 0;
  ending_saved = 0;
  camp_message[0] = 0;
  std::memset(ending_texts, 0, sizeof(ending_texts));
  if (map_hdr.camp == 0) {
    next_map_no = 0;
    if (player_defeated()) {
      ending_outcome = END_LOST;
    } else {
      ending_outcome = END_WON;
      if (bgm_allowed()) music_play(2);
    }
    en.state = EN_FIRST_DRAW;
    return true;
  }
  en.state = EN_NEXT_MAP;
  return true;
}

void leave() {
  if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE))) music_stop_hook();
  ending_fade_out(80);
  page_clear();
  if (en.draw_page == 1) {
    draw_page_set(0);
    page_clear();
    show_page_set(0);
  }
  palette_set_hook(nullptr, 0xFFFF);
  view_save_hook();
  view_origin_save();
  next_mode = en.decision;
  step_end();
}

}  // namespace

void ending_main() {
  step_begin();
  if (step_enter(ID_ending_main)) en = ending_screen{};
  for (;;) {
    switch (en.state) {
      case EN_ENTRY:
        if (!entry()) {
          next_mode = MODE_QUIT;
          step_end();
          return;
        }
        break;
      case EN_NEXT_MAP:
      case EN_NEXT_MAP_AGAIN: {
        const int16_t r =
            en.state == EN_NEXT_MAP ? next_map_read(player_defeated()) : next_map_read_again();
        if (r == NEXT_MAP_AGAIN)
          message_then(EN_NEXT_MAP_AGAIN);
        else
          en.state = EN_OUTCOME;
        break;
      }
      case EN_OUTCOME: {
        const int lost = player_defeated();
        if (unlock_map_no != 0 && next_map_no == 0) map_tebl_now(unlock_map_no);
        const int alive = roster_troops_refill();
        if (lost) {
          ending_outcome = END_CAMP_LOST;
          if (alive == 0) {
            ending_outcome = END_LOST;
            next_map_no = 0;
            ending_wiped_out = 1;
          }
        } else {
          ending_outcome = END_CAMP_WON;
          if (map_hdr.day_count < map_hdr.period) remaining_production_add();
          if (bgm_allowed()) music_play(next_map_no != 0 ? 3 : 4);
        }
        message_then(EN_RETURN);
        break;
      }
      case EN_RETURN: {
        if (next_map_no == 0) {
          en.state = EN_TEXTS;
          break;
        }
        const int16_t r = user_unit_return();
        if (r != 0) next_map_no = 0;  // nothing was carried: the campaign cannot go on
        message_then(r == -1 ? EN_RETURN_FAILED : EN_TEXTS);
        break;
      }
      case EN_RETURN_FAILED:
        step_push();
        error_window("キャンペーンが継続できません");
        if (!step_pop()) return;
        en.state = EN_TEXTS;
        break;
      case EN_TEXTS:
        camp_message[0] = 0;
        message_read(map_hdr.map_no, SECTION_VICTORY, ending_texts[0]);
        message_then(EN_DEFEAT_TEXTS);
        break;
      case EN_DEFEAT_TEXTS:
        message_read(map_hdr.map_no, SECTION_DEFEAT, ending_texts[1]);
        message_then(EN_FIRST_DRAW);
        break;
      case EN_MESSAGE:
        step_push();
        if (camp_message_window == camp_window::LONG)
          errors_window(camp_message, "", "");
        else
          error_window(camp_message);
        if (!step_pop()) return;
        camp_message[0] = 0;
        en.state = en.message_next;
        break;
      case EN_FIRST_DRAW:
        en.decision = DECISION_NONE;
        window_base = 0;
        en.draw_page = 1;
        tab_show(TAB_TEXT);
        en.state = EN_RELEASE;  // the buttons let go before the first choice
        break;
      case EN_RELEASE:
      case EN_CHOICE_RELEASE: {
        const int was = en.state;
        step_push();
        mouse_key_off();
        if (!step_pop()) return;
        en.state = was == EN_RELEASE ? EN_SELECT : EN_CHOSEN;
        break;
      }
      case EN_SELECT: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return;
        ui_flags &= static_cast<uint16_t>(~UI_BREAK);  // a right click does not leave
        if (r < 0 || r >= TAB_COUNT) return;           // the next frame asks again
        en.chosen_tab = r;
        en.state = EN_CHOICE_RELEASE;
        break;
      }
      case EN_CHOSEN: {
        en.state = EN_SELECT;
        if (!ending_tab_open(en.chosen_tab)) break;
        if (en.chosen_tab != en.current_tab) {
          en.draw_page ^= 1;
          tab_show(en.chosen_tab);
        }
        if (en.chosen_tab == TAB_SAVE && next_map_no != 0) en.state = EN_SAVE;
        if (en.chosen_tab == TAB_NEXT) en.state = EN_ASK_NEXT;
        if (en.chosen_tab == TAB_END) en.state = EN_ASK_END;
        break;
      }
      case EN_SAVE: {
        step_push();
        const int16_t r = map_saveE();
        if (!step_pop()) return;
        en.state = r == SAVE_E_FAILED ? EN_SAVE_FAILED : EN_SELECT;
        break;
      }
      case EN_SAVE_FAILED:
        step_push();
        error_window("セーブに失敗しました");
        if (!step_pop()) return;
        en.state = EN_SELECT;
        break;
      case EN_ASK_NEXT: {
        step_push();
        const int16_t r = yes_no_menu2(55, 48);
        if (!step_pop()) return;
        en.state = r == 0 && next_map_no != 0 ? EN_TEMP_SAVE : EN_SELECT;
        break;
      }
      case EN_TEMP_SAVE:
        if (user_tmpe_data_save() == 0) {
          opt_block.campaign_pending = map_hdr.camp;
          en.decision = MODE_MENU;
          leave();
          return;
        }
        message_then(EN_SELECT);
        break;
      case EN_ASK_END: {
        step_push();
        const int16_t r = yes_no_menu2(64, 48);
        if (!step_pop()) return;
        if (r != 0) {
          en.state = EN_SELECT;
          break;
        }
        opt_block.player_side = 0;
        opt_block.campaign_pending = 0;
        world_tables_clear();
        en.decision = (key_mod_get() & KEY_MOD_SHIFT) ? MODE_QUIT : MODE_MENU;
        leave();
        return;
      }
      default: en.state = EN_SELECT; break;
    }
  }
}

}  // namespace vk
