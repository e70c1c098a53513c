// The main screen's left column below the sub pane: the status panel (date, clock, map title,
// weather, scores) or the troop panel of the troop whose command window is open; the date
// arithmetic they use, and the small map pictures of the lists and the sub pane.
#pragma once
#include <cstdint>

#include "world/world_seam.h"

namespace vk {

constexpr int PANEL_TOP = 147;  // the panels fill y 147-399 of columns 0-15
constexpr int THUMB_SLOTS = 4;
constexpr int THUMB_SIZE = 64;
constexpr int TITLE_LINE_MAX = 32;

// The fields of the troop panel; the command windows' items of the same numbers open them.
enum troop_panel_field : int {
  TROOP_FIELD_EMBLEM = 0,         // the side's nation
  TROOP_FIELD_ICON = 1,           // the troop's map icon
  TROOP_FIELD_BAND = 2,           // the height band it flies in
  TROOP_FIELD_TYPE = 3,           // the aircraft type
  TROOP_FIELD_PLANES = 4,         // planes, and how many of them are damaged
  TROOP_FIELD_LEVEL = 5,          // the crews' level
  TROOP_FIELD_NAME = 6,           // the troop's name
  TROOP_FIELD_MISSION = 7,        // the standing order's mark and the mission
  TROOP_FIELD_MISSION_STATE = 8,  // how the mission stands
  TROOP_FIELD_DAMAGE_RETURN = 9,  // the damage at which it turns home
  TROOP_FIELD_FUEL_RETURN = 10,   // the fuel at which it turns home
  TROOP_FIELD_RADIUS = 11,        // an interceptor's radius
  TROOP_FIELD_TARGET = 12,        // the mission's target
  TROOP_FIELD_TAKE_OFF = 13,      // the take-off time, or in the air the phase and destination
  TROOP_FIELD_POSITION = 14,      // the troop's hex
  TROOP_FIELD_FLIGHT_STATE = 15,  // service, rest or the state of its flight
  TROOP_FIELD_SPEED = 16,         // the speed bar
  TROOP_FIELD_FUEL = 17,          // the fuel bar, its own and the drop tanks'
  TROOP_FIELD_TANK = 18,          // the drop tanks' picture
  TROOP_FIELD_RANGE = 19,         // the range left
  TROOP_FIELD_WEAPON_FIRST = 20,  // the four mounts and their rounds, 20-23
  TROOP_FIELD_WEAPON_LAST = 23,
  TROOP_FIELD_FATIGUE = 24,    // the crews' fatigue
  TROOP_FIELD_PLAN_FUEL = 25,  // the fuel the planned mission needs, in percent
};
constexpr int TROOP_PANEL_FIELDS = 26;

// One field of the troop panel: y below PANEL_TOP, height, text column and width in columns.
struct panel_field_rec {
  int16_t y, h, col, w;
};
static_assert(sizeof(panel_field_rec) == 8);
extern const panel_field_rec troop_panel_layout[TROOP_PANEL_FIELDS];

// Thumbnail colour of each terrain or building code 0-63.
extern const uint8_t thumb_colour[64];
// Map thumbnails of the map and save lists: the slot built next, each slot's picture and its
// copy in the inverted colours, and where each was drawn.
extern int16_t thumb_slot;
extern uint8_t thumb_pixels[THUMB_SLOTS][THUMB_SIZE * THUMB_SIZE];
extern uint8_t thumb_pixels_inv[THUMB_SLOTS][THUMB_SIZE * THUMB_SIZE];
extern int16_t thumb_pos[THUMB_SLOTS][2];

// Clock hands as offsets (dx, dy) from the centre: one per minute, and one per ten minutes of a
// 12-hour dial.
struct clock_hand_tables {
  int8_t minute[60][2];
  int8_t hour[72][2];
};
extern const clock_hand_tables clock_hands;
// The clock's hands alone, without the face under them.
void panel_clock_hands_draw();

// A calendar date: the year in full (1900 + the map's year byte), month 1-12, day.
struct date_rec {
  int16_t year, month, day;
};

// The whole status panel.
void status_panel_draw();
// The map title as the status panel shows it: one line, or two parts split at the first space;
// each line holds at most TITLE_LINE_MAX bytes plus the NUL. Returns the number of lines.
int panel_title_split(const char* title, char* line1, char* line2);
// The figures of a side's score line: its building value x 10 and the value in percent of the
// value at set-up. False when the side had no value at set-up (the line then reads 100%).
bool panel_score_values(int side, int* points, int* percent);
// The map's start date plus n days (months of fixed length, no leap years).
void date_add_days(date_rec* date, int n);

// The troop panel of troop `index`, which becomes cur_troop; its close stores cur_troop back.
void troop_panel_draw(int index);
void troop_panel_close();
// One hit-only window-table entry per field, in a level of their own.
void troop_panel_items_set();
void troop_panel_field_draw(int k);
// A target reference (kind, a, b) as a small picture and its hex, at (col, y).
void target_ref_draw(int col, int y, int kind, int a, int b);

// The 64 x 64 one-pixel thumbnail of a terrain map in slot thumb_slot, at (col * 8, y).
void map_thumb_draw(int col, int y, const uint8_t* terrain);
// The sub pane's 2-pixel picture of the whole play area, at (x, y).
void map_overview_draw(int x, int y, const uint8_t* terrain);

}  // namespace vk
