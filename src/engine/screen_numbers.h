// The numbers every screen shares, each written once: the 16 colour indices, the flag word of
// the menus' text, and the sprite numbers the screens draw by. The catalogue defines its sprites
// by these names (engine/catalogue.cpp) and the data kit draws each picture where the catalogue
// puts that number (catalogue_cell), so a sprite number is typed in this header only.
#pragma once
#include <cstdint>

namespace vk {

// The colour indices of BASE_COLOR_VALUES (engine/draw.h), as text, lines and boxes take them.
enum colour_index : int {
  COLOUR_BLACK = 0,
  COLOUR_DARK_BLUE = 1,
  COLOUR_DARK_RED = 2,
  COLOUR_LIGHT_GREY = 3,
  COLOUR_DARK_GREEN = 4,
  COLOUR_DARK_CYAN = 5,
  COLOUR_OLIVE = 6,
  COLOUR_GREY = 7,
  COLOUR_DARK_GREY = 8,
  COLOUR_BLUE = 9,
  COLOUR_RED = 10,
  COLOUR_MAGENTA = 11,
  COLOUR_GREEN = 12,
  COLOUR_CYAN = 13,
  COLOUR_YELLOW = 14,
  COLOUR_WHITE = 15,
};

// The flag word the menus, lists and windows hand to text_put for their text: text_put keeps
// it as the last text's flags (the text log shows it) and draws it as any other text.
constexpr int TEXT_MENU = 8;

// The sprite numbers the screens draw by; a block is its first number plus an index.
enum sprite_number : int {
  SPRITE_CURSOR = 0,            // the mouse cursor's picture (no screen draws it by number)
  SPRITE_CLOCK_FACE = 1,        // the clock face of the status panel
  SPRITE_COMPASS = 2,           // the compass rose of the battle screen
  SPRITE_SIDE_PANEL = 3,        // the background of the side panel
  SPRITE_COMMAND_TITLE = 11,    // the title bar of the command words
  SPRITE_DROP_TANKS = 12,       // a troop's drop tanks: none fitted, empty, holding fuel (3)
  SPRITE_WEAPON_CLASS = 15,     // a weapon's class mark: + class (5)
  SPRITE_WEATHER = 32,          // the weather marks of the status panel and window: + weather
  SPRITE_PAGE_TABS = 43,        // the results pages' tabs: the current one, one right of it,
                                // one left of it (3)
  SPRITE_TOOLS = 61,            // the toolbar buttons: + 2 x button, the second of each on (10)
  SPRITE_TOOLS_LIT = 113,       // the same under the mouse (10)
  SPRITE_FRAME_TOP_LEFT = 123,  // the pieces of a framed window: its four corners,
  SPRITE_FRAME_BOTTOM_LEFT = 124,
  SPRITE_FRAME_TOP_RIGHT = 125,
  SPRITE_FRAME_BOTTOM_RIGHT = 126,
  SPRITE_FRAME_TOP = 127,  // and its four sides
  SPRITE_FRAME_LEFT = 128,
  SPRITE_FRAME_RIGHT = 129,
  SPRITE_FRAME_BOTTOM = 130,
  SPRITE_CELLS8 = 131,        // the map cells of the whole-map scale: + cell (64 day, 64 night)
  SPRITE_TRAIL_MARKS = 132,   // the line map's after-image marks: + step (6 behind, 6 ahead)
  SPRITE_HEX_CURSOR16 = 144,  // the large hex cursor in four heights: + height
  SPRITE_HEX_CURSOR8 = 148,   // the small hex cursor, the same
  SPRITE_CELLS16 = 152,       // the map cells of the detail scale: + cell
  SPRITE_SQUARE = 153,        // the 16 colour squares: + colour
  SPRITE_SQUARE_KEYED = SPRITE_SQUARE + 16,  // the same squares through their sheet's key
  SPRITE_DOTS = SPRITE_SQUARE_KEYED + 16,    // the one-pixel dots of the dotted lines: + colour
  SPRITE_FONT8 = 201,         // the 8 x 8 font: + a character code less 32 (0x20-0xDF)
  SPRITE_SMALL_DIGITS = 393,  // the small digits: ':', then '0'-'9'
  SPRITE_UNIT_ICONS = 425,    // the unit icons, 8 x 6 of 16 x 16
  SPRITE_ICONS16 = 473,       // the same icons in a detail cell (16 x 12): + icon
  SPRITE_ICONS8 = 521,        // and in a whole-map cell (8 x 7): + icon
  SPRITE_RAIL8 = 569,         // the whole-map railway: its centre, then its six directions
  SPRITE_EDGES8 = 576,        // the whole-map hex edges and joins: + piece (64)
  SPRITE_OVERLAYS8 = 640,     // frame, two spare marks, mark, cloud of a whole-map cell (5)
  SPRITE_OVERLAYS16 = 645,    // the same of a detail cell
  SPRITE_ROADS16 = 650,       // the detail roads, bridges and railways: + piece (48)
  SPRITE_MOUNTS16 = 698,      // the detail hills: + piece; the shores 64 on, shallows 128 on
  // The line map's detail pieces as its steps number them, 64 a set, so that the detail sets
  // (4 on) fall on SPRITE_LINES16.
  SPRITE_LINE_STEPS16 = 794,
  SPRITE_LINES8 = 842,              // the line map's pieces of the whole-map scale: + piece
  SPRITE_LINES16 = 1050,            // the same of the detail scale
  SPRITE_BLINK_MARKS = 1258,        // the blink marks: blink_sprite (kind, phase)
  SPRITE_INFO_TILE = 1270,          // the tile of the information boxes
  SPRITE_INFO_TILE_HALF = 1271,     // its left half
  SPRITE_TOOL_SYMBOLS = 1272,       // the toolbar symbols, 4 x 6 (no screen draws them)
  SPRITE_EMBLEMS = 1295,            // the emblem of nation n (1-6): + n
  SPRITE_BUTTONS = 1304,            // the buttons: button_number (button, pressed)
  SPRITE_PLANES = 1328,             // an aircraft picture: + its placement id
  SPRITE_PLANES_MIRRORED = 1538,    // the same picture turned half round: + its placement id
  SPRITE_CHIPS_DAY = 1748,          // the battle ground chips by day: + chip - 1 (130 chips)
  SPRITE_CHIPS_NIGHT = 1878,        // the three night banks of the chips, 130 each
  SPRITE_FIGHT_EMBLEMS = 2268,      // the battle banners' emblems: + nation - 1, then a spare plate
  SPRITE_FIGHT_HIT = 2275,          // a hit: the fireball growing, then flames that burn on (6)
  SPRITE_FIGHT_SHOT = 2281,         // a shot or a bomb that misses: a flash and its dust (5)
  SPRITE_FIGHT_FLAK = 2286,         // flak: the burst, the dark puff, the puff drifting apart (3)
  SPRITE_FIGHT_FALLING = 2289,      // an aircraft on fire going down, the wreck and its smoke (5)
  SPRITE_FIGHT_BLAST = 2294,        // a large explosion (5)
  SPRITE_FIGHT_SMOKE = 2299,        // the smoke trailing from a damaged aircraft, two phases
  SPRITE_FIGHT_TRAIL = 2301,        // a missile's exhaust and trail (4)
  SPRITE_FIGHT_BOMBS_DAY = 2305,    // falling bombs against the day sky (7, spare)
  SPRITE_FIGHT_BOMBS_NIGHT = 2312,  // and against the night sky (7, spare)
  SPRITE_FIGHT_TRACERS = 2319,      // tracers of the first party, the second, the heavy guns
  SPRITE_LAST = SPRITE_FIGHT_TRACERS + 2,  // highest number the catalogue defines
};
static_assert(SPRITE_LINE_STEPS16 + 4 * 64 == SPRITE_LINES16);
// The buttons of SPRITE_BUTTONS: the scroll bar's arrows, the tall arrows, the steps of a value
// (back, on, fast back, fast on) and of a list; each pressed BUTTONS_PRESSED on.
enum button_sprite : int {
  BUTTON_SCROLL_LEFT,
  BUTTON_SCROLL_RIGHT,
  BUTTON_TALL_UP,
  BUTTON_TALL_DOWN,
  BUTTON_BACK,
  BUTTON_ON,
  BUTTON_FAST_BACK,
  BUTTON_FAST_ON,
  BUTTON_ROW_UP,
  BUTTON_ROW_DOWN,
  BUTTON_PAGE_UP,
  BUTTON_PAGE_DOWN,
  BUTTONS_PRESSED,
};
constexpr int button_number(button_sprite b, bool pressed) {
  return SPRITE_BUTTONS + (pressed ? int{BUTTONS_PRESSED} : 0) + b;
}

// The panels and menu bars number their pictures from the sprite before (sprite_col_put):
// picture n is sprite n + 1.
enum picture_number : int {
  PICTURE_CLOCK_FACE = SPRITE_CLOCK_FACE - 1,
  PICTURE_SIDE_PANEL = SPRITE_SIDE_PANEL - 1,
  PICTURE_COMMAND_TITLE = SPRITE_COMMAND_TITLE - 1,
  PICTURE_DROP_TANKS = SPRITE_DROP_TANKS - 1,
  PICTURE_WEAPON_CLASS = SPRITE_WEAPON_CLASS - 1,
  PICTURE_WEATHER = SPRITE_WEATHER - 1,
  PICTURE_PAGE_TABS = SPRITE_PAGE_TABS - 1,
  // The toolbar's button codes '<'..'E' are its buttons' pictures (toolkit/tool_pictures.cpp).
  PICTURE_TOOLS = SPRITE_TOOLS - 1,
  PICTURE_TOOLS_LIT = SPRITE_TOOLS_LIT - 1,
};
static_assert(PICTURE_TOOLS == '<' && PICTURE_TOOLS % 10 == 0);

// The five toolbar buttons in the order of their pictures, two pictures each (off, on).
enum toolbar_button : int {
  TOOL_LINE_MAP,
  TOOL_SCALE,
  TOOL_RADAR_RINGS,
  TOOL_SIGHT_RINGS,
  TOOL_ALL_PLANS,
  TOOL_BUTTONS,
};

// The line map's pieces come in sets of LINE_SET at each scale, in the order of their sheets;
// piece 0 of each is empty, and the first of the outlines is the blank cell.
constexpr int LINE_SET = 64;
constexpr int LINE_BUILDING_PIECES = 16;  // the building set holds only these
enum line_piece_set : int {
  LINE_SET_RAILWAYS,
  LINE_SET_ROADS,
  LINE_SET_OUTLINES,
  LINE_SET_BUILDINGS,
  LINE_SETS,
};
static_assert(SPRITE_LINES8 + (LINE_SETS - 1) * LINE_SET + LINE_BUILDING_PIECES == SPRITE_LINES16);

// Blink kinds of a marked hex: its cell at either scale, whole or a half at the pane's edge.
enum blink_mode : int16_t {
  BLINK_FREE = 0,
  BLINK_WHOLE = 1,
  BLINK_WHOLE_LEFT = 2,
  BLINK_WHOLE_RIGHT = 3,
  BLINK_DETAIL = 4,
  BLINK_DETAIL_LEFT = 5,
  BLINK_DETAIL_RIGHT = 6,
};
constexpr int BLINK_KINDS = BLINK_DETAIL_RIGHT;  // the marks of one phase
// The blink mark of a kind in phase 0 or 1.
constexpr int blink_sprite(int kind, int phase) {
  return SPRITE_BLINK_MARKS + kind - BLINK_WHOLE + BLINK_KINDS * phase;
}
static_assert(blink_sprite(BLINK_DETAIL_RIGHT, 1) + 1 == SPRITE_INFO_TILE);

}  // namespace vk
