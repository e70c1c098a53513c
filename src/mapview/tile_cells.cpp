// Composing one hex's cell of the tile map in the engine's tile cache, layer by layer: terrain
// with its joins, road and railway pieces, frame, cloud and mark, and the markers.
#include "engine/sprite.h"
#include "mapview/map_view.h"
#include "mapview/tile_map.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr uint8_t ROAD = 0x40, RAIL = 0x80, CODE = 0x3F;
constexpr uint8_t KIND_WATER = 0x02, KIND_BUILDING = 0x04, KIND_HILLS = 0x10, KIND_MOUNTAINS = 0x20;

// Sprite offsets of the detail pieces as the engine's tile cache takes them.
constexpr int ROAD_PIECE = 0;     // SPRITE_ROADS16 + n
constexpr int ROAD_HI = 8;        // SPRITE_ROADS16 + 8 + n
constexpr int BRIDGE_PIECE = 16;  // SPRITE_ROADS16 + 16 + n
constexpr int BRIDGE_HI = 24;     // SPRITE_ROADS16 + 24 + n
constexpr int RAIL_PIECE = 32;    // SPRITE_ROADS16 + 32 + n
constexpr int RAIL_HI = 39;       // SPRITE_ROADS16 + 39 + n
constexpr int PIECE_TYPE = 4;     // tile_cache_road: SPRITE_ROADS16 + n
constexpr int OVERLAY_TYPE = 0;  // tile_cache_road: SPRITE_OVERLAYS16 + n: frame 0, mark 3, cloud 4
constexpr int EDGE_SHORE = 64;   // SPRITE_MOUNTS16 + 64 + mask
constexpr int EDGE_SHALLOW = 128;  // SPRITE_MOUNTS16 + 128 + n

int byte_mask(int i, int odd, uint8_t bit) {
  return neighbour_mask(i, odd, [bit](int n) { return (terrain_map[n] & bit) != 0; });
}

int kind_mask(int i, int odd, uint8_t bits) {
  return neighbour_mask(
      i, odd, [bits](int n) { return (terrain_kind_bits[terrain_map[n] & CODE] & bits) != 0; });
}

void marker_cache(int mark, bool big) {
  if (mark == -1) return;
  const int icon = mark & 0xFF, colour = marker_colours[(mark >> 8) & 7];
  if (big)
    tile_cache_icon16(icon, colour);
  else
    tile_cache_icon8(icon, colour);
}

}  // namespace

int16_t blink_hex_index = 0;

void tile_cell_whole_compose(int hx, int hy, int flags, int hex_mask) {
  const uint8_t t = terrain_at(hx, hy);
  const uint8_t f = static_cast<uint8_t>(flags_at(hx, hy) & hex_mask);
  const int code = t & CODE;
  const int i = hex_on_map(hx, hy) ? map_index(hx, hy) : 0;
  const int odd = hy & 1;
  blink_hex_marked = (f & HEX_MARK) ? 1 : 0;
  blink_hex_index = static_cast<int16_t>(i);

  tile_cache_cell8(code);
  if (!(terrain_kind_bits[code] & KIND_BUILDING)) {
    if (t & ROAD) tile_cache_hexchar(byte_mask(i, odd, ROAD), 1);
    if (t & RAIL) {
      tile_cache_hexchar(0, 0);
      const int m = byte_mask(i, odd, RAIL);
      for (int d = 1; d <= 6; ++d)
        if (m & (64 >> d)) tile_cache_hexchar(d, 0);
    }
  }
  if (flags & MAP_HEX_FRAME) tile_cache_hexchar(0, 2);
  if ((f & HEX_CLOUD) && !(flags & MAP_CLOUDS_OFF)) tile_cache_hexchar(4, 2);
  if (f & HEX_MARK) tile_cache_hexchar(3, 2);
  if (f & MARK_ALL_LAYERS) marker_cache(hex_object_mark(hx, hy, MARK_ALL_LAYERS), false);
}

namespace {
// No layer over the terrain cell: no road or railway piece, frame, cloud, mark or marker.
bool no_layers(uint8_t t, uint8_t f, int flags) {
  const int code = t & CODE;
  if (!(terrain_kind_bits[code] & KIND_BUILDING) && (t & (ROAD | RAIL))) return false;
  if (flags & MAP_HEX_FRAME) return false;
  if ((f & HEX_CLOUD) && !(flags & MAP_CLOUDS_OFF)) return false;
  return !(f & (HEX_MARK | MARK_ALL_LAYERS));
}

void blink_state_set(int hx, int hy) {
  blink_hex_marked = 0;
  blink_hex_index = static_cast<int16_t>(hex_on_map(hx, hy) ? map_index(hx, hy) : 0);
}
}  // namespace

bool tile_cell_whole_plain(int hx, int hy, int flags, int hex_mask) {
  const uint8_t f = static_cast<uint8_t>(flags_at(hx, hy) & hex_mask);
  if (!no_layers(terrain_at(hx, hy), f, flags)) return false;
  blink_state_set(hx, hy);
  return true;
}

bool tile_cell_detail_plain(int hx, int hy, int flags) {
  const uint8_t t = terrain_at(hx, hy);
  switch (terrain_draw_class[t & CODE]) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: return false;  // joined to its neighbours
    default: break;
  }
  if (!no_layers(t, flags_at(hx, hy), flags)) return false;
  blink_state_set(hx, hy);
  return true;
}

void tile_cell_detail_compose(int hx, int hy, int flags) {
  const uint8_t t = terrain_at(hx, hy);
  const uint8_t f = flags_at(hx, hy);
  const int code = t & CODE;
  const int i = hex_on_map(hx, hy) ? map_index(hx, hy) : 0;
  const int odd = hy & 1;
  blink_hex_marked = (f & HEX_MARK) ? 1 : 0;
  blink_hex_index = static_cast<int16_t>(i);

  // 1. Terrain by its drawing class.
  switch (terrain_draw_class[code]) {
    case 1:
    case 6:
    case 2:
    case 7: {
      // Hills join hills and mountains; mountains join mountains only.
      const int cls = terrain_draw_class[code];
      const uint8_t same = (cls == 1 || cls == 6) ? (KIND_HILLS | KIND_MOUNTAINS) : KIND_MOUNTAINS;
      const int m = neighbour_mask(
          i, odd, [same](int n) { return (terrain_kind_bits[terrain_map[n] & CODE] & same) == 0; });
      tile_cache_cell16(code + 1);
      if (m) tile_cache_cell16_mount(code, m);
      break;
    }
    case 3: {
      const int m = neighbour_mask(i, odd, [](int n) {
        const int c = terrain_map[n] & CODE;
        return c >= 4 && c <= 7;
      });
      tile_cache_cell16(2);
      tile_cache_cell16_mount(4, EDGE_SHALLOW + (m & 7));
      if ((m >> 3) & 7) tile_cache_cell16_mount(4, EDGE_SHALLOW + ((m >> 3) & 7));
      break;
    }
    case 4: {
      tile_cache_cell16(code);
      const int m = kind_mask(i, odd, 0x01);
      if (m) tile_cache_cell16_mount(2, EDGE_SHORE + m);
      break;
    }
    case 5: {
      tile_cache_cell16(code);
      const int m = kind_mask(i, odd, 0x08);
      if (m) tile_cache_cell16_mount(1, m);
      break;
    }
    default: tile_cache_cell16(code); break;
  }

  // 2, 3. Road (a bridge over water) and railway, joined to the neighbours that carry them.
  if (!(terrain_kind_bits[code] & KIND_BUILDING)) {
    if (t & ROAD) {
      const int m = byte_mask(i, odd, ROAD), lo = m & 7, hi = (m >> 3) & 7;
      if (terrain_kind_bits[code] & KIND_WATER) {
        tile_cache_road(BRIDGE_PIECE + lo, PIECE_TYPE);
        if (hi) tile_cache_road(BRIDGE_HI + hi, PIECE_TYPE);
      }
      tile_cache_road(ROAD_PIECE + lo, PIECE_TYPE);
      if (hi) tile_cache_road(ROAD_HI + hi, PIECE_TYPE);
    }
    if (t & RAIL) {
      const int m = byte_mask(i, odd, RAIL), lo = m & 7, hi = (m >> 3) & 7;
      tile_cache_road(RAIL_PIECE + lo, PIECE_TYPE);
      if (hi) tile_cache_road(RAIL_HI + hi, PIECE_TYPE);
    }
  }

  // 4. Frame, cloud and mark.
  if (flags & MAP_HEX_FRAME) tile_cache_road(0, OVERLAY_TYPE);
  if ((f & HEX_CLOUD) && !(flags & MAP_CLOUDS_OFF)) tile_cache_road(4, OVERLAY_TYPE);
  if (f & HEX_MARK) tile_cache_road(3, OVERLAY_TYPE);

  // 5. Markers, each layer on its own: bases, troops, missile salvos. A layer whose flag the hex
  // lacks has no marker, so most hexes need no look-up.
  for (int layer : {HEX_BASE, HEX_TROOP, HEX_MISSILE})
    if (f & layer) marker_cache(hex_object_mark(hx, hy, layer), true);
}

}  // namespace vk
