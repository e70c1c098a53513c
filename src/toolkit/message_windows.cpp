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

// Where a line window stands.
enum line_step : int {
  LINE_OPEN,  // the first pass: the window opens
  LINE_WAIT,  // waiting for a click or the time-out
};

// A line window: where it stands and the buttons of the click that closed it (0 on time-out).
struct line_window {
  line_step state = LINE_OPEN;
  int16_t result = 0;
};
line_window error_win{}, message_win{};

// The joined error line: its window, and the line the three texts make.
struct errors_window_state {
  line_window win;
  char line[80] = {};
};
errors_window_state errors_win{};

// The window of one line of len bytes, centred on column 38 at y 160, in a frame of `colour`.
void line_window_open(const char* text, int colour) {
  int len = static_cast<int>(std::strlen(text));
  int col = 38 - len / 2;
  window_save_under(col, 160, len + 4, 30);
  frame_draw_unmasked(col, 160, len + 2, 7, colour);
  text_put(col + 2, 165, text, 10, 15);
}

// Each text gives at least its first byte, so the line holds at most 73 bytes.
void texts_join(char* line, const char* t1, const char* t2, const char* t3) {
  const char* texts[3] = {t1, t2, t3};
  size_t n = 0;
  for (const char* t : texts) {
    if (!t) continue;
    for (; *t; ++t) {
      line[n++] = *t;
      if (n > JOIN_LIMIT) break;
    }
  }
  line[n] = 0;
}

// Opens the window on its first pass and waits for a click or the time-out: true when the
// window has closed, with the buttons of the click (0 on time-out) in w.result.
bool line_window_run(line_window& w, const char* text, int colour, int beep_kind, int wait) {
  if (w.state == LINE_OPEN) {
    line_window_open(text ? text : "", colour);
    beep(beep_kind);
    w.state = LINE_WAIT;
  }
  step_push();
  w.result = def_time_mouse_key(wait);
  if (!step_pop()) return false;
  popup_restore();
  step_end();
  return true;
}

}  // namespace

void error_window(const char* text) {
  step_begin();
  if (step_enter(ID_error_window)) error_win = line_window{};
  line_window_run(error_win, text, 2, 1, 10);
}

void errors_window(const char* text1, const char* text2, const char* text3) {
  step_begin();
  if (step_enter(ID_errors_window)) {
    errors_win = errors_window_state{};
    texts_join(errors_win.line, text1, text2, text3);
  }
  line_window_run(errors_win.win, errors_win.line, 2, 1, 50);
}

int16_t message(const char* text, int16_t wait, int16_t frame) {
  step_begin();
  if (step_enter(ID_message)) message_win = line_window{};
  if (!line_window_run(message_win, text, frame, 0, wait)) return 0;
  return message_win.result;
}

}  // namespace vk
