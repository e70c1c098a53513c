// Checks on what a map, save or carry-over file holds, run on the staging copy before anything
// of it reaches a world table: every index, count and code that the game later uses to reach a
// table or a picture. Each returns null when the block is sound, else what is wrong.
#pragma once
#include "flow/game_files.h"

namespace vk {

// The header of a scenario map (the clock is set by the map set-up and not checked) or, with
// saved true, of a game in progress.
const char* map_header_check(const map_header& h, bool saved);
const char* deploy_table_check(const deploy_rec* deploy);
const char* base_spots_check(const base_spot_rec* spots);
const char* roster_check(const camp_roster& r);
// All eight blocks of a saved game, the header included.
const char* game_image_check(const game_file_image& g);

}  // namespace vk
