// The side overview, drawn on page 1 and shown until a click: the map's briefing and the table
// of the four sides. It only reads the world.
#include "screens/side_overview.h"

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/common_menus.h"
#include "mapview/panel.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/world.h"

namespace vk {

// Counts of each building code by its code less TOWN_CODE_FIRST, over the whole terrain map.
int16_t building_code_counts[40];

namespace {

constexpr int ROWS = 11;
// The last row, taller than the others, stacks the side's defeat conditions.
constexpr int DEFEAT_ROW = 10;
// A class of position (1-4, at index class - 1) is shown by the map icon its positions carry: the
// gun, the observation post (the radar stations share the class), the cruise missile and the
// missile site.
constexpr uint8_t CLASS_ICONS[4] = {BASE_ICON_GUN, BASE_ICON_POST, BASE_ICON_CRUISE,
                                    BASE_ICON_MISSILE};

const char* const row_headers[ROWS] = {"陣営名",   "状態",     "指揮",    "同盟軍",
                                       "部隊数",   "基地数",   "建物数",  "被害数",
                                       "保有燃料", "保有機数", "敗北条件"};
const char* const control_texts[3] = {"コンピューター", "プレーヤー", "ｺﾝﾋﾟｭｰﾀ-専用"};

enum overview_step : int { UL_DRAW, UL_WAIT };

// The overview of the sides: where it stands.
struct overview_screen {
  overview_step state = UL_DRAW;
};
overview_screen ov{};

void text(int col, int y, const char* s) {
  text_put(col, y, s, TEXT_MENU, COLOUR_WHITE);
}

// The days are added to a zero-initialised date_rec by date_add_days; its year, month and day fill
// the template.
void date_line(int col, int y, const char* tmpl, int days) {
  date_rec d{};
  date_add_days(&d, days);
  template_draw(col, y, tmpl, TEXT_MENU, COLOUR_WHITE, d.year, d.month, d.day, 0);
}

bool side_out(const side_rec& s) {
  // A side that has not appeared, or is defeated, has rows 4-9 left blank.
  return s.nation == 0 || s.defeated != 0;
}

// The buildings of kind j a side lost: its count at set-up less those still on the map.
int kind_lost(int k, int j) {
  // Kind j of side k has building code 32 + 8k + j, counted at index code - 24: side 1, kind 2 is
  // code 42 at index 18.
  const int now = building_code_counts[32 + 8 * k + j - 24];
  const int lost = side_table[k].town_count[j] - now;
  // A map with more buildings of a kind than the side was given counts no loss.
  return lost > 0 ? lost : 0;
}

void briefing_draw() {
  union_cell_box(2, 2, 14, 20, 1);
  text_put(2, 3, "マップ名／説明", 9, COLOUR_WHITE);
  union_cell_box(28, 2, 32, 20, 8);
  text_field_put(28, 3, map_hdr.title, 32, 0, TEXT_MENU, COLOUR_WHITE);
  union_cell_box(28, 22, 50, 100, 8);
  for (int i = 0; i < 4; ++i) {
    text_field_put(28, 23 + 20 * i, map_hdr.desc[i], 50, 0, TEXT_MENU, COLOUR_WHITE);
    line_draw(224, 41 + 20 * i, 625, 41 + 20 * i, 7);
  }
  for (int i = 0; i < 4; ++i) union_cell_box(1, 22 + 20 * i, 25, 22 + 20 * i + 17, 8);
  date_line(1, 23, "開始日   0000年000月000日", 0);
  // The end date lies map_hdr.period days on, and the days left are the period less the days
  // played.
  date_line(1, 43, "終了日   0000年000月000日", map_hdr.period);
  template_draw(1, 63, "残り期間 ０００／０００日", TEXT_MENU, COLOUR_WHITE,
                map_hdr.period - map_hdr.day_count, map_hdr.period, 0, 0);
  if (map_hdr.camp != 0) text_field_put(1, 83, map_hdr.camp_title, 24, 0, TEXT_MENU, COLOUR_WHITE);
}

void table_draw() {
  for (int r = 0; r < ROWS; ++r) {
    const int y = 102 + 20 * r;
    // The defeat row's cell reaches y+89 so several condition lines fit, 17 apart.
    const int bottom = y + (r == DEFEAT_ROW ? 89 : 17);
    union_cell_box(1, y, 8, bottom, 1);
    text_put(1, y + 1, row_headers[r], 9, COLOUR_WHITE);
    for (int k = 0; k < SIDE_COUNT; ++k) {
      // The side columns start at column 11 and are 17 apart, 16 wide.
      union_cell_box(11 + 17 * k, y, 16, bottom, 8);
      union_cell_draw(11 + 17 * k, y, r, k);
    }
  }
}

}  // namespace

void building_code_count() {
  // Zeroed and recounted on each call. Only the low six bits of a cell hold its code, and codes
  // below TOWN_CODE_FIRST are not counted.
  for (int16_t& n : building_code_counts) n = 0;
  for (uint8_t cell : terrain_map) {
    const int code = cell & 0x3F;
    if (code >= TOWN_CODE_FIRST) ++building_code_counts[code - TOWN_CODE_FIRST];
  }
}

void union_cell_box(int col, int y, int width, int bottom, int colour) {
  // Columns are 8-pixel text columns; the box reaches 2 pixels left of the first and 3 right of
  // the last.
  box_fill_xy(8 * col - 2, y, 8 * (col + width) + 3, bottom, colour);
}

void union_cell_draw(int col, int y, int row, int k) {
  if (k < 0 || k >= SIDE_COUNT) return;
  const side_rec& s = side_table[k];
  const int c = col, ty = y + 1;
  switch (row) {
    case 0: text_field_put(c, ty, s.name, 16, 16, TEXT_MENU, COLOUR_WHITE); return;
    case 1:
      if (s.nation == 0) {
        text(c + 5, ty, "未登場");
      } else if (s.defeated == 0) {
        text(c + 6, ty, "健在");
      } else {
        // defeated holds a day count plus one, so 0 can mean still standing; the date shown is
        // defeated - 1 days on.
        date_line(c, ty, "敗0000年00月00日", s.defeated - 1);
      }
      return;
    case 2:
      // A control value of 3 or more draws nothing.
      if (s.control < 3)
        text_put_centred(c, ty, control_texts[s.control], 16, TEXT_MENU, COLOUR_WHITE);
      return;
    case 3:
      // ally is a 1-based side number; 0 or out of range shows the "none" text.
      if (s.ally >= 1 && s.ally <= SIDE_COUNT) {
        text_field_put(c, ty, side_table[s.ally - 1].name, 16, 16, TEXT_MENU, COLOUR_WHITE);
      } else {
        text_put_centred(c, ty, "なし", 16, TEXT_MENU, COLOUR_WHITE);
      }
      return;
    case DEFEAT_ROW: {
      int ly = ty;
      for (int cond = 0; cond < 6; ++cond)
        if (defeat_line_draw(c, ly, k, cond) == 0) ly += 17;
      return;
    }
    default: break;
  }
  // Rows 0-3 and the defeat row are drawn even for a side that is out.
  if (side_out(s)) return;
  switch (row) {
    case 4: {
      int troops = 0, planes = 0;
      for (const troop_rec& t : troop_table) {
        // A troop counts when it belongs to side k+1, is at an airport (not -1) and has aircraft.
        if (t.side != k + 1 || t.airport == -1 || t.planes == 0) continue;
        ++troops;
        planes += t.planes;
      }
      template_draw(c, ty, " ００部隊00000機", TEXT_MENU, COLOUR_WHITE, troops, planes, 0, 0);
      break;
    }
    case 5:
      template_draw(c, ty, "砲00視00巡00ﾐｻ00", TEXT_MENU, COLOUR_WHITE, s.base_count[0],
                    s.base_count[1], s.base_count[2], s.base_count[3]);
      break;
    case 6:
    case 7: {
      int count = 0, points = 0;
      for (int j = 0; j < TOWN_KINDS; ++j) {
        const int n = row == 6 ? s.town_count[j] : kind_lost(k, j);
        count += n;
        points += n * town_weight[j];
      }
      // Points are the buildings weighted by kind, shown times ten: 3 buildings of weight 5 give
      // 150pt.
      template_draw(c, ty, " 000 (00000pt)", TEXT_MENU, COLOUR_WHITE, count, points * 10, 0, 0);
      break;
    }
    case 8:
      // In era 0 the fuel is shown divided by 10.
      long_draw_wide(c, ty, opt_block.era == 0 ? s.fuel / 10 : s.fuel, 6, TEXT_MENU, COLOUR_WHITE);
      text(c + 12, ty, "K㍑");
      break;
    case 9: {
      int32_t reserve = 0;
      for (const stock_rec& st : s.stock)
        if (st.type != 0) reserve += st.count;
      long_draw_wide(c, ty, reserve, 6, TEXT_MENU, COLOUR_WHITE);
      text(c + 12, ty, "機");
      break;
    }
    default: break;
  }
}

uint16_t defeat_line_draw(int col, int y, int k, int condition) {
  if (k < 0 || k >= SIDE_COUNT) return 0xFFFF;
  const side_rec& s = side_table[k];
  switch (condition) {
    case 0:
      if (!(s.defeat_flags & DEFEAT_PERIOD)) return 0xFFFF;
      text(col, y, "ターン終了");
      return 0;
    case 1:
      if (!(s.defeat_flags & DEFEAT_ALLY)) return 0xFFFF;
      text(col, y, "同盟国の敗北");
      return 0;
    case 2:
    case 4: {
      // Conditions 2 and 4 share drawing; a limit of 0 means the condition is not set.
      const int limit = condition == 2 ? s.town_damage_limit : s.troop_damage_limit;
      if (limit == 0) return 0xFFFF;
      text(col, y, condition == 2 ? "建物被害　　　％" : "部隊被害　　　％");
      num_draw_wide(col + 8, y, static_cast<uint16_t>(limit), 3, TEXT_MENU, COLOUR_WHITE);
      return 0;
    }
    case 3:
      if (s.town_kind_mask == 0) return 0xFFFF;
      defeat_towns_draw(col, y, s.town_kind_mask, k);
      return 0;
    case 5:
      // The high four bits of defeat_flags hold the base classes; defeat_bases_draw tests them as
      // 16 << i.
      if (!(s.defeat_flags & 0xF0)) return 0xFFFF;
      defeat_bases_draw(col, y, s.defeat_flags, k);
      return 0;
    default: return 0xFFFF;
  }
}

void defeat_towns_draw(int col, int y, int mask, int k) {
  text(col, y, "壊滅");
  int n = 0;
  // At most five building icons, 2 columns apart, use the same code 32 + 8k + j as kind_lost.
  for (int j = 0; j < TOWN_KINDS && n < 5; ++j) {
    if (!(mask & (1 << j))) continue;
    tile_icon_draw(col + 5 + 2 * n, y + 2, 32 + 8 * k + j);
    ++n;
  }
}

void defeat_bases_draw(int col, int y, int mask, int k) {
  text(col, y, "壊滅");
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    // Bit 4 + i stands for class i + 1, shown with CLASS_ICONS[i] in the side's colour and boxed
    // in white, 3 columns apart.
    if (!(mask & (16 << i))) continue;
    const int ic = col + 5 + 3 * n;
    icon_on_colour_draw(8 * ic, y + 1, SPRITE_UNIT_ICONS + CLASS_ICONS[i],
                        side_colour[(k + 1) & 7]);
    rect_draw(8 * ic - 1, y, 8 * ic + 16, y + 16, COLOUR_WHITE);
    ++n;
  }
}

void union_list() {
  step_begin();
  if (step_enter(ID_union_list)) ov = overview_screen{};
  switch (ov.state) {
    case UL_DRAW:
      palette_effect_start(0, 0);
      draw_page_set(1);
      page_clear();
      // Recounted before table_draw, because the losses row reads the counts through kind_lost.
      building_code_count();
      box_fill_xy(0, 0, 632, 399, 7);
      briefing_draw();
      table_draw();
      palette_effect_wait();
      // Everything is drawn on page 1 behind the palette effect, and only then shown.
      show_page_set(1);
      palette_fade_in(30);
      ov.state = UL_WAIT;
      // The wait starts in the same call that drew the screen.
      [[fallthrough]];
    case UL_WAIT: {
      step_push();
      def_time_mouse_key(0);
      // While no click has come, the routine returns here; later calls resume at UL_WAIT without
      // redrawing.
      if (!step_pop()) return;
      palette_fade_out(20);
      // After the click, page 0 is both shown and drawn on again.
      show_page_set(0);
      draw_page_set(0);
      palette_fade_in(20);
      step_end();
      return;
    }
    default: step_end(); return;
  }
}

}  // namespace vk
