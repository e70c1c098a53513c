// Runs the real program on the headless backend over an installation directory that the data
// kit writes into a temporary folder: start, run frames, click, read globals and the last frame.
#pragma once
#include <functional>
#include <string>

#include "platform/headless.h"

namespace harness {

class Game {
 public:
  // Writes the installation and points the registry value at it; nothing runs yet.
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  vk::platform::HeadlessBackend& backend() { return backend_; }
  const std::string& install_dir() const { return dir_; }

  // The start-up of the program; false when it ended there (as WinMain would with code 0).
  bool start();
  // Runs the message loop until n more game steps have run; returns the steps run (fewer when
  // the program ended or stalled).
  int run_frames(int n);
  // A left click at (x, y): the cursor moves there and the press and release arrive before the
  // next frame.
  void click(int x, int y);
  void right_click(int x, int y);
  // Asks the window to close (as its close box does) and runs the loop to its end.
  bool close_window();
  // Runs the loop until the program ends; true when it did within max_passes.
  bool run_to_exit(int max_passes = 100000);
  bool ended() const { return ended_; }
  int exit_code() const { return exit_code_; }

 private:
  vk::platform::HeadlessBackend backend_;
  std::string dir_;
  bool started_ = false;
  bool ended_ = false;
  int exit_code_ = -1;
};

// A fresh temporary folder; removed by remove_tree.
std::string temp_dir(const char* tag);
void remove_tree(const std::string& dir);

// Clears every global of the game as at program start.
void game_state_clear();

// The mouse as the next frame's latch takes it: position and buttons (bit 0 left, bit 1 right).
void mouse_latch(int x, int y, int buttons);
// One frame of a step routine run as a child on the step stack: true when it ended itself.
bool step_frame(const std::function<void()>& routine);

}  // namespace harness
