// Runs the real program on the headless backend over an installation directory that the data
// kit writes into a temporary folder: start, run frames, click, read globals and the last frame.
#pragma once
#include <functional>
#include <string>

#include "drive.h"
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
  // The driver itself, for clicks with keys held and the other ways of the shared driver.
  drive::Runner& runner() { return runner_; }
  const std::string& install_dir() const { return dir_; }

  // The start-up of the program; false when it ended there (as WinMain would with code 0).
  bool start() { return runner_.start(); }
  // Runs the message loop until n more game steps have run; returns the steps run (fewer when
  // the program ended or stalled).
  int run_frames(int n) { return runner_.run_frames(n); }
  // A left click at (x, y): the cursor moves there and the press and release arrive before the
  // next frame.
  void click(int x, int y) { runner_.click_queue(x, y, drive::Runner::LEFT); }
  void right_click(int x, int y) { runner_.click_queue(x, y, drive::Runner::RIGHT); }
  // Asks the window to close (as its close box does) and runs the loop to its end.
  bool close_window() { return runner_.close_window(); }
  // Runs the loop until the program ends; true when it did within max_passes.
  bool run_to_exit(int max_passes = 100000) { return runner_.run_to_exit(max_passes); }
  bool ended() const { return runner_.ended(); }
  int exit_code() const { return runner_.exit_code(); }

 private:
  vk::platform::HeadlessBackend backend_;
  drive::Runner runner_{backend_};
  std::string dir_;
};

// A fresh temporary folder; removed by remove_tree.
using drive::remove_tree;
using drive::temp_dir;

// Clears every global of the game as at program start.
using drive::game_state_clear;

// The mouse as the next frame's latch takes it: position and buttons (bit 0 left, bit 1 right).
void mouse_latch(int x, int y, int buttons);
// One frame of a step routine run as a child on the step stack: true when it ended itself.
bool step_frame(const std::function<void()>& routine);

}  // namespace harness
