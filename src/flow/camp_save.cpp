// Saving a campaign map: the army of the carry-over file and the world tables into one of the ten
// CAMPnn.VKM slots, chosen on a one-line-per-slot menu.
#include <cstring>

#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

camp_slot_rec camp_slots[SAVE_SLOTS];

namespace {

constexpr int MENU_COL = 10, MENU_Y = 100, MENU_WIDTH = 56, MENU_FIRST_Y = 109;

enum CampSaveState : int {
  CAMP_SAVE_CHOOSE,
  CAMP_SAVE_WRITTEN,
  CAMP_SAVE_REFUSED,
  CAMP_SAVE_NOT_CREATED,
  CAMP_SAVE_NOT_WRITTEN,
};
enum CampMenuState : int { CAMP_MENU_OPEN, CAMP_MENU_WAIT };

// The campaign save screen's own state, set when it starts.
struct camp_save_screen {
  int state = CAMP_SAVE_CHOOSE;
  const char* refusal = nullptr;  // why a save cannot be made, before a slot is chosen
  int drive = 0;
  camp_next_image temp{};  // the carry-over file as read
  char path[FILE_NAME_LEN]{};
};
camp_save_screen save_screen{};
// The slot menu's own state, set when it opens.
struct camp_slot_menu_screen {
  int state = CAMP_MENU_OPEN;
  int drive = 0;
};
camp_slot_menu_screen slot_menu{};

// One slot's file: its roster's campaign and nation and its header's title when the file is
// whole in either form of a campaign save; marked damaged when it is listed but cannot be read,
// and left free when it is not listed. Read into images of its own: the carry-over file read
// before the menu, the next map's header and its terrain all stay as they are.
void camp_slot_take(int drive, int number, camp_slot_rec& out) {
  if (!file_listed(drive, number, FILE_CAMP)) return;
  static camp_full_image full;
  static camp_next_image next;
  uint32_t stamp = 0;
  const int form = camp_file_read(number, full, next, &stamp);
  if (form < 0) {
    out.damaged = 1;
    return;
  }
  const camp_roster& roster = form == CAMP_FORM_FULL ? full.roster : next.roster;
  const map_header& hdr = form == CAMP_FORM_FULL ? full.game.hdr : next.hdr;
  out.camp = roster.camp;
  out.nation = roster.nation;
  out.year = static_cast<uint8_t>(stamp >> 25);
  out.month = static_cast<uint8_t>((stamp >> 21) & 0x0F);
  out.day = static_cast<uint8_t>((stamp >> 16) & 0x1F);
  out.hour = static_cast<uint8_t>((stamp >> 11) & 0x1F);
  out.minute = static_cast<uint8_t>((stamp >> 5) & 0x3F);
  std::memcpy(out.title, hdr.title, sizeof(out.title));
}

void camp_slots_read(int drive) {
  for (int i = 0; i < SAVE_SLOTS; ++i) {
    camp_slots[i] = camp_slot_rec{};
    camp_slot_take(drive, i + 1, camp_slots[i]);
  }
}

void camp_rows_draw() {
  for (int i = 0; i < SAVE_SLOTS; ++i) {
    const camp_slot_rec& s = camp_slots[i];
    const int y = MENU_FIRST_Y + 19 * i;
    const int item = window_base + i;
    if (s.damaged) {
      text_put(20, y, "マップ読み込み失敗", TEXT_MENU, 10);
      text_last_item_set(item, 1);
      continue;
    }
    if (s.camp == 0) {
      text_put(20, y, "未 使 用", 9, 15);
      text_last_item_set(item, 1);
      continue;
    }
    const int nation = s.nation <= NATION_COUNT ? s.nation : 0;
    text_put(11, y, nation_names[nation], TEXT_MENU, 15);
    text_last_item_set(item, 1);
    text_field_put(20, y, s.title, 30, 0, TEXT_MENU, 15);
    text_last_label_add(item);
    const int16_t time[5] = {static_cast<int16_t>(s.year + 1980), s.month, s.day, s.hour, s.minute};
    template_draw_array(50, y, "00-@@-@@ 00:@@", time, 0, 15);
    text_last_label_add(item);
  }
}

}  // namespace

int16_t camp_save_menu(int drive) {
  step_begin();
  if (step_enter(ID_camp_save_menu)) {
    slot_menu = camp_slot_menu_screen{};
    slot_menu.drive = drive;
  }
  if (slot_menu.state == CAMP_MENU_OPEN) {
    camp_slots_read(slot_menu.drive);
    menu_box_open(MENU_COL, MENU_Y, MENU_WIDTH, SAVE_SLOTS);
    camp_rows_draw();
    slot_menu.state = CAMP_MENU_WAIT;
  }
  step_push();
  const int16_t r = window_menu(-1);
  if (!step_pop()) return -1;
  menu_box_close(MENU_COL, MENU_Y, MENU_WIDTH, SAVE_SLOTS);
  step_end();
  return r >= 0 && r < SAVE_SLOTS ? r : -1;
}

int16_t camp_map_save(int drive) {
  step_begin();
  if (step_enter(ID_camp_map_save)) {
    save_screen = camp_save_screen{};
    save_screen.drive = drive;
    // Without the army of the carry-over file there is nothing whole to save; a roster that
    // names no campaign would make a save that no list shows.
    const int got = temp_file_read(save_screen.temp);
    save_screen.refusal = got < 0 ? "基本ファイルが読めません"
                          : save_screen.temp.roster.title[0] == 0 ? "セーブに失敗しました"
                                                                  : nullptr;
    save_screen.state = save_screen.refusal ? CAMP_SAVE_REFUSED : CAMP_SAVE_CHOOSE;
  }
  for (;;) {
    switch (save_screen.state) {
      case CAMP_SAVE_CHOOSE: {
        step_push();
        const int16_t slot = camp_save_menu(save_screen.drive);
        if (!step_pop()) return -1;
        if (slot < 0) {
          step_end();
          return -1;
        }
        file_name_make(save_screen.drive, slot + 1, FILE_CAMP, save_screen.path);
        // The full form is told from the between-maps form by a side of 1-4 in its roster.
        const int side = opt_block.player_side;
        save_screen.temp.roster.side = static_cast<uint8_t>(side);
        const int written =
            side >= 1 && side <= SIDE_COUNT
                ? camp_save_write(save_screen.drive, slot + 1, save_screen.temp.roster)
                : FILE_NOT_CREATED;
        save_screen.state = written == FILE_WRITE_OK      ? CAMP_SAVE_WRITTEN
                            : written == FILE_NOT_CREATED ? CAMP_SAVE_NOT_CREATED
                                                          : CAMP_SAVE_NOT_WRITTEN;
        break;
      }
      case CAMP_SAVE_WRITTEN:
        step_push();
        message("セーブできました", 10, 13);
        if (!step_pop()) return -1;
        step_end();
        return 0;
      case CAMP_SAVE_REFUSED:
        step_push();
        error_window(save_screen.refusal);
        if (!step_pop()) return -1;
        step_end();
        return -1;
      default:
        // The writer replaces the slot only once the whole file is written, so a failure leaves
        // the old save as it was.
        step_push();
        if (save_screen.state == CAMP_SAVE_NOT_WRITTEN)
          error_window("セーブに失敗しました");
        else
          errors_window("マップファイル", save_screen.path, "が書けません");
        if (!step_pop()) return -1;
        step_end();
        return -1;
    }
  }
}

}  // namespace vk
