// The ending's palette banks: any bytes as ENDINGP.VKD, read as the results browser opens, give
// the banks of the file's first bytes (a short file leaves the rest as they stood) and the
// browser's first page, waiting for the player; never a message, a fault or the way out.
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
  if (ended || !fuzz::game_start().boxes().empty() || vk::next_mode != 0) std::abort();
  const size_t read = size < sizeof(vk::ending_palettes) ? size : sizeof(vk::ending_palettes);
  if (std::memcmp(vk::ending_palettes, data, read) != 0) std::abort();
  for (size_t i = read; i < sizeof(vk::ending_palettes); ++i)
    if (vk::ending_palettes[i] != 0) std::abort();
  return 0;
}
