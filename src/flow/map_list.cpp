// The file list over the main map pane: four rows of 90 pixels with the thumbnail, dates and
// description of each file, scrolling by pages, and the load of the chosen file by its kind.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "flow/campaign.h"
#include "flow/map_init.h"
#include "flow/map_thumbnail.h"
#include "flow/save_files.h"
#include "flow/title.h"
#include "mapview/line_map.h"
#include "mapview/map_bars.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/search.h"

namespace vk {

namespace {

constexpr int ROWS = 4;
constexpr int ROW_HEIGHT = 90;
constexpr int LIST_TOP = 34;
// The list pane's scroll bar, then its rows.
constexpr int ITEM_UP = FRAME_BAR_BACK, ITEM_DOWN = FRAME_BAR_ON, ITEM_TRACK = FRAME_BAR_TRACK;
constexpr int ITEM_ROW = LIST_PANE_ROWS;
constexpr int FRAME_AFTER_LIST = FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES;

enum : int16_t {
  LS_OPEN,       // the list is built
  LS_SELECT,     // window_menu running
  LS_DRAG,       // the scroll bar is dragged
  LS_MAP_INIT,   // map_data_init running
  LS_NEW_GAME,   // step_init running
  LS_GAME_LOAD,  // game_data_load running
  LS_CAMP_NEXT,  // campaign_next running
  LS_ARMY,       // camp_unit_check running
  LS_LOADED,     // a row was loaded: stay or close
};

// The map list's own state, set when it opens.
struct map_list_screen {
  int16_t state = LS_OPEN;
  int16_t drive = 0;
  int16_t count = 0;
  int16_t kind = 0;
  int16_t first = 0;
  int16_t position = 0;
  int16_t lit = -1;  // the item clicked last, still in its lit look
  uint32_t stamp = 0;
};
map_list_screen list{};

int track_entry() {
  return window_base + ITEM_TRACK;
}

void list_open() {
  list_pane_open(ROWS, ROW_HEIGHT);
  scroll_bar_v_draw(list.first, list.count, ROWS, track_entry());
  map_list_draw(list.drive, list.first, list.kind);
  list.lit = -1;
}

void list_redraw() {
  scroll_bar_v_draw(list.first, list.count, ROWS, track_entry());
  map_list_draw(list.drive, list.first, list.kind);
}

// The list level goes and the map comes back around it.
void list_close() {
  window_level_pop();
  map_frame_draw(FRAME_AFTER_LIST, 0);
}

// A drawn text and its lit look on the work page.
void text_lit_put(int col, int y, const char* text, int flags, int colour) {
  text_put(col, y, text, flags, colour);
  text_last_invert();
}

void field_lit_put(int col, int y, const char* text, int len, int colour) {
  char field[64];
  const int n =
      len < static_cast<int>(sizeof(field)) - 1 ? len : static_cast<int>(sizeof(field)) - 1;
  std::memcpy(field, text, n);
  field[n] = 0;
  text_lit_put(col, y, field, TEXT_MENU, colour);
}

// The frame of a row without a file: 64 x 64 and crossed; darker in the lit look.
void empty_frame_draw(int y) {
  const int x1 = 153, y1 = y + 18, x2 = x1 + 63, y2 = y1 + 63;
  for (int page = 0; page < 2; ++page) {
    const int colour = page == 0 ? 7 : 8;
    draw_page_work(page);
    rect_draw(x1, y1, x2, y2, colour);
    line_draw(x1, y1, x2 + 1, y2 + 1, colour);
    line_draw(x2, y1, x1 - 1, y2 + 1, colour);
  }
  draw_page_work(0);
}

void description_draw(int y) {
  for (int j = 0; j < 4; ++j)
    field_lit_put(28, y + 18 + 18 * j, file_hdr.desc[j], sizeof(file_hdr.desc[j]), 7);
}

void thumbnail_draw(int row, int y) {
  thumb_slot = static_cast<int16_t>(row);
  map_thumbnail_draw(19, y + 18, search_map);
}

void map_row_draw(int row, int number, int y) {
  template_draw(19, y + 2, "MAP00 0000/00/00", TEXT_MENU, COLOUR_WHITE, number,
                file_hdr.start_year + 1900, file_hdr.start_month, file_hdr.start_day);
  text_last_invert();
  field_lit_put(36, y + 2, file_hdr.title, 30, COLOUR_WHITE);
  thumbnail_draw(row, y);
  description_draw(y);
}

void save_row_draw(int row, int number, int y, bool between_maps, int kind) {
  if (kind == LIST_GAMES)
    template_draw(19, y + 2, "GAME00", TEXT_MENU, COLOUR_WHITE, number, 0, 0, 0);
  else
    template_draw(19, y + 2, "CAMP00", TEXT_MENU, between_maps ? 10 : 14, number, 0, 0, 0);
  text_last_invert();
  field_lit_put(27, y + 2, file_hdr.title, 30, COLOUR_WHITE);
  const int16_t dates[6] = {
      static_cast<int16_t>(file_hdr.start_year + 1900), file_hdr.start_month, file_hdr.start_day,
      static_cast<int16_t>(file_hdr.year + 1900),       file_hdr.month,       file_hdr.day};
  // The dates' ink starts a row below the row's frame, lit or not, and ends a row above the
  // file time's.
  template_draw_array(57, y + 2, "0000/@@/@@-0000/@@/@@", dates, TEXT_SMALL_FONT, COLOUR_WHITE);
  text8_last_invert();
  const uint32_t s = list.stamp;
  const int16_t when[5] = {
      static_cast<int16_t>(((s >> 25) & 0x7F) + 1980), static_cast<int16_t>((s >> 21) & 0x0F),
      static_cast<int16_t>((s >> 16) & 0x1F), static_cast<int16_t>((s >> 11) & 0x1F),
      static_cast<int16_t>((s >> 5) & 0x3F)};
  template_draw_array(57, y + 10, "0000-@@-@@ 00:@@", when, TEXT_SMALL_FONT, COLOUR_WHITE);
  text8_last_invert();
  thumbnail_draw(row, y);
  description_draw(y);
}

// The world after a saved game could not be taken: nothing half-read stays, no side is chosen.
void load_refused() {
  opt_block.player_side = 0;
  world_tables_clear();
}

void loaded_flags_set() {
  ui_flags = UI_BREAK | UI_REDRAW_MAP | UI_REDRAW_SUB | UI_GO;
  view_overlays_off();
}

}  // namespace

void line_map_prepare() {
  line_map_render(0, 0, 0, 0, 0, 0, opt_block.line_map_features, LINE_PRECOMPUTE);
}

void map_list_draw(int drive, int first, int kind) {
  text_log_reset();
  for (int r = 0; r < ROWS; ++r) {
    const int p = first + r;
    const int y = LIST_TOP + ROW_HEIGHT * r;
    const int entry = window_base + ITEM_ROW + r;
    window_rect_box(entry, 0, 0);
    box_last_invert();
    text_log_mark(r);
    if (p < 0 || p >= file_numbers_count) {
      empty_frame_draw(y);
      continue;
    }
    const int number = file_number_at(p);
    const int got = file_preview_read(drive, p, kind, &list.stamp);
    if (got < 0) {
      text_lit_put(19, y + 1, "マップ読み込み失敗", 2, 10);
      continue;
    }
    // The row's texts are kept in the text log as they are drawn.
    text_log_on = 1;
    if (kind == LIST_MAPS)
      map_row_draw(r, number, y);
    else
      save_row_draw(r, number, y, got == 1, kind == LIST_GAMES ? LIST_GAMES : LIST_CAMPS);
    text_log_on = 0;
  }
}

namespace {

// The item clicked in the list: a page or drag of the scroll bar, or a row to load. False when
// the step is over for this frame, or the list was closed (the step then ended).
bool list_pick(int16_t r) {
  if (r < 0) {
    list_close();
    search_map_update(0);
    map_pane_redraw();
    step_end();
    return false;
  }
  const bool scrolls = list.count > ROWS;
  if (r == ITEM_UP || r == ITEM_DOWN) {
    if (!scrolls) return false;
    const int last_first = list.count - ROWS;
    int first = list.first + (r == ITEM_UP ? -ROWS : ROWS);
    if (first > last_first) first = last_first;
    if (first < 0) first = 0;
    list.first = static_cast<int16_t>(first);
    list_redraw();
    return false;
  }
  if (r == ITEM_TRACK) {
    if (!scrolls) {
      beep(1);
      return false;
    }
    list.state = LS_DRAG;
    return true;
  }
  if (r < ITEM_ROW || r >= ITEM_ROW + ROWS) return false;
  list.position = static_cast<int16_t>(list.first + r - ITEM_ROW);
  // A row without a file loads nothing.
  if (list.position >= list.count) {
    beep(1);
    return false;
  }
  if (list.kind == LIST_MAPS) {
    // A map that cannot be read leaves the list as it is.
    if (scenario_file_take(list.drive, list.position) != 0) return false;
    list.state = LS_MAP_INIT;
  } else if (list.kind == LIST_UNITS) {
    list_close();
    list.state = LS_ARMY;
  } else {
    list.state = LS_GAME_LOAD;
  }
  return true;
}

// A new map was set up (r 0) or refused; a refused map leaves no player side behind.
void map_init_done(int16_t r) {
  if (r != 0) {
    beep(1);
    opt_block.player_side = 0;
    map_pane_redraw();
    list.state = LS_LOADED;
    ui_flags |= UI_BREAK | UI_REDRAW_SUB;
    side_panel_draw();
    view_overlays_off();
    return;
  }
  line_map_prepare();
  opt_block.save_drive = static_cast<uint8_t>(list.drive);
  list.state = LS_NEW_GAME;
}

void new_game_ready() {
  side_stats_init();
  side_panel_draw();
  ui_flags |= UI_BREAK | UI_REDRAW_SUB;
  view_overlays_off();
  list.state = LS_LOADED;
}

// A saved game or campaign was read (r 0), refused, or is a campaign between maps (r 1).
void game_loaded(int16_t r) {
  if (r == 1 && list.kind == LIST_CAMPS) {
    list.state = LS_CAMP_NEXT;
    return;
  }
  if (r == 0) {
    opt_block.save_drive = static_cast<uint8_t>(list.drive);
    line_map_prepare();
    if (list.kind == LIST_CAMPS) opt_block.map_options &= static_cast<uint8_t>(~MAP_SEARCH_OFF);
  } else {
    load_refused();
  }
  loaded_flags_set();
  list.state = LS_LOADED;
}

// After a load the list stays for another pick unless the load asked to leave; then it closes.
// True when the list was closed and the step ended.
bool list_leave() {
  if (!(ui_flags & UI_BREAK)) {
    list.state = LS_SELECT;
    return false;
  }
  list_close();
  map_scroll_thumbs_draw();
  search_map_update(0);
  step_end();
  return true;
}

}  // namespace

int16_t map_load(int drive, int count, int kind) {
  step_begin();
  if (step_enter(ID_map_load)) {
    list.drive = static_cast<int16_t>(drive);
    list.count = static_cast<int16_t>(count);
    list.kind = static_cast<int16_t>(kind);
    list.first = 0;
    list.state = LS_OPEN;
  }
  for (;;) {
    switch (list.state) {
      case LS_OPEN:
        list_open();
        list.state = LS_SELECT;
        break;
      case LS_SELECT: {
        step_push();
        const int16_t r = window_menu(list.lit);
        if (!step_pop()) return -1;
        list.lit = r;
        if (!list_pick(r)) return -1;
        break;
      }
      case LS_DRAG: {
        step_push();
        const int16_t p = view_area_yroll(list.first, list.count, ROWS, track_entry());
        if (!step_pop()) return -1;
        if (p >= 0 && p != list.first) {
          list.first = p;
          list_redraw();
        }
        list.state = LS_SELECT;
        return -1;
      }
      case LS_MAP_INIT: {
        step_push();
        const int16_t r = map_data_init();
        if (!step_pop()) return -1;
        map_init_done(r);
        break;
      }
      case LS_NEW_GAME:
        step_push();
        step_init();
        if (!step_pop()) return -1;
        new_game_ready();
        break;
      case LS_GAME_LOAD: {
        step_push();
        const int16_t r = game_data_load(list.drive, list.position, list.kind, &list.stamp);
        if (!step_pop()) return -1;
        game_loaded(r);
        break;
      }
      case LS_CAMP_NEXT: {
        step_push();
        const int16_t r = campaign_next(list.drive, file_number_at(list.position));
        if (!step_pop()) return -1;
        if (r == -1) opt_block.player_side = 0;
        loaded_flags_set();
        list.state = LS_LOADED;
        break;
      }
      case LS_ARMY:
        step_push();
        camp_unit_check(list.drive, file_number_at(list.position));
        if (!step_pop()) return -1;
        // The list opens again as it first did, at its start.
        list.first = 0;
        list.state = LS_OPEN;
        break;
      case LS_LOADED:
        if (!list_leave()) return -1;
        return 0;
      default: list.state = LS_OPEN; break;
    }
  }
}

}  // namespace vk
