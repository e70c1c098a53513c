// The data sheet of an aircraft type and its weapon table.
#include "screens/data_sheets.h"

#include <cstring>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/troop.h"

namespace vk {

// Indexed by mount_use_code, 0 to 4.
const char* const mount_use_texts[5] = {"", "攻用", "防用", "攻防", "斜銃"};
// Letter b is lit when bit b of a type's roles is set.
const char* const role_letters[8] = {"迎", "防", "護", "哨", "低", "中", "高", "偽"};

namespace {

constexpr int HEADING = COLOUR_YELLOW;
constexpr int SHEET_COL = 25, SHEET_Y = 60, SHEET_WIDTH = 40, SHEET_HEIGHT = 292;
// In the drawn-only mode the frames are drawn 7 px shorter than these heights.
constexpr int PICTURE_COL = 1, PICTURE_Y = 28, PICTURE_WIDTH = 12, PICTURE_HEIGHT = 96;

enum sheet_step : int { SHEET_DRAW = 0, SHEET_WAIT_PICTURE = 1, SHEET_WAIT = 2, SHEET_WEAPONS = 3 };

// The data sheet's own state, cleared when it opens.
struct sheet_screen {
  int state = SHEET_DRAW;
  int mode = 0;
  int top = 0;
  bool picture = false;
};
sheet_screen sheet{};

// The weapon table's own state, set when it opens.
struct weapons_window {
  window_step state = WINDOW_DRAW;
  int col = 0;
  int y = 0;
};
weapons_window weapons{};

// Returns null for an empty mount: the low 7 bits are zero, or the id lies outside
// 1..WEAPON_COUNT. Otherwise it returns the table entry id − 1.
const weapon_rec* weapon_of(const plane_weapon_rec& w) {
  const int id = w.weapon & WEAPON_ID_MASK;
  if ((w.weapon & 0x7f) == 0 || id < 1 || id > WEAPON_COUNT) return nullptr;
  return &weapon_table[id - 1];
}

// A hex count of fuel over a burn per hex; no burn shows none.
int hexes_of(int fuel, int burn) {
  // Example: fuel 900 at 30 per hex gives 30 hexes.
  return burn != 0 ? fuel / burn : 0;
}

// The sheet's lines, each drawn at column SHEET_TEXT_COL and its own y.
constexpr int SHEET_TEXT_COL = 26;

// With FUEL_TENS set, fuel figures are stored in tens and shown ×10.
int fuel_scale_of(const plane_rec& p) {
  return (p.fuel_flags & FUEL_TENS) ? 10 : 1;
}

void heading_line(const plane_rec&, int, int y) {
  text_put(38, y, "兵器基本性能", TEXT_MENU, COLOUR_WHITE);
}

void long_name_line(const plane_rec& p, int c, int y) {
  char long_name[sizeof(p.long_name) + 1];
  std::memcpy(long_name, p.long_name, sizeof(p.long_name));
  // The stored name may fill its field with no terminator, so the copy adds one.
  long_name[sizeof(p.long_name)] = 0;
  text_put_centred(c, y, long_name, 40, TEXT_MENU, COLOUR_WHITE);
}

void class_line(const plane_rec& p, int c, int y) {
  emblem_draw(c, y, p.nation);
  icon_draw(c + 4, y, p.icon, 0);
  // The class text's width places the radar figure right after it.
  const int len = plane_class_draw(c + 7, y, p.roles, p.class_flags, 20, COLOUR_WHITE, TEXT_MENU);
  if (p.radar != 0)
    template_draw(c + 8 + len, y, "ﾚｰﾀﾞｰ範囲００", TEXT_MENU, COLOUR_WHITE, p.radar, 0, 0, 0);
}

void troop_line(const plane_rec& p, int c, int y) {
  template_draw(c, y, "部隊機数 ００機 : 機体強度０００ ", TEXT_MENU, COLOUR_WHITE, p.planes, p.hp,
                0, 0);
}

void cost_line(const plane_rec& p, int c, int y) {
  // The year is stored as an offset from 1900.
  template_draw(c, y, "生産コスト00000 : 登場年代 0000/00", TEXT_MENU, COLOUR_WHITE, p.cost,
                p.year + 1900, p.month, 0);
}

void cruise_line(const plane_rec& p, int c, int y) {
  // The hex count divides the unscaled fuel by the unscaled burn. Both share the same scale, so
  // the ratio does not change.
  speed_line_draw(c, y, shown_speed(p.speed_cruise), p.fuel_cruise * fuel_scale_of(p),
                  hexes_of(p.fuel, p.fuel_cruise), 0);
}

void full_speed_line(const plane_rec& p, int c, int y) {
  speed_line_draw(c, y, shown_speed(p.speed_full), p.fuel_full * fuel_scale_of(p),
                  hexes_of(p.fuel, p.fuel_full), 1);
}

void fuel_line(const plane_rec& p, int c, int y) {
  const int fuel_scale = fuel_scale_of(p);
  template_draw(c, y, "搭載燃料(㍑)      : 増槽 0000/0000/0000", TEXT_MENU, COLOUR_WHITE,
                p.loadouts[0].tank, p.loadouts[1].tank, p.loadouts[2].tank, 0);
  // Scaled fuel gets one more digit, so ×10 values fit.
  num_draw_right(c + 12, y, p.fuel * fuel_scale, fuel_scale == 10 ? 6 : 5, TEXT_MENU, COLOUR_WHITE);
}

void climb_line(const plane_rec& p, int c, int y) {
  template_draw(c, y, "上昇時間(分) 低空 000/中空 000/高空 000", TEXT_MENU, COLOUR_WHITE,
                p.climb[0], p.climb[1], p.climb[2], 0);
}

void evasion_line(const plane_rec& p, int c, int y) {
  template_draw(c, y, "運動性能     低空 000/中空 000/高空 000", TEXT_MENU, COLOUR_WHITE,
                p.evasion[1], p.evasion[2], p.evasion[3], 0);
}

// The role letters with the weapon table's headings beside them, then a line per mount.
void weapons_block(const plane_rec& p, int c, int y) {
  for (int b = 0; b < 8; ++b)
    text_put(28 + 2 * b, y, role_letters[b], TEXT_MENU, (p.roles >> b) & 1 ? 12 : 0);
  text_put(47, y + 2, "破 射 装 装 装", TEXT_MENU, HEADING);
  text_put(47, y + 20, "壊 程 １ ２ ３", TEXT_MENU, HEADING);
  text_put(c, y + 20, "搭載武装名", TEXT_MENU, HEADING);
  // Three mount lines fit 18 px apart; a fourth would run below the sheet's frame (and under
  // the weapon table of the whole sheet), so four are set line against line.
  int mounts = 0;
  // Counts with weapon_of, the same test weapon_count_draw applies, so the count matches the lines
  // drawn below.
  for (const plane_weapon_rec& w : p.weapons)
    if (weapon_of(w)) ++mounts;
  const int step = mounts > 3 ? 16 : SHEET_MOUNT_STEP;
  int line_y = y + SHEET_MOUNT_FIRST;
  for (int m = 0; m < PLANE_MOUNTS; ++m) {
    const plane_weapon_rec& w = p.weapons[m];
    if (!weapon_count_draw(c, line_y, w)) continue;
    // Power and range, then how many of this mount each of the three loadouts carries.
    const int16_t values[5] = {w.power, w.range, p.loadouts[0].count[m], p.loadouts[1].count[m],
                               p.loadouts[2].count[m]};
    template_draw_array(46, line_y, "000 00 00 00 00", values, TEXT_MENU, COLOUR_WHITE);
    text_put(62, line_y, mount_use_texts[mount_use_code(w)], TEXT_MENU, COLOUR_WHITE);
    line_y += step;
  }
}

// The sheet's lines from the top: how far below the line before it (the first: below the sheet's
// top) each stands, and what it draws. A figure added here moves the lines under it down; the
// weapon table at the bottom has room for the last mount line down to the frame only.
struct sheet_line_rec {
  sheet_line line;
  int gap;
  void (*draw)(const plane_rec& p, int col, int y);
};
// Both sheet_lines_draw and sheet_line_y add up these gaps in this order, so a line is drawn where
// sheet_line_y says it is. Example: HEADING sits at top + 8, LONG_NAME at top + 28, CLASS at top +
// 48.
constexpr sheet_line_rec SHEET_LINES[] = {
    {sheet_line::HEADING, 8, heading_line},
    {sheet_line::LONG_NAME, 20, long_name_line},
    {sheet_line::CLASS, 20, class_line},
    {sheet_line::TROOP, 18, troop_line},
    {sheet_line::COST, 18, cost_line},
    {sheet_line::CRUISE, 18, cruise_line},
    {sheet_line::FULL_SPEED, 18, full_speed_line},
    {sheet_line::FUEL, 18, fuel_line},
    {sheet_line::CLIMB, 18, climb_line},
    {sheet_line::EVASION, 18, evasion_line},
    {sheet_line::WEAPONS, 19, weapons_block},
};

void sheet_lines_draw(const plane_rec& p, int top) {
  int y = top;
  for (const sheet_line_rec& line : SHEET_LINES) {
    y += line.gap;
    line.draw(p, SHEET_TEXT_COL, y);
  }
}

// The type's picture in the small window beside the sheet: once when it is large, else a group
// of three.
void sheet_picture_draw(const plane_rec& p) {
  int w = 0, h = 0;
  if (plane_pic_load(1, p.pic, &w, &h) < 0) return;
  const int sprite = SPRITE_PLANES_MIRRORED + p.pic;
  // A picture wider than 5 columns or taller than 48 px is drawn once, centred in the picture
  // window. Smaller ones are drawn three times.
  if (w > 5 || h > 48) {
    sprite_draw(sprite, (1 + (12 - w) / 2) * 8, 28 + (96 - h) / 2 + 8);
    return;
  }
  // Example: w 4, h 40 puts copies at x 16 with y 40 and 88, and a third at x 64 with y 60.
  sprite_draw(sprite, (4 - w / 2) * 8, 60 - h / 2);
  sprite_draw(sprite, (4 - w / 2) * 8, 108 - h / 2);
  sprite_draw(sprite, (10 - w / 2) * 8, 80 - h / 2);
}

}  // namespace

// Sums gaps up to the wanted line, as sheet_lines_draw does, and returns -1 for a line not in the
// table.
int sheet_line_y(sheet_line line, int top) {
  int y = top;
  for (const sheet_line_rec& l : SHEET_LINES) {
    y += l.gap;
    if (l.line == line) return y;
  }
  return -1;
}

// In era 0 stored speeds are three times the shown value.
int shown_speed(int stored) {
  return opt_block.era == 0 ? stored / 3 : stored;
}

int mount_use_code(const plane_weapon_rec& w) {
  // Oblique use wins over every other flag, then both uses, then attack only, then defence only.
  if (w.defence_use & DEFENCE_OBLIQUE) return 4;
  if (w.attack_use && w.defence_use) return 3;
  if (w.attack_use) return 1;
  if (w.defence_use) return 2;
  return 0;
}

bool weapon_count_draw(int col, int y, const plane_weapon_rec& w) {
  const weapon_rec* weapon = weapon_of(w);
  if (!weapon) return false;
  const int last = text_field_put(col, y, weapon->name, 16, 0, TEXT_MENU, COLOUR_WHITE);
  text_put(col + last + 2, y, "×", TEXT_MENU, COLOUR_WHITE);
  // One digit for up to 9 shots, two above that.
  num_draw_wide(col + last + 4, y, w.shots, w.shots > 9 ? 2 : 1, TEXT_MENU, COLOUR_WHITE);
  return true;
}

void speed_line_draw(int col, int y, int speed, int fuel, int hexes, int kind) {
  text_put(col, y, kind == 0 ? "巡航速度" : "最大速度", TEXT_MENU, COLOUR_WHITE);
  // Speeds above 1223 are shown in units of 1224 with one decimal, rounded on the hundredths.
  // Example: 1830 gives m = 149, shown as 01.5M.
  if (speed > 1223) {
    const int m = speed * 100 / 1224;
    int tenth = (m % 100) / 10;
    if (m % 10 > 4) ++tenth;
    template_draw(col + 9, y, "00.0M", TEXT_MENU, COLOUR_WHITE, m / 100, tenth, 0, 0);
  } else {
    template_draw(col + 9, y, "0000km", TEXT_MENU, COLOUR_WHITE, speed, 0, 0, 0);
  }
  template_draw(col + 16, y, "/ 燃料消費0000㍑ (000H)", TEXT_MENU, COLOUR_WHITE, fuel, hexes, 0, 0);
}

// Loads the type into plane slot 2 and draws the sheet. In mode 0 the sheet and picture open in
// their own windows. In any other mode the sheet is framed at the top of page 1, after
// page_copy(0), and the weapon table is added below it. Either way the screen waits for a key or
// click and then closes.
void unit_data_window(int type, int mode) {
  step_begin();
  if (step_enter(ID_unit_data_window)) {
    sheet = sheet_screen{};
    sheet.mode = mode;
  }
  // A reference to slot 2, which plane_load fills just below before anything reads it.
  const plane_rec& p = plane_slot[2];
  if (sheet.state == SHEET_DRAW) {
    plane_load(2, type);
    if (sheet.mode == 0) {
      int col = SHEET_COL, y = SHEET_Y;
      data_window_open(&col, &y, SHEET_WIDTH, SHEET_HEIGHT, 1);
      sheet.top = y;
    } else {
      page_copy(0);
      pages_set(1);
      frame_draw(SHEET_COL, 0, SHEET_WIDTH, SHEET_HEIGHT - 7, 1);
      sheet.top = 0;
    }
    sheet_lines_draw(p, sheet.top);
    // Only the framed mode adds the weapon table before waiting.
    sheet.state = sheet.mode == 0 ? SHEET_WAIT : SHEET_WEAPONS;
  }
  if (sheet.state == SHEET_WEAPONS) {
    step_push();
    // With drawn_only 1 the table draws into its frame and ends at once, so this step does not
    // wait.
    troop_weapon_window(14, 296, 1);
    if (!step_pop()) return;
    sheet.state = SHEET_WAIT;
  }
  if (sheet.state == SHEET_WAIT) {
    // With no picture the state stays SHEET_WAIT, and resumed calls pass through here again with
    // nothing to draw.
    sheet.picture = p.pic != 0;
    if (sheet.picture) {
      if (sheet.mode == 0) {
        int col = PICTURE_COL, y = PICTURE_Y;
        data_window_open(&col, &y, PICTURE_WIDTH, PICTURE_HEIGHT, 1);
      } else {
        frame_draw(PICTURE_COL, PICTURE_Y, PICTURE_WIDTH, PICTURE_HEIGHT - 7, 1);
      }
      sheet_picture_draw(p);
      // Moving on keeps a resumed call from drawing the picture a second time.
      sheet.state = SHEET_WAIT_PICTURE;
    }
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  if (sheet.mode == 0) {
    // Windows close in the reverse of the order they were opened.
    if (sheet.picture) data_window_close(PICTURE_COL, PICTURE_Y, PICTURE_WIDTH, PICTURE_HEIGHT);
    data_window_close(SHEET_COL, sheet.top, SHEET_WIDTH, SHEET_HEIGHT);
  } else {
    pages_set(0);
  }
  step_end();
}

// With drawn_only 0 it opens its own window, loads the current troop's type into slot 2 and waits
// for input before closing. Otherwise it frames whatever slot 2 already holds and ends at once.
void troop_weapon_window(int col, int y, int drawn_only) {
  step_begin();
  if (step_enter(ID_troop_weapon_window)) {
    weapons = weapons_window{WINDOW_DRAW, col, y};
  }
  if (weapons.state == WINDOW_DRAW) {
    if (drawn_only == 0) {
      data_window_open(&weapons.col, &weapons.y, 52, 90, 1);
      plane_load(2, cur_troop.type);
    } else {
      frame_draw(weapons.col, weapons.y, 52, 83, 1);
    }
    const plane_rec& p = plane_slot[2];
    const int c = weapons.col, top = weapons.y;
    text_put(c + 1, top + 8, "兵器名           対地, 低, 中, 高, 力, 数,射程,種類", TEXT_MENU,
             COLOUR_WHITE);
    int row = top + 26;
    for (int m = 0; m < PLANE_MOUNTS; ++m) {
      const plane_weapon_rec& w = p.weapons[m];
      const weapon_rec* weapon = weapon_of(w);
      if (!weapon) continue;
      text_field_put(c + 1, row, weapon->name, 16, 0, TEXT_MENU, COLOUR_WHITE);
      // The order matches the template: four hit chances, power, shots, range.
      const int16_t values[7] = {w.hit[0], w.hit[1], w.hit[2], w.hit[3], w.power, w.shots, w.range};
      template_draw_array(c + 19, row, "000%000%000%000%000 000  00", values, TEXT_MENU,
                          COLOUR_WHITE);
      text_put(c + 48, row, mount_use_texts[mount_use_code(w)], TEXT_MENU, COLOUR_WHITE);
      row += 18;
    }
    if (drawn_only != 0) {
      step_end();
      return;
    }
    weapons.state = WINDOW_WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  // Closes with the same 52 × 90 size it was opened with.
  data_window_close(weapons.col, weapons.y, 52, 90);
  step_end();
}

}  // namespace vk
