#include "platform/headless.h"

#include "platform/png_write.h"

namespace vk::platform {

bool HeadlessBackend::window_create(const char* title) {
  title_ = title;
  window_alive_ = true;
  ++windows_created_;
  return true;
}

void HeadlessBackend::window_invalidate() {
  invalidated_ = true;
  queue_.push_back(Msg{WM_PAINT, 0, 0});
}

bool HeadlessBackend::peek_message(Msg& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  if (out.message == WM_PAINT) invalidated_ = false;
  return true;
}

// Nothing outside the script can arrive, so waiting is the virtual clock moving on.
void HeadlessBackend::wait_message(int timeout_ms) {
  if (!queue_.empty()) return;
  if (timeout_ms > 0) clock_ms_ += static_cast<uint64_t>(timeout_ms);
}

void HeadlessBackend::present(const uint32_t* pixels, int pitch) {
  frame_.resize(static_cast<size_t>(SCREEN_W) * SCREEN_H);
  for (int y = 0; y < SCREEN_H; ++y)
    for (int x = 0; x < SCREEN_W; ++x)
      frame_[static_cast<size_t>(y) * SCREEN_W + x] = pixels[static_cast<size_t>(y) * pitch + x];
  ++presents_;
}

int HeadlessBackend::message_box(const char* text, const char* caption, int kind, bool owned) {
  boxes_.push_back(BoxRecord{text ? text : "", caption ? caption : "", kind, owned});
  if (!box_answers_.empty()) {
    int r = box_answers_.front();
    box_answers_.pop_front();
    return r;
  }
  return kind == BOX_YES_NO ? BOX_RESULT_YES : BOX_RESULT_OK;
}

bool HeadlessBackend::dump_frame(const char* path) const {
  if (frame_.empty()) return false;
  return png_write_xrgb(path, frame_.data(), SCREEN_W, SCREEN_H, SCREEN_W);
}

}  // namespace vk::platform
