// The set-up before play: aircraft purchase and factory assignment, factories picked on the map,
// troop organisation, and the deployment of troops on airports and of positions on the map.
// Every screen works on the army record in use (roster_ptr) and on the world tables.
#pragma once
#include <cstddef>
#include <cstdint>

#include "flow/auto_deploy.h"
#include "flow/game_files.h"
#include "flow/title.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"

namespace vk {

constexpr int BUY_LIST_SIZE = 64;
constexpr int PRESET_TYPES = STOCK_COUNT;
constexpr int DEPLOY_CELLS = 64;
constexpr int DEPLOY_CELLS_SHOWN = 60;
constexpr int AIRPORT_SLOTS = 4;
constexpr int BUY_COUNT_MAX = 9999;

enum buy_mode : uint8_t { BUY_NEW = 0, BUY_PROD = 1, BUY_DEV = 2, BUY_PLAN = 3 };
// The mode of the organisation screen.
enum org_mode : int16_t {
  ORG_NONE = 0,
  ORG_NEW = 1,
  ORG_CONVERT = 2,
  ORG_CANCEL = 3,
  ORG_NAME = 4
};
// Modes of the deployment screen.
enum deploy_mode : int { DEPLOY_BASES = 0, DEPLOY_TROOPS = 1 };
// Results of unit_pount_sel.
enum pount_result : int16_t { POUNT_NONE = -1, POUNT_REMOVED = 1, POUNT_PLACED = 2 };

#pragma pack(push, 1)
// One aircraft type of the purchase and factory lists.
struct buy_rec {
  uint8_t type;    // aircraft type id; 0 = empty entry
  uint8_t status;  // BUY_*
  uint16_t count;  // bought, or held in reserve between maps
  uint16_t dev;    // development left; 0 = available
  uint8_t big;     // big factories assigned
  uint8_t small;   // factories assigned
};
#pragma pack(pop)
static_assert(sizeof(buy_rec) == 8);
static_assert(offsetof(buy_rec, status) == 1 && offsetof(buy_rec, count) == 2);
static_assert(offsetof(buy_rec, dev) == 4 && offsetof(buy_rec, big) == 6);
static_assert(offsetof(buy_rec, small) == 7);

extern const char* const buy_status_names[4];
extern buy_rec buy_list[BUY_LIST_SIZE];
extern buy_rec next_buy_list[BUY_LIST_SIZE];
// Free factories of the side while a factory screen runs, and which left panel shows them
// (1 purchase, 2 between maps).
extern uint8_t free_factory_count;
extern int16_t buy_panel_mode;
// The cells of the deployment screen: army-record entry + 1 or base_table index + 1.
extern uint8_t deploy_cells[DEPLOY_CELLS];
// Terrain codes 0..23 on which a position may stand.
extern const uint8_t base_terrain_ok[24];
// preset_types, the scenario's types of the player's stock, and static_exit_menu, the EXIT
// pop-up of every set-up screen, are the title screen's: flow/title.h.

// --- factories of the player's side (codes 8s + 27 and 8s + 28)
bool is_big_factory(const town_rec& b, int side);
bool is_factory(const town_rec& b, int side);
// Every free factory of the player's side gets HEX_MARK.
void free_factories_mark();

// --- the type list
int buy_list_build(buy_rec* list);
int factory_auto_assign(buy_rec* list);
int factory_counts_recount(buy_rec* list);
// The roster entries that could not take a type (the console line was written); 0 normally.
int buy_list_commit(const buy_rec* list);
int factory_types_count(const buy_rec* list);
// The NEXT checks of the purchase screen in their order: the index of the failing message
// (-1 all passed) of buy_next_messages; materials_left says the materials would buy more.
int buy_next_check(const buy_rec* list, int32_t materials, bool need_purchase,
                   bool* materials_left);
extern const char* const buy_next_messages[3];

// --- screens (step routines): 0 after NEXT, -1 after the EXIT pop-up (or when the set-up was
// abandoned). Purchase for a single map (mode 0) or a campaign start (1); organisation of up to
// n troops; deployment of troops onto airports (mode 1) or of ground positions onto the map (0).
int16_t plane_set_menu(int mode);
int16_t troop_set_menu(int n);
int16_t unit_sel_menu(int mode);
int16_t plane_next_menu();
int16_t plane_unit_bye(int col, int y, int type, int count, int32_t* materials);
void buy_panel_draw(int32_t materials, int free, int total, int registered);
void prod_panel_draw(int free, int total, int registered);
// "００００日 ０００pt" of a development.
void dev_time_draw(int col, int y, int dev, int rate);

int16_t factry_menu(int entry, buy_rec* list);
int16_t factry_point_sel(int hx, int hy, int entry, buy_rec* list);
int16_t factry_set_off(int building);
void free_count_draw();

int16_t troop_init_menu(int entry);
int16_t troop_plane_cheng(int entry);
int16_t troop_disband(int entry);
int16_t troop_rename(int entry);
int16_t unit_spare_menu(int side_index, int* stock_index);
void troop_data_window2(int entry);
// The first stock entry of the army record with the type; -1 none.
int roster_stock_find(int type);
// Aircraft for a troop of `planes` from the first stock entry of the type: what it gives.
int roster_stock_take(int type, int planes);

int16_t unit_pount_sel(int hx, int hy, int mode, int selected, uint8_t* cells);
int16_t troop_map_set(int entry, int hx, int hy);
int16_t troop_auto_station(uint8_t* cells);
int airports_mark(int side);
int side_stock_fill();
// The first free troop slot of the player's side, -1 none; the first free slot of the building
// at a hex, -1 none (its index in *building).
int troop_slot_free();
int airport_slot_find(int hx, int hy, int* building);
// Takes troop slot `slot` off the map: the army-record entry, the troop record and the airport;
// false (nothing changed) for a troop of no army-record entry.
bool troop_remove(int slot);
// Draws cell k of the deployment grid again from what it holds.
void troop_cell_redraw(int cell);
void base_cell_redraw(int cell);
void troops_clear();
void bases_clear();
int bases_unplaced_count();

// --- the list screens' frame: 16 rows 21 px apart from y 55 over the main pane
constexpr int SETUP_ROWS = 16;
constexpr int SETUP_ROW_TOP = 55;
constexpr int SETUP_ROW_STEP = 21;
// A new level with the command bar over the blank pane (its lit look on the work page when
// lit_page) and the vertical scroll bar from up_item on.
void setup_list_open(const char* words, int up_item, bool lit_page);
// A list screen's items after its bar of `words` with EXIT: the scroll bar's up arrow (the
// up_item it opens with), its down arrow and track, and the first row item.
struct setup_list_items {
  int up, down, track, rows;
};
constexpr setup_list_items setup_list_items_of(const char* words) {
  const int up = top_bar_items(BAR_EXIT, words);
  return {up, up + FRAME_BAR_ON, up + FRAME_BAR_TRACK, up + map_frame_items(FRAME_VBAR)};
}
// The level closed and the map frame back; the map pane drawn again when pane is set.
void setup_list_close(bool pane);
// Row r's box cleared with its number (none when 0); the text y of the row.
int setup_row_begin(int r, int number);

}  // namespace vk
