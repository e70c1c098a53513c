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

// PCM layout of an effect as its WAVE "fmt " chunk gives it (8-bit unsigned or 16-bit signed).
struct PcmFormat {
  int channels;
  int rate;
  int bits;
};

// Failures of the audio output and of effect voices (the engine names them for its boxes).
enum AudioError {
  AUDIO_OK = 0,
  AUDIO_NO_DRIVER,
  AUDIO_OUT_OF_MEMORY,
  AUDIO_BAD_FORMAT,
  AUDIO_BUFFER_LOST,
  AUDIO_INVALID_CALL
};

// The text-input dialog as the engine describes it; texts are Shift-JIS.
struct TextInputDialog {
  const char* title;
  const char* prompt;   // may be empty
  const char* initial;  // shown selected, so typing replaces it
  const char* ok_text;
  const char* cancel_text;
  size_t max_bytes;  // what the edit field holds at most
  // Called with the typed text when the player accepts: null closes the dialog, any other text
  // is shown as the error line and the dialog stays open.
  const char* (*accept)(void* context, const char* text);
  void* context;
};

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

  // --- sound, music, the mouse device and the modal dialogs. Each has a quiet default, so a
  // backend overrides only what it has.

  // The mouse device: 0 when it can be set up, else the step (1-4) that failed.
  virtual int input_device_create() { return 0; }

  // Effect voices, mixed on the audio output. audio_open returns AUDIO_OK or the failure.
  virtual int audio_open() { return AUDIO_NO_DRIVER; }
  virtual void audio_close() {}
  // A new voice over the PCM, which it reads where it lies: the bytes stay unchanged while the
  // voice lives (the program's resources do). Its id (above 0), or 0 when it cannot be made.
  virtual int voice_create(const PcmFormat&, const uint8_t*, uint32_t) { return 0; }
  // Refills a restored voice, over the PCM as voice_create; false when the data does not fit it.
  virtual bool voice_fill(int, const PcmFormat&, const uint8_t*, uint32_t) { return false; }
  // Starts the voice from its beginning (a playing voice restarts): AUDIO_OK or the failure.
  virtual int voice_play(int) { return AUDIO_INVALID_CALL; }
  virtual bool voice_restore(int) { return false; }
  virtual void voice_release(int) {}

  // The music sequencer: one standard MIDI file at a time. seq_prepare names, at the program's
  // start, the files the game will play: the sequencer may begin loading and keep only what they
  // need (a file opened later that needs more still plays). seq_open gives a device id above 0,
  // or 0 with the reason in error. seq_play posts MM_MCINOTIFY (lparam the device) when the
  // track ends, or with another code when it is stopped, closed or played again first.
  virtual void seq_prepare(const char* const*, int) {}
  virtual uint32_t seq_open(const char*, char* error, size_t cap) {
    if (cap) error[0] = 0;
    return 0;
  }
  virtual bool seq_seek_start(uint32_t) { return false; }
  virtual bool seq_play(uint32_t) { return false; }
  virtual bool seq_stop(uint32_t) { return false; }
  virtual bool seq_close(uint32_t) { return false; }

  // Modal dialogs inside the window; no game frame runs while one is open.
  // A question with two buttons: 1 for the first, 0 for the second (or Escape).
  virtual int dialog_confirm(const char*, const char*, const char*) { return 1; }
  // 1 when the text was accepted, 0 when cancelled.
  virtual int dialog_text_input(const TextInputDialog&) { return 0; }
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
