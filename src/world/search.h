// Detection: per-side visual and radar cover of every hex, and the pass that refreshes what each
// side sees of the troops and bases after a move.
#pragma once
#include <cstdint>

namespace vk {

constexpr int RADAR_RADIUS_MAX = 15;

extern const uint8_t side_bit_seen[5];   // 0, 0x01, 0x02, 0x04, 0x08
extern const uint8_t side_bit_radar[5];  // 0, 0x10, 0x20, 0x40, 0x80
extern const uint8_t side_bit_both[5];   // 0, 0x11, 0x22, 0x44, 0x88

// Switch of the per-frame blink redraw of the map overlays; 0 = off.
extern int16_t blink_on;
// What blink_set is given: off, or on with the value of the screen that switches it (the redraw
// asks only whether it is on).
enum blink_switch : int16_t {
  BLINK_OFF = 0,
  BLINK_PLANS = 20,    // the airports of the plans view, or those a transfer may go to
  BLINK_ROOM = 40,     // the airports with room for returning aircraft
  BLINK_SETTING = 50,  // the hexes a set-up screen offers
};
// Switches the per-frame blink redraw.
void blink_set(blink_switch on);

// Rebuilds the cover of side 1..4.
void search_map_build(int side, int night);
// When set, every build also makes the cover the plain way and counts the builds that differ.
extern bool search_cover_verify;
extern int search_cover_mismatches;
// How often the kept cover is held against a cover made from nothing, beside the counting of
// search_cover_verify: never (where the optimised builds start), at each side's first build
// after a real-time phase starts (once a half day: where the Debug and sanitizer builds start),
// or at every build (the soak, in every build type). A difference stops the program, naming the
// side and the first hex that differs.
enum class cover_check : uint8_t { never, half_day, every_build };
extern cover_check search_cover_check;
// A real-time phase starts: the next build of every side is checked (under half_day).
void search_cover_check_due();
// When set, every build writes the side's bits whole and goes through every building, as
// without the shortcuts of several builds within one call of game_loop.
extern bool search_cover_full;
// A building's code, owner or place has changed: the next build of every side goes through
// the buildings again.
void search_towns_changed();
// Rebuilds the cover of one side, or of all four for side 0, by the current night_flag.
void search_map_update(int side);
// The detection pass after a troop moved (step routine): masks refreshed, finds reported.
void unit_look();
// Reports unit_look has asked for since start-up, and the arguments of the last one.
extern int look_reports_made;
extern int16_t look_report_args[5];

}  // namespace vk
