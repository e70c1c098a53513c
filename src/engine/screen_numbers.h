// The numbers every screen shares, each written once: the 16 colour indices, the flag word of
// the menus' text, and the sprite numbers the screens draw by. The catalogue defines its sprites
// by these names (engine/catalogue.cpp) and the data kit draws each picture where the catalogue
// puts that number (catalogue_cell), so a sprite number is typed in this header only.
#pragma once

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
  SPRITE_WING_CLASS = 14,       // a troop's aircraft class mark: + wing class
  SPRITE_WEATHER = 31,          // the weather marks of the status panel and window: + weather
  SPRITE_SIDE_TAGS = 44,        // the side tags of the war overview: + side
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
  SPRITE_DOTS = 185,          // the one-pixel dots of the dotted lines: + colour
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
  SPRITE_BLINK_MARKS = 1258,        // the blink marks: + mark - 1, the second phase 6 on
  SPRITE_INFO_TILE = 1270,          // the tile of the information boxes
  SPRITE_INFO_TILE_HALF = 1271,     // its left half
  SPRITE_EMBLEMS = 1295,            // the emblem of nation n (1-6): + n
  SPRITE_BUTTONS = 1304,            // the buttons: + n, pressed + 12 + n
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

}  // namespace vk
