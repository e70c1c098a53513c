// The palette routines of page changes, fades and battle views. The 16 colours are fixed, so
// every routine ends in a palette hook that changes nothing; the steps are kept so that the
// calls stand where the game makes them.
#include "engine/hooks.h"
#include "mapview/common_menus.h"
#include "world/hex.h"

namespace vk {

// The 16 colours as levels 0-15 of red, green and blue.
const uint8_t palette_base[16][3] = {{0, 0, 0},  {0, 0, 10},  {10, 0, 0},  {14, 14, 14},
                                     {0, 10, 0}, {0, 10, 10}, {10, 10, 0}, {10, 10, 10},
                                     {6, 6, 6},  {0, 0, 15},  {15, 0, 0},  {15, 0, 15},
                                     {0, 15, 0}, {0, 15, 15}, {15, 15, 0}, {15, 15, 15}};

namespace {

constexpr int ALL_ENTRIES = 0xFFFF;
constexpr int FADE_STEPS = 15;

// The base palette scaled by k / 15.
void palette_scaled_set(int k) {
  uint8_t scaled[16][3];
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c) scaled[i][c] = static_cast<uint8_t>(palette_base[i][c] * k / 15);
  }
  palette_set_hook(scaled, ALL_ENTRIES);
}

}  // namespace

void palette_set_base() {
  palette_set_hook(palette_base, ALL_ENTRIES);
}

void palette_black() {
  for (int i = 0; i < 16; ++i) palette_entry_hook(i, 0, 0, 0);
}

void palette_effect_start(int a, int b) {
  palette_fade_start(palette_base, a, b);
}

void palette_effect_wait() {
  while (palette_fade_step(0) > 0) {
  }
}

void palette_fade_in(int delay) {
  for (int k = 1; k <= FADE_STEPS; ++k) {
    palette_scaled_set(k);
    wait_delay(delay);
  }
}

void palette_fade_out(int delay) {
  for (int k = FADE_STEPS - 1; k >= 0; --k) {
    palette_scaled_set(k);
    wait_delay(delay);
  }
}

}  // namespace vk
