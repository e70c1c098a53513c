// The frame cycle every battle view runs: the scene opens, the objects are placed, each
// animation frame draws the scene and what moves over it, every other frame the player may hold
// the view with Shift or end it with a click, and the result box closes it.
#include <cstring>

#include "battle/view_scene.h"
#include "engine/pages.h"
#include "engine/step.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"

namespace vk {

namespace {

enum ViewState : int {
  VIEW_SETUP = 0,
  VIEW_END_WAIT = 1,
  VIEW_OPEN = 2,
  VIEW_PAUSE = 3,
  VIEW_END = 4,
  VIEW_ANIMATE = 99,
};

struct cycle_rec {
  view_kind kind;
  int state;
  int frames;
} cycle;

}  // namespace

void view_begin(const view_kind& kind) {
  std::memset(&view, 0, sizeof(view));
  cycle.kind = kind;
  cycle.state = VIEW_SETUP;
  cycle.frames = 0;
  view.first_pic = kind.open_first;
  view.second_pic = (kind.open_flags & 2) ? 0 : kind.open_second;
  view.first_mirrored = kind.open_flags & 1;
}

void view_cycle() {
  quiet_step = QUIET_SHOWN;
  const view_kind& k = cycle.kind;
  if (cycle.state == VIEW_SETUP) cycle.state = VIEW_OPEN;
  if (cycle.state == VIEW_OPEN) {
    step_push();
    lfmap_open(k.hx, k.hy, k.open_first, k.open_second, k.open_flags);
    if (!step_pop()) return;
    k.place();
    cycle.state = VIEW_ANIMATE;
  }
  if (cycle.state == VIEW_PAUSE) {
    step_push();
    const int r = fight_wait();
    if (!step_pop()) return;
    if (r == 0) {
      cycle.state = VIEW_END;
    } else {
      ++view.frame_count;
      cycle.state = VIEW_ANIMATE;
      return;
    }
  }
  if (cycle.state == VIEW_ANIMATE) {
    draw_page_set(0);
    lfmap_draw();
    std::memset(view.shadow[view.toggle & 1], 0, SCENE_CHIPS);
    bool active = k.animate();
    show_page_set(0);
    if (k.frames_max > 0 && ++cycle.frames >= k.frames_max) active = false;
    view.toggle = static_cast<int16_t>(view.toggle ^ 1);
    if (view.toggle == 1) {
      ++view.frame_count;
      return;
    }
    if (!active) {
      cycle.state = VIEW_END;
    } else {
      step_push();
      const int r = fight_wait();
      if (!step_pop()) {
        cycle.state = VIEW_PAUSE;
        return;
      }
      if (r == -1) {
        ++view.frame_count;
        return;
      }
      cycle.state = VIEW_END;
    }
  }
  if (cycle.state == VIEW_END) {
    result_box_draw(*k.first, *k.second);
    cycle.state = VIEW_END_WAIT;
  }
  step_push();
  const int16_t buttons = def_time_mouse_key(opt_block.display_time);
  if (!step_pop()) return;
  if (buttons == 2) ui_flags |= UI_BREAK;
  real_view_close();
  step_end();
}

}  // namespace vk
