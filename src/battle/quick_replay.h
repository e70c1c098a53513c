// The run of one quick battle window: open, panels, pause, the building's hits, the strikes on
// the elements in the order they were decided, and close. Only one window runs at a time.
#pragma once
#include <cstdint>

#include "battle/quick_windows.h"

namespace vk {

constexpr int STRIKES_MAX = 160;

// One party shown in the window: its copy (lowered as the hits are replayed) and where its
// panel stands.
struct quick_party_rec {
  fight_side rec;
  int offset;    // panel column from the window's column
  int grid_top;  // set when the panel is drawn
  bool rest_line;
  uint8_t sim_hp[FIGHT_ELEMENTS];  // strengths while the strikes are worked out
};

struct strike_rec {
  uint8_t party;
  uint8_t element;
  uint8_t damage;
};

struct quick_run_rec {
  int state;
  quick_place* place;
  int width, height, hx, hy;
  bool pause;
  int column, top;
  quick_party_rec parties[2];
  strike_rec strikes[STRIKES_MAX];
  int strike_count, strike_next;
  bool flash_open;
  // The building under fire: kind, strength, hits so far, the row of its panel, its bar.
  int town, strength, hits, g, bar_x, bar_w, next;
};
extern quick_run_rec quick;

// First frame of a window.
void quick_begin(quick_place& place, int width, int height, int hx, int hy, bool pause);
// A party of the window with its panel column from the window's column.
void quick_party(int party, const fight_side& rec, int offset, bool rest_line);
// Whether an element still has strength while the strikes are worked out.
bool quick_alive(int party, int element);
// The next strike; lowers the element's strength for the strikes after it.
void strike_add(int party, int element, int damage);
// A damage that lands (neither none nor evaded).
inline bool lands(uint8_t damage) {
  return damage != 0 && damage != HIT_EVADED;
}
// The building's panel at the window's column + offset, ready for its hits.
void quick_town(int town, int strength, int offset, int bar_w);
// One landed hit on the building: the count, the strength and the bar.
void quick_town_hit(int damage);

// Every frame of a window after its first: the panels are drawn by `panels` once the window is
// open; `building` (may be null) replays the building's hits and returns true when done.
void quick_run(void (*panels)(), bool (*building)());

}  // namespace vk
