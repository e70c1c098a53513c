// The player's settings as one list: every setting the option block keeps across runs, with the
// row of OPTION1 or OPTION2 that changes it, what the option file may hold for it and whether the
// next run takes it back. The screens draw and change their rows from it; the option file is
// checked and read back from it. A new setting is one entry here (and its bit in
// world/options.h); the screens need code only for a new kind of row.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/options.h"

namespace vk {

// The screen whose row changes a setting; NONE for a setting kept but changed elsewhere (the map
// view's buttons, the view origin, the sound device).
enum class option_screen : uint8_t { NONE, OPTION1, OPTION2 };

enum class option_kind : uint8_t {
  FLAG,    // one bit, switched by a click on its row; value_text[1] shown when set, [0] clear
  BITS,    // bits switched on a sub-menu; the row shows one letter per bit, lit when set
  NUMBER,  // a value in low-high, typed into the number input beside the row
  CHOICE,  // (byte & mask) >> shift is one of the names, chosen from a box beside the row
  LOOK,    // a battle display (three bits of the mask: show, automatic, real-time view)
  FREE,    // bits the file may hold in any state and the next run does not take
};

// The sub-menu a row opens, or what else its choice does after its value changed.
enum class option_sub : uint8_t {
  NONE,
  MAP_LOOK,  // the map is drawn again (hex frame, clouds)
  SEARCH,    // every object shown or only the detected ones: the map is drawn again
  MUSIC,     // the music stops or plays the last request again
  FEATURES,  // the line map's layers
  LABELS,    // the line map's labels
  REPORTS,   // the report categories shown as pop-ups
  STOP,      // the stop interval
  TURN,      // the turn mode
  LOOK,      // the battle display box
  INPUT,     // the number input
};

// When a row refuses its choice (a beep) and shows its value in green.
enum class option_lock : uint8_t {
  NONE,
  NO_MIDI,   // no MIDI device: the music row shows "なし"
  CAMPAIGN,  // a campaign map decides detection itself
};

struct option_def {
  option_screen screen;
  const char* name;  // the row's name, and the title of its number input; nullptr: no row
  size_t offset;     // the setting's byte in opt_rec
  uint8_t mask;      // its bits in that byte
  option_kind kind;
  uint8_t low, high;              // NUMBER and CHOICE: the values allowed
  bool carried;                   // the next run takes it from the file
  bool in_real_time;              // the real-time phase's OPTION1 shows the row
  option_sub sub;                 // what its choice opens or does
  option_lock lock;               //
  int8_t value_col;               // the value's column from the box's; CHOICE, LOOK: centred
  uint8_t value_width;            // from there in this width when not 0
  const char* const* value_text;  // FLAG: clear, set; BITS: one letter a bit; CHOICE: the names
  int16_t sub_y;                  // the sub-menu's top from the box's; OPTION_SUB_BESIDE
};

// A sub-menu opens beside its row, 10 pixels above it.
constexpr int16_t OPTION_SUB_BESIDE = -1;

extern const option_def option_defs[];
extern const int option_def_count;

// Row `index` of a screen as it is shown (the real-time phase leaves out some of OPTION1's), or
// nullptr beyond its last row; and the number of rows shown.
const option_def* option_row(option_screen screen, int index, bool real_time);
int option_row_total(option_screen screen, bool real_time);
// The row of the screens whose choice opens sub; nullptr when none does.
const option_def* option_def_of(option_sub sub);
// The setting's value in the block: (byte & mask) >> the mask's lowest bit.
int option_value(const option_def& d, const opt_rec& block);
// The same value put back into the block.
void option_value_set(const option_def& d, opt_rec& block, int value);
// The top of the sub-menu or input of row `row` of a box whose top is y.
int option_sub_top(const option_def& d, int y, int row);

}  // namespace vk
