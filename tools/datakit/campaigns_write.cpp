// The campaign scripts: each readable source data/campaigns/camp_nn.txt (UTF-8, '#' lines are
// notes for the reader) written as MAP/CAMPnn.VKT in Shift-JIS, lines ended by CR LF and the
// file by ^Z, after the checks that keep it within what the game reads, that the campaign the
// game builds from it reaches every map and shows every text line, that its texts agree with
// the maps they lead to, and that every nation's homeland lies the same way on all its maps.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "campaign_homes.h"
#include "campaign_texts.h"
#include "datakit.h"
#include "platform/sjis.h"

namespace datakit {

namespace {

constexpr size_t LINE_MAX = 47;  // bytes before CR LF
constexpr size_t TEXT_MAX = 26;  // columns of a text row after a map
constexpr int ROWS_MAX = 13;
constexpr int MAP_LINES_MAX = 63;
constexpr size_t TITLE_MAX = 24;  // the side overview's column for the campaign's title

bool two_digits(const std::string& s, size_t at, int& value) {
  if (s.size() < at + 2 || !isdigit(static_cast<unsigned char>(s[at])) ||
      !isdigit(static_cast<unsigned char>(s[at + 1])))
    return false;
  value = (s[at] - '0') * 10 + (s[at + 1] - '0');
  return true;
}

// The keywords of a "/" line, in the order the game numbers them.
enum Keyword : int { KW_JMP, KW_WIN, KW_END, KW_WEND, KW_CAMP, KW_NN, KW_COUNT };
constexpr const char* KEYWORDS[KW_COUNT] = {"JMP:", "WIN:", "END:", "WEND:", "CAMP:", "NN:"};

// The texts a map shows after it: none, those of a victory, those of a defeat.
enum Section : int { SECTION_NONE, SECTION_WIN, SECTION_LOSE, SECTION_COUNT };

constexpr int CAMPAIGN_ENDS = 255;  // a successor that ends the campaign

// One entry of the campaign table as the game builds it from the script: entry 0 stands for
// the lines before the first map line, each map line starts the next.
struct Entry {
  int map = 0;
  int line = 0;  // the map line in the source
  int lose_next = 0, win_next = 0;
  bool section_seen[SECTION_COUNT] = {};
};

// The first entry of a map, which the game's end of a map looks up; -1 when none.
int entry_of(const std::vector<Entry>& table, int map) {
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i].map == map) return static_cast<int>(i);
  return -1;
}

// A map line that no start and no outcome of a reached map leads to; empty when every map is
// reached. The first map line starts the campaign; a successor names a map.
std::string unreached(const std::vector<Entry>& table) {
  std::vector<bool> reached(table.size(), false);
  std::vector<int> todo{1};
  reached[1] = true;
  while (!todo.empty()) {
    const Entry& e = table[todo.back()];
    todo.pop_back();
    for (int next : {e.lose_next, e.win_next}) {
      const int at = next == 0 || next == CAMPAIGN_ENDS ? -1 : entry_of(table, next);
      if (at > 0 && !reached[at]) {
        reached[at] = true;
        todo.push_back(at);
      }
    }
  }
  for (size_t i = 1; i < table.size(); ++i)
    if (!reached[i])
      return "line " + std::to_string(table[i].line) + ": map " + std::to_string(table[i].map) +
             " is reached by no outcome of the campaign";
  return {};
}

// The script of one source; empty with error set on the first fault.
std::string script_build(const std::string& path, const std::string& maps_dir, std::string& error) {
  std::ifstream in(path);
  std::string line, out;
  int number = 0, rows = 0, nation = 0, number_of_title = 0;
  Section section = SECTION_NONE;
  std::vector<Entry> table(1);
  std::vector<int> map_order;
  // The texts with the entry and section they are shown for; their successor is known at the end.
  struct Text {
    CampaignText text;
    size_t entry;
    Section section;
  };
  std::vector<Text> texts;
  auto fail_at = [&](int at, const std::string& why) {
    error = path + " line " + std::to_string(at) + ": " + why;
    return std::string();
  };
  auto fail = [&](const std::string& why) { return fail_at(number, why); };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    std::string sjis;
    if (!vk::platform::utf8_to_sjis(line.c_str(), sjis)) return fail("no Shift-JIS form");
    if (sjis.size() > LINE_MAX) return fail("longer than 47 bytes");
    if (number_of_title == 0) {
      number_of_title = number;
      if (sjis.size() > TITLE_MAX) return fail("title longer than the side overview's 24 bytes");
      // The title is a text outside every map (the table is built from the same line).
      if (line.empty() || (line[0] != ':' && line[0] != '/')) {
        out += sjis + "\r\n";
        continue;
      }
    }
    if (!line.empty() && line[0] == ';') {  // the game's own comment
      out += sjis + "\r\n";
      continue;
    }
    Entry& now = table.back();
    int dd = 0;
    if (!line.empty() && line[0] == ':') {
      if (!two_digits(line, 1, dd) || dd == 0) return fail("map line wants :01-:99");
      if (static_cast<int>(table.size()) > MAP_LINES_MAX) return fail("more than 63 maps");
      if (entry_of(table, dd) > 0)
        return fail("a second map line of map " + std::to_string(dd) +
                    ": the campaign follows the first alone");
      // A map without a successor for an outcome goes on to the next map line.
      if (now.lose_next == 0) now.lose_next = dd;
      if (now.win_next == 0) now.win_next = dd;
      Entry next;
      next.map = dd;
      next.line = number;
      table.push_back(next);
      map_order.push_back(dd);
      section = SECTION_NONE;
    } else if (!line.empty() && line[0] == '/') {
      int kw = 0;
      while (kw < KW_COUNT && line.compare(1, std::string(KEYWORDS[kw]).size(), KEYWORDS[kw]) != 0)
        ++kw;
      if (kw == KW_COUNT) return fail("unknown keyword");
      if (!two_digits(line, 1 + std::string(KEYWORDS[kw]).size(), dd))
        return fail("keyword wants two digits");
      if (kw == KW_CAMP) {
        nation = dd;
        section = SECTION_NONE;  // the texts of a map end here
      } else if (kw != KW_NN) {
        if (table.size() == 1)
          return fail("an outcome before the first map line belongs to no map");
        int& next = kw == KW_JMP || kw == KW_END ? now.lose_next : now.win_next;
        if (kw == KW_END || kw == KW_WEND)
          next = CAMPAIGN_ENDS;
        else if (next != CAMPAIGN_ENDS)
          next = dd;
        section = kw == KW_JMP || kw == KW_END ? SECTION_LOSE : SECTION_WIN;
        // A second section of an outcome starts its rows again: the first is never shown.
        if (now.section_seen[section])
          return fail("a second " + std::string(section == SECTION_WIN ? "victory" : "defeat") +
                      " section of map " + std::to_string(now.map));
        now.section_seen[section] = true;
        rows = 0;
      }
    } else if (!line.empty()) {
      if (section == SECTION_NONE)
        return fail("a text line outside the victory and defeat texts of a map is never shown");
      if (sjis.size() > TEXT_MAX) return fail("text row wider than 26 columns");
      if (++rows > ROWS_MAX) return fail("more than 13 text rows");
      texts.push_back({{number, 0, line}, table.size() - 1, section});
    }
    out += sjis + "\r\n";
  }
  if (table.size() == 1) return fail("no map line");
  for (const Entry& e : table)
    for (int next : {e.lose_next, e.win_next})
      if (&e != &table.front() && next != 0 && next != CAMPAIGN_ENDS && entry_of(table, next) < 0)
        return fail_at(e.line, "map " + std::to_string(next) + " is reached but has no map line");
  const std::string lost = unreached(table);
  if (!lost.empty()) {
    error = path + " " + lost;
    return {};
  }
  std::vector<CampaignText> shown;
  for (Text& t : texts) {
    const Entry& e = table[t.entry];
    const int next = t.section == SECTION_WIN ? e.win_next : e.lose_next;
    t.text.next = next == CAMPAIGN_ENDS ? 0 : next;
    shown.push_back(t.text);
  }
  std::map<int, MapSource> sources;
  std::string wrong = campaign_maps_load(maps_dir, map_order, sources);
  if (wrong.empty()) wrong = campaign_texts_check(sources, nation, shown);
  if (wrong.empty()) wrong = campaign_homes_check(map_order, sources);
  if (!wrong.empty()) {
    error = path + ": " + wrong;
    return {};
  }
  return out + "\x1a";
}

}  // namespace

bool write_campaigns(Kit& kit) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> sources;
  for (const auto& entry : fs::directory_iterator(kit.source + "/campaigns", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == 11 && name.rfind("camp_", 0) == 0 && name.substr(7) == ".txt")
      sources.push_back(entry.path().string());
  }
  if (ec) return true;  // a kit without campaigns still plays its single maps
  std::sort(sources.begin(), sources.end());
  for (const std::string& path : sources) {
    const std::string name = fs::path(path).filename().string();
    const int n = (name[5] - '0') * 10 + (name[6] - '0');
    if (n < 1 || n > 8) {
      kit.error = path + ": campaigns are numbered 01-08";
      return false;
    }
    std::string script = script_build(path, kit.source + "/maps", kit.error);
    if (script.empty()) return false;
    if (!write_file(kit, "MAP/CAMP" + name.substr(5, 2) + ".VKT", script)) return false;
  }
  return true;
}

}  // namespace datakit
