// The campaign chooser, the start of a campaign and the start of each later campaign map.
#include <unistd.h>

#include <cstring>

#include "engine/step.h"
#include "flow/camp_script.h"
#include "flow/campaign.h"
#include "flow/flow_seam.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "flow/setup_menus.h"
#include "flow/title.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Set only by camp_table_build while campaign_init reads a script, after being zeroed just before;
// ST_INIT then uses it to find the player's side and to fill the roster's nation and stock.
int camp_nation = 0;

namespace {

// Menu rows stand at MENU_Y + 8 + ROW_STEP * i + 1, so with these numbers row 0 is at y 59 and row
// 2 at y 97.
constexpr int MENU_COL = 10;
constexpr int MENU_Y = 50;
constexpr int MENU_WIDTH = 30;
constexpr int ROW_STEP = 19;
// start_saved puts these flags into ui_flags whether or not the save worked.
constexpr uint16_t SETUP_REDRAW = UI_BREAK | UI_REDRAW_MAP | UI_REDRAW_SUB;

// Shown both when no campaign script opens and when a chosen campaign's script or first map cannot
// be read.
const char NO_MAP_TEXT[] = "マップファイルがありません";
const char SETUP_ERROR_TEXT[] = "マップの設定エラー";

// Where camp_menu stands: reading the campaigns' titles, showing that there are none, or
// waiting for a row.
enum camp_menu_step : int { MENU_NONE_FOUND = -1, MENU_SCAN = 0, MENU_WAIT = 1 };

// camp_menu: where it stands, where the chosen title goes, and its rows.
struct camp_menu_screen {
  camp_menu_step state = MENU_SCAN;
  char* title_out = nullptr;
  int count = 0;
  // number[i] is the campaign number of row i; only scripts that open get a row, so with scripts 2
  // and 5 present the rows hold 2 and 5.
  int16_t number[CAMP_COUNT] = {};
  char title[CAMP_COUNT][CAMP_TITLE_SIZE] = {};
};
// Kept between steps, so a resumed camp_menu goes straight to its waiting row instead of scanning
// again.
camp_menu_screen menu{};

// The start in progress.
enum StartState : int {
  ST_MENU,
  ST_READ,
  ST_INIT,
  ST_SIDE,
  ST_UNION,
  ST_PURCHASE,
  ST_NEXT_PLANES,
  ST_TROOPS,
  ST_DEPLOY_TROOPS,
  ST_DEPLOY_BASES,
  ST_SAVE,
  ST_MESSAGE,
  ST_CANCELLED = -1,  // a set-up screen was left: the start is given up
};
// The campaign start's own state, set when it starts.
struct camp_start_screen {
  // campaign_init starts at ST_MENU and passes through ST_PURCHASE; campaign_next starts at
  // ST_READ and takes ST_NEXT_PLANES in its place.
  int state = ST_MENU;
  int16_t drive = 0;
  int camp = 0;
  char title[CAMP_TITLE_LEN]{};
  // Filled only by campaign_next, which holds the read save here until its parts are copied out.
  camp_next_image image{};
};
// Shared by campaign_init and campaign_next, each resetting it on its first entry.
camp_start_screen start{};
// Chosen before each step that can fail, so whichever break reaches ST_MESSAGE shows the latest
// text.
const char* start_message = nullptr;

// The map and its army stand: the line map's pass, the player's view and both panes.
void map_ready() {
  line_map_prepare();
  // The line-map flag is cleared only after line_map_prepare has run with it.
  opt_block.view_flags &= static_cast<uint8_t>(~VIEW_LINE_MAP);
  side_clear();
  // Relies on side_take having set player_side first, as both callers do.
  side_bases_remove(opt_block.player_side);
  search_map_update(0);
  player_masks_update();
  map_pane_redraw();
  sub_map_draw();
}

void side_take(int side) {
  // Marks the side as taken, so camp_player_side_find's first pass would no longer pick it.
  side_table[side - 1].control = 1;
  opt_block.player_side = static_cast<int8_t>(side);
  player_masks_update();
}

// The set-up screens in their order; -1 from any of them ends the start.
bool setup_child(int state) {
  // When step_pop is false the screen is still open: false comes back and every caller returns at
  // once, leaving start.state unchanged so the same screen is entered again.
  step_push();
  int16_t r = 0;
  switch (state) {
    // union_list gives no result, so r stays 0 and this screen cannot cancel the start.
    case ST_UNION: union_list(); break;
    case ST_PURCHASE: r = plane_set_menu(1); break;
    case ST_NEXT_PLANES: r = plane_next_menu(); break;
    case ST_TROOPS: r = troop_set_menu(ROSTER_DEPLOYABLE); break;
    case ST_DEPLOY_TROOPS: r = unit_sel_menu(1); break;
    // ST_DEPLOY_BASES opens unit_sel_menu with 0, ST_DEPLOY_TROOPS with 1.
    default: r = unit_sel_menu(0); break;
  }
  if (!step_pop()) return false;
  // Both finished paths return true; a cancel travels only in start.state.
  if (r == -1) {
    start.state = ST_CANCELLED;
    return true;
  }
  return true;
}

// The end of a start, by the save of its army to TEMP.VKM. The end of the map takes the army back
// from that file, so a start whose file could not be written leaves no scenario set up: the title
// bar comes back instead of a START bar for a campaign that could not go on past its map.
int16_t start_saved(int16_t saved) {
  ui_flags = SETUP_REDRAW;
  // A save result of 0 makes the start succeed. Any other value clears the player side and redraws
  // the side panel, and -1 is returned.
  if (saved == 0) return 0;
  opt_block.player_side = 0;
  side_panel_draw();
  return -1;
}

}  // namespace

// Nation 0 matches nothing. Example: nation 3 on side 2 with control 1 and on side 5 with control
// 0 gives 5; if both had control 1 the second loop gives 2.
int camp_player_side_find(int nation) {
  if (nation == 0) return 0;
  for (int s = 1; s <= SIDE_COUNT; ++s)
    if (side_table[s - 1].nation == nation && side_table[s - 1].control == 0) return s;
  for (int s = 1; s <= SIDE_COUNT; ++s)
    if (side_table[s - 1].nation == nation) return s;
  return 0;
}

// Entries past the last one taken are not written here; ST_INIT zeroes the whole roster before
// calling.
void camp_stock_fill(camp_roster& roster, int nation) {
  int n = 0;
  for (int t = 1; t <= PLANE_TYPES && n < ROSTER_STOCKS; ++t) {
    const plane_list_rec& p = plane_list[t - 1];
    // Skips other nations' types, types with no planes, and types whose class_flags bit 0 is set.
    if (p.nation != nation || p.planes == 0 || (p.class_flags & 0x01)) continue;
    // With a start of year 1942, month 6, a type from 1942 month 6 or any earlier year is taken,
    // and one from 1942 month 7 is not.
    const bool available = p.year < map_hdr.start_year ||
                           (p.year == map_hdr.start_year && p.month <= map_hdr.start_month);
    if (!available) continue;
    roster_stock_rec& e = roster.stock[n++];
    std::memset(&e, 0, sizeof(e));
    e.type = static_cast<uint8_t>(t);
  }
}

// The drive is not used, and only FILE_MAP is accepted. The image is static, so every call reuses
// one buffer.
int camp_first_map_read(int, int number, int kind) {
  if (kind != FILE_MAP) return -1;
  static map_file_image image;
  if (map_file_read(number, image, nullptr) != FILE_READ_OK) return -1;
  file_hdr = image.hdr;
  // Exactly MAP_CELLS bytes of terrain go into search_map; campaign_init then copies them on to
  // terrain_map.
  std::memcpy(search_map, image.terrain, MAP_CELLS);
  std::memcpy(deploy_table, image.deploy, sizeof(deploy_table));
  return 0;
}

int16_t camp_menu(int, char* title_out) {
  step_begin();
  if (step_enter(ID_camp_menu)) {
    // Only the first entry resets the screen, so a resumed call keeps its rows and the caller's
    // title_out.
    menu = camp_menu_screen{};
    menu.title_out = title_out;
  }
  if (menu.state == MENU_SCAN) {
    for (int n = 1; n <= CAMP_COUNT; ++n) {
      const int fd = camp_script_open(n);
      if (fd < 0) continue;
      char* title = menu.title[menu.count];
      // A first line ended by ^Z or by the end of the file is still the title read.
      camp_line_read(fd, title, CAMP_TITLE_SIZE);
      ::close(fd);
      menu.number[menu.count++] = static_cast<int16_t>(n);
    }
    if (menu.count == 0) {
      menu.state = MENU_NONE_FOUND;
    } else {
      menu_box_open(MENU_COL, MENU_Y, MENU_WIDTH, menu.count);
      for (int i = 0; i < menu.count; ++i) {
        // The + 8 + 1 places each row's text inside the box opened just above.
        const int y = MENU_Y + 8 + ROW_STEP * i + 1;
        // A script whose first line is empty gets a centred placeholder row in place of its title.
        if (menu.title[i][0])
          text_put(MENU_COL + 1, y, menu.title[i], TEXT_MENU, 15);
        else
          text_put_centred(MENU_COL, y, "テーブルなし", MENU_WIDTH, TEXT_MENU, 7);
        text_last_item_set(window_base + i, 1);
      }
      menu.state = MENU_WAIT;
    }
  }
  // With no scripts the error window is shown, possibly over several steps, and the answer is
  // always -1.
  if (menu.state == MENU_NONE_FOUND) {
    step_push();
    error_window(NO_MAP_TEXT);
    if (!step_pop()) return -1;
    step_end();
    return -1;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  menu_box_close(MENU_COL, MENU_Y, MENU_WIDTH, menu.count);
  step_end();
  // A cancelled menu or any index outside the rows gives -1.
  if (r < 0 || r >= menu.count) return -1;
  // Copies CAMP_TITLE_LEN (32) bytes, so title_out must have room for 32.
  if (menu.title_out) std::memcpy(menu.title_out, menu.title[r], CAMP_TITLE_LEN);
  return menu.number[r];
}

// 0 comes back both while a screen is still open (step_pop false) and after a saved start; -1
// means the start was given up or failed.
int16_t campaign_init(int drive) {
  step_begin();
  if (step_enter(ID_campaign_init)) {
    start.state = ST_MENU;
    start.drive = static_cast<int16_t>(drive);
    // The deployment rules work on whatever roster_ptr points to, so it must point at this roster
    // before any set-up screen opens.
    roster_ptr = &roster_camp;
  }
  for (;;) {
    switch (start.state) {
      case ST_MENU: {
        step_push();
        std::memset(start.title, 0, sizeof(start.title));
        const int16_t camp = camp_menu(start.drive, start.title);
        if (!step_pop()) return 0;
        if (camp < 0) {
          step_end();
          return -1;
        }
        start.camp = camp;
        start.state = ST_READ;
        break;
      }
      case ST_READ: {
        // Zeroed first, so a failed build leaves no rows from an earlier campaign.
        std::memset(camp_table, 0, sizeof(camp_table));
        // Set before any attempt, so each break below lands in ST_MESSAGE with this text unless a
        // later line changes it.
        start_message = NO_MAP_TEXT;
        start.state = ST_MESSAGE;
        const int fd = camp_script_open(start.camp);
        if (fd < 0) break;
        camp_nation = 0;
        int other = 0;
        const int built = camp_table_build(fd, camp_table, &camp_nation, &other);
        ::close(fd);
        if (built == CAMP_BUILD_DATA_ERROR) start_message = "データにエラーがありました";
        if (built != CAMP_BUILD_OK) break;
        world_tables_clear();  // the deploy block read next is one of the world's tables
        // Row 1 of the table holds the campaign's first map.
        if (camp_first_map_read(start.drive, camp_table[1].map, FILE_MAP) != 0) break;
        // From here on the first map's header and terrain are the current map.
        map_hdr = file_hdr;
        std::memcpy(terrain_map, search_map, sizeof(terrain_map));
        // Campaign maps have no predefined base places: every base starts unplaced.
        std::memset(base_spot_table, 0, sizeof(base_spot_table));
        start.state = ST_INIT;
        break;
      }
      case ST_INIT: {
        step_push();
        const int16_t r = map_data_init();
        if (!step_pop()) return 0;
        start_message = SETUP_ERROR_TEXT;
        start.state = ST_MESSAGE;
        // On failure the player side is cleared before the message is shown.
        if (r == -1) {
          opt_block.player_side = 0;
          break;
        }
        // Rings and plans kept from an earlier game stay off through the set-up.
        view_overlays_off();
        const int side = camp_player_side_find(camp_nation);
        if (side == 0) {
          opt_block.player_side = 0;
          break;
        }
        side_take(side);
        camp_roster& r2 = roster_camp;
        // The roster is zeroed and then refilled field by field; camp_stock_fill depends on its
        // stock starting empty.
        std::memset(&r2, 0, sizeof(r2));
        // The chained assignments write the same value into the map header and the roster.
        map_hdr.camp = r2.camp = static_cast<uint8_t>(start.camp);
        map_hdr.map_no = r2.map_no = camp_table[1].map;
        r2.side = static_cast<uint8_t>(side);
        r2.nation = static_cast<uint8_t>(camp_nation);
        std::memcpy(r2.title, start.title, sizeof(r2.title));
        std::memcpy(map_hdr.camp_title, start.title, sizeof(map_hdr.camp_title));
        std::memcpy(r2.map_title, map_hdr.title, sizeof(r2.map_title));
        // Must come after map_hdr was copied from file_hdr, because availability uses the new
        // map's start year and month.
        camp_stock_fill(r2, camp_nation);
        map_ready();
        start.state = ST_UNION;
        break;
      }
      case ST_UNION:
      case ST_PURCHASE:
      case ST_TROOPS:
      case ST_DEPLOY_TROOPS:
      case ST_DEPLOY_BASES: {
        // Kept because setup_child may overwrite start.state with ST_CANCELLED.
        const int now = start.state;
        if (!setup_child(now)) return 0;
        if (start.state == ST_CANCELLED) {
          step_end();
          return -1;
        }
        if (now == ST_UNION) {
          // Once the union screen is left, search is switched back on and the detail view, if it
          // is on, is toggled off.
          opt_block.map_options &= static_cast<uint8_t>(~MAP_SEARCH_OFF);
          if (opt_block.view_flags & VIEW_DETAIL) view_detail_toggle();
        }
        // Example: ST_UNION goes to ST_PURCHASE, then to ST_TROOPS, ST_DEPLOY_TROOPS,
        // ST_DEPLOY_BASES and finally ST_SAVE.
        start.state = now == ST_UNION           ? ST_PURCHASE
                      : now == ST_PURCHASE      ? ST_TROOPS
                      : now == ST_TROOPS        ? ST_DEPLOY_TROOPS
                      : now == ST_DEPLOY_TROOPS ? ST_DEPLOY_BASES
                                                : ST_SAVE;
        break;
      }
      case ST_SAVE: {
        side_panel_draw();
        side_stats_init();
        step_push();
        const int16_t r = camp_unit_save(start.drive, &roster_camp);
        if (!step_pop()) return 0;
        step_end();
        return start_saved(r);
      }
      // Reached from ST_MESSAGE, and from any other value not handled above.
      default: {  // ST_MESSAGE
        step_push();
        error_window(start_message);
        if (!step_pop()) return 0;
        step_end();
        return -1;
      }
    }
  }
}

// number 0 reads the carry-over file and 1-10 a between-maps save. Only the next-map form of
// either is accepted.
int16_t campaign_next(int drive, int number) {
  step_begin();
  if (step_enter(ID_campaign_next)) {
    start.state = ST_READ;
    start.drive = static_cast<int16_t>(drive);
    roster_ptr = &roster_next;
    start.camp = number;
  }
  for (;;) {
    switch (start.state) {
      case ST_READ: {
        start.state = ST_MESSAGE;
        int got = FILE_NOT_FOUND;
        // Receives the full form of a save, which is then refused.
        static camp_full_image unused_full;
        if (start.camp == 0) {
          got = temp_file_read(start.image);
          start_message = "基本ファイルが読めません";
          // A carry-over file holding only a roster has no next map and counts as damaged.
          if (got == CAMP_FORM_ROSTER) got = FILE_DAMAGED;  // no next map in it
        } else {
          got = camp_file_read(start.camp, unused_full, start.image, nullptr);
          // A missing save reuses the no-map text; any other failure gets its own message.
          start_message = got == FILE_NOT_FOUND ? NO_MAP_TEXT : "読み込みに失敗しました";
          if (got == CAMP_FORM_FULL) got = FILE_DAMAGED;
        }
        if (got != CAMP_FORM_NEXT) break;
        start_message = SETUP_ERROR_TEXT;
        // A roster with nation 0 cannot find a side and is refused as a set-up error.
        if (start.image.roster.nation == 0) break;
        world_tables_clear();
        roster_next = start.image.roster;
        map_hdr = start.image.hdr;
        std::memcpy(terrain_map, start.image.terrain, sizeof(terrain_map));
        std::memcpy(deploy_table, start.image.deploy, sizeof(deploy_table));
        // As in campaign_init, every base starts unplaced.
        std::memset(base_spot_table, 0, sizeof(base_spot_table));
        std::memcpy(map_hdr.camp_title, roster_next.title, sizeof(map_hdr.camp_title));
        const int side = camp_player_side_find(roster_next.nation);
        if (side == 0) {
          opt_block.player_side = 0;
          break;
        }
        side_take(side);
        // The roster's side is replaced by the side found now, which can differ from the one
        // saved.
        roster_next.side = static_cast<uint8_t>(side);
        // Hex flags are cleared here; campaign_init leaves them as they were.
        std::memset(hex_flags, 0, sizeof(hex_flags));
        start.state = ST_INIT;
        break;
      }
      // There is no stock fill here: the roster's stock comes from the read save.
      case ST_INIT: {
        step_push();
        const int16_t r = map_data_init();
        if (!step_pop()) return 0;
        if (r == -1) {
          opt_block.player_side = 0;
          start_message = SETUP_ERROR_TEXT;
          start.state = ST_MESSAGE;
          break;
        }
        map_ready();
        start.state = ST_UNION;
        break;
      }
      case ST_UNION:
      case ST_NEXT_PLANES:
      case ST_TROOPS:
      case ST_DEPLOY_TROOPS:
      case ST_DEPLOY_BASES: {
        const int now = start.state;
        if (!setup_child(now)) return 0;
        if (start.state == ST_CANCELLED) {
          step_end();
          return -1;
        }
        if (now == ST_UNION) opt_block.map_options &= static_cast<uint8_t>(~MAP_SEARCH_OFF);
        start.state = now == ST_UNION           ? ST_NEXT_PLANES
                      : now == ST_NEXT_PLANES   ? ST_TROOPS
                      : now == ST_TROOPS        ? ST_DEPLOY_TROOPS
                      : now == ST_DEPLOY_TROOPS ? ST_DEPLOY_BASES
                                                : ST_SAVE;
        break;
      }
      case ST_SAVE: {
        // Unlike campaign_init, the side panel is not redrawn before the save.
        side_stats_init();
        step_push();
        const int16_t r = camp_unit_save(start.drive, &roster_next);
        if (!step_pop()) return 0;
        step_end();
        return start_saved(r);
      }
      default: {
        step_push();
        error_window(start_message);
        if (!step_pop()) return 0;
        step_end();
        return -1;
      }
    }
  }
}

}  // namespace vk
