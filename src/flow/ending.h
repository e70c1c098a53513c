// The results browser at the end of a map: its outcome, the pages of its seven tabs and the
// production a map won early still makes.
#pragma once
#include <cstdint>

namespace vk {

// The outcome for the player.
enum EndOutcome : int16_t {
  END_LOST = 0,       // a single map, or a campaign map with no troop left
  END_WON = 1,        // a single map
  END_CAMP_LOST = 2,  // a campaign map
  END_CAMP_WON = 3,
};
enum EndTab : int {
  TAB_TEXT = 0,
  TAB_GRAPH = 1,
  TAB_ELITE = 2,
  TAB_STOCK = 3,
  TAB_SAVE = 4,
  TAB_NEXT = 5,
  TAB_END = 6,
  TAB_COUNT = 7,
};
constexpr int ENDING_BANKS = 21;
constexpr int ENDING_PALETTE_SIZE = ENDING_BANKS * 48;  // ENDINGP.VKD
constexpr int ELITE_ROWS = 13;

extern int16_t ending_outcome;
extern uint8_t ending_wiped_out;  // a lost campaign map left no troop with aircraft
extern uint8_t ending_palettes[ENDING_PALETTE_SIZE];

// The nation whose pictures and palette banks a side of nation n shows (1-5); 0 the neutral.
int ending_picture_nation(int n);
// Whether a tab can be chosen for the outcome and the next map.
bool ending_tab_open(int tab);
// One whole tab page on the drawing page; the palette bank that goes with it.
int ending_page_draw(int tab);
void ending_photo_show(int col, int y, int photo);
void ending_text_draw(int block);
void ending_graph_page();
void ending_elite_page();
void ending_stock_page();
void ending_next_map_page();
// "００００年００月００日": the map's start date plus days; days -1 the next map's start.
void ending_date_draw(int col, int y, int days, int flags, int colour);
void ending_fade_out(int delay);
// The production of the days left in the period, for the player's side.
void remaining_production_add();
// The troops of the elite page, best level first (up to 14 collected).
int ending_elite_collect(int16_t* out, int max);

}  // namespace vk
