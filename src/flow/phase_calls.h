// Routines of the command screens and of the save screens that the two phase command bars open,
// each under its own name, defined by the screens that build them.
#pragma once
#include <cstdint>

namespace vk {

// The LIST, OPTION1, OPTION2 and UNIT pop-ups of the bars, opened at (col, y) (step routines).
void list_menu(int col, int y);
void option_menu(int col, int y);
void game_option_menu(int col, int y);
void fillup_menu(int col, int y);
// The about box behind the bar's caption (step routine).
void qb_logo();
// Command windows of one of the player's troops: planning (troop_menuS) and real time
// (troop_menu); flag non-zero marks the troop on the map first (step routines).
void troop_menuS(int index, int flag);
void troop_menu(int index, int flag);
// Command window of an own base; a non-zero target flag offers the target row (step routine).
void base_menu(int index, int target);
// Information windows of a troop and a base of another side (step routines).
void troop_window(int index);
void base_window(int index);
// The drive of the NEXT files: the map drive, at once.
int16_t drive_select(int col, int y);
// The save-slot screens of a single map and of a campaign map (step routines): 0 saved, -1 not.
int16_t map_save(int drive);
int16_t camp_map_save(int drive);

}  // namespace vk
