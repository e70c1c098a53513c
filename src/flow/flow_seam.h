// The game flow's seam: the routines of the command screens that the flow's phases, set-up and
// title screens open, and the music requests it makes at mode changes. Each is defined by the
// screens that build it and declared only here; the defining file includes this header, so a
// changed signature fails to compile there.
#pragma once
#include <cstdint>

namespace vk {

// The LIST, OPTION1, OPTION2 and UNIT pop-ups of the bars, opened at (col, y) (step routines).
void list_menu(int col, int y);
void option_menu(int col, int y);
void game_option_menu(int col, int y);
void fillup_menu(int col, int y);
// The about box behind a command bar's caption (step routine).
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
// The airport window a stationed troop was picked from: building index + 1, 0 none.
extern int16_t return_town;
// The data sheet of an aircraft type (step routine): mode 0 over the current screen (the set-up
// screens), mode 1 the whole sheet on page 1 with the weapon table.
void unit_data_window(int type, int mode);
// The full-screen overview of the four sides (step routine 149); it waits for a click and brings
// back the screen underneath.
void union_list();

// The music requests; music_stop is the map view's call too (mapview/mapview_seam.h).
int music_play(int track);  // records the request; plays it unless BGM is switched off
void music_resume();        // plays the last request again unless BGM is switched off

}  // namespace vk
