// command_line.h: the program's answer to its command line, given before Qt opens a display:
// --help and --version print and end the program, an unknown option or argument is refused.
#pragma once

#include <optional>

namespace vz {

// Reads the command line. Returns the status to end the program with at once, or nothing when
// the game should start. Options that Qt itself reads (-platform, -style, ...) pass untouched.
std::optional<int> answerCommandLine(int argc, char** argv);

} // namespace vz
