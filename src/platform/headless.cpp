/*
 * Implements the test backend: window, messages, clock, cursor and keys are fields the test sets
 * and reads, and the game's calls are recorded. Messages leave the queue in the order they joined
 * it, whether pushed by the test, posted, or added by invalidation and the fake sequencer. Boxes
 * and dialogs take their results from queues filled beforehand, or a fixed default, so nothing
 * blocks. Sound calls only log with the virtual time, and the sequencer keeps one open device at a
 * time.
 */
#include "platform/headless.h"

#include <cstdio>
#include <cstring>

#include "platform/paths.h"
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
  // Each call queues its own WM_PAINT, so repeated invalidations queue several; the flag clears
  // when any of them is taken.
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
  // Queued messages end a wait at once without moving the clock; a zero or negative timeout leaves
  // it unchanged.
  if (!queue_.empty()) return;
  if (timeout_ms > 0) clock_ms_ += static_cast<uint64_t>(timeout_ms);
}

void HeadlessBackend::present(const uint32_t* pixels, int pitch) {
  // The frame is kept packed at SCREEN_W per row whatever the source pitch, so rows are copied one
  // at a time.
  frame_.resize(static_cast<size_t>(SCREEN_W) * SCREEN_H);
  for (int y = 0; y < SCREEN_H; ++y)
    std::memcpy(frame_.data() + static_cast<size_t>(y) * SCREEN_W,
                pixels + static_cast<size_t>(y) * pitch, SCREEN_W * sizeof(uint32_t));
  ++presents_;
}

int HeadlessBackend::message_box(const char* text, const char* caption, int kind, bool owned) {
  boxes_.push_back(BoxRecord{text ? text : "", caption ? caption : "", kind, owned});
  // A queued answer is returned whatever the kind; without one, a yes-no box answers yes and any
  // other kind OK.
  if (!box_answers_.empty()) {
    int r = box_answers_.front();
    box_answers_.pop_front();
    return r;
  }
  return kind == BOX_YES_NO ? BOX_RESULT_YES : BOX_RESULT_OK;
}

bool HeadlessBackend::dump_frame(const char* path) const {
  // Before the first present there is no frame to write.
  if (frame_.empty()) return false;
  return png_write_xrgb(path, frame_.data(), SCREEN_W, SCREEN_H, SCREEN_W);
}

}  // namespace vk::platform

namespace vk::platform {

// --- sound: nothing sounds; every call is logged with the virtual time

void HeadlessBackend::log_sound(const char* call, int arg, const std::string& text) {
  // The log is kept in room taken once, so that a long run neither grows the heap nor asks it
  // for more while the game plays: when full, the older half goes.
  constexpr size_t SOUND_LOG_MAX = 8192;
  // At 8192 entries the next call drops the first 4096, leaving 4097 after the push.
  if (sound_calls_.capacity() < SOUND_LOG_MAX) sound_calls_.reserve(SOUND_LOG_MAX);
  if (sound_calls_.size() == SOUND_LOG_MAX)
    sound_calls_.erase(sound_calls_.begin(), sound_calls_.begin() + SOUND_LOG_MAX / 2);
  sound_calls_.push_back(SoundCall{call, arg, text, clock_ms_});
}

int HeadlessBackend::sound_call_count(const char* call, int arg) const {
  int n = 0;
  // A negative arg matches every arg of that call name.
  for (const SoundCall& c : sound_calls_) n += c.call == call && (arg < 0 || c.arg == arg);
  return n;
}

int HeadlessBackend::audio_open() {
  // The arg logged is the configured failure, 0 when opening succeeds.
  log_sound("audio_open", audio_failure_);
  if (audio_failure_) return audio_failure_;
  audio_open_ = true;
  return AUDIO_OK;
}

void HeadlessBackend::audio_close() {
  log_sound("audio_close", 0);
  audio_open_ = false;
}

int HeadlessBackend::voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size) {
  // Returns 0 for no voice; ids count up from 1, so 0 never names a voice.
  if (!audio_open_ || !data || size == 0 || format.channels < 1 || format.rate <= 0 ||
      (format.bits != 8 && format.bits != 16))
    return 0;
  int id = ++voices_made_;
  voices_live_.push_back(id);
  log_sound("voice_create", id);
  return id;
}

bool HeadlessBackend::voice_fill(int voice, const PcmFormat&, const uint8_t* data, uint32_t) {
  log_sound("voice_fill", voice);
  return data != nullptr;
}

int HeadlessBackend::voice_play(int voice) {
  // The lost flag is spent by one play, which is then neither logged as played nor played.
  if (voice_lost_) {
    voice_lost_ = false;
    log_sound("voice_lost", voice);
    return AUDIO_BUFFER_LOST;
  }
  log_sound("voice_play", voice);
  return AUDIO_OK;
}

bool HeadlessBackend::voice_restore(int voice) {
  log_sound("voice_restore", voice);
  return voice_restorable_;
}

void HeadlessBackend::voice_release(int voice) {
  log_sound("voice_release", voice);
  std::erase(voices_live_, voice);
}

// --- the fake sequencer: opens files that exist, plays nothing, ends a track on demand

void HeadlessBackend::seq_notify(intptr_t code) {
  // lParam carries the device open at the time of the notification.
  queue_.push_back(Msg{MM_MCINOTIFY, code, static_cast<intptr_t>(seq_device_)});
}

uint32_t HeadlessBackend::seq_open(const char* path, char* error, size_t cap) {
  log_sound("seq_open", 0, path ? path : "");
  // The error text is written only when cap is nonzero.
  if (seq_open_failure_ || !path || !file_exists(path)) {
    if (cap) std::snprintf(error, cap, "%s", "The specified file cannot be played.");
    return 0;
  }
  // Closing the previous device notifies an abort if it was playing.
  if (seq_device_) seq_close(seq_device_);  // one device at a time
  seq_device_ = seq_next_device_++;
  seq_path_ = path;
  seq_playing_ = false;
  return seq_device_;
}

bool HeadlessBackend::seq_seek_start(uint32_t device) {
  log_sound("seq_seek_start", static_cast<int>(device));
  return device && device == seq_device_;
}

bool HeadlessBackend::seq_play(uint32_t device) {
  log_sound("seq_play", static_cast<int>(device));
  if (!device || device != seq_device_) return false;
  // Playing again while playing notifies the earlier play as superseded.
  if (seq_playing_) seq_notify(MCI_NOTIFY_SUPERSEDED);
  seq_playing_ = true;
  return true;
}

bool HeadlessBackend::seq_stop(uint32_t device) {
  log_sound("seq_stop", static_cast<int>(device));
  if (!device || device != seq_device_) return false;
  if (seq_playing_) seq_notify(MCI_NOTIFY_ABORTED);
  seq_playing_ = false;
  return true;
}

bool HeadlessBackend::seq_close(uint32_t device) {
  log_sound("seq_close", static_cast<int>(device));
  if (!device || device != seq_device_) return false;
  if (seq_playing_) seq_notify(MCI_NOTIFY_ABORTED);
  seq_playing_ = false;
  seq_device_ = 0;
  seq_path_.clear();
  return true;
}

bool HeadlessBackend::seq_finish() {
  if (!seq_playing_) return false;
  seq_playing_ = false;
  seq_notify(MCI_NOTIFY_SUCCESSFUL);
  return true;
}

// --- dialogs: answered from the queue, never blocking

int HeadlessBackend::dialog_confirm(const char* text, const char*, const char*) {
  // Without a queued answer the confirmation is confirmed.
  int result = 1;
  if (!dialog_answers_.empty()) {
    result = dialog_answers_.front().ok ? 1 : 0;
    dialog_answers_.pop_front();
  }
  dialogs_.push_back(DialogRecord{"confirm", text ? text : "", "", "", {}, result});
  return result;
}

int HeadlessBackend::dialog_text_input(const TextInputDialog& d) {
  DialogRecord rec{
      "text", d.prompt ? d.prompt : "", d.title ? d.title : "", d.initial ? d.initial : "", {}, 0};
  // Answers are tried in order: a cancel ends with 0; text that accept rejects records its error
  // and the next answer is tried; running out of answers leaves 0. With answers "a" rejected then
  // "b" accepted, errors holds one line and the result is 1.
  while (!dialog_answers_.empty()) {
    DialogAnswer a = dialog_answers_.front();
    dialog_answers_.pop_front();
    if (!a.ok) break;
    // Typed text is cut to max_bytes before accept sees it.
    if (a.text.size() > d.max_bytes) a.text.resize(d.max_bytes);
    const char* error = d.accept ? d.accept(d.context, a.text.c_str()) : nullptr;
    if (!error) {
      rec.result = 1;
      break;
    }
    rec.errors.push_back(error);
  }
  dialogs_.push_back(rec);
  return rec.result;
}

}  // namespace vk::platform
