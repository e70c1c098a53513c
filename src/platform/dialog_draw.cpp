#include "platform/dialog_draw.h"

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/sjis.h"

namespace vk::platform {

namespace {

constexpr uint32_t FACE = 0xC0C0C0, LIGHT = 0xFFFFFF, SHADOW = 0x808080, DARK = 0x000000;
constexpr uint32_t CAPTION = 0x000080, WHITE = 0xFFFFFF, ERROR_INK = 0xB00000;
constexpr uint32_t SELECT = 0x000080;
constexpr int LINE_H = 20, PAD = 16, CAPTION_H = 20, BUTTON_H = 24, EDIT_H = 22;

bool lead_byte(uint8_t c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

void fill(uint32_t* f, int pitch, int x, int y, int w, int h, uint32_t c) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, SCREEN_W), y1 = std::min(y + h, SCREEN_H);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) f[static_cast<size_t>(yy) * pitch + xx] = c;
}

// A raised (or, pressed, sunken) 3-D edge.
void bevel(uint32_t* f, int pitch, int x, int y, int w, int h, bool sunken) {
  uint32_t tl = sunken ? SHADOW : LIGHT, br = sunken ? LIGHT : DARK;
  fill(f, pitch, x, y, w, 1, tl);
  fill(f, pitch, x, y, 1, h, tl);
  fill(f, pitch, x, y + h - 1, w, 1, br);
  fill(f, pitch, x + w - 1, y, 1, h, br);
  if (!sunken) {
    fill(f, pitch, x + 1, y + h - 2, w - 2, 1, SHADOW);
    fill(f, pitch, x + w - 2, y + 1, 1, h - 2, SHADOW);
  }
}

}  // namespace

int text_width(const char* sjis) {
  return static_cast<int>(std::strlen(sjis)) * 8;
}

int text_draw(uint32_t* f, int pitch, int x, int y, const char* sjis, uint32_t color) {
  int start = x;
  const auto* p = reinterpret_cast<const uint8_t*>(sjis);
  while (*p) {
    uint16_t code = *p;
    int cell = 8;
    if (lead_byte(*p) && p[1]) {
      code = static_cast<uint16_t>(p[0] << 8 | p[1]);
      cell = 16;
      p += 2;
    } else {
      ++p;
    }
    if (const Glyph* g = font_glyph(code)) {
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < g->width && col < 16; ++col)
          if (g->rows[row] & (0x8000 >> col)) fill(f, pitch, x + col, y + row, 1, 1, color);
    }
    x += cell;
  }
  return x - start;
}

std::vector<std::string> text_lines(const char* sjis) {
  std::vector<std::string> out(1);
  for (const char* p = sjis ? sjis : ""; *p; ++p) {
    if (*p == '\r') continue;
    if (*p == '\n')
      out.emplace_back();
    else
      out.back().push_back(*p);
  }
  return out;
}

void dialog_layout(DialogView& v) {
  int content = 0;
  for (const std::string& l : v.lines) content = std::max(content, text_width(l.c_str()));
  content = std::max(content, text_width(v.error.c_str()));
  if (v.has_edit) content = std::max(content, 288);
  v.button_w = 72;
  for (const std::string& b : v.buttons)
    v.button_w = std::max(v.button_w, text_width(b.c_str()) + 24);
  int buttons = static_cast<int>(v.buttons.size());
  int row = buttons * v.button_w + (buttons - 1) * 16;
  content = std::max({content, row, text_width(v.title.c_str()) + 16});
  v.w = std::min(content + 2 * PAD, SCREEN_W);
  int body = static_cast<int>(v.lines.size()) * LINE_H;
  if (v.has_edit) body += LINE_H + EDIT_H + 8;  // error line and edit field
  v.h = (v.title.empty() ? 0 : CAPTION_H) + PAD + body + 12 + BUTTON_H + PAD;
  v.x = (SCREEN_W - v.w) / 2;
  v.y = (SCREEN_H - v.h) / 2;
  int top = v.y + (v.title.empty() ? 0 : CAPTION_H) + PAD;
  if (v.has_edit) {
    v.edit_x = v.x + PAD;
    v.edit_w = v.w - 2 * PAD;
    v.edit_y = top + static_cast<int>(v.lines.size()) * LINE_H + LINE_H;
  }
  v.button_y = v.y + v.h - PAD - BUTTON_H;
  int bx = v.x + (v.w - row) / 2;
  v.button_x.clear();
  for (int i = 0; i < buttons; ++i) v.button_x.push_back(bx + i * (v.button_w + 16));
}

void dialog_draw(const DialogView& v, uint32_t* f, int pitch, bool caret_on) {
  fill(f, pitch, v.x + 4, v.y + 4, v.w, v.h, 0x202020);  // drop shadow
  fill(f, pitch, v.x, v.y, v.w, v.h, FACE);
  bevel(f, pitch, v.x, v.y, v.w, v.h, false);
  int top = v.y + PAD;
  if (!v.title.empty()) {
    fill(f, pitch, v.x + 2, v.y + 2, v.w - 4, CAPTION_H - 2, CAPTION);
    text_draw(f, pitch, v.x + 8, v.y + 3, v.title.c_str(), WHITE);
    top += CAPTION_H;
  }
  for (size_t i = 0; i < v.lines.size(); ++i)
    text_draw(f, pitch, v.x + PAD, top + static_cast<int>(i) * LINE_H, v.lines[i].c_str(), DARK);
  if (v.has_edit) {
    text_draw(f, pitch, v.x + PAD, v.edit_y - LINE_H, v.error.c_str(), ERROR_INK);
    fill(f, pitch, v.edit_x, v.edit_y, v.edit_w, EDIT_H, WHITE);
    bevel(f, pitch, v.edit_x, v.edit_y, v.edit_w, EDIT_H, true);
    // Long texts scroll so that their end stays in view.
    int room = v.edit_w - 12;
    int width = text_width(v.edit.c_str());
    size_t skip = 0;
    while (width > room && skip < v.edit.size()) {
      int step = lead_byte(static_cast<uint8_t>(v.edit[skip])) ? 2 : 1;
      skip += static_cast<size_t>(step);
      width -= 8 * step;
    }
    std::string shown = v.edit.substr(std::min(skip, v.edit.size()));
    int tx = v.edit_x + 4, ty = v.edit_y + 3;
    if (v.edit_selected && !shown.empty()) {
      fill(f, pitch, tx, ty, width, 16, SELECT);
      text_draw(f, pitch, tx, ty, shown.c_str(), WHITE);
    } else {
      text_draw(f, pitch, tx, ty, shown.c_str(), DARK);
    }
    if (caret_on) fill(f, pitch, tx + width, ty, 1, 16, DARK);
  }
  for (size_t i = 0; i < v.buttons.size(); ++i) {
    int bx = v.button_x[i];
    bool down = v.pressed == static_cast<int>(i);
    fill(f, pitch, bx, v.button_y, v.button_w, BUTTON_H, FACE);
    if (static_cast<int>(i) == v.default_button)
      fill(f, pitch, bx - 1, v.button_y - 1, v.button_w + 2, BUTTON_H + 2, DARK);
    fill(f, pitch, bx, v.button_y, v.button_w, BUTTON_H, FACE);
    bevel(f, pitch, bx, v.button_y, v.button_w, BUTTON_H, down);
    int tw = text_width(v.buttons[i].c_str());
    text_draw(f, pitch, bx + (v.button_w - tw) / 2 + (down ? 1 : 0),
              v.button_y + 4 + (down ? 1 : 0), v.buttons[i].c_str(), DARK);
  }
}

int dialog_hit(const DialogView& v, int x, int y) {
  for (size_t i = 0; i < v.button_x.size(); ++i)
    if (x >= v.button_x[i] && x < v.button_x[i] + v.button_w && y >= v.button_y &&
        y < v.button_y + BUTTON_H)
      return static_cast<int>(i);
  return -1;
}

bool edit_type(std::string& field, bool& selected, const char* utf8, size_t max_bytes) {
  std::string sjis;
  if (!utf8 || !utf8_to_sjis(utf8, sjis) || sjis.empty()) return false;
  for (size_t i = 0; i < sjis.size(); ++i) {
    auto c = static_cast<uint8_t>(sjis[i]);
    if (lead_byte(c) && i + 1 < sjis.size()) {
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return false;
  }
  size_t base = selected ? 0 : field.size();
  if (base + sjis.size() > max_bytes) return false;
  if (selected) field.clear();
  selected = false;
  field += sjis;
  return true;
}

void edit_backspace(std::string& field, bool& selected) {
  if (selected) {
    field.clear();
    selected = false;
    return;
  }
  size_t i = 0, last = 0;
  while (i < field.size()) {
    last = i;
    i += lead_byte(static_cast<uint8_t>(field[i])) && i + 1 < field.size() ? 2 : 1;
  }
  if (!field.empty()) field.resize(last);
}

}  // namespace vk::platform
