// Number and time input: pop-up step routines in which the player sets a value with the mouse
// alone, on a slider, with step buttons and a confirming item; a right click cancels.
#pragma once
#include <cstdint>

namespace vk {

// Pixel x where the last slider fill ends.
extern int16_t slider_end_x;

// A number between min and max (step routine 31): the number chosen, or -1 for a right click.
int16_t def_suji_input(int col, int y, uint16_t initial, uint16_t max, uint16_t min,
                       const char* title);
// A time of day in 5-minute steps within its half day (step routine 124): hour * 12 + step of
// the hour, 72-215 by day and 216-359 by night (after midnight 288 on), or -1 for a right click
// or a time that cannot be placed.
int16_t time_input(int col, int y, int time);

// The slider of an entry (absolute index) filled yellow in proportion value / max.
void slider_draw(int value, int max, int entry);
// The short parts of the 13 hour ticks of the time slider, dark inside the fill.
void time_ticks_draw();
// Takes hold of the slider of an entry for a drag: its left x and width; the cursor range is
// the slider's.
void slider_grab(int entry, int* x1, int* width);
// The mouse x as an offset into a grabbed slider, kept within 0..width.
int slider_offset(int mouse_x, int x1, int width);
// After a drag: waits (as a child) until no button is down and frees the cursor range; true
// once done.
bool slider_release();
// Closes a number or time window and ends its routine with the result.
int16_t number_window_close(int16_t result);
// "AM 6:05" / "PM11:55" (hours past 23 count from midnight again), into out (8 bytes).
void time_ampm_format(char* out, int hour, int minute);
// That text drawn white on black.
void time_ampm_draw(int col, int y, int hour, int minute);

}  // namespace vk
