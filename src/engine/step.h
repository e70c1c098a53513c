// The step stack: every screen and multi-frame action is a routine re-entered on every game
// step until it ends itself. Each level records whether its routine is new, running or done.
//
// The protocol of every routine:
//   step_begin();
//   if (step_enter(ID_routine)) { state = 0; read arguments; }
//   switch (state) { ... }
// and around each child call:  step_push(); child(...); if (!step_pop()) return;
#pragma once
#include <cstdint>

namespace vk {

constexpr int STEP_LEVELS = 40;
constexpr int ROUTINE_NAME_LEN = 30;

// step_phase values
enum step_status : int { STEP_FREE = 0, STEP_RUN = 1, STEP_NEW = 11, STEP_DONE = 12 };
// step_state values
enum level_status : char { LEVEL_NONE = 0, LEVEL_PUSHED = 1, LEVEL_ENTERED = 2 };

extern int step_depth;
extern int step_phase[STEP_LEVELS];
extern char step_state[STEP_LEVELS];
extern int step_id[STEP_LEVELS];
extern int step_pending;

// The protocol's calls run several times on every game step, and almost always take their
// plain path: a level within the stack, a routine going on with its work, a child that has not
// ended. That path is written here to be inlined into the routines; everything else (a new
// routine, a freed level, every error) goes through the full calls below, which do as the plain
// path does where it applies.
int step_begin_full();
int step_enter_full(int routine_id);
int step_pop_full();
void step_push_full();
// How many levels from the bottom the overbooking check has been through since their ids last
// changed; only step.cpp writes it.
extern int step_ids_checked;

// First statement of every routine: a push must be pending.
inline int step_begin() {
  if (step_pending == 0 || step_depth < 0 || step_depth >= STEP_LEVELS) return step_begin_full();
  step_pending = 0;
  if (step_state[step_depth] == LEVEL_PUSHED) step_state[step_depth] = LEVEL_ENTERED;
  return 0;
}
// Second statement: 1 on the routine's first frame (the id is recorded), 0 afterwards.
inline int step_enter(int routine_id) {
  if (step_depth >= 0 && step_depth < STEP_LEVELS && step_state[step_depth] == LEVEL_ENTERED &&
      step_phase[step_depth] != STEP_FREE && step_phase[step_depth] != STEP_NEW)
    return 0;
  return step_enter_full(routine_id);
}
// A parent's call right before it calls its child. Its plain path: the child's level is
// already busy (the child goes on with its work) and the overbooking check has been through it.
inline void step_push() {
  const int child = step_depth + 1;
  if (child >= 0 && child < STEP_LEVELS && step_phase[child] != STEP_FREE &&
      step_ids_checked > child) {
    step_pending = 1;
    step_depth = child;
    return;
  }
  step_push_full();
}
// A parent's call right after its child returns: 1 when the child has ended itself.
inline int step_pop() {
  if (step_pending == 0 && step_depth > 0 && step_depth < STEP_LEVELS &&
      step_phase[step_depth] != STEP_DONE) {
    --step_depth;
    return 0;
  }
  return step_pop_full();
}
// A routine ends itself; deeper levels are freed.
void step_end();
// Empties the stack: every routine starts afresh on the next step.
void step_reset();
// Reports a routine that runs on two levels of the current chain at once.
void step_overbook_check();
// The nesting error: one "sub error" box, then the program ends after the frame.
void step_error();

// Routine ids: the index of each routine's name in routine_names.
enum RoutineId : int {
  ID_vlk_main = 0,
  ID_airport_list,
  ID_alart_serchi,
  ID_all_troop_map,
  ID_attack_unit_sel,
  ID_attack_window_close,
  ID_attack_window_open,
  ID_attacking,
  ID_base_data_window,
  ID_base_fire,
  ID_base_fire_check,
  ID_base_list,
  ID_base_menu,
  ID_base_window,
  ID_bombing,
  ID_camp_end,
  ID_camp_map_save,
  ID_camp_menu,
  ID_camp_save_menu,
  ID_camp_unit_check,
  ID_camp_unit_save,
  ID_campaign_init,
  ID_campaign_next,
  ID_campmap_menu,
  ID_collect,
  ID_command_off_menu,
  ID_command_to_point,
  ID_course_menu,
  ID_crash,
  ID_damage_map,
  ID_damage_revel,
  ID_def_suji_input,
  ID_def_time_mouse_key,
  ID_empty_rebel,
  ID_end_check,
  ID_ending_main,
  ID_errors_window,
  ID_error_window,
  ID_escort_check,
  ID_escort_fight,
  ID_exit_menu,
  ID_factory_list,
  ID_factry_menu,
  ID_factry_point_sel,
  ID_factry_set_off,
  ID_fight_to_missail,
  ID_fight_wait,
  ID_fighting,
  ID_fillup_menu,
  ID_fhighting_look_menu,
  ID_game,
  ID_game_data_load,
  ID_game_disp_init,
  ID_game_loop,
  ID_game_option_menu,
  ID_game_stop_menu,
  ID_lfmap_open,
  ID_line_flag_menu,
  ID_line_name_menu,
  ID_list_menu,
  ID_load_map_num_get,
  ID_main_map_menu,
  ID_map_data_init,
  ID_map_load,
  ID_map_save,
  ID_map_saveE,
  ID_map_select,
  ID_map_select2,
  ID_map_tebl_now,
  ID_maps_load,
  ID_menu1,
  ID_menu_aon,
  ID_menu_aonS,
  ID_menu2,
  ID_menu_main,
  ID_message,
  ID_message_read,
  ID_missail_attack,
  ID_missail_move,
  ID_missail_window,
  ID_misson_count,
  ID_misson_fuel_window,
  ID_misson_point_menu,
  ID_mouse_key_off,
  ID_move_point_end,
  ID_next_map_read,
  ID_next_menu,
  ID_opening_main,
  ID_option_menu,
  ID_plane_cheng,
  ID_plane_next_menu,
  ID_plane_set_menu,
  ID_plane_unit_bye,
  ID_player_sel_menu,
  ID_point_menu,
  ID_point_sel,
  ID_point_sel_menu,
  ID_quantity_ok,
  ID_real_attack,
  ID_real_bomb,
  ID_real_fight,
  ID_real_miss_fire,
  ID_report,
  ID_report_menu,
  ID_route_check_map,
  ID_save_menu,
  ID_setup_main,
  ID_shell_main,
  ID_solomap_menu,
  ID_speed_attack,
  ID_speed_base_fire,
  ID_speed_bomb,
  ID_speed_fight,
  ID_speed_miss_fire,
  ID_speed_town_fire,
  ID_qb_logo,
  ID_start_menu,
  ID_start_menu_m,
  ID_static_exit_menu,
  ID_step_init,
  ID_store_unit_auto_set,
  ID_store_unit_list,
  ID_sub_map_menu,
  ID_take_off,
  ID_time_input,
  ID_tiredness_window,
  ID_town_fire,
  ID_town_fire_check,
  ID_town_list,
  ID_town_window,
  ID_troop_auto_set,
  ID_troop_auto_station,
  ID_troop_data_window,
  ID_troop_data_window2,
  ID_troop_fuel_window,
  ID_troop_init_menu,
  ID_troop_level_window,
  ID_troop_map_set,
  ID_troop_menu,
  ID_troop_menuS,
  ID_troop_move,
  ID_troop_plane_cheng,
  ID_troop_set_menu,
  ID_troop_speed_window,
  ID_troop_weapon_window,
  ID_troop_window,
  ID_troop_window2,
  ID_turn_stop_menu,
  ID_ufo_window,
  ID_union_list,
  ID_unit_auto_set,
  ID_unit_command_menu,
  ID_unit_data_list,
  ID_unit_data_window,
  ID_unit_fill_up,
  ID_unit_list,
  ID_unit_look,
  ID_unit_missail_shoot,
  ID_unit_pount_sel,
  ID_unit_return_up,
  ID_unit_sel_menu,
  ID_unit_spare_menu,
  ID_unit_spare_menu_f,
  ID_unit_type_chenge,
  ID_units_sel,
  ID_units_sel2,
  ID_ununit_list,
  ID_user_unit_return,
  ID_user_tmpe_data_save,
  ID_view_area_box,
  ID_view_area_xroll,
  ID_view_area_yroll,
  ID_view_map_xroll,
  ID_view_map_yroll,
  ID_war_situation,
  ID_weather_list,
  ID_window_menu,
  ID_yes_no_menu,
  ID_yes_no_menu2,
  // A battle view of the game's own has its routine above; one added since shares this id (views
  // run one at a time, each the child of the rule that decided its engagement).
  ID_battle_view,
  ID_COUNT
};
// The game's own routines keep their numbers; a new one is added after them, before ID_COUNT,
// and its name at the end of routine_names below.
static_assert(ID_game == 50 && ID_shell_main == 107 && ID_yes_no_menu2 == 178);
constexpr int ROUTINE_COUNT = ID_COUNT;

// Each routine's name by its id, in the order of RoutineId; only the overbooking message reads
// it. A new routine adds its id above and its name here, both after the game's own.
//
// The routines keep the names the game's code gave them, spelling included, so that a name found
// in a message or a trace leads straight to its routine. Those that are not plain English:
//   troop = an air unit; base = a ground position (guns, radar, missile site); town = any
//   building on the map (city, factory, refinery, port, airport); unit = an aircraft type or a
//   troop, as the routine's own words say.
//   vlk_main = the real-time phase; setup_main = the planning phase (not the set-up before play,
//   which runs under menu_main); step_init = the set-up of a new single map; game = the game step.
//   menu_aon, menu_aonS = the planning phase's and the title's command bars; menu1, menu2 = the
//   real-time phase's and the set-up's command bars.
//   alart_serchi = a scrambled troop's search for its target; ufo = a radar contact not yet
//   identified; missail = missile; misson = mission; fhighting = fighting; factry = factory.
//   suji = number (def_suji_input: the number input); yroll, xroll = vertical, horizontal scroll.
//   speed_* = the quick battle result windows; real_* = the full-screen battle views;
//   lfmap = the ground scene under a full-screen battle view.
//   damage_revel, empty_rebel = the damage and fuel return levels; cheng, chenge = change;
//   bye = buy; pount = point; tebl = table; tmpe = temporary; saveE = the save at a map's end.
//   union_list = the side overview; qb_logo = the about box; tiredness = fatigue.
inline constexpr char routine_names[ROUTINE_COUNT][ROUTINE_NAME_LEN] = {
    "vlk_main",
    "airport_list",
    "alart_serchi",
    "all_troop_map",
    "attack_unit_sel",
    "attack_window_close",
    "attack_window_open",
    "attacking",
    "base_data_window",
    "base_fire",
    "base_fire_check",
    "base_list",
    "base_menu",
    "base_window",
    "bombing",
    "camp_end",
    "camp_map_save",
    "camp_menu",
    "camp_save_menu",
    "camp_unit_check",
    "camp_unit_save",
    "campaign_init",
    "campaign_next",
    "campmap_menu",
    "collect",
    "command_off_menu",
    "command_to_point",
    "course_menu",
    "crash",
    "damage_map",
    "damage_revel",
    "def_suji_input",
    "def_time_mouse_key",
    "empty_rebel",
    "end_check",
    "ending_main",
    "errors_window",
    "error_window",
    "escort_check",
    "escort_fight",
    "exit_menu",
    "factory_list",
    "factry_menu",
    "factry_point_sel",
    "factry_set_off",
    "fight_to_missail",
    "fight_wait",
    "fighting",
    "fillup_menu",
    "fhighting_look_menu",
    "game",
    "game_data_load",
    "game_disp_init",
    "game_loop",
    "game_option_menu",
    "game_stop_menu",
    "lfmap_open",
    "line_flag_menu",
    "line_name_menu",
    "list_menu",
    "load_map_num_get",
    "main_map_menu",
    "map_data_init",
    "map_load",
    "map_save",
    "map_saveE",
    "map_select",
    "map_select2",
    "map_tebl_now",
    "maps_load",
    "menu1",
    "menu_aon",
    "menu_aonS",
    "menu2",
    "menu_main",
    "message",
    "message_read",
    "missail_attack",
    "missail_move",
    "missail_window",
    "misson_count",
    "misson_fuel_window",
    "misson_point_menu",
    "mouse_key_off",
    "move_point_end",
    "next_map_read",
    "next_menu",
    "opening_main",
    "option_menu",
    "plane_cheng",
    "plane_next_menu",
    "plane_set_menu",
    "plane_unit_bye",
    "player_sel_menu",
    "point_menu",
    "point_sel",
    "point_sel_menu",
    "quantity_ok",
    "real_attack",
    "real_bomb",
    "real_fight",
    "real_miss_fire",
    "report",
    "report_menu",
    "route_check_map",
    "save_menu",
    "setup_main",
    "shell_main",
    "solomap_menu",
    "speed_attack",
    "speed_base_fire",
    "speed_bomb",
    "speed_fight",
    "speed_miss_fire",
    "speed_town_fire",
    "qb_logo",
    "start_menu",
    "start_menu_m",
    "static_exit_menu",
    "step_init",
    "store_unit_auto_set",
    "store_unit_list",
    "sub_map_menu",
    "take_off",
    "time_input",
    "tiredness_window",
    "town_fire",
    "town_fire_check",
    "town_list",
    "town_window",
    "troop_auto_set",
    "troop_auto_station",
    "troop_data_window",
    "troop_data_window2",
    "troop_fuel_window",
    "troop_init_menu",
    "troop_level_window",
    "troop_map_set",
    "troop_menu",
    "troop_menuS",
    "troop_move",
    "troop_plane_cheng",
    "troop_set_menu",
    "troop_speed_window",
    "troop_weapon_window",
    "troop_window",
    "troop_window2",
    "turn_stop_menu",
    "ufo_window",
    "union_list",
    "unit_auto_set",
    "unit_command_menu",
    "unit_data_list",
    "unit_data_window",
    "unit_fill_up",
    "unit_list",
    "unit_look",
    "unit_missail_shoot",
    "unit_pount_sel",
    "unit_return_up",
    "unit_sel_menu",
    "unit_spare_menu",
    "unit_spare_menu_f",
    "unit_type_chenge",
    "units_sel",
    "units_sel2",
    "ununit_list",
    "user_unit_return",
    "user_tmpe_data_save",
    "view_area_box",
    "view_area_xroll",
    "view_area_yroll",
    "view_map_xroll",
    "view_map_yroll",
    "war_situation",
    "weather_list",
    "window_menu",
    "yes_no_menu",
    "yes_no_menu2",
    "battle_view",
};
// A routine added to RoutineId without its name here leaves the last name empty.
static_assert(routine_names[ROUTINE_COUNT - 1][0] != 0, "every routine id has its name");

}  // namespace vk
