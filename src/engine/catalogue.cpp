/*
 * Builds the sprite catalogue: one constant table whose rows load a sheet, set its transparent
 * colour, define more sprite grids on it or attach a placement block, and three queries that read
 * it. A row belongs to the sheet of the nearest load row above it, so each query walks from the
 * top and counts load rows from -1 to learn the slot of the row in hand. sheet_key gives a sheet's
 * transparent colour, sheet_extent the area its rows cover, and catalogue_cell the sheet and
 * rectangle a sprite number is cut from. sheet_names lists the sheets in the same order as their
 * load rows.
 */
#include "engine/catalogue.h"

#include "engine/screen_numbers.h"
#include "engine/surface.h"

namespace vk {

namespace {
// The key a sheet gets when no K row follows its load row.
constexpr uint32_t WHITE = rgb(255, 255, 255);
// Shared by the four aircraft sheets; the missile sheet has a key of its own.
constexpr uint32_t PLANE_KEY = rgb(173, 156, 123);
// Every other helper starts from this row and then overwrites its kind and, for K, the key; the
// int16_t casts narrow each number to the row's field.
constexpr catalogue_row L(const char* name, int first, int w, int h, int cols, int rows, int op,
                          int x0, int y0) {
  return catalogue_row{CAT_LOAD,
                       name,
                       static_cast<int16_t>(first),
                       static_cast<int16_t>(w),
                       static_cast<int16_t>(h),
                       static_cast<int16_t>(cols),
                       static_cast<int16_t>(rows),
                       static_cast<int16_t>(op),
                       static_cast<int16_t>(x0),
                       static_cast<int16_t>(y0),
                       0};
}
// Defines a grid on the sheet loaded last; it carries no name and loads nothing.
constexpr catalogue_row D(int first, int w, int h, int cols, int rows, int op, int x0, int y0) {
  catalogue_row r = L(nullptr, first, w, h, cols, rows, op, x0, y0);
  r.op = CAT_DEFINE;
  return r;
}
// Sets the transparent colour of the sheet whose load row comes before it; sheet_key keeps the
// last K seen before the next load row.
constexpr catalogue_row K(uint32_t key) {
  catalogue_row r = L(nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
  r.op = CAT_KEY;
  r.key = key;
  return r;
}
// Loads a sheet whose grid catalogue_cell numbers down each column first; such rows always start
// at offset (0, 0).
constexpr catalogue_row LC(const char* name, int first, int w, int h, int cols, int rows, int op) {
  catalogue_row r = L(name, first, w, h, cols, rows, op, 0, 0);
  r.op = CAT_LOAD_COL;
  return r;
}
// Only the first number is set; sheet_extent counts a P row as an area of 640 x 400 on its sheet.
constexpr catalogue_row P(int first) {
  catalogue_row r = L(nullptr, first, 0, 0, 0, 0, 0, 0, 0);
  r.op = CAT_PLANES;
  return r;
}
}  // namespace

// Slots follow the order of the loads: the game draws by these numbers.
const catalogue_row sprite_catalogue[] = {
    // 0-4: aircraft pictures, each sheet with its block of the placement table
    L("plane_j1", SPRITE_PLANES, 11, 16, 1, 1, 0, 0, 0),
    K(PLANE_KEY),
    P(place_block_first(0)),
    L("plane_d1", SPRITE_PLANES, 11, 16, 1, 1, 0, 0, 0),
    K(PLANE_KEY),
    P(place_block_first(1)),
    L("plane_a1", SPRITE_PLANES, 11, 16, 1, 1, 0, 0, 0),
    K(PLANE_KEY),
    P(place_block_first(2)),
    L("plane_es1", SPRITE_PLANES, 11, 16, 1, 1, 0, 0, 0),
    K(PLANE_KEY),
    P(place_block_first(3)),
    L("missile", SPRITE_PLANES, 11, 16, 1, 1, 0, 0, 0),
    K(rgb(153, 153, 102)),
    P(place_block_first(4)),
    // 5: the mouse cursor
    L("cursor", SPRITE_CURSOR, 11, 16, 1, 1, 0, 0, 0),
    K(rgb(119, 119, 119)),
    // 6: tags
    L("tag", SPRITE_PAGE_TABS, 72, 47, 3, 1, 1, 0, 0),
    // 7: marks and items
    L("markitem", SPRITE_COMMAND_TITLE, 88, 17, 1, 1, 0, 0, 56),
    K(rgb(119, 119, 119)),
    D(SPRITE_TOOLS + 0, 24, 17, 1, 1, 0, 0, 121),
    D(SPRITE_TOOLS + 1, 24, 17, 1, 1, 0, 0, 145),
    D(SPRITE_TOOLS + 2, 24, 17, 1, 1, 0, 32, 121),
    D(SPRITE_TOOLS + 3, 24, 17, 1, 1, 0, 32, 145),
    D(SPRITE_TOOLS + 4, 24, 17, 1, 1, 0, 64, 121),
    D(SPRITE_TOOLS + 5, 24, 17, 1, 1, 0, 64, 145),
    D(SPRITE_TOOLS + 6, 24, 17, 1, 1, 0, 96, 121),
    D(SPRITE_TOOLS + 7, 24, 17, 1, 1, 0, 96, 145),
    D(SPRITE_TOOLS + 8, 24, 17, 1, 1, 0, 128, 121),
    D(SPRITE_TOOLS + 9, 24, 17, 1, 1, 0, 128, 145),
    D(SPRITE_TOOLS_LIT + 0, 24, 17, 1, 1, 0, 0, 169),
    D(SPRITE_TOOLS_LIT + 1, 24, 17, 1, 1, 0, 0, 193),
    D(SPRITE_TOOLS_LIT + 2, 24, 17, 1, 1, 0, 32, 169),
    D(SPRITE_TOOLS_LIT + 3, 24, 17, 1, 1, 0, 32, 193),
    D(SPRITE_TOOLS_LIT + 4, 24, 17, 1, 1, 0, 64, 169),
    D(SPRITE_TOOLS_LIT + 5, 24, 17, 1, 1, 0, 64, 193),
    D(SPRITE_TOOLS_LIT + 6, 24, 17, 1, 1, 0, 96, 169),
    D(SPRITE_TOOLS_LIT + 7, 24, 17, 1, 1, 0, 96, 193),
    D(SPRITE_TOOLS_LIT + 8, 24, 17, 1, 1, 0, 128, 169),
    D(SPRITE_TOOLS_LIT + 9, 24, 17, 1, 1, 0, 128, 193),
    D(SPRITE_EMBLEMS + 1, 24, 16, 8, 1, 1, 0, 40),
    D(SPRITE_WEATHER, 32, 20, 1, 1, 1, 32, 80),
    D(SPRITE_WEATHER + 1, 32, 20, 7, 1, 1, 32, 80),
    D(SPRITE_DROP_TANKS, 24, 12, 3, 1, 1, 0, 0),
    D(SPRITE_WEAPON_CLASS, 24, 10, 5, 1, 1, 0, 16),
    // 8: window backgrounds
    L("window", SPRITE_COMPASS, 128, 128, 1, 1, 0, 0, 19),
    K(rgb(119, 119, 119)),
    D(SPRITE_SIDE_PANEL, 128, 253, 1, 1, 1, 0, 147),
    D(SPRITE_CLOCK_FACE, 62, 68, 1, 1, 1, 8, 329),
    // 9: frame pieces, icons and buttons
    L("icon", SPRITE_FRAME_TOP_LEFT, 8, 8, 1, 1, 0, 96, 0),
    K(rgb(0, 179, 0)),
    D(SPRITE_FRAME_BOTTOM_LEFT, 8, 8, 1, 1, 0, 96, 24),
    D(SPRITE_FRAME_TOP_RIGHT, 8, 8, 1, 1, 0, 120, 0),
    D(SPRITE_FRAME_BOTTOM_RIGHT, 8, 8, 1, 1, 0, 120, 24),
    D(SPRITE_FRAME_TOP, 8, 8, 1, 1, 0, 104, 0),
    D(SPRITE_FRAME_LEFT, 8, 8, 1, 1, 0, 96, 16),
    D(SPRITE_FRAME_RIGHT, 8, 8, 1, 1, 0, 120, 8),
    D(SPRITE_FRAME_BOTTOM, 8, 8, 1, 1, 0, 112, 24),
    D(SPRITE_TOOL_SYMBOLS, 16, 16, 4, 6, 0, 0, 57),
    D(button_number(BUTTON_SCROLL_LEFT, false), 32, 8, 1, 1, 0, 0, 0),
    D(button_number(BUTTON_SCROLL_RIGHT, false), 32, 8, 1, 1, 0, 0, 10),
    D(button_number(BUTTON_TALL_UP, false), 16, 20, 2, 1, 0, 0, 20),
    D(button_number(BUTTON_BACK, false), 16, 16, 2, 2, 0, 32, 0),
    D(button_number(BUTTON_ROW_UP, false), 16, 16, 2, 2, 0, 64, 0),
    D(button_number(BUTTON_SCROLL_LEFT, true), 32, 8, 1, 1, 0, 0, 153),
    D(button_number(BUTTON_SCROLL_RIGHT, true), 32, 8, 1, 1, 0, 0, 163),
    D(button_number(BUTTON_TALL_UP, true), 16, 20, 2, 1, 0, 0, 173),
    D(button_number(BUTTON_BACK, true), 16, 16, 2, 2, 0, 32, 153),
    D(button_number(BUTTON_ROW_UP, true), 16, 16, 2, 2, 0, 64, 153),
    // 10: hex characters
    L("hexchar", SPRITE_TRAIL_MARKS, 16, 12, 12, 1, 0, 0, 0),
    D(SPRITE_HEX_CURSOR16, 16, 16, 1, 1, 0, 0, 12),
    D(SPRITE_HEX_CURSOR16 + 1, 16, 14, 1, 1, 0, 0, 14),
    D(SPRITE_HEX_CURSOR16 + 2, 16, 14, 1, 1, 0, 0, 12),
    D(SPRITE_HEX_CURSOR16 + 3, 16, 12, 1, 1, 0, 0, 14),
    D(SPRITE_HEX_CURSOR8, 8, 8, 1, 1, 0, 16, 12),
    D(SPRITE_HEX_CURSOR8 + 1, 8, 7, 1, 1, 0, 16, 13),
    D(SPRITE_HEX_CURSOR8 + 2, 8, 7, 1, 1, 0, 16, 12),
    D(SPRITE_HEX_CURSOR8 + 3, 8, 6, 1, 1, 0, 16, 13),
    // 11: the map cells of both scales
    L("a2hex", SPRITE_CELLS8, 8, 6, 1, 1, 1, cell8_x(0), cell8_y(0)),
    K(rgb(0, 179, 0)),
    D(SPRITE_RAIL8, 8, 6, 7, 1, 0, 136, 152),
    D(SPRITE_OVERLAYS8, 8, 6, 5, 1, 0, 136, 136),
    D(SPRITE_OVERLAYS16, 16, 12, 5, 1, 0, 0, 192),
    D(SPRITE_CELLS16, 16, 12, 1, 1, 1, cell16_x(0), cell16_y(0)),
    // 12: the 16 colours
    L("colorn", SPRITE_SQUARE, 16, 16, 1, 16, 1, 0, 0),
    D(SPRITE_SQUARE_KEYED, 16, 16, 1, 16, 0, 0, 0),
    D(SPRITE_DOTS, 1, 1, 1, 1, 1, 0, 0),
    D(SPRITE_DOTS + 1, 1, 1, 1, 1, 1, 0, 16),
    D(SPRITE_DOTS + 2, 1, 1, 1, 1, 1, 0, 32),
    D(SPRITE_DOTS + 3, 1, 1, 1, 1, 1, 0, 48),
    D(SPRITE_DOTS + 4, 1, 1, 1, 1, 1, 0, 64),
    D(SPRITE_DOTS + 5, 1, 1, 1, 1, 1, 0, 80),
    D(SPRITE_DOTS + 6, 1, 1, 1, 1, 1, 0, 96),
    D(SPRITE_DOTS + 7, 1, 1, 1, 1, 1, 0, 112),
    D(SPRITE_DOTS + 8, 1, 1, 1, 1, 1, 0, 128),
    D(SPRITE_DOTS + 9, 1, 1, 1, 1, 1, 0, 144),
    D(SPRITE_DOTS + 10, 1, 1, 1, 1, 1, 0, 160),
    D(SPRITE_DOTS + 11, 1, 1, 1, 1, 1, 0, 176),
    D(SPRITE_DOTS + 12, 1, 1, 1, 1, 1, 0, 192),
    D(SPRITE_DOTS + 13, 1, 1, 1, 1, 1, 0, 208),
    D(SPRITE_DOTS + 14, 1, 1, 1, 1, 1, 0, 224),
    D(SPRITE_DOTS + 15, 1, 1, 1, 1, 1, 0, 240),
    // 13: the 8 x 8 font and the small digits
    L("font8t", SPRITE_FONT8, 8, 8, 32, 6, 0, 0, 0),
    D(SPRITE_SMALL_DIGITS, 8, 5, 11, 1, 0, 0, 48),
    // 14: unit icons at three scales
    L("aunitt", SPRITE_UNIT_ICONS, 16, 16, 8, 6, 0, 0, 0),
    D(SPRITE_ICONS16, 16, 12, 8, 6, 0, 128, 0),
    D(SPRITE_ICONS8, 8, 7, 8, 6, 0, 256, 1),
    // 15-25: hex edges, roads, mountains and line-map pieces
    L("linehex8rw", SPRITE_EDGES8, 8, 6, 8, 8, 0, 0, 0),
    K(rgb(0, 179, 0)),
    L("road16t", SPRITE_ROADS16, 16, 12, 8, 6, 0, 0, 0),
    K(rgb(0, 179, 0)),
    L("mount16t", SPRITE_MOUNTS16, 16, 12, 8, 18, 0, 0, 0),
    L("line_data", SPRITE_LINES8 + LINE_SET_RAILWAYS * LINE_SET, 8, 6, 16, 4, 0, 0, 0),
    L("line_d8r", SPRITE_LINES8 + LINE_SET_ROADS * LINE_SET, 8, 6, 16, 4, 0, 0, 0),
    L("line_d8ro", SPRITE_LINES8 + LINE_SET_OUTLINES * LINE_SET, 8, 6, 16, 4, 0, 0, 0),
    L("line_d8t", SPRITE_LINES8 + LINE_SET_BUILDINGS * LINE_SET, 8, 6, 16, 1, 0, 0, 0),
    L("line16", SPRITE_LINES16 + LINE_SET_RAILWAYS * LINE_SET, 16, 12, 16, 4, 0, 0, 0),
    L("line16r", SPRITE_LINES16 + LINE_SET_ROADS * LINE_SET, 16, 12, 16, 4, 0, 0, 0),
    L("line16ro", SPRITE_LINES16 + LINE_SET_OUTLINES * LINE_SET, 16, 12, 16, 4, 0, 0, 0),
    L("line16t", SPRITE_LINES16 + LINE_SET_BUILDINGS * LINE_SET, 16, 12, 16, 1, 0, 0, 0),
    K(rgb(0, 0, 255)),
    // 26-29: battle ground chips, day and three night banks
    LC("fight-a", SPRITE_CHIPS_DAY, 40, 40, 13, 10, 1),
    LC("fight-b", SPRITE_CHIPS_NIGHT, 40, 40, 13, 10, 1),
    LC("fight-b2", SPRITE_CHIPS_NIGHT + 130, 40, 40, 13, 10, 1),
    LC("fight-b3", SPRITE_CHIPS_NIGHT + 260, 40, 40, 13, 10, 1),
    // 30: explosions, smoke and tracers
    L("bom", SPRITE_FIGHT_EMBLEMS, 24, 16, 7, 1, 1, 200, 0),
    K(rgb(0, 0, 0)),
    D(SPRITE_FIGHT_HIT, 32, 32, 6, 1, 0, 0, 0),
    D(SPRITE_FIGHT_SHOT, 16, 16, 5, 1, 0, 0, 64),
    D(SPRITE_FIGHT_FLAK, 32, 32, 3, 1, 0, 0, 96),
    D(SPRITE_FIGHT_FALLING, 32, 32, 5, 1, 0, 0, 160),
    D(SPRITE_FIGHT_BLAST, 48, 48, 5, 1, 0, 0, 224),
    D(SPRITE_FIGHT_SMOKE, 48, 10, 2, 1, 0, 0, 320),
    D(SPRITE_FIGHT_TRAIL, 16, 16, 4, 1, 0, 0, 340),
    D(SPRITE_FIGHT_BOMBS_DAY, 24, 16, 7, 1, 1, 200, 32),
    D(SPRITE_FIGHT_BOMBS_NIGHT, 24, 16, 7, 1, 1, 200, 64),
    D(SPRITE_FIGHT_TRACERS, 72, 1, 1, 3, 0, 0, 372),
    // 31: blink marks
    L("blink", blink_sprite(BLINK_WHOLE, 0), 8, 6, 1, 1, 0, 0, 12),
    K(rgb(119, 119, 119)),
    D(blink_sprite(BLINK_WHOLE_LEFT, 0), 4, 6, 1, 1, 0, 0, 12),
    D(blink_sprite(BLINK_WHOLE_RIGHT, 0), 4, 6, 1, 1, 0, 4, 12),
    D(blink_sprite(BLINK_DETAIL, 0), 16, 12, 1, 1, 0, 0, 0),
    D(blink_sprite(BLINK_DETAIL_LEFT, 0), 8, 12, 1, 1, 0, 0, 0),
    D(blink_sprite(BLINK_DETAIL_RIGHT, 0), 8, 12, 1, 1, 0, 8, 0),
    D(blink_sprite(BLINK_WHOLE, 1), 8, 6, 1, 1, 0, 8, 12),
    D(blink_sprite(BLINK_WHOLE_LEFT, 1), 4, 6, 1, 1, 0, 8, 12),
    D(blink_sprite(BLINK_WHOLE_RIGHT, 1), 4, 6, 1, 1, 0, 12, 12),
    D(blink_sprite(BLINK_DETAIL, 1), 16, 12, 1, 1, 0, 16, 0),
    D(blink_sprite(BLINK_DETAIL_LEFT, 1), 8, 12, 1, 1, 0, 16, 0),
    D(blink_sprite(BLINK_DETAIL_RIGHT, 1), 8, 12, 1, 1, 0, 24, 0),
    D(SPRITE_INFO_TILE, 16, 16, 1, 1, 0, 0, 18),
    D(SPRITE_INFO_TILE_HALF, 8, 16, 1, 1, 0, 0, 18),
};
// The number of rows each query below walks through from the top.
const int sprite_catalogue_rows = sizeof(sprite_catalogue) / sizeof(sprite_catalogue[0]);

// In the order of the load rows, so entry i names the sheet that the queries count as slot i; the
// 32 names match the 32 L and LC rows of the table.
const char* const sheet_names[SHEET_COUNT] = {
    "plane_j1", "plane_d1",   "plane_a1", "plane_es1", "missile",   "cursor",   "tag",
    "markitem", "window",     "icon",     "hexchar",   "a2hex",     "colorn",   "font8t",
    "aunitt",   "linehex8rw", "road16t",  "mount16t",  "line_data", "line_d8r", "line_d8ro",
    "line_d8t", "line16",     "line16r",  "line16ro",  "line16t",   "fight-a",  "fight-b",
    "fight-b2", "fight-b3",   "bom",      "blink"};

// s follows the slot of the sheet being read, and when the next load row arrives with s equal to
// slot, key holds that sheet's last K. For slot 0 the first load sets s 0 and key white, its K
// sets PLANE_KEY, and the load of plane_d1 returns PLANE_KEY; the tag sheet has no K and gets
// white.
uint32_t sheet_key(int slot) {
  int s = -1;
  uint32_t key = WHITE;
  for (int i = 0; i < sprite_catalogue_rows; ++i) {
    const catalogue_row& r = sprite_catalogue[i];
    if (r.op == CAT_LOAD || r.op == CAT_LOAD_COL) {
      if (s == slot) return key;
      ++s;
      key = WHITE;
    } else if (r.op == CAT_KEY) {
      key = r.key;
    }
  }
  // Reached for the last sheet, which has no later load row to end it, and for any slot past the
  // end, which gets white.
  return s == slot ? key : WHITE;
}

// Returns the furthest right and bottom edges reached by any row of the slot. For the window sheet
// the compass reaches (128, 147), the side panel (128, 400) and the clock face (70, 397), giving
// 128 x 400; the tag sheet gives 3 x 72 = 216 by 47.
void sheet_extent(int slot, int& width, int& height) {
  width = height = 0;
  int s = -1;
  auto grow = [&](int r, int b) {
    if (r > width) width = r;
    if (b > height) height = b;
  };
  for (int i = 0; i < sprite_catalogue_rows; ++i) {
    const catalogue_row& r = sprite_catalogue[i];
    // A load row raises s before the slot test, so it counts toward its own sheet.
    if (r.op == CAT_LOAD || r.op == CAT_LOAD_COL) ++s;
    if (s != slot) continue;
    // Load and define rows add their grid's far edge: origin plus columns times cell width, and
    // rows times cell height.
    if (r.op != CAT_KEY && r.op != CAT_PLANES)
      grow(r.x0 + r.columns * r.width, r.y0 + r.rows * r.height);
    // A P row makes the sheet at least 640 x 400.
    if (r.op == CAT_PLANES) grow(640, 400);
  }
  // The map cells of both scales, day and night, are cut from the cell sheet.
  sprite_cell cells{};
  // The SPRITE_CELLS8 row defines a single cell, while the cells numbered up to MAP_CELLS_ALL lie
  // on the same sheet, so the sheet holding it is grown to the last cell of both scales.
  if (catalogue_cell(SPRITE_CELLS8, cells) && cells.slot == slot) {
    const int last = MAP_CELLS_ALL - 1;
    grow(cell8_x(last) + 8, cell8_y(last) + 6), grow(cell16_x(last) + 16, cell16_y(last) + 12);
  }
}

// Every row is tried and the last match kept; found tells whether any row matched.
bool catalogue_cell(int sprite, sprite_cell& cell) {
  bool found = false;
  int s = -1;
  for (int i = 0; i < sprite_catalogue_rows; ++i) {
    const catalogue_row& r = sprite_catalogue[i];
    if (r.op == CAT_LOAD || r.op == CAT_LOAD_COL) ++s;
    // K and P rows define no sprites, and skipping them keeps their zero sizes out of the match.
    if (r.op == CAT_KEY || r.op == CAT_PLANES) continue;
    // k is the sprite's place within the row's grid of columns times rows.
    const int k = sprite - r.first;
    if (k < 0 || k >= r.columns * r.rows) continue;
    // A later row that defines the number again wins, as it does when the sheets load.
    const bool by_column = r.op == CAT_LOAD_COL || r.op == CAT_DEFINE_COL;
    // By column, k runs down each column: with 10 rows, k 23 is column 2, row 3. Otherwise it runs
    // across each row: with 7 columns, k 9 is column 2, row 1.
    const int column = by_column ? k / r.rows : k % r.columns;
    const int row = by_column ? k % r.rows : k / r.columns;
    // s is the slot of the last load row at or before this one; the position is the row's origin
    // plus whole cells.
    cell = sprite_cell{s, r.x0 + column * r.width, r.y0 + row * r.height, r.width, r.height};
    found = true;
  }
  return found;
}

}  // namespace vk
