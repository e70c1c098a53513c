// The figures of an aircraft type and of one troop: the list of every type of the era, the data
// sheet of a type with its weapon table, and the small status windows of the troop in cur_troop.
#pragma once
#include <cstdint>

#include "flow/flow_seam.h"
#include "world/plane.h"

namespace vk {

// Use of a weapon mount as the sheets name it, by use code 0..4, and the role letters of the
// eight ROLE_* bits.
extern const char* const mount_use_texts[5];
extern const char* const role_letters[8];

// The sort key of the type list (0 by nation, 1 by era, 2 by cost) and its first visible row.
extern int16_t type_list_key;
extern int16_t type_list_first;

// 4 oblique gun, 3 attack and defence, 1 attack only, 2 defence only, 0 none.
int mount_use_code(const plane_weapon_rec& w);
// Every listed type of the era (nation set, not special) into list (240 bytes, cleared first),
// sorted by the current key with ties by type id; returns the count.
int plane_list_sort(uint8_t* list);

// The weapon's name of a mount at (col, y), "×" one column after it and, two columns further,
// the shots per aircraft in full-width digits; false for an empty mount (nothing drawn).
bool weapon_count_draw(int col, int y, const plane_weapon_rec& w);
// A speed as the sheets show it: the stored figure, divided by 3 for the first era's file.
int shown_speed(int stored);

// The lines of a type's data sheet, each drawn by its routine in SHEET_LINES (data_sheets.cpp),
// which lays them out from their gaps.
enum class sheet_line : uint8_t {
  HEADING,
  LONG_NAME,
  CLASS,
  TROOP,
  COST,
  CRUISE,
  FULL_SPEED,
  FUEL,
  CLIMB,
  EVASION,
  WEAPONS,  // the role letters, the table's headings and a line per mount below them
};
// The first mount line below the weapons line, and the step from one mount line to the next
// (three mounts or fewer; four are set line against line).
constexpr int SHEET_MOUNT_FIRST = 38, SHEET_MOUNT_STEP = 18;
// The pixel row of a line on a sheet whose top is at `top`; -1 for a line the sheet leaves out.
int sheet_line_y(sheet_line line, int top);

// The list of every aircraft type of the era (step routine).
void unit_data_list();
// The data sheet of a type, unit_data_window, is the game flow's call: flow/flow_seam.h.
// One speed line of the sheet: kind 0 cruise, 1 top speed.
void speed_line_draw(int col, int y, int speed, int fuel, int hexes, int kind);
// The weapon table of the type in slot 2 (drawn_only 1) or of cur_troop's type (step routine).
void troop_weapon_window(int col, int y, int drawn_only);

// Status windows of cur_troop (step routines): its history, experience, fatigue, movement and
// fuel.
void troop_data_window();
void troop_level_window(int col, int y);
void tiredness_window(int col, int y);
void troop_speed_window(int col, int y);
void troop_fuel_window(int col, int y);

}  // namespace vk
