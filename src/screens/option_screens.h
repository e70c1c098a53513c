// The two option screens of the command bars and their sub-menus: each row shows its setting
// beside its name and changes it in place, directly or through a small menu.
#pragma once
#include <cstdint>

#include "flow/option_table.h"

namespace vk {

// option_menu and game_option_menu, which the command bars open, are declared with the bars'
// calls (flow/flow_seam.h).

// One row of OPTION1 / OPTION2 at the box (col, y): its box filled blue, its name and its value,
// the value a label of the row's item; `first` also makes the name the row's item.
void option_row_draw(int col, int y, int row, bool first = false);
void game_option_row_draw(int col, int y, int row, bool first = false);
// The rows OPTION1 has now: eight in the real-time phase, which hides the search row.
int option_row_count();
// The real-time phase is running (its OPTION1 leaves out some rows).
bool option_real_time();

// --- the rows of the option list (flow/option_table.h)
// Sub-menus and inputs open this many columns into the box.
constexpr int OPTION_SUB_COL = 10;
constexpr int OPTION_INPUT_COL = 24;
// Row `row` of a box at (col, y) for its setting d, as option_row_draw describes.
void option_def_row_draw(const option_def& d, int col, int y, int row, bool first);
// The choice of a FLAG row: its bit switched and what follows done, or a beep when it is locked.
void option_flag_choose(const option_def& d);
// The number input of a NUMBER row beside its row (step routine): the value typed, or -1.
int16_t option_number_input(const option_def& d, int col, int y, int row);
// The text of a battle display value (bit 0 show, bit 1 automatic, bit 2 real-time view) into
// out (24 bytes).
void battle_view_text(char* out, int value);

// Sub-menus (step routines).
void line_flag_menu(int col, int y);
void line_name_menu(int col, int y);
// The report categories toggled on a working copy of mask: the copy on a right click.
int16_t report_menu(int col, int y, int mask);
// Choice boxes: the index chosen (0-4, 0-3) or the battle display value (0, 1, 3, 5, 7); -1.
int16_t game_stop_menu(int col, int y);
int16_t turn_stop_menu(int col, int y);
int16_t fhighting_look_menu(int col, int y);

// --- the rows' drawing, shared by the menus
// Starts row `row` of a menu box at text y: box, name at name_col, old value labels gone.
void option_row_begin(int row, int name_col, int y, const char* name, bool first);
// A piece of the row's value, drawn and made a label of the row.
void option_value_put(int row, int col, int y, const char* text, int colour);
// The row shown highlighted again after it was redrawn.
void option_row_lit(int row);
// "表示" or the off text at col for a toggle row of a sub-menu.
void toggle_row_draw(int row, int col, int y, const char* name, int value_col, bool on,
                     const char* off_text, bool first);

}  // namespace vk
