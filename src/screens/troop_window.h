// What the two command windows of a troop share: the panel with its items, the cross-hair over
// the troop, the data windows and map moves behind the panel's fields, and the handling of a
// click on another object of the map. Each window keeps one troop_win_rec and runs the routine
// of its pending call as a child through troop_win_run.
#pragma once
#include <cstdint>

#include "mapview/map_view.h"

namespace vk {

// Items of the command windows (relative to their level).
enum troop_win_item : int {
  TW_ITEM_TYPE = 3,
  TW_ITEM_LEVEL = 5,
  TW_ITEM_NAME = 6,
  TW_ITEM_MISSION = 7,
  TW_ITEM_DAMAGE = 9,
  TW_ITEM_FUEL_RETURN = 10,
  TW_ITEM_RADIUS = 11,
  TW_ITEM_TARGET = 12,
  TW_ITEM_TAKE_OFF = 13,
  TW_ITEM_SPEED = 16,
  TW_ITEM_FUEL = 17,
  TW_ITEM_RANGE = 19,
  TW_ITEM_WEAPON_FIRST = 20,
  TW_ITEM_WEAPON_LAST = 23,
  TW_ITEM_FATIGUE = 24,
  TW_ITEM_PLAN_FUEL = 25,
  TW_ITEM_DETAIL = 26,
  TW_ITEM_LINE = 27,
  // The map screen's entries (MAP_ITEM_*) close the window's items.
  TW_ITEM_MAIN = 28,
  TW_ITEM_SUB = TW_ITEM_MAIN + MAP_ITEM_SUB,
  TW_ITEM_SCALE = TW_ITEM_MAIN + MAP_ITEM_SCALE,
  TW_ITEM_HBAR = TW_ITEM_MAIN + MAP_ITEM_HSCROLL,
  TW_ITEM_VBAR = TW_ITEM_MAIN + MAP_ITEM_VSCROLL,
};
static_assert(TW_ITEM_VBAR + 1 == TW_ITEM_MAIN + MAP_SCREEN_ITEMS);

// Routines a command window runs as its child.
enum tw_child : int {
  TWC_NONE,
  TWC_WAIT_KEY,  // def_time_mouse_key(a)
  TWC_UNIT_DATA,
  TWC_LEVEL,
  TWC_DATA,
  TWC_SPEED,
  TWC_FUEL,
  TWC_WEAPON,
  TWC_TIRED,
  TWC_PLAN_FUEL,
  TWC_SUB_MAP,
  TWC_MAIN_DRAG,
  TWC_XROLL,
  TWC_YROLL,
  TWC_POINT_MENU,
  TWC_TROOP_WINDOW,
  TWC_BASE_WINDOW,
  TWC_SALVO_WINDOW,
  TWC_TOWN_WINDOW,
  TWC_UFO_WINDOW,
  TWC_ROUTE_CHECK,
  TWC_DAMAGE,
  TWC_FUEL_RETURN,
  TWC_RADIUS,
  TWC_OFF_MENU,
  TWC_MISSION,
  TWC_ERROR,
  TWC_TARGET,
  TWC_POINT_SEL_MENU,
  TWC_TIME,
  TWC_COURSE,
  TWC_COUNT,
  TWC_ESCORT,
  TWC_MISSION_POINT,
};

// Redraw requests worked off after each action.
enum tw_bit : int {
  TW_ROUTE = 0x01,
  TW_FIELD = 0x02,
  TW_SUBMAP = 0x04,
  TW_STORE = 0x08,
  TW_COUNT = 0x10,
};

// States of the command windows; a window's own states follow TWS_OWN.
enum troop_win_step : int {
  TWS_OPEN,
  TWS_DEAD,
  TWS_CROSS,
  TWS_MENU,
  TWS_CHILD,
  TWS_AFTER,
  TWS_OWN
};

struct troop_win_rec {
  int state = 0;
  int index = 0;
  int flag = 0;
  int last = -1;
  int bits = 0;
  tw_child child = TWC_NONE;
  int a = 0, b = 0, c = 0, d = 0;
  const char* text = "";
  int cross_x = -1, cross_y = -1;  // the cross-hair point; -1 none
  int waits = 0;
};

// What each window does in the states both share.
struct troop_win_ops {
  const int* lit_fields;          // the highlighted panel fields, ended by -1
  void (*opened)();               // after the panel is up (may be null)
  void (*dead_closed)();          // a troop without aircraft: after the click (may be null)
  void (*chosen)(int item);       // an item was clicked
  bool (*child_done)(int16_t r);  // a child ended; false when the window has closed
  bool (*leave)();                // the right button; true when the routine has ended
  void (*after)();                // the requests after an action
};

// Runs the shared states of w until the routine must wait, has ended, or w is in a state of
// its own: false in that last case only.
bool troop_win_states(troop_win_rec& w, const troop_win_ops& ops);

// The panel, its items, the tool buttons and the map items, and the highlighted fields (a list
// ended by -1). False for a troop without aircraft (only the panel is there then).
bool troop_win_open(troop_win_rec& w, int index, int flag, const int* lit_fields);
// The cross-hair over the troop while its wait runs.
void troop_win_cross_draw(const troop_win_rec& w);
// Runs w's pending child once: its result (0 for routines without one).
int16_t troop_win_run(troop_win_rec& w);
// Sets w's child for the panel and map items both windows share; false for other items.
bool troop_win_common_item(troop_win_rec& w, int item);
// Results of troop_win_common_done.
enum troop_win_done : int { TWD_OTHER, TWD_DONE, TWD_CLOSED };
// After a child both windows share ended with result r: thresholds and radius stored (the
// radius with `radius_bits`), the route again on a line map, an object picked on the map
// opened or, for an own troop, the window closed (TWD_CLOSED; the routine has ended).
troop_win_done troop_win_common_done(troop_win_rec& w, int16_t r, int radius_bits);
// The hex under the pointer of a main map click; false off the map.
bool troop_win_click_hex(int* hx, int* hy);
// After point_menu: the object's window as w's next child, or a request to close for an own
// troop picked. Returns true when the window must close for the picked troop.
bool troop_win_object(troop_win_rec& w, int16_t picked);
// After an object window: true when it picked an own troop.
bool troop_win_own_picked();
// The window closes: picked_kind from return_town, the panel stored, the level closed, the map
// redrawn on a line map. `clear_pick` false keeps the own troop picked.
void troop_win_close(bool clear_pick);
// The first requests after each action: store, route, panel field (the window does the rest).
void troop_win_requests(troop_win_rec& w);
bool line_map_on();
bool detail_on();

}  // namespace vk
