/*
 * Draws modal dialogs into the 640 x 400 XRGB frame in software and edits their text field as
 * Shift-JIS bytes. dialog_layout stores the box, edit-field and button positions in a DialogView,
 * which dialog_draw and dialog_hit then read, so it must run first whenever texts or buttons
 * change. edit_type, edit_key and edit_compose change an EditLine whose caret is a byte offset
 * moved by whole one- or two-byte characters; dialog_draw shows the composition inserted at that
 * caret.
 */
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

// A Shift-JIS lead byte: it and the byte after it form one double-width character.
bool lead_byte(uint8_t c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

void fill(uint32_t* f, int pitch, int x, int y, int w, int h, uint32_t c) {
  // Clips to the screen; parts off it and zero or negative sizes draw nothing.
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

// The byte offset of the character after (or before) the one at i.
size_t char_next(const std::string& t, size_t i) {
  // A lead byte that is the last byte counts as a one-byte character; at or past the end the size
  // is returned.
  if (i >= t.size()) return t.size();
  return i + (lead_byte(static_cast<uint8_t>(t[i])) && i + 1 < t.size() ? 2 : 1);
}
size_t char_before(const std::string& t, size_t i) {
  // Walks from the start because a trail byte can lie in the lead range, so a step back cannot be
  // judged locally; gives 0 for i = 0.
  size_t at = 0, last = 0;
  while (at < i && at < t.size()) {
    last = at;
    at = char_next(t, at);
  }
  return last;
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
      // Glyph rows are 16-bit with the leftmost pixel in the top bit; a code without a glyph still
      // advances its cell.
      for (int row = 0; row < 16; ++row)
        for (int col = 0; col < g->width && col < 16; ++col)
          if (g->rows[row] & (0x8000 >> col)) fill(f, pitch, x + col, y + row, 1, 1, color);
    }
    x += cell;
  }
  return x - start;
}

std::vector<std::string> text_lines(const char* sjis) {
  // Starts with one line, so null or empty text gives one empty line and a trailing newline an
  // empty last line.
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
  // Content width is the widest of the lines, the error line, 288 for an edit field, the button
  // row and the title plus 16.
  for (const std::string& l : v.lines) content = std::max(content, text_width(l.c_str()));
  content = std::max(content, text_width(v.error.c_str()));
  if (v.has_edit) content = std::max(content, 288);
  v.button_w = 72;
  for (const std::string& b : v.buttons)
    v.button_w = std::max(v.button_w, text_width(b.c_str()) + 24);
  int buttons = static_cast<int>(v.buttons.size());
  int row = buttons * v.button_w + (buttons - 1) * 16;
  content = std::max({content, row, text_width(v.title.c_str()) + 16});
  // With a title, an edit field, one short line and two 72-pixel buttons: row = 160, content 288,
  // w = 320, x = 160; body = 20 + 50 = 70, h = 20 + 16 + 70 + 12 + 24 + 16 = 158, y = 121.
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
    v.edit_h = EDIT_H;
    // One LINE_H below the text lines is left for the error line, which dialog_draw puts at edit_y
    // - LINE_H.
    v.edit_y = top + static_cast<int>(v.lines.size()) * LINE_H + LINE_H;
  }
  v.button_y = v.y + v.h - PAD - BUTTON_H;
  int bx = v.x + (v.w - row) / 2;
  v.button_x.clear();
  for (int i = 0; i < buttons; ++i) v.button_x.push_back(bx + i * (v.button_w + 16));
}

namespace {

// The field's text with the composition at the caret, scrolled so that the caret stays in view
// and cut at the field's right edge; the composition is underlined, the caret a bar.
void edit_draw(const EditLine& e, uint32_t* f, int pitch, int tx, int ty, int room, bool caret_on) {
  std::string line = e.text.substr(0, e.caret) + e.composing + e.text.substr(e.caret);
  const size_t caret = e.caret + e.composing_caret;
  size_t skip = 0;
  while (skip<caret&& static_cast<int>(caret - skip) * 8> room) skip = char_next(line, skip);
  size_t end = skip;
  while (end < line.size() && static_cast<int>(char_next(line, end) - skip) * 8 <= room)
    end = char_next(line, end);
  const std::string shown = line.substr(skip, end - skip);
  const int width = text_width(shown.c_str());
  if (e.selected && !shown.empty()) {
    fill(f, pitch, tx, ty, width, 16, SELECT);
    text_draw(f, pitch, tx, ty, shown.c_str(), WHITE);
  } else {
    text_draw(f, pitch, tx, ty, shown.c_str(), DARK);
  }
  if (!e.composing.empty()) {
    // The underline spans the composition's bytes clipped to the shown range, on the glyph cell's
    // last row.
    const size_t from = std::max(e.caret, skip), to = std::min(e.caret + e.composing.size(), end);
    if (to > from)
      fill(f, pitch, tx + static_cast<int>(from - skip) * 8, ty + 15,
           static_cast<int>(to - from) * 8, 1, DARK);
  }
  if (caret_on) fill(f, pitch, tx + static_cast<int>(caret - skip) * 8, ty, 1, 16, DARK);
}

}  // namespace

void dialog_draw(const DialogView& v, uint32_t* f, int pitch, bool caret_on) {
  // The shadow is drawn first, 4 pixels down and right, so the face covers all of it but the
  // offset strip.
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
    edit_draw(v.edit, f, pitch, v.edit_x + 4, v.edit_y + 3, v.edit_w - 12, caret_on);
  }
  for (size_t i = 0; i < v.buttons.size(); ++i) {
    int bx = v.button_x[i];
    bool down = v.pressed == static_cast<int>(i);
    fill(f, pitch, bx, v.button_y, v.button_w, BUTTON_H, FACE);
    // The default button gets a one-pixel dark ring: a dark rectangle one pixel larger on each
    // side, then the face painted again over its inside.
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

bool edit_type(EditLine& e, const char* utf8, size_t max_bytes) {
  std::string sjis;
  // The whole input is refused when conversion fails, gives nothing, or holds a control byte; the
  // check steps by character so trail bytes are not tested.
  if (!utf8 || !utf8_to_sjis(utf8, sjis) || sjis.empty()) return false;
  for (size_t i = 0; i < sjis.size(); i = char_next(sjis, i)) {
    auto c = static_cast<uint8_t>(sjis[i]);
    if (!lead_byte(c) && (c < 0x20 || c == 0x7F)) return false;
  }
  // The limit is in Shift-JIS bytes; selected text is to be replaced and counts as zero. A refused
  // input leaves the line unchanged.
  const size_t kept = e.selected ? 0 : e.text.size();
  if (kept + sjis.size() > max_bytes) return false;
  if (e.selected) {
    e.text.clear();
    e.caret = 0;
    e.selected = false;
  }
  e.caret = std::min(e.caret, e.text.size());
  e.text.insert(e.caret, sjis);
  e.caret += sjis.size();
  return true;
}

void edit_key(EditLine& e, EditKey key) {
  e.caret = std::min(e.caret, e.text.size());
  // With a selection, any key only ends it: Backspace and Delete also empty the text, Left and
  // Home put the caret at the start, other keys at the end.
  if (e.selected) {
    e.selected = false;
    if (key == EDIT_BACKSPACE || key == EDIT_DELETE) e.text.clear();
    e.caret = key == EDIT_LEFT || key == EDIT_HOME || e.text.empty() ? 0 : e.text.size();
    return;
  }
  switch (key) {
    case EDIT_LEFT: e.caret = char_before(e.text, e.caret); break;
    case EDIT_RIGHT: e.caret = char_next(e.text, e.caret); break;
    case EDIT_HOME: e.caret = 0; break;
    case EDIT_END: e.caret = e.text.size(); break;
    case EDIT_BACKSPACE:
      if (e.caret > 0) {
        const size_t from = char_before(e.text, e.caret);
        e.text.erase(from, e.caret - from);
        e.caret = from;
      }
      break;
    case EDIT_DELETE:
      if (e.caret < e.text.size()) e.text.erase(e.caret, char_next(e.text, e.caret) - e.caret);
      break;
  }
}

bool dialog_keys_taken(const DialogView& v) {
  return !v.has_edit || v.edit.composing.empty();
}

void edit_compose(EditLine& e, const char* utf8, int cursor) {
  e.composing.clear();
  e.composing_caret = 0;
  // Each call replaces the composition; null or empty text just clears it, keeping any selection.
  if (!utf8 || !*utf8) return;
  if (e.selected) {
    e.text.clear();
    e.caret = 0;
    e.selected = false;
  }
  // One character at a time, so that one without a code still takes its place.
  const auto* p = reinterpret_cast<const uint8_t*>(utf8);
  bool placed = false;
  // cursor counts characters and becomes the byte offset where that character starts: for "あa"
  // with cursor 1 the caret is 2. A negative or too large cursor leaves it at the end.
  for (int n = 0; *p; ++n) {
    // A sequence cut short by the end of the text takes only the bytes there are.
    const size_t len = strnlen(reinterpret_cast<const char*>(p), *p < 0x80   ? 1
                                                                 : *p < 0xE0 ? 2
                                                                 : *p < 0xF0 ? 3
                                                                             : 4);
    std::string one(reinterpret_cast<const char*>(p), len), sjis;
    // A character without a code, or converting to a control byte, shows as '?', keeping one entry
    // per character so the cursor still lines up.
    if (!utf8_to_sjis(one.c_str(), sjis) || sjis.empty() || static_cast<uint8_t>(sjis[0]) < 0x20)
      sjis.assign(1, '?');
    if (n == cursor) {
      e.composing_caret = e.composing.size();
      placed = true;
    }
    e.composing += sjis;
    p += len;
  }
  if (!placed) e.composing_caret = e.composing.size();
}

}  // namespace vk::platform
