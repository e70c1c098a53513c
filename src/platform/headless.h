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
  bool surfaces_taken() override {
    bool was = surface_loss_;
    surface_loss_ = false;
    return was;
  }
  bool surfaces_restorable() override { return restorable_; }

 private:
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
