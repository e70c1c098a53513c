/*
 * Dispatches the main window's messages to the game. Destroying the window tears down the game,
 * video, music and surfaces and posts WM_QUIT. Activation and palette messages pause or resume
 * drawing, and mouse buttons latch press and release flags for the input code. The end of a music
 * piece restarts it or chains the next one, by the current end mode. Painting draws the pause text
 * while paused and otherwise presents the frame, and only once video is ready.
 */
#include "engine/dialogs.h"
#include "engine/engine_seam.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "platform/backend.h"

namespace vk {

using namespace platform;

int main_wnd_proc(uint32_t message, intptr_t wparam, intptr_t) {
  Backend& b = backend();
  switch (message) {
    case WM_DESTROY:
      // Cleared before the teardown, so a later WM_ENDSESSION posts WM_QUIT directly instead of
      // destroying the window again.
      main_hwnd = 0;
      game_quit();
      video_release();
      bgm_stop();
      dd_surfaces_release(1);
      b.post_message(Msg{WM_QUIT, 0, 0});
      break;
    case WM_MOVE:
    case WM_SIZE:
      if (b.window_minimised()) app_pause();
      // The client area stays at the fixed screen size, whatever the move or resize reports.
      client_rect = RECT{0, 0, SCREEN_W, SCREEN_H};
      break;
    case WM_PAINT:
      if (video_ready) {
        if (app_paused)
          pause_text_paint();
        else
          present_if_ready();
      }
      return 1;
    case WM_CLOSE:
      // A minimised window closes without the quit dialog. Otherwise only a dialog answer of 1
      // destroys it, and any other answer keeps the game running.
      if (b.window_minimised() || quit_dialog() == 1) main_window_destroy();
      return 0;
    case WM_ENDSESSION:
      // The system ends the program: as a confirmed quit, without asking.
      if (wparam) {
        if (main_hwnd)
          main_window_destroy();
        else
          b.post_message(Msg{WM_QUIT, 0, 0});
      }
      return 0;
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
      // The two flags are always opposites, and the mouse device is re-synced to the new focus.
      app_active = wparam != 0;
      app_inactive = wparam == 0;
      di_mouse_sync();
      // Resuming first tries to restore the existing surfaces. Only if that fails and the window
      // is in front is video rebuilt; if both fail, the game stays paused.
      if (app_paused && app_active) {
        if (surfaces_restore())
          app_unpause();
        else if (b.window_is_foreground() && video_init())
          app_unpause();
      }
      break;
    case WM_SYSKEYDOWN: screen_images_save(); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: btn_left_press = 1; break;
    case WM_LBUTTONUP: btn_left_release = 1; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: btn_right_press = 1; break;
    case WM_RBUTTONUP: btn_right_release = 1; break;
    case WM_QUERYNEWPALETTE:
      if (palette_primary_set()) b.window_set_title("Velkora");
      break;
    case WM_PALETTECHANGED:
      // A palette change made by another window pauses the game; one caused by this window is
      // ignored.
      if (static_cast<uintptr_t>(wparam) != main_hwnd) app_pause();
      break;
    case MM_MCINOTIFY:
      // Only a successful completion acts; other notifications do nothing here.
      if (wparam == MCI_NOTIFY_SUCCESSFUL) {
        if (bgm_end_mode == BGM_LOOP)
          midi_play();
        else if (bgm_end_mode == BGM_CHAIN)
          bgm_play_gated(13);
      }
      return 0;
    default: break;
  }
  return 0;
}

}  // namespace vk
