// The list menu and the lists behind it: the player's troops (sortable), the spotted enemy
// troops, airports, bases, production, factories, the troop distribution map, the building
// counts, the weather and the about box. Lists hold table index + 1 per row, 0 for no entry.
#pragma once
#include <cstdint>

#include "world/town.h"
#include "world/troop.h"

namespace vk {

// Rows a list of each table can hold: every troop, every building, every base.
constexpr int TROOP_LIST_MAX = TROOP_COUNT;
constexpr int TOWN_LIST_MAX = TOWN_COUNT;
constexpr int BASE_LIST_MAX = 100;

// The sort key of the troop list (0 table order, 1 airport, 2 mission, 3 type, 4 level) and its
// first visible row; both kept for the whole run.
enum troop_sort : int16_t {
  TROOP_SORT_SLOT = 0,
  TROOP_SORT_AIRPORT = 1,
  TROOP_SORT_MISSION = 2,
  TROOP_SORT_TYPE = 3,
  TROOP_SORT_LEVEL = 4,
};
extern int16_t unit_list_key;
extern int16_t unit_list_first;

// The player's troops in the order of unit_list_key into list (160 bytes, cleared first); the
// side argument is not looked at. Returns their number.
int troop_list_build(int side, uint8_t* list);
// The enemy troops the player's side sees on the map, in table order; their number.
int spotted_list_build(uint8_t* list);

// The bases the base list shows: the player's, then the known ones of the other sides that
// still have elements; their number.
int base_list_build(uint8_t* list);
// Daily output of a factory in tenths of an aircraft and the development points it adds a day.
int factory_output(const town_rec& f);
int factory_dev_points(const town_rec& f);
// Whether a building code is a big factory or factory of side s.
bool is_factory_of(uint8_t code, int side);

// Colour of a list-menu entry: 9 for one that needs a player side while there is none, else
// 15; and the entry drawn centred in the menu's width.
int list_menu_entry_colour(int entry);
void list_menu_entry_draw(int col, int y, int entry);
// list_menu and qb_logo, which the command bars open, are declared with the bars' calls
// (flow/flow_seam.h).
// The screens of the list menu (step routines).
void unit_list();
void ununit_list();
void troop_window2(int index);
// 0 when an airport was chosen for its window, -1 otherwise.
int16_t airport_list();
void base_list();
void store_unit_list();
void factory_list();
void all_troop_map();
void town_list();
void weather_list(int col, int y);

}  // namespace vk
