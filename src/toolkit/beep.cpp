// The beeps of choices, refusals and reports: the click effect, and the buzzer patterns that
// the silent buzzer hooks stand for.
#include "engine/hooks.h"
#include "engine/sound.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace vk {

namespace {

constexpr int SE_CLICK = 1;

void buzz(int pulses, int on_ms, int off_ms) {
  for (int i = 0; i < pulses; ++i) {
    beep_on_hook();
    wait_delay(on_ms);
    beep_off_hook();
    wait_delay(off_ms);
  }
}

}  // namespace

void beep(int kind) {
  if (opt_block.sound_flags & SOUND_SE_OFF) return;
  switch (kind) {
    case 0: se_play(SE_CLICK); break;
    case 1: buzz(3, 30, 30); break;
    case 2: buzz(1, 30, 0); break;
    case 3: buzz(4, 200, 100); break;
    default: break;
  }
}

}  // namespace vk
