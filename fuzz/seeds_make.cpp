// Writes the seeds of the saved-game and campaign-save targets into DIR/game and DIR/camp_full:
// a whole save of the sample world, which passes the size check and every record's check, and
// for each record of the save a list of patches that rewrite its first record with its own bytes,
// so that the fuzzer starts from a loading save and changes the later records as often as the
// first ones.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/game_files.h"
#include "flow/save_files.h"
#include "fuzz_support.h"
#include "platform/paths.h"

namespace {

struct block_rec {
  const char* name;
  size_t offset;  // in the game image
  size_t size;    // of its first record
};

const block_rec BLOCKS[] = {
    {"header", offsetof(vk::game_file_image, hdr), sizeof(vk::map_header)},
    {"terrain", offsetof(vk::game_file_image, terrain), 256},
    {"flags", offsetof(vk::game_file_image, flags), 256},
    {"towns", offsetof(vk::game_file_image, towns), 4 * sizeof(vk::town_rec)},
    {"troops", offsetof(vk::game_file_image, troops), sizeof(vk::troop_rec)},
    {"bases", offsetof(vk::game_file_image, bases), 2 * sizeof(vk::base_rec)},
    {"missiles", offsetof(vk::game_file_image, missiles), sizeof(vk::missile_rec)},
    {"history", offsetof(vk::game_file_image, history), 4 * sizeof(vk::history_rec)},
};

bool file_put(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

// Patches that write bytes [at, at + size) of image with their own values.
std::vector<uint8_t> same_bytes(const uint8_t* image, size_t at, size_t size) {
  std::vector<uint8_t> out;
  for (size_t i = at; i < at + size; ++i) {
    out.push_back(static_cast<uint8_t>(i >> 16));
    out.push_back(static_cast<uint8_t>(i >> 8));
    out.push_back(static_cast<uint8_t>(i));
    out.push_back(image[i]);
  }
  return out;
}

bool seeds_write(const std::string& dir, const uint8_t* image, size_t size, size_t game_at) {
  if (!vk::platform::dir_make(dir.c_str())) return false;
  if (!file_put(dir + "/whole.vkm", image, size)) return false;
  for (const block_rec& b : BLOCKS) {
    const std::vector<uint8_t> p = same_bytes(image, game_at + b.offset, b.size);
    if (!file_put(dir + "/" + b.name + ".patch", p.data(), p.size())) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  fuzz::sample_world();
  static vk::camp_full_image camp;
  std::memset(&camp, 0, sizeof(camp));
  vk::game_image_take(camp.game);
  std::memcpy(camp.game.hdr.tag, "VLK_GAME", 8);
  std::strcpy(camp.roster.title, "Campaign");
  camp.roster.side = 1;
  camp.roster.camp = 1;
  camp.roster.nation = 3;
  const auto* game = reinterpret_cast<const uint8_t*>(&camp.game);
  const auto* full = reinterpret_cast<const uint8_t*>(&camp);
  if (!seeds_write(dir + "/game", game, sizeof(camp.game), 0) ||
      !seeds_write(dir + "/camp_full", full, sizeof(camp), offsetof(vk::camp_full_image, game))) {
    std::fprintf(stderr, "fuzz_seeds: cannot write below %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
