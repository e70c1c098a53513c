// The ground-position types read when the title menus start: the whole table from BASE.VKD, the
// menu music asked for, and a missing, short or blank file refused with the table kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/sound.h"
#include "flow/base_data.h"
#include "flow/option_block.h"
#include "flow_fixture.h"
#include "world/world.h"

namespace {

using flowtest::file_bytes;
using flowtest::file_write;
using flowtest::FlowTest;

std::vector<uint8_t> table_bytes() {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(vk::base_type_table);
  return std::vector<uint8_t>(p, p + sizeof(vk::base_type_table));
}

TEST_F(FlowTest, BaseTypesAreReadWholeWithTheMenuMusic) {
  const std::string path = install() + "DATA2/BASE.VKD";
  std::vector<uint8_t> kit = file_bytes(path);
  ASSERT_EQ(kit.size(), sizeof(vk::base_type_table));
  std::memset(vk::base_type_table, 0, sizeof(vk::base_type_table));
  vk::menu_mouse_x = vk::menu_mouse_y = 7;
  vk::bgm_request = -1;
  EXPECT_EQ(vk::base_data_load(), 0);
  EXPECT_EQ(table_bytes(), kit);
  EXPECT_EQ(vk::menu_mouse_x, 0);
  EXPECT_EQ(vk::menu_mouse_y, 0);
  EXPECT_EQ(vk::bgm_request, 8);

  // With the music switched off for good no track is asked for.
  vk::bgm_request = -1;
  vk::opt_block.sound_flags |= vk::SOUND_BGM_NONE;
  EXPECT_EQ(vk::base_data_load(), 0);
  EXPECT_EQ(vk::bgm_request, -1);

  // Bytes past the table are not read.
  std::vector<uint8_t> longer = kit;
  longer.push_back(0xee);
  file_write(path, longer);
  EXPECT_EQ(vk::base_data_load(), 0);
  EXPECT_EQ(table_bytes(), kit);
}

TEST_F(FlowTest, AMissingOrShortBaseFileIsRefusedAndTheTableKept) {
  const std::string path = install() + "DATA2/BASE.VKD";
  std::vector<uint8_t> kit = file_bytes(path);
  ASSERT_EQ(vk::base_data_load(), 0);

  std::vector<uint8_t> shorter(kit.begin(), kit.end() - 1);
  for (uint8_t& b : shorter) b ^= 0x5a;
  file_write(path, shorter);
  EXPECT_EQ(vk::base_data_load(), -1);
  EXPECT_EQ(table_bytes(), kit);

  // Of the right size but with no type that can be built.
  std::vector<uint8_t> blank(kit.size(), 0);
  file_write(path, blank);
  EXPECT_EQ(vk::base_data_load(), -1);
  EXPECT_EQ(table_bytes(), kit);

  std::remove(path.c_str());
  EXPECT_EQ(vk::base_data_load(), -1);
  EXPECT_EQ(table_bytes(), kit);
}

}  // namespace
