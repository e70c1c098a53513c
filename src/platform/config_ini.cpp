/*
 * Reads an INI file into an ordered entry list, answers case-blind lookups by section and key, and
 * writes the list back grouped by section through a temporary file renamed over the target.
 */
#include "platform/config_ini.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace vk::platform {

namespace {

// Strips spaces, tabs and carriage returns at both ends, so CRLF files read like LF ones.
std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

bool same(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

bool ConfigIni::load(const std::string& path) {
  entries_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line, section;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      // The name lies between '[' and the last ']', trimmed: "[ Main ]" gives "Main"; without ']'
      // the rest of the line is taken.
      size_t close = line.rfind(']');
      section = trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      continue;
    }
    // The key ends at the first '=', so a value may contain '='; lines without one are dropped.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq));
    std::string value = trim(line.substr(eq + 1));
    // One pair of enclosing double quotes is stripped; a repeated key overwrites the earlier value
    // through set.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    set(section.c_str(), key.c_str(), value);
  }
  return true;
}

bool ConfigIni::save(const std::string& path) const {
  // Written beside the file and renamed over it, so the player's file is never left half.
  const std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const bool written = out && write_to(out);
    out.close();
    // Closing before the check lets a failed final write also count, so the temporary file is
    // removed.
    if (!written || !out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool ConfigIni::write_to(std::ostream& out) const {
  std::string section;
  bool first = true;
  for (const Entry& e : entries_) {
    // A header is written whenever the section changes between neighbouring entries; set keeps a
    // section's entries adjacent.
    if (first || e.section != section) {
      out << (first ? "" : "\n") << '[' << e.section << "]\n";
      section = e.section;
      first = false;
    }
    out << e.key << '=' << e.value << '\n';
  }
  out.flush();
  return static_cast<bool>(out);
}

bool ConfigIni::get(const char* section, const char* key, std::string& out) const {
  for (const Entry& e : entries_) {
    if (same(e.section, section) && same(e.key, key)) {
      out = e.value;
      return true;
    }
  }
  return false;
}

int ConfigIni::get_int(const char* section, const char* key, int fallback) const {
  std::string v;
  if (!get(section, key, v) || v.empty()) return fallback;
  char* end = nullptr;
  // Base ten: "12px" gives 12; text with no leading number gives the fallback.
  long n = std::strtol(v.c_str(), &end, 10);
  if (end == v.c_str()) return fallback;
  return static_cast<int>(n);
}

void ConfigIni::set(const char* section, const char* key, const std::string& value) {
  for (Entry& e : entries_) {
    if (same(e.section, section) && same(e.key, key)) {
      e.value = value;
      return;
    }
  }
  // Keep a section's keys together so the saved file stays readable.
  size_t at = entries_.size();
  // Searches backward for the section's last entry and inserts after it; a new section goes to the
  // end.
  for (size_t i = entries_.size(); i > 0; --i) {
    if (same(entries_[i - 1].section, section)) {
      at = i;
      break;
    }
  }
  entries_.insert(entries_.begin() + static_cast<long>(at), Entry{section, key, value});
}

std::string ConfigIni::default_path() {
  // HOME/.config is used when XDG_CONFIG_HOME is unset or empty, and ./.config when HOME is too.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/velkora/registry.ini";
}

}  // namespace vk::platform
