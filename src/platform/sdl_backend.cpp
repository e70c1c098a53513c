#include "platform/sdl_backend.h"

#include <SDL.h>
#include <glob.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dialog_draw.h"
#include "platform/end_signals.h"
#include "platform/install_dir.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/sequencer.h"
#include "platform/sequencer_loader.h"
#include "platform/single_instance.h"
#include "platform/sjis.h"
#include "platform/startup_trace.h"
#include "platform/window_place.h"

namespace vk::platform {

namespace {

// A machine without a graphics device (no render node) has no accelerated renderer worth its
// start-up: the OpenGL library SDL would map there is emulated in software, larger and slower
// than SDL's own software renderer drawing into the window's surface. The user's own
// SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION still wins.
bool render_node_present() {
  glob_t found{};
  const bool any = ::glob("/dev/dri/renderD*", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
  globfree(&found);
  return any;
}

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    config_.load(ConfigIni::default_path());
    install_value_default(config_);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the window asks the quit dialog first; SDL must not quit on its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL would turn SIGTERM and SIGINT into a close request, which asks the quit dialog; the
    // system's request to end is not a question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    end_signals_install();
    user_event_ = SDL_RegisterEvents(1);
  }
  ~SdlBackend() override {
    if (audio_device_) SDL_CloseAudioDevice(audio_device_);  // the callback stops first
    audio_device_ = 0;
    window_destroy();
    SDL_Quit();
    end_signals_restore();
  }

  bool activate_existing_instance() override {
    if (instance_.claim() != INSTANCE_RUNNING) return false;  // no lock, no rule
    // The first copy may be on another display, where its coming forward is not seen here.
    std::fprintf(stderr, "%s\n", sjis_to_utf8("Velkora はすでに起動しています。").c_str());
    return true;
  }

  bool window_create(const char* title) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    // The largest whole step that fits the usable screen, or the size the player left it at.
    SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
    SDL_GetDisplayUsableBounds(0, &usable);
    window_is_game_ = !box_window_own_;
    if (window_is_game_) opened_ = place_ = window_place_read(config_, usable.w, usable.h);
    std::string utf8 = sjis_to_utf8(title);
    window_ = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               place_.w, place_.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, SCREEN_W, SCREEN_H);
    if (!render_node_present()) {
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    SDL_RenderSetLogicalSize(renderer_, SCREEN_W, SCREEN_H);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 SCREEN_W, SCREEN_H);
    texture_keeps_frame_ = texture_keeps_frame();
    frame_uploaded_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    if (place_.fullscreen && window_is_game_) fullscreen_set(true);
    return texture_ != nullptr;
  }

  void window_destroy() override {
    if (window_ && window_is_game_) place_keep();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

  bool window_minimised() override {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
  }
  bool window_is_foreground() override {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
  }
  void window_set_title(const char* title) override {
    if (window_) SDL_SetWindowTitle(window_, sjis_to_utf8(title).c_str());
  }
  void window_invalidate() override { post_message(Msg{WM_PAINT, 0, 0}); }

  bool peek_message(Msg& out) override {
    if (end_signal_take()) {
      out = Msg{WM_ENDSESSION, 1, 0};
      return true;
    }
    check_raise_request();
    music_adopt();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (translate(e, out)) return true;
    }
    return false;
  }

  void post_message(const Msg& msg) override {
    SDL_Event e;
    SDL_zero(e);
    e.type = user_event_;
    e.user.code = static_cast<Sint32>(msg.message);
    e.user.data1 = reinterpret_cast<void*>(msg.wparam);
    e.user.data2 = reinterpret_cast<void*>(msg.lparam);
    SDL_PushEvent(&e);  // safe from any thread
  }

  void wait_message(int timeout_ms) override {
    // Short waits keep noticing raise requests and the signals to end.
    if (timeout_ms < 0 || timeout_ms > 50) timeout_ms = 50;
    if (!end_signal_pending()) SDL_WaitEventTimeout(nullptr, timeout_ms);
  }

  uint64_t now_ms() override { return SDL_GetTicks64(); }

  void present(const uint32_t* pixels, int pitch) override {
    if (!texture_) return;
    // Kept so that a dialog can be drawn over the game's last frame, unless the texture itself
    // keeps it (texture_keeps_frame).
    if (!texture_keeps_frame_) {
      last_frame_.resize(static_cast<size_t>(SCREEN_W) * SCREEN_H);
      for (int y = 0; y < SCREEN_H; ++y)
        std::memcpy(&last_frame_[static_cast<size_t>(y) * SCREEN_W],
                    pixels + static_cast<size_t>(y) * pitch, SCREEN_W * 4);
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch * 4);
    frame_uploaded_ = true;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    if (!frame_shown_) {
      frame_shown_ = true;
      if (startup_tracing()) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        std::fprintf(stderr, "first frame %.1f ms after start (renderer %s)\n", startup_ms(),
                     info.name ? info.name : "?");
      }
    }
  }

  void cursor_pos(int& x, int& y) override {
    x = -1;
    y = -1;
    if (!window_ || !renderer_) return;
    // The window-relative state follows the pointer on every X server; the global position
    // less the window's is stale on servers without a window manager (Xvfb, remote displays).
    // While a button is held SDL captures the mouse, so a drag past the edge still reports
    // positions outside the window; otherwise a pointer elsewhere is no position at all.
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    if (SDL_GetMouseFocus() != window_) return;
    float lx, ly;
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    x = static_cast<int>(lx >= 0 ? lx : lx - 1);
    y = static_cast<int>(ly >= 0 ? ly : ly - 1);
  }

  bool key_ctrl() override { return (SDL_GetModState() & KMOD_CTRL) != 0; }
  bool key_shift() override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

  int message_box(const char* text, const char* caption, int kind, bool owned) override {
    std::string t = sjis_to_utf8(text ? text : "");
    std::string c = sjis_to_utf8(caption ? caption : "");
    std::fprintf(stderr, "%s%s%s\n", c.c_str(), c.empty() ? "" : ": ", t.c_str());
    if (window_ && texture_) return message_box_drawn(text, caption, kind);
    // Without the game's window the box gets a window of its own in this process: the host's
    // box runs in a process of its own, which outlives a program that is killed meanwhile.
    if (window_create(caption && *caption ? caption : "Velkora")) {
      box_window_own_ = true;
      int r = message_box_drawn(text, caption, kind);
      box_window_own_ = false;
      window_destroy();
      return r;
    }
    window_destroy();
    SDL_MessageBoxButtonData buttons[2];
    int n = 1;
    if (kind == BOX_OK) {
      buttons[0] = {
          SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
          BOX_RESULT_OK, "OK"};
    } else if (kind == BOX_OK_CANCEL) {
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, BOX_RESULT_OK, "OK"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, BOX_RESULT_CANCEL, "Cancel"};
      n = 2;
    } else {
      buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, BOX_RESULT_YES, "Yes"};
      buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, BOX_RESULT_NO, "No"};
      n = 2;
    }
    SDL_MessageBoxData data;
    SDL_zero(data);
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = owned ? window_ : nullptr;
    data.title = c.c_str();
    data.message = t.c_str();
    data.numbuttons = n;
    data.buttons = buttons;
    int pressed = buttons[n - 1].buttonid;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) pressed = buttons[0].buttonid;
    return pressed;
  }

  ConfigIni& config() override { return config_; }

  // --- sound: effects and music share one audio device and our mixer
  int audio_open() override {
    if (!audio_device_open()) return AUDIO_NO_DRIVER;
    effects_open_ = true;
    return AUDIO_OK;
  }
  void audio_close() override { effects_open_ = false; }
  int voice_create(const PcmFormat& format, const uint8_t* data, uint32_t size) override {
    if (!effects_open_) return 0;
    return mixer_.voice_create(format, data, size);
  }
  bool voice_fill(int voice, const PcmFormat& format, const uint8_t* data, uint32_t size) override {
    return mixer_.voice_fill(voice, format, data, size);
  }
  int voice_play(int voice) override {
    return effects_open_ && mixer_.voice_play(voice) ? AUDIO_OK : AUDIO_INVALID_CALL;
  }
  bool voice_restore(int) override { return true; }  // memory voices are never lost
  void voice_release(int voice) override { mixer_.voice_release(voice); }

  void seq_prepare(const char* const* paths, int count) override {
    if (music_loader_) return;
    std::vector<std::string> tracks;
    for (int i = 0; i < count; ++i)
      if (paths[i]) tracks.emplace_back(paths[i]);
    music_loader_ = std::make_unique<SequencerLoader>(Mixer::RATE, std::move(tracks));
  }
  uint32_t seq_open(const char* path, char* error, size_t cap) override {
    std::string why;
    uint32_t device = 0;
    if (!music_start(why))
      why = why.empty() ? "No sequencer is available." : why;
    else
      device = sequencer_->open(path, why);
    if (!device && cap) std::snprintf(error, cap, "%s", why.c_str());
    return device;
  }
  bool seq_seek_start(uint32_t device) override {
    return sequencer_ && sequencer_->seek_start(device);
  }
  bool seq_play(uint32_t device) override { return sequencer_ && sequencer_->play(device); }
  bool seq_stop(uint32_t device) override { return sequencer_ && sequencer_->stop(device); }
  bool seq_close(uint32_t device) override { return sequencer_ && sequencer_->close(device); }

  // --- modal dialogs, drawn over the last frame
  int dialog_confirm(const char* text, const char* ok_text, const char* cancel_text) override {
    if (!window_ || !texture_) return 1;
    DialogView v;
    v.lines = text_lines(text);
    v.buttons = {ok_text ? ok_text : "OK", cancel_text ? cancel_text : "Cancel"};
    v.cancel_button = 1;
    return run_dialog(v, nullptr) == 0 ? 1 : 0;
  }

  int dialog_text_input(const TextInputDialog& d) override {
    if (!window_ || !texture_) return 0;
    DialogView v;
    v.title = d.title ? d.title : "";
    v.lines = {d.prompt ? d.prompt : ""};
    v.has_edit = true;
    v.edit.text = d.initial ? d.initial : "";
    if (v.edit.text.size() > d.max_bytes) v.edit.text.resize(d.max_bytes);
    v.edit.selected = !v.edit.text.empty();
    v.edit.caret = v.edit.text.size();
    v.buttons = {d.ok_text ? d.ok_text : "OK", d.cancel_text ? d.cancel_text : "Cancel"};
    v.cancel_button = 1;
    return run_dialog(v, &d) == 0 ? 1 : 0;
  }

 private:
  static void audio_callback(void* self, Uint8* stream, int len) {
    static_cast<SdlBackend*>(self)->mixer_.render(reinterpret_cast<int16_t*>(stream), len / 4);
  }

  bool audio_device_open() {
    if (audio_device_) return true;
    if (audio_failed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
      audio_failed_ = true;
      return false;
    }
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = Mixer::RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audio_callback;
    want.userdata = this;
    audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_device_) {
      std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
      audio_failed_ = true;
      // Without a device the subsystem is of no use, and left up it keeps a thread watching for
      // devices for the rest of the run.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(audio_device_, 0);
    startup_trace("audio device");
    return true;
  }

  // The synthesizer loads its sound font on its own thread from the program's start. The first
  // track does not wait for it: a sequencer without a synthesizer takes the requests, renders
  // silence, and begins the track when the loaded synthesizer is handed over (music_adopt).
  bool music_start(std::string& why) {
    if (sequencer_) return true;
    if (music_failed_ || !audio_device_open()) {
      why = music_why_;
      return false;
    }
    startup_trace("first track");
    if (!music_loader_) music_loader_ = std::make_unique<SequencerLoader>(Mixer::RATE);
    auto seq = std::make_unique<Sequencer>(Mixer::RATE);
    seq->set_notify([this](intptr_t code, uint32_t device) {
      post_message(Msg{MM_MCINOTIFY, code, static_cast<intptr_t>(device)});
    });
    sequencer_ = std::move(seq);
    mixer_.set_music(sequencer_.get());
    music_adopt();
    why = music_why_;
    return sequencer_ != nullptr;
  }

  // Hands the loaded synthesizer to the window's sequencer once it is ready; called whenever
  // the game looks for messages. A sound font that cannot load ends the music for the run.
  void music_adopt() {
    if (!sequencer_ || music_adopted_ || !music_loader_->ready()) return;
    music_adopted_ = true;
    std::unique_ptr<Sequencer> loaded = music_loader_->take(music_why_);
    startup_trace("synthesizer ready");
    if (loaded) {
      sequencer_->adopt(*loaded);
      return;
    }
    std::fprintf(stderr, "music: %s\n", music_why_.c_str());
    music_failed_ = true;
    mixer_.set_music(nullptr);
    sequencer_.reset();
  }

  int message_box_drawn(const char* text, const char* caption, int kind) {
    // The buttons of the host's boxes, as the game's texts are Japanese.
    static const char* const OK = "OK";
    DialogView v;
    v.title = caption ? caption : "";
    v.lines = text_lines(text);
    int results[2] = {BOX_RESULT_OK, BOX_RESULT_OK};
    if (kind == BOX_OK_CANCEL) {
      v.buttons = {OK, "キャンセル"};
      results[1] = BOX_RESULT_CANCEL;
      v.cancel_button = 1;
    } else if (kind == BOX_YES_NO) {
      v.buttons = {"はい", "いいえ"};
      results[0] = BOX_RESULT_YES;
      results[1] = BOX_RESULT_NO;
      v.cancel_button = 1;
    } else {
      v.buttons = {OK};
      v.cancel_button = 0;
    }
    int pressed = run_dialog(v, nullptr);
    // Closing the window dismisses the box, and the close still reaches the game, which asks
    // whether to quit as it always does.
    if (closed_in_dialog_) {
      SDL_Event close{};
      close.type = SDL_QUIT;
      SDL_PushEvent(&close);
    }
    return results[pressed < 0 || pressed > 1 ? 0 : pressed];
  }

  // Runs a dialog until a button is chosen; returns its index (the cancel button, or the last
  // one, when the window is closed). Messages for the game that arrive meanwhile (the music's
  // notifications) are kept and handed on afterwards; input meant for the dialog is not.
  int run_dialog(DialogView& v, const TextInputDialog* input) {
    dialog_layout(v);
    std::vector<SDL_Event> kept;
    std::vector<uint32_t> frame = shown_frame();
    std::vector<uint32_t> shown(frame.size());
    if (input) {
      // The input method's candidate list opens below the field.
      text_input_place(v);
      SDL_StartTextInput();
    }
    closed_in_dialog_ = false;
    int result = -1;
    int fallback = v.cancel_button >= 0 ? v.cancel_button : static_cast<int>(v.buttons.size()) - 1;
    auto choose = [&](int button) {
      if (button < 0) return;
      if (input && button == v.default_button) {
        const char* error =
            input->accept ? input->accept(input->context, v.edit.text.c_str()) : nullptr;
        if (error) {
          v.error = error;
          return;
        }
      }
      result = button;
    };
    while (result < 0) {
      // A program asked to end closes its box as if it were cancelled, and ends.
      if (end_signal_pending()) {
        result = fallback;
        break;
      }
      SDL_Event e;
      while (result < 0 && SDL_PollEvent(&e)) {
        if (e.type == user_event_) {
          kept.push_back(e);
          continue;
        }
        switch (e.type) {
          case SDL_QUIT:
            result = fallback;
            closed_in_dialog_ = true;
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
              result = fallback;
              closed_in_dialog_ = true;
            } else if (!box_window_own_ && window_state_event(e.window.event)) {
              // The game still learns that its window gained or lost the focus meanwhile: a
              // box at start-up, before the window had the focus, would otherwise leave the
              // game thinking itself inactive, deaf to the mouse for the rest of the run.
              kept.push_back(e);
            }
            break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
              v.pressed = dialog_hit(v, e.button.x, e.button.y);
            break;
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
              int hit = dialog_hit(v, e.button.x, e.button.y);
              if (hit >= 0 && hit == v.pressed) choose(hit);
              v.pressed = -1;
            }
            break;
          case SDL_KEYDOWN:
            if (fullscreen_key(e.key)) {
              if (window_is_game_) fullscreen_set(!place_.fullscreen);
              if (input) text_input_place(v);
              break;
            }
            // While the input method composes, the keys are its own.
            if (!dialog_keys_taken(v)) break;
            switch (e.key.keysym.sym) {
              case SDLK_RETURN:
              case SDLK_KP_ENTER: choose(v.default_button); break;
              case SDLK_ESCAPE:
                if (v.cancel_button >= 0) result = v.cancel_button;
                break;
              case SDLK_BACKSPACE:
              case SDLK_DELETE:
              case SDLK_LEFT:
              case SDLK_RIGHT:
              case SDLK_HOME:
              case SDLK_END:
                if (input) edit_key(v.edit, edit_key_of(e.key.keysym.sym));
                break;
              default: break;
            }
            break;
          case SDL_TEXTINPUT:
            // Text without a Shift-JIS code, or past the field, is simply not taken.
            if (input) {
              edit_compose(v.edit, nullptr, 0);
              edit_type(v.edit, e.text.text, input->max_bytes);
            }
            break;
          case SDL_TEXTEDITING:
            if (input) edit_compose(v.edit, e.edit.text, e.edit.start);
            break;
          default: break;
        }
      }
      if (result >= 0) break;
      shown = frame;
      bool caret = input && (SDL_GetTicks64() / 500) % 2 == 0;
      dialog_draw(v, shown.data(), SCREEN_W, caret);
      SDL_UpdateTexture(texture_, nullptr, shown.data(), SCREEN_W * 4);
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_RenderPresent(renderer_);
      SDL_WaitEventTimeout(nullptr, 30);
    }
    if (input) SDL_StopTextInput();
    // The game's own frame comes back at once.
    SDL_UpdateTexture(texture_, nullptr, frame.data(), SCREEN_W * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    for (SDL_Event& e : kept) SDL_PushEvent(&e);
    return result;
  }

  static EditKey edit_key_of(SDL_Keycode key) {
    switch (key) {
      case SDLK_LEFT: return EDIT_LEFT;
      case SDLK_RIGHT: return EDIT_RIGHT;
      case SDLK_HOME: return EDIT_HOME;
      case SDLK_END: return EDIT_END;
      case SDLK_DELETE: return EDIT_DELETE;
      default: return EDIT_BACKSPACE;
    }
  }

  // Tells the input method where the field lies, in the window's own coordinates.
  void text_input_place(const DialogView& v) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(v.edit_x), static_cast<float>(v.edit_y),
                              &x0, &y0);
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(v.edit_x + v.edit_w),
                              static_cast<float>(v.edit_y + v.edit_h), &x1, &y1);
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextInputRect(&r);
  }

  // The changes of the window's state that the game follows (its activation and icon state).
  static bool window_state_event(uint8_t event) {
    return event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST ||
           event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_RESTORED;
  }

  // The software renderer's streaming texture is a surface in memory that holds the uploaded
  // frame as it was given: a second copy of each frame would only double it. Other renderers
  // hand out a staging buffer on lock, so there the frame is kept apart.
  bool texture_keeps_frame() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
           std::strcmp(info.name, "software") == 0;
  }

  // The game's last frame (black before the first one).
  std::vector<uint32_t> shown_frame() {
    std::vector<uint32_t> frame(static_cast<size_t>(SCREEN_W) * SCREEN_H, 0);
    if (!texture_keeps_frame_) {
      std::copy_n(last_frame_.begin(), std::min(last_frame_.size(), frame.size()), frame.begin());
      return frame;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (frame_uploaded_ && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < SCREEN_H; ++y)
        std::memcpy(&frame[static_cast<size_t>(y) * SCREEN_W],
                    static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                    SCREEN_W * 4);
      SDL_UnlockTexture(texture_);
    }
    return frame;
  }

  bool translate(const SDL_Event& e, Msg& out) {
    if (e.type == user_event_) {
      out = Msg{static_cast<uint32_t>(e.user.code), reinterpret_cast<intptr_t>(e.user.data1),
                reinterpret_cast<intptr_t>(e.user.data2)};
      return true;
    }
    switch (e.type) {
      case SDL_QUIT: out = Msg{WM_CLOSE, 0, 0}; return true;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: out = Msg{WM_CLOSE, 0, 0}; return true;
          case SDL_WINDOWEVENT_MOVED: out = Msg{WM_MOVE, 0, 0}; return true;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowed_size_note();
            out = Msg{WM_SIZE, 0, 0};
            return true;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_RESTORED: out = Msg{WM_SIZE, 0, 0}; return true;
          case SDL_WINDOWEVENT_EXPOSED: out = Msg{WM_PAINT, 0, 0}; return true;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out = Msg{WM_ACTIVATEAPP, 1, 0}; return true;
          case SDL_WINDOWEVENT_FOCUS_LOST: out = Msg{WM_ACTIVATEAPP, 0, 0}; return true;
          default: return false;
        }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        bool dbl = down && e.button.clicks >= 2;
        if (e.button.button == SDL_BUTTON_LEFT)
          out.message = down ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
        else if (e.button.button == SDL_BUTTON_RIGHT)
          out.message = down ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
        else
          return false;
        out.wparam = 0;
        out.lparam = 0;
        return true;
      }
      case SDL_MOUSEMOTION: out = Msg{WM_MOUSEMOVE, 0, 0}; return true;
      case SDL_KEYDOWN:
        if (fullscreen_key(e.key)) {
          fullscreen_set(!place_.fullscreen);
          return false;
        }
        out = Msg{(e.key.keysym.mod & KMOD_ALT) ? WM_SYSKEYDOWN : WM_KEYDOWN,
                  static_cast<intptr_t>(e.key.keysym.sym), 0};
        return true;
      default: return false;
    }
  }

  // Alt+Enter and F11 switch between the window and the borderless whole screen, where the
  // renderer's logical size keeps the picture at the largest whole step, centred on black, and
  // maps the pointer back through the same step.
  static bool fullscreen_key(const SDL_KeyboardEvent& k) {
    if (k.repeat) return false;
    const bool other = (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (k.keysym.sym == SDLK_F11) return !other && !(k.keysym.mod & KMOD_ALT);
    return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) &&
           (k.keysym.mod & KMOD_ALT) && !other;
  }

  void fullscreen_set(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return;
    }
    place_.fullscreen = on;
    // The last frame again at once, at its new place.
    SDL_RenderClear(renderer_);
    if (frame_uploaded_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  // The window's own size, kept for the next run; the whole screen's is not.
  void windowed_size_note() {
    if (!window_ || !window_is_game_ ||
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)))
      return;
    SDL_GetWindowSize(window_, &place_.w, &place_.h);
  }

  // Writes the window's place into the registry file when it changed; the rest of the file is
  // read again first, so nothing the game holds only in memory is written.
  void place_keep() {
    if (place_ == opened_) return;
    opened_ = place_;
    const std::string path = ConfigIni::default_path();
    ConfigIni file;
    file.load(path);
    window_place_write(file, place_);
    window_place_write(config_, place_);
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) dir_make(path.substr(0, slash).c_str());
    file.save(path);
  }

  void check_raise_request() {
    if (window_ && instance_.raise_requested()) {
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool frame_shown_ = false;
  Uint32 user_event_ = 0;
  bool closed_in_dialog_ = false;  // the window was closed while the last dialog was open
  bool box_window_own_ = false;    // the box runs in a window of its own, not the game's
  InstanceLock instance_;
  WindowPlace place_{SCREEN_W, SCREEN_H, false};
  WindowPlace opened_ = place_;  // as read when the window opened
  bool window_is_game_ = false;  // the window is the game's, not a box's own
  // Made when the game names its tracks (seq_prepare) or opens the first one, so that the sound
  // font loads while the game goes on.
  std::unique_ptr<SequencerLoader> music_loader_;
  ConfigIni config_;
  // The mixer and sequencer outlive the audio device (closed first in the destructor).
  std::vector<uint32_t> last_frame_;
  bool texture_keeps_frame_ = false;
  bool frame_uploaded_ = false;  // the texture holds a frame of the game
  Mixer mixer_;
  std::unique_ptr<Sequencer> sequencer_;
  SDL_AudioDeviceID audio_device_ = 0;
  bool audio_failed_ = false, music_failed_ = false, effects_open_ = false;
  bool music_adopted_ = false;  // the loader's sequencer has been taken
  std::string music_why_;       // why music cannot play
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace vk::platform
