// The title and set-up screen of mode 2: its main screen and side panel, the MAP/CAMP bar before
// a scenario is loaded and the START bar after, the map and save lists that load what is
// played, and the new-game sequence with the side choice.
#pragma once
#include <cstdint>

#include "world/world.h"

namespace vk {

// The first window-table entry after the map entries (MAP_ITEM_*) of the title screen.
extern int16_t bar_first_item;
// The player side's stock types as the scenario gave them, saved before its stock is emptied.
extern uint8_t preset_types[STOCK_COUNT];

// --- the title screen and its bars
// The main screen with its five map entries (step routine 52, one frame).
void game_disp_init();
// The side information panel below the sub pane; empty while no side is chosen.
void side_panel_draw();
// The caption field of the bar: "MAP CAMP" on grey.
void title_caption_draw();
// The MAP/CAMP bar (step routine 72): ends when a map or campaign was loaded.
void menu_aonS();
// The START/LIST/OPTION1/OPTION2 bar (step routine 73): ends when the game starts or EXIT
// returned 0.
void menu2();
// The one-row start pop-up (step routine 117): 0 for "ゲーム開始", -1 on a right click.
int16_t start_menu_m(int col, int y);
// Ends the set-up and asks for the planning phase.
void game_start();
// The EXIT pop-up of every set-up screen (step routine 118): 0 after "最初から" or a confirmed
// quit, 1 when the quit was not confirmed, -1 on a right click.
int16_t static_exit_menu();

// --- map and save selection
// List kinds of the file lists: scenario maps, saved games, campaign saves, and campaign saves
// opened for the army check.
enum list_source : int { LIST_MAPS = 0, LIST_GAMES = 1, LIST_CAMPS = 2, LIST_UNITS = 10 };
// The pop-ups behind MAP and CAMP (step routines 108 and 23): 0 loaded, -1 cancelled.
int16_t solomap_menu(int col, int y);
int16_t campmap_menu(int col, int y);
// The file list of a kind (4: the army check) and its load (step routine 69): 0 or -1.
int16_t maps_load(int kind);
// Finds the files of a list kind (step routine 60): their count, 0 after the message of a
// missing directory or single-map table.
int16_t load_map_num_get(int drive, int kind);
// The four-row file list over the main pane (step routine 63): 0 when something was loaded.
int16_t map_load(int drive, int count, int kind);
// The four rows from list position `first`.
void map_list_draw(int drive, int first, int kind);
// The army and aircraft stock of a campaign save (step routine 19).
void camp_unit_check(int drive, int number);
// The line map's precompute pass over the map just loaded.
void line_map_prepare();

// --- the new-game sequence
// Side overview, side choice and the set-up screens of a new single map (step routine 119).
void step_init();
// The side choice box (step routine 93): 0 after a choice, -1 when cancelled or chosen with
// Shift held (the side keeps the scenario's own set-up).
int16_t player_sel_menu(int col, int y);
// Empties the player side's stock, troop slots and building slots.
void side_clear();
// Takes every placed ground position of a side off the map.
void side_bases_remove(int side);

}  // namespace vk
