// The window table: the hot rectangles of every screen and pop-up, in levels one above the
// other, with an item record per rectangle that says how the thing looks under the mouse, the
// labels drawn with items, the selection loop that follows the mouse and returns the clicked
// item, the timed waits for a click, the beeps, and the registry of the last text drawn.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int WINDOW_ENTRIES = 128;
constexpr int ITEM_LABELS = 8;      // label links per item
constexpr int LABEL_COUNT = 128;    // the label ring
constexpr int ITEM_TEXT_LEN = 64;   // item text with its NUL
constexpr int LABEL_TEXT_LEN = 80;  // label text with its NUL
constexpr int LAST_TEXT_LEN = 256;  // last_text and text_line with their NUL
constexpr int TEXT_LOG_MARKS = 16;

// x1 of an entry that ends a level, and of every free entry.
constexpr int16_t RECT_END = -1;
// Added to x1: the entry answers the hit test but is never drawn highlighted.
constexpr int16_t RECT_NO_HILITE = 0x400;

enum item_kind : uint8_t {
  ITEM_NONE = 0,    // nothing drawn
  ITEM_TOOL = 1,    // toolbar picture
  ITEM_TEXT = 2,    // text in a filled box
  ITEM_BLANK = 3,   // draws nothing
  ITEM_SWAP = 4,    // the highlighted look waits on the work page
  ITEM_ICON = 5,    // 16 x 16 icon over a colour square
  ITEM_SPRITE = 6,  // button sprite on a background of one colour
};

enum item_label : int16_t {
  LABEL_TEXT = 2,
  LABEL_ICON = 5,
  LABEL_EMBLEM = 7,
  LABEL_TILE = 8,
};

// Resume points of a window's step routine: it is drawn in its first frame, then waits for its
// answer in the frames that follow.
enum window_step : int { WINDOW_DRAW = 0, WINDOW_WAIT = 1 };

#pragma pack(push, 1)
// One hot rectangle in screen pixels, both corners inclusive.
struct window_rect_rec {
  int16_t x1;  // RECT_END, or the left edge, plus RECT_NO_HILITE for a hit-only entry
  int16_t y1;
  int16_t x2;
  int16_t y2;
};

// How the thing behind the window-table entry of the same index is drawn.
struct item_rec {
  uint8_t lit;         // 1 while the highlighted look is on screen
  uint8_t type;        // ITEM_*
  uint8_t colour;      // text or picture colour
  uint8_t box_colour;  // fill of the rectangle
  int16_t value;       // picture, icon sprite or button sprite offset
  int16_t col;         // text column; pixel x for ITEM_SPRITE
  int16_t y;
  char text[ITEM_TEXT_LEN];
  int16_t labels[ITEM_LABELS];  // indices into item_label_table; -1 free
};

// An extra text or small picture drawn together with an item.
struct item_label_rec {
  int16_t kind;   // LABEL_*; other values draw nothing
  int16_t value;  // icon sprite, nation of the emblem or map code of the tile
  int16_t col;    // also the label's key within its item
  int16_t y;
  int16_t colour;
  int16_t flags;  // text flags of a LABEL_TEXT
  char text[LABEL_TEXT_LEN];
};
#pragma pack(pop)

static_assert(sizeof(window_rect_rec) == 8);
static_assert(offsetof(window_rect_rec, x1) == 0);
static_assert(offsetof(window_rect_rec, y1) == 2);
static_assert(offsetof(window_rect_rec, x2) == 4);
static_assert(offsetof(window_rect_rec, y2) == 6);

static_assert(sizeof(item_rec) == 90);
static_assert(offsetof(item_rec, lit) == 0);
static_assert(offsetof(item_rec, type) == 1);
static_assert(offsetof(item_rec, colour) == 2);
static_assert(offsetof(item_rec, box_colour) == 3);
static_assert(offsetof(item_rec, value) == 4);
static_assert(offsetof(item_rec, col) == 6);
static_assert(offsetof(item_rec, y) == 8);
static_assert(offsetof(item_rec, text) == 10);
static_assert(offsetof(item_rec, labels) == 74);

static_assert(sizeof(item_label_rec) == 92);
static_assert(offsetof(item_label_rec, kind) == 0);
static_assert(offsetof(item_label_rec, value) == 2);
static_assert(offsetof(item_label_rec, col) == 4);
static_assert(offsetof(item_label_rec, y) == 6);
static_assert(offsetof(item_label_rec, colour) == 8);
static_assert(offsetof(item_label_rec, flags) == 10);
static_assert(offsetof(item_label_rec, text) == 12);

extern window_rect_rec window_table[WINDOW_ENTRIES];
extern int16_t window_base;  // first entry of the top level
extern item_rec item_table[WINDOW_ENTRIES];
extern item_label_rec item_label_table[LABEL_COUNT];
extern int32_t item_label_next;   // next ring entry handed out
extern int16_t item_keep_labels;  // one-shot: the next item_set_text keeps the label links

// Where the selection loop and the map screens last saw the mouse.
extern int16_t menu_mouse_x, menu_mouse_y;
// The item window_menu has highlighted (relative index, -1 none).
extern int16_t menu_highlight;

// The last text drawn by text_put; colour word: bits 0-3 text, bits 8-11 fill.
extern char last_text[LAST_TEXT_LEN];
extern int16_t last_text_col, last_text_y, last_text_flags, last_text_colour;

// Pieces of one list row gathered into one line of text, and the text log of the map list.
extern char text_line[LAST_TEXT_LEN];
extern int16_t text_line_col;
extern int16_t text_log_on, text_log_count;
extern int16_t text_log_marks[TEXT_LOG_MARKS];

// --- levels and rectangles (entries by absolute index unless said otherwise)
// Entries from..127 become free; items stay as they are.
void window_rects_clear(int from);
// Opens a level above the current one, cleared with its items.
void window_level_push();
// Closes the top level; its entries stay but cannot be hit.
void window_level_pop();
// Stores one entry; an index outside the table is refused with a beep.
void window_rect_set(int entry, int x1, int y1, int x2, int y2);
// Relative index of the first entry of the top level that holds the point; -1 none.
int16_t window_rect_find(int x, int y);
// Top-left corner of an entry; (0, 0) for a free one.
void window_rect_pos_get(int entry, int* x, int* y);
// Fills an entry's rectangle in colour; mode is not looked at.
void window_rect_box(int entry, int colour, int mode);
// The same for a relative index of the top level.
void item_box(int index, int colour);

// --- item setters (absolute index; each clears lit)
void item_set_text(int index, const char* text, int col, int y, int colour, int box_colour);
void item_set_icon(int index, int col, int y, int sprite, int colour);
void item_set_sprite(int index, int x, int y, int sprite, int colour);
void item_set_tool(int index, int picture);
// The picture of a toolbar button code '<'..'E' in its current state; other codes unchanged.
int toolbar_code_sprite(int code);
void item_set_swap(int index);
void item_set_type(int index, int type, int box_colour);
void item_labels_clear(int index);
void item_label_text_add(int index, const char* text, int col, int y, int colour, int flags);
// Attaches a picture label (icon, emblem or map tile) to the item of absolute index `index`.
void item_label_add(int index, int kind, int value, int col, int y, int colour);

// --- drawing and hover
// Draws the item of relative index `index` in its other look and flips lit.
void item_draw(int index);
// Draws the labels of the item of absolute index `entry` in the look its lit gives.
void item_labels_draw(int entry);
// Moves the hover highlight from `current` to the item under the menu mouse; returns it.
int16_t item_highlight_move(int current);

// --- the registry of the last drawing
void text_last_item_set(int index, int box_colour);
void text_last_item_set_keep(int index, int box_colour);
void text_last_label_add(int index);
// The highlighted looks of an ITEM_SWAP row, drawn on the work page.
void text_last_invert();
void box_last_invert();
void text8_last_invert();
void text_line_start(const char* text);
void text_line_add(const char* text);
void text_log_reset();
void text_log_mark(int n);
// Hands one drawn text to the log, which keeps it while text_log_on is set.
void text_log_put(int col, int y, const char* text, int flags, int colour);

// --- step routines
// The selection loop over the top level: the item clicked with the left button, or -1 for the
// right button (both buttons also set UI_BREAK). `first` is the item already highlighted.
int16_t window_menu(int first);
// Waits up to n * 10 frames (n 0: 16384) for a click: its buttons (1, 2, 3) or 0.
int16_t def_time_mouse_key(int n);
// Ends in the first frame in which no mouse button is down.
void mouse_key_off();

// Kind 0 a choice (the click effect); 1 cancel or error, 2 short, 3 long (the silent buzzer).
void beep(int kind);

// Clears the table, the items, the labels and the registry as at program start.
void window_table_state_clear();

}  // namespace vk
