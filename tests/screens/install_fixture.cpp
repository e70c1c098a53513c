/*
 * Installs the data kit twice into temporary folders, once per suite: the tests read and patch one
 * copy, and the other stays untouched so that patched files can be copied back from it. Before
 * each test, SetUp points the engine's data folder at the working copy, clears the world tables,
 * options and the aircraft and picture caches, installs the shared headless backend and loads the
 * weapon table. TearDown puts the files back and clears the same state, so one test's edits never
 * reach the next.
 */
#include "install_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "datakit.h"
#include "engine/shell.h"
#include "harness/harness.h"
#include "harness/kit_install.h"
#include "world/world.h"

namespace worldtest {

std::string Installation::dir;
vk::platform::HeadlessBackend* Installation::backend = nullptr;

namespace {
std::string pristine;  // a second installation the patched files are restored from
}

void Installation::SetUpTestSuite() {
  dir = harness::temp_dir("world");
  pristine = harness::temp_dir("world-pristine");
  // Both copies are installed the same way; a failed install stops the suite setup and shows the
  // kit's error text.
  for (const std::string* d : {&dir, &pristine}) {
    datakit::Kit kit;
    kit.dir = *d;
    ASSERT_TRUE(harness::kit_install(kit)) << kit.error;
  }
  backend = new vk::platform::HeadlessBackend();
}

void Installation::TearDownTestSuite() {
  harness::remove_tree(dir);
  harness::remove_tree(pristine);
  delete backend;
  backend = nullptr;
}

void Installation::SetUp() {
  vk::platform::backend_set(backend);
  backend->clear_boxes();
  std::strcpy(vk::data_dir, dir.c_str());
  vk::world_tables_clear();
  vk::opt_block = vk::opt_rec{};
  vk::plane_cache_clear();
  vk::pict_cache_clear();
  vk::plane_load_errors = 0;
  // -1 leaves no base type marked as current.
  vk::base_type_cur_id = -1;
  ASSERT_EQ(vk::weapon_table_load(), 0);
}

void Installation::TearDown() {
  // The files are copied back first, while dir still names the working copy, so the next test
  // reads the kit's bytes again.
  restore_files();
  vk::world_tables_clear();
  vk::opt_block = vk::opt_rec{};
  vk::plane_cache_clear();
  vk::pict_cache_clear();
  vk::platform::backend_set(nullptr);
  vk::data_dir[0] = 0;
}

std::string Installation::read_file(const std::string& rel) {
  std::ifstream in(dir + rel, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Installation::patch_file(const std::string& rel, long offset, const void* data, size_t size) {
  FILE* f = std::fopen((dir + rel).c_str(), "r+b");
  ASSERT_NE(f, nullptr) << rel;
  // The offset counts from the start of the file; writing past its end makes the file longer.
  std::fseek(f, offset, SEEK_SET);
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Only these six files are copied back, so a patch to any other file would outlast the test. Each
// output is truncated first, so a file that was shortened comes back at its full length.
void Installation::restore_files() {
  for (const char* rel : {"DATA2/UNIT1.VKD", "DATA2/UNIT2.VKD", "DATA2/WEAPON.VKD",
                          "DATA2/BASE.VKD", "DATA2/SHILET.VKD", "vlk_exData/hr_dat.bin"}) {
    std::ifstream in(pristine + rel, std::ios::binary);
    std::ofstream out(dir + rel, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
  }
}

}  // namespace worldtest
