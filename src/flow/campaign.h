// The start of a campaign and of each later campaign map.
#pragma once
#include <cstdint>

namespace vk {

struct camp_roster;

constexpr int CAMP_TITLE_LEN = 32;

// camp_menu (routine 17, step): the campaigns whose script opens; the chosen number 1-8 with
// its title in title_out (32 bytes), or -1.
int16_t camp_menu(int drive, char* title_out);
// The campaign's start from its script, and the start of a later campaign map from a
// between-maps save (number 1-10) or the carry-over file (0) (step routines 21 and 22): 0, or -1.
int16_t campaign_init(int drive);
int16_t campaign_next(int drive, int number);
// The header, terrain and deploy block of a map file into file_hdr, search_map and
// deploy_table; 0, or -1.
int camp_first_map_read(int drive, int number, int kind);
// The campaign's nation (of the last table built at a start).
extern int camp_nation;
// The first side of the nation that the computer commands, else the first of the nation
// whatever its control; 0 when there is none.
int camp_player_side_find(int nation);
// The roster stock of a campaign's start: the nation's types available by the map's start
// month that are not special, in type order, at most 64.
void camp_stock_fill(camp_roster& roster, int nation);

}  // namespace vk
