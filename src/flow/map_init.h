// Turning a scenario map or a saved game into a playable world: the town scan, the side checks,
// the clock and weather, the bases of every side, the aircraft summary of the era, the automatic
// deployment and the statistics of day 0.
#pragma once
#include <cstdint>

namespace vk {

struct camp_roster;

// The message of the last failed map set-up (null after a successful one), as the error window
// showed it.
extern const char* map_init_message;

// The map set-up (step routine 62) on the tables the loader filled; 0, or -1 after its message.
int16_t map_data_init();
// The towns of the terrain, in map order; false when there are 256 or more buildings.
bool town_scan();
// The bases of every side in play from the base types and the predefined places.
void bases_setup();
// The base type for a nation, year and class: the latest one available; -1 when none.
int base_type_pick(int nation, int year, int bclass);
// Fills base_table[index] from base type `type`; x, y -1 leave it unplaced.
void base_setup(int side, int index, int type, int x, int y);
// History row 0 of every side.
void side_stats_init();

// The scenario load: the map file the list preview read (file_hdr, the terrain scratch and the
// preview tables) into the world tables.
void scenario_tables_fill();
// The first part of the scenario load from the map list: the chosen map is read again through
// the preview and, when sound, copied into the world tables; 0, or -1 after "マップえらー" on the
// standard output (the world is unchanged). map_data_init follows as the caller's child.
int16_t scenario_file_take(int drive, int position);

// game_data_load (step routine 51): the saved game (kind 1) or campaign save (kind 2) at a list
// position. 0 loaded, 1 a campaign save between maps (nothing loaded), -1 failure (the world is
// unchanged when the file was missing or damaged).
int16_t game_data_load(int drive, int position, int kind, uint32_t* stamp);
extern const char load_refused_text[];  // the message of a damaged save
// camp_unit_save (step routine 20): the roster to TEMP.VKM; 0, or -1 after
// "基本ファイルが作れません".
int16_t camp_unit_save(int drive, const camp_roster* roster);

}  // namespace vk
