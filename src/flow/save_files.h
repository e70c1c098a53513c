// The readers and writers of the map, saved-game, campaign-save and carry-over files. Readers
// take a whole file into a staging image, check its exact size and every block, and only then
// hand it on; writers put a complete file in place of the old one or leave the old one alone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "flow/file_io.h"
#include "flow/game_files.h"

namespace vk {

// Kinds of a campaign save or carry-over file that was read.
enum camp_form : int { CAMP_FORM_FULL = 0, CAMP_FORM_NEXT = 1, CAMP_FORM_ROSTER = 2 };

// MAP_nn.VKM into out: FILE_READ_OK, FILE_NOT_FOUND or FILE_DAMAGED.
int map_file_read(int number, map_file_image& out, uint32_t* stamp);
// GAMEnn.VKM into out.
int game_file_read(int number, game_file_image& out, uint32_t* stamp);
// CAMPnn.VKM: the full form into full (CAMP_FORM_FULL) or the between-maps form into next
// (CAMP_FORM_NEXT); negative as above.
int camp_file_read(int number, camp_full_image& full, camp_next_image& next, uint32_t* stamp);
// TEMP.VKM: the roster alone (CAMP_FORM_ROSTER, only next.roster filled) or the between-maps
// form (CAMP_FORM_NEXT); negative as above.
int temp_file_read(camp_next_image& next);
// The single-map table's place in CAMP09.VKT: map n is offered as a single map when the byte
// single_map_byte_at (n) holds n. The bytes around the table are kept when it is written.
constexpr long SINGLE_TABLE_AT = 256;
constexpr size_t SINGLE_TABLE_SIZE = 100;
constexpr long single_map_byte_at(int map) {
  return SINGLE_TABLE_AT + map - 1;
}
// The single-map table: 0, or a negative reader result; a file too short for it (FILE_DAMAGED)
// gives a table that unlocks nothing.
int single_map_table_read(uint8_t table[SINGLE_TABLE_SIZE]);
// Puts the table into CAMP09.VKT, the file's other bytes kept, through a new file that replaces
// the old one only when whole; 0, or -1 (the file left as it was).
int single_map_table_write(const uint8_t table[SINGLE_TABLE_SIZE]);

// The world tables as the eight blocks of a saved game, and back.
void game_image_take(game_file_image& out);
void game_image_put(const game_file_image& in);

// The writers give FILE_WRITE_OK (0), FILE_NOT_CREATED or FILE_NOT_WRITTEN; a file number out
// of range is FILE_NOT_CREATED.
// GAMEnn.VKM from the world tables, its header tagged "VLK_GAME".
int game_save_write(int drive, int number);
// A saved game from an image, at a host path outside the installation's slots.
int game_image_write(const char* path, const game_file_image& image);
// CAMPnn.VKM in the full form: the roster and the world tables.
int camp_save_write(int drive, int number, const camp_roster& roster);
// The between-maps form to CAMPnn.VKM (number 1-10) or to TEMP.VKM (number 0).
int camp_next_write(int drive, int number, const camp_roster& roster, const map_header& hdr,
                    const uint8_t* terrain, const deploy_rec* deploy);
// The short TEMP.VKM: the roster alone.
int roster_file_write(const camp_roster& roster);

// The list of files a list screen offers: the numbers 1-99 of kind FILE_MAP (as the single-map
// table allows), FILE_GAME or FILE_CAMP whose file opens and whose first byte is not 0 (an empty
// file counts as present). Returns the count, or -1 when the scenario maps are asked for and
// CAMP09.VKT cannot be read.
constexpr int LIST_CAMP_UNITS = 10;  // campaign saves listed for the army check
extern uint8_t file_numbers[100];
extern int file_numbers_count;
int file_numbers_find(int kind);
// Whether file `number` of the kind is listed: it opens and its first byte is not 0; a saved game
// or campaign save is listed whenever its file is there, readable or not. Every list of files
// and slots shows such a file as there, and says so when it cannot be read.
bool file_listed(int drive, int number, int kind);
// The file number at a list position; 0 for a position beyond the list (no file has number 0).
int file_number_at(int position);

// The list preview: the header of the file at the list position into file_hdr, the terrain into
// the scratch grid search_map, the deploy block and the base spots into the preview tables (for
// saved games they stay 0). 0, 1 for a campaign save between maps, -1 when the file is missing
// or damaged (the scratch is then left as it was).
int file_preview_read(int drive, int position, int kind, uint32_t* stamp);
extern deploy_rec preview_deploy[DEPLOY_COUNT];
extern base_spot_rec preview_spots[BASE_SPOT_COUNT];

}  // namespace vk
