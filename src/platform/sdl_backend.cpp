#include "platform/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "platform/sjis.h"

namespace vk::platform {

namespace {

// The single-instance rule: the first copy holds a lock file; a second copy leaves a request
// file that the first one notices and answers by coming to the front.
std::string runtime_file(const char* suffix) {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  std::string base = dir && *dir ? dir : "/tmp";
  return base + "/velkora-" + std::to_string(static_cast<long>(getuid())) + suffix;
}

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    config_.load(ConfigIni::default_path());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the window asks the quit dialog first; SDL must not quit on its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    user_event_ = SDL_RegisterEvents(1);
  }
  ~SdlBackend() override {
    window_destroy();
    if (lock_fd_ >= 0) {
      ::close(lock_fd_);
      ::unlink(runtime_file(".lock").c_str());
    }
    SDL_Quit();
  }

  bool activate_existing_instance() override {
    std::string lock = runtime_file(".lock");
    lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) return false;  // best effort: no lock, no rule
    if (flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return false;
    ::close(lock_fd_);
    lock_fd_ = -1;
    int fd = ::open(runtime_file(".raise").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return true;
  }

  bool window_create(const char* title) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      while (SCREEN_W * (scale + 1) <= usable.w * 9 / 10 &&
             SCREEN_H * (scale + 1) <= usable.h * 9 / 10)
        ++scale;
    }
    std::string utf8 = sjis_to_utf8(title);
    window_ = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               SCREEN_W * scale, SCREEN_H * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, SCREEN_W, SCREEN_H);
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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return texture_ != nullptr;
  }

  void window_destroy() override {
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
    check_raise_request();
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
    if (timeout_ms < 0 || timeout_ms > 250) timeout_ms = 250;  // keep noticing raise requests
    SDL_WaitEventTimeout(nullptr, timeout_ms);
  }

  uint64_t now_ms() override { return SDL_GetTicks64(); }

  void present(const uint32_t* pixels, int pitch) override {
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, pixels, pitch * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void cursor_pos(int& x, int& y) override {
    x = -1;
    y = -1;
    if (!window_ || !renderer_) return;
    int gx, gy, wx, wy;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    float lx, ly;
    SDL_RenderWindowToLogical(renderer_, gx - wx, gy - wy, &lx, &ly);
    x = static_cast<int>(lx >= 0 ? lx : lx - 1);
    y = static_cast<int>(ly >= 0 ? ly : ly - 1);
  }

  bool key_ctrl() override { return (SDL_GetModState() & KMOD_CTRL) != 0; }
  bool key_shift() override { return (SDL_GetModState() & KMOD_SHIFT) != 0; }

  int message_box(const char* text, const char* caption, int kind, bool owned) override {
    std::string t = sjis_to_utf8(text ? text : "");
    std::string c = sjis_to_utf8(caption ? caption : "");
    std::fprintf(stderr, "%s%s%s\n", c.c_str(), c.empty() ? "" : ": ", t.c_str());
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

 private:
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
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: out = Msg{WM_SIZE, 0, 0}; return true;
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
        out = Msg{(e.key.keysym.mod & KMOD_ALT) ? WM_SYSKEYDOWN : WM_KEYDOWN,
                  static_cast<intptr_t>(e.key.keysym.sym), 0};
        return true;
      default: return false;
    }
  }

  void check_raise_request() {
    uint64_t now = SDL_GetTicks64();
    if (now < next_raise_check_) return;
    next_raise_check_ = now + 250;
    std::string f = runtime_file(".raise");
    if (window_ && file_exists(f.c_str())) {
      ::unlink(f.c_str());
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 user_event_ = 0;
  int lock_fd_ = -1;
  uint64_t next_raise_check_ = 0;
  ConfigIni config_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace vk::platform
