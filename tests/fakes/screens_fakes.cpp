// The command and information screens' routines that the folders below them call: the
// replenishment of the half-day upkeep (no reserve), the development window, the music, the pick
// list of a hex and the object windows and menus (each ends at once).
#include "fakes.h"
#include "flow/flow_seam.h"
#include "mapview/mapview_seam.h"
#include "world/world_seam.h"

namespace vk {

int16_t picked_kind = 0;
int16_t picked_index = 0;
int16_t return_town = 0;

int troop_reform(int) {
  return -1;
}

int troop_airport_assign(int) {
  return -1;
}

void quantity_ok(int16_t) {
  fakes::step_routine_done(ID_quantity_ok);
}

int music_play(int) {
  return 0;
}

void music_stop() {}

int16_t point_menu(int, int, int) {
  fakes::step_routine_done(ID_point_menu);
  return -1;
}

void missail_window(int) {
  fakes::step_routine_done(ID_missail_window);
}

void town_window(int) {
  fakes::step_routine_done(ID_town_window);
}

void ufo_window(int) {
  fakes::step_routine_done(ID_ufo_window);
}

void troop_window(int) {
  fakes::step_routine_done(ID_troop_window);
}

void base_window(int) {
  fakes::step_routine_done(ID_base_window);
}

void base_menu(int, int) {
  fakes::step_routine_done(ID_base_menu);
}

void troop_menu(int, int) {
  fakes::step_routine_done(ID_troop_menu);
}

void troop_menuS(int, int) {
  fakes::step_routine_done(ID_troop_menuS);
}

void unit_data_window(int, int) {
  fakes::step_routine_done(ID_unit_data_window);
}

void union_list() {
  fakes::step_routine_done(ID_union_list);
}

void list_menu(int, int) {
  fakes::step_routine_done(ID_list_menu);
}

void option_menu(int, int) {
  fakes::step_routine_done(ID_option_menu);
}

void game_option_menu(int, int) {
  fakes::step_routine_done(ID_game_option_menu);
}

void fillup_menu(int, int) {
  fakes::step_routine_done(ID_fillup_menu);
}

void qb_logo() {}

}  // namespace vk
