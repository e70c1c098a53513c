// The click dispatcher of the map screens: what a click on the panes, the scale button and the
// scroll bars does, and the object pick on the sub pane's window.
#include "engine/step.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/mapview_seam.h"
#include "world/options.h"
#include "world/troop.h"

namespace vk {

namespace {

// map_select2 resume points.
enum select_step : int {
  SEL_START,
  SEL_MAIN_PICK,
  SEL_MAIN_BOX,
  SEL_MAIN_DRAG,
  SEL_SUB_DRAG,
  SEL_SUB_BOX,
  SEL_SUB_PICK,
  SEL_SUB_BOX_AFTER,
  SEL_SUB_SHOW,
  SEL_XROLL,
  SEL_YROLL,
};

// The click on a map entry: where it stands, the entry clicked and the hex under the pointer.
struct select_click {
  select_step state = SEL_START;
  int entry = 0;
  int hx = 0, hy = 0;
};
select_click sel{};

// units_sel2 resume points: the list, then the window of the object picked on it.
enum pick_step : int { SEL2_LIST, SEL2_SALVO, SEL2_TOWN, SEL2_CONTACT };

// The object pick on the sub pane: where it stands, its hex and the index of the object picked.
struct object_pick {
  pick_step state = SEL2_LIST;
  int hx = 0, hy = 0;
  int16_t index = -1;
};
object_pick pick{};

}  // namespace

void map_select2(int entry) {
  step_begin();
  if (step_enter(ID_map_select2)) {
    sel = select_click{};
    sel.entry = entry;
  }
  for (;;) {
    switch (sel.state) {
      case SEL_START:
        switch (sel.entry) {
          case MAP_ITEM_MAIN:
            if (mouse_to_hex(&sel.hx, &sel.hy) != 0) {
              step_end();
              return;
            }
            sel.state = SEL_MAIN_PICK;
            break;
          case MAP_ITEM_SUB:
            if (detail_scale()) {
              sel.state = SEL_SUB_DRAG;
              break;
            }
            if (sub_mouse_to_hex(&sel.hx, &sel.hy) != 0) {
              step_end();
              return;
            }
            sel.state = SEL_SUB_BOX;
            break;
          case MAP_ITEM_SCALE:
            view_detail_toggle();
            step_end();
            return;
          case MAP_ITEM_HSCROLL: sel.state = SEL_XROLL; break;
          case MAP_ITEM_VSCROLL: sel.state = SEL_YROLL; break;
          default: step_end(); return;
        }
        break;
      case SEL_MAIN_PICK: {
        step_push();
        const int16_t r = units_sel(sel.hx, sel.hy);
        if (!step_pop()) return;
        if (r != -1) {
          step_end();
          return;
        }
        sel.state = detail_scale() ? SEL_MAIN_BOX : SEL_MAIN_DRAG;
        break;
      }
      case SEL_MAIN_BOX:
        step_push();
        view_area_box(0);
        if (!step_pop()) return;
        step_end();
        return;
      case SEL_MAIN_DRAG:
        step_push();
        main_map_menu();
        if (!step_pop()) return;
        step_end();
        return;
      case SEL_SUB_DRAG:
        step_push();
        sub_map_menu();
        if (!step_pop()) return;
        step_end();
        return;
      case SEL_SUB_BOX:
        step_push();
        view_area_box(1);
        if (!step_pop()) return;
        sel.state = SEL_SUB_PICK;
        break;
      case SEL_SUB_PICK: {
        step_push();
        const int16_t r = units_sel2(sel.hx, sel.hy);
        if (!step_pop()) return;
        // The pick may have moved the view: the box is computed again either way.
        step_push();
        view_area_box(1);
        step_pop();
        if (r != -1) {
          step_end();
          return;
        }
        sel.state = SEL_SUB_SHOW;
        break;
      }
      case SEL_SUB_SHOW:
        step_push();
        view_area_box(0);
        if (!step_pop()) return;
        step_end();
        return;
      case SEL_XROLL:
        step_push();
        view_map_xroll(detail_scale() ? 30 : 7, map_hscroll_item);
        if (!step_pop()) return;
        step_end();
        return;
      case SEL_YROLL:
        step_push();
        view_map_yroll(detail_scale() ? 30 : 10, map_vscroll_item);
        if (!step_pop()) return;
        step_end();
        return;
      default: step_end(); return;
    }
  }
}

int16_t units_sel2(int hx, int hy) {
  step_begin();
  if (step_enter(ID_units_sel2)) {
    pick = object_pick{};
    pick.hx = hx;
    pick.hy = hy;
  }
  switch (pick.state) {
    case SEL2_LIST: {
      step_push();
      const int16_t r = point_menu(pick.hx, pick.hy, PICK_ALL);
      if (!step_pop()) return -1;
      if (r == PICK_NOTHING) {
        step_end();
        return -1;
      }
      const int kind = pick_kind_of(r);
      pick.index = static_cast<int16_t>(pick_index_of(r));
      if (kind == KIND_TROOP || kind == KIND_BASE) {
        // The command bar opens the troop's or base's window next.
        picked_kind = static_cast<int16_t>(kind);
        picked_index = pick.index;
        step_end();
        return pick.index;
      }
      if (kind == KIND_MISSILE) {
        pick.state = SEL2_SALVO;
      } else if (kind == KIND_TOWN) {
        pick.state = SEL2_TOWN;
      } else if (kind == KIND_UFO) {
        pick.state = SEL2_CONTACT;
      } else {
        step_end();
        return -1;
      }
      [[fallthrough]];
    }
    case SEL2_SALVO:
    case SEL2_TOWN:
    case SEL2_CONTACT:
      step_push();
      if (pick.state == SEL2_SALVO) {
        missail_window(pick.index);
      } else if (pick.state == SEL2_TOWN) {
        town_window(pick.index);
      } else {
        ufo_window(pick.index);
      }
      if (!step_pop()) return -1;
      step_end();
      return pick.index;
    default: step_end(); return -1;
  }
}

}  // namespace vk
