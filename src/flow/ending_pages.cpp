// The frame of every results page: background, photo, the tab row and the outcome's words.
#include <cstdio>

#include "engine/hooks.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/utility.h"
#include "flow/camp_progress.h"
#include "flow/camp_script.h"
#include "flow/ending.h"
#include "flow/game_files.h"
#include "toolkit/emblem.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace vk {

namespace {

// Tab k sits at text column 11 + 9k, so tab 3 lands at column 38 and its hit rectangle runs from x
// 8*38+3 = 307 to 8*38+68 = 372.
constexpr int TAB_COL0 = 11;
constexpr int TAB_STEP = 9;
constexpr int PHOTO_COL = 11;
constexpr int PHOTO_Y = 112;

// One label for each tab, in EndTab order; a label is printed only when ending_tab_open allows
// that tab.
const char* const TAB_LABELS[TAB_COUNT] = {"解 説", "戦 況", "部 隊", "開 発",
                                           "記 録", "次 へ", "終 了"};
// Index 0 is shown for any outcome other than a win, or when there is no nation; ending_page_draw
// otherwise picks 3*nation-2+era_step, three entries per nation. For example, nation 2 after 1959
// gives 3*2-2+2 = 6.
const char* const PHOTOS[] = {"phot_m.bmp",  "phot_j1.bmp", "phot_j2.bmp", "phot_j3.bmp",
                              "phot_d1.bmp", "phot_d2.bmp", "phot_d3.bmp", "phot_a1.bmp",
                              "phot_a2.bmp", "phot_a3.bmp", "phot_e1.bmp", "phot_e2.bmp",
                              "phot_e3.bmp", "phot_s.bmp",  "phot_s.bmp",  "phot_s.bmp",
                              "phot_f1.bmp", "phot_f2.bmp", "phot_f3.bmp"};
// ending_photo_show uses this count to bring an out-of-range photo back to 0.
constexpr int PHOTO_COUNT = sizeof(PHOTOS) / sizeof(PHOTOS[0]);

// Gives 0 when player_side is outside 1..SIDE_COUNT, which ending_page_draw treats as no nation:
// no bank and the neutral photo.
int player_nation() {
  const int s = opt_block.player_side;
  return s >= 1 && s <= SIDE_COUNT ? side_table[s - 1].nation : 0;
}

}  // namespace

// The last nation maps to 4, nations 1..NATION_COUNT-1 pass unchanged, and anything else becomes
// 0.
int ending_picture_nation(int n) {
  // France has no palette banks of its own and takes the British ones (they change nothing
  // on the screen); its pages and photos are its own.
  if (n == NATION_COUNT) return 4;
  return n >= 1 && n < NATION_COUNT ? n : 0;
}

namespace {

// The page is chosen by the player's own nation, not by ending_picture_nation, so the last nation
// keeps its own page even though it borrows nation 4's banks.
const char* background(int tab, int nation) {
  if (tab == TAB_TEXT || nation < 1 || nation > NATION_COUNT) return "end_base.bmp";
  // Germany from 1950 on shares France's page.
  static const char* const BY_NATION[NATION_COUNT + 1] = {
      "end_base.bmp", "send_j.bmp", "send_d.bmp", "send_a.bmp",
      "send_e.bmp",   "send_s.bmp", "send_d3.bmp"};
  if (nation == 2 && map_hdr.start_year >= 50) return "send_d3.bmp";
  return BY_NATION[nation];
}

// start_year counts from 1900 (the date template adds 1900). Years up to 45 give 0, 46..59 give 1
// and later years give 2; the same step chooses both the palette bank and the photo.
int era_step() {
  if (map_hdr.start_year <= 45) return 0;
  return map_hdr.start_year <= 59 ? 1 : 2;
}

// snprintf cuts off a name that would not fit in the 64-byte path instead of overrunning it.
void picture(int x, int y, const char* name) {
  char path[64];
  std::snprintf(path, sizeof(path), "a:vlk_bmp16\\%s", name);
  picture_show(x, y, data_path_make(path));
}

// Tab k gets hit rectangle window_base+k, so window_menu returns the tab index. A closed tab still
// gets its sprite and rectangle but no label. Sprite variant 0 is the current tab, 2 a tab left of
// it and 1 a tab right of it; the current tab's rectangle reaches y 44 instead of 38.
void tabs_draw(int current) {
  window_rects_clear(window_base);
  for (int k = 0; k < TAB_COUNT; ++k) {
    const int c = TAB_COL0 + TAB_STEP * k;
    sprite_col_put(c, 1, PICTURE_PAGE_TABS + (k == current ? 0 : k < current ? 2 : 1));
    window_rect_set(window_base + k, 8 * c + 3 + RECT_NO_HILITE, 16, 8 * c + 68,
                    k == current ? 44 : 38);
    if (ending_tab_open(k)) text_put(c + 2, 18, TAB_LABELS[k], 2, 0);
  }
}

// Single-map outcomes print short lines at y 117. Campaign outcomes put a heading at y 64 and the
// victory or defeat text block beneath it; the default case covers END_CAMP_WON.
void outcome_draw() {
  switch (ending_outcome) {
    case END_LOST:
      if (ending_wiped_out)
        text_put(50, 117, "部隊が全滅したため", 2, 0);
      else
        text_put(56, 117, "残念ながら", 2, 0);
      text_put(54, 139, "敗北しました", 2, 0);
      break;
    case END_WON: text_put(54, 117, "勝利しました", 2, 0); break;
    case END_CAMP_LOST:
      text_put(54, 64, "敗北しました", 2, 0);
      ending_text_draw(2);
      break;
    default:
      text_put(50, 64, "★　勝利しました　★", 2, 0);
      ending_text_draw(1);
      break;
  }
}

}  // namespace

// Stock and save are open only for the campaign outcomes (values 2 and 3), next only when a next
// map is set, and the other tabs for any valid index.
bool ending_tab_open(int tab) {
  if (tab == TAB_STOCK || tab == TAB_SAVE) return ending_outcome >= END_CAMP_LOST;
  if (tab == TAB_NEXT) return next_map_no != 0;
  return tab >= 0 && tab < TAB_COUNT;
}

void ending_photo_show(int col, int y, int photo) {
  if (photo < 0 || photo >= PHOTO_COUNT) photo = 0;
  picture(col * 8, y, PHOTOS[photo]);
}

// Block 1 draws ending_texts[0] and any other value draws ending_texts[1]; each row is centred in
// 26 columns, 20 pixels apart from y 116.
void ending_text_draw(int block) {
  const int b = block == 1 ? 0 : 1;
  for (int i = 0; i < ENDING_TEXT_ROWS; ++i)
    text_put_centred(45, 116 + 20 * i, ending_texts[b][i], 26, 0, 0);
}

// Each picture nation n owns banks 4n-3..4n: the first for the non-text tabs, the next three for
// the eras of a won text page. For n = 2, a stock tab returns bank 5, and a win dated 1950 returns
// bank 7 with photo 3*2-2+1 = 5. With n at most 5 the top bank is 20, the last of ENDING_BANKS.
int ending_page_draw(int tab) {
  const int nation = player_nation();
  const int n = ending_picture_nation(nation);
  picture(0, 0, background(tab, nation));
  int bank = 0;
  if (tab != TAB_TEXT) {
    if (n != 0) bank = 4 * n - 3;
  } else {
    int photo = 0;
    if ((ending_outcome == END_WON || ending_outcome == END_CAMP_WON) && n != 0) {
      bank = 4 * n - 2 + era_step();
      photo = 3 * nation - 2 + era_step();
    }
    // The photo is drawn for every text page, including losses, where it stays at index 0.
    ending_photo_show(PHOTO_COL, PHOTO_Y, photo);
  }
  tabs_draw(tab);
  switch (tab) {
    case TAB_TEXT: outcome_draw(); break;
    case TAB_GRAPH: ending_graph_page(); break;
    case TAB_ELITE: ending_elite_page(); break;
    case TAB_STOCK: ending_stock_page(); break;
    case TAB_NEXT:
      // This guard repeats the tab's open test, because ending_page_draw can be called for
      // TAB_NEXT directly.
      if (next_map_no != 0) ending_next_map_page();
      break;
    case TAB_END: text_put(20, 117, "ゲームを終了し、マップ選択に行きます", 1, 0); break;
    default: break;
  }
  return bank;
}

// A negative days value shows the next map's start date from file_hdr; otherwise the map's start
// date is moved forward by camp_date_add.
void ending_date_draw(int col, int y, int days, int flags, int colour) {
  uint8_t date[3] = {map_hdr.start_year, map_hdr.start_month, map_hdr.start_day};
  if (days < 0) {
    date[0] = file_hdr.start_year;
    date[1] = file_hdr.start_month;
    date[2] = file_hdr.start_day;
  } else {
    camp_date_add(date, days);
  }
  template_draw(col, y, "００００年００月００日", flags, colour, date[0] + 1900, date[1], date[2],
                0);
}

// Each step sends the 48 bytes of bank ending_bank and then waits delay, so the whole fade takes
// 15 waits.
void ending_fade_out(int delay) {
  for (int step = 0; step < 15; ++step) {
    palette_set_hook(&ending_palettes[ending_bank * 48], 0xFFFF);
    wait_delay(delay);
  }
}

}  // namespace vk
