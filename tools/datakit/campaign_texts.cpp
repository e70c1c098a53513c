#include "campaign_texts.h"

#include <cstdio>

#include "map_source.h"
#include "platform/sjis.h"

namespace datakit {

namespace {

// The orders of a defender: hold a place, stop the enemy, last out the period (Shift-JIS, as
// every plain literal of the kit).
constexpr const char* DEFEND_WORDS[] = {
    "守れ",       "守り抜け",     "守りぬけ", "守り切れ", "死守せよ",
    "食い止めよ", "防衛線を築け", "耐え抜け", "耐えぬけ", "防ぎ止めよ",
};
// An order's form followed by this is a condition ("if it holds out, it wins"), no order.
constexpr const char* CONDITION = "ば";
// A line that names a role ("the defending side ...") speaks to whoever takes that side.
constexpr const char* ROLE_WORD = "側";

// Whether the Shift-JIS text holds the word starting on one of its characters (a match across
// the bytes of two characters is no match), and not followed by the given continuation.
bool sjis_holds(const std::string& text, const std::string& word, const std::string& unless = "") {
  for (size_t at = 0; at + word.size() <= text.size();) {
    if (text.compare(at, word.size(), word) == 0 &&
        (unless.empty() || text.compare(at + word.size(), unless.size(), unless) != 0))
      return true;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    at += (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
  }
  return false;
}

bool sjis_says_defend(const std::string& sjis) {
  for (const char* w : DEFEND_WORDS)
    if (sjis_holds(sjis, w, CONDITION)) return true;
  return false;
}

// The side the campaign's player takes on a map: the first of the nation left to the computer,
// else the first of the nation (as the campaign start chooses it); -1 none.
int player_side_of(const MapSource& m, int nation) {
  for (int s = 0; s < MAP_SIDES; ++s)
    if (m.sides[s].nation == nation && m.sides[s].control == 0) return s;
  for (int s = 0; s < MAP_SIDES; ++s)
    if (m.sides[s].nation == nation) return s;
  return -1;
}

std::string map_path(const std::string& dir, int map) {
  char name[16];
  std::snprintf(name, sizeof(name), "/map_%02d.txt", map);
  return dir + name;
}

}  // namespace

bool text_says_defend(const std::string& utf8) {
  std::string sjis;
  return vk::platform::utf8_to_sjis(utf8.c_str(), sjis) && sjis_says_defend(sjis);
}

std::string campaign_maps_load(const std::string& maps_dir, const std::vector<int>& maps,
                               std::map<int, MapSource>& sources) {
  for (int map : maps) {
    if (sources.count(map)) continue;
    std::string error;
    if (!map_source_load(map_path(maps_dir, map), sources[map], error)) return error;
  }
  return {};
}

std::string campaign_texts_check(const std::map<int, MapSource>& sources, int nation,
                                 const std::vector<CampaignText>& texts) {
  std::map<int, int> sides;  // map -> the player's side
  for (const auto& [map, m] : sources) {
    const int side = player_side_of(m, nation);
    if (side < 0)
      return "map " + std::to_string(map) + " has no side of nation " + std::to_string(nation);
    sides[map] = side;
  }
  auto attacker = [&](int map) { return sources.at(map).sides[sides[map]].defeat_period; };
  auto refused = [&](int map, const std::string& what) {
    return what + " orders a defence, but side " + std::to_string(sides[map] + 1) + " of map " +
           std::to_string(map) + " loses when the period ends";
  };
  for (const CampaignText& t : texts)
    if (t.next != 0 && sources.count(t.next) && attacker(t.next) && text_says_defend(t.text))
      return refused(t.next, "line " + std::to_string(t.line) + " \"" + t.text + "\"");
  for (const auto& [map, m] : sources) {
    if (!attacker(map)) continue;
    for (const std::string& d : m.desc)
      if (!sjis_holds(d, ROLE_WORD) && sjis_says_defend(d))
        return refused(map, "the description \"" + vk::platform::sjis_to_utf8(d.c_str()) + "\"");
  }
  return {};
}

}  // namespace datakit
