// A started program on the headless backend with the game flow's own state cleared first, and
// small helpers for the option file of its installation.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "harness/started_game.h"

namespace flowtest {

// Clears the mode loop, the option block and the music state as at program start.
void flow_state_clear();

class FlowTest : public harness::GameTest {
 protected:
  void SetUp() override;
  // The running program's installation directory.
  std::string install() const { return game().install_dir(); }
  std::string option_path() const { return install() + "DATA2/OPTION.VKP"; }
};

std::vector<uint8_t> file_bytes(const std::string& path);
void file_write(const std::string& path, const std::vector<uint8_t>& bytes);
// A complete option file whose block is the given 72 bytes.
std::vector<uint8_t> option_file_image(const std::vector<uint8_t>& block);

}  // namespace flowtest
