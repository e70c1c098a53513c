// The successor of an ended campaign map, its blocks, its texts and the single-map unlock.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/utility.h"
#include "flow/camp_progress.h"
#include "flow/camp_script.h"
#include "flow/game_files.h"
#include "flow/save_files.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

int16_t next_map_no = 0;
int16_t unlock_map_no = 0;
char ending_texts[2][ENDING_TEXT_ROWS][ENDING_TEXT_LEN];
char camp_message[96];
camp_window camp_message_window = camp_window::SHORT;

namespace {

// next_map_read makes the first attempt and next_map_read_again makes the remaining three.
constexpr int READ_ATTEMPTS = 4;
constexpr int FIX_MAP = 41;
constexpr int FIX_CELL = 830;  // column 62, row 12
constexpr uint8_t FIX_CODE = 38;

// The next map's file as read; it is copied into the world tables only after a good read.
map_file_image next_image;
// The next map's file name, used only in the failure messages.
char next_name[FILE_NAME_LEN];
int attempts_left = 0;

// Each call replaces the whole message and picks the short window; b and c default to empty.
void message_set(const char* a, const char* b = "", const char* c = "") {
  std::snprintf(camp_message, sizeof(camp_message), "%s%s%s", a, b, c);
  camp_message_window = camp_window::SHORT;
}

// A message that names a file goes in the long window.
void file_message_set(const char* a, const char* b, const char* c) {
  message_set(a, b, c);
  camp_message_window = camp_window::LONG;
}

// The player's nation, or 0 when no side is the player's; 0 makes the table build accept the
// script's own nation.
int player_nation() {
  const int s = opt_block.player_side;
  return s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].nation : 0;
}

}  // namespace

void next_map_fixup() {
  search_map[FIX_CELL] = 1;
  file_hdr.sides[0].town_count[TOWN_AIRPORT] = 7;
  file_hdr.sides[1].troop_max = 38;
  file_hdr.sides[2].troop_first = 58;
  file_hdr.sides[3].troop_first = 78;
}

// A nonzero lost picks the defeat successor, and 0 picks the victory one.
int16_t next_map_read(int lost) {
  camp_message[0] = 0;
  const int camp = map_hdr.camp;
  const int fd = camp_script_open(camp);
  if (fd < 0) {
    message_set("キャンペーンデータがありません");
    next_map_no = 0;
    return -1;
  }
  int nation = player_nation();
  int script_nation = 0;
  // On return, nation holds the script's nation when 0 was passed in.
  const int built = camp_table_build(fd, next_camp_table, &nation, &script_nation);
  ::close(fd);
  if (built != CAMP_BUILD_OK) {
    // A wrong nation is only printed to the terminal, so camp_message stays empty and the caller
    // has no text to show.
    if (built == CAMP_BUILD_WRONG_NATION)
      terminal_line("キャンペーン%d 陣営エラー %d->%d", camp, player_nation(), script_nation);
    if (built == CAMP_BUILD_DATA_ERROR) message_set("データにエラーがありました");
    next_map_no = 0;
    return -1;
  }
  next_map_no = 0;
  // Entry 0 holds what came before the first map line, so the search starts at 1, and only the
  // first entry for the ended map counts. If the map is not in the script, next_map_no stays 0 and
  // unlock_map_no keeps its old value.
  for (int i = 1; i < CAMP_ENTRIES; ++i) {
    const camp_entry_rec& e = next_camp_table[i];
    if (e.map == 0 || e.map != map_hdr.map_no) continue;
    const uint8_t next = lost ? e.lose_next : e.win_next;
    // Example: after a victory, an entry with win_next 255 and win_unlock 12 ends the campaign and
    // sets unlock_map_no to 12.
    if (next == CAMP_ENDS)
      unlock_map_no = lost ? e.lose_unlock : e.win_unlock;
    else
      next_map_no = next;
    break;
  }
  if (next_map_no == 0) return 0;

  file_name_make(opt_block.map_drive, next_map_no, FILE_MAP, next_name);
  attempts_left = READ_ATTEMPTS;
  return next_map_read_again();
}

int16_t next_map_read_again() {
  camp_message[0] = 0;
  const int got = map_file_read(next_map_no, next_image, nullptr);
  if (got != FILE_READ_OK) {
    // Every failed attempt is said; the player may mend the file before the next.
    if (got == FILE_NOT_FOUND)
      file_message_set("次のマップ ", next_name, " がありません");
    else
      file_message_set("次のマップ", next_name, "の読み込みに失敗しました");
    // The first call from next_map_read uses one attempt, so three retries follow before
    // next_map_no is cleared.
    if (--attempts_left > 0) return NEXT_MAP_AGAIN;
    next_map_no = 0;
    return -1;
  }
  // The world tables change only after a good read; a failed attempt leaves the ended map's tables
  // in place.
  file_hdr = next_image.hdr;
  std::memcpy(search_map, next_image.terrain, MAP_CELLS);
  std::memcpy(deploy_table, next_image.deploy, sizeof(deploy_table));
  if (next_map_no == FIX_MAP && search_map[FIX_CELL] == FIX_CODE) next_map_fixup();
  // The header's own campaign and number are replaced by the running campaign and the number the
  // script chose.
  file_hdr.camp = map_hdr.camp;
  file_hdr.map_no = static_cast<uint8_t>(next_map_no);
  return 0;
}

int16_t message_read(int map, int section, char (*buffer)[ENDING_TEXT_LEN]) {
  // Every row is cleared first, so rows that are not filled read as empty strings.
  std::memset(buffer, 0, ENDING_TEXT_ROWS * ENDING_TEXT_LEN);
  char name[FILE_NAME_LEN];
  file_name_make(opt_block.map_drive, map_hdr.camp, FILE_SCRIPT, name);
  const int fd = camp_script_open(map_hdr.camp);
  if (fd < 0) {
    file_message_set("ファイル", name, "がありません");
    return 0;
  }
  char line[MESSAGE_LINE_SIZE];
  int value = 0;
  bool found = false;
  // First skip ahead to the map line whose number equals map; an unreadable or malformed line
  // before it ends the search with nothing found and 0 rows.
  while (!found) {
    if (camp_line_read(fd, line, CAMP_LINE_SIZE) < 0) break;
    const int kind = camp_line_parse(line, &value);
    if (kind == CAMP_LINE_ERROR) break;
    found = kind == CAMP_LINE_MAP && value == map;
  }
  int rows = 0;
  int current = 0;
  // The next map or campaign line ends the reading. JMP and END lines open a defeat section, WIN
  // and WEND lines a victory one; text before the first of them belongs to neither.
  while (found) {
    const int n = camp_line_read(fd, line, MESSAGE_LINE_SIZE);
    if (n < 0) break;
    if (n == 0) continue;
    const int kind = camp_line_parse(line, &value);
    if (kind == CAMP_LINE_ERROR || kind == CAMP_LINE_CAMP || kind == CAMP_LINE_MAP) break;
    if (kind == CAMP_LINE_JMP || kind == CAMP_LINE_END || kind == CAMP_LINE_WIN ||
        kind == CAMP_LINE_WEND) {
      current = kind == CAMP_LINE_WIN || kind == CAMP_LINE_WEND ? SECTION_VICTORY : SECTION_DEFEAT;
      // A section of the kind asked for starts again from its first row.
      if (current == section) rows = 0;
      continue;
    }
    // Comments, other keyword lines and rows past 13 are skipped; each stored row is cut to 63
    // characters and stays terminated.
    if (kind != CAMP_LINE_TEXT || current != section || rows >= ENDING_TEXT_STORED) continue;
    std::strncpy(buffer[rows], line, ENDING_TEXT_LEN - 1);
    ++rows;
  }
  ::close(fd);
  return static_cast<int16_t>(rows);
}

void map_tebl_now(int map) {
  if (map < 1 || map > FILE_NUMBER_MAX) return;
  uint8_t table[100];
  const int got = single_map_table_read(table);
  if (got == FILE_NOT_FOUND) {
    message_set("マップファイルがありません");
    return;
  }
  // A damaged table is read as one that unlocks nothing, and the unlock writes it whole again.
  if (got != FILE_READ_OK) message_set("マップファイルがありません");
  // The table marks an unlocked map by holding its own number at index map - 1, so map 5 is
  // unlocked when table[4] is 5; a map already marked is not written again.
  if (table[map - 1] == map) return;
  table[map - 1] = static_cast<uint8_t>(map);
  if (single_map_table_write(table) != 0) message_set("マップファイルがありません");
}

}  // namespace vk
