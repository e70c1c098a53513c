// The route menu of one point of a troop's planned course on the line map: move, remove or time
// it, or add a waypoint after it.
#include "engine/step.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "toolkit/number_input.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/course.h"
#include "world/town.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

enum : int {
  CM_OPEN,
  CM_MENU,
  CM_MOVE_PICK,
  CM_TIME,
  CM_ADD_PICK,
  CM_MESSAGE,
};
// The values window_menu returns, in the same order as cm_rows.
enum : int { ROW_CHANGE, ROW_REMOVE, ROW_TIME, ROW_ADD };

constexpr int CM_WIDTH = 10;
constexpr int CM_ROWS = 4;

// The course menu's own state, set when it opens.
struct course_menu_state {
  int state = CM_OPEN;
  int point = -1;
  int col = 0;
  int y = 0;
  int mouse_col = 0;
  int mouse_y = 0;
  int flight = 0;
  int insert = 0;
  int16_t result = COURSE_NONE;
};
course_menu_state cm{};
// The message CM_MESSAGE shows; it is set only by cm_show.
const char* cm_text = "";

const char* const cm_rows[CM_ROWS] = {"変更", "取消し", "時間指定", "中継追加"};

// Every path that closes the menu ends its step here before giving its result.
int16_t cm_finish(int16_t r) {
  step_end();
  return r;
}

// Puts the message off to the CM_MESSAGE state, which shows it and then finishes with this result.
void cm_show(const char* text, int16_t result) {
  cm_text = text;
  cm.result = result;
  cm.state = CM_MESSAGE;
}

// Where a waypoint goes that is added after point p, or the message that refuses it.
int insert_place(int p, int legs, const char** refusal) {
  *refusal = "指示できません";
  int pos = -1;
  // Points 0–7 are outbound and 8–15 are homeward, and each half needs its leg in legs. Home
  // inserts at 0 and the target at 8. Example: p = 3 with LEG_OUT gives 4. Any other case keeps -1
  // and the first refusal.
  if (p >= 0 && p < 8 && (legs & LEG_OUT))
    pos = p + 1;
  else if (p >= 8 && p < 16 && (legs & LEG_HOME))
    pos = p + 1;
  else if (p == POINT_HOME && (legs & LEG_OUT))
    pos = 0;
  else if (p == POINT_TARGET && (legs & LEG_HOME))
    pos = 8;
  // After outbound point 7 the next place would be 8, the first homeward place, so the insert is
  // refused.
  if (pos == 8 && p < 8) {
    *refusal = "追加できません";
    return -1;
  }
  // After homeward point 15 there is no place left.
  if (pos == 16) {
    *refusal = "追加できません";
    return -1;
  }
  return pos;
}

}  // namespace

int16_t course_menu(int hx, int hy, int col, int y) {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_course_menu)) {
    cm.state = CM_OPEN;
    // A troop off the ground or with a rest or intercept mission gets no route menu.
    if (t.alt != 0 || mission_of(t) == mission_kind::rest ||
        mission_of(t) == mission_kind::intercept)
      return cm_finish(COURSE_NONE);
    cm.point = route_point_at(hx, hy);
    if (cm.point < 0) return cm_finish(COURSE_NONE);
    cm.mouse_col = col;
    cm.mouse_y = y;
    // Keeps the 12-column, 96 px menu inside the 80 × 400 screen: col 75 becomes 68.
    cm.col = col + 12 >= 80 ? 68 : col;
    cm.y = y + 96 >= 400 ? 304 : y;
  }
  for (;;) {
    switch (cm.state) {
      case CM_OPEN:
        menu_box_open(cm.col, cm.y, CM_WIDTH, CM_ROWS);
        order_rows_put(cm.col + 1, cm.y + 9, cm_rows, CM_ROWS, CM_WIDTH, TEXT_MENU);
        cm.state = CM_MENU;
        break;
      case CM_MENU: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return COURSE_NONE;
        menu_box_close(cm.col, cm.y, CM_WIDTH, CM_ROWS);
        const int p = cm.point;
        if (r == ROW_CHANGE) {
          // Points at or past ROUTE_POINTS, such as home and the target, have no stored hex to
          // move.
          if (p >= ROUTE_POINTS) return cm_finish(COURSE_NONE);
          pick_prompt_open(p < 8 ? "進行中継点" : "帰路中継点");
          cm.state = CM_MOVE_PICK;
        } else if (r == ROW_REMOVE) {
          if (p == POINT_HOME) {
            beep(1);
            return cm_finish(COURSE_NONE);
          }
          // Removing the target drops the troop's orders; any other point is removed from the
          // route.
          if (p == POINT_TARGET)
            troop_orders_clear();
          else
            route_remove(t, p);
          ++route_change_count;
          return cm_finish(COURSE_CHANGED);
        } else if (r == ROW_TIME) {
          scratch_troop = t;
          int hexes = 0;
          cm.flight = 0;
          // course_time fills cm.flight with flying minutes and returns the arrival time in
          // minutes at point p. Below 0 means no usable time.
          const int at = course_time(&cm.flight, &hexes, p);
          if (at < 0 || cm.flight > 1440 || t.plan_fuel == PLAN_FUEL_SHORT) {
            cm_show("このルート計画では時間指定できません", COURSE_NONE);
            break;
          }
          // The time box is 21 columns by 62 px and is placed from the mouse, held inside the
          // screen.
          int tc = cm.mouse_col - 6;
          if (tc + 21 >= 80) tc = 59;
          int ty = cm.mouse_y;
          if (ty + 62 >= 400) ty = 338;
          cm.col = tc;
          cm.y = ty;
          // time_input works in 5-minute steps, so arrival at minute 600 starts the input at 120.
          cm.insert = at / 5;
          cm.state = CM_TIME;
        } else if (r == ROW_ADD) {
          const int legs = mission_legs(mission_of(t));
          if (legs == 0) {
            cm_show("この作戦では指示できません", COURSE_NONE);
            break;
          }
          const char* refusal = "";
          cm.insert = insert_place(p, legs, &refusal);
          if (cm.insert < 0) {
            cm_show(refusal, COURSE_NONE);
            break;
          }
          pick_prompt_open(cm.insert < 8 ? "進行中継点" : "帰路中継点");
          cm.state = CM_ADD_PICK;
        } else {
          return cm_finish(COURSE_NONE);
        }
        break;
      }
      case CM_MOVE_PICK:
      case CM_ADD_PICK: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, PICK_POINT);
        if (!step_pop()) return COURSE_NONE;
        pick_prompt_close();
        // A pick that is not a map hex in play cancels the whole change.
        if (kind != KIND_POINT || !hex_in_play(a, b)) return cm_finish(COURSE_NONE);
        if (cm.state == CM_MOVE_PICK) {
          // Moving overwrites the point's hex in place; adding shifts the later points through
          // route_insert.
          t.route[cm.point][0] = static_cast<uint8_t>(a);
          t.route[cm.point][1] = static_cast<uint8_t>(b);
        } else {
          route_insert(t, cm.insert, a, b);
        }
        ++route_change_count;
        return cm_finish(COURSE_CHANGED);
      }
      case CM_TIME: {
        step_push();
        const int16_t s = time_input(cm.col, cm.y, cm.insert);
        if (!step_pop()) return COURSE_NONE;
        if (s < 0) return cm_finish(COURSE_NONE);
        // An arrival before the take-off's own day starts is a take-off the evening before:
        // a whole day earlier.
        int start = s * 5 - cm.flight;
        // Example: arrival 90 with a 120-minute flight gives -30, so take-off is 1410.
        if (start < 0) start += 1440;
        if (take_off_window_check(start) != 0) {
          // A rejected take-off time shows the message, then finishes with COURSE_TIME_REFUSED.
          cm_show("離陸時間エラー", COURSE_TIME_REFUSED);
          break;
        }
        take_off_store(start, true);
        return cm_finish(COURSE_CHANGED);
      }
      case CM_MESSAGE:
        step_push();
        error_window(cm_text);
        if (!step_pop()) return COURSE_NONE;
        return cm_finish(cm.result);
      default: return cm_finish(COURSE_NONE);
    }
  }
}

}  // namespace vk
