// The scenario maps: each text source of data/maps compiled into the game's own map records and
// written as MAP/MAP_nn.VKM, and the single-map table CAMP09.VKT that offers them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datakit.h"
#include "flow/game_files.h"
#include "map_source.h"
#include "plane_liveries.h"
#include "platform/sjis.h"
#include "units.h"

namespace datakit {

namespace {

constexpr int SINGLE_TABLE_AT = 256;
constexpr int SINGLE_TABLE_SIZE = 100;

void text_put(char* field, size_t cap, const std::string& text) {
  std::memset(field, 0, cap);
  std::memcpy(field, text.data(), std::min(text.size(), cap - 1));
}

// Days from 1970-01-01 of a civil date.
long days_of(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// One line per side: "reach map M side S E:P/N ...", for each enemy side E the % of its
// building value within the side's bombing reach and the % its defeat needs (- none).
void reach_note(Kit& kit, const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES]) {
  std::string line;
  int side = 0;
  char part[48];
  for (const MapReach& r : map_reach(m, types)) {
    if (r.side != side) {
      if (!line.empty()) kit.notes.push_back(line);
      side = r.side;
      std::snprintf(part, sizeof(part), "reach map %d side %d", m.number, side);
      line = part;
    }
    if (r.needed)
      std::snprintf(part, sizeof(part), " %d:%d/%d", r.enemy, r.percent, r.needed);
    else
      std::snprintf(part, sizeof(part), " %d:%d/-", r.enemy, r.percent);
    line += part;
  }
  if (!line.empty()) kit.notes.push_back(line);
}

}  // namespace

// The map's aircraft are named by type id; each must be a type of the era's table and of the
// side's nation, in service at the map's start when stocked or deployed, and a type still to be
// developed may neither begin before its development nor be ready before its service date, is
// not yet in service and is ready within the map's period.
bool map_types_check(const MapSource& m, const vk::plane_rec (&types)[vk::PLANE_TYPES],
                     std::string& error) {
  const long start = days_of(m.start_year, m.start_month, m.start_day);
  for (int s = 0; s < MAP_SIDES; ++s) {
    const MapSide& side = m.sides[s];
    const std::string who = "side " + std::to_string(s + 1) + ": ";
    auto type_check = [&](int type, int dev, const char* what) {
      const std::string name = std::string(what) + " type " + std::to_string(type);
      if (type < 1 || type > vk::PLANE_TYPES) {
        error = who + name + " outside 1-240";
        return false;
      }
      const vk::plane_rec& p = types[type - 1];
      if (p.planes == 0 || p.nation != side.nation) {
        error = who + name + " is no type of the side's nation in the era's table";
        return false;
      }
      const long service = days_of(p.year + 1900, p.month, 1);
      const long design = days_of(p.dev_year + 1900, p.dev_month, 1);
      if (dev == 0 && service > start) {
        error = who + name + " flies before its service date";
        return false;
      }
      if (dev > 0 && (design > start || start + dev < service)) {
        error = who + name + " is developed before its development or service date";
        return false;
      }
      // A development is of a type still to come, ready within the map (one factory takes a
      // day off it each morning).
      if (dev > 0 && service <= start) {
        error = who + name + " is developed while already in service";
        return false;
      }
      if (dev > m.period) {
        error = who + name + " cannot finish its development within the period";
        return false;
      }
      return true;
    };
    for (const MapStock& st : side.stock)
      if (!type_check(st.type, st.dev, "stock")) return false;
    for (const MapDeploy& d : side.deploy) {
      int dev = 0;
      for (const MapStock& st : side.stock)
        if (st.type == d.type) dev = st.dev;
      if (dev) {
        error = who + "deploy type " + std::to_string(d.type) + " is still in development";
        return false;
      }
      if (!type_check(d.type, 0, "deploy")) return false;
    }
  }
  return true;
}

namespace {

void side_put(vk::side_rec& out, const MapSide& in) {
  std::memset(&out, 0, sizeof(out));
  text_put(out.name, sizeof(out.name), in.name);
  out.control = static_cast<uint8_t>(in.control);
  out.nation = static_cast<uint8_t>(in.nation);
  out.ally = static_cast<uint8_t>(in.ally);
  out.fuel = in.fuel;
  out.materials = in.materials;
  out.troop_max = static_cast<uint8_t>(in.troop_max);
  out.troop_first = static_cast<uint8_t>(in.troop_first);
  for (int k = 0; k < 8; ++k) out.town_count[k] = static_cast<uint8_t>(in.town_count[k]);
  out.defeat_flags =
      static_cast<uint8_t>((in.defeat_period ? vk::DEFEAT_PERIOD : 0) |
                           (in.defeat_ally ? vk::DEFEAT_ALLY : 0) | (in.defeat_bases & 0x0F) << 4);
  out.town_damage_limit = static_cast<uint8_t>(in.town_damage_limit);
  out.town_kind_mask = in.town_kind_mask;
  out.troop_damage_limit = static_cast<uint8_t>(in.troop_damage_limit);
  for (int k = 0; k < 4; ++k) out.base_count[k] = static_cast<uint8_t>(in.base_count[k]);
  for (size_t i = 0; i < in.stock.size() && i < vk::STOCK_COUNT; ++i) {
    out.stock[i].type = static_cast<uint8_t>(in.stock[i].type);
    out.stock[i].count = static_cast<int16_t>(in.stock[i].count);
    out.stock[i].dev = static_cast<uint16_t>(in.stock[i].dev);
  }
}

// A side's name tells the player which nation flies under it: across the kit's maps one name
// stands for one nation. The maps read so far keep the nation and map of each name; false with
// error when the map's side takes a name another nation has.
bool side_names_check(const MapSource& m, std::map<std::string, std::pair<int, int>>& seen,
                      std::string& error) {
  for (int s = 0; s < MAP_SIDES; ++s) {
    const MapSide& side = m.sides[s];
    if (side.nation == 0) continue;
    const auto [at, fresh] = seen.emplace(side.name, std::make_pair(side.nation, m.number));
    if (fresh || at->second.first == side.nation) continue;
    error = "side " + std::to_string(s + 1) + " is named \"" +
            vk::platform::sjis_to_utf8(side.name.c_str()) +
            "\", the name of another nation on map " + std::to_string(at->second.second);
    return false;
  }
  return true;
}

}  // namespace

// The file image of one checked source.
void map_image_build(const MapSource& m, vk::map_file_image& out) {
  std::memset(&out, 0, sizeof(out));
  vk::map_header& h = out.hdr;
  std::memcpy(h.tag, "VLK_MAP ", 8);
  h.start_year = static_cast<uint8_t>(m.start_year - 1900);
  h.start_month = static_cast<uint8_t>(m.start_month);
  h.start_day = static_cast<uint8_t>(m.start_day);
  h.period = static_cast<uint8_t>(m.period);
  h.map_no = static_cast<uint8_t>(m.number);
  text_put(h.title, sizeof(h.title), m.title);
  for (int i = 0; i < 4; ++i) text_put(h.desc[i], sizeof(h.desc[i]), m.desc[i]);
  for (int s = 0; s < MAP_SIDES; ++s) side_put(h.sides[s], m.sides[s]);
  std::memcpy(out.terrain, m.terrain.data(), sizeof(out.terrain));
  int d = 0;
  for (int s = 0; s < MAP_SIDES; ++s)
    for (const MapDeploy& dep : m.sides[s].deploy) {
      if (d >= vk::DEPLOY_COUNT) break;
      vk::deploy_rec& r = out.deploy[d++];
      r.type = static_cast<uint8_t>(dep.type);
      r.side = static_cast<uint8_t>(s + 1);
      r.level = static_cast<uint8_t>(dep.level);
      r.x = static_cast<uint8_t>(dep.x);
      r.y = static_cast<uint8_t>(dep.y);
    }
  for (size_t i = 0; i < m.spots.size() && i < vk::BASE_SPOT_COUNT; ++i) {
    vk::base_spot_rec& r = out.spots[i];
    r.side = static_cast<uint8_t>(m.spots[i].side);
    r.bclass = static_cast<uint8_t>(m.spots[i].bclass);
    r.x = static_cast<uint8_t>(m.spots[i].x);
    r.y = static_cast<uint8_t>(m.spots[i].y);
  }
}

bool write_maps(Kit& kit) {
  namespace fs = std::filesystem;
  std::vector<std::string> sources;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kit.source + "/maps", ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() == 10 && name.rfind("map_", 0) == 0 && name.substr(6) == ".txt")
      sources.push_back(entry.path().string());
  }
  if (ec || sources.empty()) {
    kit.error = "no map sources in " + kit.source + "/maps";
    return false;
  }
  std::sort(sources.begin(), sources.end());

  // The program writes into the table when a campaign reaches a map; it reads bytes 256-355.
  std::string table(SINGLE_TABLE_AT + SINGLE_TABLE_SIZE, '\0');
  const char head[] = "MAP TABLE\r\n\x1a";
  std::memcpy(table.data(), head, sizeof(head) - 1);
  // The aircraft tables of both eras, to check each map's types against.
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  MountProfiles mounts;
  static vk::plane_rec types[2][vk::PLANE_TYPES];
  static PicturePlan plan;
  if (!weapons_build(kit, weapons, mounts) || !aircraft_build(kit, 0, mounts, types[0]) ||
      !aircraft_build(kit, 1, mounts, types[1]) || !picture_plan_make(kit, mounts, plan))
    return false;
  static vk::map_file_image image;
  std::map<std::string, std::pair<int, int>> side_names;  // name -> nation, first map
  for (const std::string& path : sources) {
    MapSource m;
    std::string error;
    if (!map_source_load(path, m, error)) {
      kit.error = error;
      return false;
    }
    std::vector<std::string> problems = map_source_check(m);
    const vk::plane_rec(&era_types)[vk::PLANE_TYPES] = types[m.era ? 1 : 0];
    if (problems.empty() && !map_types_check(m, era_types, error)) problems.push_back(error);
    if (problems.empty() && !map_reach_check(m, era_types, error)) problems.push_back(error);
    if (problems.empty() && !map_liveries_check(m, era_types, plan, error))
      problems.push_back(error);
    if (problems.empty() && !side_names_check(m, side_names, error)) problems.push_back(error);
    if (!problems.empty()) {
      kit.error = path + ": " + problems.front();
      return false;
    }
    reach_note(kit, m, era_types);
    map_image_build(m, image);
    char name[vk::FILE_NAME_LEN];
    vk::file_name_make(0, m.number, vk::FILE_MAP, name);
    if (!write_file(kit, name + 2, &image, sizeof(image))) return false;
    if (!m.campaign_only) table[SINGLE_TABLE_AT + m.number - 1] = static_cast<char>(m.number);
  }
  char name[vk::FILE_NAME_LEN];
  vk::file_name_make(0, vk::CAMP_TABLE_SCRIPT, vk::FILE_SCRIPT, name);
  return write_file(kit, name + 2, table);
}

}  // namespace datakit
