/*
 * Resets the game flow's global state before each flow test and provides byte-level file helpers:
 * reading a whole file, overwriting one, and building an option-file image from a block.
 * FlowTest::SetUp clears that state first and only then runs the base fixture's set-up, so the
 * started program sees program-start values.
 */
#include "flow_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/sound.h"
#include "engine/sprite.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "mapview/view_origin.h"

namespace flowtest {

void flow_state_clear() {
  vk::option_block_init();
  vk::option_file_taken = 0;
  vk::shell_mode = vk::MODE_QUIT;
  vk::next_mode = 0;
  vk::shell_state = 0;
  vk::view_origin_x = vk::view_origin_y = 0;
  vk::bgm_track = -1;
  vk::bgm_request = -1;
  // A test that closed the window during the credits leaves their scroll on.
  vk::compose_scroll = 0;
}

void FlowTest::SetUp() {
  flow_state_clear();
  GameTest::SetUp();
}

std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, since the iterator then starts at end of
  // stream.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void file_write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> option_file_image(const std::vector<uint8_t>& block) {
  std::vector<uint8_t> image(vk::OPTION_BANNER_SIZE + block.size(), 0);
  std::memcpy(image.data(), vk::option_banner, std::strlen(vk::option_banner));
  std::copy(block.begin(), block.end(), image.begin() + vk::OPTION_BANNER_SIZE);
  return image;
}

}  // namespace flowtest
