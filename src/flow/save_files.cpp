/*
 * Reads the map, game and campaign files and the temporary file whole into one staging buffer,
 * checks them, and copies them out only when they pass, so a failed read leaves the caller's image
 * as it was. file_numbers_find lists the numbers that file_listed finds present, and
 * file_preview_read then reads the file at a list position into the preview globals. The writers
 * hand lists of blocks to file_blocks_write, mostly straight from the world tables, while
 * game_image_take and game_image_put copy those tables to and from an image. The single-map table
 * is read and rewritten in place within a larger file.
 */
#include "flow/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/utility.h"

#include "flow/file_checks.h"
#include "world/options.h"

namespace vk {

// Filled by file_numbers_find in rising order and read by file_number_at; the count says how many
// entries are valid.
uint8_t file_numbers[100];
int file_numbers_count = 0;
// The deploy and base-spot tables of the last preview, zeroed where the file holds none.
deploy_rec preview_deploy[DEPLOY_COUNT];
base_spot_rec preview_spots[BASE_SPOT_COUNT];

namespace {

// The one staging image of every reader: a file is taken in whole before any of it is used.
union staging_image {
  // Sized by its largest member; readers pass sizeof(staging) as the room file_whole_read may
  // fill.
  map_file_image map;
  game_file_image game;
  camp_full_image full;
  camp_next_image next;
};
staging_image staging;
// What a reader hands on: the previews and loaders take their blocks from here.
union {
  map_file_image map;
  game_file_image game;
  camp_full_image full;
  camp_next_image next;
} staging_out;

// Returns one static buffer that the next call overwrites, so each name is used before another is
// made.
const char* file_path(int drive, int number, int kind) {
  static char name[FILE_NAME_LEN];
  file_name_make(drive, number, kind, name);
  return name;
}

bool numbers_ok(int number) {
  return number >= 1 && number <= FILE_NUMBER_MAX;
}

// Each check returns nonzero on a fault; any fault makes the whole file FILE_DAMAGED.
int map_image_check(const map_file_image& m) {
  if (m.hdr.tag[0] == 0) return FILE_DAMAGED;  // no map in this file
  if (map_header_check(m.hdr, false) || deploy_table_check(m.deploy) || base_spots_check(m.spots))
    return FILE_DAMAGED;
  return FILE_READ_OK;
}

// A next-map image needs a good roster with side 0, a good header and a good deploy table.
int next_image_check(const camp_next_image& n) {
  if (roster_check(n.roster) || n.roster.side != 0 || map_header_check(n.hdr, false) ||
      deploy_table_check(n.deploy))
    return FILE_DAMAGED;
  return FILE_READ_OK;
}

}  // namespace

int map_file_read(int number, map_file_image& out, uint32_t* stamp) {
  if (!numbers_ok(number)) return FILE_NOT_FOUND;
  const size_t sizes[] = {sizeof(map_file_image)};
  long got = file_whole_read(file_path(0, number, FILE_MAP), &staging.map, sizeof(staging), sizes,
                             1, stamp);
  // A negative length is file_whole_read's error, passed on as the result.
  if (got < 0) return static_cast<int>(got);
  if (int bad = map_image_check(staging.map)) return bad;
  // out is written only after the checks pass.
  out = staging.map;
  return FILE_READ_OK;
}

int game_file_read(int number, game_file_image& out, uint32_t* stamp) {
  if (!numbers_ok(number)) return FILE_NOT_FOUND;
  const size_t sizes[] = {sizeof(game_file_image)};
  long got = file_whole_read(file_path(0, number, FILE_GAME), &staging.game, sizeof(staging), sizes,
                             1, stamp);
  if (got < 0) return static_cast<int>(got);
  if (game_image_check(staging.game)) return FILE_DAMAGED;
  out = staging.game;
  return FILE_READ_OK;
}

int camp_file_read(int number, camp_full_image& full, camp_next_image& next, uint32_t* stamp) {
  if (!numbers_ok(number)) return FILE_NOT_FOUND;
  // Both form lengths are passed; the length returned picks the form below.
  const size_t sizes[] = {sizeof(camp_full_image), sizeof(camp_next_image)};
  long got =
      file_whole_read(file_path(0, number, FILE_CAMP), &staging, sizeof(staging), sizes, 2, stamp);
  if (got < 0) return static_cast<int>(got);
  // The two forms are told apart by the roster's side; the length must be the form's.
  if (roster_check(staging.full.roster)) return FILE_DAMAGED;
  if (got == static_cast<long>(sizeof(camp_next_image))) {
    if (next_image_check(staging.next)) return FILE_DAMAGED;
    next = staging.next;
    return CAMP_FORM_NEXT;
  }
  // A full image needs a nonzero roster side and a good game image; only full is written, and next
  // stays as it was.
  if (staging.full.roster.side == 0 || game_image_check(staging.full.game)) return FILE_DAMAGED;
  full = staging.full;
  return CAMP_FORM_FULL;
}

int temp_file_read(camp_next_image& next) {
  const size_t sizes[] = {sizeof(camp_roster), sizeof(camp_next_image)};
  long got = file_whole_read(temp_file_name, &staging.next, sizeof(staging), sizes, 2, nullptr);
  if (got < 0) return static_cast<int>(got);
  if (roster_check(staging.next.roster)) return FILE_DAMAGED;
  // A file of the roster's length alone holds only a roster, as roster_file_write leaves it; only
  // next.roster is set.
  if (got == static_cast<long>(sizeof(camp_roster))) {
    next.roster = staging.next.roster;
    return CAMP_FORM_ROSTER;
  }
  if (next_image_check(staging.next)) return FILE_DAMAGED;
  next = staging.next;
  return CAMP_FORM_NEXT;
}

namespace {

constexpr size_t SINGLE_TABLE_FILE_MAX = 65536;  // a longer file is not rewritten
uint8_t single_table_file[SINGLE_TABLE_FILE_MAX];

const char* single_table_name() {
  return file_path(opt_block.map_drive, CAMP_TABLE_SCRIPT, FILE_SCRIPT);
}

}  // namespace

int single_map_table_read(uint8_t table[SINGLE_TABLE_SIZE]) {
  // Only bytes 256-355 are the table; the program writes into it, so the rest may be anything.
  const char* path = data_path_make(single_table_name());
  // An empty path opens nothing and counts as not found, leaving table untouched.
  int fd = path[0] ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) return FILE_NOT_FOUND;
  uint8_t bytes[SINGLE_TABLE_SIZE];
  // The table is read at its fixed offset, not from the file's start.
  bool ok = ::lseek(fd, SINGLE_TABLE_AT, SEEK_SET) == SINGLE_TABLE_AT &&
            block_read(fd, bytes, SINGLE_TABLE_SIZE) == static_cast<int>(SINGLE_TABLE_SIZE);
  ::close(fd);
  if (!ok) {
    // A table cut short unlocks nothing.
    std::memset(table, 0, SINGLE_TABLE_SIZE);
    return FILE_DAMAGED;
  }
  std::memcpy(table, bytes, sizeof(bytes));
  return FILE_READ_OK;
}

// The whole file is read into single_table_file, the table bytes replaced and the file written
// back, so every other byte is kept.
int single_map_table_write(const uint8_t table[SINGLE_TABLE_SIZE]) {
  const char* name = single_table_name();
  const char* path = data_path_make(name);
  int fd = path[0] ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) return -1;
  size_t size = 0;
  bool whole = true;
  for (;;) {
    const int got =
        block_read(fd, single_table_file + size, static_cast<int>(SINGLE_TABLE_FILE_MAX - size));
    // A read error leaves whole false and ends the loop; zero is the end of the file.
    if (got < 0) whole = false;
    if (got <= 0) break;
    size += static_cast<size_t>(got);
    if (size == SINGLE_TABLE_FILE_MAX) {
      uint8_t more = 0;
      // A full buffer is whole only if the next read finds the end; a longer file gives -1 and is
      // left unwritten.
      whole = block_read(fd, &more, 1) == 0;
      break;
    }
  }
  ::close(fd);
  if (!whole) return -1;
  const size_t end = SINGLE_TABLE_AT + SINGLE_TABLE_SIZE;
  // A file ending before the table is padded with zeros up to the table's end.
  if (size < end) {
    std::memset(single_table_file + size, 0, end - size);
    size = end;
  }
  std::memcpy(single_table_file + SINGLE_TABLE_AT, table, SINGLE_TABLE_SIZE);
  const void* blocks[] = {single_table_file};
  const size_t sizes[] = {size};
  return file_blocks_write(name, blocks, sizes, 1);
}

// Copies the live world into out; game_image_put is its reverse, table for table.
void game_image_take(game_file_image& out) {
  out.hdr = map_hdr;
  std::memcpy(out.terrain, terrain_map, sizeof(out.terrain));
  std::memcpy(out.flags, hex_flags, sizeof(out.flags));
  std::memcpy(out.towns, town_table, sizeof(out.towns));
  std::memcpy(out.troops, troop_table, sizeof(out.troops));
  std::memcpy(out.bases, base_table, sizeof(out.bases));
  std::memcpy(out.missiles, missile_table, sizeof(out.missiles));
  std::memcpy(out.history, war_history, sizeof(out.history));
}

void game_image_put(const game_file_image& in) {
  map_hdr = in.hdr;
  std::memcpy(terrain_map, in.terrain, sizeof(in.terrain));
  std::memcpy(hex_flags, in.flags, sizeof(in.flags));
  std::memcpy(town_table, in.towns, sizeof(in.towns));
  std::memcpy(troop_table, in.troops, sizeof(in.troops));
  std::memcpy(base_table, in.bases, sizeof(in.bases));
  std::memcpy(missile_table, in.missiles, sizeof(in.missiles));
  std::memcpy(war_history, in.history, sizeof(in.history));
}

namespace {

// The eight blocks of a saved game, straight from the world tables, behind an optional roster.
int world_blocks_write(const char* name, const camp_roster* roster) {
  // The tag is stamped into the live map_hdr, so it stays in the world after the write.
  std::memcpy(map_hdr.tag, "VLK_GAME", 8);
  const void* blocks[] = {roster,      &map_hdr,   terrain_map,   hex_flags,  town_table,
                          troop_table, base_table, missile_table, war_history};
  const size_t sizes[] = {sizeof(camp_roster), sizeof(map_hdr),       sizeof(terrain_map),
                          sizeof(hex_flags),   sizeof(town_table),    sizeof(troop_table),
                          sizeof(base_table),  sizeof(missile_table), sizeof(war_history)};
  // Without a roster the list starts one block later: 8 blocks instead of 9.
  int first = roster ? 0 : 1;
  return file_blocks_write(name, blocks + first, sizes + first, 9 - first);
}

}  // namespace

int game_save_write(int drive, int number) {
  // Slots run from 1 to SAVE_SLOTS; any other number writes nothing.
  if (number < 1 || number > SAVE_SLOTS) return FILE_NOT_CREATED;
  return world_blocks_write(file_path(drive, number, FILE_GAME), nullptr);
}

int game_image_write(const char* path, const game_file_image& image) {
  // A copy is tagged so the caller's image keeps its own tag.
  game_file_image tagged = image;
  std::memcpy(tagged.hdr.tag, "VLK_GAME", 8);
  const void* blocks[] = {&tagged};
  const size_t sizes[] = {sizeof(tagged)};
  return file_blocks_write_at(path, blocks, sizes, 1);
}

int camp_save_write(int drive, int number, const camp_roster& roster) {
  if (number < 1 || number > SAVE_SLOTS) return FILE_NOT_CREATED;
  return world_blocks_write(file_path(drive, number, FILE_CAMP), &roster);
}

int camp_next_write(int drive, int number, const camp_roster& roster, const map_header& hdr,
                    const uint8_t* terrain, const deploy_rec* deploy) {
  // Number 0 is allowed here and names the temporary file instead of a slot.
  if (number < 0 || number > SAVE_SLOTS) return FILE_NOT_CREATED;
  const void* blocks[] = {&roster, &hdr, terrain, deploy};
  const size_t sizes[] = {sizeof(camp_roster), sizeof(map_header), MAP_CELLS,
                          sizeof(deploy_rec) * DEPLOY_COUNT};
  const char* name = number == 0 ? temp_file_name : file_path(drive, number, FILE_CAMP);
  return file_blocks_write(name, blocks, sizes, 4);
}

int roster_file_write(const camp_roster& roster) {
  const void* blocks[] = {&roster};
  const size_t sizes[] = {sizeof(roster)};
  return file_blocks_write(temp_file_name, blocks, sizes, 1);
}

int file_numbers_find(int kind) {
  // Campaign unit lists use the campaign files.
  if (kind == LIST_CAMP_UNITS) kind = FILE_CAMP;
  std::memset(file_numbers, 0, sizeof(file_numbers));
  file_numbers_count = 0;
  // Only the scenario maps are offered by the single-map table; the saves are listed whatever
  // it holds.
  uint8_t offered[100];
  // Without a readable table no map is listed and -1 is returned, with the count left at zero.
  if (kind == FILE_MAP && single_map_table_read(offered) != FILE_READ_OK) return -1;
  for (int n = 1; n <= FILE_NUMBER_MAX; ++n) {
    // Map n is offered only when table byte n - 1 holds n itself.
    if (kind == FILE_MAP && offered[n - 1] != n) continue;
    if (file_listed(0, n, kind)) file_numbers[file_numbers_count++] = static_cast<uint8_t>(n);
  }
  return file_numbers_count;
}

bool file_listed(int drive, int number, int kind) {
  const char* path = data_path_make(file_path(drive, number, kind));
  if (!path[0]) return false;
  // The game never writes a save that begins with 0 or that it cannot read back: such a slot
  // file is a damaged save, listed so that its row says so, not a free slot.
  const bool save = kind == FILE_GAME || kind == FILE_CAMP;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  // A save that cannot be opened is listed unless it is missing; other kinds are not.
  if (fd < 0) return save && !open_failure_is_missing();
  uint8_t first = 255;  // an empty file is listed
  block_read(fd, &first, 1);
  ::close(fd);
  // A first byte of 0 hides a map but not a save.
  return first != 0 || save;
}

int file_number_at(int position) {
  // Out of range gives 0, which numbers_ok refuses, so a read of it finds nothing.
  if (position < 0 || position >= file_numbers_count) return 0;
  return file_numbers[position];
}

// Returns 1 for the campaign's next-map form, 0 for any other form and -1 when the read fails, in
// which case the preview globals are left as they were.
int file_preview_read(int drive, int position, int kind, uint32_t* stamp) {
  (void)drive;
  if (kind == LIST_CAMP_UNITS) kind = FILE_CAMP;
  int number = file_number_at(position);
  const map_header* hdr = nullptr;
  const uint8_t* terrain = nullptr;
  const deploy_rec* deploy = nullptr;
  const base_spot_rec* spots = nullptr;
  int result = 0;
  // A map gives deploy and spots, a game neither, and a campaign's next form only deploy.
  if (kind == FILE_MAP) {
    if (map_file_read(number, staging_out.map, stamp) != FILE_READ_OK) return -1;
    hdr = &staging_out.map.hdr;
    terrain = staging_out.map.terrain;
    deploy = staging_out.map.deploy;
    spots = staging_out.map.spots;
  } else if (kind == FILE_GAME) {
    if (game_file_read(number, staging_out.game, stamp) != FILE_READ_OK) return -1;
    hdr = &staging_out.game.hdr;
    terrain = staging_out.game.terrain;
  } else {
    int form = camp_file_read(number, staging_out.full, staging_out.next, stamp);
    if (form < 0) return -1;
    if (form == CAMP_FORM_NEXT) {
      hdr = &staging_out.next.hdr;
      terrain = staging_out.next.terrain;
      deploy = staging_out.next.deploy;
      result = 1;
    } else {
      hdr = &staging_out.full.game.hdr;
      terrain = staging_out.full.game.terrain;
    }
  }
  file_hdr = *hdr;
  std::memcpy(search_map, terrain, MAP_CELLS);
  std::memset(preview_deploy, 0, sizeof(preview_deploy));
  std::memset(preview_spots, 0, sizeof(preview_spots));
  if (deploy) std::memcpy(preview_deploy, deploy, sizeof(preview_deploy));
  if (spots) std::memcpy(preview_spots, spots, sizeof(preview_spots));
  return result;
}

}  // namespace vk
