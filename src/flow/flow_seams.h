// Routines of other Parts of the game that the file loaders and the map set-up call, each under
// its own name; the automatic deployment's is in auto_deploy_seam.cpp.
#pragma once
#include <cstdint>

namespace vk {

// Message window of one line (step routine 37): waits up to 100 frames or a click.
void error_window(const char* text);
// The short sound of a refused action (0 done, 1 refused).
void beep(int kind);
// The player's view: the night flag and the detection masks of the player and its ally.
void player_masks_update();
// The automatic deployment of every side in play (step routine 150): 0 or -1.
int16_t unit_auto_set();
// Picks a type from the army record's stock for the troop organisation (step routine 161): the
// type, with the stock entry's index in *out, or -1.
int16_t unit_spare_menu(int side_index, int* out);

// The side overview of the four sides, waiting for a click (step routine 149).
void union_list();
// The airport window a stationed troop was picked from: building index + 1, 0 none.
extern int16_t return_town;

// The campaign's start from its script, and the start of a later campaign map from a
// between-maps save (number 1-10) or the carry-over file (0) (step routines 21 and 22): 0, or -1.
int16_t campaign_init(int drive);
int16_t campaign_next(int drive, int number);
// The set-up screens before play (step routines 91, 142 and 160): 0 after NEXT, -1 when the
// set-up was abandoned. Purchase for a single map (mode 0) or a campaign start (1);
// organisation of up to n troops; deployment of troops onto airports (mode 1) or of ground
// positions onto the map (0).
int16_t plane_set_menu(int mode);
int16_t troop_set_menu(int n);
int16_t unit_sel_menu(int mode);

}  // namespace vk
