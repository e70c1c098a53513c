#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "datakit.h"
#include "drive.h"
#include "engine/shell.h"
#include "engine/step.h"
#include "flow/game_files.h"
#include "flow/map_init.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "world/casualties.h"
#include "world/world.h"

namespace fuzz {

namespace {

// The scratch folder's name lives in plain storage, so that the clean-up at exit never reads a
// string that was already destroyed.
char scratch_path[] = "/tmp/velkora-fuzz-XXXXXX";

void scratch_remove() {
  std::error_code ec;
  std::filesystem::remove_all(scratch_path, ec);
}

}  // namespace

const std::string& scratch_dir() {
  static std::string dir = [] {
    if (!mkdtemp(scratch_path)) return std::string("/tmp/");
    std::atexit(scratch_remove);
    return std::string(scratch_path) + "/";
  }();
  return dir;
}

std::string write_input(const char* rel, const uint8_t* data, size_t size) {
  std::string path = scratch_dir() + rel;
  size_t slash = path.rfind('/');
  vk::platform::dir_make(path.substr(0, slash).c_str());
  // A new file rather than the old one cut short: the file system writes a file out to the disk
  // at once when it is truncated and written again, which would cost more than the run itself.
  std::remove(path.c_str());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return path;
}

std::vector<uint8_t> read_back(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

void install_setup() {
  static bool done = false;
  if (done) return;
  done = true;
  std::snprintf(vk::data_dir, sizeof(vk::data_dir), "%s", scratch_dir().c_str());
  uint8_t table[356] = {};
  for (int i = 0; i < 100; ++i) table[256 + i] = static_cast<uint8_t>(i + 1);
  write_input("MAP/CAMP09.VKT", table, sizeof(table));
  static uint8_t blank[vk::PLANE_TYPES * sizeof(vk::plane_rec)];
  write_input("DATA2/UNIT1.VKD", blank, sizeof(blank));
  write_input("DATA2/UNIT2.VKD", blank, sizeof(blank));
  vk::platform::dir_make((scratch_dir() + "NEXT").c_str());
  for (int k = 1; k <= 4; ++k) {
    vk::base_type_rec& t = vk::base_type_table[k - 1];
    std::snprintf(t.name, sizeof(t.name), "Post%d", k);
    std::memcpy(t.short_name, "PO", 2);
    t.alt = 1;
    t.count = 3;
    t.hp_each = 30;
    t.bclass = static_cast<uint8_t>(k);
    for (uint8_t& y : t.year) y = 30;
    t.mounts[0] = vk::base_type_mount_rec{2, {0, 30, 20, 10}, 4, 40, 2, 0, 0};
  }
}

int16_t run_step(const std::function<int16_t()>& routine) {
  int16_t r = 0;
  if (!run_frames([&] { r = routine(); }, 10000)) std::abort();  // a step routine that never ends
  return r;
}

bool run_frames(const std::function<void()>& routine, int frames) {
  vk::step_reset();
  for (int i = 0; i < frames; ++i) {
    vk::step_push();
    routine();
    if (vk::step_pop()) return true;
  }
  return false;
}

vk::platform::HeadlessBackend& game_start() {
  static vk::platform::HeadlessBackend backend;
  static drive::Runner runner(backend);
  if (runner.started()) return backend;
  drive::game_state_clear();
  datakit::Kit kit;
  kit.dir = scratch_dir();
  if (!datakit::write_or_copy(kit, std::getenv("VK_FUZZ_KIT"))) {
    std::fprintf(stderr, "datakit: %s\n", kit.error.c_str());
    std::abort();
  }
  backend.config().set(drive::REGISTRY_KEY, "dstpath", kit.dir);
  vk::platform::backend_set(&backend);
  if (!runner.start()) {
    std::fputs("the program did not start\n", stderr);
    std::abort();
  }
  return backend;
}

void logs_clear() {
  vk::platform::HeadlessBackend& b = game_start();
  b.clear_boxes();
  b.clear_sound_calls();
  // No message loop runs between the inputs: what the routines posted for it is dropped.
  vk::platform::Msg m;
  while (b.peek_message(m)) {
  }
}

bool box_shown(const char* part) {
  for (const vk::platform::HeadlessBackend::BoxRecord& box : game_start().boxes())
    if (box.text.find(part) != std::string::npos) return true;
  return false;
}

void sample_world() {
  vk::world_tables_clear();
  vk::map_header& h = vk::map_hdr;
  std::memcpy(h.tag, "VLK_GAME", 8);
  h.start_year = 42;
  h.start_month = h.month = 5;
  h.start_day = h.day = 1;
  h.period = 40;
  h.hour = 9;
  for (int s = 0; s < 2; ++s) {
    vk::side_rec& side = vk::side_table[s];
    side.control = s == 0 ? 1 : 0;
    side.nation = static_cast<uint8_t>(3 + s);
    side.troop_first = static_cast<uint8_t>(40 * s);
    side.troop_max = 40;
    side.base_count[0] = 2;
    side.stock[0] = vk::stock_rec{static_cast<uint8_t>(81 + 40 * s), 20, 0};
  }
  std::memset(vk::terrain_map, 3, sizeof(vk::terrain_map));
  vk::terrain_map[vk::map_index(8, 8)] = 24 + 8 + vk::TOWN_AIRPORT;
  vk::terrain_map[vk::map_index(50, 50)] = 24 + 16 + vk::TOWN_AIRPORT;
  vk::terrain_map[vk::map_index(9, 8)] = 24 + 8 + vk::TOWN_FACTORY;
  vk::town_scan();
  vk::bases_setup();
  vk::troop_rec& t = vk::troop_table[0];
  t.side = 1;
  t.type = 81;
  t.planes = t.planes_max = 8;
  t.airport = 0;
  std::memset(t.route, 255, sizeof(t.route));
  t.prev_x = t.prev2_x = 255;
  t.target_kind = t.dest_kind = t.plan_kind = vk::KIND_NONE;
  t.x = t.y = -1;
  vk::town_table[0].slots[0] = 1;
  vk::missile_rec& m = vk::missile_table[0];
  m.side = 2;
  m.count = 2;
  m.x = 10;
  m.y = 10;
  m.target_kind = vk::KIND_TROOP;
  m.from_kind = vk::KIND_BASE;
  m.from = 2;
  // The salvo's hex shows it, as the tick loop keeps it: a world the load refuses would leave the
  // patched saves nothing to reach past the first check.
  vk::hex_flags_refresh(m.x, m.y, vk::HEX_TROOP | vk::HEX_MISSILE | vk::HEX_BASE);
}

void patch(uint8_t* image, size_t size, const uint8_t* data, size_t n) {
  for (size_t i = 0; i + 4 <= n; i += 4) {
    size_t at = (static_cast<size_t>(data[i]) << 16 | data[i + 1] << 8 | data[i + 2]) % size;
    image[at] = data[i + 3];
  }
}

}  // namespace fuzz
