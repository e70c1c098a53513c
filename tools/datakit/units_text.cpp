// Reading the text tables of data/.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/sjis.h"
#include "units.h"

namespace datakit {

// Text from '#' on is dropped, then the line is split on '|' into groups and each group on
// whitespace. Lines where every group is empty are skipped, but row.line still counts every
// physical line so errors point at the file. For example, "3 a b | - | -" gives {3,a,b}, {-}, {-}.
bool text_table_read(Kit& kit, const std::string& name, std::vector<TextRow>& rows) {
  std::ifstream in(kit.source + "/" + name);
  if (!in) {
    kit.error = "cannot read " + kit.source + "/" + name;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    TextRow row;
    row.line = number;
    std::stringstream groups(line);
    std::string group;
    bool any = false;
    while (std::getline(groups, group, '|')) {
      std::stringstream words(group);
      std::vector<std::string> g;
      std::string w;
      while (words >> w) g.push_back(w);
      any = any || !g.empty();
      row.groups.push_back(g);
    }
    if (any) rows.push_back(row);
  }
  return true;
}

std::string row_error(const std::string& table, const TextRow& row, const std::string& what) {
  return table + ":" + std::to_string(row.line) + ": " + what;
}

// Without the empty check, strtol would read "" as 0 with end already at the terminator and accept
// it. The whole word must be consumed, errno catches overflow, and lo..hi is inclusive.
bool number_get(const std::string& word, long lo, long hi, long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(word.c_str(), &end, 10);
  if (errno != 0 || *end != 0 || v < lo || v > hi) return false;
  out = v;
  return true;
}

// There is always at least one part; doubled or trailing separators give empty parts, so "1,,2"
// gives {"1","","2"}, which number_get then refuses.
std::vector<std::string> parts_split(const std::string& word, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t at = word.find(sep, from);
    parts.push_back(word.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return parts;
}

// Every part must parse and their count must equal n exactly; on failure out may hold the values
// read so far.
bool numbers_get(const std::string& word, char sep, size_t n, long lo, long hi,
                 std::vector<long>& out) {
  out.clear();
  for (const std::string& part : parts_split(word, sep)) {
    long v;
    if (!number_get(part, lo, hi, v)) return false;
    out.push_back(v);
  }
  return out.size() == n;
}

// The field is zeroed and then copied, so shorter strings are zero-padded. A string of exactly
// size bytes gets no terminator, and on failure the field is left untouched.
bool sjis_field(const std::string& utf8, char* field, size_t size) {
  std::string s;
  if (!vk::platform::utf8_to_sjis(utf8.c_str(), s) || s.size() > size) return false;
  std::memset(field, 0, size);
  std::memcpy(field, s.data(), s.size());
  return true;
}

// && stops at the first writer that fails, leaving its message in kit.error and skipping the rest.
bool write_units(Kit& kit) {
  return write_weapons(kit) && write_aircraft(kit) && write_bases(kit) && write_archives(kit) &&
         write_hexdata(kit);
}

}  // namespace datakit
