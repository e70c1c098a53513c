// The campaign scripts: each readable source data/campaigns/camp_nn.txt (UTF-8, '#' lines are
// notes for the reader) written as MAP/CAMPnn.VKT in Shift-JIS, lines ended by CR LF and the
// file by ^Z, after the checks that keep it within what the game reads and that its texts agree
// with the maps they lead to.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The script of one source; empty with error set on the first fault.
std::string script_build(const std::string& path, const std::string& maps_dir, std::string& error) {
  std::ifstream in(path);
  std::string line, out;
  int number = 0, rows = 0, map_lines = 0, nation = 0, next = 0, number_of_title = 0;
  bool in_text = false;
  std::set<int> maps, wanted;
  std::vector<int> map_order;
  std::vector<CampaignText> texts;
  auto fail = [&](const std::string& why) {
    error = path + " line " + std::to_string(number) + ": " + why;
    return std::string();
  };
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
    }
    int dd = 0;
    if (!line.empty() && line[0] == ':') {
      if (!two_digits(line, 1, dd) || dd == 0) return fail("map line wants :01-:99");
      if (++map_lines > MAP_LINES_MAX) return fail("more than 63 maps");
      maps.insert(dd);
      map_order.push_back(dd);
      in_text = false;
    } else if (!line.empty() && line[0] == '/') {
      static const char* const WORDS[] = {"JMP:", "WIN:", "END:", "WEND:", "CAMP:", "NN:"};
      bool known = false;
      for (const char* w : WORDS) {
        const std::string word = w;
        if (line.compare(1, word.size(), word) != 0) continue;
        if (!two_digits(line, 1 + word.size(), dd)) return fail("keyword wants two digits");
        known = true;
        if (word == "JMP:" || word == "WIN:") wanted.insert(dd);
        if (word == "CAMP:") nation = dd;
        next = word == "JMP:" || word == "WIN:" ? dd : 0;
        in_text = word != "CAMP:" && word != "NN:";
        rows = 0;
      }
      if (!known) return fail("unknown keyword");
    } else if (in_text && !line.empty()) {
      if (sjis.size() > TEXT_MAX) return fail("text row wider than 26 columns");
      if (++rows > ROWS_MAX) return fail("more than 13 text rows");
      texts.push_back({number, next, line});
    }
    out += sjis + "\r\n";
  }
  for (int m : wanted)
    if (!maps.count(m)) return fail("map " + std::to_string(m) + " is reached but has no map line");
  if (maps.empty()) return fail("no map line");
  const std::string wrong = campaign_texts_check(maps_dir, nation, map_order, texts);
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
