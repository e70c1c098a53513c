// The mode loop: shell_main runs one of five mode mains and switches to the next one within the
// same step when a main ends. A main asks for its successor by writing next_mode.
#pragma once
#include <cstdint>

#include "world/world_seam.h"

namespace vk {

// The modes (MODE_*) are the world's request values: world/world_seam.h.

// Values of shell_state besides the modes MODE_MENU-MODE_ENDING it resumes. The opening resumes
// under a number of its own, as MODE_OPENING's value already means "enter shell_mode".
enum shell_step : int16_t {
  SHELL_START = 0,    // not initialised
  SHELL_ENTER = 1,    // the shell is initialised: enter shell_mode
  SHELL_OPENING = 6,  // the opening resumes
  SHELL_IDLE = 99,    // no mode left to run: the shell idles, or enters one set meanwhile
};

constexpr int WORK_BUF_SIZE = 0x18000;
constexpr int PICT_CACHE_OFFSET = 0x12000;  // the last 0x6000 bytes cache aircraft pictures

extern int16_t shell_mode;       // the mode being run
extern int16_t next_mode;        // the mode the running main asks for; 0 while none is asked
extern int16_t shell_state;      // a value below, or MODE_MENU-MODE_ENDING: that main resumes
extern uint8_t* work_buf_ptr;    // the one work buffer of the program
extern uint8_t* pict_cache_ptr;  // inside it: the aircraft picture cache

// shell_main, the top routine of every step (routine 107), is the engine's call:
// engine/engine_seam.h. Start values of the option block and the work buffer; 0, or -1 when memory
// is short.
int16_t shell_init();
void mode_enter_hook();
void mode_leave_hook();
// 1 when the running mode's tag is tag; otherwise writes "起動エラー" and returns 0.
int mode_tag_check(const char* tag);

}  // namespace vk
