// The headless backend: no window, a virtual clock the test advances, scripted messages, cursor
// and modifier keys, the last presented frame kept, message boxes logged and answered from a
// queue instead of blocking.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace vk::platform {

class HeadlessBackend : public Backend {
 public:
  struct BoxRecord {
    std::string text;     // Shift-JIS, as the game passed it
    std::string caption;  // Shift-JIS
    int kind;
    bool owned;
  };

  // --- script
  void push_message(const Msg& msg) { queue_.push_back(msg); }
  void push_message(uint32_t id, intptr_t wparam = 0, intptr_t lparam = 0) {
    queue_.push_back(Msg{id, wparam, lparam});
  }
  void set_cursor(int x, int y) {
    cursor_x_ = x;
    cursor_y_ = y;
  }
  void set_keys(bool ctrl, bool shift) {
    ctrl_ = ctrl;
    shift_ = shift;
  }
  void advance(uint64_t ms) { clock_ms_ += ms; }
  void set_foreground(bool on) { foreground_ = on; }
  void set_minimised(bool on) { minimised_ = on; }
  // Makes activate_existing_instance report a running first copy.
  void set_other_instance(bool on) { other_instance_ = on; }
  void queue_box_answer(int result) { box_answers_.push_back(result); }
  // Takes every surface away at the next check, as a display mode change does.
  void inject_surface_loss() { surface_loss_ = true; }
  // While false, restoring lost surfaces fails.
  void set_surfaces_restorable(bool on) { restorable_ = on; }

  // --- sound, music, mouse device and dialogs
  struct SoundCall {
    std::string call;  // "audio_open", "voice_create", "voice_play", "seq_open", "seq_play", ...
    int arg;           // the voice or device, or the result
    std::string text;  // the path of seq_open
    uint64_t ms;       // the virtual clock at the call
  };
  struct DialogRecord {
    std::string kind;  // "confirm" or "text"
    std::string text;  // the question, or the prompt of a text input (Shift-JIS)
    std::string title;
    std::string initial;
    std::vector<std::string> errors;  // error lines shown while it was open
    int result;
  };
  // Which set-up step of the mouse device fails (1-4), 0 none.
  void set_input_device_failure(int step) { input_failure_ = step; }
  void set_audio_failure(int error) { audio_failure_ = error; }
  // The next play of a voice reports a lost buffer; restore fails too when restorable is false.
  void set_voice_lost(bool lost, bool restorable = true) {
    voice_lost_ = lost;
    voice_restorable_ = restorable;
  }
  void set_seq_open_failure(bool on) { seq_open_failure_ = on; }
  // Ends the playing track as if it had played to its end; false when none plays.
  bool seq_finish();
  bool seq_playing() const { return seq_playing_; }
  uint32_t seq_device() const { return seq_device_; }
  const std::string& seq_path() const { return seq_path_; }
  const std::vector<SoundCall>& sound_calls() const { return sound_calls_; }
  int sound_call_count(const char* call, int arg = -1) const;
  void clear_sound_calls() { sound_calls_.clear(); }
  // Answers for the next dialog: ok 1 or 0, and for a text input the typed text (Shift-JIS).
  // A confirmation without an answer is confirmed; a text input without one is cancelled.
  void queue_dialog_answer(int ok, const std::string& text = "") {
    dialog_answers_.push_back(DialogAnswer{ok, text});
  }
  const std::vector<DialogRecord>& dialogs() const { return dialogs_; }

  // --- what the game did
  const std::vector<BoxRecord>& boxes() const { return boxes_; }
  void clear_boxes() { boxes_.clear(); }
  const std::vector<uint32_t>& last_frame() const { return frame_; }
  int presents() const { return presents_; }
  bool window_alive() const { return window_alive_; }
  int windows_created() const { return windows_created_; }
  bool invalidated() const { return invalidated_; }
  const std::string& title() const { return title_; }
  size_t pending_messages() const { return queue_.size(); }
  // Writes the last presented frame as a PNG file.
  bool dump_frame(const char* path) const;

  // --- Backend
  bool activate_existing_instance() override { return other_instance_; }
  bool window_create(const char* title) override;
  void window_destroy() override { window_alive_ = false; }
  bool window_minimised() override { return minimised_; }
  bool window_is_foreground() override { return foreground_; }
  void window_set_title(const char* title) override { title_ = title; }
  void window_invalidate() override;
  bool peek_message(Msg& out) override;
  void post_message(const Msg& msg) override { queue_.push_back(msg); }
  void wait_message(int timeout_ms) override;
  uint64_t now_ms() override { return clock_ms_; }
  void present(const uint32_t* pixels, int pitch) override;
  void cursor_pos(int& x, int& y) override {
    x = cursor_x_;
    y = cursor_y_;
  }
  bool key_ctrl() override { return ctrl_; }
  bool key_shift() override { return shift_; }
  int message_box(const char* text, const char* caption, int kind, bool owned) override;
  ConfigIni& config() override { return config_; }
  int input_device_create() override { return input_failure_; }
  int audio_open() override;
  void audio_close() override;
  int voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size) override;
  bool voice_fill(int voice, const PcmFormat& format, const uint8_t* data, uint32_t size) override;
  int voice_play(int voice) override;
  bool voice_restore(int voice) override;
  void voice_release(int voice) override;
  uint32_t seq_open(const char* path, char* error, size_t cap) override;
  bool seq_seek_start(uint32_t device) override;
  bool seq_play(uint32_t device) override;
  bool seq_stop(uint32_t device) override;
  bool seq_close(uint32_t device) override;
  int dialog_confirm(const char* text, const char* ok_text, const char* cancel_text) override;
  int dialog_text_input(const TextInputDialog& dialog) override;
  bool surfaces_taken() override {
    bool was = surface_loss_;
    surface_loss_ = false;
    return was;
  }
  bool surfaces_restorable() override { return restorable_; }

 private:
  struct DialogAnswer {
    int ok;
    std::string text;
  };
  void log_sound(const char* call, int arg, const std::string& text = "");
  void seq_notify(intptr_t code);

  int input_failure_ = 0;
  int audio_failure_ = 0;
  bool audio_open_ = false;
  bool voice_lost_ = false, voice_restorable_ = true;
  int voices_made_ = 0;
  std::vector<int> voices_live_;
  bool seq_open_failure_ = false;
  uint32_t seq_device_ = 0, seq_next_device_ = 1;
  bool seq_playing_ = false;
  std::string seq_path_;
  std::vector<SoundCall> sound_calls_;
  std::deque<DialogAnswer> dialog_answers_;
  std::vector<DialogRecord> dialogs_;
  std::deque<Msg> queue_;
  uint64_t clock_ms_ = 0;
  int cursor_x_ = 0, cursor_y_ = 0;
  bool ctrl_ = false, shift_ = false;
  bool foreground_ = true, minimised_ = false, other_instance_ = false;
  bool window_alive_ = false, invalidated_ = false;
  int windows_created_ = 0;
  std::string title_;
  std::deque<int> box_answers_;
  std::vector<BoxRecord> boxes_;
  std::vector<uint32_t> frame_;
  int presents_ = 0;
  bool surface_loss_ = false, restorable_ = true;
  ConfigIni config_;
};

}  // namespace vk::platform
