// The catalogue of sprite sheets: every sheet in its load order with the sprites it defines.
// sprites_load_all runs it; the data kit reads it to draw each sheet at its size.
#pragma once
#include <cstdint>

namespace vk {

constexpr int SHEET_COUNT = 32;
// The longest path of a sheet file in the installation, the terminating zero included.
constexpr int SHEET_PATH_LEN = 512;

enum CatalogueOp : uint8_t {
  CAT_LOAD,        // load the named sheet and define a grid on it
  CAT_LOAD_COL,    // the same, numbered column by column
  CAT_DEFINE,      // define a grid on the sheet loaded last, row by row
  CAT_DEFINE_COL,  // the same, numbered column by column
  CAT_KEY,         // set the last sheet's colour key
  CAT_PLANES,      // the aircraft block that starts with id `first`
};

struct catalogue_row {
  CatalogueOp op;
  const char* name;  // CAT_LOAD only
  int16_t first, width, height, columns, rows, opaque, x0, y0;
  uint32_t key;  // CAT_KEY only: the colour
};

// The map cells on their sheet, eight a row, the day cells 0-63 and then the same at night: the
// detail cells (16 x 12) from the sheet's corner, the whole-map cells (8 x 6) in rows 8 apart
// right of them.
constexpr int MAP_CELLS_DAY = 64, MAP_CELLS_ALL = 2 * MAP_CELLS_DAY;
constexpr int CELLS_A_ROW = 8, CELLS8_X = 136, CELLS8_PITCH = 8;
constexpr int cell8_x(int n) {
  return CELLS8_X + (n % CELLS_A_ROW) * 8;
}
constexpr int cell8_y(int n) {
  return (n / CELLS_A_ROW) * CELLS8_PITCH;
}
constexpr int cell16_x(int n) {
  return (n % CELLS_A_ROW) * 16;
}
constexpr int cell16_y(int n) {
  return (n / CELLS_A_ROW) * 12;
}

// The aircraft pictures are placed by id (engine/sprite.h) in blocks of one sheet each, the
// first five sheets of the catalogue: PLACE_BLOCK ids a block from id 1, the missiles last.
constexpr int PLACE_SHEETS = 5, PLACE_BLOCK = 50;
constexpr int place_block_first(int sheet) {
  return 1 + PLACE_BLOCK * sheet;
}
constexpr int PLACE_MISSILES = place_block_first(PLACE_SHEETS - 1);

extern const catalogue_row sprite_catalogue[];
extern const int sprite_catalogue_rows;

// The sheet file names in slot order and the key each sheet has after loading.
extern const char* const sheet_names[SHEET_COUNT];
uint32_t sheet_key(int slot);
// The smallest size a sheet must have for every rectangle the game takes from it.
void sheet_extent(int slot, int& width, int& height);

// Where the catalogue puts a sprite: its sheet's slot and its rectangle on the sheet.
struct sprite_cell {
  int slot, x, y, width, height;
};
// The cell of a sprite number (engine/screen_numbers.h) as the catalogue defines it, the last
// definition winning; false for a number it does not define (the aircraft pictures included).
bool catalogue_cell(int sprite, sprite_cell& cell);

}  // namespace vk
