/*
 * Reads a campaign script line by line and turns it into a table with one entry per map line. Each
 * entry holds the map's successor after a defeat and after a victory, the maps it unlocks, and its
 * dates, nations and title, taken from that map's own header file. camp_script_open gives the
 * descriptor, camp_table_build or camp_line_read with camp_line_parse consume it, and the caller
 * closes it. Entry 0 collects keyword lines before the first map line. Each later map line first
 * gives the previous entry this map as its default successor, then starts its own entry.
 */
#include "flow/camp_script.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/utility.h"
#include "flow/game_files.h"
#include "world/options.h"
#include "world/world.h"

namespace vk {

camp_entry_rec camp_table[CAMP_ENTRIES];
camp_entry_rec next_camp_table[CAMP_ENTRIES];

namespace {

constexpr char CTRL_Z = 26;

// Needs exactly two decimal digits: "07" gives 7, while "7" or "7a" fail.
bool two_digits(const char* p, int* value) {
  if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return false;
  *value = (p[0] - '0') * 10 + (p[1] - '0');
  return true;
}

// The header of MAP_dd.VKM; false when the file cannot be opened or is short.
bool map_header_peek(int number, map_header* out) {
  char name[FILE_NAME_LEN];
  file_name_make(opt_block.map_drive, number, FILE_MAP, name);
  const char* path = data_path_make(name);
  int fd = path[0] ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) return false;
  const bool ok = block_read(fd, out, sizeof(*out)) == static_cast<int>(sizeof(*out));
  ::close(fd);
  return ok;
}

}  // namespace

// Reads one byte at a time and retries when interrupted. A bare LF is kept as an ordinary
// character, and only CR LF ends a line. Text read before the end of file or ^Z is terminated, but
// the call still returns -1.
int camp_line_read(int fd, char* buffer, int size) {
  int n = 0;
  while (n < size - 1) {
    char c = 0;
    ssize_t got = ::read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      buffer[n] = 0;
      return -1;
    }
    if (c == CTRL_Z) {
      buffer[n] = 0;
      return -1;
    }
    // Example: "ab\r\n" gives "ab" and returns 2.
    if (c == '\n' && n > 0 && buffer[n - 1] == '\r') {
      buffer[n - 1] = 0;
      return n - 1;
    }
    buffer[n++] = c;
  }
  buffer[n] = 0;
  return n;
}

int camp_line_parse(const char* line, int* value) {
  static const struct {
    const char* word;
    int kind;
  } KEYWORDS[] = {{"JMP:", CAMP_LINE_JMP},   {"WIN:", CAMP_LINE_WIN},   {"END:", CAMP_LINE_END},
                  {"WEND:", CAMP_LINE_WEND}, {"CAMP:", CAMP_LINE_CAMP}, {"NN:", CAMP_LINE_NN}};
  *value = 0;
  // The first character decides the kind: ';' is a comment, ':' a map line, '/' a keyword, and
  // anything else, an empty line included, is text. Example: "/WIN:03" gives CAMP_LINE_WIN with
  // value 3, while "/FOO:03" is an error.
  if (line[0] == ';') return CAMP_LINE_COMMENT;
  if (line[0] == ':') return two_digits(line + 1, value) ? CAMP_LINE_MAP : CAMP_LINE_ERROR;
  if (line[0] != '/') return CAMP_LINE_TEXT;
  for (const auto& k : KEYWORDS) {
    const size_t len = std::strlen(k.word);
    if (std::strncmp(line + 1, k.word, len) != 0) continue;
    return two_digits(line + 1 + len, value) ? k.kind : CAMP_LINE_ERROR;
  }
  return CAMP_LINE_ERROR;
}

void camp_date_add(uint8_t date[3], int days) {
  int year = date[0], month = date[1], day = date[2] + days;
  // Example: day 35 in a 30-day month becomes day 5 of the next month, and an overflow out of
  // December moves to January of the next year.
  if (month < 1 || month > 12) month = 1;  // a header out of range still ends somewhere
  while (day > month_length(month)) {
    day -= month_length(month);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  date[0] = static_cast<uint8_t>(year);
  date[1] = static_cast<uint8_t>(month);
  date[2] = static_cast<uint8_t>(day);
}

int camp_table_build(int fd, camp_entry_rec* table, int* nation, int* script_nation) {
  std::memset(table, 0, sizeof(camp_entry_rec) * CAMP_ENTRIES);
  const int wanted = *nation;
  int c = 0;
  char line[CAMP_LINE_SIZE];
  map_header hdr;
  for (;;) {
    const int n = camp_line_read(fd, line, CAMP_LINE_SIZE);
    if (n < 0) break;
    if (n == 0) continue;
    int dd = 0;
    const int kind = camp_line_parse(line, &dd);
    // e is always the entry of the latest map line, and the keyword lines change it.
    camp_entry_rec& e = table[c];
    switch (kind) {
      case CAMP_LINE_ERROR: return CAMP_BUILD_DATA_ERROR;
      case CAMP_LINE_JMP:
        // Once END or WEND has marked an ending, a later JMP or WIN for the same map does not
        // replace it.
        if (e.lose_next != CAMP_ENDS) e.lose_next = static_cast<uint8_t>(dd);
        break;
      case CAMP_LINE_WIN:
        if (e.win_next != CAMP_ENDS) e.win_next = static_cast<uint8_t>(dd);
        break;
      case CAMP_LINE_END:
        e.lose_next = CAMP_ENDS;
        // An END with 00 keeps any unlock already set, while WEND always overwrites its unlock.
        if (dd != 0) e.lose_unlock = static_cast<uint8_t>(dd);
        break;
      case CAMP_LINE_WEND:
        e.win_next = CAMP_ENDS;
        e.win_unlock = static_cast<uint8_t>(dd);
        break;
      case CAMP_LINE_CAMP:
        // A wanted nation of 0 accepts whatever nation the script names.
        if (wanted != 0 && dd != wanted) {
          *script_nation = dd;
          return CAMP_BUILD_WRONG_NATION;
        }
        *nation = dd;
        break;
      case CAMP_LINE_MAP: {
        if (c == CAMP_ENTRIES - 1) return CAMP_BUILD_OK;  // a 64th map line is not stored
        // Default successors, for example: ":01", "/WIN:03", ":02" leaves map 1 with win_next 3
        // and lose_next 2.
        if (e.lose_next == 0) e.lose_next = static_cast<uint8_t>(dd);
        if (e.win_next == 0) e.win_next = static_cast<uint8_t>(dd);
        camp_entry_rec& m = table[++c];
        m.map = static_cast<uint8_t>(dd);
        // The build stops at the first map whose header cannot be read; entries filled before it
        // stay in the table.
        if (!map_header_peek(dd, &hdr)) return CAMP_BUILD_NO_MAP;
        m.start_date[0] = hdr.start_year;
        m.start_date[1] = hdr.start_month;
        m.start_date[2] = hdr.start_day;
        m.period = hdr.period;
        std::memcpy(m.end_date, m.start_date, 3);
        camp_date_add(m.end_date, hdr.period);
        for (int s = 0; s < SIDE_COUNT; ++s) m.nations[s] = hdr.sides[s].nation;
        std::memcpy(m.title, hdr.title, sizeof(m.title));
        break;
      }
      default:  // text, comments and the reserved keyword
        break;
    }
  }
  return CAMP_BUILD_OK;
}

int camp_script_open(int camp) {
  char name[FILE_NAME_LEN];
  file_name_make(opt_block.map_drive, camp, FILE_SCRIPT, name);
  const char* path = data_path_make(name);
  return path[0] ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
}

}  // namespace vk
