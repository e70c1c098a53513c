// The player's army at the end of a campaign map: topped up from the reserve, carried into the
// campaign record and written for the next map, or saved to a slot between maps.
#include <cstdio>
#include <cstring>

#include "engine/hooks.h"
#include "engine/step.h"
#include "flow/camp_progress.h"
#include "flow/flow_seam.h"
#include "flow/game_files.h"
#include "flow/save_files.h"
#include "flow/save_slots.h"
#include "mapview/common_menus.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Set to 1 by map_saveE once a between-maps save is written; nothing in this file clears it.
int16_t ending_saved = 0;
// Holds the bank last passed to ending_palette_select, or 0 when that bank was outside 0-20.
int16_t ending_bank = 0;

namespace {

constexpr int16_t STOCK_MAX = 9999;
constexpr uint16_t DEV_JUST_DONE = 0xFFFF;
constexpr int ROSTER_LEVEL_MAX = 9;  // what a campaign record holds

// A troop is the player's only when a player side is set, so with player_side 0 no troop matches,
// even one whose side field is 0.
bool player_troop(const troop_rec& t) {
  return opt_block.player_side != 0 && t.side == opt_block.player_side;
}

// Side numbers run from 1 to SIDE_COUNT and index side_table from 0; any other player_side gives
// null, which makes the callers below stop early.
side_rec* player_side_rec() {
  const int s = opt_block.player_side;
  return s >= 1 && s <= SIDE_COUNT ? &side_table[s - 1] : nullptr;
}

// The carry-over file as user_unit_return reads it; its roster is edited in place and then copied
// whole into roster_temp.
camp_next_image returned;

}  // namespace

// Troops with no aircraft are neither topped up nor counted, and only the first stock entry of the
// troop's type is used. Example: a troop with 3 of 12 aircraft wants 9; with 5 in stock it gets 5,
// leaving the stock at 0 and the troop at 8.
int roster_troops_refill() {
  side_rec* side = player_side_rec();
  if (!side) return 0;
  int alive = 0;
  for (troop_rec& t : troop_table) {
    if (!player_troop(t) || t.planes == 0) continue;
    if (t.planes < t.planes_max) {
      for (stock_rec& s : side->stock) {
        if (s.type != t.type) continue;
        int give = t.planes_max - t.planes;
        if (s.count < give) give = s.count;
        if (give < 0) give = 0;
        int left = s.count - give;
        s.count = static_cast<int16_t>(left < 0 ? 0 : left > STOCK_MAX ? STOCK_MAX : left);
        t.planes = static_cast<uint8_t>(t.planes + give);
        break;
      }
    }
    ++alive;
  }
  return alive;
}

int16_t user_unit_return() {
  camp_message[0] = 0;
  const int got = temp_file_read(returned);
  if (got == FILE_NOT_FOUND) {
    std::snprintf(camp_message, sizeof(camp_message), "基本ファイルがありません");
    return 1;
  }
  if (got < 0) return -1;
  camp_roster& r = returned.roster;
  // The file must belong to this campaign and to the map just ended, and a map outside any
  // campaign (camp 0) is always refused.
  if (r.map_no != map_hdr.map_no || r.camp != map_hdr.camp || map_hdr.camp == 0) {
    std::snprintf(camp_message, sizeof(camp_message), "キャンペーンファイルが違います");
    return 1;
  }
  side_rec* side = player_side_rec();
  if (!side) return -1;
  // The record is rewritten for the map to come, so next_map_read must already have set
  // next_map_no.
  r.map_no = static_cast<uint8_t>(next_map_no);
  std::memcpy(r.map_title, file_hdr.title, sizeof(r.map_title));
  r.fuel = side->fuel;
  // Only aircraft types already in the record are updated; a type the side holds but the record
  // lacks is not added, and the first empty side entry ends the walk.
  for (const stock_rec& s : side->stock) {
    if (s.type == 0) break;
    for (roster_stock_rec& e : r.stock) {
      if (e.type != s.type) continue;
      e.count = s.count;
      // A development that has just finished is stored as 0.
      e.dev = static_cast<int16_t>(s.dev == DEV_JUST_DONE ? 0 : s.dev);
      break;
    }
  }
  // Units out on this map carry a 1-based troop_no; units with troop_no 0 stayed in reserve and
  // keep their record unchanged.
  for (roster_unit_rec& u : r.units) {
    if (u.troop_no == 0) continue;
    const int index = u.troop_no - 1;  // the reader bounded it to the table
    const troop_rec& t = troop_table[index];
    if (!player_troop(t)) {
      std::printf("部隊回収エラー %d\n", index);
      continue;
    }
    if (t.planes == 0) {
      // Wiped out: the name stays, type 0 marks the entry empty.
      std::memset(reinterpret_cast<uint8_t*>(&u) + offsetof(roster_unit_rec, planes), 0,
                  sizeof(u) - offsetof(roster_unit_rec, planes));
      continue;
    }
    u.planes = t.planes;
    u.type = t.type;
    u.icon = t.icon;
    u.class_flags = t.class_flags;
    // The record holds levels 0 to ROSTER_LEVEL_MAX, so a troop at level 12 is stored as 9 and a
    // negative level as 0.
    u.level = static_cast<uint8_t>(t.level < 0                  ? 0
                                   : t.level > ROSTER_LEVEL_MAX ? ROSTER_LEVEL_MAX
                                                                : t.level);
    u.exp = t.exp;
    u.sorties = t.sorties;
    u.kills = t.kills;
    u.losses = t.losses;
    u.replaced = t.replaced;
    u.strikes = t.strikes;
    // Clearing troop_no marks the unit as back in the reserve; the map counter stops at 255
    // instead of wrapping.
    u.troop_no = 0;
    if (u.maps < 255) ++u.maps;
  }
  // Side 0 marks the between-maps form of the record; the full form carries a side of 1-4.
  r.side = 0;
  roster_temp = r;
  return 0;
}

// Slot 0 of camp_next_write is the carry-over file itself; map_saveE writes slots 1 to SAVE_SLOTS.
int16_t user_tmpe_data_save() {
  camp_message[0] = 0;
  const int written =
      camp_next_write(opt_block.save_drive, 0, roster_temp, file_hdr, search_map, deploy_table);
  if (written == FILE_WRITE_OK) return 0;
  std::snprintf(
      camp_message, sizeof(camp_message), "%s",
      written == FILE_NOT_CREATED ? "基本ファイルが作れません" : "データのセーブできません");
  return -1;
}

int16_t map_saveE() {
  enum { SLOT = 0, NOT_CREATED = 1 };
  // Static so the step can resume across calls; both are reset only when step_enter reports a
  // fresh start, so the drive is asked for once per save.
  static int state = SLOT;
  static int16_t drive = 0;
  step_begin();
  if (step_enter(ID_map_saveE)) {
    state = SLOT;
    drive = drive_select(30, 150);
  }
  if (state == SLOT) {
    step_push();
    const int16_t slot = camp_save_menu(drive);
    // While the slot menu is still running, return here and resume on the next call.
    if (!step_pop()) return 0;
    if (slot < 0 || slot >= SAVE_SLOTS) {
      step_end();
      return SAVE_E_CANCEL;
    }
    roster_temp.side = 0;
    // The title comes from file_hdr, which at this point holds the next map's header.
    std::memcpy(roster_temp.map_title, file_hdr.title, sizeof(roster_temp.map_title));
    const int written =
        camp_next_write(drive, slot + 1, roster_temp, file_hdr, search_map, deploy_table);
    if (written == FILE_NOT_WRITTEN) {
      step_end();
      return SAVE_E_FAILED;  // the ending says so
    }
    // In NOT_CREATED the slot block is skipped on later calls, so the error window resumes without
    // reopening the menu.
    if (written == FILE_NOT_CREATED) state = NOT_CREATED;
  }
  if (state == NOT_CREATED) {
    step_push();
    error_window("ファイルが書き込めません");
    if (!step_pop()) return 0;
    step_end();
    return SAVE_E_NOT_CREATED;
  }
  text_put(30, 238, "セーブ完了", 2, 0);
  beep(0);
  ending_saved = 1;
  step_end();
  return SAVE_E_DONE;
}

void ending_palette_select(int bank) {
  // The 16 colours of the screen never change; the bank is only remembered.
  ending_bank = static_cast<int16_t>(bank < 0 || bank > 20 ? 0 : bank);
  palette_set_hook(nullptr, 0xFFFF);
}

// Runs yes_no_menu inside a step of its own, so a caller can resume it under ID_yes_no_menu2.
int16_t yes_no_menu2(int col, int y) {
  step_begin();
  step_enter(ID_yes_no_menu2);
  step_push();
  const int16_t r = yes_no_menu(col, y);
  if (!step_pop()) return -1;
  step_end();
  return r;
}

}  // namespace vk
