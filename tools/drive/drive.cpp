#include "drive.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/input.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/utility.h"
#include "flow/game_files.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "toolkit/window_table.h"
#include "world/player_masks.h"
#include "world/world.h"

namespace drive {

const char* const REGISTRY_KEY = "SOFTWARE\\Quellbrook\\Velkora\\1.0";

namespace {

// A paused game with nothing in its queue would wait for ever.
constexpr int IDLE_PASS_LIMIT = 1000;

void fnv(uint32_t& h, const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 16777619u;
  }
}

}  // namespace

uint32_t world_hash() {
  using namespace vk;
  uint32_t h = 2166136261u;
  fnv(h, troop_table, sizeof(troop_rec) * TROOP_COUNT);
  fnv(h, town_table, sizeof(town_rec) * TOWN_COUNT);
  fnv(h, base_table, sizeof(base_rec) * BASE_COUNT);
  fnv(h, missile_table, sizeof(missile_rec) * MISSILE_COUNT);
  fnv(h, &map_hdr, sizeof(map_hdr));
  fnv(h, terrain_map, MAP_CELLS);
  fnv(h, hex_flags, MAP_CELLS);
  fnv(h, war_history, sizeof(war_history));
  fnv(h, &rand_seed, sizeof(rand_seed));
  return h;
}

void game_state_clear() {
  vk::shell_state_clear();
  vk::step_reset();
  vk::btn_left_press = vk::btn_left_release = 0;
  vk::btn_right_press = vk::btn_right_release = 0;
  vk::mouse_pos = vk::POINT{-1, -1};
  // The world and the game flow, so that every game of a process starts clean.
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
  vk::rand_seed = 0;
  // The picture state a game leaves: the night colours and the credits' scroll.
  vk::night_flag = 0;
  vk::compose_scroll = 0;
  vk::player_ally = 0;
  vk::player_mask_seen = vk::player_mask_radar = vk::player_mask_both = 0;
}

std::string temp_dir(const char* tag) {
  std::string buf = (std::filesystem::temp_directory_path() / "velkora-").string() + tag + "-" +
                    std::to_string(getpid()) + "-XXXXXX";
  if (!mkdtemp(buf.data())) return std::string();
  return buf + "/";
}

void stale_temp_dirs_remove(const char* tag) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string prefix = std::string("velkora-") + tag + "-";
  for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path(ec), ec)) {
    const std::string name = e.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // velkora-TAG-PID-XXXXXX: the process that made it, and the six letters mkdtemp chose.
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.size() != dash + 7 ||
        rest.find_first_not_of("0123456789") != dash)
      continue;
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    // Gone for certain only when the system says there is no such process.
    if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    // Only a real folder of the user's own: never one behind a link, never another user's.
    struct stat st;
    if (lstat(e.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
      continue;
    fs::remove_all(e.path(), ec);
  }
}

bool folder_takes_files(const std::string& folder, std::string& why) {
  std::string probe = (folder.empty() ? std::string(".") : folder) + "/.velkora-probe-XXXXXX";
  const int fd = mkstemp(probe.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void remove_tree(const std::string& dir) {
  if (dir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

bool Runner::start() {
  started_ = vk::shell_startup() != 0;
  if (!started_) {
    ended_ = true;
    exit_code_ = 0;
  }
  return started_;
}

bool Runner::pass() {
  if (vk::message_loop_pass() == vk::LOOP_QUIT) {
    exit_code_ = vk::shell_shutdown();
    ended_ = true;
  }
  return !ended_;
}

int Runner::run_frames(int n) {
  stalled_ = false;
  if (!started_ || ended_) return 0;
  const int target = vk::steps_run + n;
  int idle_passes = 0;
  while (vk::steps_run < target) {
    const int before = vk::steps_run;
    if (!pass()) break;
    idle_passes = vk::steps_run == before ? idle_passes + 1 : 0;
    if (idle_passes > IDLE_PASS_LIMIT) {
      stalled_ = true;
      break;
    }
  }
  return n - (target - vk::steps_run);
}

void Runner::click_queue(int x, int y, Button button) {
  backend_.set_cursor(x, y);
  const bool left = button == LEFT;
  backend_.push_message(left ? vk::platform::WM_LBUTTONDOWN : vk::platform::WM_RBUTTONDOWN);
  backend_.push_message(left ? vk::platform::WM_LBUTTONUP : vk::platform::WM_RBUTTONUP);
}

void Runner::click(int x, int y, Button button, bool shift, bool ctrl) {
  // The pointer comes to rest over the spot for a frame, as a hand moves it there, so the item
  // under it lights before the button goes down.
  backend_.set_cursor(x, y);
  run_frames(1);
  backend_.set_keys(ctrl, shift);
  click_queue(x, y, button);
  run_frames(2);
  backend_.set_keys(false, false);
}

bool Runner::close_window() {
  backend_.push_message(vk::platform::WM_CLOSE);
  return run_to_exit();
}

bool Runner::run_to_exit(int max_passes) {
  if (!started_) return ended_;
  for (int i = 0; i < max_passes && pass(); ++i) {
  }
  return ended_;
}

}  // namespace drive
