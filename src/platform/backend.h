// The one interface between the game and the machine: window, messages, clock, present, mouse
// and keys, message boxes and configuration. The sdl backend runs the game in a window; the
// headless backend runs the same game with a virtual clock and scripted input for tests.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/config_ini.h"
#include "platform/messages.h"

namespace vk::platform {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 400;

// Message box buttons and results.
enum BoxKind { BOX_OK = 0, BOX_OK_CANCEL = 1, BOX_YES_NO = 2 };
enum BoxResult { BOX_RESULT_OK = 1, BOX_RESULT_CANCEL = 2, BOX_RESULT_YES = 6, BOX_RESULT_NO = 7 };

class Backend {
 public:
  virtual ~Backend() = default;

  // --- single instance and the main window
  // True when another copy of the game already runs; that copy is asked to come forward.
  virtual bool activate_existing_instance() = 0;
  virtual bool window_create(const char* title) = 0;
  virtual void window_destroy() = 0;
  virtual bool window_minimised() = 0;
  virtual bool window_is_foreground() = 0;
  virtual void window_set_title(const char* title) = 0;
  // Asks for a WM_PAINT message.
  virtual void window_invalidate() = 0;

  // --- messages
  // Takes the next waiting message, if any.
  virtual bool peek_message(Msg& out) = 0;
  // Queues a message for the loop (used for the quit message).
  virtual void post_message(const Msg& msg) = 0;
  // Waits until a message arrives or timeout_ms pass (negative: no limit).
  virtual void wait_message(int timeout_ms) = 0;

  // --- clock: milliseconds from a steady clock (virtual in the headless backend)
  virtual uint64_t now_ms() = 0;

  // --- video: shows one 640 x 400 frame of XRGB8888 pixels; pitch in pixels
  virtual void present(const uint32_t* pixels, int pitch) = 0;

  // --- mouse and keys: cursor in logical client pixels (may lie outside the client area)
  virtual void cursor_pos(int& x, int& y) = 0;
  virtual bool key_ctrl() = 0;
  virtual bool key_shift() = 0;

  // --- message boxes: texts are Shift-JIS; owned boxes belong to the main window
  virtual int message_box(const char* text, const char* caption, int kind, bool owned) = 0;

  // --- registry value and profile switches
  virtual ConfigIni& config() = 0;

  // --- lost surfaces: true once each time the display has taken the game's surfaces away
  // (a display mode change); the game then restores them. Software surfaces in plain memory
  // are never taken, so only a backend that injects the fault overrides these.
  virtual bool surfaces_taken() { return false; }
  // False while surfaces cannot be brought back (the display is still away).
  virtual bool surfaces_restorable() { return true; }
};

// The backend the game runs on; set once at start-up.
Backend& backend();
void backend_set(Backend* b);
bool backend_present();

}  // namespace vk::platform
