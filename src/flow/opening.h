// The opening: pictures scrolling in the right 480 pixels while the staff roll climbs the left
// 160, over the engine's scroll strip (page 0 above the work page).
#pragma once
#include <cstdint>

namespace vk {

enum OpeningState : int16_t {
  OPENING_START = 0,
  OPENING_COUNTDOWN = 1,
  OPENING_COUNTDOWN_ROLL = 2,  // counting down while the roll climbs
  OPENING_SCROLL_IN = 3,       // the right area scrolls down to the next picture
  OPENING_SCROLL_BACK = 4,     // and back up to the first
  OPENING_ROLL_WAIT = 5,       // no more pictures: the roll runs to its end
  OPENING_DONE = 6,
};

constexpr int OPENING_PICTURES = 4;  // further pictures, an empty name ending the list
constexpr int OPENING_NAME_LEN = 64;
extern char opening_pictures[OPENING_PICTURES][OPENING_NAME_LEN];
// The staff roll: role headings and names, ended by a line starting with ':'.
extern const char* const credits_table[];

// The opening's own state, set when its scrolling starts.
struct opening_screen {
  int16_t state = OPENING_START;
  int16_t countdown = 0;
  int16_t after = OPENING_START;  // the state taken when the countdown reaches 0
  int16_t picture_next = 0;
  int16_t credits_line_next = 0;
  int16_t credits_ended = 0;
};
extern opening_screen opening_view;

// One row of the staff roll: the next line drawn where the strip comes into view, then the
// column moved up one row.
void credits_roll_step();
// A missing start-up file: the music stops (unless switched off) and the program idles.
void opening_fail();
// The 16 colours of the palette bank darkened step by step through the palette hook.
void palette_bank_fade_out(int wait, int bank);
void opening_start_hook();
void opening_end_hook();

}  // namespace vk
