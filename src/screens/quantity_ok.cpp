// The development-complete window: the new type's name, picture and main figures, with the
// fanfare, until the player clicks.
#include <cstring>

#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "mapview/mapview_seam.h"
#include "screens/data_sheets.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// WIN_COL and WIN_Y are only the starting place handed to data_window_open each time the window is
// drawn.
constexpr int WIN_COL = 20, WIN_Y = 100, WIN_WIDTH = 38, WIN_HEIGHT = 200, WIN_STYLE = 0x101;
constexpr int FANFARE = 5;

// The window's own state, set when it starts.
struct done_screen {
  // WINDOW_DRAW draws the window and starts the fanfare once. WINDOW_WAIT then lets later calls,
  // made while the click is still pending, skip straight to the wait.
  window_step state = WINDOW_DRAW;
  int col = WIN_COL, y = WIN_Y;
  bool music = false;
};
// dn outlives each call because the routine returns while the wait is pending. step_enter resets
// it only when the screen is first entered.
done_screen dn{};

void quantity_ok_draw(int type) {
  plane_load(2, type);
  const plane_rec& p = plane_slot[2];
  // Reset before every open because data_window_open gets their addresses. The close call later
  // reuses whatever values they hold.
  dn.col = WIN_COL;
  dn.y = WIN_Y;
  data_window_open(&dn.col, &dn.y, WIN_WIDTH, WIN_HEIGHT, WIN_STYLE);
  const int x = 21, y = 108;
  text_put_centred(x, y, "開 発 完 了", WIN_WIDTH, 10, 15);
  // The name field is copied into a buffer one byte longer and terminated there, since the field
  // itself need not end in a zero.
  char long_name[sizeof(p.long_name) + 1];
  std::memcpy(long_name, p.long_name, sizeof(p.long_name));
  long_name[sizeof(p.long_name)] = 0;
  text_put_centred(x, y + 20, long_name, WIN_WIDTH, TEXT_MENU, 15);
  int w = 0, h = 0;
  // The picture is drawn only when the type has one and it loads. It is centred in 18 columns and
  // 140 rows: w 10, h 100 puts it at x (21+4)*8 = 200, y 108+40+20 = 168.
  if (p.pic != 0 && plane_pic_load(1, p.pic, &w, &h) >= 0)
    sprite_draw(SPRITE_PLANES + p.pic, (x + (18 - w) / 2) * 8, y + 40 + (140 - h) / 2);
  plane_class_draw(38, y + 40, p.roles, p.class_flags, 16, 15, TEXT_MENU);
  template_draw(38, y + 60, "巡航速度 0000km", TEXT_MENU, 15, shown_speed(p.speed_cruise), 0, 0, 0);
  template_draw(38, y + 80, "最大速度 0000km", TEXT_MENU, 15, shown_speed(p.speed_full), 0, 0, 0);
  // Each fuel quotient is taken only when its divisor is non-zero; otherwise 0 is shown.
  template_draw(38, y + 100, "航続距離 0000H0000H", TEXT_MENU, 15,
                p.fuel_cruise ? p.fuel / p.fuel_cruise : 0, p.fuel_full ? p.fuel / p.fuel_full : 0,
                0, 0);
  int row = y + 120;
  for (int m = 0; m < PLANE_MOUNTS; ++m) {
    // The row moves down 18 only when a mount's line was drawn, so mounts with nothing leave no
    // gap.
    if (weapon_count_draw(38, row, p.weapons[m])) row += 18;
  }
}

}  // namespace

void quantity_ok(int16_t type) {
  step_begin();
  if (step_enter(ID_quantity_ok)) dn = done_screen{};
  if (dn.state == WINDOW_DRAW) {
    quantity_ok_draw(type);
    // The fanfare plays only when background music is not switched off. dn.music remembers this so
    // music_stop is called only after a start.
    dn.music = !(opt_block.sound_flags & SOUND_BGM_NONE);
    if (dn.music) music_play(FANFARE);
    dn.state = WINDOW_WAIT;
  }
  step_push();
  def_time_mouse_key(0);
  // Until the player clicks, the routine returns here; the next call resumes at the wait without
  // redrawing.
  if (!step_pop()) return;
  if (dn.music) music_stop();
  data_window_close(dn.col, dn.y, WIN_WIDTH, WIN_HEIGHT);
  step_end();
}

}  // namespace vk
