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

}  // namespace vk
