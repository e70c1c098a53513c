// The campaign script CAMPnn.VKT: its lines, their kinds and the campaign table built from them.
// A script names the maps of a campaign in order, which map follows a victory and which a
// defeat, the player's nation, the map a finished campaign unlocks and the texts after each map.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int CAMP_ENTRIES = 64;    // entry 0 is the state before the first map line
constexpr int CAMP_LINE_SIZE = 50;  // 47 characters, CR and LF, and the end
constexpr int CAMP_TITLE_SIZE = 33;
constexpr uint8_t CAMP_ENDS = 255;  // lose_next / win_next: the campaign ends here

// Kinds of a script line.
enum CampLine : int {
  CAMP_LINE_ERROR = -1,
  CAMP_LINE_TEXT = 0,
  CAMP_LINE_JMP = 1,
  CAMP_LINE_WIN = 2,
  CAMP_LINE_END = 3,
  CAMP_LINE_WEND = 4,
  CAMP_LINE_CAMP = 5,
  CAMP_LINE_NN = 6,
  CAMP_LINE_MAP = 8,
  CAMP_LINE_COMMENT = 9,
};

#pragma pack(push, 1)
struct camp_entry_rec {
  uint8_t map;        // 0 = entry not used
  uint8_t lose_next;  // 0 not given, CAMP_ENDS the campaign ends
  uint8_t win_next;
  uint8_t reserved3;
  uint8_t start_date[3];  // year - 1900, month, day
  uint8_t period;
  uint8_t end_date[3];
  uint8_t reserved11;
  uint8_t nations[4];
  char title[16];
  uint8_t win_unlock;
  uint8_t lose_unlock;
};
#pragma pack(pop)
static_assert(sizeof(camp_entry_rec) == 34);
static_assert(offsetof(camp_entry_rec, lose_next) == 1 && offsetof(camp_entry_rec, win_next) == 2);
static_assert(offsetof(camp_entry_rec, start_date) == 4 && offsetof(camp_entry_rec, period) == 7);
static_assert(offsetof(camp_entry_rec, end_date) == 8 && offsetof(camp_entry_rec, nations) == 12);
static_assert(offsetof(camp_entry_rec, title) == 16);
static_assert(offsetof(camp_entry_rec, win_unlock) == 32);
static_assert(offsetof(camp_entry_rec, lose_unlock) == 33);

extern camp_entry_rec camp_table[CAMP_ENTRIES];
extern camp_entry_rec next_camp_table[CAMP_ENTRIES];

// One line into buffer (at most size - 1 bytes). The characters before its CR LF (both become
// 0); size - 1 when that many came without CR LF; -1 at ^Z (made 0), a read error or the end.
int camp_line_read(int fd, char* buffer, int size);
// The kind of a line, and its two-digit number in value for map lines and keywords.
int camp_line_parse(const char* line, int* value);

// Results of a table build.
enum CampBuild : int {
  CAMP_BUILD_OK = 0,
  CAMP_BUILD_DATA_ERROR = -1,    // "データにエラーがありました"
  CAMP_BUILD_NO_MAP = -2,        // a map of the script cannot be opened
  CAMP_BUILD_WRONG_NATION = -3,  // "/CAMP:" is not the nation asked for
};
// Builds the table from the open script: the maps, their successors and unlocks, each map's
// dates, nations and title from its header. nation (in) 0 takes the script's nation into
// nation; non-zero requires the script's nation to be it (script_nation then holds the other).
int camp_table_build(int fd, camp_entry_rec* table, int* nation, int* script_nation);
// The date advanced by days: months of fixed length, no leap years.
void camp_date_add(uint8_t date[3], int days);

// Opens CAMPnn.VKT of the MAP folder for reading; -1 when it cannot be.
int camp_script_open(int camp);

}  // namespace vk
