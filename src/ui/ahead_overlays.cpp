// Minimal definitions of the map view's, widgets' and number input's routines that the overlays
// and the war screens call, until their owners' versions come: entries are registered so that
// menus can be answered, drags and inputs end at once without a result, drawing draws nothing.
#include "engine/step.h"
#include "ui/line_map.h"
#include "ui/map_view.h"
#include "ui/number_input.h"
#include "ui/popup.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

const int16_t side_colour[8] = {15, 9, 10, 12, 14, 15, 15, 0};

int16_t map_screen_rects_set(int first) {
  window_rects_clear(first);
  window_rect_set(first + 0, 144, 34, 631, 393);
  window_rect_set(first + 1, 3, 22, 124, 141);
  window_rect_set(first + 2, 132, 22, 139, 29);
  window_rect_set(first + 3, 145, 22, 630, 29);
  window_rect_set(first + 4, 132, 35, 139, 392);
  return 5;
}

int16_t map_frame_draw(int parts, int first) {
  int e = first;
  if (parts & 0x04) {
    window_rect_set(e++, 145, 22, 173, 29);
    window_rect_set(e++, 602, 22, 630, 29);
    window_rect_set(e++, 180, 22, 595, 29);
  }
  if (parts & 0x08) {
    window_rect_set(e++, 132, 35, 139, 63);
    window_rect_set(e++, 132, 364, 139, 392);
    window_rect_set(e++, 132, 70, 139, 357);
  }
  if (parts & 0x20) window_rect_set(e++, 132, 22, 139, 29);
  return static_cast<int16_t>(e);
}

int16_t view_area_xroll(int, int, int, int) {
  step_begin();
  step_enter(ID_view_area_xroll);
  step_end();
  return -1;
}

int16_t view_area_yroll(int, int, int, int) {
  step_begin();
  step_enter(ID_view_area_yroll);
  step_end();
  return -1;
}

int16_t def_suji_input(int, int, uint16_t, uint16_t, uint16_t, const char*) {
  step_begin();
  step_enter(ID_def_suji_input);
  step_end();
  return -1;
}

void line_map_render(int, int, int, int, int, int, int, int) {}

}  // namespace vk
