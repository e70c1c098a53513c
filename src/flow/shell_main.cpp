/*
 * Runs the program's modes one frame per call as a resumable step routine. On the first call,
 * shell_init prepares the option block and a single work buffer. The MODES table then gives each
 * mode its main, its two-letter tag and the resume state kept in shell_state. While a main is
 * unfinished, that state makes the next call run its next frame. When a main ends, the next_mode
 * it set picks the following mode in the same call. A mode number outside the valid range stops
 * the music and leaves the shell idle.
 */
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/app_state.h"
#include "engine/engine_seam.h"
#include "engine/hooks.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "mapview/mapview_seam.h"

namespace vk {

int16_t shell_mode = 0;
int16_t next_mode = 0;
int16_t shell_state = SHELL_START;
uint8_t* work_buf_ptr = nullptr;
uint8_t* pict_cache_ptr = nullptr;

namespace {

struct ModeEntry {
  void (*main)();
  char tag[3];
  int16_t resume_state;
};

const ModeEntry MODES[6] = {
    {nullptr, "", 0},
    {opening_main, "op", SHELL_OPENING},
    {menu_main, "me", MODE_MENU},
    {setup_main, "su", MODE_SETUP},
    {vlk_main, "ml", MODE_MAIN},
    {ending_main, "en", MODE_ENDING},
};

bool mode_valid(int mode) {
  return mode >= MODE_OPENING && mode <= MODE_ENDING;
}

// One frame of a mode's main on its own level; 1 when the main has ended.
int mode_run(int mode) {
  step_push();
  MODES[mode].main();
  return step_pop();
}

void mode_ended() {
  // next_mode is cleared, so each later mode must set it again to hand over.
  shell_mode = next_mode;
  next_mode = 0;
  mode_leave_hook();
}

}  // namespace

void mode_enter_hook() {}
void mode_leave_hook() {}

int mode_tag_check(const char* tag) {
  // Compares only the first two bytes, the tag that the loop copies in before each mode starts.
  if (std::memcmp(opt_block.mode_tag, tag, 2) == 0) return 1;
  terminal_line("起動エラー");
  return 0;
}

int16_t shell_init() {
  option_block_init();
  option_file_taken = 0;
  opt_block.map_drive = static_cast<uint8_t>(current_drive_hook());
  opt_block.data1_drive = opt_block.data2_drive = 255;
  opt_block.view_flags = opt_block.order_flags = opt_block.sound_flags = 0;
  opt_block.map_options = 0;
  if (music_absent_hook()) opt_block.sound_flags |= SOUND_BGM_OFF | SOUND_BGM_NONE;
  shell_mode = MODE_QUIT;
  next_mode = 0;
  // The buffer is taken once and lives until the program ends.
  if (!work_buf_ptr) work_buf_ptr = new (std::nothrow) uint8_t[WORK_BUF_SIZE];
  if (!work_buf_ptr) {
    terminal_line("空きメモリー不足です");
    return -1;
  }
  pict_cache_ptr = work_buf_ptr + PICT_CACHE_OFFSET;
  opt_block.work_buf = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(work_buf_ptr));
  opt_block.pict_cache = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pict_cache_ptr));
  return 0;
}

void shell_main() {
  step_begin();
  if (step_enter(ID_shell_main)) shell_state = SHELL_START;

  if (shell_state >= MODE_MENU && shell_state <= SHELL_OPENING) {
    // A main that has not finished yet runs its next frame.
    int mode = shell_state == SHELL_OPENING ? int{MODE_OPENING} : int{shell_state};
    if (!mode_run(mode)) return;
    mode_ended();
  } else if (shell_state != SHELL_ENTER && shell_state != SHELL_IDLE) {
    // Reached on the first call; if the buffer cannot be allocated, the options are saved and the
    // step ends before any mode runs.
    if (shell_init() != 0) {
      option_save();
      step_end();
      return;
    }
    shell_mode = MODE_OPENING;
    shell_state = SHELL_ENTER;
  }

  // A mode that ends hands over to the next one in the same step.
  while (mode_valid(shell_mode)) {
    const ModeEntry& entry = MODES[shell_mode];
    std::memcpy(opt_block.mode_tag, entry.tag, 2);
    mode_enter_hook();
    // Storing the resume state first lets a main that returns unfinished continue through the
    // first branch on the next call.
    shell_state = entry.resume_state;
    if (!mode_run(shell_mode)) return;
    mode_ended();
  }

  shell_mode = MODE_QUIT;
  if (!music_switched_off()) music_stop();
  shell_state = SHELL_IDLE;
}

}  // namespace vk
