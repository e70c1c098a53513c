// The event report pop-up. It opens beside the hex with a short zoom, shows its lines, waits and
// restores the map under it. It only reads the tables.
#include "battle/report.h"

#include "engine/engine_seam.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/step.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Where the report stands: the window is placed, opened frame by frame from its hex, then waits.
enum report_step : int16_t {
  REP_SETUP = 0,       // shown or not, and where
  REP_WAIT_STOP = 1,   // open, in the stop-on-report mode: waits for a key or a click
  REP_WAIT = 2,        // open: waits its display time
  REP_OPEN_FIRST = 3,  // the first frame of the opening
  REP_OPENING = 4,     // the further frames of the opening
};
// The report window's own state, set when it opens.
struct report_window {
  report_step state = REP_SETUP;
  int16_t kind = 0, index = 0, type = 0;
  int sx = 0, sy = 0;     // the hex's screen point
  int left = 0, top = 0;  // the window's final corner
  int step = 0;
};
report_window rep{};

void centred(int c, int y, const char* text, int colour) {
  text_put_centred(c + 1, y, text, 18, 0, colour);
}

// The current troop's icon and type name.
void troop_line(int c, int y) {
  icon_draw(c + 1, y, cur_troop.icon, cur_troop.side & 7);
  text_field_put(c + 4, y, cur_troop.type_name, 16, 16, 0, 15);
}

const char* mission_name() {
  return mission_info(mission_of(cur_troop)).name;
}

void window_draw() {
  const int c = rep.left / 8;
  const int t = rep.top;
  box_fill(c, t, 21, REPORT_H, 7);
  rect_draw(8 * c, t, 8 * c + REPORT_W, t + REPORT_H, 15);
  int y = t + 4;
  switch (rep.type) {
    case REPORT_FOUND:
    case REPORT_IDENTIFIED:
      centred(c, y, rep.type == REPORT_FOUND ? "発見" : "確認", 15);
      report_name_line(c + 1, y + 28, rep.kind, rep.index);
      break;
    case REPORT_INTERCEPT:
    case REPORT_BATTLE:
    case REPORT_BOMBING:
      troop_line(c, y);
      centred(c, y + 19,
              rep.type == REPORT_INTERCEPT ? "迎撃します"
              : rep.type == REPORT_BATTLE  ? "戦闘発生"
                                           : "爆撃",
              15);
      report_name_line(c + 1, y + 38, rep.kind, rep.index);
      break;
    case REPORT_ABORT:
    case REPORT_FAILED: {
      troop_line(c, y);
      int row = y + (rep.type == REPORT_ABORT ? 28 : 24);
      text_put(c + 1, row, mission_name(), 0, 15);
      text_put(c + 9, row, rep.type == REPORT_ABORT ? "中止" : "失敗", 0, 15);
      break;
    }
    case REPORT_CRASH:
      troop_line(c, y);
      centred(c, y + 28, "墜落！", 10);
      break;
    case REPORT_PROMOTION:
      troop_line(c, y);
      num_draw_wide(c + 9, y + 19, static_cast<uint16_t>(cur_troop.level), 2, 0, 15);
      centred(c, y + 38, "練度が上がりました", 10);
      break;
    case REPORT_LAUNCH:
    case REPORT_MISSILE_HIT:
      text_put(c + 1, y, rep.type == REPORT_LAUNCH ? "目標へミサイル発射" : "ミサイル命中", 0, 15);
      report_name_line(c + 1, y + 28, rep.kind, rep.index);
      break;
    case REPORT_TAKE_OFF_LOST:
      troop_line(c, y);
      centred(c, y + 19, "事故により", 14);
      num_draw_wide(c + 3, y + 38, static_cast<uint16_t>(rep.kind), 2, 0, 10);
      text_put(c + 7, y + 38, "機 離陸失敗", 0, 14);
      break;
    default: break;  // types 7, 9 and 13 show the empty window
  }
}

void wait_begin() {
  rep.state = (opt_block.stop_mode & 7) == STOP_ON_REPORT ? REP_WAIT_STOP : REP_WAIT;
}

}  // namespace

void report_name_line(int col, int y, int kind, int index) {
  const char* text = "";
  switch (kind) {
    case KIND_POINT:
      if (index >= 0 && index < MAP_CELLS) tile_icon_draw(col, y, terrain_map[index] & 63);
      break;
    case KIND_TROOP: {
      const bool known = index >= 0 && index < TROOP_COUNT &&
                         ((troop_table[index].seen & player_mask_seen) != 0 ||
                          (opt_block.map_options & MAP_SEARCH_OFF) != 0);
      if (known) {
        const troop_rec& t = troop_table[index];
        icon_draw(col, y, t.icon, t.side & 7);
        text = t.type_name;
      } else {
        icon_draw(col, y, 0, 0);
        text = "　未確認機";
      }
      break;
    }
    case KIND_BASE:
      if (index >= 0 && index < BASE_COUNT) {
        const base_rec& b = base_table[index];
        icon_draw(col, y, b.icon, b.side & 7);
        text = b.name;
      }
      break;
    case KIND_MISSILE:
      if (index >= 0 && index < MISSILE_COUNT) {
        const missile_rec& m = missile_table[index];
        icon_draw(col, y, m.icon, m.side & 7);
        // A salvo's name holds at most 14 bytes; the record keeps 8.
        text_field_put(col + 3, y, m.name, static_cast<int>(sizeof(m.name)), 16, 0, 15);
        return;
      }
      break;
    case KIND_TOWN:
      if (index >= 0 && index < TOWN_COUNT) {
        const uint8_t code = town_table[index].code;
        tile_icon_draw(col, y, code & 63);
        text = town_kind_names[code & 7];
      }
      break;
    default: break;
  }
  text_field_put(col + 3, y, text, 16, 16, 0, 15);
}

void report(int16_t x, int16_t y, int16_t kind, int16_t index, int16_t type) {
  step_begin();
  if (step_enter(ID_report)) {
    rep.state = REP_SETUP;
    rep.kind = kind;
    rep.index = index;
    rep.type = type;
  }
  if (rep.state == REP_SETUP) {
    // A report that is not shown costs no frame: the tick loop runs on unseen.
    if ((opt_block.report_mask & (1 << (type & 7))) == 0 || !hex_in_play(x, y)) {
      step_end();
      return;
    }
  }
  quiet_step = QUIET_SHOWN;
  if (rep.state == REP_SETUP) {
    int sx = 0, sy = 0;
    if (hex_to_screen(x, y, &sx, &sy) == 0) {
      rep.sx = sx;
      rep.sy = sy;
      int first, last;
      if (sx < 401) {
        rep.left = sx + 60;
        first = sx / 8 - 1;
        last = (sx + 220) / 8 + 2;
      } else {
        rep.left = sx - 220;
        first = (sx - 220) / 8 - 1;
        last = sx / 8 + 2;
      }
      int top = sy - 31;
      rep.top = top < 20 ? 20 : top > 330 ? 330 : top;
      window_save_under(first, rep.top, last - first, REPORT_H + 2);
      rect_draw(sx - 3, sy - 2, sx + 3, sy + 3, 15);
      rect_draw(sx - 2, sy - 1, sx + 2, sy + 2, 0);
      rep.state = REP_OPEN_FIRST;
      return;
    }
    // The hex cannot be shown: the window stands in the middle of the map at once.
    rep.left = 38 * 8;
    rep.top = 170;
    window_save_under(38, 170, 22, REPORT_H + 2);
    window_draw();
    wait_begin();
  }
  if (rep.state == REP_OPEN_FIRST) {
    rep.step = 1;
    rep.state = REP_OPENING;
  }
  if (rep.state == REP_OPENING) {
    const int k = rep.step++;
    if (k < 10) {
      const int left = rep.sx - (rep.sx - rep.left) * k / 10;
      const int top = rep.sy - (rep.sy - rep.top) * k / 10;
      const int right = left + 16 * k, bottom = top + 6 * k;
      rect_draw(left + 1, top + 1, right - 1, bottom - 1, 0);
      rect_draw(left, top, right, bottom, 15);
      if ((opt_block.sound_flags & SOUND_SE_OFF) == 0) {
        beep_on_hook();
        wait_delay(8);
        beep_off_hook();
      }
      return;
    }
    window_draw();
    wait_begin();
  }
  if (rep.state == REP_WAIT_STOP) {
    step_push();
    def_time_mouse_key(20);
    if (!step_pop()) return;
    ui_flags |= UI_BREAK;
  } else if (rep.state == REP_WAIT) {
    step_push();
    const int16_t buttons = def_time_mouse_key(opt_block.display_time);
    if (!step_pop()) return;
    if (buttons == 2) ui_flags |= UI_BREAK;
  }
  popup_restore();
  step_end();
}

}  // namespace vk
