// Damaged data files: whatever bytes a record, an index entry or the ring-list header holds, the
// loaders refuse or clamp them and never read or write outside their tables.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "install_fixture.h"
#include "world/hex.h"
#include "world/world.h"

namespace {

using worldtest::Installation;

class DamagedFiles : public Installation {};

// Each of 300 rounds writes seeded random bytes over one aircraft record. A negative troop_setup
// result counts as a refusal; an accepted record must give a troop within the bounds checked
// below.
TEST_F(DamagedFiles, RandomAircraftRecordsAreRefusedOrBuildSaneTroops) {
  std::mt19937 gen(7);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    uint8_t rec[176];
    for (uint8_t& b : rec) b = static_cast<uint8_t>(gen());
    // Every third round gets a size byte from 1 to 48 (round 3 gives 4), so some records pass that
    // check and reach the other limits.
    if (round % 3 == 0) rec[64] = static_cast<uint8_t>(1 + round % 48);  // a plausible size
    patch_file("DATA2/UNIT1.VKD", 4 * 176L, rec, sizeof(rec));
    // Clearing the cache makes plane_load read the patched bytes rather than a copy cached in an
    // earlier round.
    vk::plane_cache_clear();
    int16_t placed = vk::troop_setup(0, 5, 48);
    int loaded = vk::plane_load(0, 5);
    if (placed < 0) {
      ++refused;
      continue;
    }
    const vk::troop_rec& t = vk::troop_table[0];
    EXPECT_LE(t.planes, 48);
    EXPECT_LE(t.planes_max, 48);
    EXPECT_GE(t.ticks_cruise, 1);
    for (uint8_t c : t.wclass) EXPECT_LE(c, 4);
    EXPECT_EQ(loaded, 0);
  }
  EXPECT_GT(refused, 100);
}

TEST_F(DamagedFiles, RandomPictureIndexEntriesNeverLeaveTheArchiveOrTheCache) {
  std::mt19937 gen(11);
  for (int round = 0; round < 200; ++round) {
    uint16_t entry[2] = {static_cast<uint16_t>(gen() % 2000), static_cast<uint16_t>(gen() % 120)};
    // Each round overwrites the four-byte index entry that picture 9 is read through, using a
    // random offset below 2000 and a size below 120.
    patch_file("DATA2/SHILET.VKD", 64 + 4 * 8, entry, sizeof(entry));
    vk::pict_cache_clear();
    int w = 0, h = 0;
    int at = vk::plane_pic_load(1, 9, &w, &h);
    if (at < 0) continue;
    // A loaded picture of w*8 by h pixels, plus 32 more bytes, must end inside the picture cache.
    EXPECT_LE(at + w * 8 * h + 32, vk::PICT_CACHE_SIZE);
  }
}

TEST_F(DamagedFiles, RandomRingListHeadersLeaveAUsableTable) {
  std::mt19937 gen(13);
  for (int round = 0; round < 200; ++round) {
    uint8_t head[40];
    for (uint8_t& b : head) b = static_cast<uint8_t>(gen());
    // Odd rounds damage only the first 6 bytes and even rounds all 40, so both short and full
    // damage get loaded.
    patch_file("vlk_exData/hr_dat.bin", 0, head, round % 2 ? 6 : sizeof(head));
    vk::hr_dat_load();
    for (int r = 0; r <= 20; ++r) {
      int n = vk::hr_pairs_within(r);
      ASSERT_GE(n, 0);
      ASSERT_LE(n, vk::HR_PAIRS);
    }
    // Marking radius 16 at both map corners must stay inside the hex tables whatever the damaged
    // header held.
    vk::hex_mark_radius(0, 0, 16);
    vk::hex_mark_radius(63, 63, 16);
  }
  // Once the files are restored, the loader must return 1 again, the same result the intact kit
  // gives.
  restore_files();
  EXPECT_EQ(vk::hr_dat_load(), 1);
}

}  // namespace
