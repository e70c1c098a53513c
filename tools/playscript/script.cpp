/*
 * Turns a script text into a list of Command values, checking every line before it returns.
 * script_parse splits the source into lines, trims them, and skips blank lines and lines starting
 * with '#'. It hands each remaining line to line_parse with a fresh Command that carries its
 * 1-based line number. line_parse reads the first word as the verb and fills only the fields that
 * verb uses. It returns a reason that is empty on success, and the first reason stops the whole
 * parse.
 */
#include "script.h"

#include <cstdlib>
#include <sstream>

namespace playscript {

namespace {

// A frame budget no step of the game needs: a whole half day runs in fewer.
constexpr int FRAMES_MAX = 1000000;
// The frame limit until-mode gets when its optional second number is left out.
constexpr int UNTIL_DEFAULT = 10000;

// The empty check matters because strtol on "" consumes nothing and leaves *end at '\0', which
// would otherwise pass as 0.
bool number(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // A non-zero *end means trailing text, so "12x" fails. A value strtol clamps on overflow still
  // falls outside [lo, hi]. On failure out keeps its old value.
  if (*end || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// A shot's name becomes a file name in the shots folder: no folders, no hidden files.
bool name_ok(const std::string& s) {
  // A leading '.' also rules out "." and "..".
  if (s.empty() || s[0] == '.') return false;
  for (char c : s)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') return false;
  return true;
}

std::string trimmed(const std::string& s) {
  // Stripping '\r' lets CRLF scripts parse, since getline keeps it.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// One line; an empty reason means it parsed.
std::string line_parse(const std::string& text, Command& c) {
  std::istringstream in(text);
  std::string verb;
  in >> verb;
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  if (verb == "frames") {
    c.op = Op::FRAMES;
    if (w.size() != 1 || !number(w[0], 1, FRAMES_MAX, c.a)) return "frames wants a count";
  } else if (verb == "click") {
    c.op = Op::CLICK;
    if (w.size() < 2 || !number(w[0], -1000, 2000, c.a) || !number(w[1], -1000, 2000, c.b))
      return "click wants X Y";
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] == "right")
        c.right = true;
      else if (w[i] == "shift")
        c.shift = true;
      else if (w[i] == "ctrl")
        c.ctrl = true;
      else
        return "click does not know '" + w[i] + "'";
    }
  } else if (verb == "move") {
    c.op = Op::MOVE;
    if (w.size() != 2 || !number(w[0], -1000, 2000, c.a) || !number(w[1], -1000, 2000, c.b))
      return "move wants X Y";
  } else if (verb == "answer") {
    c.op = Op::ANSWER;
    // The text is the rest of the line, spaces included.
    c.text = trimmed(text.substr(text.find("answer") + 6));
    if (c.text.empty()) return "answer wants yes, no or a text";
  } else if (verb == "until-mode") {
    c.op = Op::UNTIL_MODE;
    // Set before parsing, so a one-word command keeps 10000 and a second word overwrites it.
    c.b = UNTIL_DEFAULT;
    if (w.empty() || w.size() > 2 || !number(w[0], 0, 5, c.a) ||
        (w.size() == 2 && !number(w[1], 1, FRAMES_MAX, c.b)))
      return "until-mode wants a mode 0-5 and an optional frame limit";
  } else if (verb == "shot") {
    c.op = Op::SHOT;
    if (w.size() != 1 || !name_ok(w[0])) return "shot wants a plain file name";
    c.text = w[0];
  } else if (verb == "pixel") {
    c.op = Op::PIXEL;
    if (w.size() != 3 || !number(w[0], 0, 639, c.a) || !number(w[1], 0, 399, c.b) ||
        !number(w[2], 0, 15, c.colour))
      return "pixel wants X Y and a colour 0-15";
  } else if (verb == "state") {
    c.op = Op::STATE;
    // A bare "state" is accepted with no name and no hash.
    if (w.size() > 2 || (!w.empty() && !name_ok(w[0])))
      return "state takes at most a name and a world hash";
    if (!w.empty()) c.text = w[0];
    if (w.size() == 2) {
      // Eight hex digits: the world the script expects at this point, as autoplay prints it.
      char* end = nullptr;
      const unsigned long v = std::strtoul(w[1].c_str(), &end, 16);
      // Both checks are needed: "abcd" parses but is too short, and "0000abcz" is eight long but
      // stops early.
      if (w[1].size() != 8 || *end != '\0') return "a state's hash is eight hex digits";
      c.has_hash = true;
      c.hash = static_cast<uint32_t>(v);
    }
  } else {
    return "unknown command '" + verb + "'";
  }
  return std::string();
}

}  // namespace

bool script_parse(const std::string& source, std::vector<Command>& out, std::string& error) {
  std::istringstream in(source);
  int no = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++no;
    std::string text = trimmed(raw);
    if (text.empty() || text[0] == '#') continue;
    // Value-initialising per line keeps flags such as right or has_hash from carrying over from an
    // earlier command.
    Command c{};
    c.line = no;
    std::string why = line_parse(text, c);
    if (!why.empty()) {
      error = "line " + std::to_string(no) + ": " + why;
      return false;
    }
    // out is appended to, never cleared, so commands before a bad line stay in it.
    out.push_back(c);
  }
  return true;
}

}  // namespace playscript
