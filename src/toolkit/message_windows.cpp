// The one-line message windows: an error in red, three texts joined into one error line, and a
// message in a frame of the caller's colour that reports how it was answered.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/step.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/world_seam.h"

namespace vk {

namespace {

constexpr int JOIN_LIMIT = 70;  // a joined line stops growing once it is longer than this
char errors_line[80];
int error_state = 0, errors_state = 0, message_state = 0;
int16_t message_result = 0;

// The window of one line of len bytes, centred on column 38 at y 160, in a frame of `colour`.
void line_window_open(const char* text, int colour) {
  int len = static_cast<int>(std::strlen(text));
  int col = 38 - len / 2;
  window_save_under(col, 160, len + 4, 30);
  frame_draw_unmasked(col, 160, len + 2, 7, colour);
  text_put(col + 2, 165, text, 10, 15);
}

// Each text gives at least its first byte, so the line holds at most 73 bytes.
void texts_join(const char* t1, const char* t2, const char* t3) {
  const char* texts[3] = {t1, t2, t3};
  size_t n = 0;
  for (const char* t : texts) {
    if (!t) continue;
    for (; *t; ++t) {
      errors_line[n++] = *t;
      if (n > JOIN_LIMIT) break;
    }
  }
  errors_line[n] = 0;
}

// Opens the window on its first pass and waits for a click or the time-out: true when the
// window has closed, with the buttons of the click (0 on time-out) in result.
bool line_window_run(int& state, const char* text, int colour, int beep_kind, int wait,
                     int16_t& result) {
  if (state == 0) {
    line_window_open(text ? text : "", colour);
    beep(beep_kind);
    state = 1;
  }
  step_push();
  result = def_time_mouse_key(wait);
  if (!step_pop()) return false;
  popup_restore();
  step_end();
  return true;
}

}  // namespace

void error_window(const char* text) {
  step_begin();
  if (step_enter(ID_error_window)) error_state = 0;
  int16_t buttons;
  line_window_run(error_state, text, 2, 1, 10, buttons);
}

void errors_window(const char* text1, const char* text2, const char* text3) {
  step_begin();
  if (step_enter(ID_errors_window)) {
    errors_state = 0;
    texts_join(text1, text2, text3);
  }
  int16_t buttons;
  line_window_run(errors_state, errors_line, 2, 1, 50, buttons);
}

int16_t message(const char* text, int16_t wait, int16_t frame) {
  step_begin();
  if (step_enter(ID_message)) message_state = 0;
  if (!line_window_run(message_state, text, frame, 0, wait, message_result)) return 0;
  return message_result;
}

}  // namespace vk
