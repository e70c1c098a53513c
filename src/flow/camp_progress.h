// The end of a campaign map: the next map from the script and the outcome, the texts after the
// map, the army topped up and carried over into the campaign record, the carry-over file, the
// save between maps and the single map a finished campaign unlocks.
#pragma once
#include <cstdint>

namespace vk {

constexpr int ENDING_TEXT_ROWS = 14;
constexpr int ENDING_TEXT_STORED = 13;  // rows message_read keeps
constexpr int ENDING_TEXT_LEN = 64;
constexpr int MESSAGE_LINE_SIZE = 60;

enum camp_section : int { SECTION_VICTORY = 1, SECTION_DEFEAT = 2 };

extern int16_t next_map_no;    // the next campaign map; 0 = the campaign ends
extern int16_t unlock_map_no;  // the single map the ended campaign unlocks; 0 none
// The victory (index 0) and defeat (index 1) texts of the ended map.
extern char ending_texts[2][ENDING_TEXT_ROWS][ENDING_TEXT_LEN];
// The message the last routine of this file left for its caller's error window; "" none.
extern char camp_message[96];
// The window the message goes in: the short error window, or the long one that names a file.
enum class camp_window : uint8_t { SHORT, LONG };
extern camp_window camp_message_window;

// next_map_read (routine 85): the script of the running campaign read again, the successor of
// the ended map by outcome, and that map into file_hdr, search_map and deploy_table. 0, or -1
// (next_map_no is then 0, so the campaign does not go on), or NEXT_MAP_AGAIN: the map's file
// failed with its message in camp_message, and next_map_read_again makes the next attempt.
enum : int16_t { NEXT_MAP_AGAIN = 1 };
int16_t next_map_read(int lost);
// The next attempt at the next map's file, four in all; the same results.
int16_t next_map_read_again();
// message_read (routine 76): the texts of a section after a map's line; rows stored (<= 13).
int16_t message_read(int map, int section, char (*buffer)[ENDING_TEXT_LEN]);
// Tops up the player's troops from the side's stock; troops with aircraft left.
int roster_troops_refill();
// user_unit_return (routine 167): the army carried into roster_temp. 0, 1 (TEMP.VKM missing or
// of another campaign or map; nothing carried), -1 (damaged; nothing carried).
int16_t user_unit_return();
// user_tmpe_data_save (routine 168): TEMP.VKM in the between-maps form; 0, or -1 with the
// message of the failure (the file cannot be made, or cannot be written) in camp_message.
int16_t user_tmpe_data_save();
// map_saveE (routine 65, step): the between-maps save to a chosen slot. 0 saved, 9 cancelled,
// 1 the file could not be made (said here), -1 its writing failed (the caller says so).
enum save_e_result : int16_t {
  SAVE_E_DONE = 0,
  SAVE_E_CANCEL = 9,
  SAVE_E_NOT_CREATED = 1,
  SAVE_E_FAILED = -1
};
int16_t map_saveE();
extern int16_t ending_saved;  // set by a save between maps
// map_tebl_now (routine 68): makes map 1-99 playable as a single map in CAMP09.VKT.
void map_tebl_now(int map);
// The correction of campaign map 41 on the next map's blocks.
void next_map_fixup();

// The ending picture's palette bank (0-20), handed to the palette hook.
extern int16_t ending_bank;
void ending_palette_select(int bank);
// yes_no_menu2 (routine 178, step): 0 Yes, 1 No, -1 cancelled.
int16_t yes_no_menu2(int col, int y);

}  // namespace vk
