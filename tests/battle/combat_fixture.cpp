/*
 * Builds and takes down the small battle world behind each combat test. SetUp clears the global
 * world tables, options and night state, sets a fixed random seed, installs a headless platform
 * backend, and points data_dir at a fresh temporary folder. That folder holds blank scene files
 * and an aircraft-type file written from `types`. TearDown restores the saved data_dir, clears the
 * plane cache, deletes the folder and unsets the backend. The placement helpers write records
 * straight into the global tables and mark their hex, so they must run after SetUp.
 * world_snapshot::take joins those tables' raw bytes with the seed so whole worlds can be
 * compared.
 */
#include "combat_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/shell.h"
#include "engine/utility.h"
#include "harness/harness.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "world/casualties.h"
#include "world/world_seam.h"

namespace combat_test {

using namespace vk;

namespace {

// Zeroes the whole record first, so weapons, flags and evasion a test does not set read as 0. It
// then gives every type the same four planes, speeds and hp of 30.
plane_rec type_make(const char* name) {
  plane_rec p;
  std::memset(&p, 0, sizeof(p));
  std::strncpy(p.name, name, sizeof(p.name));
  p.planes = 4;
  p.icon = 1;
  p.pic = 3;
  p.nation = 1;
  p.speed_cruise = 300;
  p.speed_full = 400;
  p.hp = 30;
  for (uint8_t& e : p.evasion) e = 0;
  return p;
}

// Reads hit[0] to hit[3], so `hit` needs at least four entries. Every value is cut to uint8_t.
plane_weapon_rec weapon(uint8_t id, std::vector<int> hit, int power, int shots, int attack,
                        int defence) {
  plane_weapon_rec w;
  std::memset(&w, 0, sizeof(w));
  w.weapon = id;
  for (int i = 0; i < 4; ++i) w.hit[i] = static_cast<uint8_t>(hit[i]);
  w.power = static_cast<uint8_t>(power);
  w.shots = static_cast<uint8_t>(shots);
  w.attack_use = static_cast<uint8_t>(attack);
  w.defence_use = static_cast<uint8_t>(defence);
  return w;
}

}  // namespace

void CombatWorld::SetUp() {
  // Tests that start over inside themselves call SetUp again: the last world is put away first,
  // so its folder is not left behind and the data folder it replaced is the one restored.
  if (!dir_.empty()) TearDown();
  world_tables_clear();
  std::memset(&opt_block, 0, sizeof(opt_block));
  opt_block.display_time = 1;  // the shortest wait the option screen offers
  opt_block.player_side = 3;   // a bystander unless a test says otherwise
  night_flag = 0;
  promoted_troop = 0;
  for (int s = 0; s < SIDE_COUNT; ++s) map_hdr.sides[s].nation = static_cast<uint8_t>(s + 1);
  step_reset();
  // A fixed seed makes every test's random draws repeat from run to run.
  rand_seed = 12345;
  // The real-time battle views read the mouse and the modifier keys.
  static vk::platform::HeadlessBackend backend;
  vk::platform::backend_set(&backend);
  // Because a live world is torn down first, this saves the outer data folder, not an earlier
  // temporary one.
  saved_data_dir_ = data_dir;
  dir_ = harness::temp_dir("combat");
  std::filesystem::create_directories(dir_ + "DATA2");
  // The files the real-time battle views read or open: blank ground scenes.
  std::filesystem::create_directories(dir_ + "DATA1");
  // 36 * 160 = 5760 bytes, each set to 1, written to every listed file.
  const std::string scenes(36 * 160, '\1');
  for (const char* f : {"DATA1/TOWNTEBL.VKD", "DATA1/LFCHR1.VKD", "DATA1/LFCHR2.VKD",
                        "DATA2/BOMBS.VKD", "DATA2/BOMBFLG.VKD"}) {
    std::FILE* out = std::fopen((dir_ + f).c_str(), "wb");
    // ASSERT_NE returns from SetUp on failure, leaving the remaining files unwritten.
    ASSERT_NE(out, nullptr);
    std::fwrite(scenes.data(), 1, scenes.size(), out);
    std::fclose(out);
  }
  std::strncpy(data_dir, dir_.c_str(), DATA_DIR_LEN - 1);

  types.clear();
  // A fighter: a gun for attack and defence, and a missile kept for surprise attacks.
  plane_rec fighter = type_make("FIGHTER");
  fighter.evasion[2] = 20;
  fighter.weapons[0] = weapon(1, {0, 50, 50, 50}, 10, 2, 0x01, 0x01);
  fighter.weapons[1] = weapon(2, {0, 60, 60, 60}, 30, 1, 0x81, 0);
  types.push_back(fighter);
  // A bomber: a defensive gun and a bomb bay in the last mount.
  plane_rec bomber = type_make("BOMBER");
  bomber.weapons[0] = weapon(1, {0, 30, 30, 30}, 5, 1, 0, 0x01);
  bomber.weapons[3] = weapon(3, {40, 0, 0, 0}, 10, 10, 0x20, 0);
  types.push_back(bomber);
  // Pushed in this order so record i is type i + 1, matching FIGHTER 1, BOMBER 2, UNARMED 3 and
  // STRIKER 4.
  types.push_back(type_make("UNARMED"));
  // A striker whose weapon cannot miss a target on the ground (hit 100 plus the level bonus).
  plane_rec striker = type_make("STRIKER");
  striker.weapons[2] = weapon(4, {100, 100, 100, 100}, 250, 10, 0x10, 0);
  types.push_back(striker);
  // Written after all four pushes, so the file holds every type before any test reads it.
  types_write();
}

void CombatWorld::TearDown() {
  std::strncpy(data_dir, saved_data_dir_.c_str(), DATA_DIR_LEN - 1);
  plane_cache_clear();
  harness::remove_tree(dir_);
  dir_.clear();
  vk::platform::backend_set(nullptr);
}

void CombatWorld::types_write() {
  std::string path = dir_ + "DATA2/UNIT1.VKD";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // The vector's raw records go out back to back; four types write 4 * sizeof(plane_rec) bytes.
  size_t size = sizeof(plane_rec) * types.size();
  ASSERT_EQ(::write(fd, types.data(), size), static_cast<ssize_t>(size));
  ::close(fd);
  // Clearing the cache after the write keeps later reads from using types loaded from the earlier
  // file.
  plane_cache_clear();
}

troop_rec& CombatWorld::troop(int index, int side, int type, std::vector<int> hp, int x, int y,
                              int alt) {
  troop_rec& t = troop_table[index];
  std::memset(&t, 0, sizeof(t));
  t.side = static_cast<int8_t>(side);
  t.type = static_cast<uint8_t>(type);
  t.icon = static_cast<uint8_t>(type);
  // The count comes from the list length, so {30, 30} gives a troop of 2 at full strength.
  t.planes = static_cast<uint8_t>(hp.size());
  t.planes_max = static_cast<uint8_t>(hp.size());
  t.hp_max = 30;
  for (size_t i = 0; i < hp.size(); ++i) t.hp[i] = static_cast<uint8_t>(hp[i]);
  t.alt = static_cast<int8_t>(alt);
  t.x = static_cast<int8_t>(x);
  t.y = static_cast<int8_t>(y);
  t.airport = -1;
  mission_set(t, mission_kind::patrol);
  for (int m = 0; m < TROOP_MOUNTS; ++m) {
    t.ammo[m] = 10;
    t.wclass[m] = static_cast<uint8_t>(m + 1);
  }
  t.target_kind = KIND_NONE;
  t.dest_kind = KIND_NONE;
  // 255 serves as the "no target" and "no destination" index, alongside KIND_NONE.
  t.target_b = t.dest_b = 255;
  hex_flags[map_index(x, y)] |= HEX_TROOP;
  return t;
}

void CombatWorld::attacker(int index, uint8_t dest_kind, uint8_t dest_b) {
  troop_table[index].dest_kind = dest_kind;
  troop_table[index].dest_a = 255;
  troop_table[index].dest_b = dest_b;
  // Called only after the destination fields are set, so the loaded attacker carries them.
  cur_troop_load(index);
}

town_rec& CombatWorld::building(int index, int side, int kind, int strength, int x, int y) {
  town_rec& t = town_table[index];
  std::memset(&t, 0, sizeof(t));
  // The code encodes side and kind; side 2, kind 3 gives TOWN_CODE_FIRST + 19.
  t.code = static_cast<uint8_t>(TOWN_CODE_FIRST + 8 * side + kind);
  t.owner = static_cast<uint8_t>(side);
  t.x = static_cast<uint8_t>(x);
  t.y = static_cast<uint8_t>(y);
  t.strength = static_cast<uint8_t>(strength);
  // The building is also stamped into the terrain map as 0x40 ORed with its code.
  terrain_map[map_index(x, y)] = static_cast<uint8_t>(0x40 | t.code);
  return t;
}

base_rec& CombatWorld::base(int index, int side, int guns, int hp, int x, int y) {
  base_rec& b = base_table[index];
  std::memset(&b, 0, sizeof(b));
  b.side = static_cast<uint8_t>(side);
  b.count = static_cast<uint8_t>(guns);
  b.hp = static_cast<uint16_t>(hp);
  b.alt = ALT_GROUND;
  b.x = static_cast<int8_t>(x);
  b.y = static_cast<int8_t>(y);
  // One anti-aircraft mount, shared by all `guns` guns of the base.
  b.mounts[0] = {WKIND_AA_GUN, {0, 40, 40, 40}, 8, 20, 3};
  hex_flags[map_index(x, y)] |= HEX_BASE;
  return b;
}

missile_rec& CombatWorld::salvo(int index, int side, int count, int hp, int x, int y) {
  missile_rec& m = missile_table[index];
  std::memset(&m, 0, sizeof(m));
  m.side = static_cast<uint8_t>(side);
  m.count = static_cast<uint8_t>(count);
  m.hp = static_cast<uint8_t>(hp);
  m.alt = ALT_MID;
  m.x = static_cast<int8_t>(x);
  m.y = static_cast<int8_t>(y);
  m.target_kind = KIND_NONE;
  m.target = 255;
  m.from_kind = KIND_NONE;
  m.from = 255;
  hex_flags[map_index(x, y)] |= HEX_MISSILE;
  return m;
}

world_snapshot world_snapshot::take() {
  world_snapshot s;
  // Appends n raw bytes of a table to the snapshot buffer.
  auto add = [&s](const void* p, size_t n) {
    size_t at = s.bytes.size();
    s.bytes.resize(at + n);
    std::memcpy(s.bytes.data() + at, p, n);
  };
  // Every snapshot appends the tables in the same fixed order, so byte equality compares each
  // table with its counterpart.
  add(troop_table, sizeof(troop_table));
  add(&cur_troop, sizeof(cur_troop));
  add(town_table, sizeof(town_table));
  add(base_table, sizeof(base_table));
  add(missile_table, sizeof(missile_table));
  add(&map_hdr, sizeof(map_hdr));
  add(terrain_map, sizeof(terrain_map));
  add(hex_flags, sizeof(hex_flags));
  add(&promoted_troop, sizeof(promoted_troop));
  // The seed is kept apart from the bytes so equality also requires the same random state.
  s.seed = rand_seed;
  return s;
}

}  // namespace combat_test
