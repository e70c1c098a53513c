// Drives the real program on the headless backend: start-up, frames of the message loop, the
// mouse as a player moves and clicks it, and the end of the program. Shared by the test harness,
// the script player and the soak run, so that all three run the game the same way.
#pragma once
#include <cstdint>
#include <string>

#include "platform/headless.h"

namespace drive {

// Every global of the game as at program start.
void game_state_clear();

// FNV-1a over the troop, town, base and missile tables, the map header, the grids, the history
// and the random seed: two runs that agree on it played the same game.
uint32_t world_hash();

// A fresh temporary folder (ending in '/'), named after the tag and this process; removed by
// remove_tree.
std::string temp_dir(const char* tag);
// Removes the temporary folders of the tag that processes of the user left when they were
// killed before they could remove them (their process is gone); folders of running processes
// and of other users are left alone.
void stale_temp_dirs_remove(const char* tag);
void remove_tree(const std::string& dir);

// Whether a file can be made in the folder (an empty name is the current one), tried with a
// file made and removed at once, since the permission bits do not tell the whole of it (a
// read-only mount, the superuser). False with the reason, ready to print after the folder's name.
bool folder_takes_files(const std::string& folder, std::string& why);

// The registry key the game reads its installation directory from.
extern const char* const REGISTRY_KEY;

class Runner {
 public:
  explicit Runner(vk::platform::HeadlessBackend& backend) : backend_(backend) {}

  // The start-up of the program; false when it ended there (as WinMain would with code 0).
  bool start();
  // Runs the message loop until n more game steps have run; returns the steps run (fewer when
  // the program ended or stalled).
  int run_frames(int n);
  // True when the last run_frames stopped because no frame ran for a long while.
  bool stalled() const { return stalled_; }
  // Press and release at (x, y) with the given keys held, after the pointer has rested there for
  // a frame; the press is latched by one frame and the release by the next, as a quick click of
  // a real mouse is.
  enum Button { LEFT, RIGHT };
  void click(int x, int y, Button button = LEFT, bool shift = false, bool ctrl = false);
  // Queues the press and release for the next frame without running it.
  void click_queue(int x, int y, Button button = LEFT);
  void move(int x, int y) { backend_.set_cursor(x, y); }
  // Asks the window to close (as its close box does) and runs the loop to its end.
  bool close_window();
  // Runs the loop until the program ends; true when it did within max_passes.
  bool run_to_exit(int max_passes = 100000);

  bool started() const { return started_; }
  bool ended() const { return ended_; }
  int exit_code() const { return exit_code_; }

 private:
  // One turn of the message loop; false once the program has ended.
  bool pass();

  vk::platform::HeadlessBackend& backend_;
  bool started_ = false;
  bool ended_ = false;
  bool stalled_ = false;
  int exit_code_ = -1;
};

}  // namespace drive
