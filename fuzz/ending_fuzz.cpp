// The ending's palette banks: any bytes as ENDINGP.VKD, read as the results browser opens, give
// the banks of the file's first bytes and the browser's first page, waiting for the player; a
// file too short for the banks gets the game's message naming it and the way out of the mode,
// never a fault and never a wait.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "flow/ending.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "fuzz_support.h"
#include "platform/headless.h"
#include "world/options.h"
#include "world/world_seam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::game_start();
  fuzz::write_input("DATA1/ENDINGP.VKD", data, size);
  // A single map that the player's side won: the browser opens on its first page.
  fuzz::sample_world();
  std::memcpy(vk::opt_block.mode_tag, "en", 2);
  vk::opt_block.player_side = 1;
  vk::next_mode = 0;
  std::memset(vk::ending_palettes, 0, sizeof(vk::ending_palettes));
  fuzz::logs_clear();
  // The whole entry, its read and its first page, runs in the first frame.
  const bool ended = fuzz::run_frames([] { vk::ending_main(); }, 1);
  const bool whole = size >= sizeof(vk::ending_palettes);
  const size_t boxes = fuzz::game_start().boxes().size();
  if (ended == whole || boxes != (whole ? 0u : 1u) || fuzz::box_shown("ENDINGP.VKD") == whole)
    std::abort();
  if (whole && std::memcmp(vk::ending_palettes, data, sizeof(vk::ending_palettes)) != 0)
    std::abort();
  if (!whole && vk::next_mode != vk::MODE_QUIT) std::abort();
  return 0;
}
