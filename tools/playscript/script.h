// The script of a played game: one command a line, checked whole before anything runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace playscript {

enum class Op { FRAMES, CLICK, MOVE, ANSWER, UNTIL_MODE, SHOT, STATE, PIXEL };

struct Command {
  Op op;
  int line;  // 1-based line of the script
  int a = 0, b = 0;
  int colour = 0;  // pixel: one of the 16 colours
  bool right = false, shift = false, ctrl = false;
  std::string text;       // the answer, the shot's name, or the name a state is kept under
  bool has_hash = false;  // a state that names the world hash it must show
  uint32_t hash = 0;
};

// Parses the script; false with the line and the reason in error at the first bad line.
bool script_parse(const std::string& source, std::vector<Command>& out, std::string& error);

}  // namespace playscript
