// The SAVE screen of a single map: the ten GAMEnn.VKM slots over the main map pane, four rows at
// a time, each with the saved map's title, dates, terrain and description.
#include <algorithm>
#include <cstring>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/map_thumbnail.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "mapview/map_bars.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "toolkit/text_draw.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"
#include "world/game_loop.h"
#include "world/options.h"
#include "world/search.h"
#include "world/world.h"

namespace vk {

uint8_t game_slots[SAVE_SLOTS];
save_list_screen save_list{};

namespace {

constexpr int ROWS = 4;
constexpr int ROW_HEIGHT = 90;
constexpr int LIST_TOP = 34;
// The list pane's scroll bar, then its rows.
constexpr int ITEM_UP = FRAME_BAR_BACK, ITEM_DOWN = FRAME_BAR_ON, ITEM_TRACK = FRAME_BAR_TRACK;
constexpr int ITEM_ROW = LIST_PANE_ROWS;
constexpr int FIRST_MAX = SAVE_SLOTS - ROWS;  // the down button stops at the last four

// The list leaves the main pane to the map again; the terrain previews borrowed the search map.
void list_close() {
  window_level_pop();
  map_frame_draw(FRAME_TOP_CLEAR | FRAME_LEFT_CLEAR | FRAME_OUTLINES, 0);
  search_map_update(0);
  map_pane_redraw();
}

void rows_draw() {
  scroll_bar_v_draw(save_list.first, SAVE_SLOTS, ROWS, window_base + ITEM_TRACK);
  save_slot_list_draw(save_list.drive, save_list.first, game_slots);
}

void free_slot_cross(int x1, int y1, int x2, int y2, int colour) {
  rect_draw(x1, y1, x2, y2, colour);
  line_draw(x1, y1, x2, y2, colour);
  line_draw(x2, y1, x1, y2, colour);
}

void used_slot_draw(int drive, int number, int y) {
  uint32_t stamp = 0;
  if (save_header_read(drive, number, &stamp) != 0) {
    text_put(27, y + 1, "マップ読み込み失敗", 2, 10);
    text_last_invert();
    return;
  }
  const map_header& h = file_hdr;
  text_field_put(27, y + 2, h.title, 30, 0, 0, 15);
  text_last_invert();
  const int16_t dates[6] = {static_cast<int16_t>(h.start_year + 1900), h.start_month, h.start_day,
                            static_cast<int16_t>(h.year + 1900),       h.month,       h.day};
  // The dates' ink starts a row below the row's frame, lit or not, and ends a row above the
  // file time's.
  template_draw_array(57, y + 2, "0000/@@/@@-0000/@@/@@", dates, TEXT_SMALL_FONT, 7);
  text8_last_invert();
  const int16_t time[5] = {
      static_cast<int16_t>((stamp >> 25) + 1980), static_cast<int16_t>((stamp >> 21) & 0x0F),
      static_cast<int16_t>((stamp >> 16) & 0x1F), static_cast<int16_t>((stamp >> 11) & 0x1F),
      static_cast<int16_t>((stamp >> 5) & 0x3F)};
  template_draw_array(57, y + 10, "0000-@@-@@ 00:@@", time, TEXT_SMALL_FONT, 15);
  text8_last_invert();
  map_thumbnail_draw(19, y + 18, search_map);
  for (int j = 0; j < 4; ++j) {
    if (h.desc[j][0] == 0) continue;
    text_field_put(28, y + 18 + 18 * j, h.desc[j], sizeof(h.desc[j]), 0, 0, 7);
    text_last_invert();
  }
}

}  // namespace

void game_slots_read(int drive) {
  for (int i = 0; i < SAVE_SLOTS; ++i)
    game_slots[i] = file_listed(drive, i + 1, FILE_GAME) ? static_cast<uint8_t>(i + 1) : 0;
}

int save_header_read(int, int number, uint32_t* stamp) {
  if (number < 1 || number > SAVE_SLOTS) return -1;
  // Read as the load list reads it, so that both lists tell a damaged file alike.
  static game_file_image image;
  if (game_file_read(number, image, stamp) != FILE_READ_OK) return -1;
  file_hdr = image.hdr;
  std::memcpy(search_map, image.terrain, MAP_CELLS);
  return 0;
}

void save_slot_list_draw(int drive, int first, const uint8_t* table) {
  for (int r = 0; r < ROWS; ++r) {
    const int i = first + r;
    const int y = LIST_TOP + ROW_HEIGHT * r;
    box_fill_xy(145, y + 2, 630, y + ROW_HEIGHT - 2, 0);
    box_last_invert();
    if (i < 0 || i >= SAVE_SLOTS) continue;
    template_draw(19, y + 2, "GAME@@", 0, 15, i + 1, 0, 0, 0);
    text_last_invert();
    thumb_slot = static_cast<int16_t>(r);
    if (table[i] == 0) {
      free_slot_cross(153, y + 18, 217, y + 82, 7);
      draw_page_work(1);
      free_slot_cross(153, y + 18, 217, y + 82, 8);
      draw_page_work(0);
    } else {
      used_slot_draw(drive, i + 1, y);
    }
  }
}

int16_t drive_select(int, int) {
  return opt_block.map_drive;
}

int16_t map_save(int drive) {
  step_begin();
  if (step_enter(ID_map_save)) {
    save_list = save_list_screen{};
    save_list.drive = drive;
  }
  for (;;) {
    switch (save_list.state) {
      case SAVE_OPEN:
        game_slots_read(save_list.drive);
        list_pane_open(ROWS, ROW_HEIGHT);
        save_list.first = 0;
        rows_draw();
        save_list.state = SAVE_SELECT;
        break;
      case SAVE_SELECT: {
        step_push();
        const int16_t r = window_menu(-1);
        if (!step_pop()) return -1;
        if (r < 0) {
          list_close();
          step_end();
          return -1;
        }
        if (r == ITEM_UP) {
          save_list.first =
              static_cast<int16_t>(save_list.first >= ROWS ? save_list.first - ROWS : 0);
          rows_draw();
        } else if (r == ITEM_DOWN) {
          if (save_list.first < FIRST_MAX)
            save_list.first = static_cast<int16_t>(std::min(save_list.first + ROWS, FIRST_MAX));
          rows_draw();
        } else if (r == ITEM_TRACK) {
          save_list.state = SAVE_DRAG;
        } else if (r >= ITEM_ROW && r < ITEM_ROW + ROWS) {
          const int slot = save_list.first + r - ITEM_ROW;
          save_list.state =
              game_save_write(save_list.drive, slot + 1) == 0 ? SAVE_DONE : SAVE_FAILED;
        }
        break;
      }
      case SAVE_DRAG: {
        step_push();
        const int16_t p =
            view_area_yroll(save_list.first, SAVE_SLOTS, ROWS, window_base + ITEM_TRACK);
        if (!step_pop()) return -1;
        if (p >= 0 && p != save_list.first) {
          save_list.first = p;
          rows_draw();
        }
        save_list.state = SAVE_SELECT;
        break;
      }
      case SAVE_FAILED:
        step_push();
        message("セーブ失敗しました", 50, 14);
        if (!step_pop()) return -1;
        // The slot that failed is shown as it is now; the list stays for another try.
        game_slots_read(save_list.drive);
        rows_draw();
        save_list.state = SAVE_SELECT;
        break;
      default:
        step_push();
        message("セーブできました", 10, 13);
        if (!step_pop()) return -1;
        opt_block.save_drive = static_cast<uint8_t>(save_list.drive);
        ui_flags |= UI_BREAK;
        list_close();
        step_end();
        return 0;
    }
  }
}

}  // namespace vk
