// Build-time pass over one C++ source: the game's texts are written in UTF-8 and stored as
// Shift-JIS (code page 932), so every plain narrow string or character literal is copied with
// its non-ASCII characters replaced by octal escapes of their CP932 bytes. Everything else
// (code, comments, u8/u/U/L and raw literals) is copied as it is, line for line, and a #line
// directive names the original file, so diagnostics and __FILE__ point at the source. The
// bytes therefore come from this step and iconv's table, whichever compiler builds them.
#include <iconv.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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
        if (text[i + 1] == '\n') ++line;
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

std::string convert_source(Converter& c, const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '\n') {
      ++c.line;
      out += text[i++];
    } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      size_t end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
      out.append(text, i, end - i);
      i = end;
    } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
      for (size_t k = i; k < end; ++k) c.line += text[k] == '\n';
      out.append(text, i, end - i);
      i = end;
    } else if (ch == '"' || ch == '\'') {
      std::string prefix = word_before(text, i);
      if (ch == '"' && !prefix.empty() && prefix.back() == 'R') {
        // A raw literal: copied up to its closing delimiter.
        size_t open = text.find('(', i);
        std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
        size_t end = open == std::string::npos ? std::string::npos : text.find(close, open);
        end = end == std::string::npos ? text.size() : end + close.size();
        for (size_t k = i; k < end; ++k) c.line += text[k] == '\n';
        out.append(text, i, end - i);
        i = end;
      } else if (ch == '\'' && !prefix.empty() && prefix != "u8" && prefix != "u" &&
                 prefix != "U" && prefix != "L") {
        out += text[i++];  // a digit separator (1'000) or the end of a word, not a literal
      } else {
        i = c.literal(text, i, prefix.empty(), out);
      }
    } else {
      out += text[i++];
    }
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
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  if (!(file << out) || !file.flush()) {
    std::cerr << "textconv: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
