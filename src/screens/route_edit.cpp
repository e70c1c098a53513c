// The target and route menu of the line map: a new target, no target, a waypoint moved, or a
// new outbound or homeward course pointed out hex by hex.
#include "engine/step.h"
#include "mapview/map_view.h"
#include "mapview/overlays.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/town.h"
#include "world/world.h"

namespace vk {

namespace {

enum : int { PSM_OPEN, PSM_MENU, PSM_TARGET, PSM_MOVE, PSM_COURSE };
enum : int { ROW_TARGET, ROW_CLEAR, ROW_MOVE, ROW_OUT, ROW_HOME };
constexpr int PSM_WIDTH = 12;

// The course menu's own state, set when it opens.
struct course_menu_screen {
  int state = PSM_OPEN;
  int col = 0, y = 0, rows = 0;
  int16_t result = -1;
  int selected = -1;  // the waypoint being moved
  int next = 0;       // the next entry of the course being pointed out
  int end = 0;
  int lit = -1;  // the row chosen last: it stays lit while its picks run beside the menu
};
course_menu_screen psm{};

const char* const psm_names[5] = {"目標変更", "目標消去", "中継点変更", "進路設定", "帰路設定"};

int rows_of(mission_kind mission) {
  switch (mission) {
    case mission_kind::escort:
    case mission_kind::intercept:
    case mission_kind::defend: return 2;
    case mission_kind::transfer: return 4;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::patrol:
    case mission_kind::feint: return 5;
  }
  return 5;
}

void route_shown() {
  main_map_route_draw();
}

// A waypoint written at a picked hex: a route change.
void waypoint_put(int entry, int x, int y) {
  cur_troop.route[entry][0] = static_cast<uint8_t>(x);
  cur_troop.route[entry][1] = static_cast<uint8_t>(y);
  ++route_change_count;
  route_shown();
}

int16_t psm_finish() {
  step_end();
  return psm.result;
}

}  // namespace

int16_t point_sel_menu(int col, int y) {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_point_sel_menu)) {
    psm = course_menu_screen{};
    psm.col = col;
    psm.y = y;
    psm.rows = rows_of(mission_of(t));
  }
  for (;;) {
    switch (psm.state) {
      case PSM_OPEN:
        menu_box_open(psm.col, psm.y, PSM_WIDTH, psm.rows);
        order_rows_put(psm.col + 1, psm.y + 9, psm_names, psm.rows, PSM_WIDTH, TEXT_MENU);
        psm.lit = -1;
        psm.state = PSM_MENU;
        break;
      case PSM_MENU: {
        step_push();
        const int16_t r = window_menu(psm.lit);
        if (!step_pop()) return -1;
        psm.lit = r;
        if (r < 0 || r >= psm.rows) {
          menu_box_close(psm.col, psm.y, PSM_WIDTH, psm.rows);
          return psm_finish();
        }
        if (r == ROW_TARGET) {
          psm.state = PSM_TARGET;
        } else if (r == ROW_CLEAR) {
          troop_orders_clear();
          route_shown();
          menu_box_close(psm.col, psm.y, PSM_WIDTH, psm.rows);
          psm.result = 0;
          return psm_finish();
        } else if (r == ROW_MOVE) {
          psm.selected = -1;
          psm.state = PSM_MOVE;
        } else {
          const int first = r == ROW_OUT ? 0 : 8;
          for (int i = first; i < first + 8; ++i) t.route[i][0] |= ROUTE_PASSED;
          psm.next = first;
          psm.end = first + 8;
          psm.result = 0;
          route_shown();
          psm.state = PSM_COURSE;
        }
        break;
      }
      case PSM_TARGET: {
        step_push();
        const int16_t r = command_to_point();
        if (!step_pop()) return -1;
        psm.result = r;
        if (r == 0) route_shown();
        psm.state = PSM_MENU;
        break;
      }
      case PSM_MOVE:
      case PSM_COURSE: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, PICK_POINT);
        if (!step_pop()) return -1;
        if (kind != KIND_POINT || !hex_in_play(a, b)) {
          psm.state = PSM_MENU;
          break;
        }
        if (psm.state == PSM_COURSE) {
          waypoint_put(psm.next, a, b);
          if (++psm.next >= psm.end) psm.state = PSM_MENU;
        } else if (psm.selected >= 0) {
          waypoint_put(psm.selected, a, b);
          psm.selected = -1;
        } else {
          for (int i = 0; i < ROUTE_POINTS; ++i)
            if (t.route[i][0] == a && t.route[i][1] == b) {
              psm.selected = i;
              t.route[i][0] |= ROUTE_PASSED;  // counts as passed while it is held
              beep(0);
              route_shown();
              break;
            }
        }
        break;
      }
      default: return psm_finish();
    }
  }
}

}  // namespace vk
