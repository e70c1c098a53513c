// The aircraft placement rows and the picture archives SHILET.VKD, SHILETLF.VKD (DATA2) and
// GRDATA.VKD (DATA1), with every aircraft and missile picture drawn here.
#include <algorithm>
#include <cstring>

#include "engine/sprite.h"
#include "units.h"

namespace datakit {

namespace {

// The engine's own placement table, block ends and the table end included, so the archive
// pictures and the sprites they become cannot drift apart.
std::vector<std::array<int16_t, 5>> places_build() {
  std::vector<std::array<int16_t, 5>> rows;
  for (int i = 0; i < vk::plane_sprite_place_rows; ++i) {
    const vk::plane_place_rec& r = vk::plane_sprite_places[i];
    rows.push_back({r.id, r.column, r.y, r.width, r.height});
  }
  return rows;
}

// Colours of each nation: body, wing, marking.
const uint8_t NATION_COLOURS[7][3] = {{7, 8, 0}, {4, 8, 10},  {8, 7, 0}, {7, 1, 15},
                                      {4, 6, 2}, {4, 12, 10}, {7, 1, 10}};

struct Canvas {
  int w, h;
  std::vector<uint8_t>& px;
  void dot(int x, int y, uint8_t c) {
    if (x >= 0 && x < w && y >= 0 && y < h) px[static_cast<size_t>(y) * w + x] = c;
  }
  void box(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) dot(x, y, c);
  }
  // A wing or tail surface from a root chord at the fuselage to a tip chord, both sides.
  void surface(int root_x, int root_len, int tip_x, int tip_len, int span, uint8_t c) {
    int cy = h / 2;
    for (int s = 0; s <= span; ++s) {
      int x0 = root_x + (tip_x - root_x) * s / std::max(span, 1);
      int len = root_len + (tip_len - root_len) * s / std::max(span, 1);
      for (int x = x0; x < x0 + len; ++x) {
        dot(x, cy - s, c);
        dot(x, cy + s, c);
      }
    }
  }
};

}  // namespace

const std::vector<std::array<int16_t, 5>>& plane_places() {
  static const std::vector<std::array<int16_t, 5>> rows = places_build();
  return rows;
}

// Plan views seen from above, nose to the right.
void plane_picture_draw(int look, int nation, int width, int height, std::vector<uint8_t>& px) {
  px.assign(static_cast<size_t>(width) * height, 255);
  Canvas c{width, height, px};
  const uint8_t* col = NATION_COLOURS[nation >= 1 && nation <= 6 ? nation : 0];
  const int cy = height / 2, half = height / 2 - 1, w = width;
  switch (look) {
    case 5:  // missile: body, fins and exhaust
      c.box(4, cy - 1, w - 4, cy, 7);
      c.box(w - 4, cy - 1, w - 2, cy, 10);
      c.surface(5, 4, 4, 3, 3, 8);
      c.box(1, cy - 1, 3, cy, 14);
      return;
    case 3:  // jet: swept wings, tail fins, intake
      c.surface(w * 2 / 5, w / 4, w / 5, w / 6, half, col[1]);
      c.surface(2, w / 6, 1, w / 8, half / 3 + 1, col[1]);
      c.box(1, cy - 1, w - 2, cy + 1, col[0]);
      c.box(w - 3, cy, w - 1, cy, 8);
      c.box(0, cy, 1, cy, 14);
      break;
    case 4:  // swept bomber: long body, swept wings with engines
      c.surface(w / 2, w / 5, w / 4, w / 10, half, col[1]);
      c.surface(3, w / 10, 2, w / 14, half / 3 + 1, col[1]);
      c.box(1, cy - 1, w - 2, cy + 1, col[0]);
      for (int s : {half / 3, 2 * half / 3}) {
        c.box(w / 2 - s / 3, cy - s, w / 2 - s / 3 + 3, cy - s, 8);
        c.box(w / 2 - s / 3, cy + s, w / 2 - s / 3 + 3, cy + s, 8);
      }
      break;
    default: {  // propeller aircraft: tapered wings, tailplane, engines and propellers
      int engines = look == 0 ? 1 : look == 1 ? 2 : 4;
      int wing_x = w * 5 / 10, chord = std::max(4, w / 6);
      c.surface(wing_x, chord, wing_x + chord / 4, chord / 2 + 1, half, col[1]);
      c.surface(2, std::max(3, w / 9), 3, std::max(2, w / 16), half / 3 + 1, col[1]);
      c.box(w / 3, cy - 1, w - 3, cy + 1, col[0]);  // fuselage, slimmer toward the tail
      c.box(1, cy, w / 3, cy, col[0]);
      c.box(wing_x + chord, cy, wing_x + chord + 1, cy, 13);  // canopy
      if (engines == 1) {
        c.box(w - 2, cy - 3, w - 2, cy + 3, 8);  // propeller disc
      } else {
        c.box(w - 2, cy - 1, w - 2, cy + 1, 13);  // glazed nose
        for (int e = 0; e < engines; ++e) {
          int s = engines == 2 ? half / 2 : (e % 2 ? half * 2 / 3 : half / 3);
          int y = e < engines / 2 ? cy - s : cy + s;
          c.box(wing_x + chord - 1, y - 1, wing_x + chord + 2, y + 1, col[0]);
          c.box(wing_x + chord + 3, y - 2, wing_x + chord + 3, y + 2, 8);
        }
      }
      break;
    }
  }
  // National marking on each wing.
  int mx = look == 3 || look == 4 ? w * 2 / 5 : w * 5 / 10 + 1;
  c.box(mx, cy - half * 2 / 3, mx + 1, cy - half * 2 / 3 + 1, col[2]);
  c.box(mx, cy + half * 2 / 3 - 1, mx + 1, cy + half * 2 / 3, col[2]);
}

namespace {

// One archive: the 64-byte header, the index, then each picture from block 6 on.
bool archive_write(Kit& kit, const std::string& rel, int set, const std::vector<int>& looks,
                   const std::vector<int>& nations, bool mirror) {
  std::vector<uint8_t> file(static_cast<size_t>(vk::PICT_FIRST_DATA_BLOCK - 1) * vk::PICT_BLOCK, 0);
  std::memcpy(file.data(), "VLK PICTURE ARCHIVE", 19);
  auto* index = reinterpret_cast<vk::pict_index_rec*>(file.data() + vk::PICT_INDEX_OFFSET);
  std::vector<std::pair<int, std::vector<uint8_t>>> pictures;
  for (const auto& row : plane_places()) {
    int id = row[0];
    if (id <= 0) continue;
    int w = row[3], h = row[4];
    std::vector<uint8_t> px;
    plane_picture_draw(looks[id], nations[id], w * 8, h, px);
    if (mirror)
      for (int y = 0; y < h; ++y)
        std::reverse(px.begin() + y * w * 8, px.begin() + (y + 1) * w * 8);
    vk::pict_header hdr{};
    std::memcpy(hdr.tag, "VLKPICT", 7);
    hdr.set = static_cast<uint8_t>(set);
    hdr.number = static_cast<uint16_t>(id);
    hdr.width = static_cast<uint16_t>(w);
    hdr.height = static_cast<uint16_t>(h);
    hdr.key = 255;
    std::vector<uint8_t> data(sizeof(hdr));
    std::memcpy(data.data(), &hdr, sizeof(hdr));
    data.insert(data.end(), px.begin(), px.end());
    data.resize((data.size() + vk::PICT_BLOCK - 1) / vk::PICT_BLOCK * vk::PICT_BLOCK, 0);
    if (data.size() > static_cast<size_t>(vk::PICT_CACHE_SIZE)) {
      kit.error = rel + ": picture " + std::to_string(id) + " is larger than the picture cache";
      return false;
    }
    size_t block = file.size() / vk::PICT_BLOCK + 1;
    index[(id - 1) % vk::PICT_PER_SET] = {static_cast<uint16_t>(block),
                                          static_cast<uint16_t>(data.size() / vk::PICT_BLOCK)};
    file.insert(file.end(), data.begin(), data.end());
    index = reinterpret_cast<vk::pict_index_rec*>(file.data() + vk::PICT_INDEX_OFFSET);
  }
  return write_file(kit, rel, file.data(), file.size());
}

}  // namespace

bool write_archives(Kit& kit) {
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  MountProfiles mounts;
  if (!weapons_build(kit, weapons, mounts)) return false;
  // Each picture's look follows the aircraft that uses it; pictures no type uses get the look
  // of their size.
  std::vector<int> looks(256, 0), nations(256, 0), users(256, 0);
  for (const auto& row : plane_places()) {
    if (row[0] <= 0) continue;
    looks[row[0]] = row[0] > 200 ? 5 : row[3] > 4 ? 1 : 0;
    int id = row[0];
    nations[id] = id <= 47 ? 1 : id <= 93 ? 2 : id <= 140 ? 3 : id <= 163 ? 4 : id <= 177 ? 5 : 6;
  }
  static vk::plane_rec types[vk::PLANE_TYPES];
  for (int era = 0; era < 2; ++era) {
    if (!aircraft_build(kit, era, mounts, types)) return false;
    for (const vk::plane_rec& p : types) {
      if (p.planes == 0) continue;
      if (users[p.pic]++) continue;  // a shared picture keeps the look of its first type
      bool jet = p.class_flags & vk::PLANE_JET;
      bool large = false;
      for (const auto& row : plane_places())
        if (row[0] == p.pic) large = row[3] > 4;
      looks[p.pic] = jet ? (large ? 4 : 3)
                         : (large ? (p.icon == 8 ? 2 : 1)
                                  : (p.icon == 3 || p.icon == 2 || p.icon == 9 ? 1 : 0));
    }
  }
  return archive_write(kit, "DATA2/SHILET.VKD", 1, looks, nations, false) &&
         archive_write(kit, "DATA2/SHILETLF.VKD", 2, looks, nations, true) &&
         archive_write(kit, "DATA1/GRDATA.VKD", 0, looks, nations, false);
}

}  // namespace datakit
