// Helpers shared by the fuzz targets: the input as a file below a scratch installation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vk::platform {
class HeadlessBackend;
}

namespace fuzz {

// A scratch installation directory (created once per process), ending in '/'.
const std::string& scratch_dir();
// Writes the input to rel below the scratch directory; returns the full path.
std::string write_input(const char* rel, const uint8_t* data, size_t size);

// The whole file at path; empty when it cannot be read.
std::vector<uint8_t> read_back(const std::string& path);

// Makes the scratch directory the game's installation (once): the single-map table offering
// every map, blank aircraft-type files of both eras and a base-type table of every class.
void install_setup();
// Runs a step routine on its own level until it ends; its result.
int16_t run_step(const std::function<int16_t()>& routine);
// Runs a step routine on its own level for at most `frames` frames; true when it ended.
bool run_frames(const std::function<void()>& routine, int frames);

// The real program started (once) on the headless backend over the data kit's installation in
// the scratch directory, as the tests start it: the video, the sprite sheets and the fonts of a
// real start-up, so that a step routine draws as it does in play. The installation is a copy of
// the folder VK_FUZZ_KIT names (the run's own), else written by the data kit. The backend answers
// every message box at once (OK, or yes to a question), so that no input waits on one. Not with
// install_setup, which makes the scratch directory an installation of its own.
vk::platform::HeadlessBackend& game_start();
// Forgets what the backend logged for the last input (its boxes and sound calls) and the
// messages queued for the loop, so that a long run does not grow them; called before each input.
void logs_clear();
// Whether a message box since logs_clear named `part`.
bool box_shown(const char* part);
// A small world every loader check accepts: two sides, buildings, a troop, a base, a salvo.
void sample_world();
// Applies the input as patches to an image: each four bytes are a 24-bit offset (taken modulo
// the size) and a value.
void patch(uint8_t* image, size_t size, const uint8_t* data, size_t n);

}  // namespace fuzz
