// The small status windows of the troop in cur_troop: its history with one cell per aircraft,
// its experience bar, fatigue, movement times and fuel. Each draws once, waits for a button and
// takes itself away.
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/step.h"
#include "screens/data_sheets.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/troop.h"

namespace vk {

namespace {

// Where the open status window lies, and whether it is drawn already.
struct status_window {
  window_step state = WINDOW_DRAW;
  int col = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

status_window history_win, level_win, fatigue_win, speed_win, fuel_win;

// First frame: the window opened at (col, y) with its size; true when it must be drawn now.
bool status_open(status_window& w, int routine, int col, int y, int width, int height) {
  if (step_enter(routine)) {
    w.state = WINDOW_DRAW;
    w.col = col;
    w.y = y;
    w.width = width;
    w.height = height;
  }
  if (w.state != WINDOW_DRAW) return false;
  data_window_open(&w.col, &w.y, w.width, w.height, 1);
  w.state = WINDOW_WAIT;
  return true;
}

// Every frame after the drawing: the wait for a button, then the background comes back.
void status_wait(const status_window& w) {
  step_push();
  def_time_mouse_key(0);
  if (!step_pop()) return;
  data_window_close(w.col, w.y, w.width, w.height);
  step_end();
}

// Minutes of a tick count, rounded up (six ticks of ten seconds make a minute).
int minutes_of(int ticks) {
  return (ticks + 5) / 6;
}

int per(int amount, int burn) {
  return burn != 0 ? amount / burn : 0;
}

}  // namespace

void troop_data_window() {
  step_begin();
  const troop_rec& t = cur_troop;
  const int rows = (t.planes_max + 5) / 6;
  if (status_open(history_win, ID_troop_data_window, 25, 100, 40, 78 + 20 * rows)) {
    const int y = history_win.y;
    text_put(27, y + 8, "部隊経歴表", 9, COLOUR_WHITE);
    text_field_put(38, y + 8, t.name, 16, 16, 9, COLOUR_WHITE);
    // Durability runs to three digits (heavy bombers reach 200); in half-width digits the line
    // still ends inside the window.
    template_draw(26, y + 28, "経験値 ００ : 疲労度 ００ : 耐久度 000", TEXT_MENU, COLOUR_WHITE,
                  t.level, t.fatigue / 10, t.hp_max, 0);
    template_draw(26, y + 46, "出撃回数000 : 爆撃回数 000", TEXT_MENU, COLOUR_WHITE, t.sorties,
                  t.strikes, 0, 0);
    template_draw(26, y + 64, "撃墜数00000 : 墜落数00000 : 補充数00000", TEXT_MENU, COLOUR_WHITE,
                  t.kills, t.losses, t.replaced, 0);
    for (int i = 0; i < t.planes_max && i < TROOP_PLANES_MAX; ++i) {
      const int col = 27 + 6 * (i % 6);
      const int cy = y + 88 + 20 * (i / 6);
      const int hp = t.hp[i];
      icon_draw_colour(col, cy, t.icon, hp == 0 ? 10 : hp < t.hp_max ? 14 : 15);
      // Three digits ending where the cell's two did, in the column beside the icon.
      num_draw_right(col + 2, cy + 1, hp, 3, TEXT_MENU, COLOUR_WHITE);
    }
  }
  status_wait(history_win);
}

void troop_level_window(int col, int y) {
  step_begin();
  if (status_open(level_win, ID_troop_level_window, col, y, 17, 40)) {
    const int c = level_win.col, top = level_win.y;
    text_put(c + 2, top + 8, "部隊経験値", 9, COLOUR_WHITE);
    num_draw_wide(c + 13, top + 8, static_cast<uint16_t>(cur_troop.level), 2, 9, COLOUR_WHITE);
    const int x = c * 8 + 24;
    box_fill_xy(x, top + 28, x + 104, top + 46, 0);
    rect_draw(x, top + 28, x + 104, top + 46, COLOUR_WHITE);
    // The bar is one pixel per point of experience.
    if (cur_troop.exp != 0) box_fill_xy(x + 2, top + 30, x + 1 + cur_troop.exp, top + 44, 14);
  }
  status_wait(level_win);
}

void tiredness_window(int col, int y) {
  step_begin();
  if (status_open(fatigue_win, ID_tiredness_window, col, y, 13, 20)) {
    template_draw(fatigue_win.col + 2, fatigue_win.y + 8, "疲労度 ０", TEXT_MENU, COLOUR_WHITE,
                  cur_troop.fatigue / 10, 0, 0, 0);
  }
  status_wait(fatigue_win);
}

void troop_speed_window(int col, int y) {
  step_begin();
  if (status_open(speed_win, ID_troop_speed_window, col, y, 30, 80)) {
    const troop_rec& t = cur_troop;
    const int c = speed_win.col, top = speed_win.y;
    static const char* const modes[3] = {"停止中", "巡航速度移動中", "全速移動中"};
    text_put(c + 1, top + 9, modes[t.speed_mode <= SPEED_FULL ? t.speed_mode : 0], TEXT_MENU,
             COLOUR_WHITE);
    if (t.move_wait != 0)
      template_draw(c + 1, top + 29, "約００分で次へ移動します", TEXT_MENU, COLOUR_WHITE,
                    minutes_of(t.move_wait), 0, 0, 0);
    text_put(c + 10, top + 50, "巡航速  高速   負荷", TEXT_MENU, COLOUR_WHITE);
    template_draw(c + 1, top + 69, "移動時間 ００分００分＋約０分", TEXT_MENU, COLOUR_WHITE,
                  minutes_of(t.ticks_cruise), minutes_of(t.ticks_full), minutes_of(t.tank_delay),
                  0);
  }
  status_wait(speed_win);
}

void troop_fuel_window(int col, int y) {
  step_begin();
  if (status_open(fuel_win, ID_troop_fuel_window, col, y, 24, 82)) {
    const troop_rec& t = cur_troop;
    const int c = fuel_win.col, top = fuel_win.y;
    const int f = t.fuel + t.tank_fuel;
    // A troop without any capacity shows an empty gauge rather than a division by zero.
    template_draw(c + 1, top + 10, "燃料 ０００００㍑０００%", TEXT_MENU, COLOUR_WHITE, f,
                  per(f * 100, t.fuel_max + t.tank_max), 0, 0);
    text_put(c + 11, top + 30, "巡航速  高速 ", TEXT_MENU, COLOUR_WHITE);
    template_draw(c + 1, top + 50, "燃料消費 ０００l０００l", TEXT_MENU, COLOUR_WHITE,
                  t.fuel_cruise, t.fuel_full, 0, 0);
    template_draw(c + 1, top + 70, "航続距離 ０００h０００h", TEXT_MENU, COLOUR_WHITE,
                  per(f, t.fuel_cruise), per(f, t.fuel_full), 0, 0);
  }
  status_wait(fuel_win);
}

}  // namespace vk
