// The map clicks of the set-up map screens.
#include "flow/map_pick.h"

#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "world/options.h"

namespace vk {

namespace {

// PICK_OVER and any value not handled fall to default, which ends the pick.
enum : int {
  PICK_START,
  PICK_MAIN_HEX,
  PICK_SUB_HEX,
  PICK_MAIN_DRAG,
  PICK_MAIN_BOX,
  PICK_SUB_DRAG,
  PICK_SUB_BOX,
  PICK_SUB_BOX_AGAIN,
  PICK_SUB_BOX_MAIN,
  PICK_SELECT2,
  PICK_OVER,
};

}  // namespace

void map_pick_start(map_pick_rec& p, int item) {
  // The whole record is reset, so hx, hy and sub do not carry over from an earlier pick.
  p = map_pick_rec{};
  p.item = item;
  p.state = PICK_START;
}

// Advances p until a child step is still running (false: call again with the same p to resume) or
// the pick is over (true).
bool map_pick_run(map_pick_rec& p, hex_routine routine, hex_result told) {
  for (;;) {
    switch (p.state) {
      case PICK_START:
        if (p.item == MAP_ITEM_MAIN) {
          p.state = mouse_to_hex(&p.hx, &p.hy) == 0 ? PICK_MAIN_HEX : PICK_OVER;
        } else if (p.item == MAP_ITEM_SUB) {
          if (detail_scale())
            p.state = PICK_SUB_DRAG;
          else
            p.state = sub_mouse_to_hex(&p.hx, &p.hy) == 0 ? PICK_SUB_BOX : PICK_OVER;
        } else {
          p.state = PICK_SELECT2;
        }
        break;
      case PICK_MAIN_HEX: {
        step_push();
        const int16_t r = routine(p.hx, p.hy);
        if (!step_pop()) return false;
        told(r, p.hx, p.hy, false);
        // When the routine returns -1 it did not take the hex, and the main map goes on to the box
        // view at detail scale or to the drag menu otherwise.
        p.state = r != -1 ? PICK_OVER : detail_scale() ? PICK_MAIN_BOX : PICK_MAIN_DRAG;
        break;
      }
      case PICK_MAIN_DRAG:
        step_push();
        main_map_menu();
        if (!step_pop()) return false;
        p.state = PICK_OVER;
        break;
      case PICK_MAIN_BOX:
        step_push();
        view_area_box(0);
        if (!step_pop()) return false;
        p.state = PICK_OVER;
        break;
      case PICK_SUB_DRAG:
        step_push();
        sub_map_menu();
        if (!step_pop()) return false;
        p.state = PICK_OVER;
        break;
      case PICK_SUB_BOX:
        step_push();
        view_area_box(1);
        if (!step_pop()) return false;
        // From here on the pick is known to have come from the sub map, after its box was shown.
        p.sub = true;
        p.state = PICK_SUB_HEX;
        break;
      case PICK_SUB_HEX: {
        step_push();
        const int16_t r = routine(p.hx, p.hy);
        if (!step_pop()) return false;
        told(r, p.hx, p.hy, true);
        p.state = r != -1 ? PICK_SUB_BOX_AGAIN : PICK_SUB_BOX_MAIN;
        break;
      }
      case PICK_SUB_BOX_AGAIN:
      case PICK_SUB_BOX_MAIN:
        step_push();
        view_area_box(1);
        if (!step_pop()) return false;
        // Two states share one box step and part only after it: a taken hex is redrawn on the sub
        // map, and a refused one continues to the main map's box.
        if (p.state == PICK_SUB_BOX_AGAIN) {
          sub_map_hex_draw(p.hx, p.hy);
          p.state = PICK_OVER;
        } else {
          p.state = PICK_MAIN_BOX;
        }
        break;
      case PICK_SELECT2:
        step_push();
        map_select2(p.item);
        if (!step_pop()) return false;
        p.state = PICK_OVER;
        break;
      default: return true;
    }
  }
}

}  // namespace vk
