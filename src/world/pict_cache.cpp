// Aircraft pictures from the picture archives, kept first-in first-out in one 24 KB buffer.
#include <sys/stat.h>

#include <cstring>

#include "world/world.h"

namespace vk {

// Pictures lie back to back in load order, so a picture's offset is the sum of the sizes of the
// directory entries before it.
uint8_t pict_cache[PICT_CACHE_SIZE];
pict_dir_rec pict_dir[PICT_DIR_MAX];

namespace {

const char* const archive_names[4] = {"GRDATA.VKD", "SHILET.VKD", "SHILETLF.VKD", "???.VKD"};

// The directory ends at the first zero key, or after PICT_DIR_MAX entries.
int dir_count() {
  int n = 0;
  while (n < PICT_DIR_MAX && pict_dir[n].key != 0) ++n;
  return n;
}

int dir_used(int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += pict_dir[i].size;
  return sum;
}

// Shifts both the picture bytes and the directory down by one entry, so every remaining offset
// drops by the oldest picture's size and offsets returned earlier no longer point at their
// pictures. Needs count of at least 1.
void dir_drop_oldest(int count) {
  int size = pict_dir[0].size;
  int used = dir_used(count);
  std::memmove(pict_cache, pict_cache + size, static_cast<size_t>(used - size));
  std::memmove(pict_dir, pict_dir + 1, sizeof(pict_dir_rec) * static_cast<size_t>(count - 1));
  pict_dir[count - 1] = pict_dir_rec{0, 0};
}

void size_get(int offset, int* width, int* height) {
  const auto* h = reinterpret_cast<const pict_header*>(pict_cache + offset);
  if (width) *width = h->width;
  if (height) *height = h->height;
}

}  // namespace

// Clearing the directory is enough: the buffer's bytes are overwritten as pictures load.
void pict_cache_clear() {
  std::memset(pict_dir, 0, sizeof(pict_dir));
}

int plane_pic_load(int set, int n, int* width, int* height) {
  if (n <= 0 || set < 0 || set > 3) return -1;
  // Picture 5 of set 2 gets key 605.
  int key = n + set * PICT_PER_SET;
  int count = dir_count();
  int offset = 0;
  for (int i = 0; i < count; ++i) {
    if (pict_dir[i].key == key) {
      size_get(offset, width, height);
      return offset;
    }
    offset += pict_dir[i].size;
  }

  // Set 0 is read from DATA1, the other sets from DATA2.
  const int where = set == 0 ? 1 : 2;
  int fd = data_file_open(archive_names[set], where);
  if (fd < 0) return -1;
  pict_index_rec entry{};
  // Index entries are 4 bytes each from byte 64: picture 5 uses slot 4, bytes 80-83.
  int slot = (n - 1) % PICT_PER_SET;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 &&
            data_file_read(fd, PICT_INDEX_OFFSET + slot * 4L, &entry, sizeof(entry));
  long size = static_cast<long>(entry.length) * PICT_BLOCK;
  // Blocks are 1-based: block 7 of length 2 spans bytes 1536-2047 of the archive.
  long start = (static_cast<long>(entry.block) - 1) * PICT_BLOCK;
  // An entry of zeros means no picture; a damaged index must not send the read past the archive
  // or the buffer, and the player is told which file it is.
  if (ok && (entry.block == 0 || entry.length == 0)) {
    data_file_close(fd);
    return -1;
  }
  if (!ok || size > PICT_CACHE_SIZE || start + size > st.st_size) {
    data_file_close(fd);
    data_file_damaged(archive_names[set], where);
    return -1;
  }
  // Oldest pictures are dropped until the new one fits with room to spare and the directory has a
  // free entry; once the cache is empty, the size check above ensures it fits.
  while (count > 0 && (size >= PICT_CACHE_SIZE - dir_used(count) || count == PICT_DIR_MAX)) {
    dir_drop_oldest(count);
    --count;
  }
  int at = dir_used(count);
  ok = data_file_read(fd, start, pict_cache + at, static_cast<size_t>(size));
  data_file_close(fd);
  const auto* h = reinterpret_cast<const pict_header*>(pict_cache + at);
  if (!ok ||
      static_cast<long>(h->width) * 8 * h->height + static_cast<long>(sizeof(pict_header)) > size) {
    data_file_damaged(archive_names[set], where);
    return -1;
  }
  pict_dir[count] = pict_dir_rec{static_cast<uint16_t>(key), static_cast<uint16_t>(size)};
  size_get(at, width, height);
  return at;
}

}  // namespace vk
