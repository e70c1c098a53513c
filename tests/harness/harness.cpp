#include "harness/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "datakit.h"
#include "engine/input.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "flow/game_files.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "ui/window_table.h"
#include "world/world.h"

namespace harness {

std::string temp_dir(const char* tag) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "velkora-").string() + tag + "-XXXXXX";
  std::string buf = pattern;
  if (!mkdtemp(buf.data())) return std::string();
  return buf + "/";
}

void remove_tree(const std::string& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void game_state_clear() {
  vk::shell_state_clear();
  vk::step_reset();
  vk::btn_left_press = vk::btn_left_release = 0;
  vk::btn_right_press = vk::btn_right_release = 0;
  vk::mouse_pos = vk::POINT{-1, -1};
  // The world and the game flow, so that every game of a test process starts clean.
  vk::world_tables_clear();
  vk::plane_cache_clear();
  vk::pict_cache_clear();
  vk::game_files_clear();
  vk::plane_list_clear();
  vk::window_table_state_clear();
  vk::option_block_init();
  vk::option_file_taken = 0;
  vk::shell_mode = vk::MODE_QUIT;
  vk::next_mode = 0;
  vk::shell_state = 0;
}

Game::Game() {
  game_state_clear();
  dir_ = temp_dir("install");
  datakit::Kit kit;
  kit.dir = dir_;
  if (!datakit::write_all(kit)) ADD_FAILURE() << "datakit: " << kit.error;
  backend_.config().set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", dir_);
  vk::platform::backend_set(&backend_);
}

Game::~Game() {
  if (started_ && !ended_) run_to_exit(10000);
  vk::platform::backend_set(nullptr);
  game_state_clear();
  remove_tree(dir_);
}

bool Game::start() {
  started_ = vk::shell_startup() != 0;
  if (!started_) {
    ended_ = true;
    exit_code_ = 0;
  }
  return started_;
}

int Game::run_frames(int n) {
  if (!started_ || ended_) return 0;
  int target = vk::steps_run + n;
  int idle_passes = 0;
  while (vk::steps_run < target) {
    int before = vk::steps_run;
    int pass = vk::message_loop_pass();
    if (pass == vk::LOOP_QUIT) {
      exit_code_ = vk::shell_shutdown();
      ended_ = true;
      break;
    }
    // A paused game with nothing in the queue would wait for ever.
    idle_passes = vk::steps_run == before ? idle_passes + 1 : 0;
    if (idle_passes > 1000) break;
  }
  return n - (target - vk::steps_run);
}

void Game::click(int x, int y) {
  backend_.set_cursor(x, y);
  backend_.push_message(vk::platform::WM_LBUTTONDOWN);
  backend_.push_message(vk::platform::WM_LBUTTONUP);
}

void Game::right_click(int x, int y) {
  backend_.set_cursor(x, y);
  backend_.push_message(vk::platform::WM_RBUTTONDOWN);
  backend_.push_message(vk::platform::WM_RBUTTONUP);
}

bool Game::close_window() {
  backend_.push_message(vk::platform::WM_CLOSE);
  return run_to_exit();
}

bool Game::run_to_exit(int max_passes) {
  if (!started_) return ended_;
  for (int i = 0; i < max_passes && !ended_; ++i) {
    if (vk::message_loop_pass() == vk::LOOP_QUIT) {
      exit_code_ = vk::shell_shutdown();
      ended_ = true;
    }
  }
  return ended_;
}

void mouse_latch(int x, int y, int buttons) {
  vk::mouse_pos = vk::POINT{x, y};
  vk::mouse_left = buttons & 1;
  vk::mouse_right = (buttons >> 1) & 1;
}

bool step_frame(const std::function<void()>& routine) {
  vk::step_push();
  routine();
  return vk::step_pop() != 0;
}

}  // namespace harness
