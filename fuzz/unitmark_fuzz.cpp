// The national markings' file: the start-up only makes sure that UNITMARK.VKD is there, so any
// bytes as the file pass its check, and the start-up goes on to its other files, without a
// message. An empty input stands for no file: the start-up stops with the game's message naming
// it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "flow/option_file.h"
#include "flow/startup_check.h"
#include "fuzz_support.h"
#include "mapview/mapview_seam.h"
#include "platform/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool options_written = false;
  fuzz::game_start();
  // The settings of an installation that has been played once, so that the check reads them
  // rather than telling of a missing option file at every input.
  if (!options_written) {
    vk::option_file_read();
    vk::option_save();
    options_written = true;
  }
  const char* rel = "DATA2/UNITMARK.VKD";
  if (size > 0)
    fuzz::write_input(rel, data, size);
  else
    std::remove((fuzz::scratch_dir() + rel).c_str());
  fuzz::logs_clear();
  const int16_t r = vk::startup_data_check();
  const bool missing = size == 0;
  if ((r < 0) != missing || fuzz::box_shown("UNITMARK.VKD") != missing) std::abort();
  if (!missing && !fuzz::game_start().boxes().empty()) std::abort();
  return 0;
}
