// Data paths below the installation directory, and the memory and string routines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/memory.h"
#include "engine/shell.h"
#include "engine/utility.h"
#include "game_fakes.h"

namespace {

using namespace vk;
namespace fs = std::filesystem;

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes::engine_reset(backend, "");
    dir = (fs::temp_directory_path() / ("velkora-path-" + std::to_string(getpid()))).string() + "/";
    fs::create_directories(dir + "Data2");
    fs::create_directories(dir + "vlk_exData");
    std::ofstream(dir + "Data2/Option.vkp") << "x";
    std::ofstream(dir + "vlk_exData/hr_dat.bin") << "x";
    std::strcpy(data_dir, dir.c_str());
  }
  void TearDown() override {
    platform::backend_set(nullptr);
    fs::remove_all(dir);
  }
  platform::HeadlessBackend backend;
  std::string dir;
};

TEST_F(PathTest, GameNamesMapOntoTheInstallation) {
  struct Case {
    const char* name;
    const char* expect;  // below dir
  };
  const Case cases[] = {
      {"A:DATA2/OPTION.VKP", "Data2/Option.vkp"},  // case of the files on disk
      {"a:vlk_exData/hr_dat.bin", "vlk_exData/hr_dat.bin"},
      {"a:DATA2\\option.vkp", "Data2/Option.vkp"},  // '\' separators
      {"A:MAP/MAP_01.VKM", "MAP/MAP_01.VKM"},       // missing: kept as written
      {"a:DATA2/NEW.VKM", "Data2/NEW.VKM"},         // a file still to be written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::string(data_path_make(c.name)), dir + c.expect);
  }
  // The buffer is overwritten by the next call.
  const char* first = data_path_make("a:DATA2/OPTION.VKP");
  data_path_make("a:vlk_exData/hr_dat.bin");
  EXPECT_EQ(std::string(first), dir + "vlk_exData/hr_dat.bin");
}

TEST_F(PathTest, MemoryRoutinesUseWholeCounts) {
  // Counts beyond 16 bits are not cut short.
  std::vector<uint8_t> a(70000, 0), b(70000, 0);
  mem_fill(a.data(), 0xFFFF, 0x5A, a.size());
  EXPECT_EQ(a.front(), 0x5A);
  EXPECT_EQ(a.back(), 0x5A);
  mem_copy(a.data(), b.data(), b.size());  // source first
  EXPECT_EQ(b[69999], 0x5A);
  mem_set(b.data(), 1, 3);
  EXPECT_EQ(b[2], 1);
  EXPECT_EQ(b[3], 0x5A);

  // Byte by byte from the front: a copy into the following byte repeats the first.
  uint8_t run[6] = {7, 1, 2, 3, 4, 5};
  mem_copy(run, run + 1, 5);
  for (uint8_t v : run) EXPECT_EQ(v, 7);

  char text[8] = "xxxxxxx";
  string_copy(text, "abc");
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(text[4], 'x');
  EXPECT_TRUE(backend.boxes().empty());
}

TEST_F(PathTest, NullPointersAreRefusedWithTheBox) {
  uint8_t buf[4] = {1, 2, 3, 4};
  EXPECT_EQ(pointer_check(buf), 0);
  EXPECT_EQ(pointer_check(nullptr), 1);
  mem_copy(nullptr, buf, 4);
  mem_set(nullptr, 0, 4);
  string_copy(nullptr, "a");
  EXPECT_EQ(buf[0], 1);
  ASSERT_EQ(backend.boxes().size(), 4u);
  for (const auto& box : backend.boxes()) {
    EXPECT_EQ(box.text, "pointer out of range");
    EXPECT_EQ(box.caption, "err");
  }
}

}  // namespace
