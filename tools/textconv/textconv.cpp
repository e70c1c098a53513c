// Build-time pass over one C++ source: the game's texts are written in UTF-8 and stored as
// Shift-JIS (code page 932), so every plain narrow string or character literal is copied with
// its non-ASCII characters replaced by octal escapes of their CP932 bytes. Everything else
// (code, comments, u8/u/U/L and raw literals) is copied as it is, line for line, and a #line
// directive names the original file, so diagnostics and __FILE__ point at the source. The
// bytes therefore come from this step and iconv's table, whichever compiler builds them.
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Converter {
  iconv_t cd;
  std::string path;
  int line = 1;
  bool failed = false;

  // Appends the CP932 bytes of the UTF-8 character at text[at] as octal escapes; returns the
  // length of the UTF-8 sequence it read.
  size_t character(const std::string& text, size_t at, std::string& out) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + n > text.size()) n = text.size() - at;
    std::string in = text.substr(at, n);
    char buf[8];
    char* ip = in.data();
    char* op = buf;
    size_t il = in.size(), ol = sizeof(buf);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) {
      std::cerr << path << ":" << line << ": error: \"" << in
                << "\" has no Shift-JIS (CP932) code\n";
      failed = true;
      return n;
    }
    for (char* p = buf; p < op; ++p) {
      char esc[8];
      std::snprintf(esc, sizeof(esc), "\\%03o", static_cast<unsigned char>(*p));
      out += esc;
    }
    return n;
  }

  // Copies a quoted literal that starts at text[at] (the quote); converts its characters when
  // `convert` is set. Returns the index after the closing quote.
  size_t literal(const std::string& text, size_t at, bool convert, std::string& out) {
    char quote = text[at];
    out += quote;
    size_t i = at + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n') {
      if (text[i] == '\\' && i + 1 < text.size()) {
        out += text[i];
        out += text[i + 1];
        i += 2;
      } else if (convert && static_cast<unsigned char>(text[i]) >= 0x80) {
        i += character(text, i, out);
      } else {
        out += text[i++];
      }
    }
    if (i < text.size() && text[i] == quote) out += text[i++];
    return i;
  }
};

bool ident_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier or number that ends just before text[at].
std::string word_before(const std::string& text, size_t at) {
  size_t b = at;
  while (b > 0 && ident_char(text[b - 1])) --b;
  return text.substr(b, at - b);
}

// A piece of the source: code, white space or a comment (a gap between literals), or a literal.
struct Piece {
  enum Kind { CODE, GAP, STRING, CHARACTER } kind;
  size_t begin, end;
  bool plain = true;  // no encoding prefix (u8, u, U, L)
  bool raw = false;
};

size_t quoted_end(const std::string& text, size_t at) {
  const char quote = text[at];
  size_t i = at + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

std::vector<Piece> pieces_of(const std::string& text) {
  std::vector<Piece> out;
  auto add = [&](Piece::Kind kind, size_t b, size_t e) {
    if (kind == Piece::CODE && !out.empty() && out.back().kind == Piece::CODE)
      out.back().end = e;
    else
      out.push_back(Piece{kind, b, e});
  };
  size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (std::isspace(static_cast<unsigned char>(ch))) {
      size_t e = i;
      while (e < text.size() && std::isspace(static_cast<unsigned char>(text[e]))) ++e;
      add(Piece::GAP, i, e);
      i = e;
    } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      size_t e = text.find('\n', i);
      if (e == std::string::npos) e = text.size();
      add(Piece::GAP, i, e);
      i = e;
    } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      size_t e = text.find("*/", i + 2);
      e = e == std::string::npos ? text.size() : e + 2;
      add(Piece::GAP, i, e);
      i = e;
    } else if (ch == '"' || ch == '\'') {
      const std::string prefix = word_before(text, i);
      const bool raw = ch == '"' && !prefix.empty() && prefix.back() == 'R';
      const std::string encoding = raw ? prefix.substr(0, prefix.size() - 1) : prefix;
      const bool literal_prefix = encoding.empty() || encoding == "u8" || encoding == "u" ||
                                  encoding == "U" || encoding == "L";
      if (ch == '\'' && !literal_prefix) {
        add(Piece::CODE, i, i + 1);  // a digit separator (1'000), not a literal
        ++i;
        continue;
      }
      size_t e;
      if (raw) {
        const size_t open = text.find('(', i);
        const std::string close =
            open == std::string::npos ? "" : ")" + text.substr(i + 1, open - i - 1) + "\"";
        e = open == std::string::npos ? std::string::npos : text.find(close, open);
        e = e == std::string::npos ? text.size() : e + close.size();
      } else {
        e = quoted_end(text, i);
      }
      Piece p{ch == '"' ? Piece::STRING : Piece::CHARACTER, i, e};
      p.plain = literal_prefix && encoding.empty();
      p.raw = raw;
      out.push_back(p);
      i = e;
    } else {
      add(Piece::CODE, i, i + 1);
      ++i;
    }
  }
  return out;
}

std::string convert_source(Converter& c, const std::string& text) {
  std::vector<Piece> pieces = pieces_of(text);
  // Joined string literals take one encoding: a prefix on any of them is the whole's, so such
  // a run is left as it is written.
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind != Piece::STRING) continue;
    size_t last = i;
    bool plain = pieces[i].plain;
    for (size_t k = i + 1; k < pieces.size(); ++k) {
      if (pieces[k].kind == Piece::GAP) continue;
      if (pieces[k].kind != Piece::STRING) break;
      plain = plain && pieces[k].plain;
      last = k;
    }
    for (size_t k = i; k <= last; ++k)
      if (pieces[k].kind == Piece::STRING) pieces[k].plain = plain;
    i = last;
  }
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const Piece& p : pieces) {
    const bool literal = p.kind == Piece::STRING || p.kind == Piece::CHARACTER;
    if (literal && p.plain && !p.raw) {
      std::string converted;
      c.literal(text, p.begin, true, converted);
      out += converted;
      c.line += static_cast<int>(std::count(text.begin() + static_cast<long>(p.begin),
                                            text.begin() + static_cast<long>(p.end), '\n'));
      continue;
    }
    if (literal && p.plain && p.raw) {
      for (size_t k = p.begin; k < p.end; ++k)
        if (static_cast<unsigned char>(text[k]) >= 0x80) {
          std::cerr << c.path << ":" << c.line
                    << ": error: a raw literal cannot be stored as Shift-JIS; write the text as "
                       "an ordinary literal\n";
          c.failed = true;
          break;
        }
    }
    out.append(text, p.begin, p.end - p.begin);
    c.line += static_cast<int>(std::count(text.begin() + static_cast<long>(p.begin),
                                          text.begin() + static_cast<long>(p.end), '\n'));
  }
  return out;
}

// The path as a string literal of a #line directive.
std::string quoted(const std::string& path) {
  std::string q = "\"";
  for (char ch : path) {
    if (ch == '\\' || ch == '"') q += '\\';
    q += ch;
  }
  return q + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: textconv SOURCE.cpp OUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "textconv: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  Converter c{iconv_open("CP932", "UTF-8"), argv[1]};
  if (c.cd == reinterpret_cast<iconv_t>(-1)) {
    std::cerr << "textconv: no CP932 converter\n";
    return 1;
  }
  std::string out = "#line 1 " + quoted(argv[1]) + "\n" + convert_source(c, text.str());
  iconv_close(c.cd);
  if (c.failed) return 1;
  // An unchanged copy keeps its time, so a new textconv does not rebuild every source.
  std::ifstream was(argv[2], std::ios::binary);
  std::stringstream old;
  old << was.rdbuf();
  if (was && old.str() == out) return 0;
  was.close();
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  if (!(file << out) || !file.flush()) {
    std::cerr << "textconv: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
