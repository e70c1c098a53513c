// File names, the one-call block read and the date stamp of the file lists.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "flow/game_files.h"

namespace vk {

const char temp_file_name[] = "A:NEXT/TEMP.VKM";

void file_name_make(int drive, int number, int kind, char* out) {
  static const char* const DIRS[4] = {"A:MAP/", "A:NEXT/", "A:NEXT/", "A:MAP/"};
  static const char* const PATTERNS[4] = {"MAP_00.VKM", "GAME00.VKM", "CAMP00.VKM", "CAMP00.VKT"};
  // Any kind outside the four known ones falls back to a map file name.
  if (kind < FILE_MAP || kind > FILE_SCRIPT) kind = FILE_MAP;
  std::strcpy(out, DIRS[kind]);
  out[0] = static_cast<char>('A' + (drive & 0x0F));  // replaced with the installation directory
  std::strcat(out, PATTERNS[kind]);
  // Each name pattern starts with four letters before its "00", so the digits overwrite those two
  // characters; for example drive 0, number 7, FILE_MAP gives "A:MAP/MAP_07.VKM".
  char* digits = out + std::strlen(DIRS[kind]) + 4;
  if (number < 0) number = 0;
  digits[0] = static_cast<char>('0' + (number / 10) % 11);  // 100 has ':' for its tens
  digits[1] = static_cast<char>('0' + number % 10);
}

int block_read(int fd, void* buffer, int count) {
  if (count < 0) return -1;
  // Reads are repeated until count bytes arrive, the file ends or a read fails; an interrupted
  // read is retried. On a short file, the bytes read so far are returned.
  if (count > 65535) count = 65535;
  auto* p = static_cast<uint8_t*>(buffer);
  int done = 0;
  while (done < count) {
    ssize_t n = ::read(fd, p + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

int file_date_get(int fd, uint32_t* out) {
  *out = 0;
  struct stat st;
  if (::fstat(fd, &st) != 0) return -1;
  time_t t = st.st_mtime;
  struct tm lt;
  if (!localtime_r(&t, &lt)) return -1;
  int years = lt.tm_year + 1900 - 1980;
  // The year is clamped to 0-127 so that it fits the seven bits from bit 25 up.
  if (years < 0) years = 0;
  if (years > 127) years = 127;
  *out = static_cast<uint32_t>(lt.tm_sec & 0x1F) | static_cast<uint32_t>(lt.tm_min & 0x3F) << 5 |
         static_cast<uint32_t>(lt.tm_hour & 0x1F) << 11 |
         static_cast<uint32_t>(lt.tm_mday & 0x1F) << 16 |
         static_cast<uint32_t>((lt.tm_mon + 1) & 0x0F) << 21 | static_cast<uint32_t>(years) << 25;
  return 0;
}

}  // namespace vk
